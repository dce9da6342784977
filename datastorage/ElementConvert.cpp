#include "datastorage/ElementConvert.h"

#include <climits>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) || defined(__i386__)
#define ZELTO_X86 1
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

#include "datastorage/DsLog.h"
#include "datastorage/PlainLoop.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/SimdTarget.h"

namespace Zelto {
namespace DataStorage {

const float K8f = 1.0f / 255.0f;
const float K16f = 1.0f / 65535.0f;

namespace Scalar {

namespace {
// Truncation toward zero without undefined behaviour: out-of-range and NaN
// inputs give the processor's "integer indefinite" value INT_MIN.
template <class T> inline std::int32_t truncToInt(T x)
{
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);
#ifdef ZELTO_X86
    if constexpr (std::is_same_v<T, float>)
        return _mm_cvtt_ss2si(_mm_set_ss(x));
    else
        return _mm_cvttsd_si32(_mm_set_sd(x));
#else
    // Anything above `below` truncates to INT32_MIN or more.
    const T below = std::is_same_v<T, float> ? T(-2147483904.0f) : T(-2147483649.0);
    if (!(x > below && x < T(2147483648.0)))
        return INT_MIN;
    return std::int32_t(x);
#endif
}
} // namespace

float u8ToF32(std::uint8_t v) { return float(v) * K8f; }
float u16ToF32(std::uint16_t v) { return float(v) * K16f; }
std::uint8_t f32ToU8(float x) { return std::uint8_t(truncToInt(x * 255.0f + 0.5f)); }
std::uint16_t f32ToU16(float x) { return std::uint16_t(truncToInt(x * 65535.0f + 0.5f)); }
std::uint8_t f64ToU8(double x) { return std::uint8_t(truncToInt(x * 255.0 + 0.5)); }
std::uint16_t f64ToU16(double x) { return std::uint16_t(truncToInt(x * 65535.0 + 0.5)); }

} // namespace Scalar

// ---------------------------------------------------------------------------
// Row kernels

namespace Simd {

#ifdef ZELTO_X86

namespace {
inline bool aligned16(const void* a, const void* b)
{
    return ((reinterpret_cast<std::uintptr_t>(a) | reinterpret_cast<std::uintptr_t>(b)) & 15) == 0;
}

// One kernel body instantiated for aligned (streaming) and unaligned access.
template <bool Aligned>
struct Mem
{
    static inline __m128i load(const void* p)
    {
        return Aligned ? _mm_load_si128(static_cast<const __m128i*>(p))
                       : _mm_loadu_si128(static_cast<const __m128i*>(p));
    }
    static inline __m128 loadps(const float* p) { return Aligned ? _mm_load_ps(p) : _mm_loadu_ps(p); }
    static inline void store(void* p, __m128i v)
    {
        if (Aligned)
            _mm_stream_si128(static_cast<__m128i*>(p), v);
        else
            _mm_storeu_si128(static_cast<__m128i*>(p), v);
    }
    static inline void storeps(float* p, __m128 v)
    {
        if (Aligned)
            _mm_stream_ps(p, v);
        else
            _mm_storeu_ps(p, v);
    }
    // Streaming stores are weakly ordered: fence them before the data is
    // handed to anyone else.
    static inline void finish()
    {
        if (Aligned)
            _mm_sfence();
    }
};

ZELTO_SSSE3_BEGIN

// Eight 16-bit lanes of v as floats times k, stored at dst .. dst + 7.
template <bool A> inline void storeU16LanesAsF32(float* dst, __m128i v, __m128 k)
{
    const __m128i zero = _mm_setzero_si128();
    Mem<A>::storeps(dst, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(v, zero)), k));
    Mem<A>::storeps(dst + 4, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(v, zero)), k));
}

// Sixteen floats from src times k, rounded to 32-bit integers, four to a vector.
struct Ints16
{
    __m128i v[4];
};
template <bool A> inline Ints16 scaledInts16(const float* src, __m128 k)
{
    Ints16 r;
    for (int j = 0; j < 4; ++j)
        r.v[j] = _mm_cvtps_epi32(_mm_mul_ps(Mem<A>::loadps(src + 4 * j), k));
    return r;
}

// The walk of every row kernel: block(i) for each whole block of 16
// elements from i on, the streaming stores fenced after. Returns how many
// elements it converted.
template <bool A, class Block> inline int eachBlockOf16(int count, Block&& block)
{
    const int done = count / 16 * 16;
    for (int i = 0; i < done; i += 16)
        block(i);
    Mem<A>::finish();
    return done;
}

template <bool A> int u8ToU16(int count, std::uint16_t* dst, const std::uint8_t* src)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i k257 = _mm_set1_epi16(257);
    return eachBlockOf16<A>(count, [&](int i) {
        const __m128i v = Mem<A>::load(src + i);
        Mem<A>::store(dst + i, _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), k257));
        Mem<A>::store(dst + i + 8, _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), k257));
    });
}

template <bool A> int u8ToF32(int count, float* dst, const std::uint8_t* src)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128 k = _mm_set1_ps(K8f);
    return eachBlockOf16<A>(count, [&](int i) {
        const __m128i v = Mem<A>::load(src + i);
        storeU16LanesAsF32<A>(dst + i, _mm_unpacklo_epi8(v, zero), k);
        storeU16LanesAsF32<A>(dst + i + 8, _mm_unpackhi_epi8(v, zero), k);
    });
}

template <bool A> int u16ToU8(int count, std::uint8_t* dst, const std::uint16_t* src)
{
    const __m128i k127 = _mm_set1_epi16(127);
    const __m128i kMul = _mm_set1_epi16(short(65281));
    return eachBlockOf16<A>(count, [&](int i) {
        __m128i a = _mm_adds_epu16(Mem<A>::load(src + i), k127);
        __m128i b = _mm_adds_epu16(Mem<A>::load(src + i + 8), k127);
        a = _mm_srli_epi16(_mm_mulhi_epu16(a, kMul), 8);
        b = _mm_srli_epi16(_mm_mulhi_epu16(b, kMul), 8);
        Mem<A>::store(dst + i, _mm_packus_epi16(a, b));
    });
}

template <bool A> int u16ToF32(int count, float* dst, const std::uint16_t* src)
{
    const __m128 k = _mm_set1_ps(K16f);
    return eachBlockOf16<A>(count, [&](int i) {
        storeU16LanesAsF32<A>(dst + i, Mem<A>::load(src + i), k);
        storeU16LanesAsF32<A>(dst + i + 8, Mem<A>::load(src + i + 8), k);
    });
}

template <bool A> int f32ToU8(int count, std::uint8_t* dst, const float* src)
{
    const __m128 k = _mm_set1_ps(255.0f);
    const __m128i mask = _mm_set1_epi16(0x00FF);
    return eachBlockOf16<A>(count, [&](int i) {
        const Ints16 q = scaledInts16<A>(src + i, k);
        const __m128i w0 = _mm_and_si128(_mm_packs_epi32(q.v[0], q.v[1]), mask);
        const __m128i w1 = _mm_and_si128(_mm_packs_epi32(q.v[2], q.v[3]), mask);
        Mem<A>::store(dst + i, _mm_packus_epi16(w0, w1));
    });
}

template <bool A> int f32ToU16(int count, std::uint16_t* dst, const float* src)
{
    const __m128 k = _mm_set1_ps(65535.0f);
    // Low two bytes of each 32-bit integer, gathered into the low or the high
    // half of a vector.
    const __m128i lowHalf = _mm_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i highHalf = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 4, 5, 8, 9, 12, 13);
    return eachBlockOf16<A>(count, [&](int i) {
        const Ints16 q = scaledInts16<A>(src + i, k);
        Mem<A>::store(dst + i, _mm_or_si128(_mm_shuffle_epi8(q.v[0], lowHalf), _mm_shuffle_epi8(q.v[1], highHalf)));
        Mem<A>::store(dst + i + 8, _mm_or_si128(_mm_shuffle_epi8(q.v[2], lowHalf), _mm_shuffle_epi8(q.v[3], highHalf)));
    });
}

ZELTO_SSSE3_END

template <class D, class S>
inline int dispatch(int count, D* dst, const S* src, int (*aligned)(int, D*, const S*),
                    int (*unaligned)(int, D*, const S*))
{
    if (count < 16)
        return 0;
    if (cpuSimdLevel() <= 0)
        return 0; // never run vector code on a processor without it
    return aligned16(dst, src) ? aligned(count, dst, src) : unaligned(count, dst, src);
}
} // namespace

int convertRowU8ToU16(int count, std::uint16_t* dst, const std::uint8_t* src)
{
    return dispatch(count, dst, src, u8ToU16<true>, u8ToU16<false>);
}
int convertRowU8ToF32(int count, float* dst, const std::uint8_t* src)
{
    return dispatch(count, dst, src, u8ToF32<true>, u8ToF32<false>);
}
int convertRowU16ToU8(int count, std::uint8_t* dst, const std::uint16_t* src)
{
    return dispatch(count, dst, src, u16ToU8<true>, u16ToU8<false>);
}
int convertRowU16ToF32(int count, float* dst, const std::uint16_t* src)
{
    return dispatch(count, dst, src, u16ToF32<true>, u16ToF32<false>);
}
int convertRowF32ToU8(int count, std::uint8_t* dst, const float* src)
{
    return dispatch(count, dst, src, f32ToU8<true>, f32ToU8<false>);
}
int convertRowF32ToU16(int count, std::uint16_t* dst, const float* src)
{
    return dispatch(count, dst, src, f32ToU16<true>, f32ToU16<false>);
}

#else // no vector kernels on this processor family

int convertRowU8ToU16(int, std::uint16_t*, const std::uint8_t*) { return 0; }
int convertRowU8ToF32(int, float*, const std::uint8_t*) { return 0; }
int convertRowU16ToU8(int, std::uint8_t*, const std::uint16_t*) { return 0; }
int convertRowU16ToF32(int, float*, const std::uint16_t*) { return 0; }
int convertRowF32ToU8(int, std::uint8_t*, const float*) { return 0; }
int convertRowF32ToU16(int, std::uint16_t*, const float*) { return 0; }

#endif

} // namespace Simd

// ---------------------------------------------------------------------------
// Element conversion

namespace {

// Index 0..3 for the types -1..-4.
inline int typeIndex(std::int32_t t) { return -t - 1; }

template <class D, class S>
struct Elem;
#define ZELTO_ELEM(D, S, expr)                                                                     \
    template <>                                                                                    \
    struct Elem<D, S>                                                                              \
    {                                                                                              \
        static inline D conv(S v) { return expr; }                                                 \
    };
ZELTO_ELEM(std::uint16_t, std::uint8_t, Scalar::u8ToU16(v))
ZELTO_ELEM(float, std::uint8_t, Scalar::u8ToF32(v))
ZELTO_ELEM(double, std::uint8_t, double(v) * K8d)
ZELTO_ELEM(std::uint8_t, std::uint16_t, Scalar::u16ToU8(v))
ZELTO_ELEM(float, std::uint16_t, Scalar::u16ToF32(v))
ZELTO_ELEM(double, std::uint16_t, double(v) * K16d)
ZELTO_ELEM(std::uint8_t, float, Scalar::f32ToU8(v))
ZELTO_ELEM(std::uint16_t, float, Scalar::f32ToU16(v))
ZELTO_ELEM(double, float, double(v))
ZELTO_ELEM(std::uint8_t, double, Scalar::f64ToU8(v))
ZELTO_ELEM(std::uint16_t, double, Scalar::f64ToU16(v))
ZELTO_ELEM(float, double, float(v))
#undef ZELTO_ELEM

// Row kernel of a pair, or none.
template <class D, class S>
struct Kernel
{
    static int run(int, D*, const S*) { return 0; }
};
#define ZELTO_KERNEL(D, S, fn)                                                                     \
    template <>                                                                                    \
    struct Kernel<D, S>                                                                            \
    {                                                                                              \
        static int run(int n, D* d, const S* s) { return Simd::fn(n, d, s); }                      \
    };
ZELTO_KERNEL(std::uint16_t, std::uint8_t, convertRowU8ToU16)
ZELTO_KERNEL(float, std::uint8_t, convertRowU8ToF32)
ZELTO_KERNEL(std::uint8_t, std::uint16_t, convertRowU16ToU8)
ZELTO_KERNEL(float, std::uint16_t, convertRowU16ToF32)
ZELTO_KERNEL(std::uint8_t, float, convertRowF32ToU8)
ZELTO_KERNEL(std::uint16_t, float, convertRowF32ToU16)
#undef ZELTO_KERNEL

template <class D, class S>
ZELTO_PLAIN_LOOP void plainRun(D* dst, const S* src, int from, int count)
{
    for (int i = from; i < count; ++i)
        dst[i] = Elem<D, S>::conv(src[i]);
}

// One contiguous run: kernel for the leading multiple of 16, scalar rest.
template <class D, class S>
void convertRun(void* dst, const void* src, int count)
{
    D* d = static_cast<D*>(dst);
    const S* s = static_cast<const S*>(src);
    const int done = cpuSimdLevel() > 0 ? Kernel<D, S>::run(count, d, s) : 0;
    plainRun(d, s, done, count);
}

template <class D, class S>
ZELTO_PLAIN_LOOP void convertElementwise(std::uint8_t* dst, const std::uint8_t* src, int count,
                                         int rows, int dps, int sps, int drs, int srs)
{
    for (int r = 0; r < rows; ++r) {
        std::uint8_t* d = dst + std::ptrdiff_t(r) * drs;
        const std::uint8_t* s = src + std::ptrdiff_t(r) * srs;
        for (int i = 0; i < count; ++i) {
            S v;
            std::memcpy(&v, s + std::ptrdiff_t(i) * sps, sizeof v);
            const D out = Elem<D, S>::conv(v);
            std::memcpy(d + std::ptrdiff_t(i) * dps, &out, sizeof out);
        }
    }
}

using RunFn = void (*)(void*, const void*, int);
using StridedFn = void (*)(std::uint8_t*, const std::uint8_t*, int, int, int, int, int, int);

// Same-type entries: byte copies.
template <class T>
void copyRun(void* dst, const void* src, int count)
{
    std::memcpy(dst, src, std::size_t(count) * sizeof(T));
}

RunFn runFor(int di, int si)
{
    static const RunFn table[4][4] = {
        {copyRun<std::uint8_t>, convertRun<std::uint8_t, std::uint16_t>,
         convertRun<std::uint8_t, float>, convertRun<std::uint8_t, double>},
        {convertRun<std::uint16_t, std::uint8_t>, copyRun<std::uint16_t>,
         convertRun<std::uint16_t, float>, convertRun<std::uint16_t, double>},
        {convertRun<float, std::uint8_t>, convertRun<float, std::uint16_t>, copyRun<float>,
         convertRun<float, double>},
        {convertRun<double, std::uint8_t>, convertRun<double, std::uint16_t>,
         convertRun<double, float>, copyRun<double>}};
    return table[di][si];
}

// Size known at compile time: each element is one load and one store
// instead of a library call.
template <int Size>
void copyElementwiseFixed(std::uint8_t* dst, const std::uint8_t* src, int count, int rows, int dps, int sps,
                          int drs, int srs)
{
    for (int r = 0; r < rows; ++r) {
        std::uint8_t* d = dst + std::ptrdiff_t(r) * drs;
        const std::uint8_t* s = src + std::ptrdiff_t(r) * srs;
        for (int i = 0; i < count; ++i)
            std::memcpy(d + std::ptrdiff_t(i) * dps, s + std::ptrdiff_t(i) * sps, Size);
    }
}

void copyElementwise(std::uint8_t* dst, const std::uint8_t* src, int size, int count, int rows,
                     int dps, int sps, int drs, int srs)
{
    switch (size) {
    case 1: copyElementwiseFixed<1>(dst, src, count, rows, dps, sps, drs, srs); return;
    case 2: copyElementwiseFixed<2>(dst, src, count, rows, dps, sps, drs, srs); return;
    case 4: copyElementwiseFixed<4>(dst, src, count, rows, dps, sps, drs, srs); return;
    case 8: copyElementwiseFixed<8>(dst, src, count, rows, dps, sps, drs, srs); return;
    default: break;
    }
    for (int r = 0; r < rows; ++r) {
        std::uint8_t* d = dst + std::ptrdiff_t(r) * drs;
        const std::uint8_t* s = src + std::ptrdiff_t(r) * srs;
        for (int i = 0; i < count; ++i)
            std::memcpy(d + std::ptrdiff_t(i) * dps, s + std::ptrdiff_t(i) * sps, std::size_t(size));
    }
}

StridedFn stridedFor(int di, int si)
{
    static const StridedFn table[4][4] = {
        {nullptr, convertElementwise<std::uint8_t, std::uint16_t>,
         convertElementwise<std::uint8_t, float>, convertElementwise<std::uint8_t, double>},
        {convertElementwise<std::uint16_t, std::uint8_t>, nullptr,
         convertElementwise<std::uint16_t, float>, convertElementwise<std::uint16_t, double>},
        {convertElementwise<float, std::uint8_t>, convertElementwise<float, std::uint16_t>, nullptr,
         convertElementwise<float, double>},
        {convertElementwise<double, std::uint8_t>, convertElementwise<double, std::uint16_t>,
         convertElementwise<double, float>, nullptr}};
    return table[di][si];
}

bool isStd(std::int32_t t) { return t >= -4 && t <= -1; }
int sizeOfStd(std::int32_t t) { return 1 << (-t - 1); }

bool refuse(std::int32_t dstType, std::int32_t srcType)
{
    if (lcDs().isCriticalEnabled())
        qCCritical(lcDs, "can't convert memory for src type: %d, dst type: %d\n", srcType, dstType);
    return false;
}

// Whether the pair is convertible; size of the element copied when both are
// the same raw type.
bool pairSupported(std::int32_t dstType, std::int32_t srcType)
{
    if (isStd(srcType))
        return isStd(dstType);
    return srcType > 0 && srcType == dstType;
}

} // namespace

bool convertMemory(void* dst, const void* src, std::int32_t dstType, std::int32_t srcType,
                   std::int32_t count)
{
    if (!pairSupported(dstType, srcType))
        return refuse(dstType, srcType);
    if (count <= 0)
        return true;
    if (srcType == dstType) {
        const std::size_t size = isStd(srcType) ? std::size_t(sizeOfStd(srcType)) : std::size_t(srcType);
        std::memcpy(dst, src, std::size_t(count) * size);
        return true;
    }
    runFor(typeIndex(dstType), typeIndex(srcType))(dst, src, count);
    return true;
}

bool convertMemoryStrided(void* dst, const void* src, std::int32_t dstType, std::int32_t srcType,
                          std::int32_t count, std::int32_t rows, std::int32_t dps,
                          std::int32_t sps, std::int32_t drs, std::int32_t srs)
{
    if (!pairSupported(dstType, srcType))
        return refuse(dstType, srcType);
    if (rows <= 0 || count <= 0)
        return true;
    std::uint8_t* d = static_cast<std::uint8_t*>(dst);
    const std::uint8_t* s = static_cast<const std::uint8_t*>(src);
    const int dsz = isStd(dstType) ? sizeOfStd(dstType) : dstType;
    const int ssz = isStd(srcType) ? sizeOfStd(srcType) : srcType;
    const bool packedLike = !isStd(srcType) ? (ssz == 1 || ssz == 2 || ssz == 4 || ssz == 8) : true;
    if (packedLike && sps == ssz && dps == dsz) {
        RunFn run = srcType == dstType
                        ? nullptr
                        : runFor(typeIndex(dstType), typeIndex(srcType));
        auto doRun = [&](std::uint8_t* dd, const std::uint8_t* ss, int n) {
            if (run)
                run(dd, ss, n);
            else
                std::memcpy(dd, ss, std::size_t(n) * std::size_t(ssz));
        };
        if (std::int64_t(srs) == std::int64_t(count) * ssz &&
            std::int64_t(drs) == std::int64_t(count) * dsz &&
            std::int64_t(count) * rows <= INT_MAX) {
            doRun(d, s, count * rows);
            return true;
        }
        for (int r = 0; r < rows; ++r)
            doRun(d + std::ptrdiff_t(r) * drs, s + std::ptrdiff_t(r) * srs, count);
        return true;
    }
    if (srcType == dstType) {
        copyElementwise(d, s, ssz, count, rows, dps, sps, drs, srs);
        return true;
    }
    stridedFor(typeIndex(dstType), typeIndex(srcType))(d, s, count, rows, dps, sps, drs, srs);
    return true;
}

} // namespace DataStorage
} // namespace Zelto
