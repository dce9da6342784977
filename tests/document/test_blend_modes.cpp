// The blend-mode table (ids, names, hints, keys, combine functions, combo
// filling), the layer combiner object (setters, saving, loading, combining
// through its function) and the scratch-plane cache.
#include "DocTestSupport.h"

#include "datastorage/PixelFormat.h"
#include "datastorage/PlaneTransfer.h"
#include "document/combine/BlendModes.h"
#include "document/combine/LayerCombiner.h"
#include "kernel/Settings.h"
#include "kernel/SettingsGroup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

using namespace Zelto;
using namespace Zelto::Document;
using namespace Zelto::DataStorage;

namespace {

// The assigned modes as the table must hold them, with the function each
// one must resolve to.
struct ModeRow
{
    int id;
    const char* name;
    const char* hint;
    CmbFn function;
};
const ModeRow kModes[] = {
    {1, "Pass Through", "PassThrough_HINT", nullptr},
    {2, "Normal", "Normal_HINT", &CmbFn_Normal},
    {3, "Dissolve", "Dissolve_HINT", &CmbFn_Dissolve},
    {10, "Darken", "Darken_HINT", &CmbFn_Darken},
    {11, "Multiply", "Multiply_HINT", &CmbFn_Multiply},
    {12, "Color Burn", "ColorBurn_HINT", &CmbFn_ColorBurn},
    {13, "Linear Burn", "LinearBurn_HINT", &CmbFn_LinearBurn},
    {14, "Darker Color", "DarkerColor_HINT", &CmbFn_DarkerColor},
    {20, "Lighten", "Lighten_HINT", &CmbFn_Lighten},
    {21, "Screen", "Screen_HINT", &CmbFn_Screen},
    {22, "Color Dodge", "ColorDodge_HINT", &CmbFn_ColorDodge},
    {23, "Linear Dodge", "LinearDodge_HINT", &CmbFn_LinearDodge},
    {24, "Lighter Color", "LighterColor_HINT", &CmbFn_LighterColor},
    {30, "Overlay", "Overlay_HINT", &CmbFn_Overlay},
    {31, "Soft Light", "SoftLight_HINT", &CmbFn_SoftLight},
    {32, "Hard Light", "HardLight_HINT", &CmbFn_HardLight},
    {33, "Linear Light", "LinearLight_HINT", &CmbFn_LinearLight},
    {34, "Vivid Light", "VividLight_HINT", &CmbFn_VividLight},
    {35, "Pin Light", "PinLight_HINT", &CmbFn_PinLight},
    {36, "Hard Mix", "HardMix_HINT", &CmbFn_HardMix},
    {40, "Difference", "Difference_HINT", &CmbFn_Difference},
    {41, "Exclusion", "Exclusion_HINT", &CmbFn_Exclusion},
    {42, "Subtract", "Subtract_HINT", &CmbFn_Subtract},
    {43, "Divide", "Divide_HINT", &CmbFn_Divide},
    {51, "Hue", "Hue_HINT", &CmbFn_Hue},
    {52, "Saturation", "Saturation_HINT", &CmbFn_Saturation},
    {53, "Color", "Color_HINT", &CmbFn_Color},
    {54, "Luminosity", "Luminosity_HINT", &CmbFn_Luminosity},
};

const ModeRow* rowOf(int id)
{
    for (const ModeRow& r : kModes)
        if (r.id == id)
            return &r;
    return nullptr;
}

TEST(BlendModeTable, AssignedModesHaveTheirNamesHintsKeysAndFunctions)
{
    int count = 0;
    const BlendModeRecord* records = blendModeRecords(&count);
    ASSERT_EQ(count, int(std::size(kModes)));
    for (int i = 0; i < count; ++i) {
        const ModeRow& want = kModes[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(records[i].id, want.id);
        EXPECT_STREQ(records[i].name, want.name);
        EXPECT_STREQ(records[i].hintKey, want.hint);
        EXPECT_EQ(blendModeName(want.id), QString::fromLatin1(want.name));
        EXPECT_EQ(blendModeHint(want.id), QString::fromLatin1(want.hint));
        const QString key = QString::fromLatin1(want.name).remove(QLatin1Char(' '));
        EXPECT_EQ(blendModeKey(want.id), key);
        EXPECT_EQ(blendModeFromKey(key), want.id);
        EXPECT_EQ(combineFunctionFor(want.id), want.function);
    }
}

TEST(BlendModeTable, UnassignedAndInvalidIdsCombineAsNormal)
{
    for (int id = -1; id <= 56; ++id) {
        if (rowOf(id))
            continue;
        SCOPED_TRACE(id);
        EXPECT_TRUE(blendModeName(id).isEmpty());
        EXPECT_TRUE(blendModeHint(id).isEmpty());
        EXPECT_TRUE(blendModeKey(id).isEmpty());
        EXPECT_EQ(combineFunctionFor(id), &CmbFn_Normal);
    }
}

TEST(BlendModeTable, KeysMatchExactly)
{
    const struct
    {
        const char* key;
        int id;
    } cases[] = {{"ColorBurn", 12}, {"Color Burn", 2}, {"colorburn", 2}, {"", 2},
                 {"PassThrough", 1}, {"LinearLight", 33}, {"VividLight", 34}, {"Luminosity", 54}};
    for (const auto& c : cases)
        EXPECT_EQ(blendModeFromKey(QString::fromLatin1(c.key)), c.id) << c.key;
    EXPECT_EQ(blendModeFromKey(blendModeKey(7)), 2);
}

std::vector<int> comboIds(const QComboBox& box)
{
    std::vector<int> ids;
    for (int i = 0; i < box.count(); ++i) {
        const QVariant v = box.itemData(i, Qt::UserRole);
        ids.push_back(v.isValid() ? v.toInt() : 0);
    }
    return ids;
}

const std::vector<int> kLayerOrder = {2,  3,  0,  10, 11, 12, 13, 14, 0,  20, 21, 22, 23, 24, 0,  30,
                                      31, 32, 34, 33, 35, 36, 0,  40, 41, 42, 43, 0,  51, 52, 53, 54};

std::vector<int> groupOrder()
{
    std::vector<int> ids = {1, 0};
    ids.insert(ids.end(), kLayerOrder.begin(), kLayerOrder.end());
    return ids;
}

TEST(BlendModeCombo, FillsInOrderWithSeparatorsAndHints)
{
    QComboBox layer;
    fillBlendModeCombo(&layer, false, 2);
    EXPECT_EQ(comboIds(layer), kLayerOrder);
    EXPECT_EQ(layer.count(), 32);
    EXPECT_EQ(layer.currentData().toInt(), 2);
    EXPECT_EQ(layer.maxVisibleItems(), 32);
    EXPECT_EQ(layer.property("typeTag").toInt(), 1);
    const int burn = layer.findData(12);
    EXPECT_EQ(layer.itemText(burn), QStringLiteral("Color Burn"));
    EXPECT_EQ(layer.itemData(burn, Qt::UserRole + 1).toString(), QStringLiteral("ColorBurn_HINT"));

    QComboBox group;
    fillBlendModeCombo(&group, true, 1);
    EXPECT_EQ(comboIds(group), groupOrder());
    EXPECT_EQ(group.count(), 34);
    EXPECT_EQ(group.currentIndex(), 0);
    EXPECT_EQ(group.property("typeTag").toInt(), 3);
}

TEST(BlendModeCombo, RefillAdjustsInPlace)
{
    QComboBox box;
    fillBlendModeCombo(&box, true, 21);
    fillBlendModeCombo(&box, false, 21);
    EXPECT_EQ(comboIds(box), kLayerOrder);
    EXPECT_EQ(box.currentData().toInt(), 21);
    fillBlendModeCombo(&box, true, 21);
    EXPECT_EQ(comboIds(box), groupOrder());

    fillBlendModeCombo(&box, true, true, 2);
    std::vector<int> hidden = groupOrder();
    hidden.erase(std::find(hidden.begin(), hidden.end(), 3));
    EXPECT_EQ(comboIds(box), hidden);
    EXPECT_EQ(box.property("typeTag").toInt(), 7);
    EXPECT_EQ(box.maxVisibleItems(), 33);
    fillBlendModeCombo(&box, true, false, 2);
    EXPECT_EQ(comboIds(box), groupOrder());
}

TEST(BlendModeCombo, MissingModeSelectsFirstItemAndSameConfigurationIsQuiet)
{
    QComboBox box;
    fillBlendModeCombo(&box, false, 21);
    fillBlendModeCombo(&box, false, 1);
    EXPECT_EQ(box.currentIndex(), 0);
    fillBlendModeCombo(&box, false, 21);
    fillBlendModeCombo(&box, false, 7);
    EXPECT_EQ(box.currentIndex(), 0);

    fillBlendModeCombo(&box, false, 54);
    int changed = 0;
    QObject::connect(&box, QOverload<int>::of(&QComboBox::currentIndexChanged), [&changed] { ++changed; });
    fillBlendModeCombo(&box, false, 54);
    EXPECT_EQ(changed, 0);
    fillBlendModeCombo(&box, false, 53);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(box.currentData().toInt(), 53);
}

// ---- the combiner object ----

QVariant stored(SettingsMap& store, const char* key)
{
    return store.value(QStringLiteral("Layer/Combiner/") + QLatin1String(key));
}

TEST(LayerCombiner, DefaultsAndSetters)
{
    LayerCombiner c;
    EXPECT_EQ(c.opacity(), 1.0f);
    EXPECT_EQ(c.mode(), 2);
    EXPECT_EQ(c.function(), &CmbFn_Normal);

    const struct
    {
        float in, out;
    } opacities[] = {{-0.5f, 0.0f}, {2.0f, 1.0f}, {0.25f, 0.25f}};
    for (const auto& o : opacities) {
        c.setOpacity(o.in);
        EXPECT_EQ(c.opacity(), o.out) << o.in;
    }
    c.setMode(1);
    EXPECT_EQ(c.function(), nullptr);
    c.setMode(8);
    EXPECT_EQ(c.mode(), 8);
    EXPECT_EQ(c.function(), &CmbFn_Normal);
    c.setMode(53);
    EXPECT_EQ(c.function(), &CmbFn_Color);

    LayerCombiner a, b;
    a.setMode(40);
    b.setMode(40);
    a.setOpacity(0.5f);
    b.setOpacity(0.5f);
    EXPECT_TRUE(a == b);
    EXPECT_NE(a.tag(), b.tag());
    b.setOpacity(0.25f);
    EXPECT_FALSE(a == b);
    std::unique_ptr<Scriptable> copy(a.clone());
    EXPECT_TRUE(a == static_cast<LayerCombiner&>(*copy));
    EXPECT_EQ(static_cast<LayerCombiner&>(*copy).function(), &CmbFn_Difference);
}

TEST(LayerCombiner, SavesAndLoadsEveryMode)
{
    for (const ModeRow& m : kModes) {
        SCOPED_TRACE(m.name);
        LayerCombiner c;
        c.setMode(m.id);
        c.setOpacity(0.375f);
        SettingsMap store;
        SettingsGroupRW group(&store, QStringLiteral("Layer"));
        c.saveParams(group);
        EXPECT_EQ(stored(store, "Mode").toString(), blendModeKey(m.id));
        EXPECT_EQ(stored(store, "OpacityCoeff").userType(), int(QMetaType::Float));
        LayerCombiner back;
        back.loadParams(group);
        EXPECT_TRUE(back == c);
        EXPECT_EQ(back.function(), m.function);
    }
}

TEST(LayerCombiner, LoadKeepsStoredOpacityAndFallsBackToNormal)
{
    const struct
    {
        QVariant mode, opacity;
        int wantMode;
        float wantOpacity;
    } cases[] = {
        {QStringLiteral("ColorBurn"), 0.5, 12, 0.5f},
        {QStringLiteral("Color Burn"), 0.5, 2, 0.5f},
        {QString(), QVariant(), 2, 1.0f},
        {QVariant(), 1.75, 2, 1.75f},   // outside 0..1: loaded as stored
        {QStringLiteral("Hue"), -0.25, 51, -0.25f},
    };
    for (const auto& c : cases) {
        SettingsMap store;
        if (c.mode.isValid())
            store.setValue(QStringLiteral("L/Combiner/Mode"), c.mode);
        if (c.opacity.isValid())
            store.setValue(QStringLiteral("L/Combiner/OpacityCoeff"), c.opacity);
        SettingsGroupRO group(&store, QStringLiteral("L"));
        LayerCombiner loaded;
        loaded.setMode(33);
        loaded.loadParams(group);
        EXPECT_EQ(loaded.mode(), c.wantMode) << c.mode.toString().toStdString();
        EXPECT_EQ(loaded.opacity(), c.wantOpacity) << c.mode.toString().toStdString();
        EXPECT_EQ(loaded.function(), combineFunctionFor(c.wantMode));
    }
}

TEST(LayerCombiner, UnassignedModeSavesEmptyKeyAndLoadsAsNormal)
{
    LayerCombiner c;
    c.setMode(8);
    SettingsMap store;
    SettingsGroupRW group(&store, QStringLiteral("Layer"));
    c.saveParams(group);
    EXPECT_TRUE(stored(store, "Mode").toString().isEmpty());
    LayerCombiner back;
    back.setMode(20);
    back.loadParams(group);
    EXPECT_EQ(back.mode(), 2);
}

TEST(LayerCombiner, CombinesThroughItsFunctionAndPassThroughIsANoOp)
{
    auto dst = DocTest::makePlane(70, 70, 40, 128);
    auto src = DocTest::makePlane(70, 70, 200, 255);
    const RectSet region(Rect(0, 0, 70, 70));
    const std::uint32_t channels = kRGBMask | (1u << ChannelAlpha);
    ScratchPlaneMap scratch;

    LayerCombiner pass;
    pass.setMode(1);
    pass.combine(*dst, region, channels, *src, src->channel(ChannelAlpha), QPoint(0, 0), false, &scratch);
    EXPECT_EQ(DocTest::pixelAt(*dst, ChannelRed, 5, 5), 40);
    EXPECT_EQ(DocTest::pixelAt(*dst, ChannelAlpha, 5, 5), 128);

    LayerCombiner normal;
    normal.combine(*dst, region, channels, *src, src->channel(ChannelAlpha), QPoint(0, 0), false, &scratch);
    EXPECT_EQ(DocTest::pixelAt(*dst, ChannelRed, 69, 69), 200);
    EXPECT_EQ(DocTest::pixelAt(*dst, ChannelAlpha, 69, 69), 255);
}

// ---- scratch planes ----

TEST(ScratchPlane, KeyedByNameAndDepthGrowsOrResizesAndGainsChannels)
{
    ScratchPlaneMap map;
    const std::uint32_t rgb = kRGBMask;
    PixelPlane* p = scratchPlane(map, QStringLiteral("CmbFn_HSL"), ElemF32, QSize(100, 80), rgb, true);
    ASSERT_EQ(map.count(QStringLiteral("CmbFn_HSL_Float")), 1u);
    EXPECT_EQ(p->size(), QSize(100, 80));
    EXPECT_EQ(p->channelMask(), rgb);

    float one = 1.0f;
    p->channelRW(ChannelRed)->fillRect(p->rect(), &one);
    PixelPlane* grown = scratchPlane(map, QStringLiteral("CmbFn_HSL"), ElemF32, QSize(120, 60), rgb, false);
    EXPECT_EQ(grown, p);
    EXPECT_EQ(grown->size(), QSize(120, 80));
    float v = -1.0f;
    EXPECT_TRUE(grown->channel(ChannelRed)->isUniform(&v));
    EXPECT_EQ(v, 0.0f) << "a resize does not keep the contents";

    PixelPlane* exact = scratchPlane(map, QStringLiteral("CmbFn_HSL"), ElemF32, QSize(120, 60),
                                     rgb | (1u << ChannelAlpha), true);
    EXPECT_EQ(exact->size(), QSize(120, 60));
    EXPECT_EQ(exact->channelMask(), rgb | (1u << ChannelAlpha));

    const struct
    {
        int type;
        const char* key;
    } keys[] = {{ElemU8, "CmbFn_Alpha_8bit"}, {ElemU16, "CmbFn_Alpha_16bit"}, {ElemF64, "CmbFn_Alpha"}};
    for (const auto& k : keys) {
        scratchPlane(map, QStringLiteral("CmbFn_Alpha"), k.type, QSize(8, 8), 1u << ChannelAlpha, true);
        EXPECT_EQ(map.count(QString::fromLatin1(k.key)), 1u) << k.key;
    }
}

// A chart of every mode for the eye (build/artifacts/blend_modes.png),
// combined by mode as the alpha combiners do (Dissolve dissolves): a
// layer of hue bands with a soft round coverage over a backdrop of a colour
// ramp darkening downwards, one cell per mode in table order.
TEST(BlendModeChart, EveryModeCombinesItsCellOnly)
{
    constexpr int cw = 96, ch = 64, columns = 7, rows = 4;
    const QSize size(cw * columns, ch * rows);
    const std::uint32_t rgba = kRGBMask | (1u << ChannelAlpha);
    auto backdrop = [&](std::uint32_t id, int x, int y) -> double {
        if (id == ChannelAlpha)
            return 1.0;
        const double u = double(x % cw) / (cw - 1), v = 1.0 - double(y % ch) / (ch - 1);
        const double c[3] = {u, 1.0 - u, 0.5 + 0.5 * std::sin(6.0 * u)};
        return c[id - ChannelRed] * v;
    };
    auto layer = [&](std::uint32_t id, int x, int y) -> double {
        const double dx = (x % cw) - cw / 2.0, dy = (y % ch) - ch / 2.0;
        if (id == ChannelAlpha)
            return std::max(0.0, std::min(1.0, 1.6 - std::hypot(dx, dy) / 22.0));
        const double h = std::atan2(dy, dx) / (2 * M_PI) + 0.5 + (id - ChannelRed) / 3.0;
        return 0.5 + 0.5 * std::cos(2 * M_PI * h);
    };
    auto fill = [&](PixelPlane& p, auto value) {
        for (auto id = firstChannelId(rgba); id; ++id) {
            std::vector<std::uint8_t> bytes(std::size_t(size.width()) * size.height());
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    bytes[std::size_t(y) * size.width() + x] = std::uint8_t(std::lround(value(*id, x, y) * 255));
            setData(*p.channelRW(*id), p.rect(), bytes.data(), std::uint32_t(size.width()));
        }
    };
    PixelPlane dst(rgba, ElemU8, size), src(rgba, ElemU8, size);
    fill(dst, backdrop);
    fill(src, layer);
    const PixelPlane before(dst);
    int count = 0;
    const BlendModeRecord* records = blendModeRecords(&count);
    ScratchPlaneMap scratch;
    for (int i = 0; i < count; ++i) {
        const Rect cell((i % columns) * cw, (i / columns) * ch, (i % columns + 1) * cw, (i / columns + 1) * ch);
        combinePlanes(dst, RectSet(cell), rgba, src, src.channel(ChannelAlpha), nullptr, nullptr, records[i].id, true,
                      &scratch, 0, 0.9f);
        // The cell's corners are uncovered: they keep the backdrop.
        EXPECT_EQ(DocTest::pixelAt(dst, ChannelGreen, cell.left, cell.top),
                  DocTest::pixelAt(before, ChannelGreen, cell.left, cell.top)) << records[i].name;
    }
    QImage image(size, QImage::Format_ARGB32);
    tGetData(dst, dst.rect(), image.bits(), std::uint32_t(image.bytesPerLine()), PixelFormat::bgra8());
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../../artifacts");
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + QStringLiteral("/blend_modes.png")));
    // Pass Through (the first cell) combines nothing.
    EXPECT_EQ(DocTest::pixelAt(dst, ChannelRed, cw / 2, ch / 2), DocTest::pixelAt(before, ChannelRed, cw / 2, ch / 2));
    // Normal (the second) shows the layer where it is opaque.
    EXPECT_EQ(DocTest::pixelAt(dst, ChannelBlue, cw + cw / 2, ch / 2),
              std::uint8_t(std::lround(0.9 * DocTest::pixelAt(src, ChannelBlue, cw + cw / 2, ch / 2) +
                                       0.1 * DocTest::pixelAt(before, ChannelBlue, cw + cw / 2, ch / 2))));
}

} // namespace
