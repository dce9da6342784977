// Element types of the per-tile operators and the scalar arithmetic they
// share: rounded products by 255 and 65535, scale changes and the scalar
// float quantisation (multiply, add 0.5, truncate, saturate).
#pragma once

#include "datastorage/PlainLoop.h"

#include <cstdint>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Zelto {
namespace DataStorage {

// Element type codes the operators accept. The type is named: the codes
// appear in dependent template signatures (ScalarArg<P>, commonType), and an
// unnamed enum there mangles differently in each translation unit under some
// compilers, so explicit instantiations would not match their uses.
enum ElemCode : int32_t { kTypeU8 = -1, kTypeU16 = -2, kTypeF32 = -3, kTypeF64 = -4 };

// Size of a block handed to an operator or a row kernel: width first.
struct BlockSize
{
    int32_t width;
    int32_t height;
};

// Rows of every block lie 64 elements of their own type apart.
constexpr int kTileSide = 64;

template <int Code> struct ElemTraits;
template <> struct ElemTraits<kTypeU8>
{
    using type = uint8_t;
    static constexpr type full() { return 255; }
};
template <> struct ElemTraits<kTypeU16>
{
    using type = uint16_t;
    static constexpr type full() { return 65535; }
};
template <> struct ElemTraits<kTypeF32>
{
    using type = float;
    static constexpr type full() { return 1.0f; }
};

template <int Code> using ElemT = typename ElemTraits<Code>::type;

namespace Ops {

// Nearest single-precision values to 1/255 and 1/65535 (0x3B808081, 0x37800080),
// usable in constant expressions.
constexpr float K8f = 0x1.010102p-8f;
constexpr float K16f = 0x1.0001p-16f;

// Truncation toward zero to a 32-bit integer as the processor does it: values
// outside the range (and NaN) give INT32_MIN instead of undefined behaviour.
inline int32_t truncToI32(float v)
{
#if defined(__SSE2__)
    return _mm_cvttss_si32(_mm_set_ss(v));
#else
    if (!(v > -2147483904.0f && v < 2147483648.0f))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
#endif
}

inline uint32_t mul8(uint32_t x, uint32_t y) { return (x * y * 32897u + 4177919u) >> 23; }
inline uint32_t mul16(uint32_t x, uint32_t y) { return (x * y + 32767u) / 65535u; }
inline uint32_t widen8to16(uint32_t x) { return x * 257u; }
inline uint32_t narrow16to8(uint32_t p) { return (p + 127u) / 257u; }

// Scalar quantisation: v * full + 0.5 in single precision, truncated,
// saturated to 0..full; NaN gives 0. A float brighter than 1 stays at full
// instead of wrapping to its low bits.
inline uint32_t quantiseTo(float v, float full)
{
    float s = v * full;
    s = s + 0.5f;
    if (!(s >= 1.0f))
        return 0;
    if (s >= full)
        return static_cast<uint32_t>(full);
    return static_cast<uint32_t>(truncToI32(s));
}
inline uint8_t q8(float v) { return static_cast<uint8_t>(quantiseTo(v, 255.0f)); }
inline uint16_t q16(float v) { return static_cast<uint16_t>(quantiseTo(v, 65535.0f)); }
// Complement taken in float before quantising.
inline uint8_t iq8(float b)
{
    float c = 1.0f - b;
    return q8(c);
}
inline uint16_t iq16(float b)
{
    float c = 1.0f - b;
    return q16(c);
}
inline float fu8(uint32_t x) { return static_cast<float>(x) * K8f; }
inline float fu16(uint32_t x) { return static_cast<float>(x) * K16f; }

// Zero and full tests: integer compare for integers, IEEE compare for float
// (-0.0 is zero, NaN is neither zero nor full).
template <class T> inline bool isZero(T v) { return v == T(0); }
template <int Code> inline bool isFull(ElemT<Code> v) { return v == ElemTraits<Code>::full(); }

// Conversion of one element between the operator types, as the scalar element
// conversion does it.
template <int To, int From> inline ElemT<To> convertElem(ElemT<From> v)
{
    if constexpr (To == From)
        return v;
    else if constexpr (To == kTypeU8 && From == kTypeU16)
        return static_cast<uint8_t>(narrow16to8(v));
    else if constexpr (To == kTypeU8 && From == kTypeF32)
        return q8(v);
    else if constexpr (To == kTypeU16 && From == kTypeU8)
        return static_cast<uint16_t>(widen8to16(v));
    else if constexpr (To == kTypeU16 && From == kTypeF32)
        return q16(v);
    else if constexpr (To == kTypeF32 && From == kTypeU8)
        return fu8(v);
    else
        return fu16(v);
}

// Working precision of a product of two operands: u16 when either is u16,
// u8 when either is u8, float only for two float operands.
template <int A, int B> constexpr int workPrecision()
{
    return (A == kTypeU16 || B == kTypeU16) ? kTypeU16
         : (A == kTypeU8 || B == kTypeU8)   ? kTypeU8
                                            : kTypeF32;
}

// Operand brought to working precision P.
template <int P, int T> inline ElemT<P> toPrecision(ElemT<T> v) { return convertElem<P, T>(v); }

// Rounded product in precision P. The float product adds +0.0 twice so that
// a negative-zero product becomes +0.0.
template <int P> inline ElemT<P> productIn(ElemT<P> x, ElemT<P> y)
{
    if constexpr (P == kTypeU8)
        return static_cast<uint8_t>(mul8(x, y));
    else if constexpr (P == kTypeU16)
        return static_cast<uint16_t>(mul16(x, y));
    else
    {
        float p = x * y;
        p = p + 0.0f;
        p = p + 0.0f;
        return p;
    }
}

// Complement of operand b in precision P (full - b); a float b is
// complemented in float before it is quantised.
template <int P, int T> inline ElemT<P> complementIn(ElemT<T> b)
{
    if constexpr (P == kTypeF32)
        return 1.0f - b;
    else if constexpr (T == kTypeF32)
        return P == kTypeU8 ? ElemT<P>(iq8(b)) : ElemT<P>(iq16(b));
    else
        return static_cast<ElemT<P>>(ElemTraits<P>::full() - toPrecision<P, T>(b));
}

// Runs a per-element rule over a block whose rows lie one tile row apart in
// every buffer; the rule takes the input elements and returns the result.
template <class R, class Fn, class... In>
inline void forEachElement(const BlockSize& s, R* dst, Fn&& fn, const In*... src)
{
    for (int32_t y = 0; y < s.height; ++y)
    {
        for (int32_t x = 0; x < s.width; ++x)
            dst[x] = fn(src[x]...);
        dst += kTileSide;
        ((src += kTileSide), ...);
    }
}

// The same walk for the plain loops that stand beside a vector kernel: kept
// element by element (see PlainLoop.h). The rule is inlined into it.
template <class R, class Fn, class... In>
ZELTO_PLAIN_LOOP void forEachElementPlain(const BlockSize& s, R* dst, Fn fn, const In*... src)
{
    forEachElement(s, dst, fn, src...);
}

} // namespace Ops
} // namespace DataStorage
} // namespace Zelto

// Lists of the operator type combinations, for explicit instantiation and
// for the factories: X(r, a) over the nine pairs, X(r, a, b) over the 27 triples.
#define ZELTO_OPS_TYPE_PAIRS(X)                                                                    \
    X(-1, -1) X(-1, -2) X(-1, -3) X(-2, -1) X(-2, -2) X(-2, -3) X(-3, -1) X(-3, -2) X(-3, -3)
#define ZELTO_OPS_TYPE_TRIPLES_R(X, R)                                                             \
    X(R, -1, -1) X(R, -1, -2) X(R, -1, -3) X(R, -2, -1) X(R, -2, -2) X(R, -2, -3) X(R, -3, -1)     \
        X(R, -3, -2) X(R, -3, -3)
#define ZELTO_OPS_TYPE_TRIPLES(X)                                                                  \
    ZELTO_OPS_TYPE_TRIPLES_R(X, -1) ZELTO_OPS_TYPE_TRIPLES_R(X, -2) ZELTO_OPS_TYPE_TRIPLES_R(X, -3)
