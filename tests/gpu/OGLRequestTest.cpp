// Pixel-format requests: automatic and limited depth and stencil bits, the
// attribute order, granted values and the swap interval; screen channel bits.

#include "gpu/GPUCaps.h"
#include "gpu/OGLContext.h"

#include "gpu/GpuTestSupport.h"

#include <gtest/gtest.h>

using namespace Zelto::GPU;
using namespace Zelto::GPU::OGL;

TEST(PixelFormatRequest, DepthAndStencilAreFilledInAndLimited)
{
    struct Case
    {
        int colour, depth, stencil;
        int wantColour, wantDepth, wantStencil;
        const char* warning;
    } cases[] = {
        {8, -1, -1, 16, 16, 0, nullptr},
        {32, 24, 0, 32, 24, 0, nullptr},
        {16, 24, 0, 16, 16, 0, "Change Z-Buffer from 24 to 16 depth"},
        {32, 24, 16, 32, 24, 8, "Change S-Buffer from 16 to 8 depth"},
        {32, -2, -2, 32, 24, 0, nullptr},
    };
    for (const auto& c : cases) {
        PixelFormatRequest r;
        r.colorBits = c.colour, r.depthBits = c.depth, r.stencilBits = c.stencil;
        Zelto::GPU::Test::MessageLog log;
        PixelFormatAttributes(r);
        EXPECT_EQ(r.colorBits, c.wantColour);
        EXPECT_EQ(r.depthBits, c.wantDepth) << c.colour << "/" << c.depth;
        EXPECT_EQ(r.stencilBits, c.wantStencil);
        if (c.warning)
            EXPECT_TRUE(log.contains(c.warning)) << c.warning;
        else
            EXPECT_TRUE(log.messages.isEmpty());
    }
}

TEST(PixelFormatRequest, AttributeOrder)
{
    PixelFormatRequest r;
    r.colorBits = 32, r.doubleBuffer = false, r.stencilBits = 0, r.depthBits = 24;
    EXPECT_EQ(PixelFormatAttributes(r), (std::vector<int>{BackingStore, NoRecovery, ColorSize, 32, DepthSize, 24, 0}));
    r.doubleBuffer = true, r.stencilBits = 8;
    EXPECT_EQ(PixelFormatAttributes(r), (std::vector<int>{BackingStore, NoRecovery, ColorSize, 32, DoubleBuffer,
                                                          StencilSize, 8, DepthSize, 24, 0}));
}

TEST(PixelFormatRequest, GrantedBitsAndSwapInterval)
{
    struct Case
    {
        int colour, alpha, rgb;
    } cases[] = {{32, 8, 8}, {24, 0, 8}, {16, 1, 5}};
    for (const auto& c : cases) {
        PixelFormatRequest r;
        ReadBackGranted(r, c.colour, c.alpha, 24, 0, true);
        EXPECT_EQ(r.redBits, c.rgb);
        EXPECT_EQ(r.greenBits, c.rgb);
        EXPECT_EQ(r.blueBits, c.rgb);
    }
    PixelFormatRequest windowed;
    windowed.vsync = true;
    EXPECT_EQ(SwapInterval(windowed), 0);
    windowed.windowed = false;
    EXPECT_EQ(SwapInterval(windowed), 1);
}

TEST(ScreenFormat, ChannelBitsByDepth)
{
    struct Case
    {
        int depth, r, g, b, a;
        bool ok;
    } cases[] = {{32, 8, 8, 8, 8, true}, {24, 8, 8, 8, 0, true}, {16, 5, 6, 5, 0, true}, {8, 0, 0, 0, 0, false}};
    for (const auto& c : cases) {
        ScreenFormat f;
        f.depth = c.depth;
        Zelto::GPU::Test::MessageLog log;
        EXPECT_EQ(ChannelBitsForDepth(f, 0), c.ok);
        EXPECT_EQ(f.redBits, c.r);
        EXPECT_EQ(f.greenBits, c.g);
        EXPECT_EQ(f.blueBits, c.b);
        EXPECT_EQ(f.alphaBits, c.a);
        EXPECT_EQ(!c.ok, log.contains("Invalid ColorBpp:8 for screenNum: 0"));
    }
}

TEST(ContextStack, CountsWithoutGL)
{
    Context a(PixelFormatRequest(), nullptr), b(PixelFormatRequest(), nullptr);
    ContextStack::Push(&a);
    ContextStack::Push(&a);
    ContextStack::Pop(&a);
    EXPECT_EQ(ContextStack::Current(), &a);
    EXPECT_EQ(ContextStack::TopCount(), 1);
    ContextStack::Push(&b);
    EXPECT_EQ(ContextStack::Size(), 1);
    ContextStack::Pop(&a);
    EXPECT_EQ(ContextStack::Current(), &b);
    ContextStack::PopTop();
    EXPECT_EQ(ContextStack::Current(), nullptr);
    ContextStack::Push(nullptr);
    EXPECT_EQ(ContextStack::Size(), 0);
}

TEST(CreateContext, FailuresAreReportedAndLeaveNoContext)
{
    struct RefusingMaker : ContextMaker
    {
        bool hasFormat = false;
        int contextsAsked = 0;
        bool ChooseFormat(const Context&, QSurfaceFormat&) override { return hasFormat; }
        QOpenGLContext* CreateContext(const Context&, const QSurfaceFormat&,
                                      std::unique_ptr<QOffscreenSurface>&) override
        {
            ++contextsAsked;
            return nullptr;
        }
    };
    struct Case
    {
        bool hasFormat;
        const char* message;
    } cases[] = {
        // The message carries the request after adjustment: colour raised to
        // 16, automatic depth 16, automatic stencil 0.
        {false, "ERROR: OGL::Create, Unsupported PixelFormat( [0] 16:16_0 )\n"},
        {true, "ERROR: Can't OGL::CreateContext->CreateContext\n"},
    };
    for (const auto& c : cases) {
        PixelFormatRequest r;
        r.colorBits = 8, r.depthBits = -1, r.stencilBits = -2;
        Context context(r, nullptr);
        RefusingMaker maker;
        maker.hasFormat = c.hasFormat;
        Zelto::GPU::Test::MessageLog log;
        EXPECT_FALSE(Create(&context, &maker)) << c.message;
        EXPECT_EQ(context.context(), nullptr);
        EXPECT_EQ(maker.contextsAsked, c.hasFormat ? 1 : 0);
        EXPECT_TRUE(log.contains(c.message, QtCriticalMsg)) << c.message;
        // Without a context nothing is presented or released.
        EXPECT_FALSE(context.BeginFrame());
        context.Flush();
        context.ClearDrawable();
        EXPECT_EQ(context.FlushCount(), 0);
    }
}
