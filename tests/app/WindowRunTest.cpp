// The effect window's apply and close decisions against an in-process host,
// with a small effect whose run can be made to wait: what is written, which
// questions come up, and the result code left for the host.

#include "../filters/FilterFakes.h"
#include "../gui/GuiTestSupport.h"
#include "RPC/FakeHost.h"

#include "app/Startup.h"
#include "document/model/WorkSpace.h"
#include "platform/Alert.h"
#include "filters/files/EffectTable.h"
#include "window/PluginUI.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

using namespace Zelto;
using namespace FakeHostTest;
using Document::Filters::Glow7;
using Window::PluginUI;

namespace Zelto::Window {
struct PluginUIRunTestAccess {
    static void setLayerId(PluginUI& ui, std::int32_t id) { ui.layerId = id; }
};
} // namespace Zelto::Window

namespace {

std::vector<std::string> g_alerts;
FakeHost* g_failingHost = nullptr; // after an error, its next host call fails too

void recordAlert(const std::string&, const std::string& text)
{
    g_alerts.push_back(text);
    if (g_failingHost)
        g_failingHost->failAt = int(g_failingHost->calls.size());
}

// A modal question seen while the window worked, with the number of modal
// dialogs open at that moment.
struct Question {
    QString text;
    int open;
};

// Answers the modal dialogs in the order given by pressing the button with
// that text; an unexpected one is cancelled.
class Answerer : public QObject
{
public:
    explicit Answerer(std::vector<QString> answers) : answers_(std::move(answers))
    {
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(20);
    }
    std::vector<Question> seen;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == handled_)
            return;
        handled_ = dialog;
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            open += w->isVisible() && w->isModal() && qobject_cast<QDialog*>(w) ? 1 : 0;
        QString text;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            text += label->text();
        seen.push_back({text, open});
        const QString answer = answers_.empty() ? QStringLiteral("Cancel") : answers_.front();
        if (!answers_.empty())
            answers_.erase(answers_.begin());
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(0, this, [guard, answer] {
            if (!guard)
                return;
            for (QAbstractButton* b : guard->findChildren<QAbstractButton*>())
                if (b->text().remove(QLatin1Char('&')) == answer) {
                    b->click();
                    return;
                }
            guard->reject();
        });
    }
    QTimer timer_;
    std::vector<QString> answers_;
    QPointer<QDialog> handled_;
};

// A host document the window reads; the host's output starts as a value no
// write produces, so any write shows.
void prepareHost(FakeHost& host)
{
    for (size_t p = 0; p < host.in.size(); ++p)
        for (size_t i = 0; i < host.in[p].size(); ++i)
            host.in[p][i] = uint8_t(i * 7 + p * 40);
    for (auto& plane : host.out)
        plane.assign(plane.size(), 77);
}

// A window closed outside an event loop leaves its quit request standing,
// which would end every later modal dialog at once; running the
// application's loop once clears it.
void clearQuitRequest()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

class WindowRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        GuiTest::app();
        App::registerSeams();
        // The effect's own boxes (a brush chosen before any result) are
        // recorded, not shown.
        Document::Filters::FilterDialogs::set(&effectDialogs());
        Document::Filters::registerEffectClass<Glow7>(0);
    }
    static void TearDownTestSuite()
    {
        Document::Filters::setEffectFactory(0, nullptr);
        Document::Filters::FilterDialogs::set(nullptr);
    }
    static Document::Filters::FakeDialogs& effectDialogs()
    {
        static Document::Filters::FakeDialogs dialogs;
        return dialogs;
    }
    void SetUp() override
    {
        g_alerts.clear();
        g_failingHost = nullptr;
        oldAlert_ = Platform::setAlertHook(&recordAlert);
        PluginUI::resetProcessFlags();
        clearQuitRequest();
    }
    void TearDown() override
    {
        Platform::setAlertHook(oldAlert_);
        g_failingHost = nullptr;
    }

    static bool untouched(const FakeHost& host)
    {
        for (const auto& plane : host.out)
            if (plane != std::vector<uint8_t>(plane.size(), 77))
                return false;
        return true;
    }
    static Glow7* glow(PluginUI& ui) { return qobject_cast<Glow7*>(ui.currentEffect()); }
    // Runs the effect to a committed result: the document is changed.
    static void runToResult(PluginUI& ui)
    {
        ui.runFilter();
        ASSERT_TRUE(Document::Filters::waitFor([&] { return ui.currentRunState() == 1; }));
        ASSERT_TRUE(ui.workSpaceObject()->isModified());
    }

    Platform::AlertHook oldAlert_ = nullptr;
};

// A window open on an RGB host document, as the Start selector leaves it.
struct Session {
    Session()
    {
        prepareHost(host);
        ui = std::make_unique<PluginUI>(nullptr, &host.record, &result);
        ui->show();
    }
    FakeHost host{3, 70, 66, 3, 1};
    int16_t result = 5;
    std::unique_ptr<PluginUI> ui;
};

} // namespace

TEST_F(WindowRunTest, ApplyWritesTheRunResultAndClosesWithZero)
{
    Session s;
    FakeHost& host = s.host;
    int16_t& result = s.result;
    PluginUI& ui = *s.ui;
    ASSERT_NE(glow(ui), nullptr);
    glow(ui)->current.strength = 201;
    Answerer answers({});
    QTest::mouseClick(ui.form().btnOK, Qt::LeftButton);
    // The result was not current: the apply ran the effect, then wrote.
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(ui.isVisible());
    EXPECT_TRUE(answers.seen.empty());
    EXPECT_TRUE(g_alerts.empty());
    EXPECT_EQ(host.out[0], std::vector<uint8_t>(host.out[0].size(), 201)) << "red is the effect's";
    EXPECT_EQ(host.out[1], host.in[1]) << "green as it was";
}

// An effect that cannot draw on the picture commits it as it was and still
// wants another run. Apply takes the committed run as the answer: the host
// gets its own picture back and the window closes, after one run.
TEST_F(WindowRunTest, ApplyOfAnEffectThatCannotDrawWritesThePictureBack)
{
    Session s;
    PluginUI& ui = *s.ui;
    ASSERT_NE(glow(ui), nullptr);
    glow(ui)->renderMode = 4;
    glow(ui)->current.strength = 201;
    Answerer answers({});
    QTest::mouseClick(ui.form().btnOK, Qt::LeftButton);
    EXPECT_EQ(s.result, 0);
    EXPECT_FALSE(ui.isVisible());
    EXPECT_TRUE(answers.seen.empty());
    EXPECT_TRUE(g_alerts.empty());
    for (size_t p = 0; p < 3; ++p)
        EXPECT_EQ(s.host.out[p], s.host.in[p]) << "plane " << p;
    ASSERT_NE(glow(ui), nullptr);
    EXPECT_EQ(glow(ui)->renders.load(), 1);
}

TEST_F(WindowRunTest, ApplyWithoutOneSelectedLayerWritesNothing)
{
    Session s;
    FakeHost& host = s.host;
    int16_t& result = s.result;
    PluginUI& ui = *s.ui;
    Window::PluginUIRunTestAccess::setLayerId(ui, 0);
    const size_t calls = host.calls.size();
    // The apply ran the effect, so the closing that follows asks.
    Answerer answers({QStringLiteral("Don't apply")});
    QTest::mouseClick(ui.form().btnOK, Qt::LeftButton);
    EXPECT_EQ(g_alerts, std::vector<std::string>{"Error saving image data back to host application"});
    EXPECT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(result, -128);
    EXPECT_TRUE(untouched(host)) << "no unfilled plane reaches the host";
    EXPECT_EQ(host.calls.size(), calls) << "not one block was sent";
}

TEST_F(WindowRunTest, AFailedWriteAsksTheQuitQuestionOnceNotInsideItself)
{
    Session s;
    FakeHost& host = s.host;
    int16_t& result = s.result;
    PluginUI& ui = *s.ui;
    runToResult(ui);
    // Every write fails from now on.
    host.failAt = int(host.calls.size());
    g_failingHost = &host;
    Answerer answers({QStringLiteral("Apply")});
    QTest::mouseClick(ui.form().btnOK, Qt::LeftButton);
    ASSERT_EQ(answers.seen.size(), 1u) << "one quit question";
    EXPECT_TRUE(answers.seen[0].text.contains("apply the changes")) << answers.seen[0].text.toStdString();
    EXPECT_EQ(answers.seen[0].open, 1) << "not asked inside another question";
    EXPECT_EQ(g_alerts.size(), 2u) << "the button's write and the question's write";
    EXPECT_EQ(result, -128);
    EXPECT_FALSE(ui.isVisible()) << "the question's apply lets the window close";
}

TEST_F(WindowRunTest, TheWaitForABusyEffectCanBeStopped)
{
    // Escape while waiting, or closing the window and confirming the interrupt.
    for (const bool byClosing : {false, true}) {
        SCOPED_TRACE(byClosing ? "closing" : "Escape");
        clearQuitRequest();
        Session s;
        FakeHost& host = s.host;
        int16_t& result = s.result;
        PluginUI& ui = *s.ui;
        glow(ui)->renderMode = 1; // runs until cancelled (10 s at most)
        glow(ui)->current.strength = 3;
        Answerer answers({QStringLiteral("Yes")});
        // The person acts once the effect is computing.
        QTimer person;
        QObject::connect(&person, &QTimer::timeout, &ui, [&] {
            if (!glow(ui) || !glow(ui)->renderStarted)
                return;
            person.stop();
            if (byClosing)
                ui.close();
            else
                QTest::keyClick(&ui, Qt::Key_Escape);
        });
        person.start(20);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(ui.form().btnOK, Qt::LeftButton);
        EXPECT_LT(clock.elapsed(), 5000) << "the wait ended when the person stopped it";
        EXPECT_EQ(result, -128);
        EXPECT_TRUE(ui.isVisible()) << "the window stays open";
        EXPECT_TRUE(untouched(host));
        EXPECT_TRUE(g_alerts.empty());
        EXPECT_TRUE(ui.form().btnOK->isEnabled()) << "the panels are back";
        if (byClosing) {
            ASSERT_EQ(answers.seen.size(), 1u);
            EXPECT_TRUE(answers.seen[0].text.contains("Interrupt image processing?"));
        }
        glow(ui)->renderMode = 0;
    }
}

TEST_F(WindowRunTest, ClosingAsksOnlyForUnappliedChanges)
{
    struct Case {
        const char* what;
        bool change;
        const char* answer;
        bool closes;
        int16_t result;
    } cases[] = {
        {"unchanged", false, nullptr, true, -128},
        {"changed, don't apply", true, "Don't apply", true, -128},
        {"changed, cancel", true, "Cancel", false, -128},
        {"changed, apply", true, "Apply", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearQuitRequest();
        Session s;
        FakeHost& host = s.host;
        int16_t& result = s.result;
        PluginUI& ui = *s.ui;
        if (c.change)
            runToResult(ui);
        Answerer answers(c.answer ? std::vector<QString>{QString::fromLatin1(c.answer)} : std::vector<QString>{});
        ui.close();
        EXPECT_EQ(answers.seen.size(), c.answer ? 1u : 0u)
            << (answers.seen.empty() ? std::string() : answers.seen[0].text.toStdString());
        EXPECT_EQ(ui.isVisible(), !c.closes);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(untouched(host), c.result != 0);
    }
}
