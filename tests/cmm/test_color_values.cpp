// Colour values through the engine: the storage core's colour seam answers
// with profiles of the registry and converters of the transform cache.

#include "datastorage/ColorExchange.h"
#include "datastorage/ColorExchangeEngine.h"

#include "cmm/ColorFormat.h"
#include "cmm/EngineHooks.h"
#include "cmm/ProcessingFactory.h"
#include "cmm/ProfileManager.h"

#include <gtest/gtest.h>

#include <QColor>

using namespace Zelto::DataStorage;
using Zelto::CMM::cProfile;
using Zelto::CMM::cXForm;

namespace {

class ColorValues : public testing::Test
{
protected:
    void SetUp() override { Zelto::CMM::registerColorEngineHooks(); }
    static cProfile::ptr_t named(const char* n)
    {
        return cManagerCMM_Profile::instance()->findProfile(QString::fromLatin1(n));
    }
};

TEST_F(ColorValues, ProfilesAnswerThroughTheSeam)
{
    EXPECT_EQ(defaultProfileOfModel(3).get(), named("*CMYK").get());
    EXPECT_EQ(defaultProfileOfModel(1).get(), named("*Gray22").get());
    EXPECT_FALSE(defaultProfileOfModel(0));
    EXPECT_EQ(profileColorSpace(ProfileRef(named("*Lab").get())), kColorSpaceLab);
    EXPECT_EQ(profileColorSpace(ProfileRef(named("*CMYK").get())), kColorSpaceCMYK);
}

TEST_F(ColorValues, ConversionsUseTheCachedTransform)
{
    // Red into the default CMYK profile equals converting the float pixel with
    // the transform the cache holds for it.
    const ColorExchange red = ColorExchange::fromQColor(QColor(255, 0, 0));
    ColorExchange cmyk(ColorExchange::CMYK);
    red.convertTo(cmyk);
    const PixelFormat rgbaF = red.pixelFormat(), cmykF = cmyk.pixelFormat();
    const auto xf = cManagerCMM_XForm::instance()->findXForm(named("*sRGB"), Zelto::CMM::toCmmFormat(rgbaF),
                                                             named("*CMYK"), Zelto::CMM::toCmmFormat(cmykF), nullptr,
                                                             0xFFFFFFFFu, 0xFFFFFFFFu, 64);
    ASSERT_TRUE(xf);
    const auto conv = createCmmProcessing(xf);
    const float in[4] = {1, 0, 0, 1};
    float out[5] = {0};
    conv->convert(in, out, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cmyk.components[i], out[i]) << i;
    EXPECT_GT(cmyk.components[1], 0.5f);  // magenta
    // A value in Lab without profile comes back to nearly the same red.
    ColorExchange lab(ColorExchange::Lab);
    red.convertTo(lab);
    const QColor back = lab.toQColor();
    EXPECT_NEAR(back.red(), 255, 2);
    EXPECT_NEAR(back.green(), 0, 2);
    EXPECT_NEAR(back.blue(), 0, 2);
    // Row converters for planes come through the same seam.
    const RowConverterRef rows = makeColorConversion(PixelFormat(0x1C, -1), ProfileRef(), PixelFormat(0x1E0, -1),
                                                     ProfileRef(), 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
    ASSERT_TRUE(rows);
    EXPECT_FALSE(makeColorConversion(PixelFormat(0x1C, -1), ProfileRef(), PixelFormat(0x1C, -2), ProfileRef(),
                                     0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu));
    // An intent the engine does not know (say, from a settings file) asks
    // for the default instead of ending the process.
    EXPECT_TRUE(makeColorConversion(PixelFormat(0x1C, -1), ProfileRef(), PixelFormat(0x1E0, -1), ProfileRef(), 7, 9,
                                    0xFFFFFFFFu));
}

}  // namespace
