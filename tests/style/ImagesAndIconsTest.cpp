// Skin pictures by name and scale, cursors, style icons with their state
// pictures and fallback folders, and the classic skin object's services.

#include "StyleTestSupport.h"

#include "style/StyleIcons.h"
#include "style/StyleImages.h"
#include "style/StyleLog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmapCache>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QToolButton>

using namespace Style;

namespace {

QRgb centre(const QPixmap& p) { return p.toImage().pixel(p.width() / 2, p.height() / 2); }

// Collects the skins' warnings while alive.
struct WarningCatcher {
    WarningCatcher()
    {
        // The application's log rules keep library warnings quiet by default.
        const_cast<QLoggingCategory&>(styleLog()).setEnabled(QtWarningMsg, true);
        previous = qInstallMessageHandler(&WarningCatcher::handler);
        messages().clear();
    }
    ~WarningCatcher() { qInstallMessageHandler(previous); }
    static QStringList& messages()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            messages() << text;
    }
    QtMessageHandler previous;
};

} // namespace

TEST(StyleImages, NamesResolveUnderTheInstalledSkin)
{
    StyleTest::installSkin("ModernGray");
    const struct {
        const char* in;
        const char* out;
    } names[] = {{"skin/checkbox-normal.svg", ":/Styles/ModernGray/skin/checkbox-normal.svg"},
                 {":/x.png", ":/x.png"},
                 {"/abs/x.png", "/abs/x.png"},
                 {"$HOME/x", "$HOME/x"},
                 {"\\\\share\\x", "\\\\share\\x"},
                 {"C:/x.png", "C:/x.png"},
                 {"", ""}};
    for (const auto& n : names)
        EXPECT_EQ(resolveStyleName(n.in), n.out) << n.in;
    EXPECT_TRUE(isSvgPath("a/b.svg"));
    EXPECT_FALSE(isSvgPath("a/b.SVG"));
    EXPECT_FALSE(isSvgPath("svg/b.png"));
}

TEST(StyleImages, PicturesFollowTheUiScale)
{
    const struct {
        double scale;
        QSize png, svg;
    } scales[] = {{1.0, {16, 16}, {20, 20}},
                  {1.25, {20, 20}, {25, 25}},
                  {1.5, {24, 24}, {30, 30}},
                  {1.75, {28, 28}, {35, 35}},
                  {2.0, {32, 32}, {40, 40}}};
    for (const auto& s : scales) {
        StyleTest::installSkin("ModernGray", s.scale);
        QPixmap p;
        ASSERT_TRUE(loadStylePixmap(p, ":/pictures/square16.png"));
        EXPECT_EQ(p.size(), s.png) << s.scale;
        ASSERT_TRUE(loadStylePixmap(p, ":/pictures/square20.svg"));
        EXPECT_EQ(p.size(), s.svg) << s.scale;
    }
    QPixmap missing(4, 4);
    EXPECT_FALSE(loadStylePixmap(missing, ":/pictures/none.svg"));
    EXPECT_FALSE(missing.isNull()) << "a failed SVG load leaves the pixmap";
    EXPECT_EQ(loadScaledPixmap(1.5, ":/pictures/square16.png", QSize(10, 20)).size(), QSize(15, 30));
    QPixmap fixed;
    ASSERT_TRUE(loadPixmapFile(fixed, ":/pictures/square20.svg", QSize(32, 32)));
    EXPECT_EQ(fixed.size(), QSize(32, 32));
    const QPixmap faded = fadedPixmap(0.25, loadScaledPixmap(1.0, ":/pictures/square16.png", QSize()));
    EXPECT_NEAR(qAlpha(faded.toImage().pixel(3, 3)), 64, 1);
    StyleTest::installSkin("ModernGray", 1.0);
}

TEST(StyleImages, Cursors)
{
    for (double scale : {1.0, 2.0}) {
        StyleTest::installSkin("ModernGray", scale);
        const QCursor fixed = cursor("test-arrow20.svg", 3, 4, QSize(32, 32));
        EXPECT_EQ(fixed.pixmap().size(), QSize(32, 32)) << "a requested size holds at every scale";
        EXPECT_EQ(fixed.hotSpot(), QPoint(3, 4)) << "hot spot not scaled";
        EXPECT_EQ(cursor("test-arrow20.svg", 0, 0).pixmap().width(), int(20 * scale));
    }
    EXPECT_EQ(cursor("test-arrow20.SVG", 0, 0, QSize(32, 32)).pixmap().size(), QSize(20, 20))
        << "upper-case SVG goes through the image loader, as stored";
    EXPECT_EQ(cursor("no-such-cursor.png", 0, 0).shape(), Qt::ArrowCursor);
    StyleTest::installSkin("ModernGray", 1.0);
}

TEST(StyleIcons, StatePicturesFillTheIconSlots)
{
    StyleTest::installSkin("ModernGray");
    const QSize s(16, 16);
    const QIcon svgPair = iconByPrefix("testicons/svgpair");
    ASSERT_FALSE(svgPair.isNull());
    EXPECT_EQ(centre(svgPair.pixmap(s, QIcon::Normal, QIcon::Off)), qRgb(255, 0, 0));
    EXPECT_EQ(centre(svgPair.pixmap(s, QIcon::Active, QIcon::Off)), qRgb(0, 0, 255));
    EXPECT_EQ(centre(svgPair.pixmap(s, QIcon::Selected, QIcon::Off)), qRgb(0, 0, 255)) << "pressed: hovered";
    EXPECT_EQ(centre(svgPair.pixmap(s, QIcon::Active, QIcon::On)), qRgb(0, 0, 255));
    EXPECT_NEAR(qAlpha(centre(svgPair.pixmap(s, QIcon::Disabled, QIcon::Off))), 64, 1) << "faded normal";

    const QIcon plain = iconByPrefix("testicons/plain");
    EXPECT_EQ(centre(plain.pixmap(QSize(8, 8), QIcon::Active, QIcon::Off)), qRgb(0, 0, 255));
    const QIcon noHover = iconByPrefix("testicons/nohover");
    EXPECT_EQ(centre(noHover.pixmap(QSize(8, 8), QIcon::Active, QIcon::Off)), qRgb(255, 0, 0));
    const QIcon both = iconByPrefix("testicons/both");
    EXPECT_EQ(both.actualSize(QSize(512, 512)), QSize(8, 8)) << "the plain PNG set wins";
    EXPECT_EQ(centre(both.pixmap(QSize(8, 8))), qRgb(255, 0, 0));
}

TEST(StyleIcons, FallbackFoldersAndWarnings)
{
    WarningCatcher warnings;
    StyleTest::installSkin("ModernGray");
    EXPECT_FALSE(iconByPrefix("testicons/onlymid").isNull()) << "ModernGray falls back to the grey folder";
    StyleTest::installSkin("DarkStyle");
    EXPECT_TRUE(iconByPrefix("testicons/onlymid").isNull());
    EXPECT_TRUE(warnings.messages().contains("Style::loadIconForEngine('testicons/onlymid') is failed\n"));
    EXPECT_TRUE(iconByPrefix(":/nothing/here").isNull());
    EXPECT_TRUE(warnings.messages().contains("Style::iconByPrefixAbs(':/nothing/here-normal.png') is failed\n"));
}

TEST(StyleIcons, IconsFollowSkinAndScale)
{
    StyleTest::installSkin("ModernGray");
    QPushButton button;
    setButtonIcons(&button, "testicons/follow", "ToolButton", QSize(8, 8));
    EXPECT_EQ(button.property("zeltoIcon").toString(), "testicons/follow");
    EXPECT_EQ(centre(button.icon().pixmap(QSize(8, 8))), qRgb(255, 0, 0));
    StyleTest::installSkin("ModernStyle");
    EXPECT_EQ(centre(button.icon().pixmap(QSize(8, 8))), qRgb(0, 0, 255)) << "the new skin's picture";
    StyleTest::installSkin("ModernStyle", 1.5);
    EXPECT_EQ(button.icon().actualSize(QSize(512, 512)), QSize(12, 12)) << "made at 1.5 times the size";
    StyleTest::installSkin("ModernGray", 1.0);

    QToolButton shaped;
    shaped.setIcon(iconByPrefix("testicons/plain"));
    setButtonIcon(&shaped, "ToolButton");
    EXPECT_EQ(shaped.iconSize(), QSize(8, 8)) << "the natural size";
    EXPECT_EQ(shaped.property("zeltoShape").toString(), "ToolButton");
}

TEST(ZeltoStyle, PicturesFallBackToTheDarkAndClassicFolders)
{
    const struct {
        const char* skin;
        QRgb expected; // the grip's dot colour shows which folder served
    } cases[] = {
        {"ModernGray", qRgb(150, 150, 150)}, {"MidStyle", qRgb(150, 150, 150)}, {"ModernStyle", qRgb(90, 90, 90)}};
    for (const auto& c : cases) {
        ZeltoStyle* skin = StyleTest::installSkin(c.skin);
        QPixmap p;
        ASSERT_TRUE(skin->loadIcon("skin/statusbar-resizeico.png", p)) << c.skin;
        EXPECT_EQ(p.toImage().pixel(20, 20), c.expected) << c.skin;
        QPixmap cached;
        EXPECT_TRUE(QPixmapCache::find(skin->resourcePath() + "skin/statusbar-resizeico.png", &cached))
            << "cached under the skin's own path";
        EXPECT_FALSE(skin->loadIcon("skin/no-such-picture.png", p));
    }
}

TEST(ZeltoStyle, BusyAnimationRunsWhileBarsShow)
{
    ZeltoStyle* skin = StyleTest::installSkin("ModernGray");
    QProgressBar a, b;
    for (QProgressBar* bar : {&a, &b})
        bar->setRange(0, 0);
    a.show();
    b.show();
    EXPECT_NE(skin->animationTimerId(), 0);
    a.hide();
    EXPECT_NE(skin->animationTimerId(), 0);
    b.hide();
    EXPECT_EQ(skin->animationTimerId(), 0);
}

TEST(ZeltoStyle, FakeDisabledIconsAreNotGreyed)
{
    ZeltoStyle* skin = StyleTest::installSkin("ModernGray");
    QPixmap red(8, 8);
    red.fill(Qt::red);
    QStyleOption option;
    option.palette.setColor(QPalette::Disabled, QPalette::WindowText,
                            option.palette.color(QPalette::Active, QPalette::WindowText));
    EXPECT_EQ(skin->generatedIconPixmap(QIcon::Disabled, red, &option).toImage().pixel(2, 2), qRgb(255, 0, 0));
    QStyleOption plain;
    plain.palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    EXPECT_NE(skin->generatedIconPixmap(QIcon::Disabled, red, &plain).toImage().pixel(2, 2), qRgb(255, 0, 0));
}
