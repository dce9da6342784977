#pragma once

// Stand-in effects under the names of the effect table, so that the window
// recognises them by class name; each is the small test effect of the
// filter tests.

#include "filters/FilterFakes.h"
#include "filters/EffectTable.h"
// The program builds the ice: the window meets the real one under its name.
#include "filters/ice/Ice7.h"

namespace Zelto {
namespace Document {
namespace Filters {

class Rain : public Glow7
{
    Q_OBJECT
public:
    explicit Rain(std::uint32_t layerId) : Glow7(layerId) {}
};

// Offers its preset parameters, as the effects do for preset files.
class Water : public Glow7
{
    Q_OBJECT
public:
    explicit Water(std::uint32_t layerId) : Glow7(layerId) {}
    static const Document::Filters::ParamTable* presetParamTable()
    {
        static const Document::Filters::ParamTable table = {{"Strength", Document::Filters::keyFromText("wStr"), Document::Filters::ParamInt}};
        return &table;
    }
};

} // namespace Filters
} // namespace Document
} // namespace Zelto
