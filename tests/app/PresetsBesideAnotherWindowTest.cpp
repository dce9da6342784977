// The user presets of an effect while another window saves presets to the
// same settings file: a window writes its preset list only when the person
// changed it there, so a list it merely loaded never undoes the other
// window's; a Save or Delete changes its one preset in the list as the file
// holds it, so both windows' presets land, while an import replaces the
// list. Each case ends as the program does (close, the window gone, the
// store's last write) and looks at the list the next start shows, and at
// the preset it starts on.

#include "FirstUseWindow.h"

#include "filters/files/EffectTable.h"
#include "filters/files/PresetListFile.h"
#include "kernel/FileSettings.h"
#include "window/PresetCommands.h"
#include "window/PresetsUI.h"

#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using namespace FirstUse;
using Zelto::Document::Filters::Preset;
using Zelto::Document::Filters::ToolFilter;

namespace {

QString g_importFile;
QString importFile(QWidget*, const QString&, const QString&, const QString&, bool) { return g_importFile; }
int acceptImport(Zelto::Window::PresetsUI&) { return QDialog::Accepted; }

std::string listed(const QStringList& rows)
{
    return rows.join(QStringLiteral(" | ")).toStdString();
}

QList<Preset> named(const QStringList& names)
{
    QList<Preset> presets;
    for (const QString& name : names) {
        Preset preset;
        preset.setName(name);
        preset.version = QStringLiteral("1.1");
        presets.append(preset);
    }
    return presets;
}

// A preset of the name whose sun Number is `number`.
Preset numbered(const QString& name, int number)
{
    Preset preset = named({name}).front();
    preset.setInt(Zelto::Document::Filters::fourCharCode("aSu9"), number);
    return preset;
}

// What the person does in the open window.
enum class Act { Nothing, EditWithoutSaving, SwitchEffect, Save, Delete, Import };

class PresetsBesideAnotherWindowTest : public Fixture
{
protected:
    void TearDown() override
    {
        // The window goes while the store it writes to is still there.
        ui.reset();
        Zelto::Document::Filters::setFilterSettings(nullptr);
        fresh_.reset();
        Fixture::TearDown();
    }

    Zelto::ISettings* store() { return GuiTest::app()->settingsStore(); }
    QString path() { return store()->fileName(); }
    QString sunGroup() { return Zelto::Window::effectSettingsGroup(kSun); }

    // Empty settings on disk, then the user presets the file holds when
    // the window opens, written through the window's own store.
    void startWith(const QStringList& names) { startWith(named(names)); }
    void startWith(const QList<Preset>& presets)
    {
        ui.reset();
        GuiTest::app()->settings().remove(QString());
        if (!presets.isEmpty())
            ToolFilter::SavePresetsToSettings(sunGroup(), presets);
        ASSERT_EQ(Zelto::syncSettings(store()), QString());
        open();
        choose(kSun);
        // What the window has written so far is on disk, as in a window
        // that has been open a while.
        ASSERT_EQ(Zelto::syncSettings(store()), QString());
    }

    // Another window's Save: its own store of the file, the list laid out
    // as the program writes it, and its write.
    void anotherWindowSaves(const QStringList& names)
    {
        Zelto::FileSettings other(QSettings(path(), QSettings::NativeFormat));
        Zelto::Document::Filters::setFilterSettings(&other);
        ToolFilter::SavePresetsToSettings(sunGroup(), named(names));
        Zelto::Document::Filters::setFilterSettings(nullptr);
        ASSERT_EQ(Zelto::syncSettings(&other), QString());
    }

    void saveAs(const QString& name)
    {
        ASSERT_TRUE(editPanel());
        QLineEdit* field = ui->form().comboPresets->lineEdit();
        ASSERT_NE(field, nullptr);
        field->selectAll();
        QTest::keyClicks(field, name);
        QTest::mouseClick(ui->form().savePreset, Qt::LeftButton);
        ASSERT_EQ(ui->form().comboPresets->currentText(), name);
        ASSERT_FALSE(ui->form().comboPresets->isEditable());
    }

    void act(Act what, const QString& name)
    {
        QComboBox* presets = ui->form().comboPresets;
        switch (what) {
        case Act::Nothing:
            break;
        case Act::EditWithoutSaving:
            ASSERT_TRUE(editPanel());
            break;
        case Act::SwitchEffect:
            choose(kFrost);
            break;
        case Act::Save:
            saveAs(name);
            break;
        case Act::Delete:
            dialogs_.answer = QMessageBox::Yes;
            ASSERT_TRUE(pickPreset(name));
            QTest::mouseClick(ui->form().deletePreset, Qt::LeftButton);
            ASSERT_EQ(presets->findText(name), -1);
            break;
        case Act::Import: {
            QTemporaryDir dir;
            g_importFile = dir.filePath(QStringLiteral("presets.verdaline"));
            {
                QFile file(g_importFile);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_TRUE(Zelto::Document::Filters::PresetListWriter().write(&file, named({name}), kSun));
            }
            Zelto::Window::PresetsUI::setFileDialogFunction(&importFile);
            Zelto::Window::setPresetDialogRunner(&acceptImport);
            QTest::mouseClick(ui->form().btnLoadPreset, Qt::LeftButton);
            Zelto::Window::PresetsUI::setFileDialogFunction(nullptr);
            Zelto::Window::setPresetDialogRunner(nullptr);
            ASSERT_EQ(presets->currentText(), name);
            break;
        }
        }
    }

    // Closing as the person does, the window taken down and the store's
    // last write, as at the end of the process.
    void endProcess()
    {
        ui->close();
        ASSERT_FALSE(ui->isVisible());
        ui.reset();
        ASSERT_EQ(Zelto::syncSettings(store()), QString());
    }

    // The user rows of the effect's preset combo at the next start: a new
    // window on a new store of the file. `inWindow` runs there before that
    // process ends in turn.
    void nextStart(QStringList& rows, const std::function<void()>& inWindow = {})
    {
        rows.clear();
        fresh_ = std::make_unique<Zelto::FileSettings>(QSettings(path(), QSettings::NativeFormat));
        Zelto::Document::Filters::setFilterSettings(fresh_.get());
        open();
        choose(kSun);
        if (HasFatalFailure())
            return;
        const QComboBox* presets = ui->form().comboPresets;
        for (int row = 0; row < presets->count(); ++row)
            if (!presets->itemData(row, Qt::UserRole).isValid() && !presets->itemText(row).isEmpty())
                rows << presets->itemText(row);
        if (inWindow)
            inWindow();
        if (HasFatalFailure())
            return;
        ui->close();
        ui.reset();
        EXPECT_EQ(Zelto::syncSettings(fresh_.get()), QString());
        Zelto::Document::Filters::setFilterSettings(nullptr);
        fresh_.reset();
    }

    // The user rows the window's preset combo shows now.
    QStringList windowRows()
    {
        QStringList rows;
        const QComboBox* presets = ui->form().comboPresets;
        for (int row = 0; row < presets->count(); ++row)
            if (!presets->itemData(row, Qt::UserRole).isValid() && !presets->itemText(row).isEmpty())
                rows << presets->itemText(row);
        return rows;
    }
    // The user presets the file holds now.
    QList<Preset> filePresets()
    {
        Zelto::FileSettings file(QSettings(path(), QSettings::NativeFormat));
        QList<Preset> presets;
        ToolFilter::LoadPresetsFromSettings(&file, sunGroup(), presets);
        return presets;
    }
    // The file's preset of the name as text (empty without one).
    QString filePresetText(const QString& name)
    {
        QString text;
        for (const Preset& p : filePresets())
            if (p.name() == name)
                p.toString(text);
        return text;
    }
    QStringList fileRows()
    {
        QStringList names;
        for (const Preset& p : filePresets())
            names << p.name();
        return names;
    }
    // The values the panel shows once the preset's row is chosen, coming
    // from a built-in row, so that they are the row's and not the panel's.
    QMap<QString, QVariant> valuesOfRow(const QString& name)
    {
        if (!pickPreset(0)) {
            ADD_FAILURE() << "no built-in row";
            return {};
        }
        const QMap<QString, QVariant> builtIn = panelValues(*ui->currentEffect());
        if (!pickPreset(name)) {
            ADD_FAILURE() << "no row " << name.toStdString();
            return {};
        }
        const QMap<QString, QVariant> values = panelValues(*ui->currentEffect());
        EXPECT_FALSE(values == builtIn) << name.toStdString() << " shows other values than the built-in row";
        return values;
    }

    std::unique_ptr<Zelto::FileSettings> fresh_;
};

// Another window on the file, doing what a window's Save and Delete do on
// its own store: it read the file when it started.
class OtherWindow
{
public:
    OtherWindow(const QString& path, const QString& group)
        : store_(QSettings(path, QSettings::NativeFormat)), group_(group)
    {
        ToolFilter::LoadPresetsFromSettings(&store_, group_, rows_);
    }
    void save(const QString& name, int number = 0)
    {
        const Preset preset = number ? numbered(name, number) : named({name}).front();
        rows_.append(preset);
        ToolFilter::ChangeStoredPreset(&store_, group_, rows_, preset, false);
        ASSERT_EQ(Zelto::syncSettings(&store_, Zelto::SyncRequest::Asked), QString());
    }
    void remove(const QString& name)
    {
        rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [&](const Preset& p) { return p.name() == name; }),
                    rows_.end());
        ToolFilter::ChangeStoredPreset(&store_, group_, rows_, named({name}).front(), true);
        ASSERT_EQ(Zelto::syncSettings(&store_, Zelto::SyncRequest::Asked), QString());
    }

private:
    Zelto::FileSettings store_;
    QString group_;
    QList<Preset> rows_;
};

} // namespace

TEST_F(PresetsBesideAnotherWindowTest, AWindowWritesItsPresetListOnlyWhenThePersonChangedItThere)
{
    struct Case
    {
        const char* what;
        QStringList atStart;
        Act act;
        const char* name;
        bool actsFirst;
        QStringList theirs;
        QStringList expected;
    };
    const Case cases[] = {
        {"untouched", {}, Act::Nothing, "", false, {"Theirs"}, {"Theirs"}},
        {"own rows untouched", {"Mine A"}, Act::Nothing, "", false, {"Mine A", "Theirs"}, {"Mine A", "Theirs"}},
        {"values edited, not saved", {}, Act::EditWithoutSaving, "", false, {"Theirs"}, {"Theirs"}},
        {"another effect chosen", {}, Act::SwitchEffect, "", false, {"Theirs"}, {"Theirs"}},
        // The window's save is older than the other's: closing keeps the other's.
        {"saved, then the other saves", {}, Act::Save, "Mine", true, {"Mine", "Theirs"}, {"Mine", "Theirs"}},
        {"saved after the other", {}, Act::Save, "Mine", false, {"Theirs"}, {"Theirs", "Mine"}},
        {"deleted after the other", {"Mine A", "Mine B"}, Act::Delete, "Mine A", false,
         {"Mine A", "Mine B", "Theirs"}, {"Mine B", "Theirs"}},
        {"imported after the other", {}, Act::Import, "Imported", false, {"Theirs"}, {"Imported"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWith(c.atStart);
        if (HasFatalFailure())
            return;
        if (c.actsFirst)
            act(c.act, QString::fromLatin1(c.name));
        anotherWindowSaves(c.theirs);
        if (!c.actsFirst)
            act(c.act, QString::fromLatin1(c.name));
        if (HasFatalFailure())
            return;
        endProcess();
        if (HasFatalFailure())
            return;
        QStringList rows;
        nextStart(rows);
        EXPECT_EQ(listed(rows), listed(c.expected));
    }
}

TEST_F(PresetsBesideAnotherWindowTest, PresetsOfTheOlderLayoutStayUntilTheListChanges)
{
    // One group per preset under "Presets", no layout version.
    GuiTest::app()->settings().remove(QString());
    GuiTest::app()->settings(sunGroup() + QStringLiteral("/Presets/Old Sun")).setValue(QStringLiteral("Number"), 7);
    ASSERT_EQ(Zelto::syncSettings(store()), QString());
    open();
    choose(kSun);
    ASSERT_GE(ui->form().comboPresets->findText(QStringLiteral("Old Sun")), 0);
    endProcess();

    QStringList rows;
    nextStart(rows, [&] { saveAs(QStringLiteral("Mine")); });
    EXPECT_EQ(listed(rows), "Old Sun") << "listed again after a close that changed nothing";
    // The first change writes the list, the older rows with it, in the
    // current layout.
    nextStart(rows);
    EXPECT_EQ(listed(rows), "Old Sun | Mine");
}

// Two windows started on the same file save and delete presets in turn,
// each from the rows it read at its start: every preset saved and not
// deleted since is in the file and at the next start, and after each of its
// commands the window shows the file's list, the other window's presets
// with it.
TEST_F(PresetsBesideAnotherWindowTest, SavesAndDeletesOfTwoWindowsInTurnAllLand)
{
    startWith({"Kept"});
    if (HasFatalFailure())
        return;
    OtherWindow other(path(), sunGroup());
    struct Turn
    {
        bool window;
        Act act;
        const char* name;
        QStringList listed;
    };
    const Turn turns[] = {
        {false, Act::Save, "Two", {"Kept", "Two"}},
        {true, Act::Save, "One", {"Kept", "Two", "One"}},
        {false, Act::Save, "Three", {"Kept", "Two", "One", "Three"}},
        {true, Act::Delete, "One", {"Kept", "Two", "Three"}},
        {false, Act::Delete, "Two", {"Kept", "Three"}},
        // The other window's Save of a name the file holds replaces it.
        {false, Act::Save, "Kept", {"Kept", "Three"}},
        {true, Act::Save, "Four", {"Kept", "Three", "Four"}},
        {true, Act::Delete, "Kept", {"Three", "Four"}},
    };
    for (const Turn& turn : turns) {
        const QString name = QString::fromLatin1(turn.name);
        SCOPED_TRACE((turn.window ? "window " : "other ") + name.toStdString());
        if (!turn.window && turn.act == Act::Save)
            other.save(name);
        else if (!turn.window)
            other.remove(name);
        else
            act(turn.act, name);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(listed(fileRows()), listed(turn.listed));
        if (turn.window)
            EXPECT_EQ(listed(windowRows()), listed(turn.listed)) << "the window shows the file's list";
    }
    endProcess();
    if (HasFatalFailure())
        return;
    QStringList rows;
    nextStart(rows);
    EXPECT_EQ(listed(rows), "Three | Four");
}

// The window saves its values as a preset and closes last, after the other
// window saved or deleted presets: the next start shows the window's preset
// by its name with its values, not edited; when the other window deleted
// that preset, the values are shown as edited under their own name, never
// as another preset.
TEST_F(PresetsBesideAnotherWindowTest, TheNextStartFindsItsPresetByNameOrShowsItsValuesEdited)
{
    struct Case
    {
        const char* what;
        const char* otherSaves;
        const char* otherDeletes;
        bool edited;
        QStringList listed;
    };
    const Case cases[] = {
        {"the other saves after it", "Two", "", false, {"Before", "Mine", "Two"}},
        {"the other deletes a preset above it", "", "Before", false, {"Mine"}},
        {"the other deletes it", "", "Mine", true, {"Before"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWith({"Before"});
        if (HasFatalFailure())
            return;
        OtherWindow other(path(), sunGroup());
        ASSERT_TRUE(editPanel());
        ASSERT_TRUE(editPanel());
        saveAs(QStringLiteral("Mine"));
        if (HasFatalFailure())
            return;
        const QMap<QString, QVariant> saved = panelValues(*ui->currentEffect());
        if (*c.otherSaves)
            other.save(QString::fromLatin1(c.otherSaves), 3);
        if (*c.otherDeletes)
            other.remove(QString::fromLatin1(c.otherDeletes));
        if (HasFatalFailure())
            return;
        endProcess();
        if (HasFatalFailure())
            return;
        QStringList rows;
        nextStart(rows, [&] {
            const QComboBox* presets = ui->form().comboPresets;
            EXPECT_EQ(presets->currentText(), QStringLiteral("Mine"));
            EXPECT_EQ(presets->isEditable(), c.edited);
            EXPECT_EQ(ui->form().savePreset->isEnabled(), c.edited);
            EXPECT_EQ(ui->form().resetParam->isEnabled(), c.edited);
            const QMap<QString, QVariant> shown = panelValues(*ui->currentEffect());
            EXPECT_TRUE(shown == saved) << differences(saved, shown);
        });
        EXPECT_EQ(listed(rows), listed(c.listed));
    }
}

// A Save under the name of a user preset the file holds writes the panel's
// values into that preset: in the window after "Overwrite this preset?" is
// answered Yes, and over the preset another window saved under that name
// meanwhile, which this window does not show and so does not ask about. The
// file holds the one preset of the name with the new values, and the
// window's row and the next start's show them.
TEST_F(PresetsBesideAnotherWindowTest, ASaveOverAPresetOfTheSameNameWritesItsNewValues)
{
    struct Case
    {
        const char* what;
        QList<Preset> atStart;
        const char* theirs; // another window's Save after the window started
        bool asked;
        QStringList listed;
    };
    const Case cases[] = {
        {"overwritten in the window", {numbered("Before", 2), numbered("Mine", 3)}, "", true, {"Before", "Mine"}},
        {"over another window's preset", {numbered("Before", 2)}, "Mine", false, {"Before", "Mine"}},
    };
    const QString name = QStringLiteral("Mine");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startWith(c.atStart);
        if (HasFatalFailure())
            return;
        if (*c.theirs) {
            OtherWindow other(path(), sunGroup());
            other.save(QString::fromLatin1(c.theirs), 3);
        }
        if (HasFatalFailure())
            return;
        const QString before = filePresetText(name);
        ASSERT_FALSE(before.isEmpty()) << "the file holds the preset before the Save";

        if (c.asked)
            ASSERT_TRUE(pickPreset(name));
        ASSERT_TRUE(editPanel());
        dialogs_.asked.clear();
        dialogs_.answer = QMessageBox::Yes;
        saveAs(name);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(dialogs_.asked.size(), c.asked ? 1u : 0u);
        if (c.asked && !dialogs_.asked.empty())
            EXPECT_EQ(dialogs_.asked[0].second, QStringLiteral("Overwrite this preset?"));
        const QMap<QString, QVariant> saved = panelValues(*ui->currentEffect());

        EXPECT_EQ(listed(fileRows()), listed(c.listed)) << "one preset of the name";
        EXPECT_NE(filePresetText(name).toStdString(), before.toStdString()) << "the file's preset holds the new values";
        const QMap<QString, QVariant> row = valuesOfRow(name);
        EXPECT_TRUE(row == saved) << "the window's row: " << differences(saved, row);
        endProcess();
        if (HasFatalFailure())
            return;

        QStringList rows;
        nextStart(rows, [&] {
            const QMap<QString, QVariant> next = valuesOfRow(name);
            EXPECT_TRUE(next == saved) << "the next start's row: " << differences(saved, next);
        });
        EXPECT_EQ(listed(rows), listed(c.listed));
    }
}
