// The navigator following an image window: frame and controls in step with
// the main view, zooming from the list, the slider and the buttons, and
// dragging in the overview.

#include "ViewFixture.h"

#include "dataview/Navigator.h"
#include "dataview/ZoomScale.h"
#include "gui/Sliders.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTranslator>

using namespace Zelto;
using namespace Zelto::DataView;
using namespace Zelto::DataView::Test;

namespace {

class NavigatorTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        navigator.reset(new Navigator);
        navigator->resize(240, 220);
        navigator->move(500, 0);
        navigator->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(navigator.get()));
        // The overview shows a half-size copy, as the document connects it.
        overview = picture(imageWidth / 2, imageHeight / 2);
        navigator->GetViewport()->ConnectSource(overview.get(), {0, 0}, 0);
        settle();
    }
    void TearDown() override
    {
        window->SetNavigator(nullptr);
        navigator->GetViewport()->DisconnectAll();
        navigator.reset();
        WindowTest::TearDown();
    }
    void attach()
    {
        window->SetNavigator(navigator.get());
        window->SetImagePivotZoom({400, 300}, 1.0);
        settle();
    }
    void typeZoom(const QString& text)
    {
        QLineEdit* edit = navigator->ZoomEdit()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        settle();
    }
    QString shown() const { return navigator->ZoomEdit()->currentText(); }
    bool controlsEnabled() const
    {
        return navigator->ZoomEdit()->isEnabled() && navigator->ZoomSlider()->isEnabled() &&
               navigator->ZoomInButton()->isEnabled() && navigator->ZoomOutButton()->isEnabled();
    }
    // A main-image point as an overview viewport position.
    QPoint overviewAt(const DPoint& mainImage) const
    {
        const DPoint v = navigator->GetViewport()->ImageToViewport({mainImage.x / 2, mainImage.y / 2});
        return QPoint(int(v.x), int(v.y));
    }
    void navPress(const QPoint& v) { QTest::mousePress(navigator->GetGPUWidget(), Qt::LeftButton, {}, v); }
    void navMove(const QPoint& v)
    {
        QMouseEvent e(QEvent::MouseMove, v, navigator->GetGPUWidget()->mapToGlobal(v), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(navigator->GetGPUWidget(), &e);
    }
    void navRelease(const QPoint& v) { QTest::mouseRelease(navigator->GetGPUWidget(), Qt::LeftButton, {}, v); }

    std::unique_ptr<Navigator> navigator;
    std::unique_ptr<DataStorage::DataPyramid> overview;
};

TEST_F(NavigatorTest, DetachedOrWithoutImageTheControlsAreOff)
{
    EXPECT_FALSE(controlsEnabled());
    EXPECT_FALSE(navigator->Frame().IsVisible());
    EXPECT_EQ(shown(), QStringLiteral("100%"));
    EXPECT_EQ(navigator->ZoomSlider()->value(), 80000);

    attach();
    EXPECT_TRUE(controlsEnabled());
    EXPECT_TRUE(navigator->Frame().IsVisible());
    EXPECT_DOUBLE_EQ(navigator->Scale().x, 2.0);

    master()->DisconnectAll();
    settle();
    EXPECT_FALSE(controlsEnabled());
    EXPECT_FALSE(navigator->Frame().IsVisible());
    EXPECT_FALSE(navigator->Veil().IsVisible());

    window->SetNavigator(nullptr);
    EXPECT_EQ(navigator->GetMultiViewport(), nullptr);
}

TEST_F(NavigatorTest, ShowsTheZoomInPerCentToOneDecimal)
{
    attach();
    const struct
    {
        double zoom;
        const char* text;
    } cases[] = {{1.0 / 3, "33.3%"}, {4.0 / 3, "133.3%"}, {0.25, "25%"}, {0.005, "0.5%"}, {2.0, "200%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        window->SetImageZoom(c.zoom, false);
        settle();
        EXPECT_EQ(shown(), QString::fromLatin1(c.text));
        EXPECT_EQ(navigator->ZoomSlider()->value(), int(ZoomScale(window->GetImageZoom()).sliderPosition() * 160000));
    }
}

TEST_F(NavigatorTest, ZoomListTakesTypedValuesAndTheFitItem)
{
    attach();
    typeZoom(QStringLiteral("150"));
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.5);
    typeZoom(QStringLiteral("50 %"));
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 0.5);
    typeZoom(QStringLiteral("abc%"));
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 0.5);
    EXPECT_EQ(shown(), QStringLiteral("abc%")) << "kept until the next zoom change";
    typeZoom(QStringLiteral("%"));
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 0.5);
    for (const char* nothing : {"nan", "inf%", "-inf"}) {
        typeZoom(QString::fromLatin1(nothing));
        EXPECT_DOUBLE_EQ(window->GetImageZoom(), 0.5) << nothing;
    }
    // Values beyond the scale stop at its ends.
    typeZoom(QStringLiteral("1e300"));
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 64.0);
    typeZoom(QStringLiteral("0.0001"));
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 0.01);
    typeZoom(QStringLiteral("50"));

    // "Fit image" fits and then shows the resulting per cent value.
    QComboBox* list = navigator->ZoomEdit();
    list->setCurrentIndex(0);
    emit list->activated(0);
    settle();
    const ISize view = window->GetMultiViewport()->GetViewportSize();
    const double fit = std::min(double(view.width) / imageWidth, double(view.height) / imageHeight);
    EXPECT_NEAR(window->GetImageZoom(), fit, 1e-6);
    EXPECT_EQ(shown(), Navigator::ZoomText(window->GetImageZoom()));
    EXPECT_NE(shown(), navigator->FitText());
}

TEST_F(NavigatorTest, SliderAndButtonsZoomTheMainView)
{
    attach();
    navigator->ZoomSlider()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 64.0);
    navigator->ZoomSlider()->setValue(80000);
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.0);

    QTest::mouseClick(navigator->ZoomInButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 1.25);
    EXPECT_EQ(shown(), QStringLiteral("125%"));
    QTest::mouseClick(navigator->ZoomOutButton(), Qt::LeftButton);
    QTest::mouseClick(navigator->ZoomOutButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(window->GetImageZoom(), 0.66);
    EXPECT_EQ(navigator->ZoomSlider()->value(), 8 * 160000 / 18);
}

TEST_F(NavigatorTest, FrameFollowsTheMainView)
{
    attach();
    window->SetImagePivotZoom({200, 150}, 2.0);
    settle();
    const DRect visible = window->GetVisibleImageRect(true);
    const DRect bounds = navigator->Frame().GetViewBounds();
    const DPoint topLeft = navigator->GetViewport()->ImageToViewport({visible.left / 2, visible.top / 2});
    EXPECT_NEAR(bounds.left, topLeft.x - 1, 1.0);
    EXPECT_NEAR(bounds.top, topLeft.y - 1, 1.0);
    EXPECT_TRUE(navigator->Veil().IsVisible());
    saveArtifact(navigator->grab().toImage(), "dataview_navigator.png");
}

TEST_F(NavigatorTest, DraggingInsideTheFrameMovesTheViewWithoutAJump)
{
    attach();
    window->SetImagePivotZoom({300, 250}, 2.0);
    settle();
    const DPoint pivot = window->GetImagePivot();
    const QPoint start = overviewAt(pivot);
    navPress(start);
    EXPECT_TRUE(navigator->IsDragging());
    EXPECT_NEAR(window->GetImagePivot().x, pivot.x, 1e-9) << "no jump on the press";
    {
        EventProbe reached(navigator->GetGPUWidget(), QEvent::MouseMove);
        navMove(start + QPoint(20, 10));
        EXPECT_EQ(reached.count, 1) << "moves still reach the widget";
    }
    // 20 overview pixels are 40 main-image pixels at this overview zoom x 2.
    const double perPixel = 2.0 / navigator->GetViewport()->GetImageZoom();
    EXPECT_NEAR(window->GetImagePivot().x, pivot.x + 20 * perPixel, perPixel + 0.51);
    EXPECT_NEAR(window->GetImagePivot().y, pivot.y + 10 * perPixel, perPixel + 0.51);
    navRelease(start + QPoint(20, 10));
    EXPECT_FALSE(navigator->IsDragging());
    EXPECT_TRUE(navigator->Frame().IsVisible());
}

TEST_F(NavigatorTest, PressingOutsideTheFrameCentresThere)
{
    attach();
    window->SetImagePivotZoom({200, 150}, 2.0);
    settle();
    const QPoint target = overviewAt({600, 450});
    navPress(target);
    EXPECT_FALSE(navigator->Frame().IsVisible()) << "hidden until the release";
    const double perPixel = 2.0 / navigator->GetViewport()->GetImageZoom();
    EXPECT_NEAR(window->GetImagePivot().x, 600, perPixel + 0.51);
    EXPECT_NEAR(window->GetImagePivot().y, 450, perPixel + 0.51);
    navRelease(target);
    EXPECT_TRUE(navigator->Frame().IsVisible());
}

// Translates the fit item, as a language switch would.
class GermanFit : public QTranslator
{
public:
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        if (QByteArray(context) == "Zelto::DataView::Navigator" && QByteArray(text) == "Fit image")
            return QStringLiteral("Einpassen");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST_F(NavigatorTest, TranslationRenamesTheFitItemButKeepsTheShownText)
{
    attach();
    QComboBox* list = navigator->ZoomEdit();
    list->setCurrentIndex(0);
    emit list->activated(0);
    settle();
    list->setEditText(navigator->FitText());
    GermanFit german;
    QCoreApplication::installTranslator(&german);
    QMetaObject::invokeMethod(navigator.get(), "Retranslate");
    EXPECT_EQ(navigator->FitText(), QStringLiteral("Einpassen"));
    EXPECT_EQ(list->itemText(0), QStringLiteral("Einpassen"));
    EXPECT_EQ(shown(), QStringLiteral("Fit image")) << "kept until the next zoom change";
    window->SetImageZoom(2.0);
    settle();
    EXPECT_EQ(shown(), QStringLiteral("200%"));
    QCoreApplication::removeTranslator(&german);
    QMetaObject::invokeMethod(navigator.get(), "Retranslate");
    EXPECT_EQ(navigator->FitText(), QStringLiteral("Fit image"));
}

}  // namespace
