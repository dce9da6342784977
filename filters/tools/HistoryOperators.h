#pragma once
// The filter-local pixel operators of the pen jobs: the strength-weighted
// inverted multiply of the shield eraser and the premultiplied
// interpolation with a fixed opacity of the History Brush, and the passes
// that apply them (and the alpha blend of the shield pen) over a region.

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "datastorage/interp/PremulInterpolation.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include <cstdint>

namespace Zelto::Document::Filters {

using DataStorage::BaseDataProcessing;
using DataStorage::BlockSize;
using DataStorage::ElemT;

// R = A * (1 - B * p / 100), 8-bit result and A, 16-bit B, p a percent.
// The rounding constant is a quarter of the divisor less 25, not a half:
// results are biased downwards, and strokes saved with it depend on that.
template <int R = DataStorage::kFamilyCode, int A = DataStorage::kFamilyCode, int B = DataStorage::kFamilyCode>
class DP_invert_mul;

template <>
class DP_invert_mul<-1, -1, -2> : public DataStorage::DataProcessingT<DP_invert_mul<-1, -1, -2>, -1, -1, -2>
{
public:
    // Callers clamp: below 1 gives 0, above 100 gives 100.
    explicit DP_invert_mul(int percent) : m_percent(std::uint8_t(percent < 1 ? 0 : percent > 100 ? 100 : percent)) {}

    bool needsClassify() const override { return false; }

    static std::uint8_t element(std::uint8_t a, std::uint16_t b, std::uint32_t p)
    {
        const std::uint64_t num = (std::uint64_t(6553500u - std::uint32_t(b) * p) * a + 1638350u);
        return std::uint8_t(num / 6553500u);
    }

    std::int32_t classify(const std::uint8_t* ua, const std::uint16_t* ub) const
    {
        if (ua && ub)
            return DataStorage::ClassifyUniform;
        if (ua && *ua == 0)
            return 1;
        if (!ub)
            return DataStorage::ClassifyProcess;
        if (*ub == 0)
            return 1;
        if (*ub == 65535 && m_percent == 100)
            return DataStorage::ClassifyUniform;
        return DataStorage::ClassifyProcess;
    }

    int process(std::uint8_t* dst, const std::uint8_t* a, const std::uint16_t* b, const BlockSize& s, std::uint32_t)
    {
        for (std::int32_t y = 0; y < s.height; ++y) {
            for (std::int32_t x = 0; x < s.width; ++x)
                dst[x] = element(a[x], b[x], m_percent);
            dst += DataStorage::kTileSide;
            a += DataStorage::kTileSide;
            b += DataStorage::kTileSide;
        }
        return 0;
    }

    std::uint8_t percent() const { return m_percent; }

private:
    const std::uint8_t m_percent;
};

// The History Brush's interpolation from (x1, a1) towards (x2, a2) by t x
// opacity: the arithmetic of the storage layer's operator, with an opacity
// fixed when the object is built (setOpacity leaves it).
template <int R, int P1, int P2, int T>
class DataProcessing_ipol5 : public DataStorage::DataProcessing_ipol5<R, P1, P2, T>
{
public:
    explicit DataProcessing_ipol5(float opacity) { this->m_opacity = opacity; }
    void setOpacity(float) override {}
};

// History Brush: every colour channel of the result := interpolation from
// the snapshot towards the source by the history mask, alpha likewise.
void applyHistoryBrush(DataStorage::PixelPlane& result, const DataStorage::PixelPlane& snapshot,
                       const DataStorage::PixelPlane& source, const DataStorage::DataChannel& historyMask,
                       const DataStorage::RectSet& region, float opacity);
// Shield pen: work := snapshot + m * o - snapshot * m * o.
void applyShieldPen(DataStorage::DataChannel& work, const DataStorage::DataChannel& snapshot,
                    const DataStorage::DataChannel& historyMask, const DataStorage::RectSet& region, float opacity);
// Shield eraser: work := DP_invert_mul(snapshot, history mask, percent).
void applyShieldEraser(DataStorage::DataChannel& work, const DataStorage::DataChannel& snapshot,
                       const DataStorage::DataChannel& historyMask, const DataStorage::RectSet& region, int percent);

} // namespace Zelto::Document::Filters
