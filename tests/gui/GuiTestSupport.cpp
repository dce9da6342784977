#include "GuiTestSupport.h"

#include "cmm/EngineHooks.h"
#include "datastorage/ColorExchange.h"
#include "kernel/ZeltoApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace GuiTest {

namespace {

struct AppEnvironment : ::testing::Environment {
    void SetUp() override
    {
        home = std::make_unique<QTemporaryDir>();
        ::setenv("HOME", home->path().toLocal8Bit().constData(), 1);
        ::setenv("XDG_CONFIG_HOME", (home->path() + "/.config").toLocal8Bit().constData(), 1);
        QStandardPaths::setTestModeEnabled(true);
        application = std::make_unique<ZeltoApplication>();
        // Colours cross between widgets through the colour engine.
        Zelto::CMM::registerColorEngineHooks();
        qRegisterMetaType<Zelto::DataStorage::ColorExchange>();
    }
    void TearDown() override
    {
        application.reset();
        home.reset();
    }
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<ZeltoApplication> application;
};

AppEnvironment* g_env = static_cast<AppEnvironment*>(::testing::AddGlobalTestEnvironment(new AppEnvironment));

} // namespace

ZeltoApplication* app() { return g_env->application.get(); }

QString artifactDir()
{
    const QString dir = QStringLiteral(ZELTO_ARTIFACT_DIR);
    QDir().mkpath(dir);
    return dir;
}

void tick(QObject* owner, int timerId, int count)
{
    for (int i = 0; i < count; ++i) {
        QTimerEvent event(timerId);
        QCoreApplication::sendEvent(owner, &event);
    }
}

void fire(QTimer& timer)
{
    ASSERT_TRUE(timer.isActive());
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

void drag(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, modifiers);
    QCoreApplication::sendEvent(widget, &move);
}

QList<int> ints(const QSignalSpy& spy)
{
    QList<int> out;
    for (const auto& args : spy)
        out << args.at(0).toInt();
    return out;
}

QList<double> doubles(const QSignalSpy& spy)
{
    QList<double> out;
    for (const auto& args : spy)
        out << args.at(0).toDouble();
    return out;
}

void showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

} // namespace GuiTest
