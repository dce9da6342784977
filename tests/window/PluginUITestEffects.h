#pragma once

// Stand-in effects under the names of the effect table, so that the window
// recognises them by class name; each is the small test effect of the
// filter tests.

#include "filters/FilterFakes.h"

namespace Zelto {
namespace Document {
namespace Filters {

class Rain : public Glow7
{
    Q_OBJECT
public:
    explicit Rain(std::uint32_t layerId) : Glow7(layerId) {}
};

class Water : public Glow7
{
    Q_OBJECT
public:
    explicit Water(std::uint32_t layerId) : Glow7(layerId) {}
};

class Ice7 : public Glow7
{
    Q_OBJECT
public:
    explicit Ice7(std::uint32_t layerId) : Glow7(layerId) {}
};

} // namespace Filters
} // namespace Document
} // namespace Zelto
