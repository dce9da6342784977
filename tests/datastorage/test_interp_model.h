// Reference model of the interpolation arithmetic for the interp tests,
// written from the formulas with run-time element types: samples, scale
// changes in both roundings (the loops' "add 0.5 and truncate" and the
// kernels' "nearest, ties to even"), rounded lerps and products, and tile
// buffers with a guard for writes outside a block.
#pragma once

#include "datastorage/interp/InterpKernelList.h"
#include "test_reference_model.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace InterpModel {

constexpr int U8 = -1, U16 = -2, F32 = -3;
constexpr float C8 = 0x1.010102p-8f;  // nearest float to 1/255
constexpr float C16 = 0x1.0001p-16f;  // nearest float to 1/65535

enum class Round { Trunc, Nearest };

// A sample of one of the three types.
struct S
{
    int type;
    uint32_t i;
    float f;
};
inline S u8(uint32_t v) { return {U8, v, 0.0f}; }
inline S u16(uint32_t v) { return {U16, v, 0.0f}; }
inline S f32(float v) { return {F32, 0, v}; }

inline int commonType(int a, int b) { return (a == U16 || b == U16) ? U16 : (a == U8 || b == U8) ? U8 : F32; }
inline int commonType(int a, int b, int c) { return commonType(commonType(a, b), c); }
inline int elemSize(int type) { return type == U8 ? 1 : type == U16 ? 2 : 4; }

inline uint32_t floatToInt(float f, int to, Round r)
{
    const float scale = to == U8 ? 255.0f : 65535.0f;
    return RefModel::toInteger(f * scale, uint32_t(scale),
                               r == Round::Trunc ? RefModel::Rounding::HalfUp : RefModel::Rounding::NearestEven);
}

inline S convert(S x, int to, Round r)
{
    if (x.type == to)
        return x;
    if (to == F32)
        return f32(float(x.i) * (x.type == U8 ? C8 : C16));
    if (x.type == F32)
        return {to, floatToInt(x.f, to, r), 0.0f};
    if (to == U16)
        return u16(x.i * 257u);
    return u8((x.i + 127u) / 257u);
}

// Rounded lerp in a precision; the loops add +0.0 to a float sum.
inline S lerp(S a, S b, S t, Round r)
{
    if (t.type == U8)
        return u8(((255u - t.i) * a.i + t.i * b.i + 127u) / 255u);
    if (t.type == U16)
        return u16(uint32_t((uint64_t(65535u - t.i) * a.i + uint64_t(t.i) * b.i + 32767u) / 65535u));
    const float u = 1.0f - t.f;
    const float x = u * a.f;
    const float y = t.f * b.f;
    float s = x + y;
    if (r == Round::Trunc)
        s = s + 0.0f;
    return f32(s);
}

inline S product(S a, S b, Round r)
{
    if (a.type == U8)
        return u8((a.i * b.i + 127u) / 255u);
    if (a.type == U16)
        return u16(uint32_t((uint64_t(a.i) * b.i + 32767u) / 65535u));
    float p = a.f * b.f;
    if (r == Round::Trunc)
        p = p + 0.0f;
    return f32(p);
}

// Full opacity: lerp of A, B and T in the lerp type of (A, B).
inline S maskValue(int R, S a, S b, S t, Round r)
{
    const int L = commonType(a.type, b.type);
    return convert(lerp(convert(a, L, r), convert(b, L, r), convert(t, L, r), r), R, r);
}

// General case: t * q and the lerp in the common type of (A, B, T).
inline S maskOpacityValue(int R, S a, S b, S t, S q, Round r)
{
    const int P = q.type;
    const S tp = product(convert(t, P, r), q, r);
    return convert(lerp(convert(a, P, r), convert(b, P, r), tp, r), R, r);
}

// One mix value tP of precision P, lerp in the lerp type.
inline S constantValue(int R, S a, S b, S tP, Round r)
{
    const int L = commonType(a.type, b.type);
    return convert(lerp(convert(a, L, r), convert(b, L, r), convert(tP, L, r), r), R, r);
}

// ---- tiles ---------------------------------------------------------------

// Sample access in raw memory of the sample's type.
inline S readSample(const uint8_t* p, int type)
{
    S v{type, 0, 0.0f};
    if (type == U8)
        v.i = *p;
    else if (type == U16)
    {
        uint16_t x16;
        std::memcpy(&x16, p, 2);
        v.i = x16;
    }
    else
        std::memcpy(&v.f, p, 4);
    return v;
}
inline void writeSample(uint8_t* p, S v)
{
    if (v.type == U8)
        *p = uint8_t(v.i);
    else if (v.type == U16)
    {
        const uint16_t x16 = uint16_t(v.i);
        std::memcpy(p, &x16, 2);
    }
    else
        std::memcpy(p, &v.f, 4);
}

// A 64 x 64 tile of one type with room for an offset start, filled with a
// byte pattern so that stray writes show.
struct TileBuf
{
    int type;
    std::vector<uint8_t> raw;
    explicit TileBuf(int t) : type(t), raw(size_t(64 * 64 + 64) * elemSize(t) + 16, 0xA5) {}
    uint8_t* base() { return raw.data() + ((16 - (reinterpret_cast<uintptr_t>(raw.data()) & 15)) & 15); }
    uint8_t* at(int index) { return base() + size_t(index) * elemSize(type); }
    S get(int index) { return readSample(at(index), type); }
    void set(int index, S v) { writeSample(at(index), v); }
};

inline bool sameBits(S a, S b)
{
    if (a.type != b.type)
        return false;
    if (a.type == F32)
        return std::memcmp(&a.f, &b.f, 4) == 0;
    return a.i == b.i;
}

inline double asDouble(S v) { return v.type == F32 ? double(v.f) : double(v.i); }

// A row-major image of one type, to fill channels and read them back.
struct Image
{
    int type, w, h;
    std::vector<uint8_t> raw;
    Image(int t, int width, int height) : type(t), w(width), h(height), raw(size_t(width) * height * elemSize(t)) {}
    uint8_t* at(int x, int y) { return raw.data() + (size_t(y) * w + x) * elemSize(type); }
    S get(int x, int y) { return readSample(at(x, y), type); }
    void set(int x, int y, S v) { writeSample(at(x, y), v); }
};

// Random samples; floats are mostly in 0..1, with some halves, extremes and
// values outside the range when `wild` is set.
inline S randomSample(int type, std::mt19937& rng, bool wild)
{
    if (type == U8)
        return u8(rng() & 0xFF);
    if (type == U16)
    {
        const uint32_t pick = rng() % 8;
        return u16(pick == 0 ? 0 : pick == 1 ? 65535 : rng() & 0xFFFF);
    }
    const uint32_t pick = rng() % 16;
    if (pick == 0)
        return f32(0.0f);
    if (pick == 1)
        return f32(1.0f);
    if (pick == 2) // exact halves on the 8-bit and 16-bit scales
        return f32(((rng() % 255) + 0.5f) / 255.0f);
    if (pick == 3)
        return f32(((rng() % 65535) + 0.5f) / 65535.0f);
    if (wild && pick == 4)
    {
        const float odd[] = {1.5f, -0.25f, -0.003f, 2.0f, -0.0f, std::numeric_limits<float>::quiet_NaN()};
        return f32(odd[rng() % 6]);
    }
    return f32(float(rng() & 0xFFFFFF) / float(0xFFFFFF));
}

// Every type combination of a test's checkMember<R, A, B, T>, run one after
// the other under a trace that names it.
using MemberCheck = std::pair<const char*, void (*)()>;
inline void runEachMember(const std::vector<MemberCheck>& members)
{
    ASSERT_EQ(members.size(), 81u);
    for (const MemberCheck& m : members)
    {
        SCOPED_TRACE(m.first);
        m.second();
    }
}

} // namespace InterpModel

#define ZELTO_INTERP_MEMBER_CHECK(R, A, B, T) {"<" #R "," #A "," #B "," #T ">", &checkMember<R, A, B, T>},
#define ZELTO_INTERP_ALL_MEMBER_CHECKS                                                             \
    {ZELTO_INTERP_TRIPLES(ZELTO_INTERP_MEMBER_CHECK, -1) ZELTO_INTERP_TRIPLES(ZELTO_INTERP_MEMBER_CHECK, -2) \
         ZELTO_INTERP_TRIPLES(ZELTO_INTERP_MEMBER_CHECK, -3)}
