#pragma once

// Stand-in effects under the names of the effect table, so that the window
// recognises them by class name; each is the small test effect of the
// filter tests.

#include "filters/FilterFakes.h"
#include "filters/files/EffectTable.h"
// The program builds the ice: the window meets the real one under its name.
#include "filters/ice/Ice7.h"

// The program's own rain effect is Zelto::Document::Filters::Rain; the
// stand-in takes the effect's short name at global scope (the effect table
// knows it by that name too), so that the two never share a symbol when a
// test links the program's registrations.
class Rain : public Zelto::Document::Filters::Glow7
{
    Q_OBJECT
public:
    explicit Rain(std::uint32_t layerId) : Glow7(layerId) {}
};

// The same for the water (Zelto::Document::Filters::Water in the program);
// it offers its preset parameters, as the effects do for preset files.
class Water : public Zelto::Document::Filters::Glow7
{
    Q_OBJECT
public:
    explicit Water(std::uint32_t layerId) : Glow7(layerId) {}
    static const Zelto::Document::Filters::ParamTable* presetParamTable()
    {
        static const Zelto::Document::Filters::ParamTable table = {
            {"Strength", Zelto::Document::Filters::keyFromText("wStr"), Zelto::Document::Filters::ParamInt}};
        return &table;
    }
};

namespace Zelto {
namespace Document {
namespace Filters {

using ::Rain;
using ::Water;

} // namespace Filters
} // namespace Document
} // namespace Zelto
