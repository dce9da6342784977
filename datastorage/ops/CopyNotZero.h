// Conditional copy: the source is copied into the result wherever the mask
// meets the condition; elsewhere the result keeps its elements.
#pragma once

#include "datastorage/ops/BaseDataProcessing.h"

namespace Zelto {
namespace DataStorage {

// Condition of the copy: the mask element is not zero (a float -0.0 is zero,
// NaN is not).
struct internalFuncNotZero
{
    template <class T> static bool test(T m) { return !(m == T(0)); }
};

template <class Cond, int R, int A, int B>
class DataProcessing_copy_if : public DataProcessingT<DataProcessing_copy_if<Cond, R, A, B>, R, A, B>
{
public:
    // A uniform mask decides the whole piece: copy the source or leave it.
    int32_t classify(const ElemT<A>*, const ElemT<B>* ub) const
    {
        if (!ub)
            return ClassifyProcess;
        return Cond::test(*ub) ? 1 : ClassifyLeave;
    }

    int process(ElemT<R>* dst, const ElemT<A>* a, const ElemT<B>* b, const BlockSize& s, uint32_t) const
    {
        for (int32_t y = 0; y < s.height; ++y)
        {
            for (int32_t x = 0; x < s.width; ++x)
                if (Cond::test(b[x]))
                    dst[x] = Ops::convertElem<R, A>(a[x]);
            dst += kTileSide;
            a += kTileSide;
            b += kTileSide;
        }
        return 0;
    }
};

template <int R = kFamilyCode, int A = kFamilyCode, int B = kFamilyCode> class DataProcessing_copy_not_zero;

// The factory: a new member for (result, source, mask), or null with the
// "unsupported parameters type" critical message.
ZELTO_DATA_PROCESSING_FAMILY(DataProcessing_copy_not_zero, int32_t r, int32_t a, int32_t b);

template <int R, int A, int B>
class DataProcessing_copy_not_zero : public DataProcessing_copy_if<internalFuncNotZero, R, A, B>
{
};

// Forwards to the factory.
BaseDataProcessing::ptr_t& createDataProcessing_copy_not_zero(BaseDataProcessing::ptr_t& out, int32_t r,
                                                             int32_t a, int32_t b);

} // namespace DataStorage
} // namespace Zelto
