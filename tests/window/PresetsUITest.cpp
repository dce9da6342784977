// Importing and exporting user presets: the merge of imported presets into
// an effect's list, the file names the dialog suggests, and the dialog
// itself driven as a person would, with its file dialogs and message boxes
// replaced.

#include "PresetTables.h"
#include "WindowTestSupport.h"

#include "ui_PresetsUI.h"
#include "window/PresetsUI.h"
#include "style/Scaling.h"
#include "style/Style.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>

using namespace Zelto::Window;
using namespace Zelto::Document::Filters;
using WindowTest::clickBox;
using WindowTest::describe;
using WindowTest::key;
using WindowTest::named;

namespace {

QString g_chosenPath;
QStringList g_fileDialogs;
QStringList g_messages;

QString fakeFileDialog(QWidget*, const QString& title, const QString& start, const QString& filter, bool save)
{
    g_fileDialogs << QStringLiteral("%1|%2|%3|%4").arg(save ? "save" : "open", title, start, filter);
    return g_chosenPath;
}

void fakeMessage(QWidget*, const QString& title, const QString& text) { g_messages << title + "|" + text; }

class PresetsUITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WindowTest::clearSettings();
        setParamTableProvider(&WindowTest::testParamTables);
        PresetsUI::setFileDialogFunction(&fakeFileDialog);
        PresetsUI::setMessageFunction(&fakeMessage);
        g_chosenPath.clear();
        g_fileDialogs.clear();
        g_messages.clear();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        setParamTableProvider(nullptr);
        PresetsUI::setFileDialogFunction(nullptr);
        PresetsUI::setMessageFunction(nullptr);
    }
    // An export dialog for the rain effect, shown and filled.
    std::unique_ptr<PresetsUI> shownExportDialog(const QList<Preset>& presets)
    {
        auto dialog = std::make_unique<PresetsUI>(false);
        dialog->setEffectId(0);
        dialog->setPresets(presets);
        dialog->show();
        QApplication::processEvents(); // the list fills through the event queue
        return dialog;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PresetsUITest, MergeOfImportedPresets)
{
    struct Case {
        const char* what;
        QList<Preset> target;
        QList<Preset> imported;
        ClashMode mode;
        QStringList expected;
    };
    const Case cases[] = {
        {"rename adds the first free counter",
         {named("A", "1"), named("A (1)", "2")},
         {named("A", "3")},
         ClashMode::RenameAndAdd,
         {"A=1", "A (1)=2", "A (2)=3"}},
        {"a counter already there is replaced, not doubled",
         {named("X (3)", "1")},
         {named("X (3)", "2")},
         ClashMode::RenameAndAdd,
         {"X (3)=1", "X (1)=2"}},
        {"two of the file that the target lacks are both added",
         {named("B")},
         {named("N", "1"), named("N", "2")},
         ClashMode::RenameAndAdd,
         {"B=", "N=1", "N=2"}},
        {"replace moves the preset to the end",
         {named("A", "1"), named("B", "2")},
         {named("A", "3")},
         ClashMode::Replace,
         {"B=2", "A=3"}},
        // Fails when a clash is looked for among the presets just imported:
        // the second A would then replace the first.
        {"replace never removes a preset just imported",
         {named("A", "1"), named("B", "2")},
         {named("A", "3"), named("A", "4")},
         ClashMode::Replace,
         {"B=2", "A=3", "A=4"}},
        {"delete all first: an empty target takes the file as it is",
         {},
         {named("A", "1"), named("A", "2")},
         ClashMode::Replace,
         {"A=1", "A=2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(mergeImportedPresets(c.target, c.imported, c.mode)), c.expected) << c.what;
}

TEST_F(PresetsUITest, SuggestedExportNames)
{
    struct Case {
        const char* remembered;
        int effectId;
        const char* expected;
    };
    const Case cases[] = {
        {"/p/Rainbow_presets.verdaline", 11, "/p/Snow_presets.verdaline"},
        {"/p/Rainbow_presets.verdaline", 0, "/p/Rainbow_presets.verdaline"}, // begins with Rain
        {"/p/Rain_presets.verdaline", 11, "/p/Snow_presets.verdaline"},
        {"/p/mine.verdaline", 11, "/p/Snow_mine.verdaline"},
        {"/p/Rainy.verdaline", 11, "/p/Snow_Rainy.verdaline"}, // Rain followed by a letter is no effect
        {"/p/ice(2).verdaline", 0, "/p/Rain(2).verdaline"},
        {"/p/Sun", 11, "/p/Snow"},
        {"/p/", 7, "/p/Ice_presets.verdaline"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(suggestExportPath(c.remembered, c.effectId).toStdString(), c.expected) << c.remembered;
    // A remembered folder (the first export) is the place to save in.
    EXPECT_EQ(suggestExportPath(dir.path(), 1), dir.path() + "/Sun_presets.verdaline");

    EXPECT_EQ(normaliseExportPath("  /a/x.. "), "/a/x.verdaline");
    EXPECT_EQ(normaliseExportPath("/a/x.verdaline"), "/a/x.verdaline");
    EXPECT_EQ(normaliseExportPath("/a/x.VERDALINE"), "/a/x.VERDALINE.verdaline");
    EXPECT_EQ(normaliseExportPath("C:\\a\\x"), "C:/a/x.verdaline");
}

TEST_F(PresetsUITest, CheckBoxesFollowTheList)
{
    auto dialog = shownExportDialog({named("A"), named("B"), named("C")});
    Ui::PresetsUIClass* ui = dialog->ui();
    ASSERT_EQ(ui->presetList->count(), 3);
    EXPECT_EQ(ui->ckGlobal->checkState(), Qt::Checked);
    EXPECT_TRUE(ui->btnOk->isEnabled());
    EXPECT_EQ(ui->btnOk->text(), "Export");
    EXPECT_FALSE(ui->grpAction->isVisibleTo(dialog.get()));

    ui->presetList->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(ui->ckGlobal->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(ui->btnOk->isEnabled());
    EXPECT_EQ(describe(dialog->checkedPresets()), QStringList({"A=", "C="}));

    clickBox(ui->ckGlobal);
    EXPECT_EQ(ui->ckGlobal->checkState(), Qt::Checked);
    EXPECT_EQ(dialog->checkedPresets().size(), 3);
    clickBox(ui->ckGlobal);
    EXPECT_EQ(ui->ckGlobal->checkState(), Qt::Unchecked);
    EXPECT_TRUE(dialog->checkedPresets().isEmpty());
    EXPECT_FALSE(ui->btnOk->isEnabled());

    ui->presetList->item(0)->setCheckState(Qt::Checked);
    ui->presetList->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(ui->btnOk->isEnabled()) << "unchecking the last checked item";

    auto empty = shownExportDialog({});
    EXPECT_FALSE(empty->ui()->btnOk->isEnabled());
    clickBox(empty->ui()->ckGlobal);
    EXPECT_FALSE(empty->ui()->btnOk->isEnabled()) << "nothing to export";
}

TEST_F(PresetsUITest, ExportWritesTheCheckedPresetsAndRemembersThePath)
{
    auto dialog = shownExportDialog({named("A", "10"), named("B", "20"), named("C", "30")});
    dialog->ui()->presetList->item(1)->setCheckState(Qt::Unchecked);
    g_chosenPath = dir.path() + "/mine.";
    QTest::mouseClick(dialog->ui()->btnOk, Qt::LeftButton);

    ASSERT_EQ(g_fileDialogs.size(), 1);
    EXPECT_TRUE(g_fileDialogs[0].startsWith("save|Export presets|")) << g_fileDialogs[0].toStdString();
    EXPECT_TRUE(g_fileDialogs[0].endsWith("|Verdaline preset (*.verdaline)"));
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join("\n").toStdString();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const QString path = dir.path() + "/mine.verdaline";
    EXPECT_EQ(WindowTest::app()->settings().value("presetsFilePath").toString(), path);

    PresetsUI reader(true);
    ASSERT_TRUE(reader.loadFile(path));
    EXPECT_EQ(reader.effectId(), 0);
    EXPECT_EQ(describe(reader.presets()), QStringList({"A=10", "C=30"}));
    EXPECT_EQ(reader.ui()->labelAlgorithm->text(), "Rain");

    // The next export starts from the remembered file, re-aimed at the effect.
    auto ice = std::make_unique<PresetsUI>(false);
    ice->setEffectId(7);
    g_chosenPath.clear();
    EXPECT_TRUE(ice->exportFileName().isEmpty()) << "cancelled";
    EXPECT_TRUE(g_fileDialogs.last().contains("|" + dir.path() + "/Ice_mine.verdaline|"))
        << g_fileDialogs.last().toStdString();
}

TEST_F(PresetsUITest, ExportThatCannotWriteKeepsTheDialogOpen)
{
    auto dialog = shownExportDialog({named("A")});
    g_chosenPath = dir.path() + "/missing/folder/x";
    QTest::mouseClick(dialog->ui()->btnOk, Qt::LeftButton);
    ASSERT_EQ(g_messages.size(), 1);
    EXPECT_TRUE(
        g_messages[0].startsWith("PresetsUIClass|Error opening " + dir.path() + "/missing/folder/x.verdaline:\n"))
        << g_messages[0].toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);

    dialog->setEffectId(12);
    EXPECT_FALSE(dialog->exportPresets(dir.path() + "/y.verdaline"));
    EXPECT_EQ(g_messages.last(), "PresetsUIClass|Error writing " + dir.path() + "/y.verdaline");
}

TEST_F(PresetsUITest, AFailedExportKeepsTheOldFile)
{
    QList<Preset> many;
    for (int i = 0; i < 200; ++i)
        many << named(QStringLiteral("Preset %1").arg(i), QString::number(1000000 + i));
    auto dialog = shownExportDialog(many);
    const QString path = dir.path() + "/old.verdaline";
    const QByteArray old = "<!-- an earlier export -->\n";
    const auto writeOld = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(old);
    };
    const auto contents = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Refused for an effect without a name: the chosen file is not touched.
    writeOld();
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    dialog->setEffectId(12);
    EXPECT_FALSE(dialog->exportPresets(path));
    EXPECT_EQ(g_messages, QStringList{"PresetsUIClass|Error writing " + path});
    EXPECT_EQ(contents(), old);

    // The disk refuses the new content part way (a file-size limit): the
    // export fails with the same text, and the old file is left whole with
    // no temporary beside it.
    dialog->setEffectId(0);
    g_messages.clear();
    const auto exportUnderLimit = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2048, 2048};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            std::_Exit(2);
        const bool ok = dialog->exportPresets(path);
        const bool said = g_messages == QStringList{"PresetsUIClass|Error writing " + path};
        const bool kept = contents() == old && QDir(dir.path()).entryList(QDir::Files) == before;
        std::_Exit(!ok && said && kept ? 0 : 1);
    };
    EXPECT_EXIT(exportUnderLimit(), testing::ExitedWithCode(0), "");

    // Without the limit the same export replaces the file.
    EXPECT_TRUE(dialog->exportPresets(path));
    EXPECT_TRUE(g_messages.isEmpty());
    EXPECT_GT(contents().size(), 2048);
}

// A small export sits in the write buffer until the file is closed. On a
// disk that fills at the last block the person sees "Error writing" in the
// dialog's message box, the dialog stays open, and the old file is kept
// byte for byte with no temporary file beside it.
TEST_F(PresetsUITest, ASmallExportOntoAFullDiskSaysSoAndKeepsTheOldFile)
{
    PresetsUI::setMessageFunction(nullptr);
    QStringList boxes;
    bool stayedOpen = false;
    const auto exportThroughTheDialog = [&](const QString& path) {
        auto dialog = shownExportDialog({named("A", "10"), named("B", "20"), named("C", "30")});
        g_chosenPath = path;
        boxes.clear();
        // The box is modal: answered from its own event loop once it is up.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            boxes << box->windowTitle() + "|" + box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        answer.start(10);
        QTest::mouseClick(dialog->ui()->btnOk, Qt::LeftButton);
        stayedOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted;
        return boxes.isEmpty() ? QString() : boxes.join("\n");
    };
    const QByteArray old = "<!-- an earlier export -->\n";
    const TestSupport::FullDiskWrite r =
        TestSupport::writeOntoFullDisk(dir.path(), "small.verdaline", old, exportThroughTheDialog);
    ASSERT_TRUE(r.limited);
    EXPECT_LT(r.wholeSize, 16384) << "within the write buffer";
    EXPECT_EQ(r.message, "PresetsUIClass|Error writing " + dir.path() + "/small.verdaline");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(r.after, old);
    EXPECT_EQ(r.files, QStringList{"small.verdaline"});
}

TEST_F(PresetsUITest, ImportOfABadFileSaysWhyAndChangesNothing)
{
    PresetsUI dialog(true);
    dialog.setPresets({named("Kept")});
    const QString bad = dir.path() + "/bad.verdaline";
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<preset_list version=\"1.0\" "
               "useStyle=\"Hail\">\n</preset_list>\n");
    file.close();

    EXPECT_FALSE(dialog.loadFile(bad));
    ASSERT_EQ(g_messages.size(), 1);
    EXPECT_EQ(g_messages[0].toStdString(),
              ("PresetsUIClass|Parse error in file " + bad + " at line 2, column 43:\nUnsupported mode 'Hail'.")
                  .toStdString());
    EXPECT_FALSE(dialog.loadFile(dir.path() + "/none.verdaline"));
    EXPECT_TRUE(g_messages.last().startsWith("PresetsUIClass|Cannot read file " + dir.path() + "/none.verdaline:\n"));
    EXPECT_FALSE(dialog.loadFile(QString()));
    EXPECT_EQ(g_messages.size(), 2) << "an empty path says nothing";
    EXPECT_EQ(describe(dialog.presets()), QStringList({"Kept="}));
}

TEST_F(PresetsUITest, ImportDialogChoices)
{
    g_chosenPath = "C:\\presets\\x.verdaline";
    EXPECT_EQ(PresetsUI::importFileName(nullptr), "C:/presets/x.verdaline");
    EXPECT_TRUE(g_fileDialogs.last().startsWith("open|Import presets|"));
    EXPECT_EQ(WindowTest::app()->settings().value("presetsFilePath").toString(), "C:/presets/x.verdaline");
    g_chosenPath.clear();
    EXPECT_TRUE(PresetsUI::importFileName(nullptr).isEmpty());
    EXPECT_EQ(WindowTest::app()->settings().value("presetsFilePath").toString(), "C:/presets/x.verdaline")
        << "a cancelled dialog stores nothing";

    PresetsUI dialog(true);
    dialog.show();
    Ui::PresetsUIClass* ui = dialog.ui();
    EXPECT_EQ(ui->btnOk->text(), "Import");
    EXPECT_TRUE(ui->grpAction->isVisible());
    EXPECT_EQ(dialog.clashMode(), ClashMode::RenameAndAdd);
    clickBox(ui->btnReplace);
    EXPECT_EQ(dialog.clashMode(), ClashMode::Replace);
    clickBox(ui->chkDeleteAll);
    EXPECT_TRUE(dialog.deleteAllFirst());
    EXPECT_FALSE(ui->grpAction->isEnabled());
    clickBox(ui->chkDeleteAll);
    EXPECT_TRUE(ui->grpAction->isEnabled());
}

// The import dialog, with its extra rows, has room for every row and for
// several presets of the list at once, in the program's skin at 1 and 1.5
// and with a large system font.
TEST_F(PresetsUITest, ImportDialogHasRoomForItsRowsAndTheList)
{
    QList<Preset> presets;
    for (int i = 0; i < 8; ++i)
        presets << named(QStringLiteral("Preset %1").arg(i));
    const QString path = dir.filePath("eight.verdaline");
    ASSERT_TRUE(shownExportDialog(presets)->exportPresets(path));
    const QFont font = QApplication::font();
    const struct
    {
        double scale;
        double font;
    } cases[] = {{1.0, 1.0}, {1.5, 1.0}, {1.0, 1.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", font " << c.font);
        Zelto::Style::applyStyle(Zelto::Style::createStyle("ModernGray"), c.scale);
        QFont large = font;
        large.setPointSizeF(font.pointSizeF() * c.font);
        QApplication::setFont(large);
        PresetsUI dialog(true);
        ASSERT_TRUE(dialog.loadFile(path));
        dialog.show();
        QApplication::processEvents();
        Ui::PresetsUIClass* ui = dialog.ui();
        auto at = [&](QWidget* w) { return QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size()); };
        EXPECT_FALSE(at(ui->btnRename).intersects(at(ui->btnReplace)))
            << at(ui->btnRename).bottom() << " " << at(ui->btnReplace).top();
        EXPECT_FALSE(at(ui->grpAction).intersects(at(ui->btnOk)));
        QFont bold = ui->grpAction->font();
        bold.setBold(true);
        EXPECT_GE(ui->grpAction->width(), QFontMetrics(bold).horizontalAdvance(ui->grpAction->title()))
            << "the clash question shows whole";
        EXPECT_GE(ui->grpAction->height(), ui->grpAction->minimumSizeHint().height());
        const int row = ui->presetList->sizeHintForRow(0);
        ASSERT_GT(row, 0);
        EXPECT_GE(ui->presetList->viewport()->height(), 4 * row) << "rows of " << row;
        if (c.font > 1.0)
            dialog.grab().save(WindowTest::artifactDir() + "/import-presets-large-font.png");
    }
    QApplication::setFont(font);
    Zelto::Style::applyStyle(Zelto::Style::createStyle("ModernGray"), 1.0);
}
