// What the blend operator tests share: element runs of a run-time type,
// the path override, the comparison of stored elements and the operand
// values that reach every branch of the rules.
#pragma once

#include "datastorage/SimdLevel.h"
#include "datastorage/blend/CombinerFn.h"
#include "test_reference_model.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace BlendTest {

using namespace Zelto::DataStorage;
using RefModel::Bits;
using RefModel::F32;
using RefModel::U16;
using RefModel::U8;
using Ptr = BaseDataProcessing::ptr_t;

inline bool haveKernels() { return detectedSimdLevel() > 0; }

// Forces the scalar loops (level 0) or allows the kernels, then restores.
struct PathOverride
{
    explicit PathOverride(bool vector) { setCpuSimdLevelOverride(vector ? 1 : 0); }
    ~PathOverride() { setCpuSimdLevelOverride(-1); }
};

// Takes the 16-lane kernel forms out (wide false), so that the SSSE3 forms
// run on a processor with AVX-512, or leaves them to the processor; then
// restores.
struct FormOverride
{
    explicit FormOverride(bool wide) { setCpuHasAvx512Override(wide ? -1 : 0); }
    ~FormOverride() { setCpuHasAvx512Override(-1); }
};

// The kernel forms this processor can run: SSSE3, and the 16-lane form
// where it has AVX-512.
inline std::vector<bool> kernelForms()
{
    std::vector<bool> forms{false};
    if (cpuHasAvx512())
        forms.push_back(true);
    return forms;
}

// n elements of a run-time type, starting `shift` elements past a 16-byte
// boundary, with a sentinel around them.
struct Elems
{
    int type;
    std::vector<uint8_t> raw;
    size_t offset;

    Elems(int t, size_t n, size_t shift = 0) : type(t), raw((n + 64) * size() + 64, 0xA5)
    {
        const uintptr_t p = reinterpret_cast<uintptr_t>(raw.data());
        offset = ((16 - (p & 15)) & 15) + shift * size();
    }
    size_t size() const { return type == U8 ? 1 : type == U16 ? 2 : 4; }
    void* ptr() { return raw.data() + offset; }
    Bits get(size_t i) const
    {
        Bits v = 0;
        std::memcpy(&v, raw.data() + offset + i * size(), size());
        return v;
    }
    void set(size_t i, Bits v) { std::memcpy(raw.data() + offset + i * size(), &v, size()); }
};

// Same stored element; any NaN matches any NaN.
inline bool sameBits(int type, Bits got, Bits want)
{
    if (type == F32 && std::isnan(RefModel::floatOf(got)) && std::isnan(RefModel::floatOf(want)))
        return true;
    return got == want;
}

inline std::string show(int type, Bits v)
{
    return type == F32 ? std::to_string(RefModel::floatOf(v)) + " (" + std::to_string(v) + ")" : std::to_string(v);
}

// Colour values: for u8, operand 0 (x1) and 1 (x2) together run through
// every pair over 65536 elements; u16 and float mix edges with random
// values, float also values outside 0..1 and NaN.
inline Bits colourValue(int type, size_t i, int operand, std::mt19937& rng)
{
    if (type == U8)
        return operand == 0 ? Bits(i & 255) : Bits((i >> 8) & 255);
    if (type == U16)
    {
        static const Bits edges[] = {0, 1, 127, 128, 129, 130, 257, 32767, 32768, 65407, 65408, 65534, 65535};
        return i % 7 == 0 ? edges[(i / 7) % 13] : Bits(rng() & 0xFFFF);
    }
    static const float odd[] = {0.0f, 1.0f, -0.0f, 0.5f, 1.5f, -0.25f, std::numeric_limits<float>::quiet_NaN(),
                                2.5f / 255.0f, 2.5f / 65535.0f, 1e-10f, 0.3f};
    if (i % 9 == 0)
        return RefModel::bitsOf(odd[(i / 9) % 11]);
    return RefModel::bitsOf(std::uniform_real_distribution<float>(0.0f, 1.0f)(rng));
}

// Alphas: zero, full and values between, so that every branch (zero
// coverage, num reaching ao, the quotient) occurs.
inline Bits alphaValue(int type, size_t i, std::mt19937& rng)
{
    const int pick = int((i * 7 + (i >> 6)) % 5);
    if (type == F32)
        return RefModel::bitsOf(pick == 0 ? 0.0f : pick == 1 ? 1.0f : std::uniform_real_distribution<float>(0, 1)(rng));
    const Bits full = RefModel::fullOf(type);
    return pick == 0 ? 0 : pick == 1 ? full : Bits(rng() % (full + 1));
}

inline Bits bitsOfValue(int type, double v) { return type == F32 ? RefModel::bitsOf(float(v)) : Bits(v); }

inline CombinerBase& combiner(Ptr& op) { return static_cast<CombinerBase&>(*op); }

} // namespace BlendTest
