#pragma once
// A drawing surface inside a GPU widget: image sources drawn from pyramids
// through texture grids, z-ordered decorations on top, one zoom and an
// integral offset between image and viewport, and partial redraws of what
// changed.

#include "datastorage/DataPyramid.h"
#include "datastorage/Rect.h"
#include "gpu/MaskOutline.h"
#include "gpu/TextureGrid.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QPoint>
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
    explicit FastViewport(QObject* parent = nullptr);
    ~FastViewport() override;

    void SetHost(GPUWidget* host);
    GPUWidget* Host() const { return m_host; }
    void SetViewportRect(const IRect& r);
    const IRect& ViewportRect() const { return m_rect; }

    // Image sources by kind: 0 the base image over the checkerboard; 1 the
    // alpha as a stripe pattern; 2 and 7 overlays with an opacity; 3 the
    // alpha as grey; 4 the alpha in three levels; 5 and 6 the alpha (or its
    // complement) tinted with the selection colour; 8 the selection outline
    // of the pyramid's selection (or mask, or alpha) channel; 9 the alpha in
    // contrast.
    void ConnectSource(DataStorage::DataPyramid* pyramid, int kind, float opacity = 1.0f);
    void DisconnectSource(DataStorage::DataPyramid* pyramid);

    // viewport = zoom * image - offset; offsets are whole numbers.
    void SetZoom(double zoom);
    void SetOffset(double x, double y);
    double Zoom() const { return m_zoom; }
    DAffineTransform ImageToViewport() const;

    void ConnectDecoration(Decoration* d);
    void DisconnectDecoration(Decoration* d);
    const std::vector<Decoration*>& Decorations() const { return m_decorations; }

    void SetBackgroundColor(const QColor& c);
    void SetSelectionColor(const QColor& c)
    {
        m_selectionColor = c;
        Invalidate();
    }
    // Marks a viewport rectangle for redraw; an empty rectangle marks all.
    void Invalidate(const IRect& r = IRect());
    // Asks the host for a paint after deferMS (coalesced).
    void Repaint(int deferMS);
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

    // The rectangles the last paint redrew (viewport coordinates).
    const std::vector<IRect>& LastRedrawn() const { return m_lastRedrawn; }

public slots:
    void SourceUpdated(int transaction);
    void DecorationRepaint();

private:
    struct Source;
    void testPaint(bool force, int* paints, int* present);
    void paint();
    void drawSources(const IRect& clip);
    void drawOutline(Source& s);
    void timerEvent(QTimerEvent* e) override;
    void RescheduleAfterPaint();
    void BuildCaption();
    void PlaceCaption();

    GPUWidget* m_host = nullptr;
    IRect m_rect;
    double m_zoom = 1, m_offset[2] = {0, 0};
    QColor m_background = QColor(136, 136, 136);
    std::vector<std::unique_ptr<Source>> m_sources;
    std::vector<Decoration*> m_decorations;
    std::vector<IRect> m_dirty, m_lastRedrawn;
    bool m_fullRedraw = true;
    int m_timer = 0;
    int m_pendingDelay = 32;
    int m_requests = 0;
    QElapsedTimer m_clock;
    qint64 m_clockOrigin = 0;
    uint64_t m_animationTicks = 0;
    bool m_tick = false;
    std::unique_ptr<cTexture> m_checker, m_stripes;
    QColor m_selectionColor = QColor(255, 0, 0, 128);
    Qt::Alignment m_captionAlign = Qt::AlignHCenter | Qt::AlignTop;
    int m_marginX = 10, m_marginY = 2;
    QColor m_captionColor;
    QFont m_captionFont;
    QString m_captionText;
    std::unique_ptr<Decoration> m_caption;
    std::unique_ptr<DataStorage::DataPyramid> m_captionImage;
    QSize m_captionSize;
    QPoint m_captionPos;
    int m_captionBuilds = 0;
};

}  // namespace GPU
}  // namespace Zelto
