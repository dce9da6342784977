#include "style/StyleBase.h"

#include "style/DrawingTools.h"
#include "style/PaletteFile.h"
#include "style/Scaling.h"
#include "style/StyleIcons.h"
#include "style/StyleImages.h"
#include "style/StyleLog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSlider>
#include <QSplitterHandle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimerEvent>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QXmlStreamReader>

#include <exception>
#include <mutex>

// The skins' palette files and pictures are compiled into this library; a
// static library registers its resource bundle by hand, once.
static void initStyleResources() { Q_INIT_RESOURCE(styles); }

namespace Zelto {
namespace Style {

namespace {

constexpr int kAnimationInterval = 40;

// Reads one palette file of the skin; a missing or broken file leaves the
// result as it was and says so in the debug log.
template <class Result, class Reader> void readSkinFile(const QString& path, Result& result, Reader read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(styleLog()) << "Can not find standard palette file:" << path;
        return;
    }
    try {
        QXmlStreamReader xml(&file);
        result = read(xml, result);
    } catch (const std::exception&) {
        qCDebug(styleLog()) << "Can not parse standard palette file:" << path;
    }
}

bool hoverClass(const QWidget* w, bool includeToolButton)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QSplitterHandle*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QScrollBar*>(w) || qobject_cast<const QSlider*>(w) || qobject_cast<const QSizeGrip*>(w) ||
           qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ||
           (includeToolButton && qobject_cast<const QToolButton*>(w));
}

} // namespace

void ensureStyleResources()
{
    static std::once_flag once;
    std::call_once(once, initStyleResources);
}

bool inheritsDockHandle(const QWidget* w)
{
    return w->inherits("QWorkspaceTitleBar") || w->inherits("QDockSeparator") || w->inherits("QDockWidgetSeparator") ||
           w->inherits("Q3DockWindowResizeHandle");
}

bool hoverWidget(const QWidget* w, bool includeToolButton) { return hoverClass(w, includeToolButton); }

ZeltoStyle::ZeltoStyle()
{
    setObjectName(QStringLiteral("ZeltoStyle"));
    setProperty("ResourcePath", QStringLiteral(":/Styles/ZeltoStyle/"));
    ensureStyleResources();
}

ZeltoStyle::~ZeltoStyle() = default;

QString ZeltoStyle::resourcePath() const { return property("ResourcePath").toString(); }

const CustomColorMap& ZeltoStyle::customColors() const
{
    if (!m_customColors) {
        m_customColors = std::make_unique<CustomColorMap>();
        readSkinFile(resourcePath() + QLatin1String("Extended.palette"), *m_customColors,
                     [](QXmlStreamReader& xml, const CustomColorMap& base) { return readCustomColors(xml, base); });
    }
    return *m_customColors;
}

QPalette ZeltoStyle::standardPalette() const
{
    if (!m_standardPalette) {
        m_standardPalette = std::make_unique<QPalette>();
        readSkinFile(resourcePath() + QLatin1String("Standard.palette"), *m_standardPalette,
                     [](QXmlStreamReader& xml, const QPalette& base) { return readStandardPalette(xml, base); });
    }
    return *m_standardPalette;
}

QColor ZeltoStyle::color(int role, const QColor& fallback) const
{
    return colorFromMap(customColors(), role, fallback);
}

bool ZeltoStyle::loadIcon(const char* name, QPixmap& pixmap) const
{
    const QString relative = QString::fromUtf8(name);
    const QString key = resourcePath() + relative;
    if (QPixmapCache::find(key, &pixmap))
        return true;
    bool loaded = loadStylePixmap(pixmap, key);
    const QStyle* installed = QApplication::style();
    const QString installedName = installed ? installed->objectName() : QString();
    if (!loaded && (installedName == QLatin1String("ModernGray") || installedName == QLatin1String("MidStyle")))
        loaded = loadStylePixmap(pixmap, QStringLiteral(":/Styles/DarkStyle/") + relative);
    if (!loaded)
        loaded = loadStylePixmap(pixmap, QStringLiteral(":/Styles/ZeltoStyle/") + relative);
    if (!loaded)
        return false;
    QPixmapCache::insert(key, pixmap);
    return true;
}

QPixmap ZeltoStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap, const QStyleOption* option) const
{
    if (mode == QIcon::Disabled && option &&
        option->palette.color(QPalette::Active, QPalette::WindowText) ==
            option->palette.color(QPalette::Disabled, QPalette::WindowText))
        mode = QIcon::Active;
    return QCommonStyle::generatedIconPixmap(mode, pixmap, option);
}

void ZeltoStyle::polish(QApplication* app)
{
    scaleApplicationFont(app);
    QCommonStyle::polish(app);
}

void ZeltoStyle::polishTopBar(QWidget* widget) const
{
    if (widget->property("zeltoShape").toString() != QLatin1String(Shape::TopBar))
        return;
    widget->setContentsMargins(0, 0, 0, 0);
    if (auto* frame = qobject_cast<QFrame*>(widget))
        frame->setFrameStyle(QFrame::NoFrame | QFrame::Plain);
    QPalette palette = widget->palette();
    const QColor window = color(TopBarBackground, palette.color(QPalette::Window));
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(window));
    palette.setBrush(QPalette::All, QPalette::WindowText, QBrush(Qt::white));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void ZeltoStyle::polishButtonIcon(QWidget* widget) const
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button)
        return;
    const QString name = button->property("zeltoIcon").toString();
    if (name.isEmpty())
        return;
    if (button->icon().isNull())
        button->setIcon(iconByPrefix(name, button->property("zeltoIconSize").toSize()));
    if (!button->icon().isNull() && !button->property("zeltoShape").toString().isEmpty())
        button->setIconSize(button->icon().actualSize(QSize(512, 512), QIcon::Normal, QIcon::Off));
}

void ZeltoStyle::polish(QWidget* widget)
{
    polishTopBar(widget);
    polishButtonIcon(widget);
    if (hoverClass(widget, true) || inheritsDockHandle(widget))
        widget->setAttribute(Qt::WA_Hover, true);
    if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QToolBar*>(widget) ||
        qobject_cast<QToolBar*>(widget->parentWidget()))
        widget->setBackgroundRole(QPalette::Window);
    if (qobject_cast<QProgressBar*>(widget))
        widget->installEventFilter(this);
    applyScaleToWidget(widget, false);
}

void ZeltoStyle::unpolish(QWidget* widget)
{
    if (hoverClass(widget, false) || inheritsDockHandle(widget))
        widget->setAttribute(Qt::WA_Hover, false);
    if (qobject_cast<QMenuBar*>(widget) || qobject_cast<QToolBox*>(widget) || qobject_cast<QToolBar*>(widget) ||
        qobject_cast<QToolBar*>(widget->parentWidget()))
        widget->setBackgroundRole(QPalette::Button);
    if (qobject_cast<QProgressBar*>(widget))
        widget->removeEventFilter(this);
}

QIcon ZeltoStyle::standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const
{
    static const struct {
        StandardPixmap sp;
        const char* name;
    } icons[] = {{SP_MessageBoxInformation, "std/MessageBoxInformation"},
                 {SP_MessageBoxWarning, "std/MessageBoxWarning"},
                 {SP_MessageBoxCritical, "std/MessageBoxCritical"},
                 {SP_MessageBoxQuestion, "std/MessageBoxQuestion"},
                 {SP_FileDialogToParent, "std/to_parent"},
                 {SP_FileDialogNewFolder, "std/new_folder"},
                 {SP_FileDialogDetailedView, "std/view_detail"},
                 {SP_FileDialogContentsView, "std/view_thumb"},
                 {SP_FileDialogListView, "std/view_list"},
                 {SP_ArrowBack, "std/arrow_back"},
                 {SP_ArrowForward, "std/arrow_forward"}};
    for (const auto& entry : icons) {
        if (entry.sp != sp)
            continue;
        const QIcon icon = iconByPrefix(QString::fromLatin1(entry.name), QSize());
        if (icon.isNull())
            break;
        if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            const_cast<QAbstractButton*>(button)->setProperty("zeltoIcon", QString::fromLatin1(entry.name));
        return icon;
    }
    return QCommonStyle::standardIcon(sp, option, widget);
}

void ZeltoStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                              const QString& text, QPalette::ColorRole textRole) const
{
    if (text.isEmpty())
        return;
    QPen savedPen;
    if (textRole != QPalette::NoRole) {
        savedPen = painter->pen();
        painter->setPen(QPen(pal.brush(textRole), savedPen.widthF()));
    }
    const QRect r = rect.adjusted(0, -1, 0, 0);
    if (!enabled) {
        if (proxy()->styleHint(SH_DitherDisabledText)) {
            QRect bounds;
            painter->drawText(r, flags, text, &bounds);
            painter->fillRect(bounds, QBrush(painter->background().color(), Qt::Dense5Pattern));
            return;
        }
        if (proxy()->styleHint(SH_EtchDisabledText)) {
            const QColor inactive =
                pal.color(QPalette::Inactive, textRole == QPalette::NoRole ? QPalette::WindowText : textRole);
            const bool dark = 11 * inactive.red() + 16 * inactive.green() + 5 * inactive.blue() < 4512;
            const QPen previous = painter->pen();
            painter->setPen(dark ? pal.color(QPalette::Light) : QColor(180, 180, 180));
            const double d = (m_uiScale - 1) / 2 + 1;
            painter->drawText(QRectF(r).translated(d, d), flags, text);
            painter->setPen(previous);
        }
    }
    painter->drawText(r, flags, text);
    if (textRole != QPalette::NoRole)
        painter->setPen(savedPen);
}

bool ZeltoStyle::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (auto* bar = qobject_cast<QProgressBar*>(watched)) {
            m_animatedBars.append(bar);
            if (m_animatedBars.size() == 1) {
                m_animationClock.start();
                m_animationTimerId = startTimer(kAnimationInterval, Qt::CoarseTimer);
            }
        }
        break;
    case QEvent::Destroy:
    case QEvent::Hide:
        if (!m_animatedBars.isEmpty()) {
            m_animatedBars.removeAll(static_cast<QProgressBar*>(watched));
            if (m_animatedBars.isEmpty() && m_animationTimerId) {
                killTimer(m_animationTimerId);
                m_animationTimerId = 0;
            }
        }
        break;
    default:
        break;
    }
    return false;
}

void ZeltoStyle::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_animationTimerId) {
        m_animateStep = int(m_animationClock.elapsed() / kAnimationInterval);
        for (QProgressBar* bar : m_animatedBars)
            if (bar->minimum() == 0 && bar->maximum() == 0)
                bar->update();
    }
    event->ignore();
}

DarkStyle::DarkStyle()
{
    setObjectName(QStringLiteral("DarkStyle"));
    setProperty("ResourcePath", QStringLiteral(":/Styles/DarkStyle/"));
}

MidStyle::MidStyle()
{
    setObjectName(QStringLiteral("MidStyle"));
    setProperty("ResourcePath", QStringLiteral(":/Styles/MidStyle/"));
}

} // namespace Style
} // namespace Zelto
