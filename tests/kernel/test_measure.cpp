#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <cmath>

#include "QtPrinters.h"
#include "kernel/Measure.h"

using namespace Measure;

TEST(Measure, UnitTable)
{
    struct Row { const char* code; const char* name; double mm; int decimals; double step; };
    const Row rows[] = {
        {"px", "pixels", 0, 0, 1.0},   {"in", "inches", 25.4, 3, 0.05}, {"mm", "mm", 1.0, 1, 1.0},
        {"cm", "cm", 10.0, 2, 0.1},    {"pt", "points", 0.35277, 3, 1.0}, {"pc", "picas", 4.23333, 3, 1.0},
        {"pr", "percent", 0, 0, 1.0},
    };
    for (int i = 0; i < UnitCount; ++i) {
        const Unit* u = unit(i);
        ASSERT_EQ(u, &units()[i]);
        EXPECT_STREQ(u->code, rows[i].code);
        EXPECT_STREQ(u->name, rows[i].name);
        EXPECT_EQ(u->millimetres, rows[i].mm);
        EXPECT_EQ(u->decimals, rows[i].decimals);
        EXPECT_EQ(u->step, rows[i].step);
        EXPECT_EQ(unitName(i), QString(rows[i].name));
    }
    EXPECT_EQ(unit(7), nullptr);
    EXPECT_EQ(unitName(7), QString());
    EXPECT_EQ(unitName(-1), QString());
}

TEST(Measure, ShortNames)
{
    class Short : public QTranslator
    {
    public:
        bool isEmpty() const override { return false; }
        QString translate(const char* ctx, const char* text, const char* dis, int) const override
        {
            if (QByteArray(ctx) == "Measure" && dis && QByteArray(dis) == "Short" && QByteArray(text) == "mm")
                return QStringLiteral("Millimeter");
            return QString();
        }
    } tr;
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    app.installTranslator(&tr);
    EXPECT_EQ(unitShortName("pr"), "%");
    EXPECT_EQ(unitShortName("mm"), "Millimeter");
    EXPECT_EQ(unitShortName("cm"), "cm");
    app.removeTranslator(&tr);
}

TEST(Measure, Conversions)
{
    const Unit* px = unit(Pixels);
    const Unit* in = unit(Inches);
    const Unit* mm = unit(Millimetres);
    const Unit* cm = unit(Centimetres);
    const Unit* pt = unit(Points);
    const Unit* pc = unit(Picas);
    const Unit* pr = unit(Percent);
    struct Case { const Unit* from; const Unit* to; int reference; double value; double resolution; double expected; };
    const Case cases[] = {
        {pr, in, 1000, 50, 300, 1.667},
        {in, px, 0, 1, 300, 300},
        {in, cm, 0, 1, 300, 2.54},
        {in, pt, 0, 1, 300, 72.002},
        {px, pr, 600, 150, 300, 25},
        {mm, pr, 0, 12, 300, 0},
        {mm, cm, 0, -1.25, 300, -0.13},
        {mm, cm, 0, 1.25, 300, 0.13},
        {pr, mm, 1000, 0.0000005, 300, 0},
        {pr, px, 1000, 0.0000005, 300, 0},
        {pr, px, 1000, 25, 300, 250},
        {pr, pr, 1000, 25, 300, 25},
        {cm, cm, 0, 1.23456, 300, 1.23456},
        {px, mm, 0, 300, 300, 25.4},
        {in, pc, 0, 1, 72, 6.0},
        {cm, in, 0, 2.54, 96, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(convert(c.from, c.to, c.reference, c.value, c.resolution), c.expected, 1e-9)
            << c.from->code << " -> " << c.to->code << " " << c.value;
}

// Lengths beyond the 32-bit range keep their value instead of wrapping.
TEST(Measure, HugeLengthsStayFinite)
{
    const double v = convert(unit(Inches), unit(Millimetres), 0, 1e9, 300);
    EXPECT_NEAR(v, 25.4e9, 1.0);
    const double w = convert(unit(Inches), unit(Millimetres), 0, -1e9, 300);
    EXPECT_NEAR(w, -25.4e9, 1.0);
    // A resolution of 0 follows the floating-point rules instead of
    // pushing an infinite length through an integer.
    EXPECT_TRUE(std::isinf(convert(unit(Pixels), unit(Inches), 0, 10, 0)));
    EXPECT_TRUE(std::isnan(convert(unit(Pixels), unit(Inches), 0, 0, 0)));
}
