// The services stock Qt lacks: handing the rest of a drag to another widget
// and the glyph outlines of a laid-out text.

#include "GuiTestSupport.h"

#include "platform/QtExtras.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QMouseEvent>
#include <QTextLayout>
#include <QWidget>
#include <QWindow>
#include <QTest>

namespace {

class Recorder : public QWidget
{
public:
    QList<QEvent::Type> seen;

protected:
    void mousePressEvent(QMouseEvent*) override { seen << QEvent::MouseButtonPress; }
    void mouseMoveEvent(QMouseEvent*) override { seen << QEvent::MouseMove; }
    void mouseReleaseEvent(QMouseEvent*) override { seen << QEvent::MouseButtonRelease; }
};

} // namespace

TEST(ButtonDownHandOver, TheRestOfADragReachesTheNewWidget)
{
    Recorder source, target;
    source.setGeometry(10, 10, 100, 100);
    target.setGeometry(300, 10, 100, 100);
    source.show();
    target.show();
    QWindow* window = source.windowHandle();

    // Through the window, as the platform delivers a person's mouse.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    Zelto::setButtonDownWidget(&target);
    EXPECT_EQ(Zelto::buttonDownWidget(), &target);
    QTest::mouseMove(window, QPoint(30, 30));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));

    EXPECT_EQ(source.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress}));
    // The release is preceded by a move to its place.
    EXPECT_EQ(target.seen, (QList<QEvent::Type>{QEvent::MouseMove, QEvent::MouseMove, QEvent::MouseButtonRelease}));
    // The hand-over ends with the release.
    EXPECT_EQ(Zelto::buttonDownWidget(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST(TextLayout2Path, OneOutlinePerGlyphOnItsBaseline)
{
    QFont font;
    font.setPixelSize(20);
    QTextLayout layout("Hi!", font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    std::vector<std::pair<unsigned, Zelto::sGlyphPath>> glyphs;
    Zelto::TextLayout2Path(layout, QPointF(5, 7), QRectF(), glyphs);
    ASSERT_EQ(glyphs.size(), 3u);
    for (unsigned i = 0; i < glyphs.size(); ++i) {
        EXPECT_EQ(glyphs[i].first, i);
        EXPECT_DOUBLE_EQ(glyphs[i].second.baseline, line.ascent() + 7);
    }
    EXPECT_FALSE(glyphs[0].second.path.isEmpty());
    EXPECT_LT(glyphs[0].second.path.boundingRect().left(), glyphs[1].second.path.boundingRect().left());
    EXPECT_GE(glyphs[0].second.path.boundingRect().left(), 5.0);

    // A clip keeps only what it meets.
    std::vector<std::pair<unsigned, Zelto::sGlyphPath>> clipped;
    const QRectF first = glyphs[0].second.path.boundingRect();
    Zelto::TextLayout2Path(layout, QPointF(5, 7), QRectF(first.left(), first.top(), 1, 1), clipped);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].first, 0u);
}
