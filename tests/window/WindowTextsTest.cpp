// The texts a person reads in the effect window, through the program's own
// catalogues: the English of the quoted texts, no catalogue key left
// visible in English or German, every text of the window translated in
// every language, and a picture of the hint pane in English and German.

#include "WindowTestSupport.h"

#include "RPC/FakeHost.h"
#include "filters/FilterFakes.h"

#include "filters/base/FilterSeams.h"
#include "filters/tools/ToolFilter.h"
#include "filters/aurora/Aurora.h"
#include "filters/lightning/Lightning.h"
#include "gui/QuitDialog.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"
#include "resources/Resources.h"
#include "window/News.h"
#include "window/NewsWidgets.h"
#include "window/OptionsUI.h"
#include "window/PluginUI.h"
#include "window/PresetsUI.h"
#include "gui/PopupDialog.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <set>
#include <tuple>

using namespace Zelto;
using namespace Zelto::Window;

namespace {

// Before the application object exists, as the program does in main().
const bool g_resources = [] {
    ZeltoApplication::setResourceHooks(&Resources::registerBundles, &Resources::unregisterBundles);
    return true;
}();

const char* const kOtherLanguages[] = {"de", "fr", "es", "it", "pt", "jp", "ru", "cn"};

// A catalogue key rather than a text: an identifier with an underscore, or
// a working name ending in "hint", "TEXT" or "status tip".
bool looksLikeKey(const QString& shown)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*$"));
    static const QRegularExpression working(QStringLiteral("(hint|TEXT|status tip)$"));
    const QString text = shown.trimmed();
    return identifier.match(text).hasMatch() || working.match(text).hasMatch();
}

// What the texts look like to a person: rich text without its tags.
QString plain(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}

// Every text, tool tip and status tip a person can meet under `root`, with
// where it was found.
class KeyHunt
{
public:
    void walk(QObject* root, const QString& where)
    {
        check(root, where);
        for (QObject* child : root->findChildren<QObject*>())
            check(child, where);
    }
    const QStringList& found() const { return m_found; }

private:
    void see(const QString& text, const QString& where, const QObject* owner, const char* what)
    {
        if (looksLikeKey(plain(text)))
            m_found << QStringLiteral("%1: %2 %3 %4: \"%5\"")
                           .arg(where, QString::fromLatin1(owner->metaObject()->className()), owner->objectName(),
                                QString::fromLatin1(what), text);
    }
    void check(QObject* object, const QString& where)
    {
        if (auto* action = qobject_cast<QAction*>(object)) {
            see(action->text(), where, action, "text");
            see(action->toolTip(), where, action, "tool tip");
            see(action->statusTip(), where, action, "status tip");
            return;
        }
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget)
            return;
        see(widget->toolTip(), where, widget, "tool tip");
        see(widget->statusTip(), where, widget, "status tip");
        see(widget->windowTitle(), where, widget, "title");
        if (auto* b = qobject_cast<QAbstractButton*>(widget))
            see(b->text(), where, b, "text");
        else if (auto* l = qobject_cast<QLabel*>(widget))
            see(l->text(), where, l, "text");
        else if (auto* g = qobject_cast<QGroupBox*>(widget))
            see(g->title(), where, g, "title");
        else if (auto* e = qobject_cast<QTextEdit*>(widget))
            see(e->toPlainText(), where, e, "text");
        else if (auto* e = qobject_cast<QLineEdit*>(widget))
            see(e->text(), where, e, "text");
        else if (auto* c = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < c->count(); ++i)
                see(c->itemText(i), where, c, "row");
        else if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i)
                see(list->item(i)->text(), where, list, "row");
        else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                see(tabs->tabText(i), where, tabs, "tab");
        // Group headers and other drawn captions keep their text in a property.
        const QVariant text = widget->property("text");
        if (text.type() == QVariant::String && !qobject_cast<QAbstractButton*>(widget) &&
            !qobject_cast<QLabel*>(widget) && !qobject_cast<QLineEdit*>(widget))
            see(text.toString(), where, widget, "caption");
    }

    QStringList m_found;
};

// Every text the program asks the catalogues for while it lives; answers
// nothing itself, so the catalogues behind it answer as before.
class AskedTexts : public QTranslator
{
public:
    using Key = std::tuple<QByteArray, QByteArray, QByteArray>;
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        if (context && source && *source)
            asked.insert({QByteArray(context), QByteArray(source), QByteArray(disambiguation)});
        return QString();
    }
    bool isEmpty() const override { return false; }
    mutable std::set<Key> asked;
};

void noAlert(const std::string&, const std::string&) {}

class WindowTexts : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { WindowTest::app(); }
    void SetUp() override
    {
        ASSERT_TRUE(g_resources);
        WindowTest::clearSettings();
        PluginUI::resetProcessFlags();
        m_oldAlert = Platform::setAlertHook(&noAlert);
        Document::Filters::FilterDialogs::set(&dialogs);
        QCoreApplication::installTranslator(&asked);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&asked);
        window.reset();
        Document::Filters::FilterDialogs::set(nullptr);
        Platform::setAlertHook(m_oldAlert);
        WindowTest::app()->switchLanguage(QStringLiteral("en"));
        WindowTest::clearSettings();
    }

    // The window in `language` on a small image with `effectId` stored.
    PluginUI& open(const char* language, int effectId)
    {
        WindowTest::app()->switchLanguage(QString::fromLatin1(language));
        WindowTest::app()->settings().setValue("Effect", effectId);
        host = std::make_unique<FakeHostTest::FakeHost>(3, 160, 120, 3, 1);
        host->title = "photo.png";
        window = std::make_unique<PluginUI>(nullptr, &host->record, &result);
        window->resize(1100, 1000);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), Zelto::Test::kHangLimitMs));
        QCoreApplication::processEvents(); // what the show posted
        return *window;
    }

    // The window, both effect panels, the brush popup and the dialogs, walked.
    QStringList keysShown(const char* language)
    {
        KeyHunt hunt;
        PluginUI& w = open(language, Document::Filters::Aurora::kEffectId);
        hunt.walk(&w, "aurora window");
        if (Document::Filters::ToolFilter* effect = w.currentEffect()) {
            hunt.walk(effect, "aurora tools");
            if (QWidget* popup = effect->PenContextPopup()) {
                hunt.walk(popup, "brush popup");
                popup->hide();
            }
        }
        w.OnEffectChanged(w.form().comboEffect->findData(Document::Filters::Lightning::kEffectId));
        QTest::qWait(50);
        hunt.walk(&w, "lightning window");
        if (Document::Filters::ToolFilter* effect = w.currentEffect())
            hunt.walk(effect, "lightning tools");

        OptionsUI options(&w);
        hunt.walk(&options, "preferences");
        for (bool import : {true, false}) {
            PresetsUI presets(import, &w);
            presets.setEffectId(Document::Filters::Lightning::kEffectId);
            presets.fillPresetList();
            hunt.walk(&presets, import ? "import presets" : "export presets");
        }
        GUI::WarningDlg warning(&w);
        hunt.walk(&warning, "question");
        // The quit question is modal: walked while it is up, then cancelled.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                hunt.walk(modal, "quit question");
                modal->close();
            }
        });
        GUI::showQuitDialog(&w, QString());
        return hunt.found();
    }

    Document::Filters::FakeDialogs dialogs;
    Platform::AlertHook m_oldAlert = nullptr;
    AskedTexts asked;
    std::unique_ptr<FakeHostTest::FakeHost> host;
    int16_t result = 0;
    std::unique_ptr<PluginUI> window;
};

} // namespace

// Texts whose English differs from the source, or must stay as written.
struct Quoted {
    const char* context;
    const char* source;
    const char* english;
    const char* disambiguation = nullptr;
};

const Quoted kQuoted[] = {
    {"PluginUI", "Warning", "Attention"},
    {"Zelto::Document::Filters::ToolFilter", "Warning", "Attention"},
    {"QuitDialog", "Attention", "Attention"},
    {"DocumentFilters", "Write error of file:\n %1", "Error saving data to %1"},
    {"DocumentFilters", "Error loading from %1", "Error loading from %1"},
    {"DocumentFilters", "File %1 is for %2 effect",
     "You can not use \"%1\" for this effect.  \nSelect %2 effect to load this file. "},
    {"DocumentFilters", "Nothing to do! Draw line(s) with Direction tool first", "Use the Direction tool to draw lines."},
    {"DocumentFilters", "Nothing selected! Select working areas with Selection brush first",
     "The effect will be applied only in a selected area! Mark the effect areas using selection tools."},
    {"PluginUIClass", "Import Strokes", "Load Selection"},
    {"PluginUIClass", "Export Strokes", "Save Selection"},
    {"PluginUIClass", "Strokes", "Selection"},
    {"PluginUIClass", "Cumulus", "Clouds"},
    {"PluginUIClass", "NightSky", "Night Sky"},
    {"PluginUIClass", "Lightning", "Lightning"},
    {"StyleName", "Light", "Light"},
    {"StyleName", "Gray", "Gray"},
    {"StyleName", "Dark", "Dark"},
    {"Zelto::Document::Filters::ToolFilter", "Preset name cannot contain slashes ('/' and '\\').",
     "Preset name cannot contain slashes ('/' and '\\')."},
    {"Zelto::Document::Filters::ToolFilter", "Overwrite this preset?", "Overwrite this preset?"},
    {"Zelto::Document::Filters::ToolFilter", "Delete this preset?", "Delete this preset?"},
    {"Zelto::Document::Filters::MaskToolFilter", "Selection tool", "Selection Brush "},
    {"Zelto::Document::Filters::MaskToolFilter", "Eraser tool", "Eraser "},
    {"Zelto::Document::Filters::MaskToolFilter", "Bucket tool", "Selection Bucket"},
    {"Zelto::Document::Filters::MaskToolFilter", "Transform tool", "Transform"},
    {"Zelto::Document::Filters::MaskToolFilter", "Eraser tool status tip",
     "<font color=\"#18115A\"><b>Eraser</b></font><br><br>Use this tool to erase selection areas."},
    {"Zelto::Document::Filters::TrunkToolFilter", "Transform tool", "Transform"},
    {"Zelto::Document::Filters::TrunkToolFilter", "Transform tool status tip",
     "<font color=\"#18115A\"><b>Transform</b></font><br><br> With this tool you can change the size and position of "
     "the selection. "},
    {"Zelto::Document::Filters::Aurora", "Aurora direction", "Direction"},
    {"Zelto::Document::Filters::Aurora", "Aurora eraser status tip",
     "<font color=\"#18115A\"><b>Eraser</b></font><br><br>Click with the tool on any part of the line to remove it."},
    {"Zelto::Document::Filters::Lightning", "Lightning eraser", "Eraser"},
    {"Zelto::Document::Filters::Lightning", "ZELTO Example", "Sample"},
    {"Zelto::Document::Filters::Lightning", "Custom", "Custom"},
    {"Aurora", "Sigma X Glow", "Blurring"},
    {"Aurora", "Color Fractions", "Colors"},
    {"Aurora", "AURORA_COLOR_INV_HINT",
     "<font color=\"#18115A\"><b>Reverse Colors</b></font><br><br> The check-box reverses the order of colors."},
    {"Lighting", "Glow", "Strength"},
    {"Lighting", "Blending", "Brightness"},
    {"Lighting", "Strike option", "Main Bolt"},
    {"ColorDialog", "Select Color", "Select Color"},
    {"UndoRedo", "History Brush", "History Brush"},
    {"Zelto::Document::Filters::ToolFilter", "No result, press Run.", "There is no result yet. Press Run first.",
     "History Brush"},
};

TEST_F(WindowTexts, QuotedTextsReadAsTheirEnglish)
{
    WindowTest::app()->switchLanguage(QStringLiteral("en"));
    for (const Quoted& q : kQuoted) {
        SCOPED_TRACE(std::string(q.context) + " / " + q.source);
        EXPECT_EQ(QCoreApplication::translate(q.context, q.source, q.disambiguation), QString::fromUtf8(q.english));
    }
}

TEST_F(WindowTexts, NoCatalogueKeyIsShownInEnglishOrGerman)
{
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        const QStringList keys = keysShown(language);
        EXPECT_TRUE(keys.isEmpty()) << keys.size() << " keys shown:\n" << keys.join('\n').toStdString();
        window.reset();
    }
}

// Every text the window, its dialogs and both effects ask for that English
// gives, each other language gives too (a text left open would show in
// English among translated ones).
TEST_F(WindowTexts, EveryLanguageTranslatesEveryTextOfTheWindow)
{
    keysShown("en");
    window.reset();
    std::set<AskedTexts::Key> texts = asked.asked;
    for (const Quoted& q : kQuoted)
        texts.insert({QByteArray(q.context), QByteArray(q.source), QByteArray(q.disambiguation)});
    // Texts the window shows only later: messages, the layer panels.
    const std::pair<const char*, const char*> later[] = {
        {"PluginUI", "Interrupt image processing?"},
        {"PluginUI", "Error saving image data back to host application"},
        {"PluginUI", "Out of memory"},
        {"QuitDialog", "Do you want to apply the changes to %1?"},
        {"DocumentFilters", "File %1 is too large to be a selection."},
        {"DocumentFilters", "No layer selected"},
        {"Zelto::GPU::GPUWidget", "No graphic 3d accelerator has been found.\n"},
        {"CombinerUIClass", "Blend If"},
        {"CombinerUIClass", "Channels"},
        {"ShapesLayerUIClass", "Stroke Color"},
        {"ShapesLayerUIClass", "MotionAngle_HINT"},
    };
    for (const auto& l : later)
        texts.insert({QByteArray(l.first), QByteArray(l.second), QByteArray()});

    const auto catalogues = [](const char* code) {
        std::vector<std::unique_ptr<QTranslator>> both;
        for (const char* stem : {"zeltolib_", "verdaline_"}) {
            both.push_back(std::make_unique<QTranslator>());
            EXPECT_TRUE(both.back()->load(stem + QString::fromLatin1(code), QStringLiteral(":/translate/Translations")));
        }
        return both;
    };
    const auto answer = [](const std::vector<std::unique_ptr<QTranslator>>& both, const AskedTexts::Key& k) {
        for (const auto& t : both) {
            const QString text = t->translate(std::get<0>(k).constData(), std::get<1>(k).constData(),
                                              std::get<2>(k).isEmpty() ? nullptr : std::get<2>(k).constData());
            if (!text.isNull())
                return text;
        }
        return QString();
    };
    const auto english = catalogues("en");
    for (const auto& l : later)
        EXPECT_FALSE(answer(english, {QByteArray(l.first), QByteArray(l.second), QByteArray()}).isNull()) << l.second;
    for (const char* code : kOtherLanguages) {
        const auto other = catalogues(code);
        QStringList open;
        for (const AskedTexts::Key& k : texts) {
            if (answer(english, k).isNull())
                continue;
            const QString text = answer(other, k);
            if (text.isEmpty() || looksLikeKey(plain(text)))
                open << QString::fromUtf8(std::get<0>(k) + " / " + std::get<1>(k));
        }
        EXPECT_TRUE(open.isEmpty()) << code << ": " << open.size() << " texts open:\n"
                                    << open.join('\n').toStdString();
    }
}

// The window with a hovered parameter's hint in the pane, for a person to
// look at.
TEST_F(WindowTexts, HintPanePictures)
{
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        PluginUI& w = open(language, Document::Filters::Aurora::kEffectId);
        QWidget* colorMix = w.findChild<QWidget*>(QStringLiteral("vColorMix"));
        ASSERT_NE(colorMix, nullptr);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(colorMix, &enter);
        const QString expected = plain(QCoreApplication::translate("Aurora", "AURORA_COLOR_MIX_HINT"));
        EXPECT_EQ(w.form().PLtextInfo->toPlainText(), expected);
        EXPECT_FALSE(w.form().PLtextInfo->toHtml().contains("#18115a", Qt::CaseInsensitive));
        QTest::qWait(50);
        const QString path = WindowTest::artifactDir() + QStringLiteral("/hint-pane-%1.png").arg(language);
        EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
        window.reset();
    }
}

// Without a feed the news button opens a panel that says so, in the
// window's language, rather than an empty frame.
TEST_F(WindowTexts, TheNewsPanelWithoutAFeedSaysThereIsNothingToShow)
{
    const struct
    {
        const char* language;
        const char* text;
    } cases[] = {{"en", "There is no news to show."}, {"de", "Es gibt keine Neuigkeiten."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        PluginUI& w = open(c.language, Document::Filters::Aurora::kEffectId);
        ASSERT_NE(w.newsButtonWidget(), nullptr);
        ASSERT_TRUE(w.newsPoller()->container()->items().isEmpty()) << "no feed";
        QTest::mouseClick(w.newsButtonWidget(), Qt::LeftButton);
        QWidget* popup = w.newsPopupWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, Zelto::Test::kHangLimitMs));
        QStringList shown;
        for (QLabel* label : popup->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                shown << label->text();
        EXPECT_EQ(shown.join(" | ").toStdString(), c.text);
        const QString path = WindowTest::artifactDir() + QStringLiteral("/news-panel-empty-%1.png").arg(c.language);
        EXPECT_TRUE(popup->grab().save(path)) << path.toStdString();
        popup->hide();
        window.reset();
    }
}
