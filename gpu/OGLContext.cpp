#include "gpu/OGLContext.h"

#include "gpu/GPUCaps.h"
#include "gpu/Texture.h"

#include <QGuiApplication>
#include <algorithm>
#include <QMutex>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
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

namespace {

QScreen* screenOf(const QWidget* widget)
{
    return widget ? widget->screen() : QGuiApplication::primaryScreen();
}

void readBack(PixelFormatRequest& request, const QSurfaceFormat& f)
{
    const int alpha = std::max(0, f.alphaBufferSize());
    const int colour = std::max(0, f.redBufferSize()) + std::max(0, f.greenBufferSize()) +
                       std::max(0, f.blueBufferSize()) + alpha;
    ReadBackGranted(request, colour, alpha, std::max(0, f.depthBufferSize()), std::max(0, f.stencilBufferSize()),
                    f.swapBehavior() != QSurfaceFormat::SingleBuffer);
}

// Qt makes a GL widget's context itself while it sets up the widget's
// window; for other widgets the context and an offscreen surface are made
// here.
class SystemMaker final : public ContextMaker
{
public:
    bool ChooseFormat(const Context& c, QSurfaceFormat& chosen) override
    {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return false;
        auto* gl = qobject_cast<QOpenGLWidget*>(c.widget);
        if (gl && gl->context()) {
            chosen = gl->context()->format();
            return true;
        }
        // The platform chooses its pixel format when it makes a surface.
        QOffscreenSurface surface(screenOf(c.widget));
        surface.setFormat(SurfaceFormatFor(c.request));
        surface.create();
        if (!surface.isValid())
            return false;
        chosen = surface.format();
        return true;
    }
    QOpenGLContext* CreateContext(const Context& c, const QSurfaceFormat& format,
                                  std::unique_ptr<QOffscreenSurface>& surface) override
    {
        if (auto* gl = qobject_cast<QOpenGLWidget*>(c.widget))
            return gl->context();
        QScreen* screen = screenOf(c.widget);
        surface.reset(new QOffscreenSurface(screen));
        surface->setFormat(format);
        surface->create();
        auto context = std::make_unique<QOpenGLContext>();
        context->setFormat(format);
        context->setScreen(screen);
        if (!surface->isValid() || !context->create()) {
            surface.reset();
            return nullptr;
        }
        return context.release();
    }
};

}  // namespace

ContextMaker::~ContextMaker() = default;

bool Create(Context* c, ContextMaker* maker)
{
    SystemMaker system;
    if (!maker)
        maker = &system;
    PixelFormatRequest& r = c->request;
    // Raises the colour bits to 16 and settles depth and stencil.
    PixelFormatAttributes(r);
    QSurfaceFormat format;
    if (!maker->ChooseFormat(*c, format)) {
        ReportError(c->Caps(), QStringLiteral("OGL::Create, Unsupported PixelFormat( [%1] %2:%3_%4 )")
                                   .arg(0)
                                   .arg(r.colorBits)
                                   .arg(r.depthBits)
                                   .arg(r.stencilBits),
                    false);
        return false;
    }
    format.setSwapInterval(SwapInterval(r));
    std::unique_ptr<QOffscreenSurface> surface;
    QOpenGLContext* made = maker->CreateContext(*c, format, surface);
    if (!made) {
        ReportError(c->Caps(), QStringLiteral("Can't OGL::CreateContext->CreateContext"), false);
        return false;
    }
    auto* gl = qobject_cast<QOpenGLWidget*>(c->widget);
    if (gl && made == gl->context()) {
        c->Adopt(gl);
        return true;
    }
    c->m_ownContext.reset(made);
    c->m_ownSurface = std::move(surface);
    c->AdoptSurface(made, c->m_ownSurface.get());
    // Qt knows the granted buffers only once the context exists.
    readBack(r, made->format());
    return true;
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
    // The request holds what was granted.
    if (m_context)
        readBack(request, m_context->format());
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

void Context::EndFrame(bool present)
{
    if (!m_context || !frameOpen)
        return;
    frameOpen = false;
    if (present)
        Flush();
}

void Context::Flush()
{
    if (destroyed || frameOpen || !m_context)
        return;
    if (widget && !widget->isVisible())
        return;
    if (QOpenGLContext::currentContext() != m_context)
        MakeCurrent();
    if (QOpenGLContext::currentContext() != m_context)
        return;
    // A GL widget's frame reaches the screen through Qt's composition once
    // its commands are flushed; a window surface of our own is swapped.
    if (m_surface && m_surface->surfaceClass() == QSurface::Window &&
        m_context->format().swapBehavior() != QSurfaceFormat::SingleBuffer)
        m_context->swapBuffers(m_surface);
    else
        m_context->functions()->glFlush();
    ++m_flushes;
}

void Context::ClearDrawable()
{
    if (destroyed || !m_context)
        return;
    // A widget not yet on a native window has no drawable to let go of.
    if (widget && !widget->window()->windowHandle())
        return;
    Release();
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
        m_ownContext.reset();
        m_ownSurface.reset();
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
