// The workspace's guides and its binding to the attached view.

#include "document/model/WorkSpace.h"

#include "document/model/DocLog.h"
#include "document/model/LayerVisitor.h"
#include "document/layers/RasterLayer.h"

#include <QMetaMethod>
#include <QStringList>

#include <bitset>

#include <charconv>
#include <cmath>

namespace Zelto {
namespace Document {

namespace {

const char kZeltoSection[] = "/ZELTO";
const char kGuidelinesKey[] = "Guidelines";
constexpr double kResolutionTolerance = 1e-6;
constexpr int kValidateForView = 2;
constexpr int kMainOrder = 0;
constexpr int kDisplayColour = 1;
constexpr int kDisplayExtraChannel = 3;
constexpr std::uint32_t kNeutralPreviewMode = 4;
constexpr std::uint32_t kSelectionChannel = 0x8000;
constexpr int kMatteCellSize = 64;
constexpr int kSchemeChecker = 1;
constexpr int kSchemeBorder = 3;
constexpr int kGuideToolMode = 1;

// Drawing order of the preview source by preview mode.
int previewOrder(int mode)
{
    static const int orders[] = {5, 6, 5, 5, 3, 4};
    return mode >= 0 && mode < 6 ? orders[mode] : 3;
}

// Preview modes 2 and 3 draw over a black or white matte.
bool isMatte(int mode)
{
    return mode == 2 || mode == 3;
}

QColor matteColour(int mode)
{
    const int grey = mode == 2 ? 0 : 255;
    return QColor(grey, grey, grey);
}

// The shortest text that reads back to exactly the same value.
template <class T>
QString shortestNumber(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QString guideText(const Guide& g)
{
    return QStringLiteral("%1:%2:%3").arg(shortestNumber(g.x), shortestNumber(g.y), shortestNumber(g.angle));
}


// Frames of the visible layers (left, top, right, bottom).
class LayersBounds : public LayerVisitor
{
public:
    LayersBounds(bool usePlaneSize, bool clipToMask, const ViewState& skip)
        : LayerVisitor(true, true), usePlaneSize(usePlaneSize), clipToMask(clipToMask), skip(skip)
    {
    }

    void leaveGroup(LayerGroup* group) override
    {
        if (group->id() != 0)
            stop = false;
    }
    void visitGroup(LayerGroup* group) override
    {
        if (group->id() == 0)
            return;
        if (group->isVisible() && !skipped(group))
            visitLayer(group);
        else
            stop = true;
    }
    void visitLayer(Layer* layer) override
    {
        if (!layer->isVisible() || skipped(layer))
            return;
        Rect frame;
        if (usePlaneSize) {
            const QSize s = layer->plane().size();
            if (s.isEmpty())
                return;
            frame = Rect(0, 0, s.width(), s.height()).translated(layer->offset().x(), layer->offset().y());
        } else {
            frame = layer->contentBounds();
            if (frame.isEmpty())
                return;
            frame = frame.translated(layer->offset().x(), layer->offset().y());
            if (clipToMask && layer->mask()) {
                const Rect m = layer->maskBounds().translated(layer->maskOffset().x(), layer->maskOffset().y());
                frame = frame.intersected(m);
                if (m.isEmpty() || frame.isEmpty())
                    return;
            }
        }
        frames.push_back({double(frame.left), double(frame.top), double(frame.right), double(frame.bottom)});
    }

    std::vector<LayerFrame> frames;

private:
    bool skipped(const Layer* layer) const
    {
        const auto& s = skip.selectedLayers;
        return std::find(s.begin(), s.end(), layer->id()) != s.end();
    }

    bool usePlaneSize;
    bool clipToMask;
    const ViewState& skip;
};

} // namespace

// fmod is exact, and so is each step of 360 for every angle such steps could
// finish, so both ways agree.
double normalisedGuideAngle(double angle)
{
    if (angle >= -180 && angle <= 180)
        return angle;
    double a = std::fmod(angle, 360.0);
    if (a > 180)
        a -= 360;
    else if (a < -180)
        a += 360;
    return a == 0 ? 0.0 : a; // the steps end at +0, never at -0
}

// --- Guides ------------------------------------------------------------------------

void WorkSpace::setGuides(const std::vector<Guide>& guides)
{
    QString text;
    for (const Guide& g : guides)
        text += guideText(g) + QLatin1Char(';');
    requireTransaction();
    if (!m_document)
        return;
    detachDocumentTellingRenderer();
    if (!m_document->metaData())
        m_document->setMetaData(makeCow<MetaData>());
    MetaDataSection::ptr_t* section = m_document->metaDataSectionForWrite(kZeltoSection);
    if (!section)
        return;
    section->detach();
    if (!text.isEmpty()) {
        (*section)->setValue(kGuidelinesKey, text);
        return;
    }
    if (!(*section)->contains(kGuidelinesKey))
        return;
    (*section)->remove(kGuidelinesKey);
    if ((*section)->isEmpty()) {
        detachDocumentTellingRenderer();
        m_document->removeMetaDataSection(kZeltoSection);
    }
}

void WorkSpace::readGuides(std::vector<Guide>& out) const
{
    if (!m_document)
        return;
    const MetaDataSection::ptr_t& section = m_document->metaDataSection(kZeltoSection);
    if (!section)
        return;
    const QVariant value = section->value(kGuidelinesKey);
    if (!value.isValid())
        return;
    for (const QString& entry : value.toString().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (parts.size() != 3)
            continue;
        bool okX = false, okY = false, okA = false;
        Guide g;
        g.x = parts[0].toDouble(&okX);
        g.y = parts[1].toDouble(&okY);
        const double angle = parts[2].toDouble(&okA);
        if (!okX || !okY || !okA)
            continue;
        if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
            qCWarning(lcDoc).noquote() << "readGuides: guide skipped, its position is not a finite number:" << entry;
            continue;
        }
        if (!std::isfinite(angle)) {
            qCWarning(lcDoc).noquote() << "readGuides: guide skipped, its angle is not a finite number:" << entry;
            continue;
        }
        g.angle = float(normalisedGuideAngle(angle));
        out.push_back(g);
    }
}

GuideToolWS::GuideToolWS(WorkSpace* workSpace) : GuideTool(kGuideToolMode), workSpace(workSpace) {}

void GuideToolWS::commitGuides(const QString& title)
{
    // Without a window there are no edited guides to store.
    if (WorkSpaceView* view = workSpace->imageWindow())
        workSpace->commitGuides(title, view->guides());
}

void WorkSpace::commitGuides(const QString& title, const std::vector<Guide>& guides)
{
    if (m_history.inTransaction()) {
        qCCritical(lcDoc).noquote() << "commitGuides: a transaction is already open; refused:" << title;
        return;
    }
    m_history.BeginStep(UndoRedoTree::MakeItem(m_document, title, QString(), UndoStep), false);
    setBusy(true, Busy::Light);
    setGuides(guides);
    TransactionCommit();
}

void WorkSpace::pushGuidesToView()
{
    if (!m_view)
        return;
    std::vector<Guide> guides;
    readGuides(guides);
    m_view->setGuides(guides);
}

// --- View binding -------------------------------------------------------------------

void WorkSpace::restoreViewScheme(WorkSpaceView* view)
{
    view->blockSchemeSignals(true);
    view->setBorderColor(m_borderColor);
    view->setCheckerScheme(m_checkerScheme);
    view->blockSchemeSignals(false);
}

void WorkSpace::connectWindow(WorkSpaceView* view)
{
    QObject* window = view->windowObject();
    if (!window)
        return;
    const struct
    {
        const char* signal;
        const char* slot;
    } links[] = {
        {"EffectSchemeChanged", SLOT(ImageWindowEffectSchemeChanged(int))},
        {"SetBaseImage", SLOT(ImageWindowSetBaseImage())},
        {"ImageZoomed", SLOT(ImageWindowZoomed(double))},
        // The window's point and size types live in a layer above this one:
        // the slots read the pivot and the size from the view.
        {"ViewportMoved", SLOT(ImageWindowMoved())},
        {"ViewportSized", SLOT(ImageWindowSized())},
    };
    for (const auto& link : links)
        if (!connectByName(window, link.signal, link.slot))
            qCWarning(lcDoc) << "image window signal not connected:" << link.signal;
}

bool WorkSpace::connectByName(QObject* sender, const char* signalName, const char* slot)
{
    // SLOT() prefixes the signature with its method-type code.
    const QMetaObject* receiverMeta = metaObject();
    const int slotIndex = receiverMeta->indexOfSlot(QMetaObject::normalizedSignature(slot + 1).constData());
    if (slotIndex < 0)
        return false;
    const QMetaObject* senderMeta = sender->metaObject();
    for (int i = 0; i < senderMeta->methodCount(); ++i) {
        const QMetaMethod signal = senderMeta->method(i);
        if (signal.methodType() == QMetaMethod::Signal && signal.name() == signalName)
            return bool(connect(sender, signal, this, receiverMeta->method(slotIndex)));
    }
    return false;
}

void WorkSpace::disconnectWindow(WorkSpaceView* view)
{
    for (QObject* sender : {view->windowObject(), view->masterViewportObject()})
        if (sender)
            disconnect(sender, nullptr, this, nullptr);
}

void WorkSpace::setImageWindow(WorkSpaceView* view)
{
    if (view == m_view)
        return;
    if (WorkSpaceView* old = m_view) {
        if (m_currentFilter && m_currentFilter->imageWindow())
            m_currentFilter->proxy().released();
        else if (m_currentTool && m_currentTool->imageWindow())
            m_currentTool->proxy().released();
        old->abandonGuideEdit();
        disconnectWindow(old);
        m_previewMode = kNeutralPreviewMode;
        restoreViewScheme(old);
        for (const void* source : {m_renderer->previewSource(), m_renderer->extraChannelSource()})
            if (source && old->isConnected(source))
                old->disconnectSource(source);
        const void* main = m_renderer->mainSource();
        if (main && old->isConnected(main)) {
            old->disconnectSource(main);
            if (QObject* viewport = old->masterViewportObject())
                disconnect(this, nullptr, viewport, nullptr);
        }
        m_renderer->setViewport(nullptr);
        old->setNavigator(nullptr);
        old->setGuideTool(nullptr);
        m_view = nullptr;
    }
    m_view = view;
    if (!view)
        return;
    connectWindow(view);
    m_borderColor = view->borderColor();
    m_checkerScheme = view->checkerScheme();
    m_renderer->setViewport(view);
    m_renderer->validate(kValidateForView);
    if (const void* main = m_renderer->mainSource())
        view->connectSource(main, kMainOrder);
    if (m_document) {
        updateDisplayChannels(true);
        m_renderer->validate(kValidateForView);
        if (const void* main = m_renderer->mainSource())
            view->setSourceChannels(main, m_displayChannels);
        if (m_renderer->displayMode() != kDisplayColour)
            updatePreviewSource();
        updateExtraChannelSource();
    }
    view->setNavigator(m_navigator);
    if (m_currentFilter)
        m_currentFilter->proxy().takenBy(view);
    else if (m_currentTool)
        m_currentTool->proxy().takenBy(view);
    view->setGuideTool(&m_guideTool);
    updateViewResolution();
    pushGuidesToView();
    updateLayerFrames(ViewState());
}

void WorkSpace::setNavigator(WorkSpaceView* navigator)
{
    if (navigator == m_navigator)
        return;
    const void* overlay = &m_overlayPyramid;
    if (WorkSpaceView* old = m_navigator) {
        if (old->isConnected(overlay))
            old->disconnectSource(overlay);
        bool hadImage = false;
        for (const void* source : {m_renderer->mainSource(), m_renderer->navigatorSource()})
            if (source && old->isConnected(source)) {
                old->disconnectSource(source);
                hadImage = true;
            }
        if (hadImage)
            if (QObject* viewport = old->masterViewportObject())
                disconnect(this, nullptr, viewport, nullptr);
        m_renderer->setNavigatorViewport(nullptr);
        if (m_view)
            m_view->setNavigator(nullptr);
    }
    m_navigator = navigator;
    if (!navigator)
        return;
    m_renderer->setNavigatorViewport(navigator);
    m_renderer->validate(kValidateForView);
    if (const void* main = m_renderer->mainSource())
        navigator->connectSource(main, kMainOrder);
    if (m_overlayPyramid.levelCount() > 0) {
        navigator->connectSource(overlay, kMainOrder);
        navigator->setSourceVisible(overlay, true);
    }
    if (m_view)
        m_view->setNavigator(navigator);
}

void WorkSpace::attachViews()
{
    m_deferredViewUpdates &= ~0x3u;
    if (m_navigator && m_renderer->displayMode() == kDisplayColour && m_overlayPyramid.levelCount() == 0) {
        const void* main = m_renderer->mainSource();
        if (main && m_navigator->isConnected(main))
            m_navigator->setSourceVisible(main, true);
    }
    if (!m_view)
        return;
    if (m_renderer->displayMode() != kDisplayColour) {
        updatePreviewSource();
        updateExtraChannelSource();
        return;
    }
    const void* main = m_renderer->mainSource();
    if (main && m_view->isConnected(main)) {
        m_previewMode = kNeutralPreviewMode;
        restoreViewScheme(m_view);
        m_view->setSourceVisible(main, true);
    }
    if (main)
        m_view->setSourceChannels(main, m_displayChannels);
    const void* preview = m_renderer->previewSource();
    if (preview && m_view->isConnected(preview))
        m_view->setSourceVisible(preview, false);
    updateExtraChannelSource();
}

void WorkSpace::updateExtraChannelSource()
{
    m_deferredViewUpdates &= ~0x2u;
    if (!m_view)
        return;
    const void* source = m_renderer->extraChannelSource();
    if (!source)
        return;
    const bool show = m_document && m_document->findExtraChannel(activeExtraChannel, false) &&
                      m_renderer->displayMode() != kDisplayExtraChannel;
    if (show) {
        if (!m_view->isConnected(source))
            m_view->connectSource(source, int(m_extraChannelOrder));
        m_view->setSourceVisible(source, true);
    } else if (m_view->isConnected(source)) {
        m_view->setSourceVisible(source, false);
    }
}

void WorkSpace::updatePreviewSource()
{
    if (!m_view)
        return;
    const void* source = m_renderer->previewSource();
    const int mode = m_renderer->previewMode();
    const int order = previewOrder(mode);
    if (source) {
        if (!m_view->isConnected(source))
            m_view->connectSource(source, order);
        else
            m_view->setSourceOrder(source, order);
    }
    m_previewMode = std::uint32_t(mode);
    m_view->blockSchemeSignals(true);
    if (isMatte(mode)) {
        const QColor grey = matteColour(mode);
        if (!(m_renderer->workingFormat() & kSelectionChannel)) {
            m_view->setCheckerScheme(CheckerScheme{grey, grey, kMatteCellSize});
            m_view->blockSchemeSignals(false);
            if (source)
                m_view->setSourceVisible(source, false);
            return;
        }
        m_view->setBorderColor(grey);
    } else {
        m_view->setBorderColor(m_borderColor);
        m_view->setCheckerScheme(m_checkerScheme);
    }
    m_view->blockSchemeSignals(false);
    if (source)
        m_view->setSourceVisible(source, true);
}

void WorkSpace::ImageWindowEffectSchemeChanged(int item)
{
    if (!m_view)
        return;
    if (item == kSchemeChecker)
        m_checkerScheme = m_view->checkerScheme();
    else if (item == kSchemeBorder)
        m_borderColor = m_view->borderColor();
    if (!isMatte(int(m_previewMode)))
        return;
    const QColor grey = matteColour(int(m_previewMode));
    const std::uint32_t working = m_renderer->workingFormat();
    m_view->blockSchemeSignals(true);
    if (working & kSelectionChannel) {
        if (item == kSchemeBorder)
            m_view->setBorderColor(grey);
    } else if ((working & DataStorage::kColorChannelsMask) && item == kSchemeChecker &&
               std::bitset<32>(working & DataStorage::kColorChannelsMask).count() <= 1) {
        m_view->setCheckerScheme(CheckerScheme{grey, grey, kMatteCellSize});
    }
    m_view->blockSchemeSignals(false);
}

// --- Colour picking ------------------------------------------------------------------

void WorkSpaceColorPiker::pickingEnds()
{
    if (workSpace && workSpace->imageWindow())
        workSpace->imageWindow()->suspendTool(false);
}

void WorkSpaceColorPiker::pickingStarts()
{
    if (workSpace && workSpace->imageWindow())
        workSpace->imageWindow()->suspendTool(true);
}

bool WorkSpaceColorPiker::isOverImage(const QPoint& globalPoint) const
{
    WorkSpaceView* view = workSpace ? workSpace->imageWindow() : nullptr;
    QPoint q;
    if (!view || !view->viewportPointAt(globalPoint, q))
        return false;
    QRectF r = view->imageRectInViewport();
    if (!r.isEmpty()) {
        // The viewport rectangle with its right and bottom edges moved out by one.
        const QSize s = view->viewportSize();
        r = r.intersected(QRectF(0, 0, s.width() + 1, s.height() + 1));
    }
    return q.x() >= r.left() && q.y() >= r.top() && q.x() < r.right() && q.y() < r.bottom();
}

DataStorage::ColorExchange WorkSpaceColorPiker::pickColor(const QPoint& globalPoint) const
{
    if (!isOverImage(globalPoint))
        return DataStorage::ColorExchange(DataStorage::ColorExchange::Channel);
    WorkSpaceView* view = workSpace->imageWindow();
    WorkSpaceRenderer& renderer = workSpace->renderer();
    renderer.validate(kValidateForView);
    const void* source = renderer.displayMode() == kDisplayColour ? renderer.mainSource() : renderer.previewSource();
    QPoint q;
    view->viewportPointAt(globalPoint, q);
    return renderer.colorAt(source, view->viewportToImagePoint(q, source));
}

void WorkSpace::ImageWindowSetBaseImage()
{
    if ((!m_currentFilter && !m_currentTool) || !m_view)
        return;
    const QSize size = m_view->baseImageSize();
    if (m_currentTool && m_currentTool->WantsBaseImageSize())
        m_currentTool->BaseImageSized(size);
    if (m_currentFilter)
        m_currentFilter->ViewResized(size);
}

// The filter's and the tool's overlays are drawn in view coordinates:
// every change of the view's transform reaches the ones the view holds, the
// window's first fit included.
template <class Notify>
void WorkSpace::notifyViewHolders(Notify notify)
{
    if (!m_view)
        return;
    for (const WorkSpaceFilter::ptr_t& f : {m_currentFilter, m_currentTool})
        if (f && f->imageWindow() == m_view)
            notify(f->proxy());
}

void WorkSpace::ImageWindowZoomed(double imageZoom)
{
    m_renderer->viewportZoomed(imageZoom);
    notifyViewHolders([imageZoom](Detail::ProxyWorkSpaceFilter& p) { p.imageZoomed(imageZoom); });
}

void WorkSpace::ImageWindowMoved()
{
    m_renderer->viewportPanned();
    notifyViewHolders([this](Detail::ProxyWorkSpaceFilter& p) { p.viewportMoved(m_view->imagePivot()); });
}

void WorkSpace::ImageWindowSized()
{
    m_renderer->viewportPanned();
    notifyViewHolders([this](Detail::ProxyWorkSpaceFilter& p) { p.viewportResized(m_view->viewportSize()); });
}

void WorkSpace::updateViewResolution()
{
    if (!m_view || !m_document)
        return;
    double x, y, vx, vy;
    m_document->resolution(x, y);
    m_view->rulerResolution(vx, vy);
    if (std::fabs(x - vx) > kResolutionTolerance || std::fabs(y - vy) > kResolutionTolerance)
        m_view->setRulerResolution(x, y);
}

void WorkSpace::updateLayerFrames(const ViewState& skip)
{
    if (!m_view)
        return;
    LayersBounds bounds(false, true, skip);
    if (m_document && m_document->root()) {
        m_document->root()->accept(bounds);
        const QSize s = m_document->size();
        if (bounds.frames.size() == 1) {
            const LayerFrame& f = bounds.frames[0];
            if (int(f[0]) == 0 && int(f[1]) == 0 && int(f[2]) == s.width() && int(f[3]) == s.height())
                bounds.frames.clear();
        }
    }
    if (bounds.frames.empty() && m_view->layerFrames().empty())
        return;
    m_view->setLayerFrames(bounds.frames);
}

void WorkSpace::updateDisplayChannels(bool force)
{
    if (!m_document || m_renderer->isPreparing())
        return;
    const std::uint32_t w = m_renderer->workingFormat();
    const std::uint32_t c = w & DataStorage::kColorChannelsMask;
    const std::uint32_t h = w & 0x1C000u;
    const std::uint32_t shown = m_displayChannels & DataStorage::kColorChannelsMask;
    if (c != 0) {
        if (m_displayChannels == 0 || force || colorModelOfMask(w) != colorModelOfMask(m_displayChannels))
            m_displayChannels = h | c | kTransparencyBit;
        else
            m_displayChannels = h | shown | kTransparencyBit;
        return;
    }
    // Without colour working channels the shown choice stays while the
    // rendered image keeps its colour model.
    const int rendered = exactColorModelOfFormat(m_renderer->mainSourceChannels() & 0x1FFFEu);
    if (shown && rendered == colorModelOfMask(m_displayChannels))
        m_displayChannels = h | shown | kTransparencyBit;
    else
        m_displayChannels = h | (m_document->format() & DataStorage::kColorChannelsMask) | kTransparencyBit;
}

} // namespace Document
} // namespace Zelto
