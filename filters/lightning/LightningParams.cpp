// The lightning's parameter record: defaults, validation, the parameter
// table and parameter sets, apart from the panel and the render.

#include "filters/lightning/Lightning.h"

namespace Zelto::Document::Filters {

namespace {

using P = LightningParams;

} // namespace

const LightningField kLightningFields[kLightningFieldCount] = {
    {"Size", fourCharCode("aLi1"), ParamInt, &P::Size, nullptr, 1, 100},
    {"Branching", fourCharCode("aLi2"), ParamInt, &P::Branching, nullptr, 1, 100},
    {"Sigma", fourCharCode("aLi3"), ParamInt, &P::Sigma, nullptr, 0, 40},
    {"Halo", fourCharCode("aLi4"), ParamInt, &P::Halo, nullptr, 0, 40},
    {"Curvature", fourCharCode("aLi5"), ParamInt, &P::Curvature, nullptr, 0, 100},
    {"BrCurvature", fourCharCode("aLi6"), ParamInt, &P::BrCurvature, nullptr, 0, 100},
    {"Attenuation", fourCharCode("aLi7"), ParamInt, &P::Attenuation, nullptr, 1, 100},
    {"Color", fourCharCode("aLi8"), ParamInt, nullptr, nullptr, 0, 0, &P::Color},
    {"StrikeType", fourCharCode("aLi9"), ParamBool, nullptr, &P::StrikeType, 0, 1},
    {"GlowType", fourCharCode("aLiA"), ParamBool, nullptr, &P::GlowType, 0, 1},
    {"GlowColor", fourCharCode("aLiB"), ParamInt, nullptr, nullptr, 0, 0, &P::GlowColor},
    {"RandomSeed", fourCharCode("aLiC"), ParamInt, &P::RandomSeed, nullptr, 0, 9999},
};

const LightningParams::FieldList& LightningParams::fields() { return kLightningFields; }

LightningParams LightningParams::defaults()
{
    LightningParams p;
    p.Color = QColor::fromRgba(0xFFFFFFFFu);
    p.GlowColor = QColor::fromRgba(0u);
    return p;
}

void LightningParams::validate() { FieldTable::clampIntegers(*this, kLightningFields); }

const ParamTable* Lightning::paramTable()
{
    static const ParamTable table = paramTableOf(kLightningFields);
    return &table;
}

} // namespace Zelto::Document::Filters
