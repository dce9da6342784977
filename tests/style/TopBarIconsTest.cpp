// The effect window's top-bar buttons, the effects' tool palettes, the
// frameless dialogs' title buttons and the box and roll-up toggles name
// their pictures relative to the skin folder; every installed skin has to
// find each of them (its own folder or a fallback), or the buttons show
// empty squares and the palette clipped text.

#include "StyleTestSupport.h"

#include "style/ModernStyle.h"
#include "style/OldStyle.h"
#include "style/StyleIcons.h"
#include "style/StyleBase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyleOptionSizeGrip>
#include <QToolButton>

#include <iterator>
#include <QPainter>

namespace {

const char* const kTopBarIcons[] = {
    "topbar/click_me",     "topbar/open",          "topbar/save",          "topbar/print",  "topbar/newdoc",
    "topbar/load_preset",  "topbar/save_preset",   "topbar/load_outlines", "topbar/save_outlines",
    "topbar/strokes",      "topbar/undo",          "topbar/redo",          "topbar/run",    "topbar/ok",
    "topbar/help",         "topbar/info",          "topbar/settings",      "topbar/notifications"};

const char* const kToolIcons[] = {"tools/smart_brush",   "tools/ns_linepen",   "tools/pencil_blue", "tools/erase",
                                  "tools/paint_bucket",  "tools/transform",    "tools/history_brush", "tools/hand",
                                  "tools/zoom",          "tools/strelka",      "tools/ns_shield",   "tools/SnowFlake",
                                  "tools/brush_star",    "tools/brush_galaxy"};

// The skins' standard icons (message boxes, file dialogs, arrows).
const char* const kStandardIcons[] = {"std/MessageBoxInformation", "std/MessageBoxWarning", "std/MessageBoxCritical",
                                      "std/MessageBoxQuestion",    "std/to_parent",         "std/new_folder",
                                      "std/view_detail",           "std/view_thumb",        "std/view_list",
                                      "std/arrow_back",            "std/arrow_forward"};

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
    names.insert(names.end(), std::begin(kStandardIcons), std::end(kStandardIcons));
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

// Every picture the skins load by name from their folders (with the
// fallbacks to the dark and the classic folder): the indicators in every
// state, the size grip in every state, the tool-bar handles and, for the
// modern skins, the drop-down arrows.
TEST(SkinPictures, EveryNameTheSkinsAskForResolves)
{
    std::vector<QByteArray> names = {"skin/statusbar-resizeico.png",      "skin/statusbar-resizeico-hover.svg",
                                     "skin/statusbar-resizeico-clicked.svg", "skin/statusbar-resizeico-disabled.svg",
                                     "skin/toolbar-handle.png",           "skin/toolbar-handle-simple.png"};
    for (const char* state : {"", "-disabled", "-clicked", "-hovered"}) {
        for (const char* kind : {"partial", "checked", "normal"})
            names.push_back(QByteArray("skin/checkbox-") + kind + state + ".svg");
        for (const char* kind : {"checked", "normal"})
            names.push_back(QByteArray("skin/radiobutton-") + kind + state + ".svg");
    }
    for (const QString& name : Style::styleNames()) {
        Style::ZeltoStyle* skin = StyleTest::installSkin(name);
        ASSERT_TRUE(skin) << name.toStdString();
        for (const QByteArray& picture : names) {
            QPixmap pixmap;
            EXPECT_TRUE(skin->loadIcon(picture.constData(), pixmap) && !pixmap.isNull())
                << picture.constData() << " under " << name.toStdString();
        }
        if (Style::isModern()) {
            for (const char* state : {"normal", "checked", "disabled"})
                EXPECT_TRUE(QFile::exists(Style::arrowPicturePath(state))) << state << " under " << name.toStdString();
        }
        // The standard icons come from the skin's pictures, not Qt's.
        const QStyle::StandardPixmap standard[] = {
            QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,    QStyle::SP_MessageBoxCritical,
            QStyle::SP_MessageBoxQuestion,    QStyle::SP_FileDialogToParent,   QStyle::SP_FileDialogNewFolder,
            QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogListView,
            QStyle::SP_ArrowBack,             QStyle::SP_ArrowForward};
        static_assert(std::size(standard) == std::size(kStandardIcons));
        for (size_t i = 0; i < std::size(standard); ++i) {
            QToolButton button;
            EXPECT_FALSE(skin->standardIcon(standard[i], nullptr, &button).isNull());
            EXPECT_EQ(button.property("zeltoIcon").toString(), kStandardIcons[i]) << name.toStdString();
        }
    }
    // The old look is the platform's style with its own slider pictures.
    StyleTest::installSkin("ZeltoOldStyle");
    auto* old = qobject_cast<Style::ZeltoOldStyle*>(QApplication::style());
    ASSERT_TRUE(old);
    for (const char* picture : {"skin/slider_brush.png", "skin/slider_blue_brush.png", "skin/slider_grey_brush.png",
                                "skin/slider_left_brush.png", "skin/slider_right_brush.png"}) {
        QPixmap pixmap;
        EXPECT_TRUE(old->loadPixmap(picture, pixmap) && !pixmap.isNull()) << picture;
    }
    StyleTest::installSkin("ModernGray");
}

// The size grip's four states, drawn by each skin for a person to compare.
TEST(SkinPictures, SizeGripStatesSheet)
{
    const QStringList skins = installedSkins();
    const QStyle::State states[] = {QStyle::State_Enabled, QStyle::State_Enabled | QStyle::State_MouseOver,
                                    QStyle::State_Enabled | QStyle::State_Sunken, QStyle::State_None};
    constexpr int kCell = 32, kLabel = 120;
    QImage sheet(kLabel + kCell * 4, kCell * skins.size(), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 0;
    for (const QString& name : skins) {
        StyleTest::installSkin(name);
        QStyle* skin = QApplication::style();
        painter.fillRect(0, y, sheet.width(), kCell, QApplication::palette().color(QPalette::Window));
        painter.setPen(QApplication::palette().color(QPalette::WindowText));
        painter.drawText(QRect(4, y, kLabel - 4, kCell), Qt::AlignVCenter, name);
        for (int i = 0; i < 4; ++i) {
            QStyleOptionSizeGrip grip;
            grip.state = states[i];
            grip.rect = QRect(kLabel + i * kCell + 4, y + 9, 21, 16);
            const QImage before = sheet.copy(grip.rect.adjusted(0, -5, 0, 0));
            skin->drawControl(QStyle::CE_SizeGrip, &grip, &painter, nullptr);
            painter.end();
            EXPECT_NE(sheet.copy(grip.rect.adjusted(0, -5, 0, 0)), before) << "state " << i << " under "
                                                                           << name.toStdString();
            painter.begin(&sheet);
        }
        y += kCell;
    }
    painter.end();
    EXPECT_TRUE(sheet.save(StyleTest::artifactDir() + "/skin-size-grips.png"));
    StyleTest::installSkin("ModernGray");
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
