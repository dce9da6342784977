#include "document/scene/SceneGraphRenderer.h"

#include <algorithm>

namespace Zelto {
namespace Document {

using namespace Detail;
using DataStorage::PixelPlane;

// What the scene graph asks of the view: its zoom and the part of the image
// it shows, read from the workspace's view.
class SceneGraphRenderer::ViewAdapter : public SceneViewport
{
public:
    explicit ViewAdapter(WorkSpaceView& view) : m_view(view) {}

    double imageZoom() const override
    {
        const QSize base = m_view.baseImageSize();
        const QRectF image = m_view.imageRectInViewport();
        return base.width() > 0 && image.width() > 0 ? image.width() / base.width() : 1.0;
    }

    QRectF visibleImageRect() const override
    {
        const QSize base = m_view.baseImageSize();
        const QRectF image = m_view.imageRectInViewport();
        const double zoom = imageZoom();
        const QRectF shown = QRectF(QPointF(0, 0), QSizeF(m_view.viewportSize())).intersected(image);
        if (shown.isEmpty() || zoom <= 0)
            return QRectF();
        const QRectF inImage((shown.left() - image.left()) / zoom, (shown.top() - image.top()) / zoom,
                             shown.width() / zoom, shown.height() / zoom);
        return inImage.intersected(QRectF(QPointF(0, 0), QSizeF(base)));
    }

private:
    WorkSpaceView& m_view;
};

SceneGraphRenderer::SceneGraphRenderer(QThread::Priority priority, bool fullRender) : m_graph(priority, fullRender)
{
}

SceneGraphRenderer::~SceneGraphRenderer()
{
    m_graph.setViewport(nullptr);
    m_graph.stopThread();
}

void SceneGraphRenderer::setDocument(const DocumentData::ptr_t& document)
{
    m_document = document;
    m_graph.setDocument(document.get());
}

void SceneGraphRenderer::layerReplaced(std::uint32_t id, const Layer::ptr_t& layer, bool replaced,
                                       const DocumentData::ptr_t& document, std::uint32_t flags)
{
    m_document = document;
    m_graph.layerReplaced(id, const_cast<Layer*>(layer.get()), replaced, document.get(), int(flags));
}

void SceneGraphRenderer::invalidateLayer(std::uint32_t id, std::uint32_t channels)
{
    m_graph.invalidateLayer(id, channels);
}

void SceneGraphRenderer::invalidateLayerRegion(std::uint32_t id, const DataStorage::RectSet& region,
                                               std::uint32_t channels)
{
    m_graph.invalidateLayerRegion(id, channels, region);
}

void SceneGraphRenderer::invalidateLayerChannels(std::uint32_t id, std::uint32_t channels, std::uint32_t dirtyFlags)
{
    // The workspace passes the node scopes (-1 to -4) through as unsigned.
    m_graph.invalidateLayerChannels(id, int(dirtyFlags), channels);
}

std::uint32_t SceneGraphRenderer::workingFormat() const
{
    return m_graph.workingChannels();
}

void SceneGraphRenderer::setWorkingChannels(std::uint32_t channels)
{
    m_graph.changeWorkingChannels(channels);
}

void SceneGraphRenderer::setMaskLayer(std::uint32_t id, std::uint32_t maskMode)
{
    const Layer::ptr_t* found = m_document ? m_document->findLayer(id) : nullptr;
    m_graph.setCurrentLayer(found ? const_cast<Layer*>(found->get()) : nullptr, maskMode != 0, true);
}

bool SceneGraphRenderer::isValidated() const
{
    // States 2 and 3 wait for a validation; 0 (unbound) and 1 (nothing to
    // render) will never be validated, so nobody may wait for them.
    const std::uint32_t s = m_graph.state();
    return s != 2 && s != 3;
}

void SceneGraphRenderer::validate(int mode)
{
    m_graph.Validate(mode);
}

std::uint32_t SceneGraphRenderer::build(const DocumentData::ptr_t& document, std::uint32_t activeExtraChannel,
                                        const ViewState& viewState, int mode)
{
    m_document = document;
    const std::vector<int> selected(viewState.selectedLayers.begin(), viewState.selectedLayers.end());
    return m_graph.Build(document.get(), activeExtraChannel, selected, std::uint32_t(mode));
}

void SceneGraphRenderer::resetCaches()
{
    // Nothing to drop: the nodes compare every version they are given with
    // the one they show, so a step in the history redraws only what it
    // changed. Emptying the pixel caches here would render the whole
    // picture again after every edit.
}

void SceneGraphRenderer::resetForNewDocument()
{
    m_graph.reset();
    m_document = DocumentData::ptr_t();
}

bool SceneGraphRenderer::collectsThumbnails() const
{
    return m_graph.thumbnails();
}

void SceneGraphRenderer::setCollectsThumbnails(bool on)
{
    m_graph.setThumbnails(on);
}

void SceneGraphRenderer::setFullRender(bool on)
{
    m_graph.setFullRender(on);
}

void SceneGraphRenderer::requestLayerThumbnails(const DocumentData& document, std::uint32_t id, int code)
{
    m_graph.requestLayerThumbnails(const_cast<DocumentData*>(&document), id, code);
}

void SceneGraphRenderer::requestExtraChannelThumbnail(const DocumentData& document, std::uint32_t id)
{
    m_graph.requestExtraChannelThumbnail(const_cast<DocumentData*>(&document), id);
}

std::vector<ThumbnailRequest>& SceneGraphRenderer::thumbnailQueue()
{
    return m_graph.thumbnailRequests();
}

bool SceneGraphRenderer::isPreparing() const
{
    const std::uint32_t s = m_graph.state();
    return s == 0 || s == 2;
}

namespace {

// The coarsest level still at least 256 on its longer side (level 0 when
// the image is smaller): enough for a thumbnail, cheap to reduce.
template <class Stack>
int thumbnailLevel(const Stack& stack)
{
    int level = 0;
    for (int l = 1; l < stack.levelCount(); ++l) {
        const QSize s = stack[l].size();
        if (std::max(s.width(), s.height()) < 256)
            break;
        level = l;
    }
    return level;
}

} // namespace

CachedThumbnail SceneGraphRenderer::cachedThumbnail(const ThumbnailRequest& request, PixelPlane::ptr_t& plane)
{
    // The render job reads and reduces the same caches. In state 4 no job
    // renders (the last one is over, or waits for the GUI thread to take
    // its final message); otherwise the workspace renders the thumbnail
    // from the layer itself.
    if (m_graph.state() != 4 || request.kind == 2)
        return CachedThumbnail::None;
    if (request.id == 0) {
        if (request.kind != 0 || !m_graph.levels().isBuilt())
            return CachedThumbnail::None;
        PlaneTileGrid& levels = m_graph.levels();
        for (int l = levels.levelCount() - 1; l >= 0; --l)
            if (!levels[l].dirty.hasChannels()) {
                plane.reset(new PixelPlane(levels[l].plane));
                return CachedThumbnail::Plane;
            }
        return CachedThumbnail::None;
    }
    cBaseNodeSG* node = m_graph.findNode(request.id);
    if (!node || node->layerId != request.id)
        return CachedThumbnail::None;
    PlaneTilePyramid& source = request.kind == 1 ? node->maskCache : node->contentCache;
    const Rect bounds = request.kind == 1 ? node->maskBounds : node->contentBounds;
    if (!source.isBuilt() || bounds.isEmpty())
        return CachedThumbnail::Empty;
    const int level = thumbnailLevel(source);
    PixelPlane& p = source.update(level, RectSet(source[level].rect()), ChannelBits::Ids1To16);
    plane.reset(new PixelPlane(p));
    return CachedThumbnail::Plane;
}

void SceneGraphRenderer::stopThread()
{
    m_graph.stopThread();
}

void SceneGraphRenderer::viewportZoomed(double zoom)
{
    m_graph.ViewportZoomed(zoom);
}

void SceneGraphRenderer::viewportPanned()
{
    m_graph.ViewportPanned();
}

const void* SceneGraphRenderer::mainSource() const
{
    return &const_cast<cSceneGraph&>(m_graph).display();
}

const void* SceneGraphRenderer::extraChannelSource() const
{
    return &const_cast<cSceneGraph&>(m_graph).extraDisplay();
}

const void* SceneGraphRenderer::previewSource() const
{
    return &const_cast<cSceneGraph&>(m_graph).workingDisplay();
}

int SceneGraphRenderer::displayMode() const
{
    return int(m_graph.workingKind());
}

int SceneGraphRenderer::previewMode() const
{
    return int(m_graph.workingChannelDisplayMode());
}

void SceneGraphRenderer::setViewport(WorkSpaceView* view)
{
    m_graph.setViewport(nullptr);
    m_view.reset(view ? new ViewAdapter(*view) : nullptr);
    m_graph.setViewport(m_view.get());
}

std::uint32_t SceneGraphRenderer::mainSourceChannels() const
{
    PlaneTileGrid& levels = const_cast<cSceneGraph&>(m_graph).levels();
    return levels.isBuilt() ? levels[0].plane.channelMask(ChannelBits::Ids1To16) : 0;
}

QObject* SceneGraphRenderer::notifier()
{
    return &m_graph;
}

} // namespace Document
} // namespace Zelto
