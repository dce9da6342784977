#pragma once
// A drawing surface inside a GPU widget: image sources drawn from pyramids,
// z-ordered decorations on top, one zoom and an integral offset between
// image and viewport, the colour schemes behind and over images, and
// repaints of only what changed, coalesced by a timer that also drives
// animations.

#include "cmm/Profile.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/Rect.h"
#include "gpu/DrawItem.h"
#include "gpu/Texture.h"

#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QObject>

#include <memory>
#include <vector>

namespace Zelto {
namespace GPU {

class Decoration;
class GPUWidget;

class FastViewport : public QObject
{
    Q_OBJECT
public:
    using IRect = Zelto::Detail::RectT<int>;
    using RectSet = DataStorage::RectSet;
    using DataPyramid = DataStorage::DataPyramid;

    // Two colours and a period: a checkerboard cell or a stripe width.
    struct Scheme
    {
        QColor first, second;
        int period = 4;
    };
    enum SchemeSlot { SchemeA, SchemeB, SchemeC };
    // Codes of EffectSchemeChanged.
    enum SchemeCode { BackgroundCode, CheckerCode, SelectionSchemeCode, SelectionColorCode, TransparencyCode };

    FastViewport();
    ~FastViewport() override;

    void SetGPUWidget(GPUWidget* widget);
    GPUWidget* Host() const { return m_host; }
    void SetViewportRect(const IRect& rect);
    const IRect& ViewportRect() const { return m_rect; }
    QRect GetViewportSize() const { return QRect(0, 0, m_rect.width(), m_rect.height()); }
    QSize GetViewportSizeI() const { return QSize(m_rect.width(), m_rect.height()); }
    bool IsVisibleOnScreen() const;
    bool IsVisible() const { return m_visible; }
    QPoint MapFromGlobal(const QPoint& global) const;
    void SetCursor(const QCursor& cursor);

    // Sources. Kinds: 0 the base image over the checkerboard; 1 the alpha as
    // a pattern; 2 and 7 overlays with an opacity; 3 the alpha as grey; 4 the
    // alpha in three levels; 5 and 6 the alpha (or its complement) tinted
    // with the selection colour; 8 the selection outline; 9 the alpha in
    // contrast. Position 1 places after relativeTo (or last in the group).
    void ConnectSource(DataPyramid* pyramid, const DPoint& offset, int kind, int position = 1,
                       DataPyramid* relativeTo = nullptr, float opacity = 1.0f);
    void DisconnectSource(DataPyramid* pyramid);
    bool IsConnected(DataPyramid* pyramid) const;
    void DisconnectAll();
    void SetSourceVisible(DataPyramid* pyramid, bool show, bool repaint);
    void SetSourceType(DataPyramid* pyramid, int kind, bool repaint);
    void SetSourceChannels(DataPyramid* pyramid, uint32_t mask, bool repaint);
    QSize GetBaseImageSize() const;
    DRect GetSourcesBounds() const;
    // The sources in drawing order (tests and the navigator read them).
    const std::vector<std::unique_ptr<DrawItemWO>>& Sources() const { return m_sources; }

    void ConnectDecoration(Decoration* decoration, int position = 1, Decoration* relativeTo = nullptr);
    void DisconnectDecoration(Decoration* decoration);
    bool IsConnected(Decoration* decoration) const;
    const std::vector<Decoration*>& Decorations() const { return m_decorations; }

    // viewport = zoom * (image + source offset) - offset.
    DPoint ImageToViewport(const DPoint& p, DataPyramid* source = nullptr) const;
    DPoint ViewportToImage(const DPoint& v, DataPyramid* source = nullptr) const;
    QPoint ViewportToImagePoint(const QPoint& v, DataPyramid* source = nullptr) const;
    DRect ImageRectToViewport(const DRect& r, DataPyramid* source = nullptr) const;
    DRect ImageRectToViewportRectI(const DRect& r, DataPyramid* source = nullptr) const;
    IRect ImageRectToViewportRect(const IRect& r, DataPyramid* source = nullptr) const;
    DRect ViewportRectToImage(const DRect& r, DataPyramid* source = nullptr) const;
    DRect ViewportRectToImageRect(DataPyramid* source, bool clamp) const;
    DPoint ScaleToImage(const DPoint& d) const { return {d.x / m_zoom[0], d.y / m_zoom[1]}; }
    DAffineTransform GetImageToViewportTransform(DataPyramid* source = nullptr) const;
    DPoint GetBaseImageViewportSize() const;

    double GetImageZoom() const { return m_zoom[0]; }
    DPoint GetImageScale() const { return {m_zoom[0], m_zoom[1]}; }
    DPoint GetOffset() const { return {m_offset[0], m_offset[1]}; }
    DPoint GetImagePivot() const { return m_pivot; }
    void SetImagePivot(const DPoint& pivot, bool onlyIfChanged = true);
    void SetImagePivotZoom(const DPoint& pivot, const DPoint& zoom, bool snap);
    void SetPendingPivot(const DPoint& pivot);
    void SetPendingPivotZoom(const DPoint& pivot, const DPoint& zoom);
    void ApplyPendingZoom();
    bool HasPendingChange() const;
    void Fit2Viewport(bool snap);
    void FitRect2Viewport(const IRect& imageRect, bool snap);
    int ZoomState() const { return m_zoomState; }

    void SetBackgroundColor(const QColor& c);
    QColor GetBackgroundColor() const { return m_background; }
    void SetSelectionColor(const QColor& c);
    QColor SelectionColor() const { return m_selectionColor; }
    Scheme GetTransparencyScheme() const { return m_schemes[SchemeA]; }
    void SetTransparencyScheme(const Scheme& s) { setScheme(SchemeA, s, TransparencyCode); }
    Scheme GetSelectionScheme() const { return m_schemes[SchemeB]; }
    void SetSelectionScheme(const Scheme& s) { setScheme(SchemeB, s, SelectionSchemeCode); }
    Scheme GetCheckerScheme() const { return m_schemes[SchemeC]; }
    void SetCheckerScheme(const Scheme& s) { setScheme(SchemeC, s, CheckerCode); }
    // The pattern texture of a scheme (valid during paint tests and paints).
    cTexture* SchemeTexture(SchemeSlot slot) { return m_schemeTextures[slot].get(); }
    const CMM::cProfile::ptr_t& MonitorProfile() const { return m_monitorProfile; }

    // The caption: one line of bold text with a soft dark halo, centred at
    // the top by default. A null text hides it.
    void SetCaption(const QString& text);
    void SetCaptionColor(const QColor& c);
    void SetCaptionAlignment(Qt::Alignment a);
    Decoration& CaptionDecoration() { return *m_caption; }
    QSize CaptionSize() const { return m_captionSize; }
    QPoint CaptionPosition() const { return m_captionPos; }
    int CaptionBuilds() const { return m_captionBuilds; }
    // Where the caption's colour comes from: the style's custom colour of a
    // role when a style hooks in, else the fallback.
    static QColor (*customColor)(int role, const QColor& fallback);

    // Elapsed 32 ms periods of the animation clock.
    uint64_t AnimationTicks() const { return m_animationTicks; }
    int PendingDelay() const { return m_pendingDelay; }
    bool TimerRunning() const { return m_timerId != 0; }
    // The region the last paint redrew, viewport coordinates.
    const RectSet& LastRedrawn() const { return m_lastRedrawn; }
    // The region the last paint cleared with the background colour.
    const std::vector<IRect>& LastCleared() const { return m_lastCleared; }

    // A rectangle of the viewport in device pixels of the host, at a device
    // pixel ratio; and the (x, y, width, height) box GL takes for it, counted
    // from the bottom of a host deviceHeight pixels high.
    static IRect DeviceRect(const IRect& local, const IRect& viewport, int ratio);
    static IRect GLBox(const IRect& device, int deviceHeight);

    // The viewport's own clip: the dirty region drawn into the depth buffer.
    class sPartialDrawMask : public ClipperItem
    {
    public:
        sPartialDrawMask() { flags = Inclusive | PartialDraw; }
        void SetRegion(const RectSet& set);
        void GetBounds(IRect&, const IRect&) override {}
        void DrawMask(FastViewport& viewport, const RectSet& rects) override;
        RectSet region;
    };

signals:
    void SetBaseImage();
    void ImageZoomed(double imageZoom);
    void ViewportMoved(const Zelto::GPU::DPoint& imagePivot);
    void ViewportSized(const QSize& viewportSize);
    void EffectSchemeChanged(int effect);

public slots:
    void Repaint(int deferMS);
    void Repaint() { Repaint(0); }
    void setVisible(bool set);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private slots:
    void OnScreenChanged();
    void OnVisibleChanged(bool show);
    void OnCleanupGPU(bool onlyVRAM_Objects);
    void OnTestPaintGPU(bool forceRepaint, int* paints, int* present);
    void OnPaintGPU();
    void DecorationDestroyed(QObject* object);
    void SourceDestroyed(QObject* object);
    void SourceRecreated(int transaction);
    void SourceUpdated(int transaction);
    void SourceFullRepaint(int transaction);
    void MonitorProfileChanged(Zelto::CMM::cProfile::ptr_t newProfile, Zelto::CMM::cProfile::ptr_t oldProfile);
    void DecorationUpdated(bool fullRepaint);

private:
    struct DrawEntry
    {
        DrawItemGPU* item;
        ClipperItem* clipper;
        IRect clipRect;
    };
    void timerEvent(QTimerEvent* e) override;
    void RescheduleAfterPaint();
    void CollectDrawItem(std::vector<DrawEntry>& list, DrawItemGPU* item, const IRect& clip);
    void DrawList(std::vector<DrawEntry>& list, ClipperItem*& current);
    void UpdateBaseImage();
    void FullRepaint();
    void setScheme(SchemeSlot slot, const Scheme& s, int code);
    void BuildCaption();
    void PlaceCaption();
    DrawItemWO* find(DataPyramid* pyramid) const;
    // The connected source that sent the current signal, or null (logged).
    DrawItemWO* senderItem(const char* unknownSender);
    DrawItemWO* baseImage() const;
    DataPyramid* sourceFor(DataPyramid* source, DPoint& shift) const;
    DrawItemWO* makeItem(DataPyramid* pyramid, const DPoint& offset, int kind, float opacity);
    void insertSource(std::unique_ptr<DrawItemWO> item, int position, DataPyramid* relativeTo);
    void releaseItem(DrawItemGPU& item, bool hasResources);
    bool beginGPU();

    GPUWidget* m_host = nullptr;
    IRect m_rect;
    bool m_visible = false;
    bool m_fullRedraw = true;
    int m_zoomState = 0;
    int m_repaintRequests = 0;
    int m_pendingDelay = 32;
    int m_timerId = 0;
    QElapsedTimer m_clock;
    qint64 m_clockOrigin = 0;
    uint64_t m_animationTicks = 0;
    bool m_tick = false;
    QColor m_background = QColor(136, 136, 136, 255);
    Qt::Alignment m_captionAlign = Qt::AlignHCenter | Qt::AlignTop;
    int m_marginX = 10, m_marginY = 2;
    QColor m_captionColor;
    QFont m_captionFont;
    QString m_captionText;
    std::unique_ptr<Decoration> m_caption;
    QSize m_captionSize;
    QPoint m_captionPos;
    int m_captionBuilds = 0;
    Scheme m_schemes[3];
    std::unique_ptr<cTexture> m_schemeTextures[3];
    bool m_schemeValid[3] = {false, false, false};
    QColor m_selectionColor = QColor(255, 0, 0, 128);
    CMM::cProfile::ptr_t m_monitorProfile;
    DPoint m_pivot;
    DPoint m_emittedPivot{-1, -1};
    DPoint m_requestedPivot;
    DPoint m_requestedZoom{1, 1};
    int m_lastBaseSize[2] = {-666, -666};
    double m_zoom[2] = {1, 1};
    double m_offset[2] = {0, 0};
    std::vector<std::unique_ptr<DrawItemWO>> m_sources;
    std::vector<Decoration*> m_decorations;

    // Paint state of the current frame.
    IRect m_viewRect, m_imageRect;
    RectSet m_dirty;
    bool m_clearBackground = false, m_fullClear = false, m_hasImage = false, m_frameImage = false;
    std::vector<DrawEntry> m_imageList, m_decorationList;
    RectSet m_lastRedrawn;
    std::vector<IRect> m_lastCleared;
};

}  // namespace GPU
}  // namespace Zelto

Q_DECLARE_METATYPE(Zelto::GPU::DPoint)
