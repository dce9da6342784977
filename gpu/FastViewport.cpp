#include "gpu/FastViewport.h"

#include "cmm/ProfileManager.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/PlaneTransfer.h"
#include "gpu/Decoration.h"
#include "gpu/GLDefs.h"
#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"
#include "gpu/GaussianBlur.h"
#include "gpu/SelectionOutline.h"
#include "gpu/VirtualImage.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QImage>
#include <QOpenGLFunctions_1_1>
#include <QPainter>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>

namespace Zelto {
namespace GPU {

using namespace DataStorage;
using IRect = Zelto::Detail::RectT<int>;

namespace {

// Tolerances are single-precision constants compared as doubles.
const double kEps6 = double(1e-6f), kEps5 = double(1e-5f), kNearOne = double(0.999999f);

int groupKey(int kind)
{
    return kind >= 3 && kind <= 6 ? 3 : kind;
}

QColor fallbackColour(int, const QColor& fallback)
{
    return fallback;
}

bool hasLevel0(DataPyramid* p)
{
    return p && p->levelCount() > 0 && p->level(0).width() > 0 && p->level(0).height() > 0;
}

IRect roundRect(const DRect& r)
{
    return IRect(int(RoundHalfAway(r.left)), int(RoundHalfAway(r.top)), int(RoundHalfAway(r.right)),
                 int(RoundHalfAway(r.bottom)));
}

}  // namespace

QColor (*FastViewport::customColor)(int, const QColor&) = &fallbackColour;

// --- Construction and hosting -------------------------------------------------

FastViewport::FastViewport() : m_caption(new Decoration)
{
    qRegisterMetaType<Zelto::GPU::DPoint>("DPoint");
    setObjectName(QStringLiteral("FastViewport"));
    m_clock.start();
    m_schemes[SchemeA] = {QColor(255, 255, 255, 255), QColor(0, 0, 0, 255), 4};
    m_schemes[SchemeB] = {QColor(240, 240, 200, 255), QColor(15, 15, 15, 255), 4};
    m_schemes[SchemeC] = {QColor(214, 214, 214, 255), QColor(255, 255, 255, 255), 8};
    m_captionColor = customColor(33, QColor(255, 255, 255, 160));
    m_captionFont = QFont(QStringLiteral("Verdana"));
    m_captionFont.setWeight(75);
    m_captionFont.setItalic(false);
    m_captionFont.setPixelSize(30);
    m_captionFont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferQuality | QFont::PreferAntialias));
    m_caption->Reset(2, false, 1, 1.0f);
    m_caption->AddImage(PixelPlane(), IRect(), {0, 0}, true, 1);
    m_caption->UpdateBounds();
    if (auto* manager = cManagerCMM_Profile::instance())
        connect(manager, &cManagerCMM_Profile::ProfileChanged, this, &FastViewport::MonitorProfileChanged);
}

FastViewport::~FastViewport()
{
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = 0;
    if (IsConnected(m_caption.get()))
        DisconnectDecoration(m_caption.get());
    for (Decoration* d : m_decorations) {
        disconnect(d, nullptr, this, nullptr);
        d->SetConnected(false);
    }
    m_decorations.clear();
    for (auto& s : m_sources)
        disconnect(s->GetSource(), nullptr, this, nullptr);
    SetGPUWidget(nullptr);
    m_sources.clear();
}

bool FastViewport::beginGPU()
{
    return m_host && m_host->HasContext() && m_host->BeginGPU();
}

void FastViewport::SetGPUWidget(GPUWidget* widget)
{
    if (widget == m_host)
        return;
    if (m_host) {
        disconnect(m_host, nullptr, this, nullptr);
        if (beginGPU()) {
            OnCleanupGPU(false);
            m_host->EndGPU();
        }
        m_monitorProfile = CMM::cProfile::ptr_t();
    }
    m_host = widget;
    if (!widget)
        return;
    connect(widget, &GPUWidget::ScreenChanged, this, &FastViewport::OnScreenChanged);
    connect(widget, &GPUWidget::VisibleChanged, this, &FastViewport::OnVisibleChanged);
    connect(widget, &GPUWidget::CleanupGPU, this, &FastViewport::OnCleanupGPU);
    connect(widget, &GPUWidget::TestPaintGPU, this, &FastViewport::OnTestPaintGPU);
    connect(widget, &GPUWidget::PaintGPU, this, &FastViewport::OnPaintGPU);
    if (auto* manager = cManagerCMM_Profile::instance())
        MonitorProfileChanged(manager->findProfile(cManagerCMM_Profile::screenProfileName(widget->ScreenNumber())),
                              m_monitorProfile);
    widget->RequestUpdate();
}

void FastViewport::SetViewportRect(const IRect& rect)
{
    if (rect == m_rect)
        return;
    m_rect = rect;
    m_fullRedraw = true;
    PlaceCaption();
    if (m_zoomState > 0) {
        m_zoomState = 0;
        ApplyPendingZoom();
        m_zoomState = 1;
        emit ViewportSized(QSize(m_rect.width(), m_rect.height()));
    }
}

bool FastViewport::IsVisibleOnScreen() const
{
    return m_host && m_host->isVisible() && m_visible;
}

QPoint FastViewport::MapFromGlobal(const QPoint& global) const
{
    const QPoint corner(m_rect.left, m_rect.top);
    return m_host ? m_host->mapFromGlobal(global) - corner : global - corner;
}

void FastViewport::SetCursor(const QCursor& cursor)
{
    if (m_host)
        m_host->SetCursor(cursor);
}

void FastViewport::setVisible(bool set)
{
    if (set == m_visible)
        return;
    m_visible = set;
    if (set) {
        if (m_host && m_host->isVisible()) {
            m_fullRedraw = true;
            if (m_zoomState == -1)
                UpdateBaseImage();
            Repaint(1);
        }
    } else if (m_host) {
        m_host->RequestUpdate();
    }
}

void FastViewport::OnScreenChanged()
{
    m_fullRedraw = true;
}

void FastViewport::OnVisibleChanged(bool show)
{
    if (!m_visible)
        return;
    if (show) {
        m_fullRedraw = true;
        if (m_zoomState == -1)
            UpdateBaseImage();
    } else {
        m_zoomState = -1;
        if (m_timerId)
            killTimer(m_timerId);
        m_timerId = 0;
    }
}

void FastViewport::OnCleanupGPU(bool onlyVRAM_Objects)
{
    if (onlyVRAM_Objects || !m_host || !m_host->HasContext())
        return;
    for (auto& s : m_sources)
        s->CleanupGPU(*this);
    for (Decoration* d : m_decorations)
        d->CleanupGPU(*this);
    for (int i = 0; i < 3; ++i) {
        m_schemeTextures[i].reset();
        m_schemeValid[i] = false;
    }
}

void FastViewport::MonitorProfileChanged(CMM::cProfile::ptr_t newProfile, CMM::cProfile::ptr_t oldProfile)
{
    if (m_monitorProfile.get() != oldProfile.get() || newProfile.get() == oldProfile.get())
        return;
    m_monitorProfile = newProfile;
    int count = 0;
    for (auto& s : m_sources)
        if (!s->IsProfileIndependent()) {
            s->Invalidate(0);
            count += s->IsVisible();
        }
    for (Decoration* d : m_decorations)
        if (d->OnMonitorProfileChanged() && d->IsShowing())
            ++count;
    if (count)
        FullRepaint();
}

void FastViewport::FullRepaint()
{
    m_fullRedraw = true;
    Repaint(1);
}

// --- Schemes ------------------------------------------------------------------

void FastViewport::setScheme(SchemeSlot slot, const Scheme& s, int code)
{
    m_schemes[slot] = s;
    m_schemeValid[slot] = false;
    FullRepaint();
    emit EffectSchemeChanged(code);
}

void FastViewport::SetBackgroundColor(const QColor& c)
{
    m_background = c;
    FullRepaint();
    emit EffectSchemeChanged(BackgroundCode);
}

void FastViewport::SetSelectionColor(const QColor& c)
{
    m_selectionColor = c;
    FullRepaint();
    emit EffectSchemeChanged(SelectionColorCode);
}

// --- Caption --------------------------------------------------------------------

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
    GaussianBlur8(w, h, a.data(), w, a.data(), w, 1.5f, &enabled, work.data(), nullptr);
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
    // The picture as a plane: ARGB32 lies in memory as blue, green, red, alpha.
    const PixelFormat bgra = PixelFormat::bgra8();
    PixelPlane plane(bgra, QSize(w, h));
    tSetData<PixelPlane>(plane, Rect(0, 0, w, h), img.constBits(), uint32_t(img.bytesPerLine()), bgra);
    m_caption->BeginUpdate();
    m_caption->SetShapeOpacity(1, float(m_captionColor.alphaF()));
    m_caption->SetImage(1, plane, IRect(0, 0, w, h), {0, 0});
    m_caption->EndUpdate();
    m_captionSize = QSize(w, h);
    // Shown in any case: a caption connected for the first time starts hidden.
    m_caption->SetVisible(true);
    if (!IsConnected(m_caption.get()))
        ConnectDecoration(m_caption.get(), 1, nullptr);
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
}

// --- Sources ----------------------------------------------------------------------

DrawItemWO* FastViewport::find(DataPyramid* pyramid) const
{
    for (const auto& s : m_sources)
        if (s->GetSource() == pyramid)
            return s.get();
    return nullptr;
}

DrawItemWO* FastViewport::baseImage() const
{
    for (const auto& s : m_sources)
        if (s->GetType() == 0 && s->IsVisible() && hasLevel0(qobject_cast<DataPyramid*>(s->GetSource())))
            return s.get();
    return nullptr;
}

bool FastViewport::IsConnected(DataPyramid* pyramid) const
{
    if (!pyramid) {
        qCWarning(lcGpu, "FastViewport::IsConnected(DataPyramid==nullptr)\n");
        return false;
    }
    return find(pyramid) != nullptr;
}

DrawItemWO* FastViewport::makeItem(DataPyramid* pyramid, const DPoint& offset, int kind, float opacity)
{
    if (kind == 8)
        return new SelectionDI(this, pyramid, offset);
    return new VirtualImage(this, pyramid, offset, kind, opacity);
}

void FastViewport::insertSource(std::unique_ptr<DrawItemWO> item, int position, DataPyramid* relativeTo)
{
    const int k = groupKey(item->GetType());
    auto at = m_sources.end();
    DrawItemWO* rel = relativeTo ? find(relativeTo) : nullptr;
    if (rel) {
        const int kr = groupKey(rel->GetType());
        auto it = std::find_if(m_sources.begin(), m_sources.end(), [&](const auto& s) { return s.get() == rel; });
        if (kr == k) {
            at = position == 1 ? it + 1 : it;
            m_sources.insert(at, std::move(item));
            return;
        }
        position = k < kr ? 1 : 0;
    }
    const int bound = position == 1 ? k + 1 : k;
    at = std::find_if(m_sources.begin(), m_sources.end(), [&](const auto& s) { return groupKey(s->GetType()) >= bound; });
    m_sources.insert(at, std::move(item));
}

void FastViewport::ConnectSource(DataPyramid* pyramid, const DPoint& offset, int kind, int position,
                                 DataPyramid* relativeTo, float opacity)
{
    if (!pyramid)
        return;
    if (find(pyramid)) {
        qCWarning(lcGpu, "Attempt connect data source twice\n");
        return;
    }
    const bool hide = kind == 0 && baseImage() != nullptr;
    std::unique_ptr<DrawItemWO> item(makeItem(pyramid, offset, kind, opacity));
    if (hide)
        item->SetVisible(false);
    DrawItemWO* raw = item.get();
    insertSource(std::move(item), position, relativeTo);
    connect(pyramid, &DataPyramid::Updated, this, &FastViewport::SourceUpdated);
    connect(pyramid, &DataPyramid::Recreated, this, &FastViewport::SourceRecreated);
    connect(pyramid, &DataPyramid::PaletteChanged, this, &FastViewport::SourceFullRepaint);
    connect(pyramid, &DataPyramid::ProfileChanged, this, &FastViewport::SourceFullRepaint);
    connect(pyramid, &QObject::destroyed, this, &FastViewport::SourceDestroyed);
    if (kind == 0 && raw->IsVisible())
        UpdateBaseImage();
    if (raw->IsVisible())
        FullRepaint();
}

void FastViewport::releaseItem(DrawItemGPU& item, bool hasResources)
{
    if (hasResources && beginGPU()) {
        item.CleanupGPU(*this);
        m_host->EndGPU();
    }
}

void FastViewport::DisconnectSource(DataPyramid* pyramid)
{
    DrawItemWO* item = find(pyramid);
    if (!item) {
        qCWarning(lcGpu, "Data source not connected to this viewport\n");
        return;
    }
    const bool wasVisible = item->IsVisible();
    const int kind = item->GetType();
    if (kind == 0 && wasVisible)
        SetSourceVisible(pyramid, false, false);
    disconnect(pyramid, nullptr, this, nullptr);
    auto it = std::find_if(m_sources.begin(), m_sources.end(), [&](const auto& s) { return s.get() == item; });
    std::unique_ptr<DrawItemWO> owned = std::move(*it);
    m_sources.erase(it);
    releaseItem(*owned, owned->HasGPUResources());
    if (wasVisible) {
        if (kind == 0)
            UpdateBaseImage();
        FullRepaint();
    }
}

void FastViewport::DisconnectAll()
{
    bool begun = false;
    bool resources = false;
    for (auto& s : m_sources)
        resources = resources || s->HasGPUResources();
    for (Decoration* d : m_decorations)
        resources = resources || d->HasGPUResources();
    if (resources)
        begun = beginGPU();
    bool baseWasVisible = false;
    for (auto& s : m_sources) {
        disconnect(s->GetSource(), nullptr, this, nullptr);
        baseWasVisible = baseWasVisible || (s->GetType() == 0 && s->IsVisible());
        if (begun)
            s->CleanupGPU(*this);
    }
    m_sources.clear();
    const bool hadCaption = IsConnected(m_caption.get());
    for (Decoration* d : m_decorations) {
        disconnect(d, nullptr, this, nullptr);
        if (begun)
            d->CleanupGPU(*this);
        d->SetConnected(false);
    }
    m_decorations.clear();
    if (begun)
        m_host->EndGPU();
    if (hadCaption)
        ConnectDecoration(m_caption.get());
    FullRepaint();
    if (baseWasVisible)
        UpdateBaseImage();
}

void FastViewport::SetSourceVisible(DataPyramid* pyramid, bool show, bool repaint)
{
    DrawItemWO* item = find(pyramid);
    if (!item || item->IsVisible() == show) {
        if (repaint && (!item || show))
            Repaint(1);
        return;
    }
    const bool base = item->GetType() == 0;
    if (base && show) {
        for (auto& s : m_sources)
            if (s->GetType() == 0 && s->IsVisible()) {
                s->SetVisible(false);
                break;
            }
        item->SetVisible(true);
    } else if (base) {
        item->SetVisible(false);
        for (auto& s : m_sources)
            if (s.get() != item && s->GetType() == 0) {
                s->SetVisible(true);
                break;
            }
    } else {
        item->SetVisible(show);
    }
    m_fullRedraw = true;
    if (repaint) {
        if (base)
            UpdateBaseImage();
        Repaint(1);
    }
}

void FastViewport::SetSourceType(DataPyramid* pyramid, int kind, bool repaint)
{
    DrawItemWO* item = find(pyramid);
    if (!item || item->GetType() == kind)
        return;
    const int oldKind = item->GetType();
    if (groupKey(oldKind) == groupKey(kind) && (oldKind == 8) == (kind == 8)) {
        item->SetType(kind);
    } else {
        const bool wasBase = oldKind == 0 && item->IsVisible();
        auto it = std::find_if(m_sources.begin(), m_sources.end(), [&](const auto& s) { return s.get() == item; });
        std::unique_ptr<DrawItemWO> owned = std::move(*it);
        m_sources.erase(it);
        if (wasBase)
            for (auto& s : m_sources)
                if (s->GetType() == 0) {
                    s->SetVisible(true);
                    break;
                }
        if ((oldKind == 8) != (kind == 8)) {
            // The other class: offset, opacity and visibility carry over.
            releaseItem(*owned, owned->HasGPUResources());
            std::unique_ptr<DrawItemWO> next(makeItem(pyramid, owned->GetOffset(), kind, owned->GetOpacity()));
            next->SetVisible(owned->IsVisible());
            next->SetChannels(owned->GetChannels());
            owned = std::move(next);
        } else {
            owned->SetType(kind);
        }
        if (kind == 0 && owned->IsVisible() && baseImage())
            owned->SetVisible(false);
        item = owned.get();
        insertSource(std::move(owned), 1, nullptr);
        if (wasBase || (kind == 0 && item->IsVisible()))
            UpdateBaseImage();
    }
    if (item->IsVisible()) {
        m_fullRedraw = true;
        if (repaint)
            Repaint(1);
    }
}

void FastViewport::SetSourceChannels(DataPyramid* pyramid, uint32_t mask, bool repaint)
{
    if (!pyramid || pyramid->levelCount() == 0)
        return;
    DrawItemWO* item = find(pyramid);
    if (!item || item->GetChannels() == mask)
        return;
    item->SetChannels(mask);
    item->Invalidate(0);
    if (item->IsVisible()) {
        m_fullRedraw = true;
        if (repaint)
            Repaint(1);
    }
}

QSize FastViewport::GetBaseImageSize() const
{
    DrawItemWO* b = nullptr;
    for (const auto& s : m_sources)
        if (s->GetType() == 0 && s->IsVisible() && qobject_cast<DataPyramid*>(s->GetSource())) {
            b = s.get();
            break;
        }
    if (!b)
        return QSize(0, 0);
    auto* p = static_cast<DataPyramid*>(b->GetSource());
    return p->levelCount() ? p->level(0).size() : QSize(0, 0);
}

DRect FastViewport::GetSourcesBounds() const
{
    DRect u;
    bool any = false;
    for (const auto& s : m_sources) {
        if (s->GetType() != 8 || !s->IsVisible())
            continue;
        DRect b = static_cast<SelectionDI*>(s.get())->GetOutlineBounds();
        if (IsEmpty(b))
            continue;
        const DPoint o = s->GetOffset();
        b = {b.left + o.x, b.top + o.y, b.right + o.x, b.bottom + o.y};
        u = any ? DRect{std::min(u.left, b.left), std::min(u.top, b.top), std::max(u.right, b.right),
                        std::max(u.bottom, b.bottom)}
                : b;
        any = true;
    }
    if (any) {
        const QSize is = GetBaseImageSize();
        u = {std::max(u.left, 0.0), std::max(u.top, 0.0), std::min(u.right, double(is.width())),
             std::min(u.bottom, double(is.height()))};
    }
    return u;
}

DrawItemWO* FastViewport::senderItem(const char* unknownSender)
{
    auto* p = qobject_cast<DataPyramid*>(sender());
    if (!p) {
        qCWarning(lcGpu, "%s", unknownSender);
        return nullptr;
    }
    DrawItemWO* item = find(p);
    if (!item)
        qCWarning(lcGpu, "Data source not connected to this viewport\n");
    return item;
}

void FastViewport::SourceUpdated(int stamp)
{
    DrawItemWO* item = senderItem("Can't determine updated source sender\n");
    if (!item)
        return;
    item->InvalidateRegion(stamp);
    if (item->IsVisible())
        Repaint(objectName() == QLatin1String("NavigatorViewport") ? 500 : 1);
}

void FastViewport::SourceRecreated(int stamp)
{
    DrawItemWO* item = senderItem("Can't determine recreated source sender\n");
    if (!item)
        return;
    item->Invalidate(stamp);
    if (item->IsVisible()) {
        m_fullRedraw = true;
        if (item->GetType() == 0)
            UpdateBaseImage();
        Repaint(1);
    }
}

void FastViewport::SourceFullRepaint(int stamp)
{
    DrawItemWO* item = senderItem("Can't determine recreated source sender\n");
    if (!item)
        return;
    item->Invalidate(stamp);
    if (item->IsVisible())
        FullRepaint();
}

void FastViewport::SourceDestroyed(QObject* object)
{
    // Owners disconnect first; one that did not must not leave a dangling
    // source behind, so the item goes (its pyramid is already gone).
    for (auto it = m_sources.begin(); it != m_sources.end(); ++it)
        if ((*it)->GetSource() == object) {
            qCCritical(lcGpu, "Data source destroyed before disconnect from viewport\n");
            const bool base = (*it)->GetType() == 0 && (*it)->IsVisible();
            std::unique_ptr<DrawItemWO> owned = std::move(*it);
            m_sources.erase(it);
            releaseItem(*owned, owned->HasGPUResources());
            if (base)
                UpdateBaseImage();
            FullRepaint();
            return;
        }
}

// --- Decorations ------------------------------------------------------------------

bool FastViewport::IsConnected(Decoration* d) const
{
    if (!d) {
        qCWarning(lcGpu, "FastViewport::IsConnected(Decoration==nullptr)\n");
        return false;
    }
    return d->IsConnected() && std::find(m_decorations.begin(), m_decorations.end(), d) != m_decorations.end();
}

void FastViewport::ConnectDecoration(Decoration* d, int position, Decoration* relativeTo)
{
    // The list decides, so a decoration is never held twice whatever its flag says.
    if (!d || std::find(m_decorations.begin(), m_decorations.end(), d) != m_decorations.end()) {
        qCWarning(lcGpu, "Attempt connect decoration twice\n");
        return;
    }
    const int z = d->ZOrder();
    Decoration* n = nullptr;
    if (relativeTo) {
        auto it = std::find(m_decorations.begin(), m_decorations.end(), relativeTo);
        if (it != m_decorations.end()) {
            if (position == 1)
                n = (it + 1) != m_decorations.end() ? *(it + 1) : nullptr;
            else
                n = *it;
        }
    }
    auto at = m_decorations.end();
    if (n && n->ZOrder() == z) {
        at = std::find(m_decorations.begin(), m_decorations.end(), n);
    } else {
        const bool after = (position == 1 && !n) || (n && n->ZOrder() > z);
        const int bound = after ? z + 1 : z;
        at = std::find_if(m_decorations.begin(), m_decorations.end(), [&](Decoration* o) { return o->ZOrder() >= bound; });
    }
    m_decorations.insert(at, d);
    connect(d, &QObject::destroyed, this, &FastViewport::DecorationDestroyed);
    connect(d, &Decoration::Repaint, this, &FastViewport::DecorationUpdated);
    d->SetConnected(true);
    if (d->IsShowing())
        FullRepaint();
}

void FastViewport::DisconnectDecoration(Decoration* d)
{
    auto it = std::find(m_decorations.begin(), m_decorations.end(), d);
    if (it == m_decorations.end()) {
        qCWarning(lcGpu, "Decoration not connected to this viewport\n");
        return;
    }
    m_decorations.erase(it);
    disconnect(d, nullptr, this, nullptr);
    releaseItem(*d, d->HasGPUResources());
    d->SetConnected(false);
    if (d->IsShowing())
        FullRepaint();
}

void FastViewport::DecorationDestroyed(QObject* object)
{
    // Never left dangling: a decoration destroyed while held leaves the list.
    auto it = std::find_if(m_decorations.begin(), m_decorations.end(),
                           [&](Decoration* d) { return static_cast<QObject*>(d) == object; });
    if (it == m_decorations.end())
        return;
    qCCritical(lcGpu, "Decoration destroyed before disconnect from viewport\n");
    m_decorations.erase(it);
    FullRepaint();
}

void FastViewport::DecorationUpdated(bool fullRepaint)
{
    if (fullRepaint)
        m_fullRedraw = true;
    Repaint(1);
}

// --- Coordinates --------------------------------------------------------------------

DataPyramid* FastViewport::sourceFor(DataPyramid* source, DPoint& shift) const
{
    shift = DPoint();
    if (!source)
        return nullptr;
    if (DrawItemWO* item = find(source))
        if (item->GetType() != 0)
            shift = item->GetOffset();
    return source;
}

DPoint FastViewport::ImageToViewport(const DPoint& p, DataPyramid* source) const
{
    DPoint s;
    sourceFor(source, s);
    return {m_zoom[0] * (p.x + s.x) - m_offset[0], m_zoom[1] * (p.y + s.y) - m_offset[1]};
}

DPoint FastViewport::ViewportToImage(const DPoint& v, DataPyramid* source) const
{
    DPoint s;
    sourceFor(source, s);
    return {(v.x + m_offset[0]) / m_zoom[0] - s.x, (v.y + m_offset[1]) / m_zoom[1] - s.y};
}

QPoint FastViewport::ViewportToImagePoint(const QPoint& v, DataPyramid* source) const
{
    const DPoint p = ViewportToImage({double(v.x()), double(v.y())}, source);
    return QPoint(int(p.x), int(p.y));
}

namespace {
DRect widen(DRect r)
{
    if (r.right == r.left)
        r.right += double(1e-5f);
    if (r.bottom == r.top)
        r.bottom += double(1e-5f);
    return r;
}
}  // namespace

DRect FastViewport::ImageRectToViewportRectI(const DRect& r, DataPyramid* source) const
{
    const DPoint a = ImageToViewport({r.left, r.top}, source), b = ImageToViewport({r.right, r.bottom}, source);
    return {a.x, a.y, b.x, b.y};
}

DRect FastViewport::ImageRectToViewport(const DRect& r, DataPyramid* source) const
{
    return widen(ImageRectToViewportRectI(r, source));
}

FastViewport::IRect FastViewport::ImageRectToViewportRect(const IRect& r, DataPyramid* source) const
{
    return roundRect(ImageRectToViewport(DRect{double(r.left), double(r.top), double(r.right), double(r.bottom)}, source));
}

DRect FastViewport::ViewportRectToImage(const DRect& r, DataPyramid* source) const
{
    const DPoint a = ViewportToImage({r.left, r.top}, source), b = ViewportToImage({r.right, r.bottom}, source);
    return widen({a.x, a.y, b.x, b.y});
}

DRect FastViewport::ViewportRectToImageRect(DataPyramid* source, bool clamp) const
{
    DRect r = ViewportRectToImage(DRect{0, 0, double(m_rect.width()), double(m_rect.height())}, source);
    if (clamp && !IsEmpty(r)) {
        QSize size = GetBaseImageSize();
        if (source)
            size = source->levelCount() ? source->level(0).size() : QSize(0, 0);
        r = {std::max(r.left, 0.0), std::max(r.top, 0.0), std::min(r.right, double(size.width())),
             std::min(r.bottom, double(size.height()))};
    }
    return r;
}

DAffineTransform FastViewport::GetImageToViewportTransform(DataPyramid* source) const
{
    DPoint s;
    sourceFor(source, s);
    DAffineTransform t;
    t.m = {m_zoom[0], 0, 0, 0, m_zoom[1], 0, m_zoom[0] * s.x - m_offset[0], m_zoom[1] * s.y - m_offset[1], 1};
    return t;
}

DPoint FastViewport::GetBaseImageViewportSize() const
{
    const QSize s = GetBaseImageSize();
    return {s.width() * m_zoom[0], s.height() * m_zoom[1]};
}

// --- Zoom and position --------------------------------------------------------------

void FastViewport::UpdateBaseImage()
{
    DrawItemWO* base = baseImage();
    if (!base) {
        m_zoom[0] = m_zoom[1] = 1;
        m_offset[0] = m_offset[1] = 0;
        m_pivot = DPoint();
        m_emittedPivot = {-1, -1};
        emit SetBaseImage();
        return;
    }
    if (!IsVisibleOnScreen()) {
        m_zoomState = -1;
        return;
    }
    const QSize size = static_cast<DataPyramid*>(base->GetSource())->level(0).size();
    if (size.width() != m_lastBaseSize[0] || size.height() != m_lastBaseSize[1]) {
        // The same relative point stays centred on a resized image.
        if (m_lastBaseSize[0] != -666 || m_lastBaseSize[1] != -666) {
            m_requestedPivot.x *= double(size.width()) / m_lastBaseSize[0];
            m_requestedPivot.y *= double(size.height()) / m_lastBaseSize[1];
        }
        m_lastBaseSize[0] = size.width();
        m_lastBaseSize[1] = size.height();
    }
    m_zoomState = 0;
    ApplyPendingZoom();
    m_zoomState = 1;
    emit SetBaseImage();
}

void FastViewport::SetImagePivot(const DPoint& P, bool onlyIfChanged)
{
    const double W = m_rect.width(), H = m_rect.height();
    const QSize is = GetBaseImageSize();
    const double extent[2] = {is.width() * m_zoom[0], is.height() * m_zoom[1]};
    const double view[2] = {W, H}, pivot[2] = {P.x, P.y};
    double next[2];
    for (int a = 0; a < 2; ++a) {
        const double sw = extent[a];
        if (std::fabs(sw) <= kEps6) {
            next[a] = 0;
        } else if (view[a] >= sw) {
            next[a] = RoundHalfAway(sw / 2 - view[a] / 2);  // a smaller image is centred
        } else {
            double x = pivot[a] * m_zoom[a] - view[a] / 2;
            if (x < 0)
                x = 0;
            if (x > sw - view[a])
                x = sw - view[a];
            next[a] = RoundHalfAway(x);
        }
    }
    if (onlyIfChanged && std::fabs(next[0] - m_offset[0]) <= kEps6 && std::fabs(next[1] - m_offset[1]) <= kEps6)
        return;
    m_offset[0] = next[0];
    m_offset[1] = next[1];
    double far[2] = {(m_offset[0] + W) / m_zoom[0], (m_offset[1] + H) / m_zoom[1]};
    const double nearP[2] = {m_offset[0] / m_zoom[0], m_offset[1] / m_zoom[1]};
    for (int a = 0; a < 2; ++a)
        if (far[a] == nearP[a])
            far[a] += kEps5;
    m_pivot = {(nearP[0] + far[0]) / 2, (nearP[1] + far[1]) / 2};
    m_requestedPivot = m_pivot;
    if (m_zoomState <= 0)
        return;
    if (std::fabs(m_pivot.x - m_emittedPivot.x) > kEps6 || std::fabs(m_pivot.y - m_emittedPivot.y) > kEps6) {
        m_emittedPivot = m_pivot;
        emit ViewportMoved(m_pivot);
    }
    Repaint(1);
}

namespace {
// The view zoom from a request: snapped to the zoom scale's range and to
// thousandths, or truncated to millionths.
double snapZoom(double z, bool snap)
{
    if (snap) {
        if (z < 0.01)
            return 0.01;
        if (z > 64)
            return 64;
        return RoundHalfAway(z * 1000) / 1000;
    }
    return std::trunc(z * 1000000) / 1000000;
}
}  // namespace

void FastViewport::SetImagePivotZoom(const DPoint& P, const DPoint& Z, bool snap)
{
    if (std::fabs(m_zoom[0] - Z.x) <= kEps6 && std::fabs(m_zoom[1] - Z.y) <= kEps6) {
        SetImagePivot(P, true);
        return;
    }
    const double z = snapZoom(Z.x, snap);
    m_requestedZoom = {z, z};
    double f = z;
    if (f < kEps6)
        f = kEps6;
    if (f >= kNearOne && f <= 1.000001)
        f = 1;
    m_zoom[0] = m_zoom[1] = f;
    if (m_zoomState > 0) {
        m_zoomState = 0;
        SetImagePivot(P, false);
        m_zoomState = 1;
        emit ImageZoomed(m_zoom[0]);
        Repaint(1);
    } else {
        SetImagePivot(P, false);
    }
}

void FastViewport::SetPendingPivot(const DPoint& pivot)
{
    m_requestedPivot = pivot;
    m_lastBaseSize[0] = m_lastBaseSize[1] = -666;
}

void FastViewport::SetPendingPivotZoom(const DPoint& pivot, const DPoint& zoom)
{
    m_requestedPivot = pivot;
    m_requestedZoom = zoom;
    m_lastBaseSize[0] = m_lastBaseSize[1] = -666;
}

void FastViewport::ApplyPendingZoom()
{
    if (std::fabs(m_zoom[0] - m_requestedZoom.x) <= kEps6 && std::fabs(m_zoom[1] - m_requestedZoom.y) <= kEps6)
        SetImagePivot(m_requestedPivot, true);
    else
        SetImagePivotZoom(m_requestedPivot, m_requestedZoom, false);
}

bool FastViewport::HasPendingChange() const
{
    return std::fabs(m_zoom[0] - m_requestedZoom.x) > kEps6 || std::fabs(m_zoom[1] - m_requestedZoom.y) > kEps6 ||
           std::fabs(m_pivot.x - m_requestedPivot.x) > kEps6 || std::fabs(m_pivot.y - m_requestedPivot.y) > kEps6;
}

void FastViewport::FitRect2Viewport(const IRect& R, bool snap)
{
    const QSize is = GetBaseImageSize();
    if (m_rect.right <= m_rect.left || m_rect.bottom <= m_rect.top) {
        SetImagePivotZoom({is.width() / 2.0, is.height() / 2.0}, {1, 1}, false);
        return;
    }
    if (std::fabs(double(R.width())) <= kEps6 && std::fabs(double(R.height())) <= kEps6)
        return;
    const double s = snapZoom(std::min(double(m_rect.width()) / R.width(), double(m_rect.height()) / R.height()), snap);
    SetImagePivotZoom({(R.left + R.right) / 2.0, (R.top + R.bottom) / 2.0}, {s, s}, false);
}

void FastViewport::Fit2Viewport(bool snap)
{
    const QSize is = GetBaseImageSize();
    FitRect2Viewport(IRect(0, 0, is.width(), is.height()), snap);
}

// --- Repaint timer --------------------------------------------------------------------

void FastViewport::Repaint(int deferMS)
{
    if (!m_host || !m_host->isVisible() || !m_visible)
        return;
    if (m_host->HasContext() && !QApplication::activeWindow() && deferMS < 32) {
        m_host->RequestUpdate();
        return;
    }
    ++m_repaintRequests;
    // Requests within one period merge: a running timer gives way only to a
    // request at least twice as urgent.
    if (m_timerId && 2 * deferMS >= m_pendingDelay)
        return;
    if (m_timerId)
        killTimer(m_timerId);
    else
        m_clock.restart(), m_clockOrigin = 0;
    m_pendingDelay = deferMS;
    m_timerId = startTimer(std::max(0, deferMS / 2), Qt::CoarseTimer);
}

void FastViewport::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_timerId)
        return;
    const qint64 elapsed = m_clock.elapsed() - m_clockOrigin;
    if (elapsed < m_pendingDelay)
        return;
    // The clock advances by whole 32 ms periods; the remainder carries over.
    const qint64 periods = elapsed / 32;
    m_clockOrigin += periods * 32;
    m_animationTicks += uint64_t(periods);
    m_tick = true;
    if (m_host && m_host->HasContext()) {
        const QPoint local = MapFromGlobal(QCursor::pos());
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
    if (m_repaintRequests == 0) {
        if (m_timerId)
            killTimer(m_timerId);
        m_timerId = 0;
        return;
    }
    if (m_pendingDelay < 32 || !m_timerId || m_pendingDelay > 64) {
        if (m_timerId)
            killTimer(m_timerId);
        else
            m_clock.restart(), m_clockOrigin = 0;
        m_pendingDelay = 32;
        m_timerId = startTimer(16, Qt::CoarseTimer);
    }
}

// --- Paint test and paint ---------------------------------------------------------------

void FastViewport::OnTestPaintGPU(bool forceRepaint, int* paints, int* present)
{
    if (forceRepaint)
        m_fullRedraw = true;
    m_dirty.clear();
    m_clearBackground = m_fullClear = m_hasImage = m_frameImage = false;
    m_imageList.clear();
    m_decorationList.clear();
    if (!m_host || !m_host->isVisible() || !m_visible || m_rect.isEmpty())
        return;
    m_repaintRequests = 0;
    for (int i = 0; i < 3; ++i)
        if (!m_schemeValid[i] || !m_schemeTextures[i]) {
            if (!m_schemeTextures[i])
                m_schemeTextures[i] = std::make_unique<cTexture>();
            const Scheme& s = m_schemes[i];
            if (i == SchemeA)
                CreateStripeTexture(*m_schemeTextures[i], s.period, s.first, s.second);
            else
                CreateCheckerTexture(*m_schemeTextures[i], s.period, s.first, s.second);
            m_schemeValid[i] = true;
        }
    m_viewRect = IRect(0, 0, m_rect.width(), m_rect.height());
    DrawItemWO* base = baseImage();
    if (base) {
        const QSize s = static_cast<DataPyramid*>(base->GetSource())->level(0).size();
        const DRect mapped = ImageRectToViewport(DRect{0, 0, double(s.width()), double(s.height())});
        m_imageRect = roundRect(mapped);
        if (!m_imageRect.isEmpty())
            m_imageRect = m_imageRect.intersected(m_viewRect);
    } else {
        m_imageRect = m_viewRect;
    }
    m_clearBackground = true;
    if (!base || m_imageRect.isEmpty()) {
        m_fullClear = true;
    } else {
        m_hasImage = true;
        m_frameImage = m_imageRect.width() < m_viewRect.width() || m_imageRect.height() < m_viewRect.height();
        if (objectName() == QLatin1String("NavigatorViewport")) {
            m_fullClear = !m_frameImage;
        } else if (m_frameImage) {
            const int64_t va = int64_t(m_viewRect.width()) * m_viewRect.height();
            const int64_t ia = int64_t(m_imageRect.width()) * m_imageRect.height();
            m_fullClear = va < 9 * ia ? m_fullRedraw : false;
        } else {
            m_clearBackground = m_fullClear = m_fullRedraw;
        }
    }
    if (m_fullRedraw || (m_clearBackground && m_fullClear))
        m_dirty = RectSet(m_viewRect);
    if (m_hasImage)
        for (auto& s : m_sources)
            CollectDrawItem(m_imageList, s.get(), m_imageRect);
    for (Decoration* d : m_decorations)
        CollectDrawItem(m_decorationList, d, m_viewRect);
    m_fullRedraw = false;
    if (m_dirty.isEmpty()) {
        RescheduleAfterPaint();
        *present += 1;
    } else {
        *paints += 1;
        *present += 1;
    }
}

void FastViewport::CollectDrawItem(std::vector<DrawEntry>& list, DrawItemGPU* item, const IRect& clip)
{
    RectSet R;
    if (!item->PrepareDraw(*this, R, clip, m_tick, &m_repaintRequests))
        return;
    DrawEntry e{item, nullptr, IRect()};
    if (ClipperItem* c = item->GetClipper()) {
        if (!IsEmpty(c->clipRect))
            c->GetBounds(e.clipRect, clip);
        const IRect rb = BoundingRect(R);
        if (c->flags & ClipperItem::Inclusive) {
            if (e.clipRect.isEmpty() || !e.clipRect.intersects(rb))
                return;
            e.clipper = c;
        } else if (!e.clipRect.isEmpty()) {
            e.clipRect = e.clipRect.intersected(rb);
            if (!e.clipRect.isEmpty())
                e.clipper = c;
        }
    }
    if (!R.isEmpty()) {
        if (m_dirty.isEmpty())
            m_dirty = R;
        else
            for (const IRect& r : R.rects)
                rectsAdd(m_dirty, r);
    }
    list.push_back(e);
}

void FastViewport::sPartialDrawMask::SetRegion(const RectSet& set)
{
    region = set;
    const IRect b = BoundingRect(set);
    clipRect = mappedRect = DRect{double(b.left), double(b.top), double(b.right), double(b.bottom)};
}

void FastViewport::sPartialDrawMask::DrawMask(FastViewport& viewport, const RectSet&)
{
    if (viewport.Host())
        viewport.Host()->FillRects(region.rects);
}

void FastViewport::DrawList(std::vector<DrawEntry>& list, ClipperItem*& current)
{
    for (DrawEntry& e : list) {
        if (!e.item->NeedsPaint(m_dirty))
            continue;
        if (e.clipper != current) {
            if (!e.clipper) {
                m_host->EndDepthMask();
            } else {
                const bool inclusive = e.clipper->flags & ClipperItem::Inclusive;
                // Two partial-draw masks in a row share one cleared depth buffer.
                const bool clear = !(current && (current->flags & ClipperItem::PartialDraw) &&
                                     (e.clipper->flags & ClipperItem::PartialDraw));
                m_host->BeginDepthMask(clear, inclusive ? 1.0f : 0.0f);
                RectSet own;
                own.rects.push_back(e.clipRect);
                e.clipper->DrawMask(*this, own);
                m_host->UseDepthMask();
            }
            current = e.clipper;
        }
        e.item->Paint(*this, m_dirty);
    }
}

FastViewport::IRect FastViewport::DeviceRect(const IRect& local, const IRect& viewport, int ratio)
{
    return IRect(int(RoundHalfAway(double(local.left + viewport.left) * ratio)),
                 int(RoundHalfAway(double(local.top + viewport.top) * ratio)),
                 int(RoundHalfAway(double(local.right + viewport.left) * ratio)),
                 int(RoundHalfAway(double(local.bottom + viewport.top) * ratio)));
}

FastViewport::IRect FastViewport::GLBox(const IRect& device, int deviceHeight)
{
    return IRect(device.left, deviceHeight - device.bottom, device.width(), device.height());
}

void FastViewport::OnPaintGPU()
{
    m_lastCleared.clear();
    if (m_dirty.isEmpty() || !m_host)
        return;
    auto* f = glFunctions<QOpenGLFunctions_1_1>();
    if (!f)
        return;
    m_lastRedrawn = m_dirty;
    QWidget* top = m_host->window();
    const int d = std::max(1, int(RoundHalfAway(top ? top->devicePixelRatioF() : 1.0)));
    const int Hd = m_host->height() * d;
    auto device = [&](const IRect& r) { return DeviceRect(r, m_rect, d); };
    const IRect dv = device(m_viewRect), di = device(m_imageRect);
    const IRect box = GLBox(dv, Hd);
    f->glViewport(box.left, box.top, box.right, box.bottom);
    f->glMatrixMode(GL_PROJECTION);
    f->glLoadIdentity();
    f->glOrtho(0, m_viewRect.width(), m_viewRect.height(), 0, 0, 1);
    f->glMatrixMode(GL_MODELVIEW);
    f->glLoadIdentity();
    auto scissor = [&](const IRect& r) {
        const IRect b = GLBox(r, Hd);
        f->glScissor(b.left, b.top, b.right, b.bottom);
    };
    if (m_clearBackground) {
        f->glClearColor(float(m_background.red() / 255.0), float(m_background.green() / 255.0),
                        float(m_background.blue() / 255.0), float(m_background.alpha() / 255.0));
        if (m_fullClear) {
            m_lastCleared.push_back(m_viewRect);
            if (m_rect == IRect(0, 0, m_host->width(), m_host->height())) {
                f->glClear(GL_COLOR_BUFFER_BIT);
            } else {
                f->glEnable(GL_SCISSOR_TEST);
                scissor(dv);
                f->glClear(GL_COLOR_BUFFER_BIT);
            }
        } else {
            // Only the bands around the image.
            IRect bands[4];
            const int n = rectSubtract(m_viewRect, m_imageRect, bands);
            f->glEnable(GL_SCISSOR_TEST);
            for (int i = 0; i < n; ++i) {
                if (bands[i].isEmpty())
                    continue;
                m_lastCleared.push_back(bands[i]);
                scissor(device(bands[i]));
                f->glClear(GL_COLOR_BUFFER_BIT);
            }
        }
        f->glDisable(GL_SCISSOR_TEST);
    }
    m_host->SetAnimationTime(m_animationTicks * 32);
    sPartialDrawMask imageMask, decorationMask;
    if (!(m_clearBackground && m_fullClear)) {
        imageMask.SetRegion(m_dirty);
        decorationMask.SetRegion(m_dirty);
        for (DrawEntry& e : m_imageList)
            if (!e.clipper)
                e.clipper = &imageMask, e.clipRect = BoundingRect(m_dirty);
        for (DrawEntry& e : m_decorationList)
            if (!e.clipper)
                e.clipper = &decorationMask, e.clipRect = BoundingRect(m_dirty);
    }
    ClipperItem* current = nullptr;
    if (m_hasImage) {
        if (m_frameImage) {
            const IRect& r = m_imageRect;
            const float frame[10] = {float(r.left - 1), float(r.top - 1), float(r.right), float(r.top - 1),
                                     float(r.right), float(r.bottom), float(r.left - 1), float(r.bottom),
                                     float(r.left - 1), float(r.top - 1)};
            m_host->DrawLines(frame, 5, true, Qt::black, 0x1FFFF, 1.0f);
            f->glEnable(GL_SCISSOR_TEST);
            scissor(di);
        }
        DrawList(m_imageList, current);
        f->glDisable(GL_SCISSOR_TEST);
    }
    DrawList(m_decorationList, current);
    if (current)
        m_host->EndDepthMask();
    RescheduleAfterPaint();
    m_dirty.clear();
    m_imageList.clear();
    m_decorationList.clear();
}

}  // namespace GPU
}  // namespace Zelto
