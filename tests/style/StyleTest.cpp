// The least styles: the default name, name matching, a style for every
// name, and installing one with the user's UI scale.

#include "style/Style.h"

#include "kernel/ZeltoApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

TEST(Style, NamesAndTheDefault)
{
    EXPECT_EQ(Style::defaultStyleName(), "ModernGray");
    const struct {
        const char* name;
        const char* skin;
    } cases[] = {{"ZeltoStyle", "ZeltoStyle"}, {"midstyle", "MidStyle"},      {"DARKSTYLE", "DarkStyle"},
                 {"ZeltoOldStyle", "ZeltoOldStyle"}, {"ModernStyle", "ModernStyle"}, {"moderngray", "ModernGray"},
                 {"", "ZeltoStyle"},         {"Fusion", "ZeltoStyle"},       {"ModernGrey", "ZeltoStyle"}};
    for (const auto& c : cases)
        EXPECT_EQ(Style::resolveStyleName(c.name), c.skin) << c.name;
}

TEST(Style, CreatesAndInstallsWithTheStoredScale)
{
    QTemporaryDir home;
    ::setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit().constData(), 1);
    QStandardPaths::setTestModeEnabled(true);
    auto app = std::make_unique<ZeltoApplication>();
    for (const QString& name : Style::styleNames()) {
        std::unique_ptr<QStyle> s(Style::createStyle(name));
        ASSERT_NE(s, nullptr) << name.toStdString();
        EXPECT_EQ(s->objectName(), name);
    }
    app->settings().setValue("UIScale", 1.5);
    QStyle* style = Style::createStyle("ModernGray");
    Style::applyStyle(style);
    EXPECT_EQ(QApplication::style(), style) << "installed; the application owns it";
    EXPECT_DOUBLE_EQ(app->styleScale(), 1.5);

    app->settings().setValue("UIScale", QString());
    Style::applyStyle(Style::createStyle("DarkStyle"));
    EXPECT_DOUBLE_EQ(app->styleScale(), Style::automaticScale()) << "no stored scale: the screen's";
    Style::applyStyle(nullptr); // nothing to install
}
