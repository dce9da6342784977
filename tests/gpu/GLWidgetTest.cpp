// The GPU widget, its context and the textures on Mesa under the test display.

#include "gpu/GLFixture.h"
#include "gpu/GpuTestSupport.h"
#include "gpu/Texture.h"

#include <QOpenGLContext>
#include <QResizeEvent>
#include <QOpenGLFunctions>
#include <QOpenGLFunctions_1_1>

#include <cstring>

using namespace Zelto::GPU;
using Zelto::GPU::Test::GLWidgetTest;
using Zelto::GPU::Test::MessageLog;

namespace {

void clear(float r, float g, float b)
{
    auto* f = QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_1_1>();
    f->initializeOpenGLFunctions();
    f->glClearColor(r, g, b, 1);
    f->glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

TEST_F(GLWidgetTest, MesaPassesTheRequirementCheck)
{
    GPUCaps* caps = widget->Caps();
    EXPECT_EQ(caps->status, 1);
    EXPECT_GE(caps->maxTextureSize, 2048);
    EXPECT_GE(caps->textureUnits, 2);
    EXPECT_TRUE(caps->formatSupported[BGRA8888]);
    EXPECT_FALSE(caps->formatSupported[BGRX8888]);
    EXPECT_TRUE(caps->extensions & Ext::ARB_multitexture);
    EXPECT_FALSE(caps->version.isEmpty());
    EXPECT_FLOAT_EQ(caps->rasterOffset, 0.375f);
    // The context's request holds what was granted.
    const OGL::PixelFormatRequest& r = widget->Context()->request;
    EXPECT_GE(r.colorBits, 24);
    EXPECT_EQ(r.redBits, (r.colorBits - r.alphaBits) / 3);
    EXPECT_GT(r.depthBits, 0);
}

TEST_F(GLWidgetTest, PaintsOnlyWhenAListenerAsks)
{
    int paints = 0;
    bool forced = false;
    auto t = QObject::connect(widget.get(), &GPUWidget::TestPaintGPU, [&](bool force, int*, int*) { forced = force; });
    auto p = QObject::connect(widget.get(), &GPUWidget::PaintGPU, [&] { ++paints; });
    const int flushes = widget->Context()->FlushCount();
    widget->grabFramebuffer();
    EXPECT_EQ(paints, 0);
    // Nobody painted: the full repaint stays requested, and nobody asked to
    // present.
    EXPECT_TRUE(forced);
    EXPECT_TRUE(widget->ForceRepaint());
    EXPECT_EQ(widget->Context()->FlushCount(), flushes);
    QObject::disconnect(t);
    QObject::disconnect(p);
    frame([](GPUWidget&) {});
    EXPECT_FALSE(widget->ForceRepaint());
    EXPECT_EQ(widget->Context()->FlushCount(), flushes + 1);
}

TEST_F(GLWidgetTest, FillQuadAndLinesLandOnTheirPixels)
{
    const QImage img = frame([](GPUWidget& w) {
        clear(0, 0, 0);
        const float quad[8] = {10, 10, 30, 10, 30, 20, 10, 20};
        w.FillQuad(quad, Qt::red);
        const float line[4] = {0, 40, 64, 40};
        w.DrawLines(line, 2, false, Qt::green, 0x1FFFF, 1.0f);
        // Pattern 0 draws nothing.
        const float hidden[4] = {0, 44, 64, 44};
        w.DrawLines(hidden, 2, false, Qt::green, 0x10000, 1.0f);
    });
    EXPECT_EQ(img.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(29, 19), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(30, 19), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(9, 10), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(20, 40), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(20, 44), qRgb(0, 0, 0));
}

TEST_F(GLWidgetTest, TranslucentColourBlendsAndLeavesBlendingOff)
{
    bool blendAfter = true;
    const QImage img = frame([&](GPUWidget& w) {
        clear(0, 0, 1);
        const float quad[8] = {0, 0, 64, 0, 64, 48, 0, 48};
        w.FillQuad(quad, QColor(255, 0, 0, 128));
        blendAfter = QOpenGLContext::currentContext()->functions()->glIsEnabled(GL_BLEND);
    });
    const QRgb p = img.pixel(5, 5);
    EXPECT_NEAR(qRed(p), 128, 1);
    EXPECT_NEAR(qBlue(p), 127, 1);
    EXPECT_FALSE(blendAfter);
}

TEST_F(GLWidgetTest, TextureUploadDrawsTexelsExactly)
{
    const QImage img = frame([](GPUWidget& w) {
        clear(0, 0, 0);
        cTexture tex;
        tex.Define(16, 16, BGRA8888, 1, false, 0, 0);
        sTextureLock lock;
        ASSERT_TRUE(tex.Lock(lock, true));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                uint8_t* p = lock.data + y * lock.rowBytes + x * 4;
                p[0] = uint8_t(x * 16), p[1] = uint8_t(y * 16), p[2] = 7, p[3] = 255;
            }
        tex.Unlock(lock);
        ASSERT_TRUE(tex.IsCreated());
        EXPECT_EQ(tex.uniformState, 0);
        const float quad[8] = {8, 8, 24, 8, 24, 24, 8, 24};
        const float origin[2] = {0, 0};
        const int extent[2] = {16, 16};
        ASSERT_TRUE(w.BeginOpacityTiles(BGRA8888, 1.2f));
        w.DrawOpacityTile(quad, origin, extent, &tex);
        w.EndOpacityTiles();
        EXPECT_FALSE(w.BeginOpacityTiles(BGRA8888, 0.0f));
    });
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(img.pixel(8 + x, 8 + y), qRgb(7, y * 16, x * 16)) << x << "," << y;
}

TEST_F(GLWidgetTest, UniformTilesShareOneTexturePerColour)
{
    ASSERT_TRUE(widget->BeginGPU());
    {
        cTexture a, b;
        auto fill = [](cTexture& t, uint32_t colour) {
            t.Define(64, 64, BGRA8888, 1, false, 0, 0);
            sTextureLock lock;
            ASSERT_TRUE(t.Lock(lock, true));
            for (int i = 0; i < 64 * 64; ++i)
                std::memcpy(lock.data + 4 * i, &colour, 4);
            t.Unlock(lock);
        };
        fill(a, 0xFF102030u);
        fill(b, 0xFF102030u);
        EXPECT_EQ(a.uniformState, 1);
        EXPECT_NE(a.Name(), 0u);
        EXPECT_EQ(a.Name(), b.Name());
        // Relocking one whole drops the share for that tile only.
        sTextureLock lock;
        ASSERT_TRUE(a.Lock(lock, false));
        EXPECT_FALSE(a.IsCreated());
        EXPECT_NE(b.Name(), 0u);
        std::memset(lock.data, 0x55, size_t(lock.rows) * lock.rowBytes);
        a.Unlock(lock);
        EXPECT_NE(a.Name(), b.Name());
        EXPECT_EQ(a.uniformState, 0);

        // Transparent texels with differing colours: -2.
        cTexture c;
        c.Define(64, 64, BGRA8888, 1, false, 0, 0);
        ASSERT_TRUE(c.Lock(lock, true));
        for (int i = 0; i < 64 * 64 * 4; ++i)
            lock.data[i] = (i % 4 == 3) ? 0 : uint8_t(i);
        c.Unlock(lock);
        EXPECT_EQ(c.uniformState, -2);
    }
    widget->ReleaseGPUResources(false);
    widget->EndGPU();
}

TEST_F(GLWidgetTest, LockFailuresAreReported)
{
    ASSERT_TRUE(widget->BeginGPU());
    MessageLog log;
    cTexture undefined;
    sTextureLock lock;
    EXPECT_FALSE(undefined.Lock(lock, false));
    EXPECT_TRUE(log.contains("Texture not initialized"));

    cTexture t;
    t.Define(300, 200, BGRA8888, 1, true, 0, 0);
    EXPECT_EQ(t.width, 256);
    EXPECT_EQ(t.height, 128);
    EXPECT_EQ(t.levels, 9);
    const Zelto::Detail::RectT<int> r(0, 0, 300, 10);
    EXPECT_FALSE(t.LockRect(lock, r, false));
    EXPECT_TRUE(log.contains("Updated texture don't created"));
    ASSERT_TRUE(t.Lock(lock, false));
    std::memset(lock.data, 0, size_t(lock.rows) * lock.rowBytes);
    t.Unlock(lock);
    EXPECT_FALSE(t.LockRect(lock, r, false));
    EXPECT_TRUE(log.contains("Invalid locked rectange"));
    widget->EndGPU();
}

TEST_F(GLWidgetTest, ContextStackNestsAndRestores)
{
    OGL::Context* mine = widget->Context();
    ASSERT_TRUE(widget->BeginGPU());
    ASSERT_TRUE(widget->BeginGPU());
    EXPECT_EQ(OGL::ContextStack::Current(), mine);
    EXPECT_EQ(OGL::ContextStack::TopCount(), 2);
    widget->EndGPU();
    EXPECT_EQ(OGL::ContextStack::Current(), mine);
    EXPECT_EQ(QOpenGLContext::currentContext(), widget->context());

    // Another context on top of a count-1 entry removes it first.
    OGL::Context other(OGL::PixelFormatRequest(), nullptr);
    OGL::ContextStack::Push(&other);
    EXPECT_EQ(OGL::ContextStack::Size(), 1);
    EXPECT_EQ(OGL::ContextStack::Current(), &other);
    // Popping what is not on top does nothing.
    OGL::ContextStack::Pop(mine);
    EXPECT_EQ(OGL::ContextStack::Current(), &other);
    OGL::ContextStack::Pop(&other);
    EXPECT_EQ(OGL::ContextStack::Current(), nullptr);
}

TEST_F(GLWidgetTest, HideAndShowMakeANewContext)
{
    std::vector<QString> events;
    QObject guard;  // the listeners end with the test, before the widget
    QObject::connect(widget.get(), &GPUWidget::CleanupGPU, &guard, [&](bool only) { events.push_back(only ? "cleanup-vram" : "cleanup"); });
    QObject::connect(widget.get(), &GPUWidget::VisibleChanged, &guard, [&](bool on) { events.push_back(on ? "shown" : "hidden"); });
    widget->hide();
    EXPECT_FALSE(widget->HasContext());
    widget->show();
    widget->grabFramebuffer();
    EXPECT_TRUE(widget->HasContext());
    EXPECT_EQ(events, (std::vector<QString>{"cleanup", "hidden", "shown"}));
    EXPECT_EQ(widget->Context()->resetPending, 0);
}

TEST(GPUWidgetText, RefusedCardShowsDriverStringsAsPlainText)
{
    Zelto::GPU::Test::app();
    GPUCaps* caps = GPUCaps::ForScreen(-1);
    const GPUCaps saved = *caps;
    // A driver string with markup in it must not colour or hide the text.
    caps->SetError("Videocard < <font color=#ff0000>REDREDRED</font> > not supported required caps:\n", -1);
    QImage img;
    {
        GPUWidget w;
        w.resize(400, 60);
        w.show();
        QCoreApplication::processEvents();
        img = w.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(w.HasContext());
    }
    caps->status = saved.status;
    caps->lastError = saved.lastError;
    int red = 0, white = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            red += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
            white += p == qRgb(255, 255, 255);
        }
    EXPECT_EQ(red, 0);
    EXPECT_GT(white, 20);
    EXPECT_EQ(img.pixel(399, 59), qRgb(0, 0, 255));
    img.save(QString("%1/gpu-refused-card.png").arg(ZELTO_ARTIFACTS_DIR));
}

TEST(GPUWidgetCursor, CursorStackRestoresWhatWasThere)
{
    Zelto::GPU::Test::app();
    // A child widget (a window always has a cursor of its own).
    QWidget parent;
    auto* widget = new GPUWidget(&parent);
    // No cursor of its own: the pop unsets instead of setting the default.
    EXPECT_FALSE(widget->testAttribute(Qt::WA_SetCursor));
    widget->PushCursor();
    widget->SetCursor(Qt::CrossCursor);
    widget->PopCursor();
    EXPECT_FALSE(widget->testAttribute(Qt::WA_SetCursor));
    widget->SetCursor(Qt::PointingHandCursor);
    widget->PushCursor();
    widget->SetCursor(Qt::CrossCursor);
    widget->RestoreCursor();
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    widget->SetCursor(Qt::CrossCursor);
    widget->PopCursor();
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    widget->RestoreCursor();  // empty stack: nothing
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    // A pop more than was pushed changes nothing, and the stack still works.
    widget->PopCursor();
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
    widget->PushCursor();
    widget->SetCursor(Qt::CrossCursor);
    widget->PopCursor();
    EXPECT_EQ(widget->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(GLWidgetTest, ResizeReportsEverySizeButForcesOnlyChanges)
{
    std::vector<std::pair<int, int>> sizes;
    QObject guard;
    QObject::connect(widget.get(), &GPUWidget::ResizeGPU, &guard, [&](int w, int h) { sizes.emplace_back(w, h); });
    frame([](GPUWidget&) {});
    EXPECT_FALSE(widget->ForceRepaint());
    widget->resize(100, 50);
    EXPECT_TRUE(widget->ForceRepaint());
    EXPECT_EQ(widget->request.width, 100);
    frame([](GPUWidget&) {});
    // The same size again: the signal, nothing else.
    QResizeEvent same(QSize(100, 50), QSize(100, 50));
    QCoreApplication::sendEvent(widget.get(), &same);
    EXPECT_FALSE(widget->ForceRepaint());
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{100, 50}, {100, 50}}));
}
