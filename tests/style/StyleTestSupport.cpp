#include "StyleTestSupport.h"

#include "kernel/ZeltoApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace StyleTest {

namespace {

struct AppEnvironment : ::testing::Environment {
    void SetUp() override
    {
        home = std::make_unique<QTemporaryDir>();
        ::setenv("HOME", home->path().toLocal8Bit().constData(), 1);
        ::setenv("XDG_CONFIG_HOME", (home->path() + "/.config").toLocal8Bit().constData(), 1);
        QStandardPaths::setTestModeEnabled(true);
        application = std::make_unique<ZeltoApplication>();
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

void clearSettings()
{
    for (const char* key : {"Style", "UIScale", "Preferences/ShowOldStyle"})
        app()->settings().remove(QLatin1String(key));
}

Style::ZeltoStyle* installSkin(const QString& name, double scale)
{
    Style::applyStyle(Style::createStyle(name), 1.0);
    Style::ZeltoStyle* skin = Style::installedSkin();
    if (skin && scale != skin->uiScale()) {
        skin->setUiScale(scale);
        skin->polish(static_cast<QApplication*>(app()));
    }
    return skin;
}

QString artifactDir()
{
    const QString dir = QStringLiteral(ZELTO_ARTIFACT_DIR);
    QDir().mkpath(dir);
    return dir;
}

} // namespace StyleTest
