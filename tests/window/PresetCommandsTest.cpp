// The import and export commands against a small stand-in for the effect
// window, with the dialog driven by clicks: what lands in the current
// effect, in another effect's settings, and what a refused file changes.

#include "PresetTables.h"
#include "WindowTestSupport.h"

#include "ui_PresetsUI.h"
#include "window/PresetCommands.h"
#include "window/PresetsUI.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Zelto::Window;
using namespace Zelto::Document::Filters;
using WindowTest::clickBox;
using WindowTest::describe;
using WindowTest::key;
using WindowTest::named;

namespace {

struct FakeHost : PresetHost {
    QWidget* window() override { return nullptr; }
    int currentEffectId() override { return current; }
    QList<Preset> userPresets() override { return user; }
    void setUserPresets(const QList<Preset>& presets) override { user = presets, ++userWrites; }
    QList<Preset> storedPresets(const QString& group) override { return stored.value(group); }
    void storePresets(const QString& group, const QList<Preset>& presets) override { stored[group] = presets; }
    void switchToEffect(int id) override { switchedTo = id; }

    int current = 0;
    QList<Preset> user;
    int userWrites = 0;
    QMap<QString, QList<Preset>> stored;
    int switchedTo = -1;
};

QString g_path;
QString chosenFile(QWidget*, const QString&, const QString&, const QString&, bool) { return g_path; }
void noMessage(QWidget*, const QString&, const QString&) {}

// What the person does in the dialog, then the button pressed.
std::function<void(Ui::PresetsUIClass*)> g_choices;
bool g_accept = true;
int runByHand(PresetsUI& dialog)
{
    dialog.show();
    QCoreApplication::processEvents();
    if (g_choices)
        g_choices(dialog.ui());
    QTest::mouseClick(g_accept ? dialog.ui()->btnOk : dialog.ui()->btnCancel, Qt::LeftButton);
    return dialog.result();
}

class PresetCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WindowTest::clearSettings();
        setParamTableProvider(&WindowTest::testParamTables);
        PresetsUI::setFileDialogFunction(&chosenFile);
        PresetsUI::setMessageFunction(&noMessage);
        setPresetDialogRunner(&runByHand);
        g_choices = nullptr;
        g_accept = true;
        ASSERT_TRUE(dir.isValid());
        g_path = dir.path() + "/rain.verdaline";
        writeFile(g_path, {named("A", "10"), named("B", "20"), named("A", "30")}, 0);
    }
    void TearDown() override
    {
        setParamTableProvider(nullptr);
        PresetsUI::setFileDialogFunction(nullptr);
        PresetsUI::setMessageFunction(nullptr);
        setPresetDialogRunner(nullptr);
    }
    static void writeFile(const QString& path, const QList<Preset>& presets, int effectId)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        PresetListWriter writer;
        ASSERT_TRUE(writer.write(&file, presets, effectId));
    }
    QTemporaryDir dir;
    FakeHost host;
};

} // namespace

TEST_F(PresetCommandsTest, ImportIntoTheCurrentEffect)
{
    struct Case {
        const char* what;
        std::function<void(Ui::PresetsUIClass*)> choices;
        QStringList expected;
    };
    const Case cases[] = {
        {"rename and add", nullptr, {"A=1", "C=2", "A (1)=10", "B=20", "A (2)=30"}},
        {"replace keeps both of the file",
         [](Ui::PresetsUIClass* ui) { clickBox(ui->btnReplace); },
         {"C=2", "A=10", "B=20", "A=30"}},
        {"delete all, only the checked ones",
         [](Ui::PresetsUIClass* ui) {
             clickBox(ui->chkDeleteAll);
             ui->presetList->item(1)->setCheckState(Qt::Unchecked);
         },
         {"A=10", "A=30"}},
    };
    for (const Case& c : cases) {
        host.user = {named("A", "1"), named("C", "2")};
        g_choices = c.choices;
        EXPECT_TRUE(importPresetsCommand(host)) << c.what;
        EXPECT_EQ(describe(host.user), c.expected) << c.what;
        EXPECT_EQ(host.switchedTo, -1) << c.what;
    }
}

TEST_F(PresetCommandsTest, ImportOfAnotherEffectsFileGoesToItsSettingsAndSwitches)
{
    const QString ice = dir.path() + "/ice.verdaline";
    writeFile(ice, {named("Frozen", "")}, 7);
    g_path = ice;
    host.stored["Filters/Ice"] = {named("Old", "")};
    host.user = {named("Mine", "1")};
    EXPECT_TRUE(importPresetsCommand(host));
    EXPECT_EQ(host.switchedTo, 7);
    EXPECT_EQ(describe(host.stored["Filters/Ice"]), QStringList({"Old=", "Frozen="}));
    EXPECT_EQ(describe(host.user), QStringList({"Mine=1"})) << "the current effect keeps its presets";
    EXPECT_EQ(effectSettingsGroup(11), "Filters/Snow");
    EXPECT_TRUE(effectSettingsGroup(12).isEmpty());
}

TEST_F(PresetCommandsTest, NothingChangesWithoutAnAcceptedGoodFile)
{
    host.user = {named("Mine", "1")};
    g_accept = false;
    EXPECT_FALSE(importPresetsCommand(host)) << "cancelled dialog";
    g_accept = true;
    g_path.clear();
    EXPECT_FALSE(importPresetsCommand(host)) << "cancelled file dialog";
    g_path = dir.path() + "/broken.verdaline";
    QFile broken(g_path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<?xml version=\"1.0\"?><preset_list version=\"1.0\" useStyle=\"Rain\"><preset name=\"x\">");
    broken.close();
    EXPECT_FALSE(importPresetsCommand(host)) << "truncated file";
    EXPECT_EQ(host.userWrites, 0);
    EXPECT_TRUE(host.stored.isEmpty());
    EXPECT_EQ(describe(host.user), QStringList({"Mine=1"}));
}

TEST_F(PresetCommandsTest, ExportWritesTheCurrentEffectsPresets)
{
    host.current = 0;
    host.user = {named("P", "5"), named("Q", "6")};
    g_path = dir.path() + "/out";
    exportPresetsCommand(host);
    PresetsUI reader(true);
    ASSERT_TRUE(reader.loadFile(dir.path() + "/out.verdaline"));
    EXPECT_EQ(reader.effectId(), 0);
    EXPECT_EQ(describe(reader.presets()), QStringList({"P=5", "Q=6"}));
}
