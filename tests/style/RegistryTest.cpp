// Skins by name, the preferences' skin choice, custom colours through the
// installed skin and the fake-disabled look.

#include "StyleTestSupport.h"

#include "style/ModernStyle.h"
#include "style/OldStyle.h"

#include "kernel/ZeltoApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPixmapCache>
#include <QStyleOptionSlider>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <memory>

using namespace Style;

TEST(StyleRegistry, CreatesSkinsByExactName)
{
    const struct {
        const char* name;
        const char* objectName;
        const char* className;
        const char* resourcePath;
        int kind; // -1: not a program skin
    } cases[] = {
        {"ZeltoStyle", "ZeltoStyle", "Zelto::Style::ZeltoStyle", ":/Styles/ZeltoStyle/", 0},
        {"MidStyle", "MidStyle", "Zelto::Style::MidStyle", ":/Styles/MidStyle/", 0},
        {"DarkStyle", "DarkStyle", "Zelto::Style::DarkStyle", ":/Styles/DarkStyle/", 0},
        {"ZeltoOldStyle", "ZeltoOldStyle", "Zelto::Style::ZeltoOldStyle", ":/OldStyle/", -1},
        {"ModernStyle", "ModernStyle", "Zelto::Style::ModernStyle", ":/Styles/ModernStyle/", 1},
        {"ModernGray", "ModernGray", "Zelto::Style::ModernGray", ":/Styles/ModernGray/", 1},
        {"moderngray", "ZeltoStyle", "Zelto::Style::ZeltoStyle", ":/Styles/ZeltoStyle/", 0},
        {"ModernGrey", "ZeltoStyle", "Zelto::Style::ZeltoStyle", ":/Styles/ZeltoStyle/", 0},
        {"", "ZeltoStyle", "Zelto::Style::ZeltoStyle", ":/Styles/ZeltoStyle/", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QStyle> s(createStyle(c.name));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->objectName(), c.objectName);
        EXPECT_STREQ(s->metaObject()->className(), c.className);
        EXPECT_EQ(s->property("ResourcePath").toString(), c.resourcePath);
        auto* base = dynamic_cast<BaseStyle*>(s.get());
        EXPECT_EQ(base ? base->styleKind() : -1, c.kind);
        EXPECT_EQ(qobject_cast<ZeltoStyle*>(s.get()) != nullptr, c.kind >= 0);
    }
    EXPECT_EQ(defaultStyleName(), "ModernGray");
    EXPECT_EQ(styleNames(), QStringList({"ZeltoStyle", "MidStyle", "DarkStyle", "ModernStyle", "ModernGray"}));
}

TEST(StyleRegistry, SkinComboOffersModernSkinsUnlessOldOnesShow)
{
    const struct {
        const char* what;
        QVariant showOld;
        QVariant style;
        QStringList texts;
        QStringList data;
        QString current;
    } cases[] = {
        {"classic stored, old hidden",
         QVariant(),
         "DarkStyle",
         {"Light", "Dark"},
         {"ModernStyle", "ModernGray"},
         "ModernGray"},
        {"classic stored, old shown",
         true,
         "DarkStyle",
         {"Light", "Gray", "Dark", "Light", "Dark"},
         {"ZeltoStyle", "MidStyle", "DarkStyle", "ModernStyle", "ModernGray"},
         "DarkStyle"},
        {"a name not offered",
         true,
         "ZeltoOldStyle",
         {"Light", "Gray", "Dark", "Light", "Dark"},
         {"ZeltoStyle", "MidStyle", "DarkStyle", "ModernStyle", "ModernGray"},
         "ZeltoStyle"},
        {"modern stored", QVariant(), "ModernStyle", {"Light", "Dark"}, {"ModernStyle", "ModernGray"}, "ModernStyle"},
    };
    QComboBox combo;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StyleTest::clearSettings();
        if (c.showOld.isValid())
            StyleTest::app()->settings().setValue("Preferences/ShowOldStyle", c.showOld);
        StyleTest::app()->settings().setValue("Style", c.style);
        fillStyleCombo(&combo);
        QStringList texts, data;
        for (int i = 0; i < combo.count(); ++i) {
            texts << combo.itemText(i);
            data << combo.itemData(i).toString();
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(data, c.data);
        EXPECT_EQ(combo.currentData().toString(), c.current);
        EXPECT_EQ(combo.iconSize(), QSize(0, 0));
    }
    StyleTest::clearSettings();
    fillStyleCombo(nullptr);
}

TEST(StyleRegistry, StoredStyleFallsBackToTheDefault)
{
    StyleTest::clearSettings();
    StyleTest::app()->settings().setValue("Style", "DarkStyle");
    EXPECT_EQ(storedStyleName(), "ModernGray");
    StyleTest::app()->settings().setValue("Preferences/ShowOldStyle", true);
    EXPECT_EQ(storedStyleName(), "DarkStyle");
    StyleTest::clearSettings();
    EXPECT_EQ(storedStyleName(), "ModernGray") << "missing: the default, never empty";
}

// The window takes the two steps apart: the skin before its widgets exist,
// the scale once they do.
TEST(StyleRegistry, TheSkinAndTheScaleStepsStayApart)
{
    StyleTest::clearSettings();
    StyleTest::installSkin("ModernGray");
    StyleTest::app()->settings().setValue("Style", "ModernStyle");
    applyStoredSkin();
    EXPECT_EQ(QApplication::style()->objectName(), "ModernStyle");
    StyleTest::app()->settings().setValue("Style", "ModernGray");
    StyleTest::app()->settings().setValue("UIScale", 0.5);
    applyStoredUiScale();
    EXPECT_EQ(QApplication::style()->objectName(), "ModernStyle") << "the scale step keeps the skin";
    EXPECT_DOUBLE_EQ(scaleFactor(), 0.5);
    StyleTest::clearSettings();
    StyleTest::installSkin("ModernGray");
}

TEST(StyleRegistry, TheWindowAppliesTheStoredSkin)
{
    StyleTest::clearSettings();
    StyleTest::installSkin("ModernGray");
    QStyle* before = QApplication::style();
    StyleTest::app()->settings().setValue("Style", "DarkStyle");
    applyWindowStyle();
    EXPECT_EQ(QApplication::style(), before) << "classic skins hidden: the start-up's ModernGray stays";
    StyleTest::app()->settings().setValue("Style", "ModernStyle");
    applyWindowStyle();
    EXPECT_EQ(QApplication::style()->objectName(), "ModernStyle");
    StyleTest::app()->settings().setValue("UIScale", 0.5);
    applyWindowStyle();
    EXPECT_DOUBLE_EQ(scaleFactor(), 0.5) << "a stored scale other than 1.0 is applied";
    StyleTest::clearSettings();
    StyleTest::installSkin("ModernGray");
}

TEST(StyleRegistry, PreferencesInstallAChangedChoice)
{
    StyleTest::clearSettings();
    StyleTest::installSkin("ModernGray");
    QComboBox styles, scales;
    fillStyleCombo(&styles);
    fillScaleCombo(&scales);
    const QString filledStyle = styles.currentData().toString();
    const double filledScale = scales.currentData().toDouble();
    QStyle* before = QApplication::style();
    acceptStyleChoice(&styles, &scales, filledStyle, filledScale);
    EXPECT_EQ(QApplication::style(), before) << "nothing changed: no new skin";
    EXPECT_EQ(StyleTest::app()->settings().value("Style").toString(), "ModernGray");
    styles.setCurrentIndex(styles.findData("ModernStyle"));
    acceptStyleChoice(&styles, &scales, filledStyle, filledScale);
    EXPECT_EQ(QApplication::style()->objectName(), "ModernStyle");
    EXPECT_EQ(StyleTest::app()->settings().value("Style").toString(), "ModernStyle");
    EXPECT_DOUBLE_EQ(StyleTest::app()->settings().value("UIScale").toDouble(), 0.0);
    StyleTest::clearSettings();
    StyleTest::installSkin("ModernGray");
}

TEST(StyleBase, CustomColorsComeFromTheInstalledSkin)
{
    const QColor fallback(1, 2, 3, 4);
    StyleTest::installSkin("ModernGray");
    EXPECT_EQ(customColor(Splitter1, fallback), QColor(74, 74, 74, 74)) << "alpha kept";
    EXPECT_EQ(customColor(None, fallback), fallback);
    EXPECT_FALSE(customColor(None).isValid()) << "an invalid fallback stays invalid";
    EXPECT_TRUE(isModern());

    StyleTest::installSkin("ZeltoStyle");
    EXPECT_FALSE(isModern());
    EXPECT_EQ(customColor(Button1, fallback), fallback) << "the classic skins lack some roles";

    applyStyle(createStyle("ZeltoOldStyle"), 1.0);
    EXPECT_EQ(customColor(TopBarBackground, fallback), fallback);
    EXPECT_DOUBLE_EQ(scaleFactor(), 1.0);
    EXPECT_FALSE(isModern());
    applyStyle(QStyleFactory::create("Fusion"), 1.0);
    EXPECT_FALSE(isModern());
    EXPECT_EQ(dialogWindowFlags(), Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
}

TEST(StyleBase, FakeDisabledWidgetsLookEnabled)
{
    StyleTest::installSkin("ModernGray");
    QWidget window;
    auto* group = new QGroupBox(&window);
    auto* disabledBox = new QCheckBox(group);
    auto* plain = new QLabel(group);
    auto* ownPalette = new QLabel(group);
    QPalette red;
    red.setColor(QPalette::WindowText, Qt::red);
    ownPalette->setPalette(red);
    disabledBox->setEnabled(false);

    setFakeDisabled(group, 1, true);
    EXPECT_TRUE(group->property("FakeDisabled").isValid());
    EXPECT_TRUE(group->property("FakePalette").isValid());
    const QPalette fake = group->palette();
    EXPECT_EQ(fake.color(QPalette::Disabled, QPalette::WindowText), fake.color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(fake.color(QPalette::Disabled, QPalette::ToolTipText),
              fake.color(QPalette::Active, QPalette::ToolTipText));
    EXPECT_TRUE(disabledBox->property("FakePalette").isValid()) << "explicitly disabled: the plain palette";
    EXPECT_NE(disabledBox->palette().color(QPalette::Disabled, QPalette::WindowText),
              disabledBox->palette().color(QPalette::Active, QPalette::WindowText));
    EXPECT_FALSE(plain->property("FakePalette").isValid()) << "inherits the container's palette";
    EXPECT_FALSE(ownPalette->property("FakePalette").isValid());
    EXPECT_EQ(ownPalette->palette().color(QPalette::WindowText), QColor(Qt::red));

    group->setEnabled(false);
    EXPECT_TRUE(isFakeDisabled(plain));
    EXPECT_TRUE(isFakeDisabled(group));
    EXPECT_FALSE(isFakeDisabled(disabledBox)) << "really disabled widgets are never drawn enabled";
    EXPECT_FALSE(isFakeDisabled(nullptr));
    QWidget dialog(group, Qt::Dialog);
    EXPECT_FALSE(isFakeDisabled(&dialog)) << "stops at the window";

    setFakeDisabled(group, 1, true); // twice: nothing changes
    EXPECT_TRUE(group->property("FakeDisabled").isValid());
    setFakeDisabled(plain, -1, true); // never marked: nothing
    EXPECT_TRUE(group->property("FakeDisabled").isValid());

    setFakeDisabled(group, -1, false);
    EXPECT_FALSE(group->property("FakeDisabled").isValid());
    EXPECT_FALSE(group->property("FakePalette").isValid());
    EXPECT_FALSE(group->testAttribute(Qt::WA_SetPalette));
    EXPECT_TRUE(disabledBox->property("FakePalette").isValid()) << "not recursive: the child keeps its palette";

    setFakeDisabled(group, 1, true);
    setFakeDisabled(group, -1, true);
    EXPECT_FALSE(disabledBox->property("FakePalette").isValid());
    EXPECT_EQ(ownPalette->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST(StyleBase, SkinChangeSwitchesFakeDisabledOff)
{
    StyleTest::installSkin("ModernGray");
    QWidget w;
    setFakeDisabled(&w, 1, false);
    StyleTest::installSkin("ModernStyle");
    EXPECT_FALSE(w.property("FakeDisabled").isValid());
}

TEST(OldStyle, SliderFromBrushPictures)
{
    ZeltoOldStyle old;
    QStyleOptionSlider slider;
    slider.orientation = Qt::Horizontal;
    slider.rect = QRect(0, 0, 100, 20);
    EXPECT_EQ(old.pixelMetric(QStyle::PM_SliderThickness), 8);
    EXPECT_EQ(old.pixelMetric(QStyle::PM_SliderLength), 3);
    EXPECT_EQ(old.pixelMetric(QStyle::PM_SliderSpaceAvailable, &slider), 97);
    EXPECT_EQ(old.pixelMetric(QStyle::PM_SliderSpaceAvailable), 0);
    EXPECT_EQ(old.sizeFromContents(QStyle::CT_Slider, &slider, QSize(100, 30), nullptr), QSize(100, 8));
    EXPECT_EQ(old.styleHint(QStyle::SH_Slider_AbsoluteSetButtons), int(Qt::LeftButton));
    QPixmap brush;
    ASSERT_TRUE(old.loadPixmap("skin/slider_brush.png", brush));
    EXPECT_EQ(brush.size(), QSize(3, 8));
    QPixmap cached;
    EXPECT_TRUE(QPixmapCache::find("skin/slider_brush.png", &cached)) << "cached under the bare name";
    EXPECT_FALSE(old.loadPixmap("skin/none.png", brush));
}
