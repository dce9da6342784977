#include "cmm/ColorFormat.h"

#include "cmm/CmmLog.h"

#include <algorithm>

namespace Zelto {
namespace CMM {

using DataStorage::ChannelPair;
using DataStorage::PixelFormat;

namespace {

struct sColorSet
{
    uint32_t mask;
    uint32_t space;
    uint32_t ids[4];
    uint32_t count;
};

const sColorSet kSets[4] = {
    {0x2u, Fmt::SpaceGray, {1, 0, 0, 0}, 1},
    {0x1Cu, Fmt::SpaceRGB, {2, 3, 4, 0}, 3},
    {0x1E0u, Fmt::SpaceCMYK, {5, 6, 7, 8}, 4},
    {0xE00u, Fmt::SpaceLab, {9, 10, 11, 0}, 3},
};

inline bool isColorId(uint32_t id) { return id >= 1 && id <= 12; }

}  // namespace

uint32_t toCmmFormat(const PixelFormat& f)
{
    if (f.count <= 0)
        return 0;
    if (f.commonType == 0) {
        ZCMM_CRITICAL("Not identical pixel type in Zelto pixel format not supported\n");
        return 0;
    }
    const uint32_t colorPart = f.channelMask() & 0x1FFEu;
    const sColorSet* set = nullptr;
    for (const auto& s : kSets)
        if (s.mask == colorPart)
            set = &s;
    if (!set)
        return 0;
    bool descending = false;
    if (set->count > 1) {
        int prev = f.index[set->ids[0]];
        int step = 0;
        for (uint32_t k = 1; k < set->count; ++k) {
            const int pos = f.index[set->ids[k]];
            const int d = pos - prev;
            if ((d != 1 && d != -1) || (step && d != step))
                return 0;
            step = d;
            prev = pos;
        }
        descending = step == -1;
    }
    uint32_t sample;
    switch (f.commonType) {
    case -1: sample = Fmt::Sample8; break;
    case -2: sample = Fmt::Sample16; break;
    case -3: sample = Fmt::SampleFloat; break;
    default: return 0;
    }
    // Distinct ids: a repeated id counts once.
    uint32_t distinct = 0, seen = 0;
    bool placeholderSeen = false;
    for (int i = 0; i < f.count; ++i) {
        const uint32_t id = f.pairs[i].id;
        if (id == 0) {
            distinct += placeholderSeen ? 0 : 1;
            placeholderSeen = true;
        } else if (!(seen & (1u << (id & 31)))) {
            seen |= 1u << (id & 31);
            ++distinct;
        }
    }
    const uint32_t extras = distinct - set->count;
    bool rot = false;
    if (extras) {
        const int n = f.count;
        if (extras > uint32_t(n))
            return 0;
        if (!isColorId(f.pairs[n - 1].id)) {
            for (uint32_t k = 0; k < extras; ++k)
                if (isColorId(f.pairs[n - 1 - int(k)].id))
                    return 0;
            rot = descending;
        } else {
            for (uint32_t k = 0; k < extras; ++k)
                if (isColorId(f.pairs[k].id))
                    return 0;
            rot = !descending;
        }
    }
    return Fmt::make(set->space, set->count, sample, extras % 8, descending, rot);
}

PixelFormat fromCmmFormat(uint32_t code)
{
    if (Fmt::flavour(code)) {
        ZCMM_CRITICAL("CMM Flavor in color format not supported\n");
        return PixelFormat(0u, -1);
    }
    const uint32_t size = Fmt::sampleSize(code);
    if (size >= 3)
        return PixelFormat(0u, -1);
    const int32_t type = size == 0 ? -3 : size == 1 ? -1 : -2;
    const sColorSet* set = nullptr;
    for (const auto& s : kSets)
        if (s.space == Fmt::colorSpace(code))
            set = &s;
    if (!set)
        return PixelFormat(0u, type);
    ChannelPair list[17];
    int n = 0;
    for (uint32_t k = 0; k < set->count; ++k)
        list[n++] = ChannelPair{set->ids[k], type};
    if (Fmt::extraChannels(code) == 1)
        list[n++] = ChannelPair{13, type};
    if (n > 1 && Fmt::rotate(code))
        std::rotate(list, list + n - 1, list + n);
    if (n > 1 && Fmt::reverse(code))
        std::reverse(list, list + n);
    list[n] = ChannelPair{uint32_t(-1), 0};
    return PixelFormat(list);
}

}  // namespace CMM
}  // namespace Zelto
