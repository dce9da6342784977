#pragma once
// The editing context of one document: the current version, the undo
// history, the renderer and the attached view. Every change happens inside
// a transaction: the write accessors detach the objects on the path to what
// changes and tell the renderer what became dirty; the commit records an
// undo step and announces the change once through WorkSpaceChanges(int).

#include "document/model/DocumentData.h"
#include "document/scene/ThumbnailThread.h"
#include "document/model/UndoRedo.h"
#include "document/model/WorkJob.h"
#include "document/model/WorkSpaceFilter.h"
#include "document/model/WorkSpaceSeams.h"

#include "datastorage/DataPyramid.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Zelto {

class ISettings;

namespace Document {

// Change bits of notifyChanges and WorkSpaceChanges.
namespace Changes {
constexpr std::uint32_t Tree = 0x1;
constexpr std::uint32_t RebuildAll = 0x2;
constexpr std::uint32_t ReattachViews = 0x4;
constexpr std::uint32_t ExtraChannelSource = 0x8;
constexpr std::uint32_t Everything = 0x10;
constexpr std::uint32_t Details = 0x7E0;
constexpr std::uint32_t Content = 0x40;
constexpr std::uint32_t Blending = 0x80;
constexpr std::uint32_t History = 0x4000;
constexpr std::uint32_t Position = 0x8000;
constexpr std::uint32_t RolledBack = 0x10000;
constexpr std::uint32_t NewVersion = 0x20000;
constexpr std::uint32_t RemoveFilter = 0x40000;
constexpr std::uint32_t KeepView = 0x80000;
constexpr std::uint32_t AnnounceNow = 0x100000;
constexpr std::uint32_t ApplyQuietly = 0x200000;
constexpr std::uint32_t FilterView = 0x400000;
constexpr std::uint32_t Resolution = 0x800000;
constexpr std::uint32_t Guides = 0x1000000;
// What a rollback that replaced the version announces.
constexpr std::uint32_t Restored = RolledBack | History | Everything | Tree;
} // namespace Changes

// Busy codes pushed by transactions.
namespace Busy {
constexpr std::uint32_t Deciding = 0x1;
constexpr std::uint32_t Light = 5;
constexpr std::uint32_t Heavy = 9;
constexpr std::uint32_t Panel = 18;
} // namespace Busy

// TransactionBegin flag: merge with the current step of the same title.
constexpr std::uint32_t kMergeStep = 32;

// Where opening a document reads the user's settings and name; tests hand
// their own.
struct OpeningEnvironment
{
    ISettings* settings = nullptr; // null: defaults only
    std::function<QString()> userFullName;
    // The application's settings and the operating system's user name.
    static OpeningEnvironment system();
};

// Builds a one-version snapshot list from an image plane (kind 1: a raster
// layer "Layer 1") with the standard metadata; answers the new layer.
Layer::ptr_t createSnapshotsFromImage(snapshots_t& out, std::uint32_t kind, DataStorage::PixelPlane::ptr_t& plane,
                                      const QImage* thumbnail, std::int32_t dpi,
                                      const OpeningEnvironment& environment = OpeningEnvironment::system());

class WorkSpace;

// What the colour widgets ask of the image under the pointer.
class WorkSpaceColorPiker
{
public:
    virtual ~WorkSpaceColorPiker() = default;
    virtual void pickingEnds();
    virtual void pickingStarts();
    // Whether the global point lies on the image shown in a viewport.
    virtual bool isOverImage(const QPoint& globalPoint) const;
    // The colour under the point; an empty colour (model 0) off the image.
    virtual DataStorage::ColorExchange pickColor(const QPoint& globalPoint) const;

    WorkSpace* workSpace = nullptr;
};

// The workspace's guide tool: every change the user makes with the view's
// guide editing becomes one undoable step.
class GuideToolWS : public GuideTool
{
public:
    explicit GuideToolWS(WorkSpace* workSpace);
    // Stores the guides of the workspace's window as one step with the title.
    void commitGuides(const QString& title) override;

    WorkSpace* const workSpace;
};

class WorkSpace : public QObject, public RefCountedMT, public Tagged
{
    Q_OBJECT
public:
    // The renderer may be null: the workspace then runs with an inert one.
    WorkSpace(std::uint32_t sceneGraphPriority, bool thumbnails, std::unique_ptr<WorkSpaceRenderer> renderer = {});
    ~WorkSpace() override;

    // --- Busy state ---
    std::uint32_t busyState() const;
    void setBusy(bool push, std::uint32_t code);
    const std::vector<std::uint32_t>& busyStack() const { return m_busyStack; }

    // --- Transactions and the current version ---
    void TransactionBegin(const QString& title, const QString& icon, std::uint32_t flags);
    void TransactionCommit();
    void TransactionRollback();
    bool inTransaction() const { return m_history.inTransaction(); }
    bool isModified() const;
    const DocumentData::ptr_t& document() const { return m_document; }
    DocumentData::ptr_t& documentForWrite();
    // Detaches the path to the layer; null when doc has no such layer.
    Layer::ptr_t* layerForWrite(DocumentData::ptr_t& doc, std::uint32_t id, std::uint32_t flags);
    // The same, only for a raster layer.
    Layer::ptr_t* rasterLayerForWrite(DocumentData::ptr_t& doc, std::uint32_t id, std::uint32_t flags);
    // The plane of the raster layer with the id; null when there is none.
    const DataStorage::PixelPlane::ptr_t* rasterPlane(std::uint32_t id) const;
    // Detaches the path and the plane; null when there is no such layer.
    DataStorage::PixelPlane* rasterPlaneForWrite(std::uint32_t id, std::uint32_t flags);
    MetaDataSection::ptr_t* metaDataSectionForWrite(const char* path);
    void invalidateLayer(std::uint32_t id, bool content);
    void invalidateLayerRegion(std::uint32_t id, const DataStorage::RectSet& region, bool content);
    void invalidateLayerRegion(std::uint32_t id, const DataStorage::RectSet& region, bool content,
                               std::uint32_t channels);
    void invalidateLayerChannels(std::uint32_t id, std::uint32_t dirtyFlags);
    void invalidateLayerChannelsMask(std::uint32_t id, std::uint32_t channels, std::uint32_t dirtyFlags);
    std::uint32_t workingFormat() const { return m_renderer->workingFormat(); }
    void notifyChanges(std::uint32_t changes);

    // --- Undo and redo ---
    void Undo();
    void Redo();
    bool canUndo() const;
    bool canRedo() const;
    void setUndoLevels(std::int32_t levels);
    void ApplyUndoPosition();
    void endIsolationGroup(std::uint32_t groupId, bool keep);
    const UndoRedoTree& history() const { return m_history; }
    UndoRedoTree& historyForWrite() { return m_history; }

    // --- Opening ---
    void open(snapshots_t& snapshots, const QString& title, bool markClean);
    QString newLayerName(bool layer) const;
    // Brings a text-on-path layer's pixels up to date when they are out of
    // date and marks the old and new areas dirty; notify announces the
    // content change.
    void renderTextOnPath(Layer& layer, RenderCache& cache, bool notify);
    const QString& title() const { return m_title; }

    // --- Guides ---
    void setGuides(const std::vector<Guide>& guides);
    void readGuides(std::vector<Guide>& out) const;
    // One undoable step around a change made with the guide tool.
    void commitGuides(const QString& title, const std::vector<Guide>& guides);
    GuideToolWS& guideTool() { return m_guideTool; }

    // --- View ---
    void setImageWindow(WorkSpaceView* view);
    WorkSpaceView* imageWindow() const { return m_view; }
    // The overview shows the renderer's main image and, when it has levels,
    // the overlay image above it.
    void setNavigator(WorkSpaceView* navigator);
    WorkSpaceView* navigator() const { return m_navigator; }
    DataStorage::DataPyramid& overlayPyramid() { return m_overlayPyramid; }
    void updateViewResolution();
    void updateLayerFrames(const ViewState& skip);
    void updateDisplayChannels(bool force);
    std::uint32_t displayChannels() const { return m_displayChannels; }
    // Re-attaches the renderer's sources to the view as its modes ask.
    void attachViews();
    void updateExtraChannelSource();
    void updatePreviewSource();
    std::uint32_t previewMode() const { return m_previewMode; }

    // --- Filters ---
    void SetFilter(WorkSpaceFilter* filter);
    void SetTool(WorkSpaceFilter* tool);
    WorkSpaceFilter* currentFilter() const { return m_currentFilter.get(); }
    WorkSpaceFilter* currentTool() const { return m_currentTool.get(); }

    // --- Thumbnails ---
    // Switches the renderer's collection of thumbnail requests; the
    // composite is still rendered (the effect window turns them off).
    void setThumbnailsEnabled(bool on) { m_renderer->setCollectsThumbnails(on); }
    // Composite rendering of the renderer; off, no thumbnails either.
    void setFullRender(bool on) { m_renderer->setFullRender(on); }
    // Stores a finished picture on its object and on the same object in the
    // later versions of the history that do not hold a newer one.
    void storeThumbnail(const ThumbnailJob& job);

    WorkSpaceRenderer& renderer() { return *m_renderer; }
    ThumbnailThread& thumbnailRenderer() { return *m_thumbnailRenderer; }

    // Working copies of the version's view fields.
    ViewState viewState;
    std::uint32_t activeExtraChannel = 0;
    IdSets idSets;
    std::uint32_t pendingChanges() const { return m_pendingChanges; }
    std::uint32_t deferredViewUpdates() const { return m_deferredViewUpdates; }

signals:
    void WorkSpaceBusyChanged();
    void ThumbnailReady(int type, int id);
    void WorkSpaceChanges(int changes);

private slots:
    void EmitRemove_NIG_Filter();
    void SG_Validated(const Zelto::Document::DocumentData* forDoc);
    void SignalFromThumbnailThread(int tag, const void* userData);
    void ImageWindowEffectSchemeChanged(int item);
    void ImageWindowSetBaseImage();
    void ImageWindowZoomed(double imageZoom);
    // The window's view was panned or resized.
    void ImageWindowMoved();
    void ImageWindowSized();

private:
    // Calls notify with the proxy of the current filter and of the current
    // tool when the attached view holds them.
    template <class Notify>
    void notifyViewHolders(Notify notify);
    void requireTransaction() const;
    void popBusy();
    void moveInHistory(bool forward);
    void adoptViewFields(const DocumentData& version);
    void writeViewFieldsInto(DocumentData& version) const;
    std::uint32_t versionDifferences(const DocumentData* a, const DocumentData* b) const;
    void viewStep(std::uint32_t changes);
    void pushGuidesToView();
    void detachDocumentTellingRenderer();
    void closeDocument();
    // Binds text on a path to the shapes layer it follows and renders it.
    void bindTextOnPath(const std::vector<Layer*>& layers);
    void connectWindow(WorkSpaceView* view);
    // Connects the sender's signal of that name, whatever it carries, to one
    // of this workspace's slots; false when either is missing or they do not fit.
    bool connectByName(QObject* sender, const char* signalName, const char* slot);
    void disconnectWindow(WorkSpaceView* view);
    void restoreViewScheme(WorkSpaceView* view);
public:
    // Turns the renderer's queued requests into jobs for the thumbnail
    // renderer, keeping those that must wait for the next validation.
    void dispatchThumbnails(const DocumentData* validated);

private:
    void storeEmptyThumbnail(int kind, QObject* object, std::uint32_t id);

    DocumentData::ptr_t m_document;
    std::uint32_t m_cleanTag = 0;
    std::uint32_t m_notifiedTag = 0;
    QString m_title;
    UndoRedoTree m_history;
    std::uint32_t m_notifiedNodeId = 0;
    std::vector<std::uint32_t> m_busyStack;
    bool m_switching = false;
    std::uint32_t m_pendingChanges = 0;
    std::uint32_t m_deferredViewUpdates = 0;
    WorkSpaceView* m_view = nullptr;
    WorkSpaceView* m_navigator = nullptr;
    DataStorage::DataPyramid m_overlayPyramid; // a second navigator image; empty unless given one
    GuideToolWS m_guideTool;
    std::uint32_t m_displayChannels = 0;
    std::uint32_t m_extraChannelOrder = 8;
    std::uint32_t m_previewMode = 4;
    CheckerScheme m_checkerScheme;
    QColor m_borderColor;
    WorkSpaceFilter::ptr_t m_currentTool;
    WorkSpaceFilter::ptr_t m_currentFilter;
    std::unique_ptr<WorkSpaceRenderer> m_renderer;
    std::unique_ptr<ThumbnailThread> m_thumbnailRenderer;
};

} // namespace Document
} // namespace Zelto
