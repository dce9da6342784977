#pragma once
// What every effect's tests set up the same way, whether the effect
// runs on the recording view or on an image window: the class registered
// as the program registers it, the effect window's preset row and toggle
// buttons wired into the host, a scratch folder for the files a test
// writes, the English catalogue, and the checks of a refused save.

#include "FilterFakes.h"

#include "filters/files/EffectTable.h"
#include "filters/files/StrokesFile.h"
#include "filters/tools/ToolFilter.h"
#include "support/FileSizeLimit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

namespace EffectTest {

// What an effect's fixture sets up: the picture's size, the effect
// window's Before, After and Show strokes buttons (plain, checkable as in
// the window, or checkable and checked) and whether the tool palette is
// built.
struct Setup
{
    enum ToggleState { Plain, Checkable, Checked };
    int width = 64;
    int height = 48;
    ToggleState toggles = Plain;
    bool palette = false;
};

// The effect's factory and the table its preset files read, registered
// for as long as this lives.
template <class Effect>
struct Registration
{
    Registration() { Zelto::Document::Filters::registerEffectClass<Effect>(Effect::kEffectId); }
    ~Registration()
    {
        Zelto::Document::Filters::setEffectFactory(Effect::kEffectId, nullptr);
        Zelto::Document::Filters::setRegisteredParamTable(Effect::kEffectId, nullptr);
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
};

// The effect window's preset combo with its Save, Delete and Reset buttons.
struct PresetBar
{
    void wirePresetBar(Zelto::Document::Filters::FilterHostUi& host)
    {
        host.comboPresets = &combo;
        host.savePreset = &save;
        host.deletePreset = &remove;
        host.resetParam = &reset;
    }
    QComboBox combo;
    QPushButton save, remove, reset;
};

// The effect window's Before, After and Show strokes buttons.
struct Toggles
{
    // As the window makes them: checkable, and checked when `checked`.
    void makeToggles(bool checked)
    {
        for (QPushButton* b : {&before, &after, &showStroke}) {
            b->setCheckable(true);
            if (checked)
                b->setChecked(true);
        }
    }
    void wireToggles(Zelto::Document::Filters::FilterHostUi& host)
    {
        host.btnBefore = &before;
        host.btnAfter = &after;
        host.btnShowStroke = &showStroke;
    }
    QPushButton before, after, showStroke;
};

// A folder of its own for the strokes, point and preset files a test
// writes and reads.
struct ScratchFiles
{
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void writeFile(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The files (not folders) in the scratch folder, hidden ones included.
    QStringList looseFiles() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QTemporaryDir dir;
};

// The text of the last error box, empty when there was none.
inline QString lastErrorText(const Zelto::Document::Filters::FakeDialogs& dialogs)
{
    return dialogs.errors.empty() ? QString() : dialogs.errors.back().second;
}

// The program's English catalogue, installed while this lives (or until
// uninstall()); loaded() tells whether it could be read.
class EnglishCatalogue
{
public:
    EnglishCatalogue()
    {
        m_loaded = m_translator.load(QStringLiteral(":/translate/Translations/zeltolib_en.qm"));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~EnglishCatalogue() { uninstall(); }
    EnglishCatalogue(const EnglishCatalogue&) = delete;
    EnglishCatalogue& operator=(const EnglishCatalogue&) = delete;
    bool loaded() const { return m_loaded; }
    void uninstall()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
        m_loaded = false;
    }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// A panel row's caption and the bold title its tip starts with.
struct RowText
{
    const char* object;
    const char* caption;
    const char* tipTitle;
};

// Each row (found by `row`) shows its caption, and its tip starts with the
// title in bold dark blue followed by `afterTitle`. Fatal when a row is
// missing.
template <class FindRow>
void expectRowTexts(FindRow row, std::initializer_list<RowText> rows, const QString& afterTitle = QStringLiteral("</b>"))
{
    for (const RowText& r : rows) {
        auto* found = row(r.object);
        ASSERT_TRUE(found) << r.object;
        EXPECT_EQ(found->label()->text(), QLatin1String(r.caption)) << r.object;
        EXPECT_TRUE(found->statusTip().startsWith(QStringLiteral("<font color=\"#18115A\"><b>") +
                                                  QLatin1String(r.tipTitle) + afterTitle))
            << r.object << ": " << found->statusTip().toStdString();
    }
}

// Saving onto a folder that a file cannot replace fails at the end of the
// write, after the content was written: one error box names the file, the
// folder keeps what it held and nothing is left beside it.
inline void expectAFolderInTheWayRefusesTheSave(ScratchFiles& files, Zelto::Document::Filters::FakeDialogs& dialogs,
                                                const std::function<bool(const QString&)>& save)
{
    const QString target = files.path("taken.verdal");
    ASSERT_TRUE(QDir().mkpath(target));
    files.writeFile(target + QStringLiteral("/keep.txt"), "old");
    dialogs.errors.clear();
    EXPECT_FALSE(save(target));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    const QString error = lastErrorText(dialogs);
    EXPECT_TRUE(error.contains(QStringLiteral("taken.verdal"))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/keep.txt")));
    EXPECT_EQ(files.looseFiles(), QStringList()) << "nothing is left beside it";
}

// A save onto an existing file replaces it as a whole.
inline void expectAnOldFileReplacedWhole(ScratchFiles& files, const QString& file,
                                         const std::function<bool(const QString&)>& save)
{
    files.writeFile(file, "old content");
    ASSERT_TRUE(save(file));
    EXPECT_TRUE(files.readFile(file).startsWith("<?xml")) << "replaced as a whole";
}

// A save small enough to sit in the write buffer, onto a disk that fills at
// its last block: refused with the write error box, the old file kept byte
// for byte and nothing left beside it in `folder`.
inline void expectAFullDiskKeepsTheOldFile(const QString& folder, Zelto::Document::Filters::FakeDialogs& dialogs,
                                           const std::function<bool(const QString&)>& save)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray old = "<verdaline type=\"earlier\"/>\n";
    const TestSupport::FullDiskWrite r =
        TestSupport::writeOntoFullDisk(folder, QStringLiteral("f.verdal"), old, [&](const QString& p) {
            dialogs.errors.clear();
            return save(p) ? QString() : lastErrorText(dialogs);
        });
    dialogs.errors.clear(); // the callers go on counting boxes
    ASSERT_TRUE(r.limited);
    EXPECT_LT(r.wholeSize, 16384) << "within the write buffer";
    const QString detail = QStringLiteral("f.verdal\n") + QLatin1String(Zelto::Document::Filters::StrokesFile::kDetailWrite);
    EXPECT_TRUE(r.message.endsWith(detail)) << r.message.toStdString();
    EXPECT_EQ(r.after.toStdString(), old.toStdString());
    EXPECT_EQ(r.files, QStringList{QStringLiteral("f.verdal")});
}

// A built-in preset of a mask-painted effect: its name and values.
struct BuiltInRow
{
    const char* name;
    std::vector<int> values;
};

// A file the effect refuses to load, and what its error box says.
struct RefusedFile
{
    const char* name;
    QByteArray bytes;
    const char* message;
};

// Each file, written into the scratch folder and loaded, is refused with
// one error box that says why and names the file; `alsoCheck` checks what
// else holds after each (that nothing changed). Fatal when a load shows no
// box or more than one.
template <std::size_t N>
void expectFilesRefused(ScratchFiles& files, Zelto::Document::Filters::FakeDialogs& dialogs,
                        const RefusedFile (&cases)[N], const std::function<bool(const QString&)>& load,
                        const std::function<void(const RefusedFile&)>& alsoCheck)
{
    for (const RefusedFile& c : cases) {
        files.writeFile(files.path(c.name), c.bytes);
        dialogs.errors.clear();
        EXPECT_FALSE(load(files.path(c.name))) << c.name;
        ASSERT_EQ(dialogs.errors.size(), 1u) << c.name;
        const QString error = lastErrorText(dialogs);
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.message))) << c.name << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.name))) << c.name;
        alsoCheck(c);
    }
}

// The preset table holds exactly the named rows in order, each an integer
// under the key keyOf(row) gives; `note` says why a colour row is one too.
template <class Names, class KeyOf>
void expectIntegerRows(const Zelto::Document::Filters::ParamTable& table, const Names& names, KeyOf keyOf,
                       const char* note)
{
    const int count = int(std::size(names));
    ASSERT_EQ(table.size(), count);
    for (int i = 0; i < count; ++i) {
        EXPECT_STREQ(table[i].name, names[i]);
        EXPECT_EQ(table[i].key, keyOf(i)) << names[i];
        EXPECT_EQ(table[i].type, 1) << names[i] << note;
    }
}

} // namespace EffectTest
