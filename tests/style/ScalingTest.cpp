// The UI scale: screen limit, automatic and effective scale, the scale
// choice, installing and rescaling a skin, and the widget and layout walks.

#include "StyleTestSupport.h"

#include "kernel/ZeltoApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidget>

using namespace Style;

TEST(UiScale, ScreenLimitAndQuantising)
{
    const struct {
        QSize desktop;
        double limit;
    } screens[] = {{{1920, 1080}, 2.0}, {{1440, 900}, 1.5}, {{2560, 1440}, 3.0}, {{1024, 768}, 1.25},
                   {{800, 600}, 1.0},   {{400, 300}, 1.0},  {{7680, 4320}, 3.0}};
    for (const auto& s : screens)
        EXPECT_DOUBLE_EQ(screenLimitFor(s.desktop), s.limit) << s.desktop.width() << "x" << s.desktop.height();
    const struct {
        double in, out;
    } values[] = {{1.0, 1.0},   {1.125, 1.25}, {1.12, 1.0}, {1.3333, 1.25}, {1.875, 2.0},
                  {2.133, 2.0}, {2.25, 2.5},   {2.74, 2.5}, {2.75, 3.0}};
    for (const auto& v : values)
        EXPECT_DOUBLE_EQ(quantiseScale(v.in), v.out) << v.in;
    EXPECT_DOUBLE_EQ(effectiveScaleFor(2.0, 1.5, 1.0), 1.5);
    EXPECT_DOUBLE_EQ(effectiveScaleFor(0.0, 3.0, 1.25), 1.25) << "0 is automatic";
    EXPECT_DOUBLE_EQ(effectiveScaleFor(0.5, 1.5, 1.0), 0.5) << "below 1 passes unchanged";
    const double once = autoUIScale();
    EXPECT_GE(once, 1.0);
    EXPECT_LE(once, screenLimit());
    EXPECT_DOUBLE_EQ(autoUIScale(), once);
}

TEST(UiScale, ScaleComboIsCutAtTheLimit)
{
    const struct {
        double limit;
        QVariant stored;
        QStringList texts;
        QString current;
    } cases[] = {{1.5, QVariant(), {"Auto", "", "100%", "125%", "150%"}, "Auto"},
                 {1.5, 2.0, {"Auto", "", "100%", "125%", "150%"}, "Auto"},
                 {1.5, 1.25, {"Auto", "", "100%", "125%", "150%"}, "125%"},
                 {3.0, 2.5, {"Auto", "", "100%", "125%", "150%", "175%", "200%", "250%", "300%"}, "250%"},
                 {1.0, 0.0, {"Auto", "", "100%"}, "Auto"}};
    QComboBox combo;
    for (const auto& c : cases) {
        StyleTest::clearSettings();
        if (c.stored.isValid())
            StyleTest::app()->settings().setValue("UIScale", c.stored);
        fillScaleComboFor(&combo, c.limit);
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i);
        EXPECT_EQ(texts, c.texts) << c.limit;
        EXPECT_EQ(combo.currentText(), c.current) << c.limit;
        EXPECT_EQ(combo.itemData(2).toDouble(), 1.0);
    }
    StyleTest::clearSettings();
}

TEST(UiScale, InstallingAndRescalingASkin)
{
    StyleTest::clearSettings();
    StyleTest::app()->setProperty("FontSizeScaled", QVariant());
    int styleChanged = 0;
    const auto connection =
        QObject::connect(StyleTest::app(), &ZeltoApplication::styleChanged, [&] { ++styleChanged; });
    StyleTest::app()->settings().setValue("UIScale", 2.0);
    QStyle* gray = createStyle("ModernGray");
    uiScale(gray);
    EXPECT_EQ(QApplication::style(), gray);
    EXPECT_DOUBLE_EQ(scaleFactor(), screenLimit()) << "never above the screen's limit";
    EXPECT_DOUBLE_EQ(StyleTest::app()->styleScale(), screenLimit());
    EXPECT_EQ(styleChanged, 1);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(74, 74, 74)) << "the skin's palette";

    QWidget top;
    top.setMinimumSize(100, 20);
    top.show();
    setUIScale(0.5);
    EXPECT_EQ(QApplication::style(), gray) << "the skin stays";
    EXPECT_DOUBLE_EQ(scaleFactor(), 0.5);
    EXPECT_DOUBLE_EQ(StyleTest::app()->styleScale(), 0.5);
    EXPECT_EQ(top.minimumSize(), QSize(50, 10));
    EXPECT_EQ(StyleTest::app()->property("FontSizeScaled").toInt(), 12);
    EXPECT_EQ(QApplication::font().pixelSize(), 6) << "the application font follows";
    EXPECT_EQ(styleChanged, 1) << "no style-changed signal for a scale change";
    setUIScale(1.0);
    EXPECT_EQ(top.minimumSize(), QSize(100, 20));
    QObject::disconnect(connection);
    StyleTest::clearSettings();
}

TEST(UiScale, ApplicationFont)
{
    StyleTest::installSkin("ModernGray", 1.5);
    auto* app = static_cast<QApplication*>(StyleTest::app());
    app->setProperty("FontSizeScaled", QVariant());
    scaleApplicationFont(app);
    EXPECT_EQ(QApplication::font().pixelSize(), 18);
    EXPECT_EQ(app->property("FontSizeScaled").toInt(), 12);
    app->setProperty("FontSizeScaled", 11);
    scaleApplicationFont(app);
    EXPECT_EQ(QApplication::font().pixelSize(), 16) << "16.5 truncated";
    StyleTest::installSkin("ModernGray", 2.0);
    EXPECT_EQ(QApplication::font().pixelSize(), 22);
    app->setProperty("FontSizeScaled", QVariant());
    StyleTest::installSkin("ModernGray", 1.0);
    EXPECT_EQ(QApplication::font().pixelSize(), 12);
}

TEST(WidgetScaling, SizesAreScaledFromTheRememberedDesign)
{
    QWidget w;
    w.setMinimumSize(100, 20);
    w.setMaximumSize(16777215, 40);
    const struct {
        double factor;
        QSize min, max;
    } steps[] = {{1.5, {150, 30}, {16777215, 60}},
                 {1.25, {125, 25}, {16777215, 50}},
                 {2.0, {200, 40}, {16777215, 80}},
                 {1.0, {100, 20}, {16777215, 40}}};
    for (const auto& s : steps) {
        scaleWidget(&w, false, s.factor);
        EXPECT_EQ(w.minimumSize(), s.min) << s.factor;
        EXPECT_EQ(w.maximumSize(), s.max) << s.factor;
    }
    EXPECT_EQ(w.property("MinSizeScaled").toSize(), QSize(100, 20));

    QWidget fresh;
    fresh.setMinimumSize(10, 10);
    scaleWidget(&fresh, false, 1.0);
    EXPECT_FALSE(fresh.property("MinSizeScaled").isValid()) << "a first scaling by 1.0 stores nothing";
    QWidget unlimited;
    scaleWidget(&unlimited, false, 2.0);
    EXPECT_FALSE(unlimited.property("MinSizeScaled").isValid());
    EXPECT_FALSE(unlimited.property("MaxSizeScaled").isValid());
}

TEST(WidgetScaling, ExemptionsAndChildren)
{
    QWidget parent;
    parent.setProperty("IgnoreScale", true);
    parent.setFixedSize(40, 40);
    auto* child = new QWidget(&parent);
    child->setFixedSize(10, 10);
    auto* line = new QFrame(&parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    makeSeparatorLine(line, true);
    EXPECT_EQ(line->frameShadow(), QFrame::Plain);

    scaleWidget(&parent, true, 2.0);
    EXPECT_EQ(parent.size(), QSize(40, 40)) << "exempt";
    EXPECT_EQ(child->minimumSize(), QSize(20, 20)) << "children are still scaled";
    EXPECT_EQ(line->height(), 1) << "an exempt separator stays one pixel";
    EXPECT_EQ(line->maximumHeight(), 1);

    scaleWidget(&parent, false, 3.0);
    EXPECT_EQ(child->minimumSize(), QSize(20, 20)) << "not recursive: children keep their size";

    setIgnoreScale(&parent, false, true);
    EXPECT_FALSE(parent.property("IgnoreScale").isValid());
    EXPECT_FALSE(line->property("IgnoreScale").isValid());
}

TEST(WidgetScaling, Layouts)
{
    QWidget w;
    auto* box = new QHBoxLayout(&w);
    box->setContentsMargins(3, 3, 3, 3);
    box->setSpacing(4);
    auto* inner = new QHBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    box->addLayout(inner);
    auto* gridHost = new QWidget(&w);
    auto* grid = new QGridLayout(gridHost);
    grid->setRowMinimumHeight(0, 10);
    grid->setRowMinimumHeight(1, 20);
    grid->setColumnMinimumWidth(0, 8);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(6);

    scaleWidget(&w, true, 1.75);
    EXPECT_EQ(box->contentsMargins(), QMargins(5, 5, 5, 5));
    EXPECT_EQ(box->spacing(), 7);
    EXPECT_EQ(inner->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_FALSE(inner->property("MarginsScaled").isValid()) << "zero margins are never remembered";
    EXPECT_FALSE(inner->property("SpacingScaled").isValid());
    EXPECT_EQ(grid->rowMinimumHeight(1), 35);
    EXPECT_EQ(grid->columnMinimumWidth(0), 14);
    EXPECT_EQ(grid->horizontalSpacing(), 10);
    EXPECT_EQ(grid->property("MinRowScaled").toString(), "10,20");
    EXPECT_TRUE(grid->property("VSpacingScaled").isValid()) << "a grid remembers even a zero spacing";

    grid->setRowMinimumHeight(2, 50); // a row added after the memory was stored
    scaleWidget(&w, true, 1.0);
    EXPECT_EQ(box->contentsMargins(), QMargins(3, 3, 3, 3));
    EXPECT_EQ(grid->rowMinimumHeight(1), 35) << "row count differs: rows keep their heights";
    EXPECT_EQ(grid->columnMinimumWidth(0), 8);
    scaleLayout(nullptr, 2.0);
}
