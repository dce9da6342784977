#pragma once
// What the workspace needs of the objects that render and show its document:
// the scene graph (rendering, dirty tracking, thumbnail requests) and the
// image view (guides, rulers, layer frames). Their real implementations live
// in higher layers and are handed to the workspace; until then a workspace
// runs with inert stand-ins.

#include "datastorage/ColorExchange.h"
#include "datastorage/Rect.h"
#include "document/model/DocumentData.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace Zelto {
namespace Document {

// A guideline: a point of the line in image coordinates and its angle.
struct Guide
{
    double x = 0;
    double y = 0;
    float angle = 0;

    bool operator==(const Guide& o) const { return x == o.x && y == o.y && angle == o.angle; }
};

// The angle brought into [-180, 180] as repeated steps of 360 would bring it,
// but in one step, so that a huge angle costs no more than a small one; NaN
// for infinities and NaN.
double normalisedGuideAngle(double angle);

using LayerFrame = std::array<double, 4>; // left, top, right, bottom

// A missing or outdated thumbnail the renderer asks for: kind 0 content
// (id 0: the document), 1 layer mask, 2 extra channel.
struct ThumbnailRequest
{
    int kind = 0;
    QPointer<DocumentData> document;
    std::uint32_t id = 0;
};

// What the renderer has cached for a request's picture.
enum class CachedThumbnail { None, Empty, Plane };

// Scene-graph services the workspace calls. Build modes and node dirty
// flags are the scene graph's own values, passed through unchanged.
class WorkSpaceView;

class WorkSpaceRenderer
{
public:
    virtual ~WorkSpaceRenderer() = default;

    // The version it renders now.
    virtual void setDocument(const DocumentData::ptr_t& document) = 0;
    // A layer's holder was detached for writing (replaced: a new object).
    virtual void layerReplaced(std::uint32_t id, const Layer::ptr_t& layer, bool replaced,
                               const DocumentData::ptr_t& document, std::uint32_t flags) = 0;
    virtual void invalidateLayer(std::uint32_t id, std::uint32_t channels) = 0;
    virtual void invalidateLayerRegion(std::uint32_t id, const DataStorage::RectSet& region,
                                       std::uint32_t channels) = 0;
    virtual void invalidateLayerChannels(std::uint32_t id, std::uint32_t channels, std::uint32_t dirtyFlags) = 0;
    virtual std::uint32_t workingFormat() const = 0;
    virtual void setWorkingChannels(std::uint32_t channels) = 0;
    virtual void setMaskLayer(std::uint32_t id, std::uint32_t maskMode) = 0;
    // Validated state (nothing left to render for the current version).
    virtual bool isValidated() const = 0;
    virtual void validate(int mode) = 0;
    // Rebuilds its nodes; answers change bits for the workspace (0x4, 0x8).
    virtual std::uint32_t build(const DocumentData::ptr_t& document, std::uint32_t activeExtraChannel,
                                const ViewState& viewState, int mode) = 0;
    virtual void resetCaches() = 0;
    virtual void resetForNewDocument() = 0;
    virtual bool collectsThumbnails() const = 0;
    // Its thumbnail switch: while off it queues no thumbnail requests.
    virtual void setCollectsThumbnails(bool) {}
    // Its composite switch: while off it renders only a working channel.
    virtual void setFullRender(bool) {}
    virtual void requestLayerThumbnails(const DocumentData& document, std::uint32_t id, int code) = 0;
    virtual void requestExtraChannelThumbnail(const DocumentData& document, std::uint32_t id) = 0;
    // Its queue of requests, in order; the workspace takes them out.
    virtual std::vector<ThumbnailRequest>& thumbnailQueue() = 0;
    // Still in its first state for the current version (nothing rendered).
    virtual bool isPreparing() const = 0;
    // The smallest clean cached level for the request (its own node's
    // content or mask levels, the composite, the extra-channel image).
    virtual CachedThumbnail cachedThumbnail(const ThumbnailRequest& request, DataStorage::PixelPlane::ptr_t& plane) = 0;
    virtual void stopThread() = 0;
    // The view was zoomed, panned or resized.
    virtual void viewportZoomed(double) {}
    virtual void viewportPanned() {}

    // Display images it renders into (identities for the view) and how it
    // shows them: display mode 1 colour channels, 2 one layer channel,
    // 3 the active extra channel; preview mode 0 to 5.
    virtual const void* mainSource() const { return nullptr; }
    virtual const void* extraChannelSource() const { return nullptr; }
    virtual const void* previewSource() const { return nullptr; }
    virtual int displayMode() const { return 1; }
    virtual int previewMode() const { return 4; }
    // The view it draws for, and the navigator's (null: none).
    virtual void setViewport(WorkSpaceView*) {}
    virtual void setNavigatorViewport(WorkSpaceView*) {}
    // The small image it renders for the navigator.
    virtual const void* navigatorSource() const { return nullptr; }
    // The channels present in the first level of the main image; 0 while
    // it has no levels.
    virtual std::uint32_t mainSourceChannels() const { return 0; }
    // The object that emits "Validated(const Zelto::Document::DocumentData*)"
    // after each validation; null when it emits nothing.
    virtual QObject* notifier() { return nullptr; }
    // The colour of one image point of a source's first level.
    virtual DataStorage::ColorExchange colorAt(const void*, const QPoint&)
    {
        return DataStorage::ColorExchange(DataStorage::ColorExchange::Channel);
    }
};

// The transparency checker of a view: two colours and a cell size.
struct CheckerScheme
{
    QColor first;
    QColor second;
    int cellSize = 0;

    bool operator==(const CheckerScheme& o) const
    {
        return first == o.first && second == o.second && cellSize == o.cellSize;
    }
};

// The committing end of the view's guide tool. The view edits the guides it
// shows and, after each change, calls commitGuides with the step's title
// ("New Guidelines", "Delete Guideline" or "Refresh Guidelines").
class GuideTool
{
public:
    explicit GuideTool(int mode) : m_mode(mode) {}
    virtual ~GuideTool() = default;
    int mode() const { return m_mode; }
    virtual void commitGuides(const QString& title) = 0;

private:
    int m_mode;
};

// Image-view services the workspace calls on its attached window.
class WorkSpaceView
{
public:
    virtual ~WorkSpaceView() = default;

    // The window object and its master viewport object, connected and
    // disconnected by signal name: the window emits
    // "EffectSchemeChanged(int)", "SetBaseImage()", "ImageZoomed(double)",
    // and "ViewportMoved" and "ViewportSized" with its own point and size
    // types (the workspace reads the pivot and the size from the view
    // instead). Null: none.
    virtual QObject* windowObject() { return nullptr; }
    virtual QObject* masterViewportObject() { return nullptr; }
    // The size of the first level of the active viewport's base image.
    virtual QSize baseImageSize() const { return QSize(); }
    // The overview shown beside the window (null: none).
    virtual void setNavigator(WorkSpaceView*) {}
    // The guide tool the view's guide editing commits through, and ending
    // an edit in progress (the dragged guide goes back).
    virtual void setGuideTool(GuideTool*) {}
    virtual void abandonGuideEdit() {}
    virtual void setGuides(const std::vector<Guide>& guides) = 0;
    virtual std::vector<Guide> guides() const = 0;
    virtual void rulerResolution(double& x, double& y) const = 0;
    virtual void setRulerResolution(double x, double y) = 0;
    virtual const std::vector<LayerFrame>& layerFrames() const = 0;
    virtual void setLayerFrames(const std::vector<LayerFrame>& frames) = 0;

    // Drawn sources of the master viewport, by the renderer's identities.
    virtual bool isConnected(const void* source) const = 0;
    virtual void connectSource(const void* source, int order) = 0;
    virtual void disconnectSource(const void* source) = 0;
    virtual void setSourceOrder(const void* source, int order) = 0;
    virtual void setSourceVisible(const void* source, bool visible) = 0;
    virtual void setSourceChannels(const void* source, std::uint32_t channels) = 0;
    // Transparency checker and border colour; setting them with signals
    // blocked reports no scheme change back.
    virtual CheckerScheme checkerScheme() const = 0;
    virtual void setCheckerScheme(const CheckerScheme& scheme) = 0;
    virtual QColor borderColor() const = 0;
    virtual void setBorderColor(const QColor& colour) = 0;
    virtual void blockSchemeSignals(bool block) = 0;

    // Colour picking: suspending the current tool, the viewport point under
    // a global point (false when the pointer is over no viewport), the
    // viewport's size, the image rectangle in viewport coordinates and a
    // viewport point as an image point of a source.
    virtual void suspendTool(bool) {}
    virtual bool viewportPointAt(const QPoint&, QPoint&) const { return false; }
    virtual QSize viewportSize() const { return QSize(); }
    virtual QRectF imageRectInViewport() const { return QRectF(); }
    virtual QPoint viewportToImagePoint(const QPoint& point, const void*) const { return point; }
    // The image point at the viewport's centre, which its moves report.
    virtual QPointF imagePivot() const { return QPointF(); }
};

// The stand-in renderer: always validated, renders nothing.
class InertRenderer : public WorkSpaceRenderer
{
public:
    void setDocument(const DocumentData::ptr_t&) override {}
    void layerReplaced(std::uint32_t, const Layer::ptr_t&, bool, const DocumentData::ptr_t&, std::uint32_t) override {}
    void invalidateLayer(std::uint32_t, std::uint32_t) override {}
    void invalidateLayerRegion(std::uint32_t, const DataStorage::RectSet&, std::uint32_t) override {}
    void invalidateLayerChannels(std::uint32_t, std::uint32_t, std::uint32_t) override {}
    std::uint32_t workingFormat() const override { return m_working; }
    void setWorkingChannels(std::uint32_t channels) override { m_working = channels; }
    void setMaskLayer(std::uint32_t, std::uint32_t) override {}
    bool isValidated() const override { return true; }
    void validate(int) override {}
    std::uint32_t build(const DocumentData::ptr_t&, std::uint32_t, const ViewState&, int) override { return 0; }
    void resetCaches() override {}
    void resetForNewDocument() override {}
    bool collectsThumbnails() const override { return false; }
    void requestLayerThumbnails(const DocumentData&, std::uint32_t, int) override {}
    void requestExtraChannelThumbnail(const DocumentData&, std::uint32_t) override {}
    std::vector<ThumbnailRequest>& thumbnailQueue() override { return m_queue; }
    bool isPreparing() const override { return false; }
    CachedThumbnail cachedThumbnail(const ThumbnailRequest&, DataStorage::PixelPlane::ptr_t&) override
    {
        return CachedThumbnail::None;
    }
    void stopThread() override {}

private:
    std::uint32_t m_working = 0;
    std::vector<ThumbnailRequest> m_queue;
};

} // namespace Document
} // namespace Zelto
