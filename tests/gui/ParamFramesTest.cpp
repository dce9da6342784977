// The older parameter rows: every movement at once, the rested value once,
// snapped to the row's step.

#include "GuiTestSupport.h"

#include "gui/ParamFrames.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace Zelto::GUI;
using GuiTest::ints;

namespace {

struct Trio {
    explicit Trio(ZeltoParam* row)
        : asInt(row, qOverload<int>(&ZeltoParam::valueChanged)),
          asDouble(row, qOverload<double>(&ZeltoParam::valueChanged)),
          asText(row, qOverload<const QString&>(&ZeltoParam::valueChanged)), moved(row, &ZeltoParam::sliderChanged)
    {
    }
    QSignalSpy asInt, asDouble, asText, moved;
};

void typeAndReturn(QAbstractSpinBox* spin, const QString& text)
{
    spin->setFocus(Qt::TabFocusReason);
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(SnapToStep, RoundsHalfAwayFromZeroOnBothSides)
{
    const std::tuple<int, int, int> cases[] = {{12, 5, 10}, {13, 5, 15}, {-12, 5, -10}, {-13, 5, -15},
                                               {7, 0, 7},   {7, -2, 7},  {25, 10, 30}, {-25, 10, -30}};
    for (auto [v, step, snapped] : cases)
        EXPECT_EQ(snapToStep(v, step), snapped) << v << " / " << step;
}

class ZeltoParamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        row.setRange(-100, 100);
        row.setIntValue(10);
        GuiTest::showActive(&row);
    }
    ZeltoParam row;
};

TEST_F(ZeltoParamTest, MovementsAtOnceAndTheRestedValueOnce)
{
    Trio spies(&row);
    for (int v = 11; v <= 20; ++v)
        row.slider()->setValue(v);
    EXPECT_EQ(spies.moved.count(), 10);
    EXPECT_EQ(spies.asInt.count(), 0);
    EXPECT_TRUE(row.restTimer().isActive());
    EXPECT_EQ(row.restTimer().interval(), 250);
    GuiTest::fire(const_cast<QTimer&>(row.restTimer()));
    EXPECT_EQ(ints(spies.asInt), (QList<int>{20}));
    EXPECT_EQ(spies.asDouble.count(), 1);
    ASSERT_EQ(spies.asText.count(), 1);
    EXPECT_EQ(spies.asText.at(0).at(0).toString(), "20");
    // The release that follows finds nothing new.
    emit row.slider()->calculateNowSignal();
    EXPECT_EQ(spies.asInt.count(), 1);
}

TEST_F(ZeltoParamTest, TypedValuesSnapToTheStep)
{
    row.setSteps(5);
    const std::pair<const char*, int> cases[] = {{"12", 10}, {"13", 15}, {"-12", -10}};
    for (auto [typed, reported] : cases) {
        Trio spies(&row);
        typeAndReturn(row.spinBox(), typed);
        EXPECT_EQ(ints(spies.asInt), (QList<int>{reported})) << typed;
        EXPECT_EQ(row.intValue(), reported);
        EXPECT_EQ(row.spinBox()->value(), reported);
    }
}

TEST_F(ZeltoParamTest, SetIntValueClampsAndOnlyMoves)
{
    Trio spies(&row);
    row.setIntValue(150);
    EXPECT_EQ(row.intValue(), 100);
    EXPECT_EQ(row.spinBox()->value(), 100);
    EXPECT_EQ(ints(spies.moved), (QList<int>{100}));
    EXPECT_EQ(spies.asInt.count(), 0);

    // A new range makes the next end of an edit report the same value.
    row.setRange(0, 100);
    row.ParamBoxEndEditing();
    EXPECT_EQ(ints(spies.asInt), (QList<int>{100}));

    row.blockSignals(true);
    row.setIntValue(30);
    row.slider()->setValue(40);
    row.ParamBoxEndEditing();
    row.blockSignals(false);
    EXPECT_EQ(row.spinBox()->value(), 40);
    EXPECT_EQ(spies.moved.count(), 1);
    EXPECT_EQ(spies.asInt.count(), 1);
}

TEST_F(ZeltoParamTest, UnitsAndDoubleForm)
{
    row.setUnits("px");
    EXPECT_EQ(row.unitsLabel()->text(), ", px");
    row.setUnits(QString());
    EXPECT_TRUE(row.unitsLabel()->text().isEmpty());

    row.setIntValue(25);
    row.setRange(0, 100, 0.0, 1.0);
    QSignalSpy asDouble(&row, qOverload<double>(&ZeltoParam::valueChanged));
    row.ParamBoxEndEditing();
    ASSERT_EQ(asDouble.count(), 1);
    EXPECT_DOUBLE_EQ(asDouble.at(0).at(0).toDouble(), 0.25);
}

TEST(ZeltoParamDouble, SpinStepFollowsTheSliderStep)
{
    ZeltoParamDouble row;
    row.setRange(0, 100, 1, 0.0, 10.0);
    row.setSteps(1);
    EXPECT_DOUBLE_EQ(row.spinBox()->singleStep(), 0.1);
    row.setSteps(5);
    EXPECT_DOUBLE_EQ(row.spinBox()->singleStep(), 0.5);
    row.setDoubleRange(0, 0.0, 10.0);
    EXPECT_DOUBLE_EQ(row.spinBox()->singleStep(), 1.0);
    row.setDoubleRange(-1, 0.0, 10.0);
    EXPECT_EQ(row.spinBox()->decimals(), 2);
}

// Typing "2.5" once ended as 2: the slider's echo rewrote "2" as "2.0"
// under the cursor and the "." that followed was refused.
TEST(ZeltoParamDouble, TypedValueReportsIntFirstThenDoubleAndText)
{
    ZeltoParamDouble row;
    row.setRange(0, 100, 1, 0.0, 10.0);
    GuiTest::showActive(&row);
    QStringList order;
    QObject::connect(&row, qOverload<int>(&ZeltoParamDouble::valueChanged), [&](int v) { order << QString("i%1").arg(v); });
    QObject::connect(&row, qOverload<double>(&ZeltoParamDouble::valueChanged),
                     [&](double v) { order << QString("d%1").arg(v); });
    QObject::connect(&row, qOverload<const QString&>(&ZeltoParamDouble::valueChanged),
                     [&](const QString& v) { order << "s" + v; });
    typeAndReturn(row.spinBox(), "2.5");
    EXPECT_EQ(order, (QStringList{"i25", "d2.5", "s2.5"}));
    EXPECT_DOUBLE_EQ(row.doubleValue(), 2.5);
}
