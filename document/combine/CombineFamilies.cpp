#include "document/combine/CombineFamilies.h"

#include "datastorage/blend/CombinerFn.h"
#include "datastorage/blend/HslCompositor.h"
#include "datastorage/normal/NormalBlend.h"

#include <iterator>

namespace Zelto {
namespace Document {
namespace Detail {

using namespace DataStorage;

namespace {

struct FamilyRow
{
    BlendFamily family;
    const char* name;
    CompositorFactory create;
};

// In the order of BlendFamily.
const FamilyRow kFamilies[] = {
    {BlendFamily::Normal, "normal", &DataProcessing_blend<>::create},
    {BlendFamily::Darken, "darken", &DataProcessing_darken<>::create},
    {BlendFamily::Multiply, "multiply", &DataProcessing_multiply<>::create},
    {BlendFamily::ColorBurn, "color_burn", &DataProcessing_color_burn<>::create},
    {BlendFamily::LinearBurn, "linear_burn", &DataProcessing_linear_burn<>::create},
    {BlendFamily::Lighten, "lighten", &DataProcessing_lighten<>::create},
    {BlendFamily::Screen, "screen", &DataProcessing_screen<>::create},
    {BlendFamily::ColorDodge, "color_dodge", &DataProcessing_color_dodge<>::create},
    {BlendFamily::Plus, "plus", &DataProcessing_plus<>::create},
    {BlendFamily::PlusAb, "plus_ab", &DataProcessing_plus_ab<>::create},
    {BlendFamily::Overlay, "overlay", &DataProcessing_overlay<>::create},
    {BlendFamily::SoftLight, "soft_light", &DataProcessing_soft_light<>::create},
    {BlendFamily::HardLight, "hard_light", &DataProcessing_hard_light<>::create},
    {BlendFamily::LinearLight, "linear_light", &DataProcessing_linear_light<>::create},
    {BlendFamily::VividLight, "vivid_light", &DataProcessing_vivid_light<>::create},
    {BlendFamily::PinLight, "pin_light", &DataProcessing_pin_light<>::create},
    {BlendFamily::HardMix, "hard_mix", &DataProcessing_hard_mix<>::create},
    {BlendFamily::Difference, "difference", &DataProcessing_difference<>::create},
    {BlendFamily::Exclusion, "exclusion", &DataProcessing_exclusion<>::create},
    {BlendFamily::Subtract, "subtract", &DataProcessing_subtract<>::create},
    {BlendFamily::Divide, "divide", &DataProcessing_divide<>::create},
};
static_assert(std::size(kFamilies) == std::size_t(BlendFamily::Count), "one row per family");

const FamilyRow& rowOf(BlendFamily family)
{
    const FamilyRow& row = kFamilies[std::size_t(family)];
    Q_ASSERT(row.family == family);
    return row;
}

} // namespace

CompositorFactory familyFactory(BlendFamily family) { return rowOf(family).create; }

const char* familyName(BlendFamily family) { return rowOf(family).name; }

BlendValueCompositorFactory blendValueCompositorFactory() { return &DataProcessingHSL<>::create; }

bool setComplement(BaseDataProcessing* op, bool on)
{
    auto* member = dynamic_cast<CombinerBase*>(op);
    if (!member)
        return false;
    member->setComplement(on);
    return true;
}

} // namespace Detail
} // namespace Document
} // namespace Zelto
