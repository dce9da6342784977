// A workspace attached to a real image window: the window's signals reach the
// workspace whatever types they carry, and stop when the window leaves.

#include "ViewFixture.h"
#include "document/WorkSpaceFakes.h"
#include "support/Waits.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

using namespace Zelto;
using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

// Warnings printed while it lives (a failed connection prints one).
class WarningCapture
{
public:
    WarningCapture() { s_previous = qInstallMessageHandler(&WarningCapture::handle); }
    ~WarningCapture() { qInstallMessageHandler(s_previous); }
    static QStringList warnings()
    {
        QMutexLocker lock(&s_mutex);
        return s_warnings;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg) {
            QMutexLocker lock(&s_mutex);
            s_warnings << text;
        }
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_warnings;
};

class WorkSpaceBindingTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        auto r = std::make_unique<DocTest::FakeRenderer>();
        renderer = r.get();
        workSpace = std::make_unique<Document::WorkSpace>(3, false, std::move(r));
        view.window = window.get();
        view.viewportObject = master();
    }
    void TearDown() override
    {
        workSpace->setImageWindow(nullptr);
        workSpace.reset();
        WindowTest::TearDown();
    }

    DocTest::FakeRenderer* renderer = nullptr;
    DocTest::FakeView view;
    std::unique_ptr<Document::WorkSpace> workSpace;
};

TEST_F(WorkSpaceBindingTest, ZoomPanAndResizeOfTheWindowReachTheRenderer)
{
    const int warningsBefore = WarningCapture::warnings().size();
    {
        WarningCapture capture;
        workSpace->setImageWindow(&view);
        const QStringList all = WarningCapture::warnings();
        EXPECT_EQ(all.size(), warningsBefore) << all.mid(warningsBefore).join(QLatin1Char('\n')).toStdString();
    }

    window->SetImageZoom(2.0);
    settle();
    EXPECT_EQ(renderer->zooms, (std::vector<double>{2.0}));

    int pans = renderer->pans;
    window->SetImagePivot({300, 200});
    settle();
    EXPECT_GT(renderer->pans, pans) << "a pan reaches the renderer";

    pans = renderer->pans;
    window->resize(480, 360);
    EXPECT_TRUE(QTest::qWaitFor([&] { return renderer->pans > pans; }, Zelto::Test::kHangLimitMs)) << "a resize reaches the renderer";

    // Once the window leaves, its changes no longer do.
    workSpace->setImageWindow(nullptr);
    pans = renderer->pans;
    window->SetImageZoom(3.0);
    window->SetImagePivot({100, 100});
    settle();
    EXPECT_EQ(renderer->pans, pans);
    EXPECT_EQ(renderer->zooms, (std::vector<double>{2.0}));
}

} // namespace
