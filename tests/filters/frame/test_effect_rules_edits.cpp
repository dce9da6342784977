// The shared rules of the effects' panel edits and own tools: an edit of a
// value asks for a run only when it changes the record, and shows the preset
// as edited either way; a colour compares in the effect's own way (a colour
// not set yet is 0 to the sun, opaque black to the water, and differs from
// every colour to the lightning); the tools an effect adds come from its
// table with their icons and names, the framework's keep theirs, and the
// shield's marker and eraser each draw with their own pen slot.

#include "RegisteredEffectTest.h"

#include "filters/lightning/Lightning.h"
#include "filters/rainbow/Rainbow.h"
#include "filters/snow/Snow.h"
#include "filters/sun/Sun.h"
#include "filters/water/Water.h"

#include <QAction>

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

using namespace Zelto::Document::Filters;

namespace {

template <class Effect>
class EditRules : public RegisteredEffectTest<Effect>
{
protected:
    // Activated on its first built-in preset, with no update pending.
    void start()
    {
        this->activate();
        this->filter->OnLoadPreset(0);
        this->seams.clock.advance(1000);
        ASSERT_FALSE(this->filter->deferredUpdatePending());
        ASSERT_FALSE(this->combo.isEditable());
    }
};

// One integer slot of each effect and the field it edits.
template <class Effect, class Record>
struct IntSlot
{
    void (Effect::*slot)(int);
    std::int32_t Record::*field;
};
IntSlot<Sun, SunParams> intSlot(Sun*) { return {&Sun::OnWidthChanged, &SunParams::Width}; }
IntSlot<Water, WaterParams> intSlot(Water*) { return {&Water::OnAmplitudeChanged, &WaterParams::amplitude}; }
IntSlot<Rainbow, RainbowParams> intSlot(Rainbow*) { return {&Rainbow::OnBowWidthChanged, &RainbowParams::BowWidth}; }
IntSlot<Lightning, LightningParams> intSlot(Lightning*) { return {&Lightning::OnSizeChanged, &LightningParams::Size}; }

template <class Effect>
using ValueEditRules = EditRules<Effect>;
using ValueEffects = ::testing::Types<Sun, Water, Rainbow, Lightning>;
TYPED_TEST_SUITE(ValueEditRules, ValueEffects);

TYPED_TEST(ValueEditRules, OnlyAChangeAsksForARunAndEitherWayThePresetShowsEdited)
{
    ASSERT_NO_FATAL_FAILURE(this->start());
    auto& f = *this->filter;
    const auto edit = intSlot(static_cast<TypeParam*>(nullptr));
    const std::int32_t before = f.currentParams().*edit.field;

    (f.*edit.slot)(before);
    EXPECT_FALSE(f.deferredUpdatePending()) << "the same value asks for no run";
    EXPECT_TRUE(this->combo.isEditable()) << "the same value still counts as an edit";
    EXPECT_EQ(f.currentParams().*edit.field, before);

    (f.*edit.slot)(before + 1);
    EXPECT_TRUE(f.deferredUpdatePending()) << "a new value asks for a run";
    EXPECT_EQ(f.currentParams().*edit.field, before + 1);
}

// One colour of each effect with a colour, its slot, and whether a button's
// transparent or opaque black reaches a colour not set yet.
template <class Effect, class Record>
struct ColourSlot
{
    void (Effect::*slot)(int);
    QColor Record::*field;
    bool unsetTakesTransparent;
    bool unsetTakesOpaqueBlack;
};
ColourSlot<Sun, SunParams> colourSlot(Sun*) { return {&Sun::OnSunColorChanged, &SunParams::SunColor, false, true}; }
ColourSlot<Water, WaterParams> colourSlot(Water*)
{
    return {&Water::OnWaterColorChanged, &WaterParams::waterColor, true, false};
}
ColourSlot<Lightning, LightningParams> colourSlot(Lightning*)
{
    return {&Lightning::OnColorChanged, &LightningParams::Color, true, true};
}

std::string colourText(const QColor& c)
{
    return c.isValid() ? c.name(QColor::HexArgb).toStdString() : std::string("not set");
}

template <class Effect>
using ColourEditRules = EditRules<Effect>;
using ColourEffects = ::testing::Types<Sun, Water, Lightning>;
TYPED_TEST_SUITE(ColourEditRules, ColourEffects);

TYPED_TEST(ColourEditRules, AColourChangesWhereTheEffectsWordForItDoes)
{
    const auto edit = colourSlot(static_cast<TypeParam*>(nullptr));
    const QColor set = QColor::fromRgba(0xff336699u);
    struct Case
    {
        const char* what;
        QColor held;
        std::uint32_t button;
        bool changes;
    };
    const Case cases[] = {
        {"the same colour", set, 0xff336699u, false},
        {"another alpha", set, 0x80336699u, true},
        {"another colour", set, 0xff336698u, true},
        {"transparent black over a colour not set", QColor(), 0x00000000u, edit.unsetTakesTransparent},
        {"opaque black over a colour not set", QColor(), 0xff000000u, edit.unsetTakesOpaqueBlack},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(this->start());
        auto& f = *this->filter;
        f.currentParams().*edit.field = c.held;
        (f.*edit.slot)(int(c.button));
        EXPECT_EQ(f.deferredUpdatePending(), c.changes) << c.what;
        EXPECT_TRUE(this->combo.isEditable()) << c.what;
        const QColor want = c.changes ? QColor::fromRgba(c.button) : c.held;
        EXPECT_EQ(colourText(f.currentParams().*edit.field), colourText(want)) << c.what;
        this->deactivate();
    }
}

// The effects that put tools of their own on the palette.
template <class Effect>
class OwnToolRules : public RegisteredEffectTest<Effect>
{
protected:
    OwnToolRules() : RegisteredEffectTest<Effect>(withPalette()) {}
    static EffectTest::Setup withPalette()
    {
        EffectTest::Setup setup;
        setup.palette = true;
        return setup;
    }

    void choose(QAction* action)
    {
        action->setChecked(true);
        emit this->palette.actionTriggered(action);
    }
};
using OwnToolEffects = ::testing::Types<Sun, Water, Rainbow, Snow>;
TYPED_TEST_SUITE(OwnToolRules, OwnToolEffects);

TYPED_TEST(OwnToolRules, TheTablesToolsCarryTheirIconsAndNamesAndTheFrameworksKeepTheirs)
{
    this->activate();
    auto& f = *this->filter;
    f.Retranslate();
    const auto& entries = this->palette.entries;
    for (const PaletteTool& t : TypeParam::kPaletteTools) {
        QAction* action = f.toolActionById(t.id);
        ASSERT_TRUE(action) << t.text;
        EXPECT_NE(std::find(entries.begin(), entries.end(), action), entries.end()) << t.text << ": on the palette";
        EXPECT_EQ(action->data().toInt(), int(t.id)) << t.text;
        EXPECT_EQ(f.toolIconName(int(t.id)), QString::fromLatin1(t.icon)) << t.text;
        EXPECT_EQ(action->text(), QString::fromLatin1(t.text));
        if (t.penKind == PenKind::ResultBrush)
            continue; // chosen only over a result
        this->choose(action);
        ASSERT_EQ(f.currentToolId(), t.id) << t.text;
        EXPECT_EQ(f.currentToolName(), QString::fromLatin1(t.text));
        if (t.id == ToolId::ShieldPen || t.id == ToolId::ShieldEraser) {
            EXPECT_EQ(f.penTool().cursorMode(), int(PenTool::ModeHistoryBrush)) << t.text;
            EXPECT_EQ(f.pen().currentPen(), t.id == ToolId::ShieldPen ? 3 : 5) << t.text << ": its own pen slot";
        }
    }

    // The framework's tools keep their icons and names.
    QAction* hand = f.toolActionById(ToolId::Hand);
    ASSERT_TRUE(hand);
    EXPECT_EQ(f.toolIconName(int(ToolId::Hand)), QStringLiteral("tools/hand"));
    this->choose(hand);
    ASSERT_EQ(f.currentToolId(), ToolId::Hand);
    EXPECT_EQ(f.currentToolName(), f.ToolFilter::currentToolName());
    EXPECT_FALSE(f.currentToolName().isEmpty());
}

} // namespace
