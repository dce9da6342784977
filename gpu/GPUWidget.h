#pragma once
// The widget the image view draws on with OpenGL. It checks once per screen
// whether the card has what the view needs (and shows the reason in its area
// when not), owns one GL context while shown, and drives painting with a
// two-step protocol: a paint test that asks every listener whether it wants
// to paint and present, then the paint itself.

#include "datastorage/Rect.h"
#include "gpu/OGLContext.h"

#include <QColor>
#include <QCursor>
#include <QOpenGLWidget>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Zelto {
namespace GPU {

class GPUCaps;
class cTexture;

class GPUWidget : public QOpenGLWidget
{
    Q_OBJECT
public:
    explicit GPUWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~GPUWidget() override;

    bool BeginGPU();
    void EndGPU();
    void ReleaseGPUResources(bool onlyVRAMObjects);
    bool HasContext() const;
    void RequestUpdate();
    int ScreenNumber() const;
    GPUCaps* Caps() const;
    void SetAnimationTime(uint64_t ms) { animationTime = ms; }
    uint64_t AnimationTime() const { return animationTime; }
    bool CheckRequiredCaps();
    // What the widget shows instead of a picture when it has no context: the
    // stored verdict of the screen's check, or the plain "no accelerator"
    // text when the check passed but no context could be made.
    QString ExplanationText() const;

    void SetCursor(const QCursor& cursor) { setCursor(cursor); }
    // A stack of cursors: push saves the current one, pop restores and drops
    // the last saved (nothing on an empty stack), restore only restores it.
    void PushCursor();
    void PopCursor();
    void RestoreCursor();

    OGL::Context* Context() const { return m_context.get(); }
    GPUCaps* CurrentCaps() const { return caps; }
    bool ForceRepaint() const { return forceRepaint; }

    // Drawing operations; the widget's context is current (inside PaintGPU or
    // a BeginGPU / EndGPU pair). Points are pairs of floats.
    void ResetGLState(bool ignored = false);
    void BeginDepthMask(bool clear, float depth);
    void UseDepthMask();
    void EndDepthMask();
    void FillRects(const std::vector<Zelto::Detail::RectT<int>>& rects);
    void DrawPoints(const float* points, int count, const QColor& colour);
    void DrawPointsContrast(const float* points, int count);
    void DrawLines(const float* points, int count, bool strip, const QColor& colour, uint32_t stipple, float width);
    void DrawLinesContrast(const float* points, int count, bool strip, uint32_t stipple, float width);
    void FillQuad(const float* quad, const QColor& colour);
    void FillFan(const float* centre, const float* points, int count, const QColor& colour);
    bool BeginCheckerTiles(cTexture* pattern);
    void DrawCheckerTile(const float* quad, const float* origin, const int* extent, cTexture* tile);
    void EndCheckerTiles();
    bool BeginOpacityTiles(int textureFormat, float opacity);
    void DrawOpacityTile(const float* quad, const float* origin, const int* extent, cTexture* tile);
    void EndOpacityTiles();
    void DrawTexturedLines(const float* points, int count, bool strip, cTexture* texture, const QColor& colour);
    bool BeginPatternMaskTiles(cTexture* pattern, float opacity);
    void DrawPatternMaskTile(const float* quad, const float* origin, const int* extent, cTexture* tile);
    void EndPatternMaskTiles();
    bool BeginAlphaGreyTiles();
    void DrawAlphaGreyTile(const float* quad, const float* origin, const int* extent, cTexture* tile);
    void EndAlphaGreyTiles();
    bool BeginAlphaLevelsTiles();
    void DrawAlphaLevelsTile(const float* quad, const float* origin, const int* extent, cTexture* tile);
    void EndAlphaLevelsTiles();
    bool BeginAlphaTintTiles(cTexture* pattern, const QColor& colour, bool direct);
    void DrawAlphaTintTile(const float* quad, const float* origin, const int* extent, cTexture* tile);
    void EndAlphaTintTiles();
    bool BeginAlphaContrastTiles();
    void DrawAlphaContrastTile(const float* quad, const float* origin, const int* extent, cTexture* tile);
    void EndAlphaContrastTiles();
    // The 0.375 sub-pixel offset of points and lines.
    static constexpr float kRasterOffset = 0.375f;

    OGL::PixelFormatRequest request;
    cTexture* patternTexture = nullptr;
    QColor tintColor;
    float maskDepth = 0;

signals:
    void ResizeGPU(int w, int h);
    void VisibleChanged(bool show);
    void ScreenChanged();
    void CleanupGPU(bool onlyVRAM_Objects);
    void TestPaintGPU(bool forceRepaint, int* paints, int* present);
    void PaintGPU();

protected:
    bool event(QEvent* e) override;
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int w, int h) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void renderFrame();
    void paintError();
    // Shows the explanation pane above the widget while it has no context.
    void updateExplanationPane();
    void placeExplanationPane();
    void destroyContext();
    // Runs OGL::Create on a new context record once Qt has tried to make the
    // widget's own context.
    void createContext();
    void drawContrastPasses(const std::function<void()>& draw);
    void setLineState(uint32_t stipple, float width);
    void stripWithTile(const float* quad, const int* extent, cTexture* tile, int unit, const float* origin,
                       cTexture* pattern);

    bool forceRepaint = true;
    OGL::Context* currentContext = nullptr;
    GPUCaps* caps = nullptr;
    uint64_t animationTime = 0;
    std::vector<std::pair<bool, QCursor>> cursorStack;
    std::unique_ptr<OGL::Context> m_context;
    bool m_capsOk = false;
    bool m_createTried = false;
    // Over the widget, from its parent when it has one.
    QPointer<QWidget> m_pane;
};

}  // namespace GPU
}  // namespace Zelto
