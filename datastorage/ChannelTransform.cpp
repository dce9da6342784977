#include "datastorage/ChannelTransform.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "datastorage/DsLog.h"
#include "datastorage/MatrixDynamic.h"
#include "datastorage/ProgressData.h"
#include "datastorage/SimdLevel.h"
#include "datastorage/region/ResampleFrame.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZELTO_BOX_TRANSFORM_X86 1
#endif

namespace Zelto {
namespace DataStorage {

namespace {
constexpr double kEps = 1e-6;

std::int32_t clampSteps(std::int64_t n)
{
    return n > INT_MAX ? INT_MAX : std::int32_t(n);
}
int satAdd(int a, int b)
{
    const std::int64_t v = std::int64_t(a) + b;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}
std::int64_t areaOf(const Rect& r)
{
    return r.isEmpty() ? 0 : std::int64_t(r.width()) * r.height();
}

#ifdef ZELTO_BOX_TRANSFORM_X86
// What the vector rows of one destination tile need: an affine matrix, the
// fetched (and possibly box-averaged) W x H buffer at (left, top) of the
// source and the bounds of the skip test.
struct BoxRows
{
    const double* m;
    const float* buffer;
    int W, H;
    int left, top;
    int bw, bh;
    int srcW, srcH;
};

// The per-row constants of the four-lane groups, in double lanes.
struct BoxLanes
{
    __m256d m0, m1, rowX, rowY;
    __m256d hiX, hiY, loX, loY;
    __m256d left, top, bw, bh;
    __m128i lastU, lastV, W;
};

__attribute__((target("avx2"))) inline BoxLanes boxLanes(const BoxRows& r, double y)
{
    return {_mm256_set1_pd(r.m[0]),
            _mm256_set1_pd(r.m[1]),
            _mm256_set1_pd(y * r.m[3]),
            _mm256_set1_pd(y * r.m[4]),
            _mm256_set1_pd(double(r.srcW + r.bw)),
            _mm256_set1_pd(double(r.srcH + r.bh)),
            _mm256_set1_pd(double(-r.bw)),
            _mm256_set1_pd(double(-r.bh)),
            _mm256_set1_pd(double(r.left)),
            _mm256_set1_pd(double(r.top)),
            _mm256_set1_pd(double(r.bw)),
            _mm256_set1_pd(double(r.bh)),
            _mm_set1_epi32(r.W - 1),
            _mm_set1_epi32(r.H - 1),
            _mm_set1_epi32(r.W)};
}

// The two neighbouring floats at b + at[k] for k = 0 .. 3, as
// [p0 p1 | p2 p3] where each pair is (left, right): explicit loads, which
// the processor serves faster than a gather of the same words.
__attribute__((target("avx2"))) inline __m256 loadPairs(const float* b, const std::int32_t* at)
{
    auto two = [b](std::int32_t i, std::int32_t j) {
        return _mm_loadh_pi(_mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(b + i))),
                            reinterpret_cast<const __m64*>(b + j));
    };
    return _mm256_set_m128(two(at[2], at[3]), two(at[0], at[1]));
}

// Elements x .. x + 3 of the row whose four taps lie inside the buffer (the
// interior case), with the plain path's arithmetic lane by lane: positions
// and offsets in double, fractions and weights in single precision, added
// in the same order. Returns the mask (bit k: element x + k written); the
// others are left to the plain path.
__attribute__((target("avx2"))) inline int boxGroup(const BoxRows& r, const BoxLanes& c, int x, float* out)
{
    const __m256d half = _mm256_set1_pd(0.5);
    const __m256d xs = _mm256_add_pd(_mm256_set_pd(x + 3, x + 2, x + 1, x), half);
    const __m256d px = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(xs, c.m0), c.rowX), _mm256_set1_pd(r.m[6]));
    const __m256d py = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(xs, c.m1), c.rowY), _mm256_set1_pd(r.m[7]));
    // Inside the skip bounds (false for NaN): the plain test's negation.
    const __m256d in = _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(px, c.hiX, _CMP_LE_OQ), _mm256_cmp_pd(py, c.hiY, _CMP_LE_OQ)),
                                     _mm256_and_pd(_mm256_cmp_pd(px, c.loX, _CMP_GE_OQ), _mm256_cmp_pd(py, c.loY, _CMP_GE_OQ)));
    __m256d u = _mm256_sub_pd(_mm256_sub_pd(px, half), c.left);
    __m256d v = _mm256_sub_pd(_mm256_sub_pd(py, half), c.top);
    // A division by 1 changes nothing: only box factors divide.
    if (r.bw != 1)
        u = _mm256_div_pd(u, c.bw);
    if (r.bh != 1)
        v = _mm256_div_pd(v, c.bh);
    // Lanes outside the skip bounds may hold anything: keep them small.
    const __m256d uSafe = _mm256_and_pd(u, in), vSafe = _mm256_and_pd(v, in);
    __m128i iu = _mm256_cvttpd_epi32(uSafe), iv = _mm256_cvttpd_epi32(vSafe);
    __m128 fu = _mm_sub_ps(_mm256_cvtpd_ps(uSafe), _mm_cvtepi32_ps(iu));
    __m128 fv = _mm_sub_ps(_mm256_cvtpd_ps(vSafe), _mm_cvtepi32_ps(iv));
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    const __m128 nu = _mm_cmplt_ps(fu, zero), nv = _mm_cmplt_ps(fv, zero);
    iu = _mm_add_epi32(iu, _mm_castps_si128(nu)); // -1 where negative
    iv = _mm_add_epi32(iv, _mm_castps_si128(nv));
    fu = _mm_blendv_ps(fu, _mm_add_ps(fu, one), nu);
    fv = _mm_blendv_ps(fv, _mm_add_ps(fv, one), nv);
    // Interior: 0 <= iu < W - 1 and 0 <= iv < H - 1 (unsigned compares).
    const __m128i interior = _mm_and_si128(_mm_cmpgt_epi32(_mm_xor_si128(c.lastU, _mm_set1_epi32(INT_MIN)),
                                                           _mm_xor_si128(iu, _mm_set1_epi32(INT_MIN))),
                                           _mm_cmpgt_epi32(_mm_xor_si128(c.lastV, _mm_set1_epi32(INT_MIN)),
                                                           _mm_xor_si128(iv, _mm_set1_epi32(INT_MIN))));
    const __m128i take = _mm_and_si128(interior, _mm256_cvtpd_epi32(_mm256_and_pd(in, _mm256_set1_pd(-1.0))));
    const int mask = _mm_movemask_ps(_mm_castsi128_ps(take));
    if (mask == 0)
        return 0;
    // Lanes not taken read element 0. Each row's two taps are neighbours:
    // one 64-bit load per row and element, then the pairs split into left
    // and right.
    const __m128i idx = _mm_and_si128(_mm_add_epi32(_mm_mullo_epi32(iv, c.W), iu), take);
    alignas(16) std::int32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), idx);
    const __m256 t = loadPairs(r.buffer, at), b = loadPairs(r.buffer + r.W, at);
    // [l0 r0 l1 r1 | l2 r2 l3 r3] into [l0 l1 l2 l3 | r0 r1 r2 r3].
    const __m256i split = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
    const __m256 top = _mm256_permutevar8x32_ps(t, split), bottom = _mm256_permutevar8x32_ps(b, split);
    const __m128 r00 = _mm256_castps256_ps128(top), r01 = _mm256_extractf128_ps(top, 1);
    const __m128 r10 = _mm256_castps256_ps128(bottom), r11 = _mm256_extractf128_ps(bottom, 1);
    const __m128 omu = _mm_sub_ps(one, fu), omv = _mm_sub_ps(one, fv);
    __m128 value = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(omu, omv), r00), _mm_mul_ps(_mm_mul_ps(fu, omv), r01));
    value = _mm_add_ps(value, _mm_mul_ps(_mm_mul_ps(omu, fv), r10));
    value = _mm_add_ps(value, _mm_mul_ps(_mm_mul_ps(fu, fv), r11));
    _mm_maskstore_ps(out, take, value);
    return mask;
}

// gcc 12 takes the undefined start register of the unmasked AVX-512
// conversions for an uninitialised variable.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// Elements x .. x + n - 1 (n <= 64) of the row at y (the element centre)
// eight at a time in 512-bit double lanes, as boxGroup does four: the same
// operations per lane. The last n % 8 go four at a time or to the plain
// path. Returns the elements written (bit k for x + k).
__attribute__((target("avx512f,avx512vl,avx512bw"))) std::uint64_t boxRowAvx512(const BoxRows& r, int x, int n,
                                                                               double y, float* out)
{
    const __m512d half = _mm512_set1_pd(0.5), lanes = _mm512_set_pd(7, 6, 5, 4, 3, 2, 1, 0);
    const __m512d m0 = _mm512_set1_pd(r.m[0]), m1 = _mm512_set1_pd(r.m[1]);
    const __m512d rowX = _mm512_set1_pd(y * r.m[3]), rowY = _mm512_set1_pd(y * r.m[4]);
    const __m512d m6 = _mm512_set1_pd(r.m[6]), m7 = _mm512_set1_pd(r.m[7]);
    const __m512d hiX = _mm512_set1_pd(double(r.srcW + r.bw)), hiY = _mm512_set1_pd(double(r.srcH + r.bh));
    const __m512d loX = _mm512_set1_pd(double(-r.bw)), loY = _mm512_set1_pd(double(-r.bh));
    const __m512d left = _mm512_set1_pd(double(r.left)), top = _mm512_set1_pd(double(r.top));
    const __m512d bw = _mm512_set1_pd(double(r.bw)), bh = _mm512_set1_pd(double(r.bh));
    const __m256i lastU = _mm256_set1_epi32(r.W - 1), lastV = _mm256_set1_epi32(r.H - 1), W = _mm256_set1_epi32(r.W);
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const float* b0 = r.buffer;
    const float* b1 = r.buffer + r.W;
    std::uint64_t done = 0;
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        const __m512d xs = _mm512_add_pd(_mm512_add_pd(_mm512_set1_pd(double(x + k)), lanes), half);
        const __m512d px = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(xs, m0), rowX), m6);
        const __m512d py = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(xs, m1), rowY), m7);
        // Inside the skip bounds (false for NaN): the plain test's negation.
        const __mmask8 in = _mm512_cmp_pd_mask(px, hiX, _CMP_LE_OQ) & _mm512_cmp_pd_mask(py, hiY, _CMP_LE_OQ) &
                            _mm512_cmp_pd_mask(px, loX, _CMP_GE_OQ) & _mm512_cmp_pd_mask(py, loY, _CMP_GE_OQ);
        if (!in)
            continue;
        __m512d u = _mm512_sub_pd(_mm512_sub_pd(px, half), left);
        __m512d v = _mm512_sub_pd(_mm512_sub_pd(py, half), top);
        if (r.bw != 1)
            u = _mm512_div_pd(u, bw);
        if (r.bh != 1)
            v = _mm512_div_pd(v, bh);
        // Lanes outside the skip bounds may hold anything: keep them small.
        u = _mm512_maskz_mov_pd(in, u);
        v = _mm512_maskz_mov_pd(in, v);
        __m256i iu = _mm512_cvttpd_epi32(u), iv = _mm512_cvttpd_epi32(v);
        __m256 fu = _mm256_sub_ps(_mm512_cvtpd_ps(u), _mm256_cvtepi32_ps(iu));
        __m256 fv = _mm256_sub_ps(_mm512_cvtpd_ps(v), _mm256_cvtepi32_ps(iv));
        const __mmask8 nu = _mm256_cmp_ps_mask(fu, zero, _CMP_LT_OQ), nv = _mm256_cmp_ps_mask(fv, zero, _CMP_LT_OQ);
        iu = _mm256_mask_sub_epi32(iu, nu, iu, _mm256_set1_epi32(1));
        iv = _mm256_mask_sub_epi32(iv, nv, iv, _mm256_set1_epi32(1));
        fu = _mm256_mask_add_ps(fu, nu, fu, one);
        fv = _mm256_mask_add_ps(fv, nv, fv, one);
        // Interior: 0 <= iu < W - 1 and 0 <= iv < H - 1.
        const __mmask8 take = in & _mm256_cmplt_epu32_mask(iu, lastU) & _mm256_cmplt_epu32_mask(iv, lastV);
        if (!take)
            continue;
        alignas(32) std::int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                           _mm256_maskz_add_epi32(take, _mm256_mullo_epi32(iv, W), iu));
        // [p0 p1 | p4 p5] and [p2 p3 | p6 p7] of each row: one shuffle
        // splits them into left and right taps in element order.
        const std::int32_t lo[4] = {at[0], at[1], at[4], at[5]}, hi[4] = {at[2], at[3], at[6], at[7]};
        const __m256 t0 = loadPairs(b0, lo), t1 = loadPairs(b0, hi);
        const __m256 u0 = loadPairs(b1, lo), u1 = loadPairs(b1, hi);
        const __m256 r00 = _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 r01 = _mm256_shuffle_ps(t0, t1, _MM_SHUFFLE(3, 1, 3, 1));
        const __m256 r10 = _mm256_shuffle_ps(u0, u1, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 r11 = _mm256_shuffle_ps(u0, u1, _MM_SHUFFLE(3, 1, 3, 1));
        const __m256 omu = _mm256_sub_ps(one, fu), omv = _mm256_sub_ps(one, fv);
        __m256 value =
            _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(omu, omv), r00), _mm256_mul_ps(_mm256_mul_ps(fu, omv), r01));
        value = _mm256_add_ps(value, _mm256_mul_ps(_mm256_mul_ps(omu, fv), r10));
        value = _mm256_add_ps(value, _mm256_mul_ps(_mm256_mul_ps(fu, fv), r11));
        _mm256_mask_storeu_ps(out + k, take, value);
        done |= std::uint64_t(take) << k;
    }
    if (k + 4 <= n) {
        const BoxLanes c = boxLanes(r, y);
        done |= std::uint64_t(boxGroup(r, c, x + k, out + k)) << k;
    }
    return done;
}
#pragma GCC diagnostic pop

// Elements x .. x + n - 1 (n <= 64) of the row at y (the element centre),
// four at a time; returns the elements written (bit k for x + k).
__attribute__((target("avx2"))) std::uint64_t boxRow(const BoxRows& r, int x, int n, double y, float* out)
{
    const BoxLanes c = boxLanes(r, y);
    std::uint64_t done = 0;
    for (int k = 0; k + 4 <= n; k += 4)
        done |= std::uint64_t(boxGroup(r, c, x + k, out + k)) << k;
    return done;
}
#endif

} // namespace

Matrix3x3 matrixFromTransform(const QTransform& t)
{
    return {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()};
}

bool matrixIsAffine(const Matrix3x3& m)
{
    return std::fabs(m[2]) <= kEps && std::fabs(m[5]) <= kEps && std::fabs(m[8] - 1.0) <= kEps;
}

void matrixMap(const Matrix3x3& m, double x, double y, double& ox, double& oy)
{
    ox = x * m[0] + y * m[3] + m[6];
    oy = x * m[1] + y * m[4] + m[7];
    if (!matrixIsAffine(m)) {
        const double w = x * m[2] + y * m[5] + m[8];
        ox /= w;
        oy /= w;
    }
}

bool matrixInvert(const Matrix3x3& m, Matrix3x3& inv)
{
    const double c00 = m[4] * m[8] - m[5] * m[7];
    const double c01 = m[5] * m[6] - m[3] * m[8];
    const double c02 = m[3] * m[7] - m[4] * m[6];
    const double det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    if (det == 0.0 || !std::isfinite(det))
        return false;
    const double d = 1.0 / det;
    inv[0] = c00 * d;
    inv[1] = (m[2] * m[7] - m[1] * m[8]) * d;
    inv[2] = (m[1] * m[5] - m[2] * m[4]) * d;
    inv[3] = c01 * d;
    inv[4] = (m[0] * m[8] - m[2] * m[6]) * d;
    inv[5] = (m[2] * m[3] - m[0] * m[5]) * d;
    inv[6] = c02 * d;
    inv[7] = (m[1] * m[6] - m[0] * m[7]) * d;
    inv[8] = (m[0] * m[4] - m[1] * m[3]) * d;
    return true;
}

void transformScaleFactors(const Matrix3x3& m, double& sx, double& sy)
{
    double x0, y0, x1, y1, x2, y2;
    matrixMap(m, 0, 0, x0, y0);
    matrixMap(m, 1, 0, x1, y1);
    matrixMap(m, 0, 1, x2, y2);
    sx = std::hypot(x1 - x0, y1 - y0);
    sy = std::hypot(x2 - x0, y2 - y0);
}

bool isConvexQuad(const double x[4], const double y[4])
{
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) & 3;
        const double ex = x[j] - x[i], ey = y[j] - y[i];
        const int a = (i + 2) & 3, b = (i + 3) & 3;
        const double sa = ex * (y[a] - y[i]) - ey * (x[a] - x[i]);
        const double sb = ex * (y[b] - y[i]) - ey * (x[b] - x[i]);
        if ((sa > 0 && sb < 0) || (sa < 0 && sb > 0))
            return false;
    }
    return true;
}

void mapRectBounds(const Matrix3x3& m, const Matrix3x3& inverse, const double rect[4],
                   const double limit[4], double out[4])
{
    // The limit's corners in the rectangle's coordinates, clipped to the
    // rectangle (one half-plane at a time), then mapped back through m.
    std::vector<double> px(4), py(4);
    matrixMap(inverse, limit[0], limit[1], px[0], py[0]);
    matrixMap(inverse, limit[2], limit[1], px[1], py[1]);
    matrixMap(inverse, limit[2], limit[3], px[2], py[2]);
    matrixMap(inverse, limit[0], limit[3], px[3], py[3]);
    for (int edge = 0; edge < 4 && px.size() >= 3; ++edge) {
        auto inside = [&](double x, double y) {
            switch (edge) {
            case 0: return x >= rect[0];
            case 1: return y >= rect[1];
            case 2: return x <= rect[2];
            default: return y <= rect[3];
            }
        };
        auto cut = [&](double ax, double ay, double bx, double by, double& cx, double& cy) {
            double t;
            switch (edge) {
            case 0: t = (rect[0] - ax) / (bx - ax); break;
            case 1: t = (rect[1] - ay) / (by - ay); break;
            case 2: t = (rect[2] - ax) / (bx - ax); break;
            default: t = (rect[3] - ay) / (by - ay); break;
            }
            cx = ax + (bx - ax) * t;
            cy = ay + (by - ay) * t;
        };
        std::vector<double> nx, ny;
        const std::size_t n = px.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const bool ini = inside(px[i], py[i]), inj = inside(px[j], py[j]);
            if (ini) {
                nx.push_back(px[i]);
                ny.push_back(py[i]);
            }
            if (ini != inj) {
                double cx, cy;
                cut(px[i], py[i], px[j], py[j], cx, cy);
                nx.push_back(cx);
                ny.push_back(cy);
            }
        }
        px.swap(nx);
        py.swap(ny);
    }
    if (px.size() < 3) {
        out[0] = out[1] = out[2] = out[3] = 0;
        return;
    }
    double l = DBL_MAX, t = DBL_MAX, r = -DBL_MAX, b = -DBL_MAX;
    for (std::size_t i = 0; i < px.size(); ++i) {
        double x, y;
        matrixMap(m, px[i], py[i], x, y);
        l = std::min(l, x);
        t = std::min(t, y);
        r = std::max(r, x);
        b = std::max(b, y);
    }
    if (r == l)
        r += 1e-5;
    if (b == t)
        b += 1e-5;
    out[0] = l;
    out[1] = t;
    out[2] = r;
    out[3] = b;
}

Rect transformSourceRect(const Rect& d, const Rect& limit, const Matrix3x3& m,
                         const Matrix3x3& inverse)
{
    double x[4], y[4];
    matrixMap(m, d.left, d.top, x[0], y[0]);
    matrixMap(m, d.right, d.top, x[1], y[1]);
    matrixMap(m, d.right, d.bottom, x[2], y[2]);
    matrixMap(m, d.left, d.bottom, x[3], y[3]);
    double l, t, r, b;
    if (matrixIsAffine(m) || isConvexQuad(x, y)) {
        l = std::min(std::min(x[0], x[1]), std::min(x[2], x[3]));
        t = std::min(std::min(y[0], y[1]), std::min(y[2], y[3]));
        // Corners landing exactly on an element edge still need that element.
        const double x2 = x[2] == x[0] ? x[2] + 1e-5 : x[2];
        const double y2 = y[2] == y[0] ? y[2] + 1e-5 : y[2];
        r = std::max(std::max(x[0], x2), std::max(x[1] + 1e-5, x[3] + 1e-5));
        b = std::max(std::max(y[0], y2), std::max(y[1] + 1e-5, y[3] + 1e-5));
    } else {
        const double rr[4] = {double(d.left), double(d.top), double(d.right), double(d.bottom)};
        const double ll[4] = {double(limit.left), double(limit.top), double(limit.right),
                              double(limit.bottom)};
        double o[4];
        mapRectBounds(m, inverse, rr, ll, o);
        l = o[0];
        t = o[1];
        r = o[2];
        b = o[3];
    }
    auto toInt = [](double v) {
        if (!(v > double(INT_MIN)))
            return INT_MIN;
        if (!(v < double(INT_MAX)))
            return INT_MAX;
        return int(v);
    };
    return Rect(toInt(std::floor(l)), toInt(std::floor(t)), toInt(std::ceil(r)), toInt(std::ceil(b)));
}

#ifdef ZELTO_BOX_TRANSFORM_X86
namespace {

// The first boxes of a row added to their sums acc eight boxes at a time,
// for boxes one or two elements wide (each sum takes its elements left to
// right, as the plain walk does); returns how many boxes were done.
__attribute__((target("avx2"))) int addBoxRowVector(const float* row, int bw, int boxes, float* acc)
{
    int i = 0;
    if (bw == 1) {
        for (; i + 8 <= boxes; i += 8)
            _mm256_storeu_ps(acc + i, _mm256_add_ps(_mm256_loadu_ps(acc + i), _mm256_loadu_ps(row + i)));
    } else if (bw == 2) {
        for (; i + 8 <= boxes; i += 8) {
            const __m256 a = _mm256_loadu_ps(row + 2 * i), b = _mm256_loadu_ps(row + 2 * i + 8);
            // Left and right elements of the eight boxes, in box order.
            const __m256 left = _mm256_castpd_ps(
                _mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))), 0xD8));
            const __m256 right = _mm256_castpd_ps(
                _mm256_permute4x64_pd(_mm256_castps_pd(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1))), 0xD8));
            _mm256_storeu_ps(acc + i, _mm256_add_ps(_mm256_add_ps(_mm256_loadu_ps(acc + i), left), right));
        }
    }
    return i;
}

// out[i] = in[i] / d for the first n elements, eight at a time; returns
// how many were done.
__attribute__((target("avx2"))) int divideVector(const float* in, float d, int n, float* out)
{
    const __m256 dv = _mm256_set1_ps(d);
    int i = 0;
    for (; i + 8 <= n; i += 8)
        _mm256_storeu_ps(out + i, _mm256_div_ps(_mm256_loadu_ps(in + i), dv));
    return i;
}

} // namespace
#endif

void boxSumRows(int bw, int bh, int w, int h, float* data, std::vector<float>& scratch)
{
    const int W = (w + bw - 1) / bw;
    const int H = (h + bh - 1) / bh;
    scratch.assign(std::size_t(W) * std::size_t(H), 0.0f);
#ifdef ZELTO_BOX_TRANSFORM_X86
    const bool vector = cpuSimdLevel() > 0 && cpuHasAvx2();
#else
    const bool vector = false;
#endif
    for (int y = 0; y < h; ++y) {
        float* acc = scratch.data() + std::size_t(y / bh) * W;
        const float* row = data + std::size_t(y) * w;
        int first = 0;
#ifdef ZELTO_BOX_TRANSFORM_X86
        if (vector)
            first = addBoxRowVector(row, bw, w / bw, acc);
#endif
        // Box by box (no division per element); each sum still takes its
        // elements from left to right.
        for (int i = first, x = first * bw; i < W; ++i) {
            float sum = acc[i];
            for (const int end = std::min(w, x + bw); x < end; ++x)
                sum += row[x];
            acc[i] = sum;
        }
    }
    const int rw = w % bw;
    const int rh = h % bh;
    for (int j = 0; j < H; ++j) {
        const int cy = (j == H - 1 && rh != 0) ? rh : bh;
        int first = 0;
#ifdef ZELTO_BOX_TRANSFORM_X86
        // The boxes before a partial last one share their divisor.
        if (vector)
            first = divideVector(scratch.data() + std::size_t(j) * W, float(bw * cy), rw != 0 ? W - 1 : W,
                                 data + std::size_t(j) * W);
#endif
        for (int i = first; i < W; ++i) {
            const int cx = (i == W - 1 && rw != 0) ? rw : bw;
            data[std::size_t(j) * W + i] = scratch[std::size_t(j) * W + i] / float(cx * cy);
        }
    }
}

namespace {

float axisCoverage(float p, float f, float n)
{
    const float lo = p - f / 2.0f;
    const float hi = p + f / 2.0f;
    float out = 0.0f;
    if (hi > n)
        out = (hi - n) / f;
    else if (lo < 0.0f)
        out = -lo / f;
    float cov = 1.0f - out;
    if (cov < 0.0f)
        cov = 0.0f;
    if (cov > 1.0f)
        cov = 1.0f;
    return cov;
}

} // namespace

bool transformChannelBox(const DataChannel& source, DataChannel& destination, const Rect& limit,
                         const Rect& rect, const Matrix3x3& m, ProgressData* progress,
                         float background)
{
    ProgressStage stage(progress);
    if (source.type() != ElemF32 || destination.type() != ElemF32) {
        if (lcDs().isCriticalEnabled())
            qCCritical(lcDs, "( %d, %d, %d ) unsupported parameters type\n", int(source.type()),
                       int(destination.type()), int(ElemF32));
        return false;
    }
    const Rect d = rect.intersected(destination.rect());
    if (rect.isEmpty() || d.isEmpty())
        return true;
    Matrix3x3 inverse;
    if (!matrixInvert(m, inverse)) {
        if (lcDs().isCriticalEnabled())
            qCCritical(lcDs, "transformChannelBox: matrix not invertible\n");
        return false;
    }
    const Rect srcRect = source.rect();
    const Rect s = transformSourceRect(d, limit, m, inverse);
    if (s.intersected(srcRect).isEmpty()) {
        destination.fillRect(d, &background);
        return true;
    }
    float uniformValue = 0.0f;
    if (srcRect.contains(s) && source.isUniformRect(s, &uniformValue)) {
        destination.fillRect(d, &uniformValue);
        return true;
    }
    if (progress)
        progress->setStepCount(clampSteps(areaOf(d)));
    // D ends as if filled with the background first; each tile takes it when
    // visited (the tiles not visited after a cancellation at the end), as
    // a fill first would make whole tiles uniform only for the tiles to be
    // copied out again when written.
    auto fillBackground = [&](const Rect& dt, const Rect& tile) {
        if (dt == tile)
            destination.resetTile(destination.tileNumberAt(tile.left, tile.top), &background);
        else
            destination.fillRect(dt, &background);
    };

    const bool perspective = std::fabs(m[2]) > kEps || std::fabs(m[5]) > kEps;
    int bw = 1, bh = 1;
    float footX = 1.0f, footY = 1.0f;
    if (!perspective) {
        double sx, sy;
        transformScaleFactors(inverse, sx, sy);
        const double fx = std::fabs(sx) <= kEps ? 1.0 : 1.0 / sx;
        const double fy = std::fabs(sy) <= kEps ? 1.0 : 1.0 / sy;
        bw = std::max(1, int(std::min(std::fabs(fx), 1e6)));
        bh = std::max(1, int(std::min(std::fabs(fy), 1e6)));
        footX = float(fx);
        footY = float(fy);
    }
    const bool boxAveraging = bw > 1 || bh > 1;
    const int srcW = source.width();
    const int srcH = source.height();
#ifdef ZELTO_BOX_TRANSFORM_X86
    // Asked once per call: the processor query is slow.
    const bool vectorRows = matrixIsAffine(m) && cpuSimdLevel() > 0 && cpuHasAvx2();
    const bool rows512 = vectorRows && cpuHasAvx512();
#endif

    MatrixDynamic<float> buffer;
    std::vector<float> scratch;
    DataChannel::TileReadWrite acc(&destination);

    for (int tyBase = d.top & ~63; tyBase < d.bottom; tyBase += TileDim) {
        for (int txBase = d.left & ~63; txBase < d.right; txBase += TileDim) {
            const Rect tile(txBase, tyBase, txBase + TileDim, tyBase + TileDim);
            const Rect dt = tile.intersected(d);
            const std::int32_t dtArea = clampSteps(areaOf(dt));
            const Rect st = transformSourceRect(dt, limit, m, inverse);
            if (st.intersected(srcRect).isEmpty()) {
                fillBackground(dt, tile);
                if (progress)
                    progress->step(dtArea);
                continue;
            }
            Rect sp(satAdd(st.left, -bw), satAdd(st.top, -bh), satAdd(st.right, bw), satAdd(st.bottom, bh));
            if (boxAveraging && bw > 1) {
                if (sp.left > 0 && sp.left % bw)
                    sp.left -= sp.left % bw;
                if (sp.right > 0 && sp.right % bw)
                    sp.right += bw - sp.right % bw;
            }
            if (boxAveraging && bh > 1) {
                if (sp.top > 0 && sp.top % bh)
                    sp.top -= sp.top % bh;
                if (sp.bottom > 0 && sp.bottom % bh)
                    sp.bottom += bh - sp.bottom % bh;
            }
            const int tileNum = destination.tileNumberAt(txBase, tyBase);
            if (srcRect.contains(sp) && source.isUniformRect(sp, &uniformValue)) {
                if (dt == tile)
                    destination.resetTile(tileNum, &uniformValue);
                else
                    destination.fillRect(dt, &uniformValue);
                if (progress)
                    progress->step(dtArea);
                continue;
            }
            const Rect s2 = sp.intersected(srcRect);
            const int sw = s2.width(), sh = s2.height();
            buffer.resize(sw, sh);
            // On this thread for the few tiles a destination tile needs (handing
            // them to the pool costs more than the copy).
            RegionOps::Frame::fetchRect(source, s2, buffer.data(), std::uint32_t(sw) * 4u);
            int W = sw, H = sh;
            if (boxAveraging) {
                boxSumRows(bw, bh, sw, sh, buffer.data(), scratch);
                W = (sw + bw - 1) / bw;
                H = (sh + bh - 1) / bh;
            }
            const float* B = buffer.data();
            acc.switchTo(tileNum);
            float* out = acc.ptr<float>();
            for (int y = dt.top; y < dt.bottom; ++y)
                std::fill_n(out + (y & 63) * TileDim + (dt.left & 63), dt.width(), background);
#ifdef ZELTO_BOX_TRANSFORM_X86
            // Affine maps take the vector rows for their interior elements,
            // where the buffer's element offsets fit 32 bits.
            const bool vector = vectorRows && std::int64_t(W) * H < INT_MAX / 2;
            const BoxRows rows{m.data(), B, W, H, s2.left, s2.top, bw, bh, srcW, srcH};
#endif
            // The plain rule for element (x, y); elements mapping outside
            // keep the background.
            auto element = [&](int x, int y) {
                double px, py;
                matrixMap(m, x + 0.5, y + 0.5, px, py);
                // Positions on or beyond the horizon map to nothing.
                if (!std::isfinite(px) || !std::isfinite(py))
                    return;
                if (px > srcW + bw || py > srcH + bh || px < -bw || py < -bh)
                    return;
                const double u = (px - 0.5 - s2.left) / bw;
                const double v = (py - 0.5 - s2.top) / bh;
                int iu = int(u);
                int iv = int(v);
                float fu = float(u) - float(iu);
                float fv = float(v) - float(iv);
                if (fu < 0.0f) {
                    iu -= 1;
                    fu += 1.0f;
                }
                if (fv < 0.0f) {
                    iv -= 1;
                    fv += 1.0f;
                }
                if (iu < -1 || iu > W || iv < -1 || iv > H)
                    return;
                float value;
                if (iu >= 0 && iu < W - 1 && iv >= 0 && iv < H - 1) {
                    const float* r0 = B + std::size_t(iv) * W + iu;
                    const float* r1 = r0 + W;
                    value = (1.0f - fu) * (1.0f - fv) * r0[0] + fu * (1.0f - fv) * r0[1] +
                            (1.0f - fu) * fv * r1[0] + fu * fv * r1[1];
                } else {
                    const int x0 = std::min(std::max(iu, 0), W - 1);
                    const int x1 = std::min(iu + 1, W - 1);
                    const int y0 = std::min(std::max(iv, 0), H - 1);
                    const int y1 = std::min(iv + 1, H - 1);
                    const float sum = (1.0f - fu) * (1.0f - fv) * B[std::size_t(y0) * W + x0] +
                                      fu * (1.0f - fv) * B[std::size_t(y0) * W + x1] +
                                      (1.0f - fu) * fv * B[std::size_t(y1) * W + x0] +
                                      fu * fv * B[std::size_t(y1) * W + x1];
                    float fx = footX, fy = footY;
                    if (perspective) {
                        double ax, ay, bx, by;
                        matrixMap(m, x + 1.5, y + 0.5, ax, ay);
                        fx = float(std::min(1.0, std::hypot(ax - px, ay - py)));
                        matrixMap(m, x + 0.5, y + 1.5, bx, by);
                        fy = float(std::min(1.0, std::hypot(bx - px, by - py)));
                    }
                    const float coverage = axisCoverage(float(px), fx, float(srcW)) *
                                           axisCoverage(float(py), fy, float(srcH));
                    value = coverage * sum + (1.0f - coverage) * background;
                }
                out[(y & 63) * TileDim + (x & 63)] = value;
            };
            for (int y = dt.top; y < dt.bottom; ++y) {
                const int n = dt.width();
                std::uint64_t rest = ~std::uint64_t(0) >> (64 - n);
#ifdef ZELTO_BOX_TRANSFORM_X86
                if (vector)
                {
                    float* o = out + (y & 63) * TileDim + (dt.left & 63);
                    rest &= ~(rows512 ? boxRowAvx512(rows, dt.left, n, y + 0.5, o) : boxRow(rows, dt.left, n, y + 0.5, o));
                }
#endif
                for (; rest; rest &= rest - 1)
                    element(dt.left + __builtin_ctzll(rest), y);
            }
            if (progress) {
                if (progress->isCanceled()) {
                    acc.release();
                    for (int ty = tyBase; ty < d.bottom; ty += TileDim)
                        for (int tx = ty == tyBase ? txBase + TileDim : d.left & ~63; tx < d.right; tx += TileDim) {
                            const Rect rest(tx, ty, tx + TileDim, ty + TileDim);
                            fillBackground(rest.intersected(d), rest);
                        }
                    return false;
                }
                progress->step(dtArea);
            }
        }
    }
    return true;
}

} // namespace DataStorage
} // namespace Zelto
