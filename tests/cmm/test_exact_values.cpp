// Exact values of the soft-proof table and of black preservation, on a small
// CMYK printer profile built here: every ink darkens lightness in proportion
// and none changes the hue, so the expected results can be worked out by
// hand and do not depend on any shipped profile.

#include "CmmTestUtil.h"
#include "cmm/Processing.h"
#include "cmm/XForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Zelto::CMM;

namespace {

constexpr uint32_t RGB16 = 0x6001A, CMYK16 = 0x80022;

// Device to Lab over a grid of `points` per ink: L = 0xFF00 x the product
// of (1 - ink), a = b = 0x8000. `darkK` makes black darker at half strength
// (a three-point black axis whose middle node is a quarter of white).
int32_t inkToLab(const uint16_t* in, uint16_t* out, void* user)
{
    const bool darkK = *static_cast<bool*>(user);
    double l = 1.0;
    for (int i = 0; i < 3; ++i)
        l *= 1.0 - in[i] / 65535.0;
    const double k = in[3] / 65535.0;
    const double lk = darkK ? (k <= 0.5 ? 1.0 - 1.5 * k : 0.5 * (1.0 - k)) : 1.0 - k;
    out[0] = uint16_t(0xFF00 * l * lk + 0.5);
    out[1] = out[2] = 0x8000;
    return 1;
}

// Lab to device: black ink alone, the reverse of inkToLab without darkK
// (limited to the ink's range).
int32_t labToBlack(const uint16_t* in, uint16_t* out, void*)
{
    const double l = in[0] / double(0xFF00);
    const double k = l >= 1.0 ? 0.0 : 1.0 - l;
    out[0] = out[1] = out[2] = 0;
    out[3] = uint16_t(65535.0 * k + 0.5);
    return 1;
}

cProfile::ptr_t printerProfile(bool darkK)
{
    cProfile::ptr_t p(new cProfile);
    p->deviceClass = fourCC("prtr");
    p->colorSpace = fourCC("CMYK");
    p->pcs = fourCC("Lab ");
    cLUT toLab(darkK ? 3 : 2, 4, 3, 0);
    EXPECT_TRUE(toLab.Sample(inkToLab, &darkK, 0));
    cLUT fromLab(2, 3, 4, 0);
    EXPECT_TRUE(fromLab.Sample(labToBlack, nullptr, 0));
    for (uint32_t tag : {fourCC("A2B0"), fourCC("A2B1"), fourCC("A2B2")})
        p->setLUT(tag, toLab);
    for (uint32_t tag : {fourCC("B2A0"), fourCC("B2A1"), fourCC("B2A2")})
        p->setLUT(tag, fromLab);
    return p;
}

std::vector<uint16_t> convert16(const cXForm& xf, std::vector<uint16_t> in)
{
    cInternalProcessing conv(&xf);
    std::vector<uint16_t> out(16, 0);
    conv.convert(in.data(), out.data(), 1);
    out.resize(4);
    return out;
}

// The soft-proof table is a 33-point Lab-to-Lab grid whose nodes are the
// round trip through the proof device: here lightness comes back scaled by
// 0xFF00 / 0xFFFF and the hue neutral.
TEST(SoftProof, ThirtyThreePointLabGridOfRoundTrips)
{
    const cProfile::ptr_t proof = printerProfile(false);
    const cProfile::ptr_t srgb = cProfile::createSRGB();
    const cXForm xf(srgb.get(), RGB16, srgb.get(), RGB16, 1, cXForm::SoftProofing, proof.get(), 1);
    ASSERT_TRUE(xf.isValid());
    const cLUT& t = xf.softProof;
    ASSERT_TRUE(t.isValid());
    EXPECT_EQ(t.grid.gridPoints, 33u);
    EXPECT_EQ(t.nInputs, 3);
    EXPECT_EQ(t.nOutputs, 3);
    ASSERT_EQ(t.samples.size(), 33u * 33u * 33u * 3u);
    for (int node : {0, 5, 16, 31, 32}) {
        // Node (node, node, node): L = a = b = node x 65535 / 32.
        const uint16_t w = uint16_t((node * 65535 + 16) / 32);
        const size_t at = (size_t(node) * 33 * 33 + size_t(node) * 33 + size_t(node)) * 3;
        const double back = double(w) * double(0xFF00) / 65535.0;
        EXPECT_NEAR(t.samples[at], back, 2.0) << node;
        EXPECT_EQ(t.samples[at + 1], 0x8000) << node;
        EXPECT_EQ(t.samples[at + 2], 0x8000) << node;
    }
}

// Black alone stays black alone: cyan, magenta and yellow exactly 0 and a
// black whose lightness matches the input's.
TEST(BlackPreservation, BlackOnlyInputsKeepExactBlack)
{
    const cProfile::ptr_t in = printerProfile(false);
    const cProfile::ptr_t darker = printerProfile(true);
    // Same profile both ways: the black curve is the identity, so black
    // comes out unchanged on every node of the 17-point grid.
    const cXForm same(in.get(), CMYK16, in.get(), CMYK16, 0, cXForm::PreserveBlack);
    ASSERT_TRUE(same.isValid());
    for (int node = 0; node <= 16; ++node) {
        const uint16_t k = uint16_t((node * 65535 + 8) / 16);
        EXPECT_EQ(convert16(same, {0, 0, 0, k}), (std::vector<uint16_t>{0, 0, 0, k})) << node;
    }
    // Into a profile whose black is darker (lightness 1 - 1.5k' up to half
    // strength, 0.5 - 0.5k' beyond): input black k, of lightness 1 - k, is
    // matched by k' = k / 1.5 up to k = 0.75 and by k' = 2k - 1 above.
    const cXForm toDarker(in.get(), CMYK16, darker.get(), CMYK16, 0, cXForm::PreserveBlack);
    ASSERT_TRUE(toDarker.isValid());
    for (uint16_t k : {0, 4096, 16384, 32768, 40960, 57344, 61440, 65535}) {
        const double x = k / 65535.0;
        const double matched = 65535.0 * (x <= 0.75 ? x / 1.5 : 2.0 * x - 1.0);
        const std::vector<uint16_t> out = convert16(toDarker, {0, 0, 0, k});
        EXPECT_EQ(out[0], 0) << k;
        EXPECT_EQ(out[1], 0) << k;
        EXPECT_EQ(out[2], 0) << k;
        // The black curve holds 256 entries between which it interpolates.
        EXPECT_NEAR(out[3], matched, 4.0) << k;
    }
}

} // namespace
