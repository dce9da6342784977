// 8-bit RGB to RGB, RGB to CMYK and CMYK to RGB over 16 million pixels, and
// building a precalculated transform: the engine and LittleCMS with the same
// profiles and intent, run in turns in every iteration so that both see the
// same machine load. Each benchmark reports engine_ns, littlecms_ns and
// speed_vs_littlecms (LittleCMS's time over the engine's: above 1.0 the
// engine is faster).
//
// Pin it to one core and repeat on a shared machine, e.g.
//   taskset -c 3 build/bench/cmm/cmm_bench_transform --benchmark_repetitions=5

#include "datastorage/ops/OpElements.h"  // BenchSupport.h uses its element types
#include "bench/datastorage/BenchSupport.h"
#include "cmm/ColorFormat.h"
#include "cmm/Processing.h"
#include "cmm/ProcessingFactory.h"
#include "cmm/ProfileManager.h"
#include "cmm/XForm.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <QFile>

#include <vector>

using namespace Zelto::CMM;

namespace {

constexpr int kPixels = 16 * 1024 * 1024;
const char* const kSRGB = "/usr/share/color/icc/sRGB.icc";
const char* const kAdobe = "/usr/share/color/icc/compatibleWithAdobeRGB1998.icc";
const char* const kBuiltinCMYK = nullptr;

// Every 8-bit RGB colour once, as a 4096 x 4096 image of gradients.
const std::vector<uint8_t>& rgbSource()
{
    static const std::vector<uint8_t> src = [] {
        std::vector<uint8_t> s(size_t(kPixels) * 3);
        for (uint32_t i = 0; i < uint32_t(kPixels); ++i) {
            s[3 * size_t(i)] = uint8_t(i);
            s[3 * size_t(i) + 1] = uint8_t(i >> 8);
            s[3 * size_t(i) + 2] = uint8_t(i >> 16);
        }
        return s;
    }();
    return src;
}

// Gradients in C, M and Y with a slower one in K, 16 million pixels.
const std::vector<uint8_t>& cmykSource()
{
    static const std::vector<uint8_t> src = [] {
        std::vector<uint8_t> s(size_t(kPixels) * 4);
        for (uint32_t i = 0; i < uint32_t(kPixels); ++i) {
            s[4 * size_t(i)] = uint8_t(i);
            s[4 * size_t(i) + 1] = uint8_t(i >> 8);
            s[4 * size_t(i) + 2] = uint8_t(i >> 16);
            s[4 * size_t(i) + 3] = uint8_t((i >> 4) * 7);
        }
        return s;
    }();
    return src;
}

QByteArray cmykBytes()
{
    cProfile::ptr_t probe(new cProfile);  // registers the resource
    probe->loadFile(QStringLiteral(":/profile/cmyk.icc"));
    QFile f(QStringLiteral(":/profile/cmyk.icc"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

cProfile::ptr_t ours(const char* path)
{
    if (!path)
        return Zelto::DataStorage::cManagerCMM_Profile::instance()->findProfile(QStringLiteral("*CMYK"));
    cProfile::ptr_t p(new cProfile);
    p->loadFile(QString::fromLatin1(path));
    return p;
}

cmsHPROFILE theirs(const char* path)
{
    if (!path) {
        static const QByteArray b = cmykBytes();
        return cmsOpenProfileFromMem(b.constData(), cmsUInt32Number(b.size()));
    }
    return cmsOpenProfileFromFile(path, "r");
}

struct Side
{
    const char* path;
    bool cmyk;
};

uint32_t ourCode(const Side& s)
{
    return s.cmyk ? Fmt::make(Fmt::SpaceCMYK, 4, Fmt::Sample8) : Fmt::make(Fmt::SpaceRGB, 3, Fmt::Sample8);
}

// One 8-bit conversion of the whole source by each engine, in turns.
void convertInTurns(benchmark::State& state, Side in, Side out)
{
    const cProfile::ptr_t a = ours(in.path), b = ours(out.path);
    cXForm::ptr_t xf(new cXForm(a.get(), ourCode(in), b.get(), ourCode(out), 0, 0));
    // The row converter the program gets for these formats.
    const cProcessing::ptr_t conv = Zelto::DataStorage::createCmmProcessing(xf);
    cmsHPROFILE la = theirs(in.path), lb = theirs(out.path);
    cmsHTRANSFORM t = cmsCreateTransform(la, in.cmyk ? TYPE_CMYK_8 : TYPE_RGB_8, lb,
                                         out.cmyk ? TYPE_CMYK_8 : TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    const uint8_t* src = in.cmyk ? cmykSource().data() : rgbSource().data();
    std::vector<uint8_t> dst(size_t(kPixels) * (out.cmyk ? 4 : 3));
    runInTurns(
        state, 1,
        [&] {
            conv->convert(src, dst.data(), kPixels);
            benchmark::DoNotOptimize(dst.data());
        },
        [&] {
            cmsDoTransform(t, src, dst.data(), kPixels);
            benchmark::DoNotOptimize(dst.data());
        },
        "engine", "littlecms", "speed_vs_littlecms");
    state.SetItemsProcessed(state.iterations() * kPixels);
    cmsDeleteTransform(t);
    cmsCloseProfile(la);
    cmsCloseProfile(lb);
}

void BM_RGBtoRGB(benchmark::State& s) { convertInTurns(s, {kSRGB, false}, {kAdobe, false}); }
void BM_RGBtoCMYK(benchmark::State& s) { convertInTurns(s, {kSRGB, false}, {kBuiltinCMYK, true}); }
void BM_CMYKtoRGB(benchmark::State& s) { convertInTurns(s, {kBuiltinCMYK, true}, {kSRGB, false}); }

// Building the precalculated sRGB to CMYK transform.
void BM_BuildPrecalculated(benchmark::State& state)
{
    const cProfile::ptr_t a = ours(kSRGB), b = ours(kBuiltinCMYK);
    cmsHPROFILE la = theirs(kSRGB), lb = theirs(kBuiltinCMYK);
    runInTurns(
        state, 1,
        [&] {
            cXForm xf(a.get(), 0x60019, b.get(), 0x80021, 0, 0);
            // The transform's address, not its entry: clang 14 crashes on a
            // member-function pointer as an inline-assembly operand.
            benchmark::DoNotOptimize(&xf);
        },
        [&] {
            cmsHTRANSFORM t = cmsCreateTransform(la, TYPE_RGB_8, lb, TYPE_CMYK_8, INTENT_PERCEPTUAL, 0);
            benchmark::DoNotOptimize(t);
            cmsDeleteTransform(t);
        },
        "engine", "littlecms", "speed_vs_littlecms");
    cmsCloseProfile(la);
    cmsCloseProfile(lb);
}

}  // namespace

BENCHMARK(BM_RGBtoRGB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RGBtoCMYK)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CMYKtoRGB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildPrecalculated)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
