#pragma once
// Recording stand-ins for the scene graph and the image view, so that the
// workspace tests can see what the workspace asks of them.

#include "document/model/WorkSpace.h"

#include <map>
#include <vector>

namespace DocTest {

struct FakeRenderer : Zelto::Document::InertRenderer
{
    struct Replaced
    {
        std::uint32_t id;
        bool replaced;
    };
    std::vector<int> builds;
    std::vector<Replaced> replacedLayers;
    int documentsSet = 0;
    int cacheResets = 0;
    bool validated = true;
    std::uint32_t buildAnswer = 0;
    std::vector<std::uint32_t> invalidated;

    void setDocument(const Zelto::Document::DocumentData::ptr_t&) override { ++documentsSet; }
    void layerReplaced(std::uint32_t id, const Zelto::Document::Layer::ptr_t&, bool replaced,
                       const Zelto::Document::DocumentData::ptr_t&, std::uint32_t) override
    {
        replacedLayers.push_back({id, replaced});
    }
    void invalidateLayer(std::uint32_t id, std::uint32_t) override { invalidated.push_back(id); }
    void invalidateLayerRegion(std::uint32_t id, const Zelto::DataStorage::RectSet& region, std::uint32_t) override
    {
        regions.push_back({id, region});
    }
    std::vector<std::pair<std::uint32_t, Zelto::DataStorage::RectSet>> regions;
    bool isValidated() const override { return validated; }
    std::uint32_t build(const Zelto::Document::DocumentData::ptr_t&, std::uint32_t,
                        const Zelto::Document::ViewState&, int mode) override
    {
        builds.push_back(mode);
        return buildAnswer;
    }
    void resetCaches() override { ++cacheResets; }
    bool isPreparing() const override { return preparing; }
    void viewportZoomed(double zoom) override { zooms.push_back(zoom); }
    void viewportPanned() override { ++pans; }
    const void* mainSource() const override { return &mainImage; }
    const void* extraChannelSource() const override { return &extraImage; }
    const void* previewSource() const override { return &previewImage; }
    int displayMode() const override { return display; }
    int previewMode() const override { return preview; }
    Zelto::DataStorage::ColorExchange colorAt(const void* source, const QPoint& point) override
    {
        picked.push_back({source, point});
        Zelto::DataStorage::ColorExchange c;
        c.components[0] = float(point.x());
        return c;
    }
    std::vector<std::pair<const void*, QPoint>> picked;
    int mainImage = 0, extraImage = 0, previewImage = 0;
    int display = 1;
    int preview = 4;
    std::vector<double> zooms;
    int pans = 0;
    Zelto::Document::CachedThumbnail cachedThumbnail(const Zelto::Document::ThumbnailRequest&,
                                                     Zelto::DataStorage::PixelPlane::ptr_t& plane) override
    {
        plane = cachedPlane;
        return cached;
    }
    void request(int kind, Zelto::Document::DocumentData* doc, std::uint32_t id)
    {
        Zelto::Document::ThumbnailRequest r;
        r.kind = kind;
        r.document = doc;
        r.id = id;
        thumbnailQueue().push_back(r);
    }

    std::uint32_t mainSourceChannels() const override { return mainChannels; }
    void setCollectsThumbnails(bool on) override { thumbnailSwitch = on; }
    bool thumbnailSwitch = false;
    QObject* notifier() override { return validatedNotifier; }

    std::uint32_t mainChannels = 0;
    QObject* validatedNotifier = nullptr;
    bool preparing = false;
    Zelto::Document::CachedThumbnail cached = Zelto::Document::CachedThumbnail::None;
    Zelto::DataStorage::PixelPlane::ptr_t cachedPlane;
};

struct FakeView : Zelto::Document::WorkSpaceView
{
    std::vector<Zelto::Document::Guide> shown;
    int guideUpdates = 0;
    double rx = 72, ry = 72;
    std::vector<Zelto::Document::LayerFrame> frames;
    int frameUpdates = 0;

    void setGuides(const std::vector<Zelto::Document::Guide>& g) override
    {
        shown = g;
        ++guideUpdates;
    }
    std::vector<Zelto::Document::Guide> guides() const override { return shown; }
    void rulerResolution(double& x, double& y) const override
    {
        x = rx;
        y = ry;
    }
    void setRulerResolution(double x, double y) override
    {
        rx = x;
        ry = y;
    }
    const std::vector<Zelto::Document::LayerFrame>& layerFrames() const override { return frames; }
    void setLayerFrames(const std::vector<Zelto::Document::LayerFrame>& f) override
    {
        frames = f;
        ++frameUpdates;
    }

    struct Source
    {
        int order = 0;
        bool visible = true;
        std::uint32_t channels = 0;
    };
    std::map<const void*, Source> sources;
    Zelto::Document::CheckerScheme checker{Qt::lightGray, Qt::white, 8};
    QColor border = Qt::darkGray;
    bool blocked = false;
    int schemeChangesWhileBlocked = 0;

    bool isConnected(const void* s) const override { return sources.count(s) != 0; }
    void connectSource(const void* s, int order) override { sources[s] = Source{order, true, 0}; }
    void disconnectSource(const void* s) override { sources.erase(s); }
    void setSourceOrder(const void* s, int order) override { sources[s].order = order; }
    void setSourceVisible(const void* s, bool v) override { sources[s].visible = v; }
    void setSourceChannels(const void* s, std::uint32_t c) override { sources[s].channels = c; }
    Zelto::Document::CheckerScheme checkerScheme() const override { return checker; }
    void setCheckerScheme(const Zelto::Document::CheckerScheme& c) override
    {
        checker = c;
        schemeChangesWhileBlocked += blocked;
    }
    QColor borderColor() const override { return border; }
    void setBorderColor(const QColor& c) override
    {
        border = c;
        schemeChangesWhileBlocked += blocked;
    }
    void blockSchemeSignals(bool b) override { blocked = b; }

    // The viewport sits at global (100, 100) with the given size; the image
    // rectangle is given in viewport coordinates.
    QSize viewport{80, 80};
    QRectF image{10, 10, 100, 50};
    int suspended = 0;
    void suspendTool(bool on) override { suspended += on ? 1 : -1; }
    bool viewportPointAt(const QPoint& g, QPoint& local) const override
    {
        local = g - QPoint(100, 100);
        return local.x() >= 0 && local.y() >= 0 && local.x() < viewport.width() && local.y() < viewport.height();
    }
    QSize viewportSize() const override { return viewport; }
    QRectF imageRectInViewport() const override { return image; }
    QPoint viewportToImagePoint(const QPoint& p, const void*) const override { return p - QPoint(10, 10); }
    QPointF pivot{40, 25};
    QPointF imagePivot() const override { return pivot; }

    // The window and viewport objects the workspace connects to by name.
    QObject* window = nullptr;
    QObject* viewportObject = nullptr;
    QSize base;
    WorkSpaceView* navigatorShown = nullptr;
    Zelto::Document::GuideTool* guideTool = nullptr;
    int abandonedEdits = 0;
    QObject* windowObject() override { return window; }
    QObject* masterViewportObject() override { return viewportObject; }
    QSize baseImageSize() const override { return base; }
    void setNavigator(WorkSpaceView* n) override { navigatorShown = n; }
    void setGuideTool(Zelto::Document::GuideTool* t) override { guideTool = t; }
    void abandonGuideEdit() override { ++abandonedEdits; }
};

} // namespace DocTest
