#pragma once
// The GL context of a GPU widget on top of Qt's context classes, the request
// it is made from, and the process-wide stack that lets nested make-current
// calls restore the previous context.

#include <QString>

#include <map>
#include <memory>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLWidget;
class QSurface;
class QSurfaceFormat;
class QWidget;

namespace Zelto {
namespace GPU {

class GPUCaps;
class cTexture;

namespace OGL {

class ContextMaker;

struct PixelFormatRequest
{
    int width = -1;
    int height = -1;
    int colorBits = -1;
    int redBits = 0, greenBits = 0, blueBits = 0, alphaBits = 0;
    bool windowed = true;
    bool doubleBuffer = true;
    bool vsync = true;
    int depthBits = 24;
    int stencilBits = 0;
};

struct ScreenFormat
{
    int width = -1, height = -1, depth = -1;
    int redBits = 0, greenBits = 0, blueBits = 0, alphaBits = 0;
};

// Channel bits for a screen depth; false (bits 0, message) for depths other
// than 32, 24 and 16.
bool ChannelBitsForDepth(ScreenFormat& format, int screen);
ScreenFormat QueryScreenFormat(int screen);

// Fills in automatic depth and stencil bits and limits them.
void AdjustPixelFormat(PixelFormatRequest& request);

// The attribute list of a request, in the order a context is asked with.
enum Attribute { BackingStore = 1, NoRecovery, ColorSize, DoubleBuffer, StencilSize, DepthSize };
std::vector<int> PixelFormatAttributes(PixelFormatRequest& request);
// The same as a Qt surface format (compatibility profile).
QSurfaceFormat SurfaceFormatFor(const PixelFormatRequest& request);
// Takes the granted values back into the request; red, green and blue bits
// are (colour - alpha) / 3.
void ReadBackGranted(PixelFormatRequest& request, int colorSize, int alphaSize, int depthSize, int stencilSize,
                     bool doubleBuffer);
// Swap interval of a context: 0 when windowed, else vsync.
int SwapInterval(const PixelFormatRequest& request);

// Single-colour textures shared within one context.
class MonotoneCache
{
public:
    MonotoneCache();
    ~MonotoneCache();
    std::multimap<uint32_t, std::unique_ptr<cTexture>> entries;
    bool empty() const { return entries.empty(); }
};

class Context
{
public:
    Context(const PixelFormatRequest& request, QWidget* widget);
    ~Context();

    int resetPending = 2;
    PixelFormatRequest request;
    QWidget* widget = nullptr;
    bool frameOpen = false;
    bool destroyed = false;
    bool needsUpdate = true;
    MonotoneCache monotoneCache;

    // The Qt context and the surface it draws on; a GL widget's own context
    // is borrowed, not owned.
    QOpenGLContext* context() const { return m_context; }
    void Adopt(QOpenGLWidget* glWidget);
    void AdoptSurface(QOpenGLContext* context, QSurface* surface);

    void MakeCurrent();
    void Release();
    // Presents the frame: unless destroyed or inside a frame, and only while
    // the widget is visible.
    void Flush();
    // Lets go of the drawable (the widget is being hidden).
    void ClearDrawable();
    // Frames presented so far.
    int FlushCount() const { return m_flushes; }
    void MarkNeedsUpdate() { needsUpdate = true; }
    void SetDrawableSize(int width, int height);
    bool BeginFrame();
    void EndFrame(bool present);
    void ClearCache(bool onlyVRAMObjects);
    void Destroy();
    // The record of the screen this context's widget is on.
    GPUCaps* Caps() const;

private:
    friend bool Create(Context* context, ContextMaker* maker);
    QOpenGLContext* m_context = nullptr;
    QSurface* m_surface = nullptr;
    QOpenGLWidget* m_glWidget = nullptr;
    // A context of its own (not a GL widget's) and the surface it draws on.
    std::unique_ptr<QOffscreenSurface> m_ownSurface;
    std::unique_ptr<QOpenGLContext> m_ownContext;
    int m_flushes = 0;
};

// The platform's two steps of making a context: choosing a format for the
// request and making the context from it. The system's steps are Qt's; tests
// give failing ones.
class ContextMaker
{
public:
    virtual ~ContextMaker();
    // The format granted for the request; false when the platform has none.
    virtual bool ChooseFormat(const Context& context, QSurfaceFormat& chosen) = 0;
    // For a GL widget its own context (null when Qt could not make it); for
    // any other widget a new context on a new surface, both handed over.
    virtual QOpenGLContext* CreateContext(const Context& context, const QSurfaceFormat& format,
                                          std::unique_ptr<QOffscreenSurface>& surface) = 0;
};

// Chooses the pixel format for the context's request and makes the context;
// the request then holds what was granted. A failure is reported through
// ReportError for the widget's screen. True when a context exists.
bool Create(Context* context, ContextMaker* maker = nullptr);

namespace ContextStack {
void Push(Context* context);
void Pop(Context* context);
void PopTop();
Context* Current();
// Depth count of the top entry, 0 when empty (for tests).
int TopCount();
int Size();
}  // namespace ContextStack

}  // namespace OGL
}  // namespace GPU
}  // namespace Zelto
