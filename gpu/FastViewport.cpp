#include "gpu/FastViewport.h"

#include "gpu/Decoration.h"
#include "gpu/GLDefs.h"
#include "gpu/GPUWidget.h"
#include "gpu/GaussianBlur.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <QOpenGLFunctions_1_1>
#include <QApplication>
#include <QCursor>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace GPU {

using namespace DataStorage;

struct FastViewport::Source
{
    DataPyramid* pyramid = nullptr;
    int kind = 0;
    float opacity = 1;
    cTextureGrid grid;
    uint32_t stamp = 1;
    // Selection outline: the traced contours, in image pixels.
    std::vector<sContourPoint> contours;
    bool traced = false;
    QMetaObject::Connection updated;
};

namespace {
QColor fallbackColour(int, const QColor& fallback)
{
    return fallback;
}
}  // namespace

QColor (*FastViewport::customColor)(int, const QColor&) = &fallbackColour;

FastViewport::FastViewport(QObject* parent) : QObject(parent), m_caption(new Decoration)
{
    setObjectName(QStringLiteral("FastViewport"));
    m_clock.start();
    m_captionColor = customColor(33, QColor(255, 255, 255, 160));
    m_captionFont = QFont(QStringLiteral("Verdana"));
    m_captionFont.setWeight(75);
    m_captionFont.setItalic(false);
    m_captionFont.setPixelSize(30);
    m_captionFont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::PreferAntialias));
    m_caption->Reset(2, false, 1, 1.0f);
}

FastViewport::~FastViewport()
{
    DisconnectDecoration(m_caption.get());
    for (Decoration* d : m_decorations)
        d->m_viewports.erase(std::remove(d->m_viewports.begin(), d->m_viewports.end(), this), d->m_viewports.end());
    SetHost(nullptr);
}

void FastViewport::SetHost(GPUWidget* host)
{
    if (host == m_host)
        return;
    if (m_host) {
        if (m_host->BeginGPU()) {
            for (auto& s : m_sources)
                s->grid.ReleaseTextures();
            for (Decoration* d : m_decorations)
                d->CleanupGPU();
            m_checker.reset();
            m_stripes.reset();
            m_host->EndGPU();
        }
        disconnect(m_host, nullptr, this, nullptr);
    }
    m_host = host;
    if (host) {
        connect(host, &GPUWidget::TestPaintGPU, this, &FastViewport::testPaint);
        connect(host, &GPUWidget::PaintGPU, this, &FastViewport::paint);
        connect(host, &GPUWidget::CleanupGPU, this, [this](bool) {
            for (auto& s : m_sources)
                s->grid.ReleaseTextures();
            for (Decoration* d : m_decorations)
                d->CleanupGPU();
            m_checker.reset();
            m_stripes.reset();
        });
        Invalidate();
    }
}

void FastViewport::SetViewportRect(const IRect& r)
{
    m_rect = r;
    PlaceCaption();
    Invalidate();
}

void FastViewport::SetCaption(const QString& text)
{
    if (text == m_captionText && text.isNull() == m_captionText.isNull())
        return;
    m_captionText = text;
    BuildCaption();
    PlaceCaption();
}

void FastViewport::SetCaptionColor(const QColor& c)
{
    m_captionColor = c;
    BuildCaption();
    PlaceCaption();
}

void FastViewport::SetCaptionAlignment(Qt::Alignment a)
{
    m_captionAlign = a;
    PlaceCaption();
}

void FastViewport::BuildCaption()
{
    if (m_captionText.isNull()) {
        m_caption->SetVisible(false);
        return;
    }
    const QFontMetrics fm(m_captionFont);
    const QSize ts = fm.size(0, m_captionText);
    if (ts.isEmpty()) {
        m_caption->SetVisible(false);
        return;
    }
    ++m_captionBuilds;
    const int w = ts.width() + 4, h = ts.height() + 4;
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(0);
    QColor letter = m_captionColor;
    letter.setAlphaF(1.0);
    {
        QPainter p(&img);
        p.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
        p.setPen(letter);
        p.setFont(m_captionFont);
        p.drawText(QPoint(2, fm.ascent() + 2), m_captionText);
    }
    std::vector<uint8_t> a(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[size_t(y) * w + x] = uint8_t(qAlpha(img.pixel(x, y)));
    std::vector<float> work(size_t(w) * h);
    const bool enabled = true;
    GaussianBlur8(w, h, a.data(), w, a.data(), w, 1.5f, &enabled, work.data());
    // The halo (black) under the letters.
    const double L[3] = {letter.redF(), letter.greenF(), letter.blueF()};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t b = a[size_t(y) * w + x];
            if (!b)
                continue;
            const QRgb px = img.pixel(x, y);
            const double s = b / 255.0, t = qAlpha(px) / 255.0;
            const double alpha = s + t - s * t;
            int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = int(((1 - t) * s * 0.0 + t * L[k]) / alpha * 255 + 0.5);
            img.setPixel(x, y, qRgba(c[0], c[1], c[2], int(alpha * 255 + 0.5)));
        }
    // The picture as a pyramid: ARGB32 lies in memory as blue, green, red, alpha.
    const DataStorage::PixelFormat bgra = DataStorage::PixelFormat::bgra8();
    DataStorage::PixelPlane plane(bgra, QSize(w, h));
    DataStorage::tSetData<DataStorage::PixelPlane>(plane, DataStorage::Rect(0, 0, w, h), img.constBits(),
                                                   uint32_t(img.bytesPerLine()), bgra);
    const bool wasConnected = std::find(m_decorations.begin(), m_decorations.end(), m_caption.get()) != m_decorations.end();
    m_caption->Reset(2, true, 1, float(m_captionColor.alphaF()));
    m_captionImage.reset(new DataStorage::DataPyramid(plane));
    m_caption->AddImage(*m_captionImage, {0, 0}, true, 1);
    m_captionSize = QSize(w, h);
    if (!wasConnected)
        ConnectDecoration(m_caption.get());
}

void FastViewport::PlaceCaption()
{
    if (!m_caption->IsVisible() || m_captionSize.isEmpty())
        return;
    const int W = m_rect.width(), H = m_rect.height();
    const int bw = m_captionSize.width(), bh = m_captionSize.height();
    const int x = (m_captionAlign & Qt::AlignLeft) ? m_marginX
                  : (m_captionAlign & Qt::AlignRight) ? (W - m_marginX) - bw
                                                       : (W / 2) - bw / 2;
    const int y = (m_captionAlign & Qt::AlignTop) ? m_marginY
                  : (m_captionAlign & Qt::AlignBottom) ? (H - m_marginY) - bh
                                                        : (H / 2) - bh / 2;
    m_captionPos = QPoint(x, y);
    DAffineTransform t;
    t.m[6] = x;
    t.m[7] = y;
    m_caption->SetTransform(t);
    Invalidate();
}

void FastViewport::ConnectSource(DataPyramid* pyramid, int kind, float opacity)
{
    auto s = std::make_unique<Source>();
    s->pyramid = pyramid;
    s->kind = kind;
    s->opacity = opacity;
    s->updated = connect(pyramid, &DataPyramid::Updated, this, &FastViewport::SourceUpdated);
    // Sources stay ordered by kind group, ties in insertion order.
    auto group = [](int k) { return k >= 3 && k <= 6 ? 3 : k; };
    auto at = std::upper_bound(m_sources.begin(), m_sources.end(), group(kind),
                               [&](int g, const std::unique_ptr<Source>& o) { return g < group(o->kind); });
    m_sources.insert(at, std::move(s));
    Invalidate();
}

void FastViewport::DisconnectSource(DataPyramid* pyramid)
{
    for (auto it = m_sources.begin(); it != m_sources.end();)
        if ((*it)->pyramid == pyramid) {
            disconnect((*it)->updated);
            it = m_sources.erase(it);
        } else {
            ++it;
        }
    Invalidate();
}

void FastViewport::SetZoom(double zoom)
{
    m_zoom = std::min(64.0, std::max(0.01, zoom));
    Invalidate();
}

void FastViewport::SetOffset(double x, double y)
{
    m_offset[0] = std::round(x);
    m_offset[1] = std::round(y);
    Invalidate();
}

DAffineTransform FastViewport::ImageToViewport() const
{
    DAffineTransform t;
    t.m = {m_zoom, 0, 0, 0, m_zoom, 0, m_rect.left - m_offset[0], m_rect.top - m_offset[1], 1};
    return t;
}

void FastViewport::ConnectDecoration(Decoration* d)
{
    // A decoration is held once: connecting it again changes nothing.
    if (!d || std::find(m_decorations.begin(), m_decorations.end(), d) != m_decorations.end())
        return;
    auto at = std::upper_bound(m_decorations.begin(), m_decorations.end(), d->ZOrder(),
                               [](int z, const Decoration* o) { return z < o->ZOrder(); });
    m_decorations.insert(at, d);
    d->m_viewports.push_back(this);
    connect(d, &Decoration::Repaint, this, &FastViewport::DecorationRepaint, Qt::UniqueConnection);
    Invalidate();
}

void FastViewport::DisconnectDecoration(Decoration* d)
{
    auto it = std::find(m_decorations.begin(), m_decorations.end(), d);
    if (it == m_decorations.end())
        return;
    m_decorations.erase(it);
    d->m_viewports.erase(std::remove(d->m_viewports.begin(), d->m_viewports.end(), this), d->m_viewports.end());
    disconnect(d, nullptr, this, nullptr);
    Invalidate();
}

void FastViewport::SetBackgroundColor(const QColor& c)
{
    m_background = c;
    Invalidate();
}

void FastViewport::Invalidate(const IRect& r)
{
    if (r.isEmpty())
        m_fullRedraw = true;
    else
        m_dirty.push_back(r);
    Repaint(0);
}

void FastViewport::Repaint(int deferMS)
{
    if (!m_host)
        return;
    ++m_requests;
    deferMS = std::max(0, deferMS);
    // Requests within one period merge: a running timer gives way only to a
    // request at least twice as urgent.
    if (m_timer && deferMS * 2 > m_pendingDelay)
        return;
    if (m_timer)
        killTimer(m_timer);
    else
        m_clock.restart(), m_clockOrigin = 0;
    m_pendingDelay = deferMS;
    m_timer = startTimer(deferMS / 2, Qt::CoarseTimer);
}

void FastViewport::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_timer)
        return;
    const qint64 elapsed = m_clock.elapsed() - m_clockOrigin;
    if (elapsed < m_pendingDelay)
        return;
    m_clockOrigin += (elapsed / 32) * 32;
    m_animationTicks += uint64_t(elapsed / 32);
    m_tick = true;
    if (m_host && m_host->HasContext()) {
        const QPoint local = m_host->mapFromGlobal(QCursor::pos()) - QPoint(m_rect.left, m_rect.top);
        if (!QApplication::activeWindow() && !QRect(0, 0, m_rect.width(), m_rect.height()).contains(local)) {
            // Nobody looks: skip the frame (by design, the GUI thread naps).
            QThread::msleep(16);
            return;
        }
        m_host->RequestUpdate();
    } else {
        QThread::msleep(16);
    }
}

void FastViewport::RescheduleAfterPaint()
{
    m_tick = false;
    if (m_requests == 0) {
        if (m_timer)
            killTimer(m_timer);
        m_timer = 0;
        return;
    }
    m_requests = 0;
    if (m_pendingDelay < 32 || !m_timer || m_pendingDelay > 64) {
        if (m_timer)
            killTimer(m_timer);
        else
            m_clock.restart(), m_clockOrigin = 0;
        m_pendingDelay = 32;
        m_timer = startTimer(16, Qt::CoarseTimer);
    }
}

void FastViewport::SourceUpdated(int)
{
    auto* p = qobject_cast<DataPyramid*>(sender());
    for (auto& s : m_sources) {
        if (s->pyramid != p)
            continue;
        s->grid.InvalidateRegion(++s->stamp);
        s->traced = false;
        // The changed region in viewport pixels.
        for (const Rect& c : p->changed().rects)
            m_dirty.push_back(IRect(int(std::floor(c.left * m_zoom - m_offset[0])) + m_rect.left,
                                    int(std::floor(c.top * m_zoom - m_offset[1])) + m_rect.top,
                                    int(std::ceil(c.right * m_zoom - m_offset[0])) + m_rect.left,
                                    int(std::ceil(c.bottom * m_zoom - m_offset[1])) + m_rect.top));
    }
    Repaint(0);
}

void FastViewport::DecorationRepaint()
{
    // Decorations are small: their change redraws the viewport.
    Invalidate();
}

void FastViewport::testPaint(bool force, int* paints, int* present)
{
    m_requests = 0;
    if (force)
        m_fullRedraw = true;
    m_host->SetAnimationTime(m_animationTicks * 32);
    // Animated outlines ask for the next frame and redraw with this one.
    for (const auto& s : m_sources)
        if (s->kind == 8) {
            ++m_requests;
            if (m_tick)
                m_fullRedraw = true;
        }
    if (m_fullRedraw || !m_dirty.empty()) {
        ++*paints;
        *present = 1;
    }
    RescheduleAfterPaint();
}

void FastViewport::paint()
{
    auto* f = glFunctions<QOpenGLFunctions_1_1>();
    if (!f || !m_host || m_rect.isEmpty())
        return;
    std::vector<IRect> clips;
    if (m_fullRedraw)
        clips.push_back(m_rect);
    else
        for (const IRect& r : m_dirty) {
            const IRect c = r.intersected(m_rect);
            if (!c.isEmpty())
                clips.push_back(c);
        }
    m_dirty.clear();
    m_fullRedraw = false;
    m_lastRedrawn = clips;
    const int W = m_host->width(), H = m_host->height();
    f->glViewport(0, 0, W, H);
    f->glMatrixMode(GL_PROJECTION);
    f->glLoadIdentity();
    f->glOrtho(0, W, H, 0, -1, 1);
    f->glMatrixMode(GL_MODELVIEW);
    f->glLoadIdentity();
    f->glEnable(GL_SCISSOR_TEST);
    for (const IRect& c : clips) {
        f->glScissor(c.left, H - c.bottom, c.width(), c.height());
        const float quad[8] = {float(c.left), float(c.top), float(c.right), float(c.top),
                               float(c.right), float(c.bottom), float(c.left), float(c.bottom)};
        m_host->FillQuad(quad, m_background);
        drawSources(c);
        const DAffineTransform t = ImageToViewport();
        for (Decoration* d : m_decorations)
            d->Paint(*m_host, t);
    }
    f->glDisable(GL_SCISSOR_TEST);
}

void FastViewport::drawSources(const IRect&)
{
    for (auto& sp : m_sources) {
        Source& s = *sp;
        if (s.kind == 8) {
            drawOutline(s);
            continue;
        }
        if (!s.grid.Prepare(s.pyramid, kColorChannelsMask, {}))
            continue;
        double scale = m_zoom;
        const int level = levelForScale(*s.pyramid, scale);
        const auto& lv = s.pyramid->level(level);
        // The level's pixels under the viewport.
        const double f = double(1 << level) * m_zoom;
        const int x0 = std::max(0, int(std::floor(m_offset[0] / f))), y0 = std::max(0, int(std::floor(m_offset[1] / f)));
        const int x1 = std::min(lv.width(), int(std::ceil((m_offset[0] + m_rect.width()) / f)));
        const int y1 = std::min(lv.height(), int(std::ceil((m_offset[1] + m_rect.height()) / f)));
        if (x1 <= x0 || y1 <= y0)
            continue;
        const IRect window(x0 >> 7, y0 >> 7, (x1 + 127) >> 7, (y1 + 127) >> 7);
        DAffineTransform t;
        t.m = {f, 0, 0, 0, f, 0, m_rect.left - m_offset[0], m_rect.top - m_offset[1], 1};
        const int mag = 0, min = scale < 1.0 ? 1 : 0;
        while (s.grid.Update(window, level, f, f, t, min, mag, false) > 0) {
        }
        GPUWidget& w = *m_host;
        if (!m_checker) {
            m_checker = std::make_unique<cTexture>();
            CreateCheckerTexture(*m_checker, 8, QColor(214, 214, 214), QColor(255, 255, 255));
        }
        if (!m_stripes) {
            m_stripes = std::make_unique<cTexture>();
            CreateStripeTexture(*m_stripes, 4, QColor(240, 240, 200), QColor(15, 15, 15));
        }
        // The tile program of the source's kind.
        using Draw = void (GPUWidget::*)(const float*, const float*, const int*, cTexture*);
        bool begun = false;
        Draw draw = nullptr;
        void (GPUWidget::*end)() = nullptr;
        switch (s.kind) {
        case 0:
            begun = w.BeginCheckerTiles(m_checker.get());
            draw = &GPUWidget::DrawCheckerTile, end = &GPUWidget::EndCheckerTiles;
            break;
        case 1:
            begun = w.BeginPatternMaskTiles(m_stripes.get(), s.opacity);
            draw = &GPUWidget::DrawPatternMaskTile, end = &GPUWidget::EndPatternMaskTiles;
            break;
        case 3:
            begun = w.BeginAlphaGreyTiles();
            draw = &GPUWidget::DrawAlphaGreyTile, end = &GPUWidget::EndAlphaGreyTiles;
            break;
        case 4:
            begun = w.BeginAlphaLevelsTiles();
            draw = &GPUWidget::DrawAlphaLevelsTile, end = &GPUWidget::EndAlphaLevelsTiles;
            break;
        case 5:
        case 6:
            begun = w.BeginAlphaTintTiles(m_checker.get(), m_selectionColor, s.kind == 6);
            draw = &GPUWidget::DrawAlphaTintTile, end = &GPUWidget::EndAlphaTintTiles;
            break;
        case 9:
            begun = w.BeginAlphaContrastTiles();
            draw = &GPUWidget::DrawAlphaContrastTile, end = &GPUWidget::EndAlphaContrastTiles;
            break;
        default:
            begun = w.BeginOpacityTiles(s.grid.TextureFormat(), s.opacity);
            draw = &GPUWidget::DrawOpacityTile, end = &GPUWidget::EndOpacityTiles;
            break;
        }
        if (!begun)
            continue;
        const float origin[2] = {float(m_rect.left - m_offset[0]), float(m_rect.top - m_offset[1])};
        for (int i = 0; i < s.grid.NodeCount(); ++i) {
            auto& n = s.grid.Node(i);
            if ((n.flags & cTextureGrid::Uploaded) && n.texture->IsCreated()) {
                n.flags |= cTextureGrid::Drawn;
                (w.*draw)(&n.corners[0][0], origin, n.used, n.texture.get());
            }
        }
        (w.*end)();
    }
}

void FastViewport::drawOutline(Source& s)
{
    if (!s.traced) {
        s.traced = true;
        s.contours.clear();
        if (s.pyramid->levelCount() == 0)
            return;
        uint32_t id = 0;
        for (uint32_t c : {uint32_t(ChannelSelection), uint32_t(ChannelMask), uint32_t(ChannelAlpha)})
            if (s.pyramid->level(0).hasChannel(c)) {
                id = c;
                break;
            }
        const DataChannel* ch = id ? s.pyramid->channel(id) : nullptr;
        if (!ch || ch->type() != ElemU8)
            return;
        std::vector<sBoundarySegment> segs;
        TraceMaskBoundary(*ch, IRect(0, 0, ch->width(), ch->height()), 127, segs);
        std::vector<sContourPoint> linked;
        const int n = LinkBoundarySegments(segs, linked);
        SimplifyContours(s.contours, linked, n);
    }
    // Each contour as a line strip through pixel centres, white under a
    // black dash that moves with the animation time.
    const DAffineTransform t = ImageToViewport();
    std::vector<float> pts;
    const uint32_t phase = uint32_t(m_host->AnimationTime() / 100) & 7;
    const uint16_t dash = uint16_t((0x0F0Fu << phase | 0x0F0Fu >> (16 - phase)) & 0xFFFF);
    for (size_t h = 0; h < s.contours.size(); h = size_t(s.contours[h].y)) {
        pts.clear();
        for (size_t i = h + 1; i < size_t(s.contours[h].y); ++i) {
            pts.push_back(float((s.contours[i].x + 0.5) * t.m[0] + t.m[6] - 0.375));
            pts.push_back(float((s.contours[i].y + 0.5) * t.m[4] + t.m[7] - 0.375));
        }
        const int n = int(pts.size() / 2);
        m_host->DrawLines(pts.data(), n, true, Qt::white, 0x1FFFF, 1.0f);
        // Line ends are left open by the rasteriser: the corners (and a
        // contour of one pixel) are set as points.
        m_host->DrawPoints(pts.data(), n, Qt::white);
        m_host->DrawLines(pts.data(), n, true, Qt::black, 0x10000u | dash, 1.0f);
    }
}

}  // namespace GPU
}  // namespace Zelto
