// The effect window's top-bar buttons, the effects' tool palettes, the
// frameless dialogs' title buttons and the box and roll-up toggles name
// their pictures relative to the skin folder; every installed skin has to
// find each of them (its own folder or a fallback), or the buttons show
// empty squares and the palette clipped text.

#include "StyleTestSupport.h"

#include "style/StyleIcons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>

namespace {

const char* const kTopBarIcons[] = {
    "topbar/click_me",     "topbar/open",          "topbar/save",          "topbar/print",  "topbar/newdoc",
    "topbar/load_preset",  "topbar/save_preset",   "topbar/load_outlines", "topbar/save_outlines",
    "topbar/strokes",      "topbar/undo",          "topbar/redo",          "topbar/run",    "topbar/ok",
    "topbar/help",         "topbar/info",          "topbar/settings",      "topbar/notifications"};

const char* const kToolIcons[] = {"tools/smart_brush", "tools/ns_linepen",   "tools/pencil_blue",
                                  "tools/erase",       "tools/paint_bucket", "tools/transform",
                                  "tools/history_brush", "tools/hand",       "tools/zoom"};

QStringList installedSkins()
{
    // The classic skin is not offered in the list but can still be stored
    // in the settings.
    return Style::styleNames() << QStringLiteral("ZeltoOldStyle");
}

std::vector<const char*> allIcons()
{
    std::vector<const char*> names(std::begin(kTopBarIcons), std::end(kTopBarIcons));
    names.insert(names.end(), std::begin(kToolIcons), std::end(kToolIcons));
    return names;
}

struct Coverage {
    int opaque = 0;
    bool cornersClear = true;
};

Coverage coverage(const QImage& image)
{
    Coverage c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                ++c.opaque;
    const int w = image.width() - 1, h = image.height() - 1;
    for (const QPoint& p : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        c.cornersClear = c.cornersClear && qAlpha(image.pixel(p)) == 0;
    return c;
}

} // namespace

TEST(TopBarIcons, EveryNameResolvesUnderEverySkin)
{
    for (const QString& skin : installedSkins()) {
        StyleTest::installSkin(skin);
        for (const char* name : allIcons()) {
            SCOPED_TRACE(skin.toStdString() + " " + name);
            const QIcon icon = Style::iconByPrefix(QString::fromLatin1(name));
            ASSERT_FALSE(icon.isNull());
            // The window asks for the natural size; the top bar is laid out
            // for 24-pixel pictures.
            EXPECT_EQ(icon.actualSize(QSize(512, 512)), QSize(24, 24));
            const QImage normal = icon.pixmap(QSize(24, 24)).toImage();
            const Coverage c = coverage(normal);
            EXPECT_GT(c.opaque, 20) << "the picture draws something";
            EXPECT_LT(c.opaque, 24 * 24 / 2) << "line art, not a filled block";
            EXPECT_TRUE(c.cornersClear) << "transparent background";
            const QImage disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
            EXPECT_EQ(coverage(disabled).opaque, 0) << "the disabled look is faded";
        }
    }
    StyleTest::installSkin("ModernGray");
}

TEST(TopBarIcons, SheetOnEachSkinsBackground)
{
    const std::vector<const char*> names = allIcons();
    const QStringList skins = installedSkins();
    constexpr int kCell = 32, kLabel = 120;
    QImage sheet(kLabel + kCell * int(names.size()), kCell * 2 * skins.size(), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 0;
    for (const QString& skin : skins) {
        StyleTest::installSkin(skin);
        const QColor window = QApplication::palette().color(QPalette::Window);
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            painter.fillRect(0, y, sheet.width(), kCell, window);
            painter.setPen(text);
            painter.drawText(QRect(4, y, kLabel - 4, kCell), Qt::AlignVCenter,
                             skin + (mode == QIcon::Disabled ? QStringLiteral(" off") : QString()));
            for (size_t i = 0; i < names.size(); ++i) {
                const QIcon icon = Style::iconByPrefix(QString::fromLatin1(names[i]));
                icon.paint(&painter, QRect(kLabel + int(i) * kCell + 4, y + 4, 24, 24), Qt::AlignCenter, mode);
            }
            y += kCell;
        }
    }
    painter.end();
    StyleTest::installSkin("ModernGray");
    const QString path = QDir(StyleTest::artifactDir()).filePath(QStringLiteral("skin-topbar-and-tool-icons.png"));
    ASSERT_TRUE(sheet.save(path));
}

// The 16-pixel pictures of the frameless dialogs' close and maximize buttons,
// the box header's toggle (open: "-checked") and the roll-up bars' arrows.
TEST(TopBarIcons, TitleButtonsAndTogglesResolveUnderEverySkin)
{
    const char* const names[] = {"skin/top-icon-closew",  "skin/top-icon-maxw",    "Docking/expander",
                                 "png/expand_to_left",    "png/expand_to_right",   "png/expand_to_top",
                                 "png/expand_to_bottom"};
    for (const QString& skin : installedSkins()) {
        StyleTest::installSkin(skin);
        for (const char* name : names) {
            SCOPED_TRACE(skin.toStdString() + " " + name);
            const QIcon icon = Style::iconByPrefix(QString::fromLatin1(name), QSize(16, 16));
            ASSERT_FALSE(icon.isNull());
            const QImage off = icon.pixmap(QSize(16, 16)).toImage();
            const Coverage c = coverage(off);
            EXPECT_GT(c.opaque, 8) << "the picture draws something";
            EXPECT_LT(c.opaque, 16 * 16 / 2) << "line art, not a filled block";
            EXPECT_TRUE(c.cornersClear) << "transparent background";
        }
        // The toggle shows whether its box is open.
        const QIcon toggle = Style::iconByPrefix(QStringLiteral("Docking/expander"), QSize(16, 16));
        EXPECT_NE(toggle.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).toImage(),
                  toggle.pixmap(QSize(16, 16), QIcon::Normal, QIcon::On).toImage())
            << skin.toStdString();
    }
    StyleTest::installSkin("ModernGray");
}
