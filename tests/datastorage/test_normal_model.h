// Shared helpers of the normal-blend tests: typed buffers addressed by run-time
// element type, element values as raw bits, and the two references, written
// out from the rules rather than from the library code: the vector kernels'
// (nearest-even rounding, full value where the numerator is not below the
// coverage, low bits kept) and the operator's element loop (add 0.5 and
// truncate, no limit).
#pragma once

#include "datastorage/normal/NormalBlend.h"
#include "test_reference_model.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace NormalTest {

using namespace Zelto::DataStorage;

constexpr int kTypes[] = {kTypeU8, kTypeU16, kTypeF32};

inline size_t sizeOf(int t) { return t == kTypeU8 ? 1 : t == kTypeU16 ? 2 : 4; }
inline uint32_t fullOf(int t) { return t == kTypeU8 ? 255u : 65535u; }
inline float k8() { return static_cast<float>(1.0 / 255.0); }
inline float k16() { return static_cast<float>(1.0 / 65535.0); }

inline uint32_t floatBits(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}
inline float bitsFloat(uint32_t b)
{
    float f;
    std::memcpy(&f, &b, 4);
    return f;
}

// An element value: the integer for u8 and u16, the bit pattern for float.
using Bits = uint32_t;

// A typed buffer whose element 0 lies `shift` elements after a 16-byte
// boundary; elements outside what a test writes keep a sentinel.
struct TBuf
{
    int type;
    std::vector<uint8_t> raw;
    size_t offset;

    TBuf(int t, size_t n, size_t shift = 0) : type(t), raw(n * sizeOf(t) + 64 + shift * sizeOf(t), 0xA5)
    {
        const uintptr_t p = reinterpret_cast<uintptr_t>(raw.data());
        offset = ((16 - (p & 15)) & 15) + shift * sizeOf(t);
    }
    void* ptr(size_t i = 0) { return raw.data() + offset + i * sizeOf(type); }
    Bits get(size_t i) const
    {
        const uint8_t* p = raw.data() + offset + i * sizeOf(type);
        if (type == kTypeU8)
            return *p;
        if (type == kTypeU16)
        {
            uint16_t v;
            std::memcpy(&v, p, 2);
            return v;
        }
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    void set(size_t i, Bits v)
    {
        uint8_t* p = raw.data() + offset + i * sizeOf(type);
        if (type == kTypeU8)
            *p = static_cast<uint8_t>(v);
        else if (type == kTypeU16)
        {
            const uint16_t x = static_cast<uint16_t>(v);
            std::memcpy(p, &x, 2);
        }
        else
            std::memcpy(p, &v, 4);
    }
    void setValue(size_t i, double v) { set(i, type == kTypeF32 ? floatBits(static_cast<float>(v)) : Bits(v)); }
};

// An element as a float fraction: one multiplication by the single-precision
// reciprocal, never a division.
inline float frac(int t, Bits v)
{
    if (t == kTypeU8)
        return static_cast<float>(v) * k8();
    if (t == kTypeU16)
        return static_cast<float>(v) * k16();
    return bitsFloat(v);
}

// ---- the kernels' conversions ---------------------------------------------

// A value at R's scale to the stored element (integers saturate).
inline Bits storeEven(int r, float v)
{
    if (r == kTypeF32)
        return floatBits(v);
    return RefModel::toInteger(v, fullOf(r), RefModel::Rounding::NearestEven);
}

inline float scaleOf(int r) { return r == kTypeU8 ? 255.0f : r == kTypeU16 ? 65535.0f : 1.0f; }

// The backdrop colour carried into R by the kernels.
inline Bits carryEven(int r, int x1, Bits v)
{
    if (r == x1)
        return v;
    if (r == kTypeF32)
        return floatBits(frac(x1, v));
    if (x1 == kTypeF32)
        return storeEven(r, bitsFloat(v) * scaleOf(r));
    if (r == kTypeU16)
        return v * 257u;
    return (v + 127u) / 257u;
}

// ---- the element loop's conversions ---------------------------------------

// trunc(v * full + 0.5) in single precision, saturated.
inline Bits quantHalfUp(int r, float v)
{
    return RefModel::toInteger(v * static_cast<float>(fullOf(r)), fullOf(r), RefModel::Rounding::HalfUp);
}

// One element converted between types as the element loop does it.
inline Bits convertLoop(int to, int from, Bits v)
{
    if (to == from)
        return v;
    if (to == kTypeF32)
        return floatBits(frac(from, v));
    if (from == kTypeF32)
        return quantHalfUp(to, bitsFloat(v));
    return to == kTypeU16 ? v * 257u : (v + 127u) / 257u;
}

// ---- the composite ------------------------------------------------------------

enum class Rounding { Loop, Kernel };

// The normal composite of one element with source alpha as, as the element
// loop (Loop) or the vector kernels (Kernel) compute it.
inline Bits compositeModel(Rounding path, int r, int x1t, int x2t, Bits x1, Bits a1, Bits x2, float as)
{
    const float a = frac(x1t, a1);
    const float sum = a + as;
    const float prod = a * as;
    const float c = sum - prod;
    if (c == 0.0f)
        return path == Rounding::Kernel ? carryEven(r, x1t, x1) : convertLoop(r, x1t, x1);
    const float p1 = a * frac(x1t, x1);
    const float p2 = 1.0f - as;
    const float p3 = p1 * p2;
    const float p4 = frac(x2t, x2) * as;
    const float n = p3 + p4;
    if (path == Rounding::Loop)
    {
        const float q = n / c;
        return r == kTypeF32 ? floatBits(q) : quantHalfUp(r, q);
    }
    float v = scaleOf(r);
    if (n < c)
    {
        v = n / c;
        if (r != kTypeF32)
            v = v * scaleOf(r);
    }
    return storeEven(r, v);
}

// ---- test data ------------------------------------------------------------

// A value of type t; with specials, floats also take values outside 0..1,
// infinities, NaN and -0.0.
inline Bits randomValue(int t, std::mt19937& rng, bool specials)
{
    const uint32_t pick = rng() % 16;
    if (t == kTypeU8)
        return pick == 0 ? 0u : pick == 1 ? 255u : rng() & 0xFFu;
    if (t == kTypeU16)
    {
        static const Bits edges[] = {0, 1, 128, 129, 130, 257, 32767, 32768, 32896, 65407, 65408, 65534, 65535};
        return pick < 3 ? edges[rng() % 13] : rng() & 0xFFFFu;
    }
    if (specials && pick == 0)
    {
        static const float odd[] = {-0.0f, -0.5f, -0.002f, 1.5f, 1.0000076f, 2.0f, -6.0f, INFINITY, -INFINITY, NAN, 1e-40f};
        return floatBits(odd[rng() % 11]);
    }
    switch (pick % 5)
    {
    case 0: return floatBits(static_cast<float>(rng() % 256) * k8());
    case 1: return floatBits(pick & 1 ? 0.0f : 1.0f);
    case 2: return floatBits((static_cast<float>(rng() % 255) + 0.5f) / 255.0f); // halves at u8 scale
    case 3: return floatBits((static_cast<float>(rng() % 65535) + 0.5f) / 65535.0f);
    default: return floatBits(std::uniform_real_distribution<float>(0.0f, 1.0f)(rng));
    }
}

// Calls f.template run<R, X1, X2, M>() for all 81 type combinations.
template <class F> inline void forAllMembers(F&& f)
{
#define NORMAL_TEST_RUN(R, X1, X2, M) f.template run<R, X1, X2, M>();
    ZELTO_NORMAL_TRIPLES(NORMAL_TEST_RUN, -1)
    ZELTO_NORMAL_TRIPLES(NORMAL_TEST_RUN, -2)
    ZELTO_NORMAL_TRIPLES(NORMAL_TEST_RUN, -3)
#undef NORMAL_TEST_RUN
}

} // namespace NormalTest
