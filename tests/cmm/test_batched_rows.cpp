// The compile-time converters' batched rows for the engine's precalculated
// tetrahedral entries and for bare four-input grids: vector and plain batches
// give the bytes of the same converter calling the entry through its member
// pointer, pixel by pixel.

#include "CmmTestUtil.h"
#include "cmm/ColorFormat.h"
#include "cmm/PrecalcBatch.h"
#include "cmm/ProfileManager.h"
#include "cmm/StaticProcessing.h"
#include "cmm/XForm.h"
#include "datastorage/SimdLevel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <utility>

using namespace Zelto::CMM;
using Zelto::RefPtr;
using Zelto::DataStorage::setCpuSimdLevelOverride;
using Zelto::DataStorage::tDefCMMProcessing;

namespace {

constexpr uint32_t RGB8 = 0x60019, RGB16 = 0x6001A, CMYK8 = 0x80021, CMYK16 = 0x80022;

// A transform's state behind an entry that no row loop recognises: it calls
// the transform's own entry once per pixel and counts the calls.
struct Forwarding : cXForm
{
    Entry original = nullptr;
    mutable std::atomic<int> calls{0};
    void forward(const uint16_t* in, uint16_t* out) const
    {
        ++calls;
        (this->*original)(in, out);
    }
};

struct Subject
{
    const char* name;
    std::function<cXForm*()> make;
    cXForm::Entry entry;
};

cProfile::ptr_t builtin(const char* name)
{
    return Zelto::DataStorage::cManagerCMM_Profile::instance()->findProfile(QString::fromLatin1(name));
}

// A device link from CMYK whose A2B0 is a random bare grid of four inputs.
cProfile::ptr_t randomLinkFromCMYK(uint32_t outputs, uint32_t gridPoints)
{
    cProfile::ptr_t p(new cProfile);
    p->deviceClass = fourCC("link");
    p->colorSpace = fourCC("CMYK");
    p->pcs = outputs == 4 ? fourCC("CMYK") : fourCC("RGB ");
    cLUT t(gridPoints, 4, outputs, 0);
    uint32_t x = 7 * outputs + gridPoints;
    for (auto& v : t.samples) {
        x = x * 1664525u + 1013904223u;
        v = uint16_t(x >> 16);
    }
    p->setLUT(fourCC("A2B0"), t);
    return p;
}

std::vector<Subject> subjects()
{
    static const cProfile::ptr_t g18 = CmmTest::gammaRGB(1.8f, 256), srgb = builtin("*sRGB"),
                                 cmyk = builtin("*CMYK");
    static const cProfile::ptr_t curves3 = CmmTest::randomLink(3), curves4 = CmmTest::randomLink(4),
                                 grid3 = CmmTest::randomLink(3, 17, false), grid4 = CmmTest::randomLink(4, 17, false),
                                 // Neighbour offsets past 16 bits: batches keep the plain path.
                                 wide = CmmTest::randomLink(4, 130, true);
    static const cProfile::ptr_t four3 = randomLinkFromCMYK(3, 9), four4 = randomLinkFromCMYK(4, 17);
    const auto make = [](const cProfile::ptr_t& in, uint32_t inCode, const cProfile::ptr_t& out, uint32_t outCode) {
        return [=] { return new cXForm(in.get(), inCode, out.get(), outCode, 0, 0); };
    };
    const cProfile::ptr_t none;
    const cXForm::Entry curves = &cXForm::transformPrecalcCurvesTetrahedral;
    const cXForm::Entry grid = &cXForm::transformPrecalcTetrahedral;
    const cXForm::Entry four = &cXForm::transformPrecalc;
    return {
        {"gamma 1.8 to sRGB", make(g18, RGB8, srgb, RGB8), curves},
        {"sRGB to CMYK", make(srgb, RGB8, cmyk, CMYK8), grid},
        {"link, curves, 3 outputs", make(curves3, RGB16, none, RGB16), curves},
        {"link, curves, 4 outputs", make(curves4, RGB16, none, CMYK16), curves},
        {"link, grid, 3 outputs", make(grid3, RGB16, none, RGB16), grid},
        {"link, grid, 4 outputs", make(grid4, RGB16, none, CMYK16), grid},
        {"link, wide grid", make(wide, RGB16, none, CMYK16), curves},
        {"CMYK to sRGB", make(cmyk, CMYK8, srgb, RGB8), four},
        {"CMYK to CMYK", make(cmyk, CMYK8, cmyk, CMYK8), four},
        {"link, four inputs, 3 outputs", make(four3, CMYK16, none, RGB16), four},
        {"link, four inputs, 4 outputs", make(four4, CMYK16, none, CMYK16), four},
    };
}

// A random row with the ends of every axis and 8-bit words among 16-bit ones.
std::vector<uint8_t> testRow(uint32_t code, int pixels, std::mt19937& rng)
{
    auto row = CmmTest::randomRow(code, pixels, rng);
    const uint32_t size = Fmt::sampleSize(code);
    const size_t samples = Fmt::colorChannels(code) + Fmt::extraChannels(code);
    for (size_t i = 0; i < row.size() / (size ? size : 4); ++i) {
        const size_t pixel = i / samples;
        if (size == Fmt::Sample8 && pixel < 64)
            row[i] = uint8_t((pixel >> (i % samples % 3 * 2) & 3) == 3 ? 255 : (pixel >> (i % samples % 3 * 2) & 3));
        if (size == Fmt::Sample16) {
            uint16_t w;
            std::memcpy(&w, &row[2 * i], 2);
            const uint16_t edges[] = {0, 65535, 0xFF00, 0xFEFF};
            w = pixel < 16 ? edges[(pixel + i) % 4] : pixel % 3 ? uint16_t((w >> 8) * 257) : w;
            std::memcpy(&row[2 * i], &w, 2);
        }
    }
    return row;
}

// A subject's transform, and its twin behind the forwarding entry.
struct Prepared
{
    const Subject& subject;
    cXForm::ptr_t xf;
    RefPtr<Forwarding> reference;
    std::vector<int> lengths;

    Prepared(const Subject& s, std::vector<int> rowLengths)
        : subject(s), xf(s.make()), reference(new Forwarding), lengths(std::move(rowLengths))
    {
        std::unique_ptr<cXForm> twin(s.make());
        reference->swap(*twin);
        reference->original = reference->entry();
        reference->entryFn = static_cast<cXForm::Entry>(&Forwarding::forward);
    }
};

template <uint32_t S, uint32_t D>
void expectBatchesEqualTheEntry(const Prepared& p, std::mt19937& rng)
{
    SCOPED_TRACE(testing::Message() << p.subject.name << ", " << std::hex << S << " -> " << D);
    const tDefCMMProcessing<S, D> batched(p.xf), perPixel{cXForm::ptr_t(p.reference.get())};
    const size_t outPixel = CmmTest::pixelBytes(D);
    for (int pixels : p.lengths) {
        const auto src = testRow(S, pixels, rng);
        const size_t outBytes = outPixel * size_t(pixels);
        std::vector<uint8_t> expected(outBytes + 16, 0xA5), vec(expected.size(), 0xA5), plain(expected.size(), 0xA5);
        p.reference->calls = 0;
        perPixel.convert(src.data(), expected.data(), pixels);
        EXPECT_EQ(p.reference->calls, pixels) << "one entry call per pixel";
        setCpuSimdLevelOverride(1);
        batched.convert(src.data(), vec.data(), pixels);
        setCpuSimdLevelOverride(0);
        batched.convert(src.data(), plain.data(), pixels);
        setCpuSimdLevelOverride(-1);
        ASSERT_EQ(plain, expected) << "plain batches, " << std::dec << pixels << " pixels";
        ASSERT_EQ(vec, expected) << "vector batches, " << std::dec << pixels << " pixels";
    }
}

template <uint32_t S, uint32_t... Ds>
void sourceAgainst(const Prepared& p, std::mt19937& rng, std::integer_sequence<uint32_t, Ds...> = {})
{
    (expectBatchesEqualTheEntry<S, Ds>(p, rng), ...);
}

template <uint32_t... Ss, class Ds>
void everyPair(const Prepared& p, std::mt19937& rng, std::integer_sequence<uint32_t, Ss...>, Ds ds)
{
    (sourceAgainst<Ss>(p, rng, ds), ...);
}

// Every pair the factory hands a compile-time converter for.
TEST(BatchedRows, EveryListedPairEqualsTheEntry)
{
    namespace D = Zelto::DataStorage::Detail;
    std::mt19937 rng(77);
    for (const Subject& subject : subjects()) {
        const Prepared p(subject, {1003, 9});
        ASSERT_TRUE(p.xf->isValid()) << subject.name;
        ASSERT_EQ(p.xf->entry(), subject.entry) << subject.name;
        everyPair(p, rng, D::CodesInt{}, D::CodesInt{});
        everyPair(p, rng, D::CodesFloat{}, D::CodesFloat{});
    }
}

// Row ends inside and at batches, flagged orders, and colour counts other
// than the grid's inputs, on instances callers make themselves.
TEST(BatchedRows, RowEndsAndFlaggedOrdersEqualTheEntry)
{
    std::mt19937 rng(2024);
    for (const Subject& subject : subjects()) {
        const Prepared p(subject, {1003, 1, 7, 8, 9, 15});
        sourceAgainst<393241, 393241, 393369, 393242, 524321, 524322, 262169, 394265 /* B G R */>(p, rng);
        sourceAgainst<396441 /* B G R A */, 393369, 393241, 524321>(p, rng);
        sourceAgainst<395417 /* A R G B */, 393241, 396441>(p, rng);
        sourceAgainst<327689 /* gray */, 393241, 524321>(p, rng);
        sourceAgainst<524449 /* C M Y K A: the entry reads three words */, 393241, 393369>(p, rng);
        sourceAgainst<393242, 393241, 524450>(p, rng);
        sourceAgainst<393240, 393240, 524320>(p, rng);
    }
}

// Which transforms the row loops batch, and on which path.
TEST(BatchedRows, BatchEntryChoice)
{
    const bool vector = Zelto::DataStorage::detectedSimdLevel() > 0;
    for (const Subject& subject : subjects()) {
        cXForm::ptr_t xf(subject.make());
        const Detail::sBatchEntry e = Detail::batchEntryOf(*xf);
        const bool wide = std::string(subject.name) == "link, wide grid";
        EXPECT_NE(e.kind, Detail::BatchKind::None) << subject.name;
        EXPECT_EQ(e.outputs, int(xf->precalc.grid.nOutputs)) << subject.name;
        EXPECT_EQ(e.vector, vector && !wide) << subject.name;
        setCpuSimdLevelOverride(0);
        EXPECT_FALSE(Detail::batchEntryOf(*xf).vector) << subject.name;
        setCpuSimdLevelOverride(-1);
    }
    // Other entries, and the tetrahedral entry with other output counts, are
    // called pixel by pixel.
    cXForm::ptr_t matrix(new cXForm(builtin("*sRGB").get(), RGB8, builtin("*sRGB").get(), RGB8, 0,
                                    cXForm::NoPrecalculation));
    EXPECT_EQ(Detail::batchEntryOf(*matrix).kind, Detail::BatchKind::None);
    cXForm::ptr_t gray(new cXForm(builtin("*sRGB").get(), RGB8, builtin("*Gray22").get(), 0x50009, 0, 0));
    ASSERT_TRUE(gray->isValid());
    EXPECT_EQ(Detail::batchEntryOf(*gray).kind, Detail::BatchKind::None);
}

}  // namespace
