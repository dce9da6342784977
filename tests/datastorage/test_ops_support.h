// Shared helpers of the operator tests: independent models of the row rules
// (products computed in double, quantisation written out per rounding) and a
// run-time dispatch from type codes to the kernel templates.
#pragma once

#include "datastorage/ops/RowKernels.h"
#include "test_reference_model.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace OpsTest {

using namespace Zelto::DataStorage;

// Which path a model describes: the vector kernels round to nearest with
// ties to even, the scalar loops add 0.5 and truncate.
enum class Path { Scalar, Vector };

inline float k8() { return static_cast<float>(1.0 / 255.0); }
inline float k16() { return static_cast<float>(1.0 / 65535.0); }
inline uint32_t fullOf(int t) { return t == kTypeU8 ? 255u : 65535u; }

// Float to an integer scale, as each path does it.
inline uint32_t quantModel(float v, uint32_t full, Path path)
{
    const float s = v * static_cast<float>(full);
    return RefModel::toInteger(s, full, path == Path::Vector ? RefModel::Rounding::NearestEven : RefModel::Rounding::HalfUp);
}

// Element value as a double (integers exact, floats widened).
template <int T> inline double asDouble(ElemT<T> v) { return static_cast<double>(v); }

// Rounded integer product at scale 255 or 65535 (no ties can occur).
inline uint32_t prodModel(uint32_t x, uint32_t y, uint32_t full)
{
    return static_cast<uint32_t>(std::llround(static_cast<double>(x) * y / full));
}

// Scale change of an integer value of working precision P into R.
inline double fromPrecision(int R, int P, double p)
{
    if (R == P)
        return p;
    if (P == kTypeU8)
        return R == kTypeU16 ? p * 257 : static_cast<double>(static_cast<float>(p) * k8());
    return R == kTypeU8 ? std::floor((p + 127) / 257) : static_cast<double>(static_cast<float>(p) * k16());
}

// Model of r = a * b (invert: r = a * (1 - b)) for one element pair.
inline double mulModel(int R, int A, int B, double a, double b, bool invert, Path path)
{
    const int P = (A == kTypeU16 || B == kTypeU16) ? kTypeU16
                : (A == kTypeU8 || B == kTypeU8)   ? kTypeU8
                                                   : kTypeF32;
    if (P == kTypeF32)
    {
        const float bb = invert ? 1.0f - static_cast<float>(b) : static_cast<float>(b);
        float p = static_cast<float>(a) * bb;
        if (path == Path::Scalar && p == 0.0f)
            p = 0.0f; // the scalar rule turns -0.0 into +0.0
        if (R == kTypeF32)
            return p;
        return quantModel(p, fullOf(R), path);
    }
    const uint32_t full = fullOf(P);
    auto toP = [&](int T, double v) -> uint32_t {
        if (T == kTypeF32)
            return quantModel(static_cast<float>(v), full, path);
        return static_cast<uint32_t>(T == P ? v : v * 257);
    };
    const uint32_t pa = toP(A, a);
    uint32_t pb;
    if (!invert)
        pb = toP(B, b);
    else if (B == kTypeF32 && path == Path::Scalar)
        pb = quantModel(1.0f - static_cast<float>(b), full, path); // complement in float first
    else
        pb = full - toP(B, b); // the kernels quantise b, then complement
    return fromPrecision(R, P, prodModel(pa, pb, full));
}

// Model of r = m * o converted to R (the alpha union with a zero operand).
inline double maskOpacityModel(int R, int M, double m, float o, Path path)
{
    if (M == kTypeF32)
    {
        const float p = static_cast<float>(m) * o;
        return R == kTypeF32 ? p : quantModel(p, fullOf(R), path);
    }
    const uint32_t q = quantModel(o, fullOf(M), path);
    return fromPrecision(R, M, prodModel(static_cast<uint32_t>(m), q, fullOf(M)));
}

inline float toFloatModel(int T, double v)
{
    if (T == kTypeF32)
        return static_cast<float>(v);
    return static_cast<float>(v) * (T == kTypeU8 ? k8() : k16());
}

// Model of r = a + m*o - a*m*o in single precision (withOpacity false: o = 1
// and no multiplication).
inline double unionModel(int R, int A, int M, double a, double m, bool withOpacity, float o, Path path)
{
    const float fa = toFloatModel(A, a);
    float fm = toFloatModel(M, m);
    if (withOpacity)
        fm = fm * o;
    const float sum = fa + fm;
    const float prod = fa * fm;
    const float v = sum - prod;
    return R == kTypeF32 ? v : quantModel(v, fullOf(R), path);
}

// ---- typed buffers --------------------------------------------------------

inline double readElem(const uint8_t* p, int type)
{
    if (type == kTypeU8)
        return *p;
    if (type == kTypeU16)
    {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

inline void writeElem(uint8_t* p, int type, double v)
{
    if (type == kTypeU8)
        *p = static_cast<uint8_t>(v);
    else if (type == kTypeU16)
    {
        const uint16_t x = static_cast<uint16_t>(v);
        std::memcpy(p, &x, 2);
    }
    else
    {
        const float f = static_cast<float>(v);
        std::memcpy(p, &f, 4);
    }
}

// A buffer of n elements of a run-time type, 16-byte aligned.
struct Buf
{
    int type = kTypeU8;
    std::vector<uint8_t> raw;
    size_t offset = 0;

    Buf(int t, size_t n) : type(t), raw(n * sizeOf(t) + 64, 0)
    {
        const uintptr_t p = reinterpret_cast<uintptr_t>(raw.data());
        offset = (16 - (p & 15)) & 15;
    }
    static size_t sizeOf(int t) { return t == kTypeU8 ? 1 : t == kTypeU16 ? 2 : 4; }
    void* ptr(size_t i = 0) { return raw.data() + offset + i * sizeOf(type); }
    double get(size_t i) const { return readElem(raw.data() + offset + i * sizeOf(type), type); }
    void set(size_t i, double v) { writeElem(raw.data() + offset + i * sizeOf(type), type, v); }
};

// Same value, bit for bit for floats (so that -0.0 and +0.0 differ).
inline bool sameValue(int type, double x, double y)
{
    if (type != kTypeF32)
        return x == y;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return std::memcmp(&fx, &fy, 4) == 0 || (std::isnan(fx) && std::isnan(fy));
}

// Test values: for u8 operand 0 and 1 together cover every pair in 65536
// elements; u16 and float mix edge values with random ones.
inline double testValue(int type, size_t i, int operand, std::mt19937& rng)
{
    if (type == kTypeU8)
        return operand == 0 ? static_cast<double>(i & 255) : static_cast<double>((i >> 8) & 255);
    if (type == kTypeU16)
    {
        static const uint16_t edges[] = {0, 1, 2, 127, 128, 129, 130, 255, 256, 257, 32767, 32768, 32769, 65279, 65534, 65535};
        if (i % 97 < 16)
            return edges[(i / 97 + i % 97 + operand) % 16];
        return static_cast<double>(rng() & 0xFFFF);
    }
    switch (i % 5)
    {
    case 0: return static_cast<float>((i / 5) % 256) * k8();
    case 1: return static_cast<float>((rng() & 0xFFFF)) * k16();
    case 2: return (static_cast<float>((i / 5) % 255) + 0.5f) / 255.0f; // near a half at u8 scale
    default: return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng);
    }
}

// Calls F::template run<R, A, B>() for the type codes given at run time.
template <class F> inline void dispatch3(int r, int a, int b, F&& f)
{
#define OPS_TEST_CASE3(R, A, B)                                                                    \
    if (r == R && a == A && b == B)                                                                \
        return f.template run<R, A, B>();
    ZELTO_OPS_TYPE_TRIPLES(OPS_TEST_CASE3)
#undef OPS_TEST_CASE3
}
template <class F> inline void dispatch2(int r, int m, F&& f)
{
#define OPS_TEST_CASE2(R, M)                                                                       \
    if (r == R && m == M)                                                                          \
        return f.template run<R, M>();
    ZELTO_OPS_TYPE_PAIRS(OPS_TEST_CASE2)
#undef OPS_TEST_CASE2
}

constexpr int kAllTypes[] = {kTypeU8, kTypeU16, kTypeF32};

} // namespace OpsTest
