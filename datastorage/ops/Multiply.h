// Multiply (r = a * b) and inverted multiply (r = a * (1 - b)) of two
// coverage channels, every value read as a fraction of its type's full value.
// Integer inputs are multiplied exactly in the precision of the finer one;
// blocks whose width is a multiple of 16 go to the vector row kernels.
// Not the multiply blend mode of layers, which composites colours with
// their alphas: that is DataProcessing_multiply of the blend families.
#pragma once

#include "datastorage/ops/BaseDataProcessing.h"
#include "datastorage/ops/RowKernels.h"

namespace Zelto {
namespace DataStorage {

template <int R = kFamilyCode, int A = kFamilyCode, int B = kFamilyCode> class DataProcessing_mul;
template <int R = kFamilyCode, int A = kFamilyCode, int B = kFamilyCode> class DataProcessing_invert_mul;

// The factories: a new member for (result, a, b), or null with the
// "unsupported parameters type" critical message.
ZELTO_DATA_PROCESSING_FAMILY(DataProcessing_mul, int32_t r, int32_t a, int32_t b);
ZELTO_DATA_PROCESSING_FAMILY(DataProcessing_invert_mul, int32_t r, int32_t a, int32_t b);

// The two multiplies: one template over Invert, the vector rows for blocks
// that suit them, the plain loop for the rest.
template <class Self, bool Invert, int R, int A, int B>
class DataProcessing_product : public DataProcessingT<Self, R, A, B>
{
public:
    // Both: a uniform zero a makes the piece zero (a copy of a).
    // Multiply: a uniform zero b makes it a copy of b.
    // Inverted: uniform zero b: a unchanged; uniform full b: zero.
    int32_t classify(const ElemT<A>* ua, const ElemT<B>* ub) const
    {
        if (ua && Ops::isZero(*ua))
            return 1;
        if constexpr (!Invert)
        {
            if (ub && Ops::isZero(*ub))
                return 2;
            return ua && ub ? ClassifyUniform : ClassifyProcess;
        }
        else
        {
            if (!ub)
                return ClassifyProcess;
            if (Ops::isZero(*ub))
                return 1;
            if (Ops::isFull<B>(*ub))
                return ClassifyUniform;
            return ua ? ClassifyUniform : ClassifyProcess;
        }
    }

    static int processTileSimd(const BlockSize* s, void* r, const void* a, const void* b)
    {
        if constexpr (Invert)
            return Ops::invMulRowsSimd<R, A, B>(s, r, a, b);
        else
            return Ops::mulRowsSimd<R, A, B>(s, r, a, b);
    }

    int process(ElemT<R>* dst, const ElemT<A>* a, const ElemT<B>* b, const BlockSize& s, uint32_t) const
    {
        if (Ops::useRowKernels(s))
            return processTileSimd(&s, dst, a, b);
        if (s.height < 1)
            return s.height;
        Ops::productRowsPlain<R, A, B, Invert>(s, dst, a, b);
        return 0;
    }
};

// The family names the factories and callers use.
template <int R, int A, int B>
class DataProcessing_mul : public DataProcessing_product<DataProcessing_mul<R, A, B>, false, R, A, B>
{
};
template <int R, int A, int B>
class DataProcessing_invert_mul : public DataProcessing_product<DataProcessing_invert_mul<R, A, B>, true, R, A, B>
{
};

// Forward to the factories.
BaseDataProcessing::ptr_t& createDataProcessing_mul(BaseDataProcessing::ptr_t& out, int32_t r, int32_t a,
                                                   int32_t b);
BaseDataProcessing::ptr_t& createDataProcessing_invert_mul(BaseDataProcessing::ptr_t& out, int32_t r,
                                                          int32_t a, int32_t b);

} // namespace DataStorage
} // namespace Zelto
