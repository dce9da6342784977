// 8-bit channels carried through a projective transform (destination to
// source), bilinear with box pre-reduction for strong shrinks, or nearest,
// over a background value.

#include "datastorage/region/RegionOps.h"
#include "datastorage/region/ResampleFrame.h"

#include "datastorage/ChannelTransform.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/raster/RectBounds.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELTO_TRANSFORM_X86 1
#endif

namespace Zelto {
namespace DataStorage {
namespace RegionOps {

namespace {

// Single-precision constants widened to double.
const double kEps = double(1e-6f);
const double kWiden = double(1e-5f);

bool isAffine(const double m[9]) { return std::fabs(m[2]) <= kEps && std::fabs(m[5]) <= kEps; }
bool divides(const double m[9]) { return !isAffine(m) || std::fabs(m[8] - 1.0) > kEps; }

struct Point
{
    double x, y;
};

Point mapPoint(const double m[9], double x, double y)
{
    Point p{m[0] * x + m[3] * y + m[6], m[1] * x + m[4] * y + m[7]};
    if (divides(m)) {
        const double w = m[2] * x + m[5] * y + m[8];
        p.x /= w;
        p.y /= w;
    }
    return p;
}

int floorToInt(double v) { return Frame::truncToInt(std::floor(v)); }
int ceilToInt(double v) { return Frame::truncToInt(std::ceil(v)); }

Rect clampToChannel(const Rect& r, const DataChannel& c)
{
    return r.isEmpty() ? Rect() : Frame::clipTo(r, c);
}

void fillUniformTile(DataChannel& dst, int tx, int ty, const Rect& t, std::uint8_t v)
{
    if (t.width() == TileDim && t.height() == TileDim)
        dst.resetTile(ty * int(dst.tilesX()) + tx, &v);
    else
        dst.fillRect(t, &v);
}

// The tile walk of both transforms over a destination rectangle that ends
// as if it had been filled with the background first: each step fills or
// writes its whole tile (background under the pixels it leaves), and after
// a stop the tiles not reached are filled. Filling the rectangle first
// would make whole tiles uniform only for the steps to expand them again.
template <class Fn>
bool walkOverBackground(DataChannel& dst, const Rect& cd, std::uint8_t background, Fn&& step)
{
    Rect stoppedAt;
    if (Frame::walkTiles(cd, [&](int tx, int ty, const Rect& t) {
            if (step(tx, ty, t))
                return true;
            stoppedAt = t;
            return false;
        }))
        return true;
    bool after = false;
    Frame::walkTiles(cd, [&](int tx, int ty, const Rect& t) {
        if (after)
            fillUniformTile(dst, tx, ty, t, background);
        after = after || t == stoppedAt;
        return true;
    });
    return false;
}

// Background under the tile's rectangle t before its pixels are computed.
void fillTileRows(std::uint8_t* d, const Rect& t, std::uint8_t background)
{
    for (int y = t.top; y < t.bottom; ++y)
        std::memset(d + std::size_t(y & 63) * TileDim + (t.left & 63), background, std::size_t(t.width()));
}

// The vector rows gather 32-bit words at byte offsets of the source buffer.
// (32: the pairing of rows reads 16 bytes from the last element of a row on.)
const std::size_t kGatherSlack = 32;

// What both workers share: the channels, the transform and its inverse, the
// source buffer of the tile in hand.
struct Job
{
    const DataChannel& src;
    DataChannel& dst;
    const Rect& srcRect;
    const double* m;
    double inv[9];
    std::uint8_t background;
    std::vector<std::uint8_t> buffer;
    std::vector<std::uint32_t> sums;
    std::vector<std::uint16_t> pairs; // the buffer's rows paired for the vector rows
    Rect e; // the fetched source rectangle (clamped)

    Rect footprint(const Rect& r) const { return transformFootprint(r, srcRect, m, inv); }

    // Fetches rectangle ex (clamped to the source) into the buffer.
    bool fetch(const Rect& ex)
    {
        e = clampToChannel(ex, src);
        if (e.isEmpty())
            return false;
        // The vector rows read four bytes from each tap on: room past the end.
        buffer.resize(std::size_t(e.width()) * std::size_t(e.height()) + kGatherSlack);
        return Frame::fetchRect(src, e, buffer.data(), std::uint32_t(e.width()));
    }

    // Readies result tile t (tile tx, ty) whose samples come from source
    // rectangle ex: a uniform source fills the tile at once, one that cannot
    // be read leaves it background. True when the tile still has to be
    // computed from the fetched buffer.
    bool fetchUnlessUniform(const Rect& ex, int tx, int ty, const Rect& t)
    {
        std::uint8_t value = 0;
        if (Frame::insideChannel(ex, src) && src.isUniformRect(ex, &value)) {
            fillUniformTile(dst, tx, ty, t, value);
            return false;
        }
        if (fetch(ex))
            return true;
        fillUniformTile(dst, tx, ty, t, background);
        return false;
    }
};

// The tile walk of both workers: a tile whose footprint misses the source
// is background; the others go to step(tx, ty, t, footprint, area).
template <class Fn>
bool walkFootprints(Job& job, const Rect& cd, ProgressData* progress, Fn&& step)
{
    return walkOverBackground(job.dst, cd, job.background, [&](int tx, int ty, const Rect& t) {
        const std::int64_t area = Frame::area64(t);
        const Rect ft = job.footprint(t);
        if (clampToChannel(ft, job.src).isEmpty()) {
            fillUniformTile(job.dst, tx, ty, t, job.background);
            Frame::stepOnly(progress, area);
            return true;
        }
        return step(tx, ty, t, ft, area);
    });
}

// What both workers settle before any tile: channels they do not take and a
// singular transform (false: nothing is written), an empty destination, one
// whose footprint misses the source (background) or lies on a uniform area
// of it (that value) (true). Empty when the tiles must be walked. The
// one-value fill is reported as one step of fillProgress, when given.
std::optional<bool> settleWhole(Job& job, const Rect& cd, ProgressData* fillProgress)
{
    if (job.src.type() != ElemU8 || job.dst.type() != ElemU8)
        return false;
    if (cd.isEmpty())
        return true;
    if (!invertTransform(job.m, job.inv))
        return false; // a singular transform has no footprint
    const Rect f = job.footprint(cd);
    if (clampToChannel(f, job.src).isEmpty()) {
        job.dst.fillRect(cd, &job.background);
        return true;
    }
    std::uint8_t value = 0;
    if (Frame::insideChannel(f, job.src) && job.src.isUniformRect(f, &value)) {
        Frame::TileProgress one(fillProgress, 1);
        job.dst.fillRect(cd, &value);
        Frame::stepOnly(fillProgress, 1);
        return true;
    }
    return std::nullopt;
}


// What the vector rows of one tile need: the matrix, the fetched (and
// possibly reduced) buffer and its corner, the reduction factors and the
// source size of the skip test.
struct RowSetup
{
    const double* m;
    bool divide;
    const std::uint8_t* buffer;
    int bw, bh;
    int left, top;
    int kx, ky;
    int sw, sh;
    // Element i of buffer rows j and j + 1 side by side at j * bw + i (rows
    // 0 .. bh - 2), or null: the bilinear rows then gather each row apart.
    const std::uint16_t* pairs = nullptr;
};

// The vector forms need the whole buffer, and its paired rows, addressable
// with 32-bit byte offsets.
bool gatherable(int bw, int bh)
{
    return 2 * (std::int64_t(bw) * bh + std::int64_t(kGatherSlack)) < INT32_MAX;
}

#ifdef ZELTO_TRANSFORM_X86
// Eight 32-bit lanes of values 0..255 stored as bytes at out where the
// lane's mask is all ones; the other bytes keep their values.
__attribute__((target("avx2"))) inline void storeBytesWhere(std::uint8_t* out, __m256i values, __m256i mask)
{
    const __m128i w16 = _mm_packs_epi32(_mm256_castsi256_si128(values), _mm256_extracti128_si256(values, 1));
    const __m128i bytes = _mm_packus_epi16(w16, w16);
    const __m128i keep =
        _mm_packs_epi16(_mm_packs_epi32(_mm256_castsi256_si128(mask), _mm256_extracti128_si256(mask, 1)), _mm_setzero_si128());
    std::int64_t old;
    std::memcpy(&old, out, 8);
    const std::int64_t word = _mm_cvtsi128_si64(_mm_blendv_epi8(_mm_cvtsi64_si128(old), bytes, keep));
    std::memcpy(out, &word, 8);
}

// The bilinear sums of eight pixels at buffer offsets at (lanes not taken
// at 0) with fractions fx, fy: the plain rule's products and sums in its
// order.
__attribute__((target("avx2"))) inline __m256 bilinearSums(const RowSetup& r, __m256i at, __m256 fx, __m256 fy)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256i byte = _mm256_set1_epi32(0xFF);
    __m256 p00, p10, p01, p11;
    if (r.pairs) {
        // One gather: r0[i], r1[i], r0[i + 1], r1[i + 1].
        const __m256i t = _mm256_i32gather_epi32(reinterpret_cast<const int*>(r.pairs), _mm256_slli_epi32(at, 1), 1);
        p00 = _mm256_cvtepi32_ps(_mm256_and_si256(t, byte));
        p01 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(t, 8), byte));
        p10 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(t, 16), byte));
        p11 = _mm256_cvtepi32_ps(_mm256_srli_epi32(t, 24));
    } else {
        const int* base = reinterpret_cast<const int*>(r.buffer);
        const __m256i t0 = _mm256_i32gather_epi32(base, at, 1);
        const __m256i t1 = _mm256_i32gather_epi32(base, _mm256_add_epi32(at, _mm256_set1_epi32(r.bw)), 1);
        p00 = _mm256_cvtepi32_ps(_mm256_and_si256(t0, byte));
        p10 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(t0, 8), byte));
        p01 = _mm256_cvtepi32_ps(_mm256_and_si256(t1, byte));
        p11 = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(t1, 8), byte));
    }
    const __m256 ofx = _mm256_sub_ps(one, fx), ofy = _mm256_sub_ps(one, fy);
    const __m256 w00 = _mm256_mul_ps(ofx, ofy), w10 = _mm256_mul_ps(fx, ofy);
    const __m256 w01 = _mm256_mul_ps(ofx, fy), w11 = _mm256_mul_ps(fx, fy);
    __m256 val = _mm256_add_ps(zero, _mm256_mul_ps(w00, p00));
    val = _mm256_add_ps(val, _mm256_mul_ps(w10, p10));
    val = _mm256_add_ps(val, _mm256_mul_ps(w01, p01));
    val = _mm256_add_ps(val, _mm256_mul_ps(w11, p11));
    return val;
}

// Eight pixels x .. x + 7 of row y, bilinear: writes the pixels whose four
// taps lie inside the buffer without clamping and leaves every pixel of the
// skip test alone, with the plain rule's arithmetic lane by lane; returns
// the pixels left to the plain rule (bit k for pixel x + k).
__attribute__((target("avx2"))) inline unsigned bilinearEight(const RowSetup& r, int x, int y, std::uint8_t* out)
{
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d yd = _mm256_set1_pd(double(y) + 0.5);
    const __m256d xd[2] = {_mm256_add_pd(_mm256_add_pd(_mm256_set1_pd(double(x)), _mm256_set_pd(3, 2, 1, 0)), half),
                           _mm256_add_pd(_mm256_add_pd(_mm256_set1_pd(double(x)), _mm256_set_pd(7, 6, 5, 4)), half)};
    const __m256d m0 = _mm256_set1_pd(r.m[0]), m1 = _mm256_set1_pd(r.m[1]);
    const __m256d m3y = _mm256_mul_pd(_mm256_set1_pd(r.m[3]), yd), m4y = _mm256_mul_pd(_mm256_set1_pd(r.m[4]), yd);
    const __m256d m6 = _mm256_set1_pd(r.m[6]), m7 = _mm256_set1_pd(r.m[7]);
    const __m256d left = _mm256_set1_pd(double(r.left)), top = _mm256_set1_pd(double(r.top));
    const __m256d kx = _mm256_set1_pd(double(r.kx)), ky = _mm256_set1_pd(double(r.ky));
    const __m256d hiX = _mm256_set1_pd(double(r.sw + r.kx)), hiY = _mm256_set1_pd(double(r.sh + r.ky));
    const __m256d loX = _mm256_set1_pd(double(-r.kx)), loY = _mm256_set1_pd(double(-r.ky));
    __m128 uf[2], vf[2];
    __m128i iu[2], iv[2];
    int skipped = 0, usable = 0;
    for (int h = 0; h < 2; ++h) {
        __m256d px = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(m0, xd[h]), m3y), m6);
        __m256d py = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(m1, xd[h]), m4y), m7);
        if (r.divide) {
            const __m256d w = _mm256_add_pd(
                _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(r.m[2]), xd[h]), _mm256_mul_pd(_mm256_set1_pd(r.m[5]), yd)),
                _mm256_set1_pd(r.m[8]));
            px = _mm256_div_pd(px, w);
            py = _mm256_div_pd(py, w);
        }
        const __m256d skip = _mm256_or_pd(_mm256_or_pd(_mm256_cmp_pd(px, hiX, _CMP_GT_OQ), _mm256_cmp_pd(py, hiY, _CMP_GT_OQ)),
                                          _mm256_or_pd(_mm256_cmp_pd(px, loX, _CMP_LT_OQ), _mm256_cmp_pd(py, loY, _CMP_LT_OQ)));
        skipped |= _mm256_movemask_pd(skip) << (4 * h);
        __m256d u = _mm256_sub_pd(_mm256_sub_pd(px, half), left);
        __m256d v = _mm256_sub_pd(_mm256_sub_pd(py, half), top);
        if (r.kx != 1)
            u = _mm256_div_pd(u, kx);
        if (r.ky != 1)
            v = _mm256_div_pd(v, ky);
        // Beyond +-2^30 (and NaN) the plain rule's saturation differs from
        // the processor's conversion: those pixels go to the plain rule.
        const __m256d lim = _mm256_set1_pd(1073741824.0);
        const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
        const __m256d ok = _mm256_and_pd(_mm256_cmp_pd(_mm256_and_pd(u, absMask), lim, _CMP_LT_OQ),
                                         _mm256_cmp_pd(_mm256_and_pd(v, absMask), lim, _CMP_LT_OQ));
        usable |= _mm256_movemask_pd(ok) << (4 * h);
        iu[h] = _mm256_cvttpd_epi32(u);
        iv[h] = _mm256_cvttpd_epi32(v);
        uf[h] = _mm256_cvtpd_ps(u);
        vf[h] = _mm256_cvtpd_ps(v);
    }
    __m256i i = _mm256_set_m128i(iu[1], iu[0]), j = _mm256_set_m128i(iv[1], iv[0]);
    __m256 fx = _mm256_sub_ps(_mm256_set_m128(uf[1], uf[0]), _mm256_cvtepi32_ps(i));
    __m256 fy = _mm256_sub_ps(_mm256_set_m128(vf[1], vf[0]), _mm256_cvtepi32_ps(j));
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 backX = _mm256_cmp_ps(fx, zero, _CMP_LT_OQ), backY = _mm256_cmp_ps(fy, zero, _CMP_LT_OQ);
    // --i where fx < 0: the compare's all-ones lanes are -1.
    i = _mm256_add_epi32(i, _mm256_castps_si256(backX));
    j = _mm256_add_epi32(j, _mm256_castps_si256(backY));
    fx = _mm256_blendv_ps(fx, _mm256_add_ps(fx, one), backX);
    fy = _mm256_blendv_ps(fy, _mm256_add_ps(fy, one), backY);
    // Inside: 0 <= i < bw - 1 and 0 <= j < bh - 1.
    const __m256i inside = _mm256_and_si256(
        _mm256_and_si256(_mm256_cmpgt_epi32(i, _mm256_set1_epi32(-1)), _mm256_cmpgt_epi32(_mm256_set1_epi32(r.bw - 1), i)),
        _mm256_and_si256(_mm256_cmpgt_epi32(j, _mm256_set1_epi32(-1)), _mm256_cmpgt_epi32(_mm256_set1_epi32(r.bh - 1), j)));
    const unsigned take = unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(inside))) & unsigned(usable) & ~unsigned(skipped);
    const unsigned plain = 0xFFu & ~unsigned(skipped) & ~take;
    if (!take)
        return plain;
    const __m256i laneBits = _mm256_set_epi32(128, 64, 32, 16, 8, 4, 2, 1);
    const __m256i takeMask =
        _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(int(take)), laneBits), laneBits);
    // Lanes not taken gather from offset 0.
    const __m256i at = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(j, _mm256_set1_epi32(r.bw)), i), takeMask);
    const __m256 val = bilinearSums(r, at, fx, fy);
    // Results lie in 0 .. 255.x: rounded half up, packed with saturation.
    storeBytesWhere(out, _mm256_cvttps_epi32(_mm256_add_ps(val, _mm256_set1_ps(0.5f))), takeMask);
    return plain;
}

// Eight nearest pixels from their positions (already stepped): copies the
// elements that fall inside the buffer, leaves the others; returns the
// pixels left to the plain rule (positions beyond +-2^30 or NaN).
__attribute__((target("avx2"))) inline unsigned nearestEight(const RowSetup& r, const double* qx, const double* qy,
                                                      std::uint8_t* out)
{
    const __m256d half = _mm256_set1_pd(0.5), zero = _mm256_setzero_pd();
    const __m256d lim = _mm256_set1_pd(1073741824.0);
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    __m128i sx[2], sy[2];
    int usable = 0;
    for (int h = 0; h < 2; ++h) {
        const __m256d x = _mm256_loadu_pd(qx + 4 * h), y = _mm256_loadu_pd(qy + 4 * h);
        const __m256d rx = _mm256_blendv_pd(_mm256_sub_pd(x, half), _mm256_add_pd(x, half), _mm256_cmp_pd(x, zero, _CMP_GE_OQ));
        const __m256d ry = _mm256_blendv_pd(_mm256_sub_pd(y, half), _mm256_add_pd(y, half), _mm256_cmp_pd(y, zero, _CMP_GE_OQ));
        const __m256d ok = _mm256_and_pd(_mm256_cmp_pd(_mm256_and_pd(x, absMask), lim, _CMP_LT_OQ),
                                         _mm256_cmp_pd(_mm256_and_pd(y, absMask), lim, _CMP_LT_OQ));
        usable |= _mm256_movemask_pd(ok) << (4 * h);
        sx[h] = _mm256_cvttpd_epi32(rx);
        sy[h] = _mm256_cvttpd_epi32(ry);
    }
    const __m256i bx = _mm256_sub_epi32(_mm256_set_m128i(sx[1], sx[0]), _mm256_set1_epi32(r.left));
    const __m256i by = _mm256_sub_epi32(_mm256_set_m128i(sy[1], sy[0]), _mm256_set1_epi32(r.top));
    const __m256i laneBits = _mm256_set_epi32(128, 64, 32, 16, 8, 4, 2, 1);
    const __m256i usableMask =
        _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(usable), laneBits), laneBits);
    const __m256i inside = _mm256_and_si256(
        usableMask,
        _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpgt_epi32(bx, _mm256_set1_epi32(-1)), _mm256_cmpgt_epi32(_mm256_set1_epi32(r.bw), bx)),
            _mm256_and_si256(_mm256_cmpgt_epi32(by, _mm256_set1_epi32(-1)), _mm256_cmpgt_epi32(_mm256_set1_epi32(r.bh), by))));
    const unsigned plain = 0xFFu & ~unsigned(usable);
    if (_mm256_testz_si256(inside, inside))
        return plain;
    const __m256i at = _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(by, _mm256_set1_epi32(r.bw)), bx), inside);
    const __m256i t = _mm256_and_si256(_mm256_i32gather_epi32(reinterpret_cast<const int*>(r.buffer), at, 1),
                                       _mm256_set1_epi32(0xFF));
    storeBytesWhere(out, t, inside);
    return plain;
}

// The rows of a bw x bh buffer (readable 16 bytes past its end) paired
// for the bilinear rows: out holds (bh - 1) * bw + 16 elements.
__attribute__((target("avx2"))) void pairRows(const std::uint8_t* buffer, int bw, int bh, std::uint16_t* out)
{
    for (int j = 0; j + 1 < bh; ++j) {
        const std::uint8_t* a = buffer + std::size_t(j) * bw;
        std::uint16_t* o = out + std::size_t(j) * bw;
        for (int i = 0; i < bw; i += 16) {
            const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
            const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + bw + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), _mm_unpacklo_epi8(u, l));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i + 8), _mm_unpackhi_epi8(u, l));
        }
    }
}

// Pixels x .. x + n - 1 of row y (out at pixel x) eight at a time; returns
// the pixels left to the plain rule (bit k for pixel x + k), the last n % 8
// among them.
__attribute__((target("avx2"))) std::uint64_t bilinearRow(const RowSetup& r, int x, int n, int y, std::uint8_t* out)
{
    std::uint64_t rest = 0;
    int k = 0;
    for (; k + 8 <= n; k += 8)
        rest |= std::uint64_t(bilinearEight(r, x + k, y, out + k)) << k;
    for (; k < n; ++k)
        rest |= std::uint64_t(1) << k;
    return rest;
}

// gcc 12 takes the undefined start register of the unmasked AVX-512
// conversions for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// The constants of bilinearRowAvx512's lanes for one row.
struct BilinearLanes512
{
    __m512d half, lanes, m0, m1, m3y, m4y, m6, m7, m2, m5y, m8, left, top, kx, ky, hiX, hiY, loX, loY, lim;
    __m256i lastI, lastJ;
};

// Taps and fractions of eight pixels x .. x + 7: the AVX2 rows' operations
// per pixel, the positions in one 512-bit register and the tests in mask
// registers. take: the pixels computed here; plain: those left to the
// plain rule (the others are skipped).
struct BilinearEight512
{
    __m256i i, j;
    __m256 fx, fy;
    __mmask8 take, plain;
};

__attribute__((target("avx512f,avx512vl,avx512bw"))) inline BilinearEight512 bilinearEight512(const RowSetup& r,
                                                                                             const BilinearLanes512& c,
                                                                                             int x)
{
    const __m512d xd = _mm512_add_pd(_mm512_add_pd(_mm512_set1_pd(double(x)), c.lanes), c.half);
    __m512d px = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(c.m0, xd), c.m3y), c.m6);
    __m512d py = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(c.m1, xd), c.m4y), c.m7);
    if (r.divide) {
        const __m512d w = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(c.m2, xd), c.m5y), c.m8);
        px = _mm512_div_pd(px, w);
        py = _mm512_div_pd(py, w);
    }
    const __mmask8 skipped = _mm512_cmp_pd_mask(px, c.hiX, _CMP_GT_OQ) | _mm512_cmp_pd_mask(py, c.hiY, _CMP_GT_OQ) |
                             _mm512_cmp_pd_mask(px, c.loX, _CMP_LT_OQ) | _mm512_cmp_pd_mask(py, c.loY, _CMP_LT_OQ);
    __m512d u = _mm512_sub_pd(_mm512_sub_pd(px, c.half), c.left);
    __m512d v = _mm512_sub_pd(_mm512_sub_pd(py, c.half), c.top);
    if (r.kx != 1)
        u = _mm512_div_pd(u, c.kx);
    if (r.ky != 1)
        v = _mm512_div_pd(v, c.ky);
    // Beyond +-2^30 (and NaN) the plain rule's saturation differs from
    // the processor's conversion: those pixels go to the plain rule.
    const __mmask8 usable =
        _mm512_cmp_pd_mask(_mm512_abs_pd(u), c.lim, _CMP_LT_OQ) & _mm512_cmp_pd_mask(_mm512_abs_pd(v), c.lim, _CMP_LT_OQ);
    BilinearEight512 e;
    e.i = _mm512_cvttpd_epi32(u);
    e.j = _mm512_cvttpd_epi32(v);
    e.fx = _mm256_sub_ps(_mm512_cvtpd_ps(u), _mm256_cvtepi32_ps(e.i));
    e.fy = _mm256_sub_ps(_mm512_cvtpd_ps(v), _mm256_cvtepi32_ps(e.j));
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __mmask8 backX = _mm256_cmp_ps_mask(e.fx, zero, _CMP_LT_OQ), backY = _mm256_cmp_ps_mask(e.fy, zero, _CMP_LT_OQ);
    e.i = _mm256_mask_sub_epi32(e.i, backX, e.i, _mm256_set1_epi32(1));
    e.j = _mm256_mask_sub_epi32(e.j, backY, e.j, _mm256_set1_epi32(1));
    e.fx = _mm256_mask_add_ps(e.fx, backX, e.fx, one);
    e.fy = _mm256_mask_add_ps(e.fy, backY, e.fy, one);
    // Inside: 0 <= i < bw - 1 and 0 <= j < bh - 1.
    e.take = _mm256_cmplt_epu32_mask(e.i, c.lastI) & _mm256_cmplt_epu32_mask(e.j, c.lastJ) & usable & ~skipped;
    e.plain = __mmask8(~skipped & ~e.take);
    return e;
}

// Rounded half up; clamped to 0 .. 255 as the AVX2 rows' packs with
// saturation do.
__attribute__((target("avx512f"))) inline __m128i roundedBytes(__m512 val)
{
    return _mm512_cvtusepi32_epi8(
        _mm512_max_epi32(_mm512_cvttps_epi32(_mm512_add_ps(val, _mm512_set1_ps(0.5f))), _mm512_setzero_si512()));
}

__attribute__((target("avx512f"))) inline __m512 joinFloats(__m256 lo, __m256 hi)
{
    return _mm512_castpd_ps(_mm512_insertf64x4(_mm512_castps_pd(_mm512_castps256_ps512(lo)), _mm256_castps_pd(hi), 1));
}

// bilinearRow sixteen pixels at a time: the positions of eight in one
// 512-bit register, the tests in mask registers, the taps and sums of
// sixteen in 512-bit registers. The same operations per pixel.
__attribute__((target("avx512f,avx512vl,avx512bw"))) std::uint64_t bilinearRowAvx512(const RowSetup& r, int x, int n, int y,
                                                                                   std::uint8_t* out)
{
    const __m512d yd = _mm512_set1_pd(double(y) + 0.5);
    const BilinearLanes512 c{_mm512_set1_pd(0.5),
                             _mm512_set_pd(7, 6, 5, 4, 3, 2, 1, 0),
                             _mm512_set1_pd(r.m[0]),
                             _mm512_set1_pd(r.m[1]),
                             _mm512_mul_pd(_mm512_set1_pd(r.m[3]), yd),
                             _mm512_mul_pd(_mm512_set1_pd(r.m[4]), yd),
                             _mm512_set1_pd(r.m[6]),
                             _mm512_set1_pd(r.m[7]),
                             _mm512_set1_pd(r.m[2]),
                             _mm512_mul_pd(_mm512_set1_pd(r.m[5]), yd),
                             _mm512_set1_pd(r.m[8]),
                             _mm512_set1_pd(double(r.left)),
                             _mm512_set1_pd(double(r.top)),
                             _mm512_set1_pd(double(r.kx)),
                             _mm512_set1_pd(double(r.ky)),
                             _mm512_set1_pd(double(r.sw + r.kx)),
                             _mm512_set1_pd(double(r.sh + r.ky)),
                             _mm512_set1_pd(double(-r.kx)),
                             _mm512_set1_pd(double(-r.ky)),
                             _mm512_set1_pd(1073741824.0),
                             _mm256_set1_epi32(r.bw - 1),
                             _mm256_set1_epi32(r.bh - 1)};
    const __m512i bw = _mm512_set1_epi32(r.bw), byte = _mm512_set1_epi32(0xFF);
    const __m512 one = _mm512_set1_ps(1.0f);
    std::uint64_t rest = 0;
    int k = 0;
    while (k + 8 <= n) {
        // Sixteen pixels, or the last eight.
        const bool two = k + 16 <= n;
        const BilinearEight512 a = bilinearEight512(r, c, x + k);
        BilinearEight512 b{};
        if (two)
            b = bilinearEight512(r, c, x + k + 8);
        const __mmask16 take = __mmask16(a.take | (two ? b.take : 0) << 8);
        rest |= std::uint64_t(std::uint16_t(a.plain | (two ? b.plain : 0) << 8)) << k;
        const int at0 = k;
        k += two ? 16 : 8;
        if (!take)
            continue;
        const __m512i i = _mm512_inserti64x4(_mm512_castsi256_si512(a.i), b.i, 1);
        const __m512i j = _mm512_inserti64x4(_mm512_castsi256_si512(a.j), b.j, 1);
        const __m512 fx = joinFloats(a.fx, b.fx), fy = joinFloats(a.fy, b.fy);
        // Lanes not taken gather from offset 0.
        const __m512i at = _mm512_maskz_add_epi32(take, _mm512_mullo_epi32(j, bw), i);
        __m512 p00, p10, p01, p11;
        if (r.pairs) {
            // One gather: r0[i], r1[i], r0[i + 1], r1[i + 1].
            const __m512i t = _mm512_i32gather_epi32(_mm512_slli_epi32(at, 1), r.pairs, 1);
            p00 = _mm512_cvtepi32_ps(_mm512_and_si512(t, byte));
            p01 = _mm512_cvtepi32_ps(_mm512_and_si512(_mm512_srli_epi32(t, 8), byte));
            p10 = _mm512_cvtepi32_ps(_mm512_and_si512(_mm512_srli_epi32(t, 16), byte));
            p11 = _mm512_cvtepi32_ps(_mm512_srli_epi32(t, 24));
        } else {
            const __m512i t0 = _mm512_i32gather_epi32(at, r.buffer, 1);
            const __m512i t1 = _mm512_i32gather_epi32(_mm512_add_epi32(at, bw), r.buffer, 1);
            p00 = _mm512_cvtepi32_ps(_mm512_and_si512(t0, byte));
            p10 = _mm512_cvtepi32_ps(_mm512_and_si512(_mm512_srli_epi32(t0, 8), byte));
            p01 = _mm512_cvtepi32_ps(_mm512_and_si512(t1, byte));
            p11 = _mm512_cvtepi32_ps(_mm512_and_si512(_mm512_srli_epi32(t1, 8), byte));
        }
        const __m512 ofx = _mm512_sub_ps(one, fx), ofy = _mm512_sub_ps(one, fy);
        __m512 val = _mm512_add_ps(_mm512_setzero_ps(), _mm512_mul_ps(_mm512_mul_ps(ofx, ofy), p00));
        val = _mm512_add_ps(val, _mm512_mul_ps(_mm512_mul_ps(fx, ofy), p10));
        val = _mm512_add_ps(val, _mm512_mul_ps(_mm512_mul_ps(ofx, fy), p01));
        val = _mm512_add_ps(val, _mm512_mul_ps(_mm512_mul_ps(fx, fy), p11));
        _mm_mask_storeu_epi8(out + at0, take, roundedBytes(val));
    }
    for (; k < n; k += 8) {
        const int m = std::min(8, n - k);
        rest |= (std::uint64_t(0xFFu) >> (8 - m)) << k;
    }
    return rest;
}

// nearestRow with eight positions in one 512-bit register: the same
// operations per pixel.
__attribute__((target("avx512f,avx512vl,avx512bw"))) std::uint64_t nearestRowAvx512(const RowSetup& r, const double* qx,
                                                                                  const double* qy, int n,
                                                                                  std::uint8_t* out)
{
    const __m512d half = _mm512_set1_pd(0.5), zero = _mm512_setzero_pd();
    const __m512d lim = _mm512_set1_pd(1073741824.0);
    const __m256i left = _mm256_set1_epi32(r.left), top = _mm256_set1_epi32(r.top);
    const __m256i bw = _mm256_set1_epi32(r.bw), bh = _mm256_set1_epi32(r.bh);
    std::uint64_t rest = 0;
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        const __m512d x = _mm512_loadu_pd(qx + k), y = _mm512_loadu_pd(qy + k);
        const __m512d rx = _mm512_mask_add_pd(_mm512_sub_pd(x, half), _mm512_cmp_pd_mask(x, zero, _CMP_GE_OQ), x, half);
        const __m512d ry = _mm512_mask_add_pd(_mm512_sub_pd(y, half), _mm512_cmp_pd_mask(y, zero, _CMP_GE_OQ), y, half);
        const __mmask8 usable = _mm512_cmp_pd_mask(_mm512_abs_pd(x), lim, _CMP_LT_OQ) &
                                _mm512_cmp_pd_mask(_mm512_abs_pd(y), lim, _CMP_LT_OQ);
        rest |= std::uint64_t(0xFFu & ~unsigned(usable)) << k;
        const __m256i bx = _mm256_sub_epi32(_mm512_cvttpd_epi32(rx), left);
        const __m256i by = _mm256_sub_epi32(_mm512_cvttpd_epi32(ry), top);
        const __mmask8 inside = usable & _mm256_cmplt_epu32_mask(bx, bw) & _mm256_cmplt_epu32_mask(by, bh);
        if (!inside)
            continue;
        const __m256i at = _mm256_maskz_add_epi32(inside, _mm256_mullo_epi32(by, bw), bx);
        const __m256i t = _mm256_i32gather_epi32(reinterpret_cast<const int*>(r.buffer), at, 1);
        _mm_mask_storeu_epi8(out + k, inside, _mm256_cvtepi32_epi8(t));
    }
    for (; k < n; k += 8) {
        const int m = std::min(8, n - k);
        rest |= (std::uint64_t(0xFFu) >> (8 - m)) << k;
    }
    return rest;
}

// The eight bytes of column k of an 8 x 8 block (byte b: row b) in c[k]'s
// low half, turned into the rows' eight bytes and stored at rows[b] (the
// first m of them).
__attribute__((target("avx512f,avx512vl,avx512bw"))) inline void storeBlockRows(const __m128i c[8], std::uint8_t* const rows[8],
                                                                              int m)
{
    const __m128i t0 = _mm_unpacklo_epi8(c[0], c[1]), t1 = _mm_unpacklo_epi8(c[2], c[3]);
    const __m128i t2 = _mm_unpacklo_epi8(c[4], c[5]), t3 = _mm_unpacklo_epi8(c[6], c[7]);
    const __m128i u0 = _mm_unpacklo_epi16(t0, t1), u1 = _mm_unpackhi_epi16(t0, t1);
    const __m128i u2 = _mm_unpacklo_epi16(t2, t3), u3 = _mm_unpackhi_epi16(t2, t3);
    const __m128i v[4] = {_mm_unpacklo_epi32(u0, u2), _mm_unpackhi_epi32(u0, u2), _mm_unpacklo_epi32(u1, u3),
                          _mm_unpackhi_epi32(u1, u3)};
    const __mmask16 keep = __mmask16((1u << m) - 1);
    for (int b = 0; b < 8; b += 2) {
        _mm_mask_storeu_epi8(rows[b], keep, v[b / 2]);
        _mm_mask_storeu_epi8(rows[b + 1], keep, _mm_unpackhi_epi64(v[b / 2], v[b / 2]));
    }
}

// Eight rows of n nearest pixels of an affine map, row b starting at
// position (x[b], y[b]) and stepped by cs from pixel to pixel: one 512-bit
// register holds the eight rows' positions, so each step is one addition
// for all rows (each row's chain of additions as the plain walk makes it)
// and no positions go through memory. Pixels outside the buffer take the
// background, as the tile was filled with; those beyond +-2^30 or NaN are
// left to the plain rule (bit k of rest[b]).
__attribute__((target("avx512f,avx512vl,avx512bw"))) void nearestBlockAvx512(const RowSetup& r, const double* x,
                                                                           const double* y, const Point& cs, int n,
                                                                           std::uint8_t* const rows[8],
                                                                           std::uint8_t background, std::uint64_t rest[8])
{
    const __m512d half = _mm512_set1_pd(0.5), zero = _mm512_setzero_pd();
    const __m512d lim = _mm512_set1_pd(1073741824.0);
    const __m512d stepX = _mm512_set1_pd(cs.x), stepY = _mm512_set1_pd(cs.y);
    const __m256i left = _mm256_set1_epi32(r.left), top = _mm256_set1_epi32(r.top);
    const __m256i bw = _mm256_set1_epi32(r.bw), bh = _mm256_set1_epi32(r.bh);
    const __m256i bg = _mm256_set1_epi32(background);
    const int* base = reinterpret_cast<const int*>(r.buffer);
    __m512d qx = _mm512_loadu_pd(x), qy = _mm512_loadu_pd(y);
    for (int b = 0; b < 8; ++b)
        rest[b] = 0;
    for (int k0 = 0; k0 < n; k0 += 8) {
        const int m = std::min(8, n - k0);
        __m128i column[8];
        for (int c = 0; c < 8; ++c) {
            if (c >= m) {
                column[c] = _mm_setzero_si128();
                continue;
            }
            if (k0 + c > 0) {
                qx = _mm512_add_pd(qx, stepX);
                qy = _mm512_add_pd(qy, stepY);
            }
            const __m512d rx = _mm512_mask_add_pd(_mm512_sub_pd(qx, half), _mm512_cmp_pd_mask(qx, zero, _CMP_GE_OQ), qx, half);
            const __m512d ry = _mm512_mask_add_pd(_mm512_sub_pd(qy, half), _mm512_cmp_pd_mask(qy, zero, _CMP_GE_OQ), qy, half);
            const __mmask8 usable = _mm512_cmp_pd_mask(_mm512_abs_pd(qx), lim, _CMP_LT_OQ) &
                                    _mm512_cmp_pd_mask(_mm512_abs_pd(qy), lim, _CMP_LT_OQ);
            for (unsigned u = 0xFFu & ~unsigned(usable); u; u &= u - 1)
                rest[__builtin_ctz(u)] |= std::uint64_t(1) << (k0 + c);
            const __m256i bx = _mm256_sub_epi32(_mm512_cvttpd_epi32(rx), left);
            const __m256i by = _mm256_sub_epi32(_mm512_cvttpd_epi32(ry), top);
            const __mmask8 inside = usable & _mm256_cmplt_epu32_mask(bx, bw) & _mm256_cmplt_epu32_mask(by, bh);
            const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(by, bw), bx);
            column[c] = _mm256_cvtepi32_epi8(_mm256_mmask_i32gather_epi32(bg, inside, at, base, 1));
        }
        std::uint8_t* const at[8] = {rows[0] + k0, rows[1] + k0, rows[2] + k0, rows[3] + k0,
                                     rows[4] + k0, rows[5] + k0, rows[6] + k0, rows[7] + k0};
        storeBlockRows(column, at, m);
    }
}
#pragma GCC diagnostic pop

// The same for nearest pixels from their positions qx, qy.
__attribute__((target("avx2"))) std::uint64_t nearestRow(const RowSetup& r, const double* qx, const double* qy, int n,
                                                         std::uint8_t* out)
{
    std::uint64_t rest = 0;
    int k = 0;
    for (; k + 8 <= n; k += 8)
        rest |= std::uint64_t(nearestEight(r, qx + k, qy + k, out + k)) << k;
    for (; k < n; ++k)
        rest |= std::uint64_t(1) << k;
    return rest;
}
#endif

// Rows whose stepped positions the nearest transform works out together.
const int kRowBatch = 4;

// Positions of n pixels along kRowBatch rows from their starts q, stepped
// by cs: each row's chain of additions as the plain walk makes it, the rows'
// chains kept in registers side by side.
void stepRows(const Point* q, const Point& cs, int n, double (*qx)[TileDim], double (*qy)[TileDim])
{
    double x[kRowBatch], y[kRowBatch];
    for (int b = 0; b < kRowBatch; ++b) {
        x[b] = q[b].x;
        y[b] = q[b].y;
        qx[b][0] = x[b];
        qy[b][0] = y[b];
    }
    for (int k = 1; k < n; ++k)
        for (int b = 0; b < kRowBatch; ++b) {
            x[b] += cs.x;
            y[b] += cs.y;
            qx[b][k] = x[b];
            qy[b][k] = y[b];
        }
}

// Whether the transforms take their vector rows (AVX2 gathers) on this call.
bool vectorRows()
{
#ifdef ZELTO_TRANSFORM_X86
    return cpuSimdLevel() > 0 && cpuHasAvx2();
#else
    return false;
#endif
}

struct Coverage
{
    // Share of an element footprint of extent d around p inside [0, size).
    static float axis(double p, double d, int size)
    {
        const float lo = float(p - d / 2), hi = float(p + d / 2);
        float outside = 0.0f;
        if (hi > float(size))
            outside = float(double(hi - float(size)) / d);
        else if (lo < 0.0f)
            outside = float(double(-lo) / d);
        const float c = 1.0f - outside;
        return c >= 0.0f ? std::min(1.0f, c) : 0.0f;
    }
};

} // namespace

bool invertTransform(const double m[9], double inv[9])
{
    const double a00 = m[4] * m[8] - m[5] * m[7];
    const double a01 = m[2] * m[7] - m[1] * m[8];
    const double a02 = m[1] * m[5] - m[2] * m[4];
    const double det = m[0] * a00 + m[3] * a01 + m[6] * a02;
    if (det == 0.0 || !std::isfinite(det))
        return false;
    inv[0] = a00 / det;
    inv[1] = a01 / det;
    inv[2] = a02 / det;
    inv[3] = (m[5] * m[6] - m[3] * m[8]) / det;
    inv[4] = (m[0] * m[8] - m[2] * m[6]) / det;
    inv[5] = (m[2] * m[3] - m[0] * m[5]) / det;
    inv[6] = (m[3] * m[7] - m[4] * m[6]) / det;
    inv[7] = (m[1] * m[6] - m[0] * m[7]) / det;
    inv[8] = (m[0] * m[4] - m[1] * m[3]) / det;
    for (int i = 0; i < 9; ++i)
        if (!std::isfinite(inv[i]))
            return false;
    return true;
}

bool isConvexQuad(const double p[8])
{
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) & 3;
        const double ex = p[2 * j] - p[2 * i], ey = p[2 * j + 1] - p[2 * i + 1];
        int sign = 0;
        for (int k = 0; k < 4; ++k) {
            if (k == i || k == j)
                continue;
            const double v = (p[2 * k] - p[2 * i]) * -ey + (p[2 * k + 1] - p[2 * i + 1]) * ex;
            if (v == 0.0)
                continue;
            const int s = v > 0.0 ? 1 : -1;
            if (sign == 0)
                sign = s;
            else if (s != sign)
                return false;
        }
    }
    return true;
}

void transformStepLengths(const double m[9], double& lx, double& ly)
{
    const Point p0 = mapPoint(m, 0, 0), px = mapPoint(m, 1, 0), py = mapPoint(m, 0, 1);
    lx = std::hypot(px.x - p0.x, px.y - p0.y);
    ly = std::hypot(py.x - p0.x, py.y - p0.y);
}

Rect transformFootprint(const Rect& r, const Rect& srcRect, const double m[9], const double inverse[9])
{
    const double l = r.left, t = r.top, rr = r.right, b = r.bottom;
    const Point c[4] = {mapPoint(m, l, t), mapPoint(m, rr, t), mapPoint(m, rr, b), mapPoint(m, l, b)};
    if (divides(m)) {
        const double pts[8] = {c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y};
        if (!isConvexQuad(pts)) {
            DAffineTransform forward, backward;
            for (int i = 0; i < 9; ++i) {
                forward[i] = m[i];
                backward[i] = inverse[i];
            }
            const RectD clip(srcRect.left, srcRect.top, srcRect.right, srcRect.bottom);
            RectD out;
            mapRectBounds(forward, backward, RectD(l, t, rr, b), clip, out);
            return Rect(floorToInt(out.left), floorToInt(out.top), ceilToInt(out.right),
                        ceilToInt(out.bottom));
        }
    }
    double x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
    double y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
    if (c[0].x == c[2].x)
        x1 += kWiden;
    if (c[0].y == c[2].y)
        y1 += kWiden;
    for (const Point& p : {c[1], c[3]}) {
        if (x1 > x0 && y1 > y0) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x + kWiden);
            y1 = std::max(y1, p.y + kWiden);
        } else {
            x0 = p.x;
            y0 = p.y;
            x1 = p.x + kWiden;
            y1 = p.y + kWiden;
        }
    }
    return Rect(floorToInt(x0), floorToInt(y0), ceilToInt(x1), ceilToInt(y1));
}

namespace {

// Adds the sums of each K neighbours of a row (the last block possibly
// shorter) to s; integer sums, so the order of the additions is free.
template <int K>
void addBlockSumsFixed(const std::uint8_t* row, int w, std::uint32_t* s)
{
    const int full = w / K;
    for (int c = 0; c < full; ++c) {
        std::uint32_t a = 0;
        for (int i = 0; i < K; ++i)
            a += row[c * K + i];
        s[c] += a;
    }
    std::uint32_t a = 0;
    for (int x = full * K; x < w; ++x)
        a += row[x];
    if (full * K < w)
        s[full] += a;
}

void addBlockSums(const std::uint8_t* row, int w, int kx, std::uint32_t* s)
{
    switch (kx) {
    case 1:
        for (int x = 0; x < w; ++x)
            s[x] += row[x];
        return;
    case 2: addBlockSumsFixed<2>(row, w, s); return;
    case 3: addBlockSumsFixed<3>(row, w, s); return;
    case 4: addBlockSumsFixed<4>(row, w, s); return;
    default:
        for (int x = 0, c = 0; x < w; x += kx, ++c) {
            std::uint32_t a = 0;
            for (int i = x; i < std::min(w, x + kx); ++i)
                a += row[i];
            s[c] += a;
        }
    }
}

// x / n for 32-bit x by a multiply with the rounded-up reciprocal, exact
// for every 32-bit numerator (n >= 2).
struct Divider
{
    explicit Divider(std::uint32_t d) : n(d), inverse(d >= 2 ? UINT64_MAX / d + 1 : 0) {}
    std::uint32_t operator()(std::uint32_t x) const
    {
        return n >= 2 ? std::uint32_t((unsigned __int128)inverse * x >> 64) : x / n;
    }
    std::uint32_t n;
    std::uint64_t inverse;
};

} // namespace

void boxReduceBuffer(int kx, int ky, int w, int h, std::uint8_t* buffer, std::vector<std::uint32_t>& sums)
{
    if (kx < 1 || ky < 1 || w < 1 || h < 1)
        return;
    const int rw = (w + kx - 1) / kx, rh = (h + ky - 1) / ky;
    sums.assign(std::size_t(rw) * std::size_t(rh), 0u);
    for (int r = 0, br = 0; r < h; r += ky, ++br) {
        std::uint32_t* s = sums.data() + std::size_t(br) * rw;
        for (int k = r; k < std::min(h, r + ky); ++k)
            addBlockSums(buffer + std::size_t(k) * w, w, kx, s);
    }
    const int pw = w % kx ? w % kx : kx, ph = h % ky ? h % ky : ky;
    for (int r = 0; r < rh; ++r) {
        const std::uint32_t bh = std::uint32_t(r == rh - 1 ? ph : ky);
        const Divider inner(bh * std::uint32_t(kx)), last(bh * std::uint32_t(pw));
        const std::uint32_t* s = sums.data() + std::size_t(r) * rw;
        std::uint8_t* o = buffer + std::size_t(r) * rw;
        for (int c = 0; c < rw - 1; ++c)
            o[c] = std::uint8_t(inner(s[c]));
        o[rw - 1] = std::uint8_t(last(s[rw - 1]));
    }
}

bool transformChannelBilinear(const DataChannel& src, DataChannel& dst, const Rect& srcRect, const Rect& dstRect,
                              const double m[9], ProgressData* progress, std::uint8_t background)
{
    ProgressStage stage(progress);
    const Rect cd = Frame::clipTo(dstRect, dst);
    Job job{src, dst, srcRect, m, {}, background, {}, {}, {}, Rect()};
    // The stage above stands for the whole: a one-value fill reports nothing.
    if (const std::optional<bool> settled = settleWhole(job, cd, nullptr))
        return *settled;
    if (progress)
        progress->setStepCount(Frame::clampSteps(Frame::area64(cd)));

    const bool affine = isAffine(m);
    double fdx = 1, fdy = 1;
    if (affine) {
        double lx, ly;
        transformStepLengths(job.inv, lx, ly);
        fdx = lx <= kEps ? 1.0 : 1.0 / lx;
        fdy = ly <= kEps ? 1.0 : 1.0 / ly;
    }
    const int kx = std::max(1, Frame::truncToInt(std::fabs(fdx))), ky = std::max(1, Frame::truncToInt(std::fabs(fdy)));
    const bool box = kx >= 2 || ky >= 2;
    const int sw = src.width(), sh = src.height();
    // Asked once per call: the processor query is slow.
    const bool wide = vectorRows();
    const bool wide512 = wide && cpuHasAvx512();

    DataChannel::TileReadWrite out(&dst, -1, 0);
    return walkFootprints(job, cd, progress, [&](int tx, int ty, const Rect& t, const Rect& ft, std::int64_t area) {
        std::int64_t el = std::int64_t(ft.left) - kx, er = std::int64_t(ft.right) + kx;
        std::int64_t et = std::int64_t(ft.top) - ky, eb = std::int64_t(ft.bottom) + ky;
        if (box && kx >= 2) {
            if (el % kx > 0)
                el -= el % kx;
            if (er % kx > 0)
                er += kx - er % kx;
        }
        if (box && ky >= 2) {
            if (et % ky > 0)
                et -= et % ky;
            if (eb % ky > 0)
                eb += ky - eb % ky;
        }
        const Rect ex(Frame::clampInt(el), Frame::clampInt(et), Frame::clampInt(er), Frame::clampInt(eb));
        if (!job.fetchUnlessUniform(ex, tx, ty, t)) {
            Frame::stepOnly(progress, area);
            return true;
        }
        int bw = job.e.width(), bh = job.e.height();
        if (box) {
            boxReduceBuffer(kx, ky, bw, bh, job.buffer.data(), job.sums);
            bw = (bw + kx - 1) / kx;
            bh = (bh + ky - 1) / ky;
        }
        out.switchToXY(tx, ty);
        if (out.isValid()) {
            std::uint8_t* d = out.ptr<std::uint8_t>();
            fillTileRows(d, t, background);
            const std::uint8_t* b = job.buffer.data();
            const float bg = float(background);
            auto pixel = [&](int x, int y) {
                const Point p = mapPoint(m, x + 0.5, y + 0.5);
                if (p.x > sw + kx || p.y > sh + ky || p.x < -kx || p.y < -ky)
                    return;
                const double u = (p.x - 0.5 - job.e.left) / kx, v = (p.y - 0.5 - job.e.top) / ky;
                int i = Frame::truncToInt(u), j = Frame::truncToInt(v);
                float fx = float(u) - float(i), fy = float(v) - float(j);
                if (fx < 0.0f) {
                    --i;
                    fx += 1.0f;
                }
                if (fy < 0.0f) {
                    --j;
                    fy += 1.0f;
                }
                if (i < -1 || i > bw || j < -1 || j > bh)
                    return;
                const float w00 = (1.0f - fx) * (1.0f - fy), w10 = fx * (1.0f - fy);
                const float w01 = (1.0f - fx) * fy, w11 = fx * fy;
                float val;
                if (i >= 0 && i < bw - 1 && j >= 0 && j < bh - 1) {
                    const std::uint8_t* r0 = b + std::size_t(j) * bw + i;
                    const std::uint8_t* r1 = r0 + bw;
                    val = (((0.0f + w00 * r0[0]) + w10 * r0[1]) + w01 * r1[0]) + w11 * r1[1];
                } else {
                    const int i0 = std::min(std::max(i, 0), bw - 1), i1 = std::min(std::max(i + 1, 0), bw - 1);
                    const int j0 = std::min(std::max(j, 0), bh - 1), j1 = std::min(std::max(j + 1, 0), bh - 1);
                    const std::uint8_t* r0 = b + std::size_t(j0) * bw;
                    const std::uint8_t* r1 = b + std::size_t(j1) * bw;
                    val = (((0.0f + w00 * r0[i0]) + w10 * r0[i1]) + w01 * r1[i0]) + w11 * r1[i1];
                    double dx = fdx, dy = fdy;
                    if (!affine) {
                        const Point px = mapPoint(m, x + 1.5, y + 0.5), py = mapPoint(m, x + 0.5, y + 1.5);
                        dx = std::min(1.0, std::hypot(px.x - p.x, px.y - p.y));
                        dy = std::min(1.0, std::hypot(py.x - p.x, py.y - p.y));
                    }
                    const float cov = Coverage::axis(p.x, dx, sw) * Coverage::axis(p.y, dy, sh);
                    val = cov * val + bg * (1.0f - cov);
                }
                d[std::size_t(y & 63) * TileDim + (x & 63)] =
                    std::uint8_t(Frame::truncToInt(val < 0.0f ? val - 0.5f : val + 0.5f));
            };
            RowSetup rs{m, divides(m), b, bw, bh, job.e.left, job.e.top, kx, ky, sw, sh};
            const bool vector = wide && gatherable(bw, bh);
#ifdef ZELTO_TRANSFORM_X86
            if (vector && bh >= 2) {
                job.pairs.resize(std::size_t(bh - 1) * std::size_t(bw) + 16);
                pairRows(b, bw, bh, job.pairs.data());
                rs.pairs = job.pairs.data();
            }
#endif
            for (int y = t.top; y < t.bottom; ++y) {
                std::uint64_t rest = ~std::uint64_t(0) >> (64 - t.width());
#ifdef ZELTO_TRANSFORM_X86
                if (vector) {
                    std::uint8_t* o = d + std::size_t(y & 63) * TileDim + (t.left & 63);
                    rest = wide512 ? bilinearRowAvx512(rs, t.left, t.width(), y, o) : bilinearRow(rs, t.left, t.width(), y, o);
                }
#else
                (void)vector;
                (void)rs;
#endif
                for (; rest; rest &= rest - 1)
                    pixel(t.left + __builtin_ctzll(rest), y);
            }
        }
        return Frame::stepOrStop(progress, area);
    });
}

bool transformChannelNearest(const DataChannel& src, DataChannel& dst, const Rect& srcRect, const Rect& dstRect,
                             const double m[9], ProgressData* progress, std::uint8_t background)
{
    const Rect cd = Frame::clipTo(dstRect, dst);
    Job job{src, dst, srcRect, m, {}, background, {}, {}, {}, Rect()};
    if (const std::optional<bool> settled = settleWhole(job, cd, progress))
        return *settled;
    Frame::TileProgress steps(progress, Frame::area64(cd));
    const bool affine = isAffine(m);
    const bool wide = vectorRows();
    const bool wide512 = wide && cpuHasAvx512();
    DataChannel::TileReadWrite out(&dst, -1, 0);
    return walkFootprints(job, cd, progress, [&](int tx, int ty, const Rect& t, const Rect& ft, std::int64_t area) {
        const Rect ex(Frame::clampInt(std::int64_t(ft.left) - 1), Frame::clampInt(std::int64_t(ft.top) - 1),
                      Frame::clampInt(std::int64_t(ft.right) + 1), Frame::clampInt(std::int64_t(ft.bottom) + 1));
        if (!job.fetchUnlessUniform(ex, tx, ty, t)) {
            Frame::stepOnly(progress, area);
            return true;
        }
        out.switchToXY(tx, ty);
        if (out.isValid()) {
            std::uint8_t* d = out.ptr<std::uint8_t>();
            fillTileRows(d, t, background);
            const int bw = job.e.width(), bh = job.e.height();
            // Affine: positions by repeated addition from three mapped points.
            Point p0{}, cs{}, rs{};
            if (affine) {
                const Point a = mapPoint(m, t.left + 0.5, t.top + 0.5);
                const Point c = mapPoint(m, t.right - 0.5, t.top + 0.5);
                const Point r = mapPoint(m, t.left + 0.5, t.bottom - 0.5);
                p0 = Point{a.x - 0.5, a.y - 0.5};
                const int cols = t.width(), rows = t.height();
                if (cols > 1)
                    cs = Point{((c.x - 0.5) - p0.x) / (cols - 1), ((c.y - 0.5) - p0.y) / (cols - 1)};
                if (rows > 1)
                    rs = Point{((r.x - 0.5) - p0.x) / (rows - 1), ((r.y - 0.5) - p0.y) / (rows - 1)};
            }
            const RowSetup setup{m, false, job.buffer.data(), bw, bh, job.e.left, job.e.top, 1, 1, 0, 0};
            const bool vector = wide && gatherable(bw, bh);
            const int n = t.width();
            // Pixel k of a row from its stepped position.
            auto pixel = [&](std::uint8_t* row, int k, double qx, double qy) {
                const int sx = Frame::truncToInt(qx >= 0 ? qx + 0.5 : qx - 0.5);
                const int sy = Frame::truncToInt(qy >= 0 ? qy + 0.5 : qy - 0.5);
                const std::int64_t bx = std::int64_t(sx) - job.e.left, by = std::int64_t(sy) - job.e.top;
                if (bx >= 0 && bx < bw && by >= 0 && by < bh)
                    row[(t.left + k) & 63] = job.buffer[std::size_t(by) * bw + std::size_t(bx)];
            };
            Point rowStart = p0;
            int y = t.top;
#ifdef ZELTO_TRANSFORM_X86
            if (affine && vector && wide512)
                for (; y + 8 <= t.bottom; y += 8) {
                    double sx[8], sy[8];
                    std::uint8_t* rows[8];
                    for (int b = 0; b < 8; ++b) {
                        if (y + b > t.top) {
                            rowStart.x += rs.x;
                            rowStart.y += rs.y;
                        }
                        sx[b] = rowStart.x;
                        sy[b] = rowStart.y;
                        rows[b] = d + std::size_t((y + b) & 63) * TileDim + (t.left & 63);
                    }
                    std::uint64_t rest[8];
                    nearestBlockAvx512(setup, sx, sy, cs, n, rows, background, rest);
                    for (int b = 0; b < 8; ++b) {
                        if (!rest[b])
                            continue;
                        // Rare (positions beyond +-2^30): the row's positions again.
                        Point q{sx[b], sy[b]};
                        for (int k = 0; k < n; ++k) {
                            if (k > 0) {
                                q.x += cs.x;
                                q.y += cs.y;
                            }
                            if (rest[b] >> k & 1)
                                pixel(d + std::size_t((y + b) & 63) * TileDim, k, q.x, q.y);
                        }
                    }
                }
#endif
            const int yStart = y;
            // The positions of kRowBatch rows at a time: each row's chain of
            // additions is its own, but the chains of several rows overlap.
            double qxs[kRowBatch][TileDim], qys[kRowBatch][TileDim];
            for (; y < t.bottom; ++y) {
                const int slot = (y - yStart) % kRowBatch;
                if (slot == 0) {
                    const int batch = std::min(kRowBatch, t.bottom - y);
                    Point q[kRowBatch];
                    for (int b = 0; b < batch; ++b) {
                        if (y + b > t.top) {
                            rowStart.x += rs.x;
                            rowStart.y += rs.y;
                        }
                        q[b] = rowStart;
                    }
                    if (affine && batch == kRowBatch) {
                        stepRows(q, cs, t.width(), qxs, qys);
                    } else {
                        for (int x = t.left; x < t.right; ++x)
                            for (int b = 0; b < batch; ++b) {
                                if (!affine) {
                                    const Point p = mapPoint(m, x + 0.5, y + b + 0.5);
                                    q[b] = Point{p.x - 0.5, p.y - 0.5};
                                } else if (x > t.left) {
                                    q[b].x += cs.x;
                                    q[b].y += cs.y;
                                }
                                qxs[b][x - t.left] = q[b].x;
                                qys[b][x - t.left] = q[b].y;
                            }
                    }
                }
                const double* qx = qxs[slot];
                const double* qy = qys[slot];
                std::uint8_t* row = d + std::size_t(y & 63) * TileDim;
                std::uint64_t rest = ~std::uint64_t(0) >> (64 - n);
#ifdef ZELTO_TRANSFORM_X86
                if (vector)
                    rest = wide512 ? nearestRowAvx512(setup, qx, qy, n, row + (t.left & 63))
                                   : nearestRow(setup, qx, qy, n, row + (t.left & 63));
#else
                (void)vector;
#endif
                for (; rest; rest &= rest - 1) {
                    const int k = __builtin_ctzll(rest);
                    pixel(row, k, qx[k], qy[k]);
                }
            }
        }
        return steps.tileDone(area);
    });
}

} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
