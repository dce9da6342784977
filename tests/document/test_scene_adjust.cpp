// The adjustment-layer node with an adjustment that changes pixels: the
// mask limits it, a colour-only adjustment keeps the backdrop's
// transparency, one that changes the transparency mixes it too, and an
// adjustment working in another format is converted into it and back.
#include "RenderTestSupport.h"
#include "SceneTestSupport.h"

#include "cmm/PlaneConversion.h"
#include "document/scene/SceneNodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace SceneTest;
using namespace Zelto::Document::Detail;
using Zelto::DataStorage::ChannelRegions;
using Zelto::DataStorage::DataChannel;

namespace {

enum class Kind
{
    Colour,      // inverts the colours in the document's format
    Transparent, // inverts the colours and halves the transparency
    Grey,        // inverts a grey copy: works in another colour model
    Float,       // inverts the colours in 32-bit float
};

class InvertAdjustment : public Adjustment
{
public:
    explicit InvertAdjustment(Kind kind) : kind(kind) {}
    Scriptable* clone() const override { return new InvertAdjustment(*this); }
    bool supportsColorModel(int model) const override { return model > 0; }
    void adaptToColorModel(int) override {}
    bool affectsTransparency() const override { return kind == Kind::Transparent; }
    void workingFormat(std::uint32_t& channels, std::int32_t& type, DataStorage::ProfileRef&) const override
    {
        if (kind == Kind::Grey)
            channels = 0x2;
        if (kind == Kind::Float)
            type = DataStorage::ElemF32;
    }
    void apply(const PixelPlane& source, PixelPlane& destination, const ChannelRegions& region, int,
               ScratchPlaneCache*) const override
    {
        for (std::uint32_t id = 1; id <= 13; ++id) {
            const RectSet* rects = region.regionFor(id);
            const bool colour = id < 13;
            if (!(region.mask & (1u << id)) || !rects || !source.hasChannel(id) || !destination.hasChannel(id) ||
                (!colour && kind != Kind::Transparent))
                continue;
            for (const Rect& r : rects->rects) {
                const std::size_t n = std::size_t(r.width()) * std::size_t(r.height());
                if (source.channel(id)->type() == DataStorage::ElemF32) {
                    std::vector<float> v(n);
                    getData(*source.channel(id), r, v.data(), std::uint32_t(r.width() * 4));
                    for (float& e : v)
                        e = 1.0f - e;
                    setData(*destination.channelRW(id), r, v.data(), std::uint32_t(r.width() * 4));
                } else {
                    std::vector<std::uint8_t> v(n);
                    getData(*source.channel(id), r, v.data(), std::uint32_t(r.width()));
                    for (std::uint8_t& e : v)
                        e = colour ? std::uint8_t(255 - e) : std::uint8_t(e / 2);
                    setData(*destination.channelRW(id), r, v.data(), std::uint32_t(r.width()));
                }
            }
        }
    }

    Kind kind;
};

const QSize kSize(128, 96);
const QRect kMaskInside(16, 16, 64, 48); // mask coordinates = document coordinates
constexpr std::uint8_t kMaskValue = 180;
constexpr std::uint32_t kAdjustId = 9;

Layer::ptr_t adjustLayer(Kind kind, bool masked)
{
    AdjustLayer::ptr_t a = makeCow<AdjustLayer>();
    a->setId(kAdjustId);
    a->setChannels(0x201C);
    a->setCombiner(makeCow<LayerCombiner>());
    a->setAdjustment(Adjustment::ptr_t(new InvertAdjustment(kind)));
    if (masked)
        addMask(*a, kSize, QPoint(), kMaskInside, kMaskValue);
    return a;
}

// Beneath the adjustment: an opaque layer on the left, a partly transparent
// one in the middle, nothing painted right of x = 96.
std::vector<Layer::ptr_t> backdropLayers()
{
    return {raster(2, QRect(48, 0, 48, 96), Colour{20, 60, 220, 160}), raster(1, QRect(0, 0, 48, 96), Colour{200, 40, 30, 255})};
}

DocumentData::ptr_t adjustedDocument(Kind kind, bool masked)
{
    std::vector<Layer::ptr_t> layers = backdropLayers();
    layers.insert(layers.begin(), adjustLayer(kind, masked));
    return document(kSize, layers);
}

// The backdrop's colours inverted in grey: converted to grey and back as the
// colour engine does it, independently of the node.
PixelPlane::ptr_t greyInverted(const PixelPlane& backdrop)
{
    PixelPlane grey(0x2u, DataStorage::ElemU8, backdrop.size());
    DataStorage::convertPlane(grey, backdrop, backdrop.rect(), QPoint());
    std::vector<std::uint8_t> v(std::size_t(kSize.width()) * std::size_t(kSize.height()));
    getData(*grey.channel(1), grey.rect(), v.data(), std::uint32_t(kSize.width()));
    for (std::uint8_t& e : v)
        e = std::uint8_t(255 - e);
    setData(*grey.channelRW(1), grey.rect(), v.data(), std::uint32_t(kSize.width()));
    PixelPlane::ptr_t back(new PixelPlane(0x201Cu, DataStorage::ElemU8, backdrop.size()));
    DataStorage::convertPlane(*back, grey, grey.rect(), QPoint());
    return back;
}

struct Pixel
{
    double c[3];
    double alpha;
};

// What the adjustment layer makes of one backdrop pixel, by the Normal mix:
// the adjusted pixel over the backdrop with the node's transparency as the
// source mask; a colour-only adjustment mixes over an opaque backdrop and
// leaves the backdrop's transparency alone.
Pixel expected(Kind kind, bool masked, QPoint p, const Pixel& backdrop, const Pixel& adjusted)
{
    const bool painted = p.x() < 96;
    const bool inMask = kMaskInside.contains(p);
    if (!painted || (masked && !inMask))
        return backdrop;
    // The node's transparency starts as the backdrop's (times the mask).
    const double start = masked ? std::round(backdrop.alpha * kMaskValue / 255.0) : backdrop.alpha;
    double coverage = masked ? start / 255 : 1.0;
    if (kind == Kind::Transparent)
        coverage = std::floor(start / 2) / 255;
    Pixel out = backdrop;
    if (kind != Kind::Transparent) {
        for (int k = 0; k < 3; ++k)
            out.c[k] = adjusted.c[k] * coverage + backdrop.c[k] * (1 - coverage);
        return out;
    }
    const double under = backdrop.alpha / 255 * (1 - coverage);
    out.alpha = (coverage + under) * 255;
    for (int k = 0; k < 3; ++k)
        out.c[k] = out.alpha > 0 ? (adjusted.c[k] * coverage + backdrop.c[k] * under) * 255 / out.alpha : 0;
    return out;
}

Pixel pixelOf(const PixelPlane& plane, QPoint p)
{
    Pixel px;
    for (int k = 0; k < 3; ++k)
        px.c[k] = DocTest::pixelAt(plane, std::uint32_t(2 + k), p.x(), p.y());
    px.alpha = DocTest::pixelAt(plane, 13, p.x(), p.y());
    return px;
}

// Samples further than the tolerance from the expected picture.
std::int64_t mismatches(Kind kind, bool masked, const PixelPlane& result, const PixelPlane& backdrop, int tolerance)
{
    PixelPlane::ptr_t grey = kind == Kind::Grey ? greyInverted(backdrop) : PixelPlane::ptr_t();
    std::int64_t n = 0;
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = 0; x < kSize.width(); ++x) {
            const QPoint p(x, y);
            const Pixel b = pixelOf(backdrop, p);
            Pixel adjusted = grey ? pixelOf(*grey, p) : b;
            if (!grey)
                for (double& c : adjusted.c)
                    c = 255 - c;
            const Pixel want = expected(kind, masked, p, b, adjusted);
            const Pixel got = pixelOf(result, p);
            for (int k = 0; k < 3; ++k)
                n += std::fabs(got.c[k] - want.c[k]) > tolerance;
            n += std::fabs(got.alpha - want.alpha) > tolerance;
        }
    return n;
}

} // namespace

TEST(SceneAdjustment, RealAdjustmentMatchesThePixelRule)
{
    struct Case
    {
        const char* what;
        Kind kind;
        bool masked;
    };
    const Case cases[] = {
        {"colour only", Kind::Colour, false},
        {"colour only, masked", Kind::Colour, true},
        {"changes the transparency", Kind::Transparent, false},
        {"changes the transparency, masked", Kind::Transparent, true},
        {"works in grey", Kind::Grey, false},
        {"works in grey, masked", Kind::Grey, true},
        {"works in float", Kind::Float, false},
    };
    const PixelPlane::ptr_t backdrop = referenceComposite(*document(kSize, backdropLayers()));
    for (const Case& c : cases) {
        Graph g;
        g.show(adjustedDocument(c.kind, c.masked));
        ASSERT_EQ(g.sg.findNode(kAdjustId)->kind, std::uint32_t(KindAdjust)) << c.what;
        EXPECT_EQ(mismatches(c.kind, c.masked, g.composite(), *backdrop, 2), 0) << c.what;
        // The picture is not the backdrop: the adjustment did something.
        EXPECT_GT(differences(g.composite(), *backdrop, 0x1C), 5000) << c.what;
        if (c.kind == Kind::Grey && c.masked)
            RenderTest::saveArtifact(g.composite(), QStringLiteral("scene-adjust-grey-masked.png"));
        auto* node = static_cast<cAdjustLayerSG*>(g.sg.findNode(kAdjustId));
        EXPECT_EQ(node->workCache.isBuilt(), c.kind == Kind::Grey || c.kind == Kind::Float) << c.what;
    }
}

TEST(SceneAdjustment, BackToTheDocumentFormatDropsTheWorkCache)
{
    const PixelPlane::ptr_t backdrop = referenceComposite(*document(kSize, backdropLayers()));
    Graph g;
    g.show(adjustedDocument(Kind::Grey, false));
    auto* node = static_cast<cAdjustLayerSG*>(g.sg.findNode(kAdjustId));
    ASSERT_TRUE(node->workCache.isBuilt());

    // The same layer with a new adjustment that works in the document's format.
    DocumentData::ptr_t next(static_cast<DocumentData*>(g.doc->clone()));
    next->rootForWrite().detach();
    Layer::ptr_t* slot = next->rootForWrite()->findLayerForWrite(kAdjustId);
    slot->detach();
    static_cast<AdjustLayer&>(**slot).setAdjustment(Adjustment::ptr_t(new InvertAdjustment(Kind::Colour)));
    g.show(next);

    node = static_cast<cAdjustLayerSG*>(g.sg.findNode(kAdjustId));
    EXPECT_FALSE(node->workCache.isBuilt());
    EXPECT_EQ(mismatches(Kind::Colour, false, g.composite(), *backdrop, 2), 0);
}
