#pragma once
// Builders of small layered documents for the scene-graph tests, and a
// straightforward reference composite made layer by layer with the same
// combine call the nodes use.

#include "DocTestSupport.h"

#include "datastorage/PlaneTransfer.h"
#include "document/model/DocumentData.h"
#include "document/layers/RasterLayer.h"
#include "document/scene/SceneGraph.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QRect>
#include <QThread>

#include <cstdint>
#include <vector>

namespace SceneTest {

using namespace Zelto;
using namespace Zelto::Document;
using Zelto::DataStorage::PixelPlane;
using Zelto::DataStorage::Rect;

struct Colour
{
    std::uint8_t r, g, b, a;
};

// A raster layer at geometry's position: a horizontal ramp from the colour
// (so tiles differ), with its alpha.
Layer::ptr_t raster(std::uint32_t id, const QRect& geometry, Colour c, double opacity = 1.0, int mode = 2);
LayerGroup::ptr_t group(std::uint32_t id, std::vector<Layer::ptr_t> topFirst, double opacity = 1.0, int mode = 2);
// Gives the layer a mask: value inside the rectangle (mask coordinates),
// zero elsewhere, over a mask channel of the size at the offset.
void addMask(Layer& layer, QSize size, QPoint offset, const QRect& inside, std::uint8_t value);
void setClipped(Layer& layer, bool on = true);
void setVisible(Layer& layer, bool on);
// An RGBA 8-bit document holding the layers (top first) in its root.
DocumentData::ptr_t document(QSize size, std::vector<Layer::ptr_t> topFirst);

// The composite of the document, made layer by layer.
PixelPlane::ptr_t referenceComposite(const DocumentData& document);

// Number of differing samples between two planes over the channels.
std::int64_t differences(const PixelPlane& a, const PixelPlane& b, std::uint32_t channels);

// A viewport at a zoom showing an image rectangle.
class FakeViewport : public Zelto::Document::Detail::SceneViewport
{
public:
    double zoom = 1.0;
    QRectF visible;
    double imageZoom() const override { return zoom; }
    QRectF visibleImageRect() const override { return visible; }
};

// An identity, colour-only adjustment that can hold the render job inside
// apply() until the test releases it.
class GateAdjustment : public Adjustment
{
public:
    Scriptable* clone() const override { return new GateAdjustment(*this); }
    bool supportsColorModel(int model) const override { return acceptAll && model > 0; }
    void adaptToColorModel(int) override {}
    void apply(const PixelPlane&, PixelPlane&, const DataStorage::ChannelRegions&, int,
               ScratchPlaneCache*) const override;

    bool acceptAll = true;
    // apply() blocks on the call that brings the countdown to zero.
    static std::atomic<int> countdown;
    static std::atomic<bool> entered;
    static std::atomic<bool> released;
};

// A scene graph with composite rendering and the document versions shown
// to it.
struct Graph
{
    explicit Graph(bool fullRender = true) : sg(QThread::NormalPriority, fullRender) {}
    std::uint32_t build(const DocumentData::ptr_t& d, std::vector<int> selected = {}, std::uint32_t mode = 1)
    {
        // Earlier versions stay alive, as in an undo history: nodes compare
        // against them.
        history.push_back(d);
        doc = d;
        return sg.Build(d.get(), 0, selected, mode);
    }
    void validateNow()
    {
        sg.Validate(Zelto::Document::Detail::cSceneGraph::ValidateLevelZeroNow);
        // The queued request of the build finds the graph validated.
        QCoreApplication::processEvents();
    }
    // Builds the version and renders it at once.
    void show(const DocumentData::ptr_t& d)
    {
        build(d);
        validateNow();
    }
    const PixelPlane& composite() { return sg.levels()[0].plane; }

    DocumentData::ptr_t doc;
    std::vector<DocumentData::ptr_t> history;
    Zelto::Document::Detail::cSceneGraph sg;
};

// Processes events until the condition holds or the time (ms) runs out.
template <class Condition>
bool pumpUntil(Condition condition, int ms = Zelto::Test::kHangLimitMs);

// Counts the Validated signals of a scene graph.
struct ValidatedCount
{
    explicit ValidatedCount(Zelto::Document::Detail::cSceneGraph& sg);
    int count = 0;
};

} // namespace SceneTest

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

template <class Condition>
bool SceneTest::pumpUntil(Condition condition, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}
