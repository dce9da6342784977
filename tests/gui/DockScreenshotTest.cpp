// The main-window frame with its docks in the default skin, saved as a
// picture for a person to look at (build/artifacts/gui-main-window-docks.png).

#include "DockTestSupport.h"
#include "GuiTestSupport.h"

#include "gui/FloatingDock.h"
#include "gui/GuiStyle.h"
#include "gui/MainDockLayout.h"
#include "gui/MainWindow.h"
#include "style/Scaling.h"
#include "style/Style.h"
#include "style/WidgetHooks.h"
#include "style/StyleBase.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>

using namespace Zelto::GUI;

namespace {

TEST(DockScreenshot, MainWindowFrameWithDocksInTheDefaultSkin)
{
    Style::applyStyle(Style::createStyle(QStringLiteral("ModernGray")), 1.0);
    Style::registerWidgetHooks();

    ZeltoMainWindow window;
    auto* central = new QLabel("central widget");
    central->setAlignment(Qt::AlignCenter);
    central->setMinimumSize(200, 200);
    window.setCentralWidget(central);
    auto* bar = new QLabel("top bar");
    bar->setFixedHeight(24);
    window.addDockWidget(DockArea::Top, bar);
    for (const char* id : {"left one", "left two"})
        window.addToolPalette(DockArea::Left, new DockTest::Palette(id, QSize(48, 120), QSize(40, 80)));
    window.addToolPalette(DockArea::Right, new DockTest::Palette("right", QSize(48, 160), QSize(40, 80)));
    window.setGeometry(100, 100, 640, 420);
    GuiTest::showActive(&window);
    DockTest::settle();

    auto* floating = new FloatingDock(&window);
    floating->addWidget(new DockTest::Palette("floating", QSize(48, 100), QSize(40, 80)));
    const QPoint corner = window.mapToGlobal(window.dockLayout()->centralArea().topLeft());
    floating->setGeometry(QRect(corner + QPoint(20, 20), QSize(56, 110)));
    floating->show();
    DockTest::settle();

    // The floating dock and its shadow are windows of their own: paint them
    // over the main window where they stand.
    QImage picture = window.grab().toImage();
    {
        QPainter painter(&picture);
        ShadowWidget* shadow = floating->shadow();
        painter.drawPixmap(window.mapFromGlobal(shadow->pos()), shadow->grab());
        painter.drawPixmap(window.mapFromGlobal(floating->pos()), floating->grab());
    }
    EXPECT_TRUE(picture.save(GuiTest::artifactDir() + "/gui-main-window-docks.png"));
    EXPECT_EQ(window.dockLayout()->count(), 2);
    EXPECT_FALSE(floating->shadow()->cache().isNull()) << "the shadow was painted";

    setSkinSeams({});
}

} // namespace
