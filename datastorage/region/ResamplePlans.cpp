// The plans the resampling rows follow: per-axis taps, the vector columns of
// a tile, the exact integer columns of 8-bit bilinear tiles and the fixed
// phases of float bilinear tiles. Built once per call or per tile.

#include "datastorage/region/ResampleInterp.h"

namespace Zelto {
namespace DataStorage {
namespace RegionOps {
namespace Interp {

// Tables for destination indices [first, last) relative to the rectangle:
// each tap's source index, and fill(tap, t) its weights from the fraction t.
template <class Tap, class Fill>
void fillTaps(std::vector<Tap>& taps, std::int64_t first, std::int64_t last, float s, Fill fill)
{
    taps.resize(std::size_t(last - first));
    for (std::int64_t i = first; i < last; ++i) {
        const float x = tapPosition(i, s);
        Tap& tap = taps[std::size_t(i - first)];
        tap.index = Frame::truncToInt(x);
        fill(tap, x - float(tap.index));
    }
}

void buildTaps(std::vector<LinearTap>& taps, std::int64_t first, std::int64_t last, std::int64_t S, float s)
{
    fillTaps(taps, first, last, s, [S](LinearTap& tap, float t) {
        tap.fraction = t;
        tap.edge = tap.index >= S - 1;
    });
}

void buildTaps(std::vector<CubicTap>& taps, std::int64_t first, std::int64_t last, std::int64_t S, float s)
{
    fillTaps(taps, first, last, s, [S](CubicTap& tap, float t) {
        tap.w[0] = cubicOuter(1.0f + t);
        tap.w[1] = cubicInner(t);
        tap.w[2] = cubicInner(1.0f - t);
        tap.w[3] = cubicOuter(2.0f - t);
        tap.edge = tap.index <= 0 || tap.index >= S - 2;
    });
}

// The windows of the float rows (see VectorColumns::window).
void buildWindows(VectorColumns& vc, int tapCount)
{
    for (int p = 0; 2 * p + 1 < vc.groups; ++p) {
        const int* first = vc.first + 8 * p;
        bool fits = true;
        for (int e = 0; e < 8; ++e) {
            const int d = first[e] - first[0];
            fits = fits && d >= 0 && d + tapCount <= 8;
            for (int j = 0; j < tapCount; ++j)
                vc.windowLane[j][p][e] = (d + j) & 7;
        }
        vc.window[p] = fits;
    }
}

// taps[i][j]: block column of tap j of destination column i (j < tapCount).
void buildVectorColumns(VectorColumns& vc, int n, const int (*taps)[4], int tapCount)
{
    vc.groups = n / 4;
    for (int i = 0; i < n; ++i)
        vc.first[i] = taps[i][0];
    for (int g = 0; g < vc.groups; ++g) {
        const int b = taps[4 * g][0];
        vc.base[g] = b;
        bool fits = true;
        for (int lane = 0; lane < 4; ++lane)
            for (int j = 0; j < tapCount; ++j) {
                const int d = taps[4 * g + lane][j] - b;
                fits = fits && d >= 0 && d < 16;
                std::uint8_t* m = vc.shuffle[j][g] + 4 * lane;
                m[0] = std::uint8_t(d >= 0 && d < 16 ? d : 0x80);
                m[1] = m[2] = m[3] = 0x80;
            }
        vc.fits[g] = fits;
    }
}

// False when some group's taps do not lie within 16 bytes of its first one.
bool buildIntegerColumns(IntegerColumns& ic, int n, const int* c0, const float* fr, int a)
{
    ic.groups = (n + 7) / 8;
    for (int g = 0; g < ic.groups; ++g) {
        ic.base[g] = c0[8 * g];
        for (int lane = 0; lane < 8; ++lane) {
            // Lanes past the tile's width repeat its last column.
            const int i = std::min(8 * g + lane, n - 1);
            const int d = c0[i] - ic.base[g];
            if (d < 0 || d + 1 >= 16)
                return false;
            const int f = int(fr[i] * float(1 << a));
            ic.shuffle[g][2 * lane] = std::uint8_t(d);
            ic.shuffle[g][2 * lane + 1] = std::uint8_t(d + 1);
            ic.weight[g][2 * lane] = std::int8_t((1 << a) - f);
            ic.weight[g][2 * lane + 1] = std::int8_t(f);
        }
    }
    return true;
}

#ifdef ZELTO_RESAMPLE_X86
// Whether columns 0..n-1 (block column c0[i] of the left tap, fraction fr[i])
// repeat every eight with their taps in one window; fills the plan if so.
bool buildPhasePlan(PhasePlan& p, int n, const int* c0, const float* fr)
{
    p.groups = n / 8;
    if (p.groups == 0)
        return false;
    for (int i = 0; i < 8; ++i) {
        const int d = c0[i] - c0[0];
        if (d < 0 || d + 1 >= 8)
            return false;
        p.lane[0][i] = d;
        p.lane[1][i] = d + 1;
        p.omf[i] = 1.0f - fr[i];
        p.f[i] = fr[i];
    }
    p.step = p.groups > 1 ? c0[8] - c0[0] : 0;
    // Equal fractions to the bit: the weights of group 0 serve every group.
    for (int i = 8; i < 8 * p.groups; ++i)
        if (c0[i] != c0[i - 8] + p.step || std::memcmp(&fr[i], &fr[i - 8], sizeof(float)) != 0)
            return false;
    return true;
}

#endif
} // namespace Interp
} // namespace RegionOps
} // namespace DataStorage
} // namespace Zelto
