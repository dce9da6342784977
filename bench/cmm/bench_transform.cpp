// 8-bit RGB to RGB and RGB to CMYK over 16 million pixels, and building a
// precalculated transform: the engine beside LittleCMS with the same
// profiles and intent.

#include "cmm/Processing.h"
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

const std::vector<uint8_t>& source()
{
    static const std::vector<uint8_t> src = [] {
        // Every 8-bit RGB colour once, as a 4096 x 4096 image of gradients.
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

void runOurs(benchmark::State& state, const char* out, uint32_t outCode, int outChannels)
{
    const cProfile::ptr_t a = ours(kSRGB), b = ours(out);
    cXForm::ptr_t xf(new cXForm(a.get(), 0x60019, b.get(), outCode, 0, 0));
    Zelto::DataStorage::cDefCMMProcessing conv(xf);
    if (!conv.usesFastPath())
        state.SetLabel("general row loop");
    const uint8_t* src = source().data();
    std::vector<uint8_t> dst(size_t(kPixels) * size_t(outChannels));
    for (auto _ : state) {
        conv.convert(src, dst.data(), kPixels);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}

void runTheirs(benchmark::State& state, const char* out, cmsUInt32Number outType, int outChannels)
{
    cmsHPROFILE a = theirs(kSRGB), b = theirs(out);
    cmsHTRANSFORM t = cmsCreateTransform(a, TYPE_RGB_8, b, outType, INTENT_PERCEPTUAL, 0);
    const uint8_t* src = source().data();
    std::vector<uint8_t> dst(size_t(kPixels) * size_t(outChannels));
    for (auto _ : state) {
        cmsDoTransform(t, src, dst.data(), kPixels);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
    cmsDeleteTransform(t);
    cmsCloseProfile(a);
    cmsCloseProfile(b);
}

void BM_RGBtoRGB_Engine(benchmark::State& s) { runOurs(s, kAdobe, 0x60019, 3); }
void BM_RGBtoRGB_LittleCMS(benchmark::State& s) { runTheirs(s, kAdobe, TYPE_RGB_8, 3); }
void BM_RGBtoCMYK_Engine(benchmark::State& s) { runOurs(s, nullptr, 0x80021, 4); }
void BM_RGBtoCMYK_LittleCMS(benchmark::State& s) { runTheirs(s, nullptr, TYPE_CMYK_8, 4); }

void BM_BuildPrecalculated_Engine(benchmark::State& state)
{
    const cProfile::ptr_t a = ours(kSRGB), b = ours(nullptr);
    for (auto _ : state) {
        cXForm xf(a.get(), 0x60019, b.get(), 0x80021, 0, 0);
        benchmark::DoNotOptimize(xf.entry());
    }
}

void BM_BuildPrecalculated_LittleCMS(benchmark::State& state)
{
    cmsHPROFILE a = theirs(kSRGB), b = theirs(nullptr);
    for (auto _ : state) {
        cmsHTRANSFORM t = cmsCreateTransform(a, TYPE_RGB_8, b, TYPE_CMYK_8, INTENT_PERCEPTUAL, 0);
        benchmark::DoNotOptimize(t);
        cmsDeleteTransform(t);
    }
    cmsCloseProfile(a);
    cmsCloseProfile(b);
}

}  // namespace

BENCHMARK(BM_RGBtoRGB_Engine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RGBtoRGB_LittleCMS)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RGBtoCMYK_Engine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RGBtoCMYK_LittleCMS)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildPrecalculated_Engine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildPrecalculated_LittleCMS)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
