// The settings writes a person causes in the effect window (a preset saved,
// deleted or imported, the values and preset kept at close) reach the file at once;
// on a disk with no room the person is told, while the window is still
// there, and the old settings file stays byte for byte.

#include "FirstUseWindow.h"

#include "filters/files/PresetListFile.h"
#include "kernel/FileSettings.h"
#include "support/FileSizeLimit.h"
#include "window/PresetCommands.h"
#include "window/PresetsUI.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace FirstUse;

namespace {

QString g_presetFile;
QString presetFile(QWidget*, const QString&, const QString&, const QString&, bool) { return g_presetFile; }
int acceptImport(Zelto::Window::PresetsUI&) { return QDialog::Accepted; }

// Also notes whether the window the box belongs to was still on screen.
class WatchedDialogs : public Zelto::Document::Filters::FakeDialogs
{
public:
    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        FakeDialogs::critical(parent, title, text);
        overVisibleWindow.push_back(parent && parent->window()->isVisible());
    }
    std::vector<bool> overVisibleWindow;
};

class SettingsOnFullDiskTest : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Zelto::Document::Filters::FilterDialogs::set(&watched);
        watched.answer = QMessageBox::Yes;
    }

    Zelto::ISettings* store() { return GuiTest::app()->settingsStore(); }
    QString path() { return store()->fileName(); }
    QByteArray fileNow()
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file as it is with everything so far in it.
    QByteArray written()
    {
        EXPECT_EQ(Zelto::syncSettings(store()), QString());
        return fileNow();
    }
    // Does what a person does with no room on the disk for any settings
    // file, and expects one box naming the file over the open window.
    void expectToldAndKept(const char* what, const std::function<void()>& act)
    {
        SCOPED_TRACE(what);
        const QByteArray old = written();
        ASSERT_FALSE(old.isEmpty());
        watched.errors.clear();
        watched.overVisibleWindow.clear();
        {
            const TestSupport::FileSizeLimit full(64);
            ASSERT_TRUE(full.active());
            act();
        }
        ASSERT_EQ(watched.errors.size(), 1u);
        EXPECT_EQ(watched.errors[0].second, "Error writing " + path());
        EXPECT_TRUE(watched.overVisibleWindow[0]) << "told while the window is open";
        EXPECT_TRUE(fileNow() == old) << "the old settings file stays byte for byte";
    }

    WatchedDialogs watched;
};

} // namespace

TEST_F(SettingsOnFullDiskTest, PresetCommandsAndTheValuesKeptAtCloseAreToldWhenTheFileCannotBeWritten)
{
    choose(kSun);
    ASSERT_TRUE(editPanel());
    QComboBox* presets = ui->form().comboPresets;
    const QString name = presets->lineEdit()->text();

    expectToldAndKept("save", [&] { QTest::mouseClick(ui->form().savePreset, Qt::LeftButton); });
    ASSERT_EQ(presets->currentText(), name) << "the window keeps the saved preset";
    // With room again the next write takes it.
    EXPECT_TRUE(written().contains(name.toUtf8()));

    expectToldAndKept("delete", [&] { QTest::mouseClick(ui->form().deletePreset, Qt::LeftButton); });
    EXPECT_EQ(presets->findText(name), -1);
    EXPECT_FALSE(written().contains(name.toUtf8()));

    QTemporaryDir dir;
    g_presetFile = dir.filePath("mine.verdaline");
    {
        Zelto::Document::Filters::Preset preset;
        preset.setName("Imported");
        preset.version = "1.1";
        QFile file(g_presetFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(Zelto::Document::Filters::PresetListWriter().write(&file, {preset}, kSun));
    }
    Zelto::Window::PresetsUI::setFileDialogFunction(&presetFile);
    Zelto::Window::setPresetDialogRunner(&acceptImport);
    expectToldAndKept("import", [&] { QTest::mouseClick(ui->form().btnLoadPreset, Qt::LeftButton); });
    Zelto::Window::PresetsUI::setFileDialogFunction(nullptr);
    Zelto::Window::setPresetDialogRunner(nullptr);
    EXPECT_EQ(presets->currentText(), "Imported");
    EXPECT_TRUE(written().contains("Imported"));

    ASSERT_TRUE(editPanel());
    expectToldAndKept("close", [&] { ui->close(); });
}
