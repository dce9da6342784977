// The vector forms of the 8-bit nearest and bilinear workers against the
// plain per-pixel rules: whole planes through each form give the same bytes,
// and rows of awkward sample positions (halves, signed zeros, NaN, the
// reach limits, cells on the buffer's border) give the same bytes and leave
// the same pixels alone.

#include "datastorage/PixelPlane.h"
#include "datastorage/SimdLevel.h"
#include "document/layers/RasterRowKernels.h"
#include "document/layers/RasterWorkerImpl.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document;
using DataStorage::PixelPlane;

namespace {

constexpr std::uint32_t kRGB = 0x1C;
constexpr std::uint32_t kRGBA = 0x201C;
const std::uint32_t kIds[] = {2, 3, 4, 13};

enum class Form { Plain, Sse, Avx2, Avx512 };
const char* formName(Form f)
{
    return f == Form::Plain ? "plain" : (f == Form::Sse ? "sse" : (f == Form::Avx2 ? "avx2" : "avx512"));
}
const RasterRows::Kernels& kernelsOf(Form f)
{
    return f == Form::Sse ? RasterRows::sseKernels()
                          : (f == Form::Avx2 ? RasterRows::avx2Kernels() : RasterRows::avx512Kernels());
}

// Selects a form for the workers while alive.
struct FormGuard
{
    explicit FormGuard(Form f)
    {
        DataStorage::setCpuSimdLevelOverride(f == Form::Plain ? 0 : -1);
        RasterRows::setAvx2Override(f == Form::Avx2 || f == Form::Avx512 ? 1 : 0);
        DataStorage::setCpuHasAvx512Override(f == Form::Avx512 ? -1 : 0);
    }
    ~FormGuard()
    {
        DataStorage::setCpuSimdLevelOverride(-1);
        RasterRows::setAvx2Override(-1);
        DataStorage::setCpuHasAvx512Override(-1);
    }
};

std::vector<Form> vectorForms()
{
    std::vector<Form> forms;
    if (DataStorage::detectedSimdLevel() > 0)
        forms.push_back(Form::Sse);
    if (DataStorage::detectedSimdLevel() > 0 && RasterRows::cpuHasAvx2())
        forms.push_back(Form::Avx2);
    if (DataStorage::detectedSimdLevel() > 0 && RasterRows::cpuHasAvx2() && DataStorage::cpuHasAvx512())
        forms.push_back(Form::Avx512);
    return forms;
}

PixelPlane::ptr_t randomPlane(int w, int h, std::uint32_t seed)
{
    PixelPlane::ptr_t p(new PixelPlane(kRGBA, -1, QSize(w, h)));
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> data(std::size_t(w) * std::size_t(h));
    for (std::uint32_t id : kIds) {
        for (auto& v : data)
            v = id == 13 ? 255 : std::uint8_t(rng());
        DataStorage::setData(*p->channelRW(id), p->rect(), data.data(), std::uint32_t(w));
    }
    return p;
}

std::vector<std::uint8_t> planeBytes(const PixelPlane& p)
{
    std::vector<std::uint8_t> out;
    std::vector<std::uint8_t> band(std::size_t(p.width()) * std::size_t(p.height()));
    for (std::uint32_t id : kIds) {
        if (!p.hasChannel(id))
            continue;
        DataStorage::getData(*p.channel(id), p.rect(), band.data(), std::uint32_t(p.width()));
        out.insert(out.end(), band.begin(), band.end());
    }
    return out;
}

// Destination to source: rotation by degrees, scales sx and sy, and a shift,
// about the source's centre.
DAffineTransform rotatedScaled(double degrees, double sx, double sy, double shiftX, double shiftY, int w, int h)
{
    const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    const double cx = w / 2.0, cy = h / 2.0;
    const double m00 = c / sx, m01 = s / sy, m10 = -s / sx, m11 = c / sy;
    DAffineTransform m;
    m.m = {m00, m10, 0, m01, m11, 0, cx - m00 * cx - m01 * cy + shiftX, cy - m10 * cx - m11 * cy + shiftY, 1};
    return m;
}

TEST(RasterRowKernels, EveryFormGivesThePlainBytesOnWholePlanes)
{
    const int W = 301, H = 187;
    const auto src = randomPlane(W, H, 11);
    struct Case
    {
        const char* what;
        DAffineTransform m;
    };
    const Case cases[] = {
        {"rotated, halved", rotatedScaled(30, 0.5, 0.5, 0, 0, W, H)},
        {"rotated, a third", rotatedScaled(30, 0.33, 0.33, 0, 0, W, H)},
        {"rotated, doubled", rotatedScaled(30, 2, 2, 0, 0, W, H)},
        {"small turn, fractional shift", rotatedScaled(7, 1.3, 1.3, 0.37, -0.61, W, H)},
        {"a fifth (reduced by 5)", rotatedScaled(-12, 0.2, 0.2, 0, 0, W, H)},
        {"uneven scales", rotatedScaled(3, 0.45, 2.2, 0, 0, W, H)},
        {"mirrored", RenderTest::matrix(-1, 0, 0, 1, W - 0.5, 0.25)},
        {"half-pixel shift", RenderTest::matrix(1, 0, 0, 1, 0.5, -0.5)},
        {"quarter turn", RenderTest::matrix(0, -1, 1, 0, 0, H)},
        {"mostly outside", rotatedScaled(45, 1.7, 1.7, 180, -120, W, H)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (RasterInterpolation kind : {RasterInterpolation::Nearest, RasterInterpolation::Bilinear}) {
            SCOPED_TRACE(kind == RasterInterpolation::Nearest ? "nearest" : "bilinear");
            // With alpha and without (background blended at the edges).
            for (std::uint32_t layout : {kRGBA, kRGB}) {
                auto render = [&](Form f) {
                    FormGuard guard(f);
                    PixelPlane dst(layout, -1, QSize(277, 203));
                    EXPECT_EQ(transformPlane(kind, *src, dst, dst.rect(), c.m, nullptr), 1);
                    return planeBytes(dst);
                };
                const auto plain = render(Form::Plain);
                for (Form f : vectorForms()) {
                    const auto got = render(f);
                    ASSERT_EQ(got.size(), plain.size());
                    std::size_t first = 0;
                    while (first < got.size() && got[first] == plain[first])
                        ++first;
                    EXPECT_EQ(first, got.size()) << formName(f) << (layout == kRGB ? " without alpha" : "")
                                                 << ": first difference at byte " << first;
                }
            }
        }
    }
}

// One row through a form and through the plain rule, on a 3-channel source
// buffer of w x h (corner at left, top, factors kx, ky).
struct RowFixture
{
    int w = 37, h = 23, left = 5, top = 9, kx = 1, ky = 1;
    std::vector<std::vector<std::uint8_t>> source;
    RowFixture()
    {
        std::mt19937 rng(5);
        source.assign(3, std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h) + RasterRows::kBufferSlack));
        for (auto& s : source)
            for (auto& v : s)
                v = std::uint8_t(rng());
    }
    Document::Detail::FastTile<std::uint8_t> tile(std::vector<std::vector<std::uint8_t>>& out) const
    {
        Document::Detail::FastTile<std::uint8_t> t;
        t.channels = 3;
        for (int c = 0; c < 3; ++c) {
            t.source[c] = source[std::size_t(c)].data();
            t.destination[c] = out[std::size_t(c)].data();
        }
        t.width = w, t.height = h, t.left = left, t.top = top, t.kx = kx, t.ky = ky;
        return t;
    }
    // Destination bytes start at 77 so that untouched pixels show.
    template <class Plain>
    std::vector<std::vector<std::uint8_t>> plain(const std::vector<double>& sx, const std::vector<double>& sy,
                                                 Plain rule) const
    {
        std::vector<std::vector<std::uint8_t>> out(3, std::vector<std::uint8_t>(64, 77));
        const auto t = tile(out);
        for (std::size_t k = 0; k < sx.size(); ++k)
            rule(t, int(k), 0, sx[k], sy[k]);
        return out;
    }
    // Through the kernel of a form, reading the separate buffers or (pack
    // set) the channels packed side by side by the form's packing.
    template <class Plain>
    std::vector<std::vector<std::uint8_t>> kernel(const RasterRows::Kernels& form, RasterRows::RowFn fn, bool pack,
                                                  const std::vector<double>& sx, const std::vector<double>& sy,
                                                  Plain rule) const
    {
        std::vector<std::vector<std::uint8_t>> out(3, std::vector<std::uint8_t>(64, 77));
        const auto t = tile(out);
        const std::uint8_t* src[3] = {source[0].data(), source[1].data(), source[2].data()};
        std::uint8_t* dst[3] = {out[0].data(), out[1].data(), out[2].data()};
        std::vector<std::uint32_t> packed(std::size_t(w) * std::size_t(h) + RasterRows::kBufferSlack);
        RasterRows::Row8 row;
        if (pack) {
            form.pack(src, 3, std::size_t(w) * std::size_t(h), packed.data());
            row.packed = packed.data();
        }
        row.channels = 3, row.source = src, row.destination = dst;
        row.width = w, row.height = h, row.left = left, row.top = top, row.kx = kx, row.ky = ky;
        row.sx = sx.data(), row.sy = sy.data(), row.count = int(sx.size());
        for (std::uint64_t rest = fn(row); rest; rest &= rest - 1) {
            const int k = __builtin_ctzll(rest);
            rule(t, k, 0, sx[std::size_t(k)], sy[std::size_t(k)]);
        }
        return out;
    }
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Positions along x (y fixed inside) and along y (x fixed inside) that sit
// on the rules' decision points, padded to 61 pixels (not a whole number of
// groups) with an ordinary walk.
std::vector<double> awkwardPositions(double base, double lo, double hi)
{
    std::vector<double> p = {base - 0.5,       base + 0.5,       base - 0.0,      -0.0,
                             0.0,              -0.5,             -0.4999999,      -1.0,
                             -1.5,             -2.5,             -0.7,             -1.2,             lo - 0.5,        lo - 0.5000001,
                             lo - 0.4999999,   lo + 0.25,        lo + 1.0,        hi - 1.0,
                             hi - 0.5,         hi - 0.5000001,   hi - 0.4999999,  hi,
                             hi + 0.75,        hi + 1.0,         hi + 2.5,        kNaN,
                             kInf,             -kInf,            1e9,             -1e9,
                             std::nextafter(1e9, 0.0), std::nextafter(-1e9, 0.0), 3e9, -3e9};
    for (double s = base - 3.3; p.size() < 61; s += 0.37)
        p.push_back(s);
    return p;
}

TEST(RasterRowKernels, AwkwardPositionsGiveThePlainBytes)
{
    for (Form f : vectorForms()) {
        SCOPED_TRACE(formName(f));
        const RasterRows::Kernels& k = kernelsOf(f);
        // A buffer at the source's corner (negative positions round into it)
        // and one inside; whole and reduced buffers.
        for (int factor : {1, 3})
            for (int corner : {0, 6}) {
            SCOPED_TRACE(testing::Message() << "factor " << factor << ", corner " << corner);
            RowFixture fx;
            fx.kx = fx.ky = factor;
            fx.left = fx.top = corner;
            // Positions in source pixels: the buffer spans left .. left + w * factor.
            const double loX = fx.left, hiX = fx.left + double(fx.w) * factor;
            const double loY = fx.top, hiY = fx.top + double(fx.h) * factor;
            const auto alongX = awkwardPositions((loX + hiX) / 2, loX, hiX);
            const auto alongY = awkwardPositions((loY + hiY) / 2, loY, hiY);
            const std::vector<double> middleY(alongX.size(), (loY + hiY) / 2 + 0.3);
            const std::vector<double> middleX(alongY.size(), (loX + hiX) / 2 - 0.2);
            struct Walk
            {
                const char* what;
                const std::vector<double>& sx;
                const std::vector<double>& sy;
            };
            for (const Walk& w : {Walk{"along x", alongX, middleY}, Walk{"along y", middleX, alongY},
                                  Walk{"diagonal", alongX, alongY}})
                for (bool pack : {false, true}) {
                SCOPED_TRACE(testing::Message() << w.what << (pack ? ", packed" : ""));
                if (factor == 1) {
                    auto rule = [](const Document::Detail::FastTile<std::uint8_t>& t, int x, int y, double sx, double sy) {
                        Document::Detail::fastNearestPixel(t, x, y, sx, sy);
                    };
                    EXPECT_EQ(fx.kernel(k, k.nearest, pack, w.sx, w.sy, rule), fx.plain(w.sx, w.sy, rule)) << "nearest";
                }
                auto rule = [](const Document::Detail::FastTile<std::uint8_t>& t, int x, int y, double sx, double sy) {
                    Document::Detail::fastBilinearPixel(t, x, y, sx, sy);
                };
                EXPECT_EQ(fx.kernel(k, k.bilinear, pack, w.sx, w.sy, rule), fx.plain(w.sx, w.sy, rule)) << "bilinear";
            }
            }
    }
}

// The forms take the pixels they can: a row well inside the buffer is left
// to the plain rule only for its last pixels (fewer than a group).
TEST(RasterRowKernels, InnerRowsAreTakenByTheVectorForms)
{
    for (Form f : vectorForms()) {
        SCOPED_TRACE(formName(f));
        const RasterRows::Kernels& k = kernelsOf(f);
        RowFixture fx;
        std::vector<double> sx, sy;
        for (int i = 0; i < 61; ++i) {
            sx.push_back(fx.left + 2.1 + i * 0.5);
            sy.push_back(fx.top + 3.7 + i * 0.25);
        }
        const std::uint8_t* src[3] = {fx.source[0].data(), fx.source[1].data(), fx.source[2].data()};
        std::vector<std::uint8_t> a(64), b(64), c(64);
        std::uint8_t* dst[3] = {a.data(), b.data(), c.data()};
        std::vector<std::uint32_t> packed(std::size_t(fx.w) * std::size_t(fx.h) + RasterRows::kBufferSlack);
        k.pack(src, 3, std::size_t(fx.w) * std::size_t(fx.h), packed.data());
        for (bool pack : {false, true}) {
            SCOPED_TRACE(pack ? "packed" : "separate");
            RasterRows::Row8 row;
            row.channels = 3, row.source = src, row.destination = dst;
            row.packed = pack ? packed.data() : nullptr;
            row.width = fx.w, row.height = fx.h, row.left = fx.left, row.top = fx.top;
            row.sx = sx.data(), row.sy = sy.data(), row.count = 61;
            const int group = f == Form::Sse ? 4 : 8;
            EXPECT_EQ(k.nearest(row), RasterRows::pixelsFrom(61 / group * group, 61));
            const int bilinearGroup = f == Form::Avx512 && pack ? 16 : group;
            EXPECT_EQ(k.bilinear(row), RasterRows::pixelsFrom(61 / bilinearGroup * bilinearGroup, 61));
        }
    }
}

} // namespace
