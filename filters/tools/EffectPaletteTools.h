#pragma once
// One row of an effect's own tool table (the tools it adds to the palette
// before the framework's), and the lookup by tool id that palette texts,
// icons and the current tool's name share.

#include "filters/files/TableRows.h"

#include <cstddef>
#include <cstdint>

namespace Zelto::Document::Filters {

struct PaletteTool
{
    std::uint32_t id;
    const char* text;
    const char* tip;
    const char* icon;
    std::uint32_t penKind;
};

template <std::size_t N>
const PaletteTool* findPaletteTool(const PaletteTool (&tools)[N], std::uint32_t id)
{
    return findRow(tools, &PaletteTool::id, id);
}

} // namespace Zelto::Document::Filters
