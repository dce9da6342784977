#pragma once
// The workspace's renderer: the scene graph behind the workspace's renderer
// seam. It forwards the workspace's notices to the scene graph, shows the
// scene graph's display pyramids as the view's sources and serves cached
// levels for thumbnails. Its thumbnail switch stops thumbnail requests only;
// its composite switch also stops composite rendering: validations then
// complete at once and only a working channel is still rendered.

#include "document/scene/SceneGraph.h"
#include "document/model/WorkSpaceSeams.h"

#include <memory>

namespace Zelto {
namespace Document {

class SceneGraphRenderer : public WorkSpaceRenderer
{
public:
    SceneGraphRenderer(QThread::Priority priority, bool fullRender);
    ~SceneGraphRenderer() override;

    Detail::cSceneGraph& sceneGraph() { return m_graph; }

    void setDocument(const DocumentData::ptr_t& document) override;
    void layerReplaced(std::uint32_t id, const Layer::ptr_t& layer, bool replaced, const DocumentData::ptr_t& document,
                       std::uint32_t flags) override;
    void invalidateLayer(std::uint32_t id, std::uint32_t channels) override;
    void invalidateLayerRegion(std::uint32_t id, const DataStorage::RectSet& region, std::uint32_t channels) override;
    void invalidateLayerChannels(std::uint32_t id, std::uint32_t channels, std::uint32_t dirtyFlags) override;
    std::uint32_t workingFormat() const override;
    void setWorkingChannels(std::uint32_t channels) override;
    void setMaskLayer(std::uint32_t id, std::uint32_t maskMode) override;
    bool isValidated() const override;
    void validate(int mode) override;
    std::uint32_t build(const DocumentData::ptr_t& document, std::uint32_t activeExtraChannel,
                        const ViewState& viewState, int mode) override;
    void resetCaches() override;
    void resetForNewDocument() override;
    bool collectsThumbnails() const override;
    void setCollectsThumbnails(bool on) override;
    void setFullRender(bool on) override;
    void requestLayerThumbnails(const DocumentData& document, std::uint32_t id, int code) override;
    void requestExtraChannelThumbnail(const DocumentData& document, std::uint32_t id) override;
    std::vector<ThumbnailRequest>& thumbnailQueue() override;
    bool isPreparing() const override;
    CachedThumbnail cachedThumbnail(const ThumbnailRequest& request, DataStorage::PixelPlane::ptr_t& plane) override;
    void stopThread() override;
    void viewportZoomed(double zoom) override;
    void viewportPanned() override;

    const void* mainSource() const override;
    const void* extraChannelSource() const override;
    const void* previewSource() const override;
    int displayMode() const override;
    int previewMode() const override;
    void setViewport(WorkSpaceView* view) override;
    std::uint32_t mainSourceChannels() const override;
    QObject* notifier() override;

private:
    class ViewAdapter;

    Detail::cSceneGraph m_graph;
    DocumentData::ptr_t m_document;
    std::unique_ptr<ViewAdapter> m_view;
};

} // namespace Document
} // namespace Zelto
