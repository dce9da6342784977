#pragma once
// The cache keys of the mask-painted renders' layers.

#include "filters/frame/MaskEffectShell.h"

#include <cstdint>
#include <initializer_list>

namespace Zelto::Document::Filters {

// The key of a layer made from values, for strokes of the given revision on
// an image of w x h.
inline RenderCacheKey renderCacheKey(std::initializer_list<std::int32_t> values, std::uint32_t revision, int w, int h)
{
    RenderCacheKey k;
    k.values = QVector<std::int32_t>(values);
    k.revision = revision;
    k.width = w;
    k.height = h;
    return k;
}

} // namespace Zelto::Document::Filters
