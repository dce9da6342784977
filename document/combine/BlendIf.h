#pragma once
// The pixel operators of blend-if: each multiplies a transparency by the
// coverage of one tonal range at a tested value. Operands: result,
// transparency, then the tested channels (one; red, green, blue; or cyan,
// magenta, yellow, black), all of the element type T. Built on the stack for
// one pass of LayerCombinerFilter::createProcessor.

#include "document/combine/LayerCombiner.h"

#include "datastorage/ops/BaseDataProcessing.h"

namespace Zelto {
namespace Document {
namespace Detail {

// A range converted from the 0..255 scale: u16 values times 257, floats
// times the float nearest 1/255.
template <int T> struct BlendIfRangeOf
{
    DataStorage::ElemT<T> b0, b1, e0, e1;

    static BlendIfRangeOf from(const LayerCombinerFilter::Range& r);
    // The transparency m at tested value v: 0 outside [b0, e1], rising on
    // the lower ramp (tested first), falling on the upper one, else m.
    DataStorage::ElemT<T> apply(DataStorage::ElemT<T> v, DataStorage::ElemT<T> m) const;
};

// A fully transparent piece stays as it is; uniform inputs give one value.
template <int T, class... U>
std::int32_t blendIfClassify(const DataStorage::ElemT<T>* transparency, const U*... tested)
{
    if (transparency && *transparency == DataStorage::ElemT<T>(0))
        return 1;
    return transparency && ((tested != nullptr) && ...) ? DataStorage::ClassifyUniform : DataStorage::ClassifyProcess;
}

template <int T>
class DP_BlendIf : public DataStorage::DataProcessingT<DP_BlendIf<T>, T, T, T>
{
public:
    explicit DP_BlendIf(const BlendIfRangeOf<T>& r) : range(r) {}
    std::int32_t classify(const DataStorage::ElemT<T>* m, const DataStorage::ElemT<T>* v) const
    {
        return blendIfClassify<T>(m, v);
    }
    int process(DataStorage::ElemT<T>* r, const DataStorage::ElemT<T>* m, const DataStorage::ElemT<T>* v,
                const DataStorage::BlockSize& s, std::uint32_t);

    const BlendIfRangeOf<T> range;
};

template <int T>
class DP_BlendIf_RGB : public DataStorage::DataProcessingT<DP_BlendIf_RGB<T>, T, T, T, T, T>
{
public:
    explicit DP_BlendIf_RGB(const BlendIfRangeOf<T>& r) : range(r) {}
    std::int32_t classify(const DataStorage::ElemT<T>* m, const DataStorage::ElemT<T>* r,
                          const DataStorage::ElemT<T>* g, const DataStorage::ElemT<T>* b) const
    {
        return blendIfClassify<T>(m, r, g, b);
    }
    int process(DataStorage::ElemT<T>* out, const DataStorage::ElemT<T>* m, const DataStorage::ElemT<T>* r,
                const DataStorage::ElemT<T>* g, const DataStorage::ElemT<T>* b, const DataStorage::BlockSize& s,
                std::uint32_t);

    const BlendIfRangeOf<T> range;
};

template <int T>
class DP_BlendIf_CMYK : public DataStorage::DataProcessingT<DP_BlendIf_CMYK<T>, T, T, T, T, T, T>
{
public:
    explicit DP_BlendIf_CMYK(const BlendIfRangeOf<T>& r) : range(r) {}
    std::int32_t classify(const DataStorage::ElemT<T>* m, const DataStorage::ElemT<T>* c,
                          const DataStorage::ElemT<T>* mg, const DataStorage::ElemT<T>* y,
                          const DataStorage::ElemT<T>* k) const
    {
        return blendIfClassify<T>(m, c, mg, y, k);
    }
    int process(DataStorage::ElemT<T>* out, const DataStorage::ElemT<T>* m, const DataStorage::ElemT<T>* c,
                const DataStorage::ElemT<T>* mg, const DataStorage::ElemT<T>* y, const DataStorage::ElemT<T>* k,
                const DataStorage::BlockSize& s, std::uint32_t);

    const BlendIfRangeOf<T> range;
};

} // namespace Detail
} // namespace Document
} // namespace Zelto
