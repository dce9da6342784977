#include "gpu/GPUWidget.h"

#include "gpu/GPUCaps.h"
#include "gpu/Texture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QThread>

namespace Zelto {
namespace GPU {

namespace {

// The explanation, white on blue, word-wrapped from (1, 1): on the GL
// widget's own frame when it has one, else on the plain pane above it.
void drawExplanation(QPainter& p, const QWidget& w, const QString& text)
{
    p.fillRect(w.rect(), w.palette().color(QPalette::Highlight));
    p.setPen(w.palette().color(QPalette::HighlightedText));
    p.setFont(w.font());
    // Driver strings go out as plain text: markup in a renderer name must
    // not format or hide the explanation.
    p.drawText(QRect(1, 1, w.width(), w.height()), Qt::AlignLeft | Qt::TextWordWrap, text);
}

} // namespace

// A GL widget whose context could not be made never gets a paint call of
// its own (and a platform without OpenGL never gives it one): this plain
// widget covers it and shows why there is no picture. It lies over the GL
// widget as a sibling: on a window system the GL widget's area (children
// included) reaches the screen only through OpenGL composition, which is
// what is missing.
class NoAcceleratorPane : public QWidget
{
public:
    explicit NoAcceleratorPane(GPUWidget* owner)
        : QWidget(owner->parentWidget() ? owner->parentWidget() : owner), m_owner(owner)
    {
        setObjectName(QStringLiteral("NoAcceleratorPane"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The view's tools have nothing to work on; clicks go to the widget
        // below, which keeps the focus and the cursor.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        drawExplanation(p, *m_owner, m_owner->ExplanationText());
    }

private:
    GPUWidget* m_owner;
};

GPUWidget::GPUWidget(QWidget* parent, Qt::WindowFlags flags) : QOpenGLWidget(parent, flags | Qt::MSWindowsOwnDC)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    setForegroundRole(QPalette::HighlightedText);
    setFocusPolicy(Qt::WheelFocus);
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Highlight, Qt::blue);
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(pal);
    setFont(QFont(QStringLiteral("Arial"), 10));
    setFormat(OGL::SurfaceFormatFor(request));
    // Partial redraws paint over the previous frame.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
}

GPUWidget::~GPUWidget()
{
    if (m_pane && m_pane->parentWidget() != this)
        delete m_pane;
    if (m_context) {
        m_context->destroyed = true;
        if (BeginGPU()) {
            m_context->ClearCache(false);
            emit CleanupGPU(false);
            OGL::ContextStack::Pop(m_context.get());
            currentContext = OGL::ContextStack::Current();
        }
        m_context->Destroy();
        m_context.reset();
    }
}

bool GPUWidget::BeginGPU()
{
    if (QThread::currentThread() != thread()) {
        qCCritical(lcGpu, "Attempt call GPU function from other thread\n");
        return false;
    }
    if (!HasContext()) {
        currentContext = nullptr;
        caps = nullptr;
        return false;
    }
    OGL::ContextStack::Push(m_context.get());
    currentContext = m_context.get();
    caps = Caps();
    return true;
}

void GPUWidget::EndGPU()
{
    if (!m_context)
        return;
    OGL::ContextStack::Pop(m_context.get());
    currentContext = OGL::ContextStack::Current();
    if (!currentContext)
        caps = nullptr;
}

void GPUWidget::ReleaseGPUResources(bool onlyVRAMObjects)
{
    if (!m_context)
        return;
    m_context->ClearCache(onlyVRAMObjects);
    emit CleanupGPU(onlyVRAMObjects);
}

bool GPUWidget::HasContext() const
{
    return m_context && m_context->context();
}

void GPUWidget::RequestUpdate()
{
    if (isVisible())
        update();
}

int GPUWidget::ScreenNumber() const
{
    if (QGuiApplication::screens().size() <= 1)
        return primaryScreen();
    const int i = QGuiApplication::screens().indexOf(screen());
    return i < 0 ? primaryScreen() : i;
}

GPUCaps* GPUWidget::Caps() const
{
    return GPUCaps::ForScreen(ScreenNumber());
}

bool GPUWidget::CheckRequiredCaps()
{
    return GPU::CheckRequiredCaps(Caps());
}

void GPUWidget::PushCursor()
{
    cursorStack.emplace_back(testAttribute(Qt::WA_SetCursor), cursor());
}

void GPUWidget::PopCursor()
{
    // An unbalanced pop (a tool ending twice) leaves the cursor alone.
    if (cursorStack.empty())
        return;
    RestoreCursor();
    cursorStack.pop_back();
}

void GPUWidget::RestoreCursor()
{
    if (cursorStack.empty())
        return;
    if (cursorStack.back().first)
        setCursor(cursorStack.back().second);
    else
        unsetCursor();
}

bool GPUWidget::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::ScreenChangeInternal: emit ScreenChanged(); break;
    case QEvent::WindowActivate:
        if (m_context)
            m_context->MarkNeedsUpdate();
        break;
    case QEvent::Move:
        placeExplanationPane();
        break;
    case QEvent::UpdateLater:
        if (m_context) {
            update();
            return true;
        }
        break;
    default: break;
    }
    return QOpenGLWidget::event(e);
}

void GPUWidget::showEvent(QShowEvent* e)
{
    QOpenGLWidget::showEvent(e);
    if (!m_context) {
        m_capsOk = CheckRequiredCaps();
        if (m_capsOk) {
            if (request.width < 0 || request.height < 0 || request.colorBits < 0) {
                const OGL::ScreenFormat sf = OGL::QueryScreenFormat(ScreenNumber());
                request.width = sf.width, request.height = sf.height, request.colorBits = sf.depth;
                request.redBits = sf.redBits, request.greenBits = sf.greenBits;
                request.blueBits = sf.blueBits, request.alphaBits = sf.alphaBits;
            }
            if (request.windowed)
                request.width = width(), request.height = height();
            m_context.reset(new OGL::Context(request, this));
            m_createTried = false;
            createContext();
        }
    }
    updateExplanationPane();
    emit VisibleChanged(true);
}

void GPUWidget::createContext()
{
    if (!m_context || m_createTried)
        return;
    // Qt makes the context when the shown widget has a size and a window;
    // until then there is nothing to take and no failure to report.
    if (!context() && (size().isEmpty() || !window()->windowHandle()))
        return;
    m_createTried = true;
    OGL::Create(m_context.get());
}

void GPUWidget::initializeGL()
{
    createContext();
    // Qt made the context later than the first attempt.
    if (m_context && !m_context->context())
        m_context->Adopt(this);
    updateExplanationPane();
}

void GPUWidget::hideEvent(QHideEvent* e)
{
    if (m_pane)
        m_pane->hide();
    if (m_context) {
        m_context->ClearDrawable();
        if (BeginGPU()) {
            ReleaseGPUResources(false);
            EndGPU();
        }
        destroyContext();
        emit VisibleChanged(false);
    }
    QOpenGLWidget::hideEvent(e);
}

void GPUWidget::destroyContext()
{
    if (!m_context)
        return;
    m_context->Destroy();
    m_context.reset();
    currentContext = OGL::ContextStack::Current();
}

void GPUWidget::resizeGL(int, int) {}

void GPUWidget::resizeEvent(QResizeEvent* e)
{
    QOpenGLWidget::resizeEvent(e);
    // The first size lets Qt make the context.
    if (m_context && !m_context->context()) {
        createContext();
        updateExplanationPane();
    }
    const QSize s = size();
    placeExplanationPane();
    if (request.windowed) {
        if (s.width() != request.width || s.height() != request.height) {
            request.width = s.width();
            request.height = s.height();
            forceRepaint = true;
            emit ResizeGPU(s.width(), s.height());
            if (m_context) {
                m_context->SetDrawableSize(s.width(), s.height());
                RequestUpdate();
            }
        } else {
            emit ResizeGPU(s.width(), s.height());
        }
    } else {
        emit ResizeGPU(s.width(), s.height());
    }
}

void GPUWidget::paintError()
{
    QPainter p(this);
    drawExplanation(p, *this, ExplanationText());
}

QString GPUWidget::ExplanationText() const
{
    const QString stored = Caps()->ErrorText();
    // The card passed the check but the platform still made no context.
    return stored.isEmpty() ? QCoreApplication::translate("Zelto::GPU::GPUWidget",
                                                          "No graphic 3d accelerator has been found.\n")
                            : stored;
}

void GPUWidget::updateExplanationPane()
{
    if (HasContext()) {
        if (m_pane)
            m_pane->hide();
        return;
    }
    if (!m_pane)
        m_pane = new NoAcceleratorPane(this);
    placeExplanationPane();
    m_pane->show();
    m_pane->raise();
    m_pane->update();
}

void GPUWidget::placeExplanationPane()
{
    if (!m_pane)
        return;
    m_pane->setGeometry(m_pane->parentWidget() == this ? rect() : geometry());
    if (m_pane->parentWidget() != this)
        m_pane->raise();
}

void GPUWidget::paintGL()
{
    if (!updatesEnabled())
        return;
    if (!HasContext()) {
        paintError();
        return;
    }
    if (request.windowed && (width() != request.width || height() != request.height)) {
        request.width = width(), request.height = height();
        m_context->SetDrawableSize(width(), height());
        forceRepaint = true;
    }
    if (BeginGPU()) {
        if (m_context->resetPending != 0) {
            ResetGLState();
            m_context->resetPending = 0;
            forceRepaint = true;
        }
        renderFrame();
    }
    OGL::ContextStack::Pop(m_context.get());
    currentContext = OGL::ContextStack::Current();
    if (!currentContext)
        caps = nullptr;
}

void GPUWidget::renderFrame()
{
    if (!m_context->BeginFrame())
        return;
    int paints = 0, present = 0;
    emit TestPaintGPU(forceRepaint, &paints, &present);
    if (paints != 0) {
        emit PaintGPU();
        forceRepaint = false;
    }
    m_context->EndFrame(present != 0);
}

}  // namespace GPU
}  // namespace Zelto
