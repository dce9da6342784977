#pragma once
// The scene graph turns the current document version into pixels: it mirrors
// the layer tree as render nodes, keeps the composite per level with dirty
// regions, and validates on a work thread of its own the level the view's
// zoom needs, the visible part first. Each finished pass is copied into the
// display pyramid on the GUI thread. Beside the composite it keeps the
// working extra channel and a single working channel (a layer's mask or
// transparency, or the extra channel) as one-channel pyramids.
//
// Every public operation runs on the GUI thread; the render job reads the
// node tree and the levels while the GUI thread leaves them alone (it
// deactivates the work thread before changing them).

#include "datastorage/DataPyramid.h"
#include "document/model/DocumentData.h"
#include "document/scene/SceneNodes.h"
#include "document/model/WorkJob.h"
#include "document/model/WorkSpaceSeams.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <atomic>
#include <mutex>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace Document {
namespace Detail {

// What the scene graph asks of the view it renders for.
class SceneViewport
{
public:
    virtual ~SceneViewport() = default;
    // Viewport pixels per image pixel.
    virtual double imageZoom() const = 0;
    // The visible part of the image in level-0 coordinates, clamped to it.
    virtual QRectF visibleImageRect() const = 0;
};

// Where a background anchor stands: mode 2 below the layer, 3 above it, 0 or
// 1 none.
struct AnchorSlot
{
    std::uint32_t mode = 1;
    std::uint32_t layerId = 0;
    cBaseNodeSG::ptr_t node;
};

// Colour-space code of a document channel mask (1 grey, 2 RGB, 3 CMYK,
// 4 Lab, 5 indexed, 0 other) and of a requested working mask.
std::uint32_t colourSpaceOfMask(std::uint32_t mask);
std::uint32_t colourSpaceOfRequest(std::uint32_t mask);

// Fills a node list from a layer tree, bottom layer first.
void buildNodeList(const DocumentData& document, std::vector<cBaseNodeSG::ptr_t>& out);

class cSceneGraph : public QObject, public WorkJobContext
{
    Q_OBJECT
public:
    enum eSGValidationMode { ValidateLevelZero = 0, ValidateForZoom = 1, ValidateLevelZeroNow = 2, ValidateForZoomNow = 3 };
    // Change bits of Build and setCurrentLayer.
    static constexpr std::uint32_t kWorkingViewChanged = 4;
    static constexpr std::uint32_t kExtraChannelChanged = 8;
    // Build mode flag: forget the last structural build.
    static constexpr std::uint32_t kForceFullBuild = 8;
    // Bits of the cancel word: the thread was deactivated; the running job
    // must stop and start over.
    static constexpr std::uint32_t kCancelDeactivated = 1;
    static constexpr std::uint32_t kCancelRestart = 2;

    cSceneGraph(QThread::Priority priority, bool fullRender);
    ~cSceneGraph() override;

    // --- Binding ---
    void setDocument(DocumentData* document) { m_document = document; }
    void reset();
    std::uint32_t Build(DocumentData* document, std::uint32_t extraChannelId, const std::vector<int>& selectedLayers,
                        std::uint32_t mode);
    void setViewport(SceneViewport* viewport) { m_viewport = viewport; }
    void setSecondViewport(SceneViewport* viewport) { m_secondViewport = viewport; }
    bool changeWorkingChannels(std::uint32_t mask);
    std::uint32_t workingChannelDisplayMode() const;
    std::uint32_t setCurrentLayer(Layer* layer, bool maskVisible, bool placeAnchorNow);
    void setFullRender(bool on) { m_fullRender = on; }
    bool fullRender() const { return m_fullRender; }
    // Thumbnail requests alone: a view that shows no thumbnails turns them
    // off and still gets its composite rendered.
    void setThumbnails(bool on) { m_thumbnails = on; }
    bool thumbnails() const { return m_fullRender && m_thumbnails; }
    void setDisplayModes(std::uint32_t alpha, std::uint32_t mask, std::uint32_t extra);

    // --- Invalidation ---
    void invalidateLayer(std::uint32_t layerId, std::uint32_t channels);
    void invalidateLayerRegion(std::uint32_t layerId, std::uint32_t channels, const RectSet& rects);
    void invalidateLayerChannels(std::uint32_t layerId, int scope, std::uint32_t channels);
    void layerReplaced(std::uint32_t layerId, Layer* layer, bool replaced, DocumentData* document, int thumbnails);
    void commitLayers();
    cBaseNodeSG* findNode(std::uint32_t layerId) const;

    // --- Thumbnails ---
    void requestLayerThumbnails(DocumentData* document, std::uint32_t layerId, int which);
    void requestExtraChannelThumbnail(DocumentData* document, std::uint32_t extraChannelId);
    std::vector<ThumbnailRequest>& thumbnailRequests() { return m_thumbnailRequests; }

    // --- State for the workspace, the view and tests ---
    std::uint32_t state() const { return m_state; }
    const std::vector<cBaseNodeSG::ptr_t>& roots() const { return m_roots; }
    PlaneTileGrid& levels() { return m_levels; }
    DataStorage::DataPyramid& display() { return m_display; }
    DataStorage::DataPyramid& extraDisplay() { return m_extraDisplay; }
    DataStorage::DataPyramid& workingDisplay() { return m_workingDisplay; }
    std::uint32_t workingChannels() const { return m_workingChannels; }
    std::uint32_t workingKind() const { return m_workingKind; }
    int jobLevel() const { return m_jobLevel; }
    int passes() const { return m_passes.load(std::memory_order_acquire); }
    std::uint32_t deferredCount() const { return m_deferredCount.load(std::memory_order_acquire); }
    const AnchorSlot& anchor(int i) const { return m_anchors[i]; }
    void setAnchorSlot(int i, std::uint32_t layerId, std::uint32_t mode);
    std::uint32_t currentLayerId() const { return m_currentLayerId; }
    // 64 x 64 level tiles the render passes covered since the last reset
    // (what a validation redid).
    std::int64_t renderedTiles() const { return m_renderedTiles; }
    void resetRenderedTiles() { m_renderedTiles = 0; }
    // The region of the last pass copied into the display.
    const RectSet& lastPassRegion() const { return m_lastPassRegion; }

signals:
    void DeferredValidate();
    void Validated(const Zelto::Document::DocumentData* forDoc);
    // A pass was copied into the display (region in level coordinates).
    void PassShown(int level, int pass);

public slots:
    void Validate(int vmode);
    void Validate() { Validate(ValidateForZoom); }
    void ViewportZoomed(double imageZoom);
    void ViewportPanned();
    void SignalFromWorkThread(int tag, const void* userData);

protected:
    void setActive(bool on) override;
    void acceptJob(const void* data) override;
    bool prepareJob() override;
    void executeJob() override;

private:
    void requestValidation();
    // A pass result to the GUI thread over the blocking connection.
    void sendToGui(int tag, const void* data);
    bool jobBusy() const;
    void deferWhileBusy();
    std::uint32_t prepareNodes(const PixelFormat& format, QSize size, const ProfileRef& profile,
                      const std::vector<cBaseNodeSG::ptr_t>* previous);
    bool setWorkingChannels(std::uint32_t mask);
    void makeWorkingDisplayReady();
    std::uint32_t updateExtraPyramid(QSize size, ExtraChannel* previous);
    void extraChannelChanged(ExtraChannel* previous);
    std::uint32_t setWorkingExtraChannel(ExtraChannel* extra);
    void placeAnchor(int slot, std::uint32_t layerId, std::uint32_t mode, std::vector<cBaseNodeSG::ptr_t>& list);
    void queueThumbnail(int kind, DocumentData* document, std::uint32_t id);
    bool displayCompatible();
    Rect visibleDocumentRect(bool areaTest) const;
    void refreshExtraDisplay();
    void refreshWorkingDisplay();
    void finishSkippedRender();
    std::uint32_t fallBackToComposite();
    Rect levelZeroRect() const { return m_levels.levelZeroRect(); }
    QSize levelZeroSize() const { return m_levels.levelZeroSize(); }

    std::vector<cBaseNodeSG::ptr_t> m_roots;
    std::uint32_t m_documentTag = 0;
    std::uint32_t m_currentLayerId = 0;
    QPointer<Layer> m_currentLayer;
    std::uint32_t m_workingChannels = 0;
    std::uint32_t m_workingKind = 1;
    QPointer<DocumentData> m_document;
    std::uint32_t m_state = 0;
    bool m_deferredPending = false;
    PlaneTileGrid m_levels;
    std::vector<Rect> m_levelBounds;
    int m_resumeIndex = -1;
    DataStorage::DataPyramid m_display;
    SceneViewport* m_viewport = nullptr;
    SceneViewport* m_secondViewport = nullptr;
    std::uint32_t m_extraChannelId = 0;
    QPointer<ExtraChannel> m_extraChannel;
    RectSet m_extraDirty;
    Rect m_extraBounds;
    DataStorage::DataPyramid m_extraDisplay;
    std::uint32_t m_validatedTags[2] = {0, 0};
    std::uint32_t m_displayModes[3] = {4, 0, 1};
    RectSet m_workingDirty;
    Rect m_workingBounds;
    DataStorage::DataPyramid m_workingDisplay;
    bool m_asyncJob = false;
    // The job words are shared by the GUI thread and the render job.
    CancelWord m_cancelFlags{0};
    std::atomic<std::uint32_t> m_deferredCount{0};
    std::atomic<int> m_passes{-1};
    int m_jobLevel = 0;
    int m_forcedLevel = -1;
    Rect m_visibleRect;
    std::atomic<bool> m_backgroundPass{false};
    QPointer<DocumentData> m_jobDocument;
    ScratchPlaneCache m_scratch;
    bool m_fullRender;
    bool m_thumbnails = true;
    std::vector<ThumbnailRequest> m_thumbnailRequests;
    AnchorSlot m_anchors[2];
    std::int64_t m_renderedTiles = 0;
    RectSet m_lastPassRegion;
    // What the background pass still has to render, published by the job
    // for pan tests on the GUI thread.
    std::mutex m_pendingLock;
    RectSet m_pendingArea;
};

} // namespace Detail
} // namespace Document
} // namespace Zelto
