// Where the pointer info panel goes: beside the pointer, kept 2 pixels inside
// the screen's available area, and below the pointer when it had to move
// left over it.

#include "dataview/MouseInfoPanel.h"

#include <gtest/gtest.h>

using Zelto::DataView::MouseInfoPanel;

namespace {

TEST(InfoPanelPlacement, StaysOnScreenBesideThePointer)
{
    const QRect screen(0, 0, 1280, 1024);
    const QSize panel(100, 40);
    struct Case
    {
        const char* name;
        QPoint pointer;
        int distance;
        QPoint want;
    };
    const Case cases[] = {
        {"below right", {100, 100}, 10, {110, 110}},
        {"above right", {100, 100}, -10, {110, 65}},
        {"right edge: shifted left and dropped below", {1270, 500}, -10, {1178, 505}},
        {"right edge, no room below: stays above", {1270, 1000}, -10, {1178, 965}},
        {"top edge: pushed down", {100, 10}, -10, {110, 2}},
        {"left of the screen", {-50, 300}, 10, {2, 310}},
        {"bottom right corner", {1275, 1020}, 10, {1178, 982}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MouseInfoPanel::Place(c.pointer, panel, c.distance, screen), c.want) << c.name;
}

TEST(InfoPanelPlacement, SecondScreenOffset)
{
    // A screen to the right of the first: its own edges count.
    const QRect screen(1280, 0, 800, 600);
    EXPECT_EQ(MouseInfoPanel::Place({1285, 300}, {100, 40}, -10, screen), QPoint(1295, 265));
    EXPECT_EQ(MouseInfoPanel::Place({2075, 300}, {100, 40}, -10, screen), QPoint(1978, 305));
}

}  // namespace
