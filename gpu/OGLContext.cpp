#include "gpu/OGLContext.h"

#include "gpu/GPUCaps.h"
#include "gpu/Texture.h"

#include <QGuiApplication>
#include <QMutex>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWidget>

namespace Zelto {
namespace GPU {
namespace OGL {

bool ChannelBitsForDepth(ScreenFormat& f, int screen)
{
    switch (f.depth) {
    case 32: f.redBits = f.greenBits = f.blueBits = f.alphaBits = 8; return true;
    case 24: f.redBits = f.greenBits = f.blueBits = 8, f.alphaBits = 0; return true;
    case 16: f.redBits = 5, f.greenBits = 6, f.blueBits = 5, f.alphaBits = 0; return true;
    default:
        qCCritical(lcGpu, "Invalid ColorBpp:%d for screenNum: %d\n", f.depth, screen);
        return false;
    }
}

ScreenFormat QueryScreenFormat(int screen)
{
    ScreenFormat f;
    const int n = resolveScreen(screen);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return f;
    const auto screens = QGuiApplication::screens();
    if (n >= screens.size())
        return f;
    const QRect g = screens[n]->geometry();
    f.width = g.width();
    f.height = g.height();
    f.depth = screens[n]->depth();
    ChannelBitsForDepth(f, n);
    return f;
}

void AdjustPixelFormat(PixelFormatRequest& r)
{
    if (r.depthBits == -1 || r.depthBits == -2)
        r.depthBits = r.colorBits < 24 ? 16 : 24;
    if (r.stencilBits == -1 || r.stencilBits == -2)
        r.stencilBits = 0;
    if (r.depthBits >= 17 && r.colorBits < 24) {
        qCWarning(lcGpu, "Change Z-Buffer from %d to %d depth\n", r.depthBits, 16);
        r.depthBits = 16;
    }
    if (r.stencilBits >= 9) {
        qCWarning(lcGpu, "Change S-Buffer from %d to %d depth\n", r.stencilBits, 8);
        r.stencilBits = 8;
    }
}

std::vector<int> PixelFormatAttributes(PixelFormatRequest& r)
{
    if (r.colorBits < 16)
        r.colorBits = 16;
    AdjustPixelFormat(r);
    std::vector<int> a = {BackingStore, NoRecovery, ColorSize, r.colorBits};
    if (r.doubleBuffer)
        a.push_back(DoubleBuffer);
    if (r.stencilBits != 0)
        a.insert(a.end(), {StencilSize, r.stencilBits});
    if (r.depthBits != 0)
        a.insert(a.end(), {DepthSize, r.depthBits});
    a.push_back(0);
    return a;
}

QSurfaceFormat SurfaceFormatFor(const PixelFormatRequest& request)
{
    PixelFormatRequest r = request;
    if (r.colorBits < 0)
        r.colorBits = 32;  // not known before the screen is asked: a true-colour screen
    PixelFormatAttributes(r);
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setSwapBehavior(r.doubleBuffer ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
    f.setDepthBufferSize(r.depthBits);
    f.setStencilBufferSize(r.stencilBits);
    f.setSwapInterval(SwapInterval(r));
    return f;
}

void ReadBackGranted(PixelFormatRequest& r, int colorSize, int alphaSize, int depthSize, int stencilSize,
                     bool doubleBuffer)
{
    r.doubleBuffer = doubleBuffer;
    r.colorBits = colorSize;
    r.depthBits = depthSize;
    r.stencilBits = stencilSize;
    r.alphaBits = alphaSize;
    r.redBits = r.greenBits = r.blueBits = (colorSize - alphaSize) / 3;
}

int SwapInterval(const PixelFormatRequest& r)
{
    return r.windowed ? 0 : (r.vsync ? 1 : 0);
}

MonotoneCache::MonotoneCache() = default;
MonotoneCache::~MonotoneCache() = default;

Context::Context(const PixelFormatRequest& r, QWidget* w) : request(r), widget(w) {}

Context::~Context()
{
    if (!destroyed)
        Destroy();
}

void Context::Adopt(QOpenGLWidget* glWidget)
{
    m_glWidget = glWidget;
    m_context = glWidget ? glWidget->context() : nullptr;
    m_surface = nullptr;
}

void Context::AdoptSurface(QOpenGLContext* context, QSurface* surface)
{
    m_glWidget = nullptr;
    m_context = context;
    m_surface = surface;
}

void Context::MakeCurrent()
{
    if (!m_context)
        return;
    if (m_glWidget)
        m_glWidget->makeCurrent();
    else if (m_surface)
        m_context->makeCurrent(m_surface);
}

void Context::Release()
{
    if (m_context && QOpenGLContext::currentContext() == m_context) {
        if (m_glWidget)
            m_glWidget->doneCurrent();
        else
            m_context->doneCurrent();
    }
}

void Context::SetDrawableSize(int width, int height)
{
    if (width != request.width || height != request.height) {
        request.width = width;
        request.height = height;
        needsUpdate = true;
    }
}

bool Context::BeginFrame()
{
    if (!m_context)
        return false;
    frameOpen = true;
    return true;
}

void Context::EndFrame(bool)
{
    // The GL widget presents its frame through Qt's composition.
    if (m_context && frameOpen)
        frameOpen = false;
}

void Context::ClearCache(bool onlyVRAMObjects)
{
    if (!onlyVRAMObjects)
        monotoneCache.entries.clear();
}

void Context::Destroy()
{
    destroyed = true;
    if (m_context) {
        if (!monotoneCache.empty())
            qCritical("MonotoneCache has texture object\n");
        ContextStack::Pop(this);
        m_context = nullptr;
        m_glWidget = nullptr;
        m_surface = nullptr;
    }
    monotoneCache.entries.clear();
}

GPUCaps* Context::Caps() const
{
    int screen = -1;
    if (widget && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QScreen* s = widget->screen();
        screen = QGuiApplication::screens().indexOf(s);
    }
    return GPUCaps::ForScreen(screen);
}

namespace ContextStack {
namespace {
struct Entry
{
    Context* context;
    int count;
};
std::vector<Entry>& stack()
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    static std::vector<Entry> s;
    return s;
}
}  // namespace

void Push(Context* context)
{
    if (!context)
        return;
    auto& s = stack();
    if (!s.empty() && s.back().context == context) {
        context->MakeCurrent();
        ++s.back().count;
        return;
    }
    if (!s.empty())
        PopTop();
    context->MakeCurrent();
    s.push_back({context, 1});
}

void Pop(Context* context)
{
    auto& s = stack();
    if (s.empty() || s.back().context != context)
        return;
    if (s.back().count < 2) {
        context->Release();
        s.pop_back();
    } else {
        --s.back().count;
    }
    if (!s.empty())
        s.back().context->MakeCurrent();
}

void PopTop()
{
    auto& s = stack();
    if (!s.empty())
        Pop(s.back().context);
}

Context* Current()
{
    auto& s = stack();
    return s.empty() ? nullptr : s.back().context;
}

int TopCount()
{
    auto& s = stack();
    return s.empty() ? 0 : s.back().count;
}

int Size()
{
    return int(stack().size());
}

}  // namespace ContextStack
}  // namespace OGL
}  // namespace GPU
}  // namespace Zelto
