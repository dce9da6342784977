#include "WindowTestSupport.h"

#include "app/Startup.h"
#include "gui/GuiTestSupport.h"

#include <QAbstractButton>
#include <QLoggingCategory>
#include <QTest>

namespace WindowTest {

ZeltoApplication* app()
{
    static const bool prepared = [] {
        // The skins' answers for the widgets, as the program has them.
        Zelto::App::registerSeams();
        // Qt's own tracing would drown the test output.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.*=false"));
        return true;
    }();
    (void)prepared;
    return GuiTest::app();
}

void clearSettings() { app()->settings().remove(QString()); }

QString artifactDir() { return GuiTest::artifactDir(); }

void clickBox(QAbstractButton* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

} // namespace WindowTest
