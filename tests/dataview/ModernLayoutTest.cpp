// The window layout under a modern skin: the frame inset moves the bars one
// pixel out and the view one pixel in. The skin is stood in for by a proxy
// style with 15-pixel scroll bars and the modern-skin seam answering yes.

#include "ViewFixture.h"

#include "dataview/ImageWindowLayout.h"
#include "gui/GuiStyle.h"

#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>

namespace Zelto {
namespace Style {
class ModernStyle : public QProxyStyle
{
    Q_OBJECT
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o = nullptr, const QWidget* w = nullptr) const override
    {
        return m == PM_ScrollBarExtent ? 15 : QProxyStyle::pixelMetric(m, o, w);
    }
};
}  // namespace Style
}  // namespace Zelto

using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

TEST(ModernLayout, BarsJointAndViewFollowTheModernInset)
{
    app();
    // Setting a style deletes the one before; keep its name to go back.
    const QString previous = QApplication::style()->objectName();
    QApplication::setStyle(new Zelto::Style::ModernStyle);
    // The program answers "modern skin" through the skins' seam; stand in for it.
    const Zelto::GUI::ModernSkinQuery previousQuery = Zelto::GUI::skinSeams().modern;
    Zelto::GUI::setModernSkinQuery([] { return true; });
    {
        ImageWindow window;
        ImageWindowLayout* layout = window.GetLayout();
        ASSERT_EQ(layout->VerticalScrollBar()->sizeHint().width(), 15);
        ASSERT_EQ(layout->HorizontalScrollBar()->sizeHint().height(), 15);
        window.resize(800, 600);
        layout->setGeometry(QRect(0, 0, 800, 600));
        auto span = [](const QRect& r) { return QRect(r.topLeft(), r.bottomRight()); };
        EXPECT_EQ(span(layout->VerticalScrollBar()->geometry()), QRect(QPoint(785, -1), QPoint(799, 585)));
        EXPECT_EQ(span(layout->Joint()->geometry()), QRect(QPoint(785, 585), QPoint(800, 599)));
        EXPECT_EQ(span(layout->HorizontalScrollBar()->geometry()), QRect(QPoint(0, 585), QPoint(785, 599)));
        EXPECT_EQ(span(window.GetGPUWidget()->geometry()), QRect(QPoint(1, 1), QPoint(783, 583)));
        EXPECT_EQ(window.GetMasterViewport()->ViewportRect(), IRect(0, 0, 783, 583));
    }
    Zelto::GUI::setModernSkinQuery(previousQuery);
    QApplication::setStyle(QStyleFactory::create(previous));
}

}  // namespace

#include "ModernLayoutTest.moc"
