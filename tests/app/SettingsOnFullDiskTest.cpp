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

#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace FirstUse;

namespace {

QString g_presetFile;
QString presetFile(QWidget*, const QString&, const QString&, const QString&, bool) { return g_presetFile; }
int acceptImport(Zelto::Window::PresetsUI&) { return QDialog::Accepted; }

// Also notes whether the window the box belongs to was still on screen;
// `whileUp` runs while the box is up, as its event loop would.
class WatchedDialogs : public Zelto::Document::Filters::FakeDialogs
{
public:
    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        FakeDialogs::critical(parent, title, text);
        overVisibleWindow.push_back(parent && parent->window()->isVisible());
        if (whileUp)
            whileUp();
    }
    std::vector<bool> overVisibleWindow;
    std::function<void()> whileUp;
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

// Another program holds the settings file's lock. A Save waits for it as
// long as a first write does, then tells; while the box is up the store
// writes nothing (the lock let go meanwhile, its write waits for the box to
// close). A close under a lock held still is told after one wait, and the
// writes that follow it (the store's end) give up at once.
TEST_F(SettingsOnFullDiskTest, ALockAnotherProgramKeepsIsWaitedForOnceAndNoWriteRunsUnderTheBox)
{
    choose(kSun);
    const QByteArray old = written();
    auto lock = std::make_unique<QLockFile>(path() + ".lock");
    ASSERT_TRUE(lock->tryLock(0));
    ASSERT_TRUE(editPanel());
    const QString name = ui->form().comboPresets->lineEdit()->text();

    bool pendingUnderTheBox = false;
    bool fileKeptUnderTheBox = false;
    QElapsedTimer clock;
    qint64 untilTheBox = -1;
    watched.whileUp = [&] {
        untilTheBox = clock.elapsed();
        lock->unlock();
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
        pendingUnderTheBox = static_cast<Zelto::FileSettings*>(store())->hasPendingChanges();
        fileKeptUnderTheBox = fileNow() == old;
    };
    clock.start();
    QTest::mouseClick(ui->form().savePreset, Qt::LeftButton);
    watched.whileUp = nullptr;
    ASSERT_EQ(watched.errors.size(), 1u);
    EXPECT_EQ(watched.errors[0].second, "Error writing " + path());
    EXPECT_GE(untilTheBox, Zelto::FileSettings::LockWaitMs - 100) << "a Save waits for the lock";
    EXPECT_LT(untilTheBox, Zelto::FileSettings::LockWaitMs + 3000) << "and tells at once after it";
    EXPECT_TRUE(pendingUnderTheBox) << "no write while the box is up";
    EXPECT_TRUE(fileKeptUnderTheBox);
    // The box gone, the event loop writes what waited.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !static_cast<Zelto::FileSettings*>(store())->hasPendingChanges(); },
                                Zelto::Test::kHangLimitMs));
    EXPECT_TRUE(fileNow().contains(name.toUtf8()));

    // Held again, and never let go: a close.
    const QByteArray before = written();
    lock = std::make_unique<QLockFile>(path() + ".lock");
    ASSERT_TRUE(lock->tryLock(0));
    ASSERT_TRUE(editPanel());
    watched.errors.clear();
    clock.restart();
    ui->close();
    const qint64 closing = clock.elapsed();
    ASSERT_EQ(watched.errors.size(), 1u);
    EXPECT_LT(closing, Zelto::FileSettings::LockWaitMs + 3000);
    clock.restart();
    ui.reset();
    EXPECT_EQ(Zelto::syncSettings(store()), "Error writing " + path());
    EXPECT_LT(clock.elapsed(), Zelto::FileSettings::LockWaitMs / 5) << "after the close's wait, one try";
    EXPECT_TRUE(fileNow() == before);
    lock.reset();
    EXPECT_EQ(Zelto::syncSettings(store()), QString());
}
