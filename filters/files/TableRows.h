#pragma once
// Lookup in the small constant tables the framework describes things with
// (palette tools, read failures): one row per key, found by a linear walk.

#include <cstddef>

namespace Zelto::Document::Filters {

// The first row whose field holds key, or null.
template <class Row, std::size_t N, class Field, class Key>
const Row* findRow(const Row (&rows)[N], Field Row::*field, const Key& key)
{
    for (const Row& row : rows)
        if (row.*field == key)
            return &row;
    return nullptr;
}

} // namespace Zelto::Document::Filters
