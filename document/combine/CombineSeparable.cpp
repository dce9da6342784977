// The separable combine functions: one pixel operator per call (the mode's
// family, its dual or its complement on pure-CMYK backdrops, the a/b adder
// for Lab), driven over the region channel by channel, then the
// transparency.
#include "document/combine/CombineFamilies.h"
#include "document/combine/CombineSupport.h"
#include "document/model/DocLog.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/ApplyEngine.h"
#include "datastorage/ops/CopyNotZero.h"

namespace Zelto {
namespace Document {

using namespace DataStorage;
using Detail::BlendFamily;
using Detail::OperatorPtr;

namespace Detail {

bool isPureCmyk(const PixelPlane& plane)
{
    const std::uint32_t f = plane.channelMask(kAllChannelsMask);
    return (f & 0x1FE2u) != 0 && (f & 0x11FEu) != 0 && (f & 0x1E1Eu) == 0;
}

bool colourArgumentsUsable(const char* function, PixelPlane* dst, const RectSet* region,
                           const std::uint32_t* channels, const PixelPlane* backdrop,
                           const DataChannel* backdropAlpha, const PixelPlane* src, const DataChannel* srcMask,
                           const QPoint* srcOffset, const QPoint* maskOffset)
{
    if (dst && region && channels && backdrop && src && srcOffset && maskOffset && backdropAlpha && srcMask)
        return true;
    qCWarning(lcDoc) << function << "called without" << (backdropAlpha ? "a source coverage" : "a backdrop alpha")
                     << "or another operand; nothing combined";
    return false;
}

RectSet translatedRegion(const RectSet& region, int dx, int dy)
{
    RectSet moved;
    moved.rects.reserve(region.rects.size());
    for (const Rect& r : region.rects)
        moved.rects.push_back(r.translated(dx, dy));
    moved.bounds = region.bounds.translated(dx, dy);
    moved.boundsDirty = region.boundsDirty;
    return moved;
}

void reportMissingOperator(const char* function, const char* family)
{
    qCWarning(lcDoc, "%s: no %s operator for these element types; the colour channels are left unchanged", function,
              family);
}

} // namespace Detail

void CmbFn_Transparency(PixelPlane* dst, const RectSet* region, const std::uint32_t* channels,
                        const DataChannel* backdropAlpha, const DataChannel* srcMask, const QPoint* maskOffset,
                        float opacity)
{
    if (!dst || !region || !channels || !(*channels & (1u << ChannelAlpha)))
        return;
    // Nothing to union with: the request for alpha is dropped.
    if (!backdropAlpha || !srcMask || !maskOffset || !dst->hasChannel(ChannelAlpha))
        return;
    DataChannel* alpha = dst->channelRW(ChannelAlpha);
    BaseDataProcessing::ptr_t op;
    createDataProcessing_alpha_blend(op, alpha->type(), backdropAlpha->type(), srcMask->type());
    if (!op) {
        Detail::reportMissingOperator("CmbFn_Transparency", "alpha_blend");
        return;
    }
    op->setOpacity(opacity);
    DataTarget t;
    t.channel = alpha;
    t.region = *region;
    applyDataProcessing3(op.get(), t, DataSource{backdropAlpha, 0, 0},
                         DataSource{srcMask, maskOffset->x(), maskOffset->y()});
}

namespace {

// How a separable mode picks its operator.
struct SeparableRule
{
    BlendFamily family;
    BlendFamily onPureCmyk;  // the dual family of the darken and lighten groups
    bool complementOnCmyk;   // modes that are not their own complement
    bool labAbAdds;          // a and b are added around the middle instead
};

OperatorPtr makeCompositor(BlendFamily family, const PixelPlane* dst, const PixelPlane* backdrop,
                           const DataChannel* backdropAlpha, const PixelPlane* src, const DataChannel* srcMask,
                           float opacity)
{
    OperatorPtr op;
    // The factories stop the program when the backdrop's colour and alpha
    // differ in type: such a backdrop gets no operator instead.
    if (backdrop->colorType() != backdropAlpha->type())
        return op;
    Detail::familyFactory(family)(op, dst->colorType(), backdrop->colorType(), backdropAlpha->type(),
                                  src->colorType(), srcMask->type());
    if (op)
        op->setOpacity(opacity);
    return op;
}

void combineSeparable(const char* function, const SeparableRule& rule, ZELTO_CMBFN_ARGS)
{
    (void)scratch;
    if (!Detail::colourArgumentsUsable(function, dst, region, channels, backdrop, backdropAlpha, src, srcMask,
                                       srcOffset, maskOffset))
        return;
    const bool pureCmyk = Detail::isPureCmyk(*backdrop);
    const BlendFamily family = pureCmyk ? rule.onPureCmyk : rule.family;
    OperatorPtr colour = makeCompositor(family, dst, backdrop, backdropAlpha, src, srcMask, opacity);
    if (colour && rule.complementOnCmyk)
        Detail::setComplement(colour.get(), pureCmyk);
    OperatorPtr lab;
    const std::uint32_t abBits = (1u << ChannelA) | (1u << ChannelB);
    if (rule.labAbAdds && (*channels & abBits))
        lab = makeCompositor(BlendFamily::PlusAb, dst, backdrop, backdropAlpha, src, srcMask, opacity);

    // Requested a or b of a darken or lighten mode: the adder made above.
    auto pick = [&](std::uint32_t id) {
        const bool ab = rule.labAbAdds && (id == ChannelA || id == ChannelB);
        return ab ? std::make_pair(lab.get(), Detail::familyName(BlendFamily::PlusAb))
                  : std::make_pair(colour.get(), Detail::familyName(family));
    };
    Detail::forEachColourChannel(function, *channels, *backdrop, *src, pick,
                                 [&](std::uint32_t id, BaseDataProcessing* op) {
                                     DataTarget t;
                                     t.channel = dst->channelRW(id);
                                     t.region = *region;
                                     applyDataProcessing5(op, t, DataSource{backdrop->channel(id), 0, 0},
                                                          DataSource{backdropAlpha, 0, 0},
                                                          DataSource{src->channel(id), srcOffset->x(), srcOffset->y()},
                                                          DataSource{srcMask, maskOffset->x(), maskOffset->y()});
                                 });
    colour.reset();
    lab.reset();
    CmbFn_Transparency(dst, region, channels, backdropAlpha, srcMask, maskOffset, opacity);
}

constexpr SeparableRule same(BlendFamily f) { return {f, f, false, false}; }
constexpr SeparableRule complemented(BlendFamily f) { return {f, f, true, false}; }
constexpr SeparableRule darkOrLight(BlendFamily f, BlendFamily dual) { return {f, dual, false, true}; }
constexpr SeparableRule linear(BlendFamily f) { return {f, f, true, true}; }

} // namespace

#define ZELTO_SEPARABLE(Name, rule)                                                                               \
    void CmbFn_##Name(ZELTO_CMBFN_ARGS)                                                                          \
    {                                                                                                            \
        combineSeparable("CmbFn_" #Name, rule, dst, region, channels, backdrop, backdropAlpha, src, opacity,     \
                         srcMask, srcOffset, maskOffset, scratch);                                               \
    }

ZELTO_SEPARABLE(Normal, same(BlendFamily::Normal))
ZELTO_SEPARABLE(Darken, darkOrLight(BlendFamily::Darken, BlendFamily::Lighten))
ZELTO_SEPARABLE(Multiply, darkOrLight(BlendFamily::Multiply, BlendFamily::Screen))
ZELTO_SEPARABLE(ColorBurn, darkOrLight(BlendFamily::ColorBurn, BlendFamily::ColorDodge))
ZELTO_SEPARABLE(LinearBurn, linear(BlendFamily::LinearBurn))
ZELTO_SEPARABLE(Lighten, darkOrLight(BlendFamily::Lighten, BlendFamily::Darken))
ZELTO_SEPARABLE(Screen, darkOrLight(BlendFamily::Screen, BlendFamily::Multiply))
ZELTO_SEPARABLE(ColorDodge, darkOrLight(BlendFamily::ColorDodge, BlendFamily::ColorBurn))
ZELTO_SEPARABLE(LinearDodge, linear(BlendFamily::Plus))
ZELTO_SEPARABLE(Overlay, same(BlendFamily::Overlay))
ZELTO_SEPARABLE(SoftLight, same(BlendFamily::SoftLight))
ZELTO_SEPARABLE(HardLight, same(BlendFamily::HardLight))
ZELTO_SEPARABLE(LinearLight, same(BlendFamily::LinearLight))
ZELTO_SEPARABLE(VividLight, same(BlendFamily::VividLight))
ZELTO_SEPARABLE(PinLight, same(BlendFamily::PinLight))
ZELTO_SEPARABLE(HardMix, same(BlendFamily::HardMix))
ZELTO_SEPARABLE(Difference, complemented(BlendFamily::Difference))
ZELTO_SEPARABLE(Exclusion, complemented(BlendFamily::Exclusion))
ZELTO_SEPARABLE(Subtract, complemented(BlendFamily::Subtract))
ZELTO_SEPARABLE(Divide, complemented(BlendFamily::Divide))
#undef ZELTO_SEPARABLE

void CmbFn_Dissolve(ZELTO_CMBFN_ARGS)
{
    (void)scratch;
    if (!Detail::colourArgumentsUsable("CmbFn_Dissolve", dst, region, channels, backdrop, backdropAlpha, src,
                                       srcMask, srcOffset, maskOffset))
        return;
    OperatorPtr op;
    createDataProcessing_copy_not_zero(op, dst->colorType(), src->colorType(), srcMask->type());
    Detail::forEachColourChannel(
        "CmbFn_Dissolve", *channels, *backdrop, *src,
        [&](std::uint32_t) { return std::make_pair(op.get(), "copy_not_zero"); },
        [&](std::uint32_t id, BaseDataProcessing* copy) {
            DataTarget t;
            t.channel = dst->channelRW(id);
            t.region = *region;
            applyDataProcessing3(copy, t, DataSource{src->channel(id), srcOffset->x(), srcOffset->y()},
                                 DataSource{srcMask, maskOffset->x(), maskOffset->y()});
        });
    op.reset();
    CmbFn_Transparency(dst, region, channels, backdropAlpha, srcMask, maskOffset, opacity);
}

} // namespace Document
} // namespace Zelto
