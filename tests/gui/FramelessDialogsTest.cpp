// The self-drawn dialog frames: edges, resizing with size limits,
// maximize and restore, the title bar, the shadow; and the two questions
// built on them, answered by keyboard and mouse.

#include "GuiTestSupport.h"

#include "gui/FramelessDialogs.h"
#include "gui/QuitDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Zelto::GUI;

namespace {

// Runs `answer` on the modal dialog once it is up, so exec() returns.
void whenModal(std::function<void(QWidget*)> answer)
{
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        answer(modal);
    });
}

struct EdgeCase {
    QPoint pos;
    int edge;
};

} // namespace

TEST(DropShadow, FillsTheRightAndBottomBandsOnly)
{
    QImage image(130, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        drawDropShadow(painter, QRect(QPoint(0, 0), QPoint(99, 49)), 8, 6, 0.3);
    }
    const auto alpha = [&](int x, int y) { return qAlpha(image.pixel(x, y)); };
    // Right band x 100..108, y 20..43; bottom band y 50..58, x 20..93.
    for (int y : {20, 30, 43}) {
        EXPECT_GT(alpha(100, y), 60) << y;
        EXPECT_EQ(alpha(109, y), 0) << y;
    }
    for (int x : {20, 50, 93}) {
        EXPECT_GT(alpha(x, 50), 60) << x;
        EXPECT_EQ(alpha(x, 59), 0) << x;
    }
    // Nothing falls inside the panel, above it or left of it.
    EXPECT_EQ(alpha(50, 25), 0);
    EXPECT_EQ(alpha(101, 2), 0);
    EXPECT_EQ(alpha(2, 51), 0);
}

TEST(FileOptionsDialog, HitTestFindsEdgesAndCornersFirstMatchWins)
{
    FileOptionsDialog dialog(nullptr, FileOptionsDialog::Movable | FileOptionsDialog::Resizable);
    dialog.resize(200, 150); // contents (3, 3) .. (190, 140), corners 8 by 8
    const EdgeCase cases[] = {
        {{8, 6}, FileOptionsDialog::TopLeft}, // 5 from the left, 3 from the top: the corner, not the strip
        {{5, 60}, FileOptionsDialog::Left},
        {{100, 5}, FileOptionsDialog::Top},
        {{195, 60}, FileOptionsDialog::NoEdge}, // in the shadow margin
        {{188, 60}, FileOptionsDialog::Right},
        {{100, 145}, FileOptionsDialog::NoEdge},
        {{100, 138}, FileOptionsDialog::Bottom},
        {{190, 140}, FileOptionsDialog::BottomRight},
        {{100, 70}, FileOptionsDialog::NoEdge},
    };
    for (const EdgeCase& c : cases) {
        EXPECT_EQ(dialog.hitResizeEdge(c.pos), c.edge != FileOptionsDialog::NoEdge) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(dialog.edge(), c.edge) << c.pos.x() << "," << c.pos.y();
    }
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
    dialog.hitResizeEdge({8, 6});
    EXPECT_EQ(dialog.cursor().shape(), Qt::SizeFDiagCursor);

    FileOptionsDialog fixed(nullptr, FileOptionsDialog::Movable);
    fixed.resize(200, 150);
    EXPECT_FALSE(fixed.hitResizeEdge({8, 6}));
    EXPECT_EQ(fixed.cursor().shape(), Qt::ArrowCursor);
}

TEST(FileOptionsDialog, LeftEdgeStopsAtMinimumWidthAndPutsTheCursorBack)
{
    FileOptionsDialog dialog(nullptr, FileOptionsDialog::Movable | FileOptionsDialog::Resizable);
    dialog.setMinimumWidth(150);
    dialog.setGeometry(100, 100, 200, 150);
    GuiTest::showActive(&dialog);
    const QPoint start = dialog.pos();

    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(5, 60));
    ASSERT_TRUE(dialog.isResizing());
    const QPoint target(105, 60); // 100 pixels to the right
    const QPoint global = dialog.mapToGlobal(target);
    GuiTest::drag(&dialog, target);
    EXPECT_EQ(dialog.width(), 150);
    EXPECT_EQ(dialog.pos(), start + QPoint(50, 0));
    EXPECT_EQ(QCursor::pos(), global - QPoint(50, 0));
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(5, 60));
    EXPECT_FALSE(dialog.isResizing());
}

TEST(FileOptionsDialog, WithoutResizeFlagPressesOnlyMoveTheWindow)
{
    FileOptionsDialog dialog(nullptr, FileOptionsDialog::Movable);
    dialog.setGeometry(100, 100, 200, 150);
    GuiTest::showActive(&dialog);
    const QPoint start = dialog.pos();
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(5, 60));
    EXPECT_FALSE(dialog.isResizing());
    GuiTest::drag(&dialog, QPoint(25, 70));
    EXPECT_EQ(dialog.pos(), start + QPoint(20, 10));
    EXPECT_EQ(dialog.size(), QSize(200, 150));
    QTest::mouseRelease(&dialog, Qt::LeftButton);
}

TEST(FileOptionsDialog, MaximizeAndRestoreReturnToTheFormerGeometry)
{
    FileOptionsDialog dialog(nullptr, FileOptionsDialog::CloseButton | FileOptionsDialog::MaximizeButton);
    dialog.setGeometry(120, 90, 240, 160);
    GuiTest::showActive(&dialog);
    const QRect former = dialog.geometry();
    ASSERT_NE(dialog.maximizeButton(), nullptr);
    QTest::mouseClick(dialog.maximizeButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isMaximized());
    EXPECT_EQ(dialog.geometry(), QGuiApplication::primaryScreen()->availableGeometry().adjusted(3, 3, 20, 20));
    QTest::mouseClick(dialog.maximizeButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isMaximized());
    EXPECT_EQ(dialog.geometry(), former);
    // The title-bar buttons sit at the right of the title bar, close outermost.
    EXPECT_GT(dialog.closeButton()->x(), dialog.maximizeButton()->x());
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(FileOptionsDialog, ReserveTitleSpaceOnlyForTitleFlags)
{
    QVBoxLayout layout;
    layout.setContentsMargins(4, 5, 6, 7);
    FileOptionsDialog::reserveTitleSpace(&layout, 0);
    EXPECT_EQ(layout.contentsMargins(), QMargins(4, 5, 6, 7));
    FileOptionsDialog::reserveTitleSpace(&layout, FileOptionsDialog::TitleSpace);
    EXPECT_EQ(layout.contentsMargins(), QMargins(4, 32, 6, 7));
    FileOptionsDialog::reserveTitleSpace(nullptr, FileOptionsDialog::TitleSpace); // no layout: nothing
}

TEST(FileOptionsDialog, SeparatorLineOnlyWithATitleBar)
{
    struct Case {
        int flags;
        bool line;
    };
    for (const Case c : {Case{FileOptionsDialog::Movable, false}, Case{FileOptionsDialog::ShowTitle, true},
                         Case{FileOptionsDialog::CloseButton, true}}) {
        FileOptionsDialog dialog(nullptr, c.flags);
        dialog.resize(200, 120);
        const QImage picture = dialog.grab().toImage();
        const QRect cr = dialog.contentsRect();
        const QColor atLine = picture.pixelColor(QPoint(cr.center().x(), cr.top() + 26) * picture.devicePixelRatio());
        EXPECT_EQ(atLine == QColor(Qt::darkGray), c.line) << c.flags;
    }
}

TEST(RoundedShadowdedDialog, RollsUpToItsTitleBarAndBack)
{
    RoundedShadowdedDialog dialog(nullptr, RoundedShadowdedDialog::MinimizeButton |
                                               RoundedShadowdedDialog::MaximizeButton |
                                               RoundedShadowdedDialog::CloseButton);
    auto* content = new QVBoxLayout;
    auto* label = new QLabel("content");
    content->addWidget(label);
    dialog.setContentLayout(content);
    dialog.resize(260, 180);
    GuiTest::showActive(&dialog);
    EXPECT_EQ(label->parentWidget(), dialog.centralWidget());
    // Minimize, maximize, close from left to right.
    EXPECT_LT(dialog.minimizeButton()->x(), dialog.maximizeButton()->x());
    EXPECT_LT(dialog.maximizeButton()->x(), dialog.closeButton()->x());

    QTest::mouseClick(dialog.minimizeButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isRolledUp());
    EXPECT_EQ(dialog.height(), 48);
    QTest::mouseClick(dialog.minimizeButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isRolledUp());
    EXPECT_EQ(dialog.minimumHeight(), 180);

    // Dragging anywhere moves the window.
    const QPoint start = dialog.pos();
    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    EXPECT_EQ(dialog.cursor().shape(), Qt::OpenHandCursor);
    GuiTest::drag(&dialog, QPoint(50, 30));
    QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    EXPECT_EQ(dialog.pos(), start + QPoint(10, 20));
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
}

TEST(QuitDialog, MessageNamesTheDocumentWhenGiven)
{
    struct Case {
        QString name;
        QString text;
    };
    for (const Case& c : {Case{"", "Do you want to apply the changes?"},
                          Case{"Aurora", "Do you want to apply the changes to Aurora?"}}) {
        QString shown;
        whenModal([&shown](QWidget* modal) {
            for (QLabel* label : modal->findChildren<QLabel*>())
                shown += label->text();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        EXPECT_EQ(showQuitDialog(nullptr, c.name), QMessageBox::Cancel);
        EXPECT_EQ(shown, c.text);
    }
}

TEST(QuitDialog, EachAnswerByKeyboardAndMouse)
{
    whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    EXPECT_EQ(showQuitDialog(nullptr, "x"), QMessageBox::Save);

    const struct {
        const char* button;
        int answer;
    } clicks[] = {{"&Don't apply", QMessageBox::Discard}, {"&Apply", QMessageBox::Save}, {"Cancel", QMessageBox::Cancel}};
    for (const auto& c : clicks) {
        whenModal([&c](QWidget* modal) {
            for (QPushButton* button : modal->findChildren<QPushButton*>())
                if (button->text() == c.button)
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        EXPECT_EQ(showQuitDialog(nullptr, "x"), c.answer) << c.button;
    }
    whenModal([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(showQuitDialog(nullptr, ""), QMessageBox::Cancel);
}

TEST(WarningDlg, AnswersYesNoOrZeroWhenClosed)
{
    const struct {
        QDialogButtonBox::StandardButton button;
        int answer;
    } cases[] = {{QDialogButtonBox::Yes, QDialogButtonBox::Yes}, {QDialogButtonBox::No, QDialogButtonBox::No},
                 {QDialogButtonBox::NoButton, 0}};
    for (const auto& c : cases) {
        whenModal([&c](QWidget* modal) {
            auto* dialog = qobject_cast<WarningDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Delete preset");
            if (c.button == QDialogButtonBox::NoButton)
                dialog->close();
            else
                QTest::mouseClick(dialog->buttonBox()->button(c.button), Qt::LeftButton);
        });
        EXPECT_EQ(WarningDlg::ask(nullptr, "Delete the preset?", "Delete preset"), c.answer);
    }
}

TEST(WarningDlg, LongMessagesWrapAndTheDialogIsAtLeast300Wide)
{
    WarningDlg dialog;
    EXPECT_GE(dialog.width(), 300);
    EXPECT_TRUE(dialog.messageLabel()->wordWrap());
    EXPECT_EQ(dialog.objectName(), "WarningDlgClass");
}

TEST(SkinImages, IconTakesOnlyTheImagesThatExist)
{
    const QIcon icon = loadSkinIcon("test/knob");
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(QIcon::Normal, QIcon::Off), (QList<QSize>{QSize(4, 4)}));
    EXPECT_TRUE(icon.availableSizes(QIcon::Normal, QIcon::On).isEmpty());
    EXPECT_TRUE(icon.availableSizes(QIcon::Active, QIcon::Off).isEmpty());
    EXPECT_TRUE(icon.availableSizes(QIcon::Disabled, QIcon::Off).isEmpty());
    // The plain folder serves when the skin folder has no such image.
    EXPECT_EQ(loadSkinPixmap("test/fallback-normal.png").toImage().pixelColor(1, 1), QColor(0, 0, 200));
    EXPECT_TRUE(loadSkinPixmap("test/missing-normal.png").isNull());
}
