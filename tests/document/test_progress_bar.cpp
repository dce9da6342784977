// The evaluation progress bar: shown value, polling while visible, busy
// indicator and the cancel button's modes.

#include "document/model/EvalProgressBar.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

using namespace Zelto;
using namespace Zelto::Document;

namespace {

// Processes events (the bar's poll timer among them) until the condition
// holds; false when it never does.
bool pumpUntil(const std::function<bool()>& condition)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > Zelto::Test::kHangLimitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

TEST(EvalProgressBarTest, WithoutProgressDataShowsZeroAndDoesNotPoll)
{
    EvalProgressBar bar(nullptr);
    EXPECT_FALSE(bar.isVisible());
    bar.show();
    EXPECT_EQ(bar.progressBar()->value(), 0);
    EXPECT_FALSE(bar.isPolling());
    EXPECT_EQ(bar.objectName(), QStringLiteral("EvalProgressBar"));
    EXPECT_FALSE(bar.commitButton()->isVisible());
}

TEST(EvalProgressBarTest, ShownValueRoundsHalvesAwayFromZero)
{
    struct Case
    {
        double fraction;
        int shown;
    };
    for (const Case& c : {Case{0.5, 500}, Case{0.0005, 1}, Case{0.0004, 0}, Case{1.0, 1000}}) {
        DataStorage::ProgressData progress;
        progress.progress.store(c.fraction);
        EvalProgressBar bar(&progress);
        bar.show();
        EXPECT_EQ(bar.progressBar()->value(), c.shown) << c.fraction;
    }
}

TEST(EvalProgressBarTest, PollsOnlyWhileShownAndFollowsTheBusyFlag)
{
    DataStorage::ProgressData progress;
    std::atomic<bool> busy{false};
    EvalProgressBar bar(&progress);
    bar.setBusyFlag(&busy);
    bar.show();
    EXPECT_TRUE(bar.isPolling());
    progress.progress.store(0.25);
    EXPECT_TRUE(pumpUntil([&] { return bar.progressBar()->value() == 250; })) << bar.progressBar()->value();

    busy = true;
    EXPECT_TRUE(pumpUntil([&] { return bar.progressBar()->maximum() == 0; })) << "busy shows the running bar";
    busy = false;
    EXPECT_TRUE(pumpUntil([&] { return bar.progressBar()->maximum() == 1000; })) << "not busy: the value again";

    bar.hide();
    EXPECT_FALSE(bar.isPolling());
    progress.progress.store(0.75);
    bar.show();
    EXPECT_TRUE(bar.isPolling());
    EXPECT_EQ(bar.progressBar()->value(), 750) << "the current value at once";
}

TEST(EvalProgressBarTest, ModesAndButtons)
{
    EvalProgressBar bar(nullptr);
    bar.show();
    int canceled = 0, committed = 0;
    QObject::connect(&bar, &EvalProgressBar::Canceled, [&] { ++canceled; });
    QObject::connect(&bar, &EvalProgressBar::Commited, [&] { ++committed; });
    EXPECT_EQ(bar.cancelButton()->text(), QStringLiteral("Cancel"));
    bar.cancelButton()->click();
    EXPECT_EQ(canceled, 1);

    bar.setMode(EvalProgressBar::ModeStop);
    EXPECT_EQ(bar.cancelButton()->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(bar.cancelButton()->isVisible());
    bar.buttonClick();
    EXPECT_EQ(committed, 1);

    bar.setMode(EvalProgressBar::ModeNone);
    EXPECT_FALSE(bar.cancelButton()->isVisible());
    EXPECT_EQ(bar.cancelButton()->text(), QStringLiteral("???"));
    bar.buttonClick();
    EXPECT_EQ(canceled + committed, 2);
    EXPECT_EQ(bar.commitButton()->text(), QStringLiteral("Stop"));
}

} // namespace
