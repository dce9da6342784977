#pragma once
// Recording stand-ins for the scene graph and the image view, so that the
// workspace tests can see what the workspace asks of them.

#include "document/WorkSpace.h"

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
};

} // namespace DocTest
