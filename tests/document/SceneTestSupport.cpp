#include "SceneTestSupport.h"

#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/interp/MaskedInterpolation.h"
#include "datastorage/interp/PremulInterpolation.h"
#include "datastorage/ops/Multiply.h"
#include "document/scene/SceneCombine.h"

#include <QCoreApplication>
#include <QThread>

namespace SceneTest {

using namespace Zelto::DataStorage;
using Zelto::Document::Detail::combineLayer;

std::atomic<int> GateAdjustment::countdown{0};
std::atomic<bool> GateAdjustment::entered{false};
std::atomic<bool> GateAdjustment::released{false};

void GateAdjustment::apply(const PixelPlane&, PixelPlane&, const ChannelRegions&, int, ScratchPlaneCache*) const
{
    int n = countdown.load();
    while (n > 0 && !countdown.compare_exchange_weak(n, n - 1)) {
    }
    if (n != 1)
        return;
    entered = true;
    // Held until the test releases it; the limit only ends a test that forgot.
    QElapsedTimer held;
    held.start();
    while (!released && held.elapsed() < Zelto::Test::kHangLimitMs)
        QThread::msleep(1);
}

Layer::ptr_t raster(std::uint32_t id, const QRect& geometry, Colour c, double opacity, int mode)
{
    PixelPlane::ptr_t plane(new PixelPlane(0x201Cu, ElemU8, geometry.size()));
    const std::uint8_t base[4] = {c.r, c.g, c.b, c.a};
    for (int x = 0; x < geometry.width(); x += 16) {
        const Rect column(x, 0, std::min(x + 16, geometry.width()), geometry.height());
        for (std::uint32_t k = 0; k < 3; ++k) {
            const std::uint8_t v = std::uint8_t(base[k] + x / 16 * 7);
            plane->channelRW(2 + k)->fillRect(column, &v);
        }
        plane->channelRW(ChannelAlpha)->fillRect(column, &base[3]);
    }
    RasterLayer::ptr_t layer = makeCow<RasterLayer>();
    layer->setId(id);
    layer->setPlane(plane);
    layer->setOffset(geometry.topLeft());
    layer->setChannels(0x201C);
    LayerCombiner::ptr_t combiner = makeCow<LayerCombiner>();
    combiner->setMode(mode);
    combiner->setOpacity(float(opacity));
    layer->setCombiner(combiner);
    return layer;
}

LayerGroup::ptr_t group(std::uint32_t id, std::vector<Layer::ptr_t> topFirst, double opacity, int mode)
{
    LayerGroup::ptr_t g = makeCow<LayerGroup>();
    g->setId(id);
    g->setChannels(0x201C);
    g->childrenForWrite() = std::move(topFirst);
    LayerCombiner::ptr_t combiner = makeCow<LayerCombiner>();
    combiner->setMode(mode);
    combiner->setOpacity(float(opacity));
    g->setCombiner(combiner);
    return g;
}

void addMask(Layer& layer, QSize size, QPoint offset, const QRect& inside, std::uint8_t value)
{
    DataChannel::ptr_t mask(new DataChannel(size, ElemU8));
    mask->fillRect(Rect(inside.left(), inside.top(), inside.right() + 1, inside.bottom() + 1), &value);
    layer.setMask(mask);
    layer.setMaskOffset(offset);
    layer.setChannels(layer.channels() | 0x4000);
}

void setClipped(Layer& layer, bool on)
{
    if (on)
        layer.setFlags(LayerFlags::Clipped);
    else
        layer.clearFlags(LayerFlags::Clipped);
}

void setVisible(Layer& layer, bool on)
{
    if (on)
        layer.setFlags(LayerFlags::Visible);
    else
        layer.clearFlags(LayerFlags::Visible);
}

DocumentData::ptr_t document(QSize size, std::vector<Layer::ptr_t> topFirst)
{
    DocumentData::ptr_t doc = makeCow<DocumentData>();
    doc->setSize(size);
    doc->setFormat(0x201C);
    doc->rootForWrite()->childrenForWrite() = std::move(topFirst);
    return doc;
}

namespace {

Rect docRect(const PixelPlane& p)
{
    return p.rect();
}

void multiply(DataChannel* alpha, const DataChannel* by, const Rect& r)
{
    BaseDataProcessing::ptr_t op;
    createDataProcessing_mul(op, alpha->type(), alpha->type(), by->type());
    DataTarget t;
    t.channel = alpha;
    t.region = RectSet(r);
    applyDataProcessing3(op.get(), t, DataSource{alpha}, DataSource{by});
}

// The layer's mask placed over the document; its bounds in document space.
DataChannel::ptr_t placedMask(const Layer& l, QSize size, Rect& bounds)
{
    DataChannel::ptr_t m(new DataChannel(size, ElemU8));
    m->copyRects(RectSet(Rect(0, 0, size.width(), size.height())), *l.mask(), l.maskOffset().x(), l.maskOffset().y());
    bounds = l.maskBounds().translated(l.maskOffset().x(), l.maskOffset().y()).intersected(m->rect());
    if (bounds.isEmpty())
        bounds = Rect(0, 0, 1, 1);
    return m;
}

bool maskOn(const Layer& l)
{
    return l.mask() && (l.channels() & 0x4000);
}

Rect compose(const std::vector<Layer::ptr_t>& topFirst, PixelPlane& target);

// Draws one layer (or group) into a cleared plane; answers what it painted.
// Blend-if tests the layer against the backdrop when one is given.
Rect drawAlone(const Layer& l, PixelPlane& out, const PixelPlane* backdrop = nullptr)
{
    const QSize size = out.size();
    Rect painted;
    if (auto* g = qobject_cast<const LayerGroup*>(&l)) {
        painted = compose(g->children(), out);
    } else {
        copyPlaneTargetRects(out, RectSet(docRect(out)), l.plane(), 0x201C, l.offset());
        painted = l.contentBounds().translated(l.offset().x(), l.offset().y()).intersected(docRect(out));
    }
    if (maskOn(l)) {
        Rect mb;
        DataChannel::ptr_t m = placedMask(l, size, mb);
        multiply(out.channelRW(ChannelAlpha), m.get(), docRect(out));
        if (!painted.isEmpty())
            painted = painted.intersected(mb);
    }
    const LayerCombiner* c = l.combiner().get();
    if (c && c->mode() == 3)
        Zelto::Document::Detail::dissolveAlpha(out, RectSet(docRect(out)), *c);
    const LayerCombinerFilter* f = l.combinerFilter().get();
    if (f && !f->isIdentity() && backdrop)
        f->createProcessor(*out.channelRW(ChannelAlpha), RectSet(docRect(out)), out, QPoint(), *backdrop, QPoint());
    return painted;
}

// A masked pass-through group: its members paint onto a copy of the
// backdrop, which then moves towards that copy by mask x opacity.
Rect composeMaskedPassThrough(const LayerGroup& g, PixelPlane& target, Rect painted)
{
    PixelPlane own(target);
    Rect p = compose(g.children(), own);
    if (!p.isEmpty())
        painted = painted.isEmpty() ? p : painted.united(p);
    Rect maskRect;
    DataChannel::ptr_t mask = placedMask(g, target.size(), maskRect);
    if (!painted.isEmpty())
        painted = painted.intersected(maskRect);
    if (painted.isEmpty())
        return painted;
    const float opacity = g.combiner() ? g.combiner()->opacity() : 1.0f;
    DataTarget t;
    t.region = RectSet(painted);
    DataChannel* targetAlpha = target.channelRW(ChannelAlpha);
    BaseDataProcessing::ptr_t colour;
    createDataProcessing_ipol5(colour, ElemU8, ElemU8, ElemU8, ElemU8);
    colour->setOpacity(opacity);
    for (std::uint32_t c : {2u, 3u, 4u}) {
        t.channel = target.channelRW(c);
        applyDataProcessing6(colour.get(), t, DataSource{t.channel}, DataSource{targetAlpha},
                             DataSource{own.channel(c)}, DataSource{own.channel(ChannelAlpha)}, DataSource{mask.get()});
    }
    BaseDataProcessing::ptr_t alpha;
    createDataProcessing_ipol3(alpha, ElemU8, ElemU8, ElemU8, ElemU8);
    alpha->setOpacity(opacity);
    t.channel = targetAlpha;
    applyDataProcessing4(alpha.get(), t, DataSource{targetAlpha}, DataSource{own.channel(ChannelAlpha)},
                         DataSource{mask.get()});
    return painted;
}

Rect composeOne(const Layer& l, PixelPlane& target, Rect painted)
{
    auto* g = qobject_cast<const LayerGroup*>(&l);
    const LayerCombiner* c = l.combiner().get();
    if (g && (!c || c->mode() == 1) && maskOn(l))
        return composeMaskedPassThrough(*g, target, painted);
    if (g && (!c || c->mode() == 1) && !maskOn(l)) {
        Rect p = compose(g->children(), target);
        if (!p.isEmpty())
            painted = painted.isEmpty() ? p : painted.united(p);
        return painted;
    }
    PixelPlane own(0x201Cu, ElemU8, target.size());
    const Rect p = drawAlone(l, own, &target);
    if (!p.isEmpty() && c && c->opacity() > 0)
        combineLayer(*c, target, RectSet(p), l.channels() & ~0x4000u, own, own.channel(ChannelAlpha), nullptr);
    if (!p.isEmpty())
        painted = painted.isEmpty() ? p : painted.united(p);
    return painted;
}

Rect compose(const std::vector<Layer::ptr_t>& topFirst, PixelPlane& target)
{
    Rect painted;
    const int n = int(topFirst.size());
    for (int i = n - 1; i >= 0; --i) {
        const Layer& l = *topFirst[std::size_t(i)];
        if (qobject_cast<const AdjustLayer*>(&l))
            continue; // identity adjustments only
        // A base with the clipped layers above it.
        int j = i - 1;
        while (j >= 0 && topFirst[std::size_t(j)]->hasFlag(LayerFlags::Clipped) &&
               !qobject_cast<const AdjustLayer*>(topFirst[std::size_t(j)].get()))
            --j;
        const bool clippedRun = j < i - 1 && !l.hasFlag(LayerFlags::Clipped);
        if (!l.hasFlag(LayerFlags::Visible)) {
            if (clippedRun)
                i = j + 1;
            continue;
        }
        if (!clippedRun) {
            painted = composeOne(l, target, painted);
            continue;
        }
        PixelPlane clip(0x201Cu, ElemU8, target.size());
        PixelPlane baseAlone(0x201Cu, ElemU8, target.size());
        // The base is drawn onto the group's cleared plane, which is also
        // what its blend-if ranges test.
        const Rect basePainted = drawAlone(l, baseAlone, &clip);
        Rect p = composeOne(l, clip, Rect());
        for (int k = i - 1; k > j; --k)
            if (topFirst[std::size_t(k)]->hasFlag(LayerFlags::Visible))
                p = composeOne(*topFirst[std::size_t(k)], clip, p);
        multiply(clip.channelRW(ChannelAlpha), baseAlone.channel(ChannelAlpha), docRect(clip));
        if (!p.isEmpty())
            p = p.intersected(basePainted);
        const LayerCombiner* c = l.combiner().get();
        if (!p.isEmpty() && c)
            combineLayer(*c, target, RectSet(p), 0x201C, clip, clip.channel(ChannelAlpha), nullptr);
        if (!p.isEmpty())
            painted = painted.isEmpty() ? p : painted.united(p);
        i = j + 1;
    }
    return painted;
}

} // namespace

ValidatedCount::ValidatedCount(Zelto::Document::Detail::cSceneGraph& sg)
{
    QObject::connect(&sg, &Zelto::Document::Detail::cSceneGraph::Validated, [this](const DocumentData*) { ++count; });
}

PixelPlane::ptr_t referenceComposite(const DocumentData& document)
{
    PixelPlane::ptr_t out(new PixelPlane(0x201Cu, ElemU8, document.size()));
    compose(document.root()->children(), *out);
    return out;
}

std::int64_t differences(const PixelPlane& a, const PixelPlane& b, std::uint32_t channels)
{
    if (a.size() != b.size())
        return -1;
    std::int64_t n = 0;
    const int w = a.width(), h = a.height();
    std::vector<std::uint8_t> ra(std::size_t(w) * h), rb(std::size_t(w) * h);
    for (auto c = firstChannelId(channels); c; ++c) {
        const DataChannel* ca = a.channel(*c);
        const DataChannel* cb = b.channel(*c);
        if (!ca || !cb)
            return -1;
        getData(*ca, a.rect(), ra.data(), std::uint32_t(w));
        getData(*cb, b.rect(), rb.data(), std::uint32_t(w));
        for (std::size_t i = 0; i < ra.size(); ++i)
            n += ra[i] != rb[i];
    }
    return n;
}

} // namespace SceneTest
