#include "style/StyleIcons.h"

#include "style/StyleBase.h"
#include "style/StyleImages.h"

#include "style/StyleLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>

namespace Zelto {
namespace Style {

namespace {

constexpr double kDisabledOpacity = 0.25;

QString installedFolder()
{
    const QStyle* style = QApplication::style();
    return style ? style->property("ResourcePath").toString() : QString();
}

// The pictures of one state family ("-normal" or "-checked"): hovered falls
// back to the base picture, pressed to hovered; a missing disabled picture
// is the base faded when the set asks for it.
struct StatePictures {
    QPixmap base, hovered, pressed, disabled;
};

void completeFallbacks(StatePictures& p)
{
    if (p.hovered.isNull())
        p.hovered = p.base;
    if (p.pressed.isNull())
        p.pressed = p.hovered;
}

template <class Load> StatePictures loadStates(Load load, const char* family, const char* ext, bool fadeDisabled)
{
    auto name = [&](const char* state) { return QLatin1String(family) + QLatin1String(state) + QLatin1String(ext); };
    StatePictures p;
    p.base = load(name(""));
    if (p.base.isNull())
        return p;
    p.hovered = load(name("-hovered"));
    p.pressed = load(name("-clicked"));
    p.disabled = load(name("-disabled"));
    completeFallbacks(p);
    if (p.disabled.isNull() && fadeDisabled)
        p.disabled = fadedPixmap(kDisabledOpacity, p.base);
    return p;
}

// Normal, hovered, pressed and disabled slots; the plain PNG set keeps its
// pressed picture in (Active, On) and has no checked pictures.
void addStates(QIcon& icon, const StatePictures& p, QIcon::State state, bool plainSet)
{
    icon.addPixmap(p.base, QIcon::Normal, state);
    icon.addPixmap(p.hovered, QIcon::Active, state);
    if (plainSet)
        icon.addPixmap(p.pressed, QIcon::Active, QIcon::On);
    else
        icon.addPixmap(p.pressed, QIcon::Selected, state);
    if (!p.disabled.isNull())
        icon.addPixmap(p.disabled, QIcon::Disabled, state);
}

// The SVG and the state PNG sets: "-normal..." pictures, then "-checked...";
// without a checked picture the pressed one also shows checked and hovered.
template <class Load> QIcon stateSet(Load load, const QString& prefix, const char* ext, bool svg, bool warn)
{
    const char* failure =
        svg ? "Style::iconByPrefixAbsSvg('%s') is failed\n" : "Style::iconByPrefixAbs('%s') is failed\n";
    const StatePictures normal = loadStates(load, "-normal", ext, svg);
    if (normal.base.isNull()) {
        if (warn)
            styleWarning(failure, prefix + QLatin1String("-normal") + QLatin1String(ext));
        return QIcon();
    }
    QIcon icon;
    addStates(icon, normal, QIcon::Off, false);
    const QString checkedPath = prefix + QLatin1String("-checked") + QLatin1String(ext);
    const StatePictures checked = loadStates(load, "-checked", ext, svg);
    if (checked.base.isNull()) {
        if (svg && warn && QFile::exists(checkedPath))
            styleWarning(failure, checkedPath);
        icon.addPixmap(normal.pressed, QIcon::Active, QIcon::On);
        return icon;
    }
    addStates(icon, checked, QIcon::On, false);
    return icon;
}

// Renders an SVG picture when its file exists and loads.
QPixmap svgPicture(const QString& path, double f, const QSize& size)
{
    if (!QFile::exists(path))
        return QPixmap();
    QSvgRenderer renderer;
    if (!renderer.load(path))
        return QPixmap();
    return renderSvg(f, renderer, size);
}

QStringList fallbackFolders(const QString& styleName)
{
    if (styleName == QLatin1String("ModernGray"))
        return {QStringLiteral(":/Styles/DarkStyle/"), QStringLiteral(":/Styles/MidStyle/"),
                QStringLiteral(":/Styles/ZeltoStyle/")};
    if (styleName == QLatin1String("MidStyle"))
        return {QStringLiteral(":/Styles/DarkStyle/"), QStringLiteral(":/Styles/ZeltoStyle/")};
    if (styleName == QLatin1String("ZeltoStyle"))
        return {};
    return {QStringLiteral(":/Styles/ZeltoStyle/")};
}

} // namespace

QIcon iconByPrefixAbs(const QString& prefix, const QSize& size, bool warn)
{
    if (prefix.isEmpty())
        return QIcon();
    const double f = scaleFactor();
    auto png = [&](const QString& suffix) { return loadScaledPixmap(f, prefix + suffix, size); };
    const QPixmap plain = png(QStringLiteral(".png"));
    if (!plain.isNull()) {
        StatePictures p{plain, png(QStringLiteral("-hover.png")), png(QStringLiteral("-clicked.png")),
                        png(QStringLiteral("-disabled.png"))};
        completeFallbacks(p);
        QIcon icon;
        addStates(icon, p, QIcon::Off, true);
        return icon;
    }
    if (QFile::exists(prefix + QLatin1String("-normal.svg")))
        return stateSet([&](const QString& suffix) { return svgPicture(prefix + suffix, f, size); }, prefix, ".svg",
                        true, warn);
    return stateSet(png, prefix, ".png", false, warn);
}

QIcon loadIconForEngine(const QString& prefix, const QSize& size)
{
    QIcon icon = iconByPrefixAbs(installedFolder() + prefix, size, false);
    if (icon.isNull()) {
        const QStyle* style = QApplication::style();
        const QString name = style ? style->objectName() : QString();
        for (const QString& folder : fallbackFolders(name)) {
            icon = iconByPrefixAbs(folder + prefix, size, false);
            if (!icon.isNull())
                break;
        }
    }
    if (icon.isNull())
        styleWarning("Style::loadIconForEngine('%s') is failed\n", prefix);
    return icon;
}

StyleIconEngine::StyleIconEngine(const QString& prefix, const QSize& size)
    : m_folder(installedFolder()), m_prefix(prefix), m_scale(scaleFactor()), m_size(size)
{
    m_icon = loadIconForEngine(m_prefix, m_size);
}

StyleIconEngine::~StyleIconEngine() = default;

void StyleIconEngine::refresh()
{
    const QString folder = installedFolder();
    const double scale = scaleFactor();
    if (folder == m_folder && scale == m_scale)
        return;
    m_folder = folder;
    m_scale = scale;
    m_icon = loadIconForEngine(m_prefix, m_size);
}

void StyleIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    refresh();
    m_icon.paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize StyleIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    refresh();
    return m_icon.actualSize(size, mode, state);
}

QPixmap StyleIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    refresh();
    return m_icon.pixmap(size, mode, state);
}

QIconEngine* StyleIconEngine::clone() const { return new StyleIconEngine(*this); }

QIcon iconByPrefix(const QString& name, const QSize& size)
{
    if (isAbsoluteStyleName(name))
        return iconByPrefixAbs(name, size, true);
    auto* engine = new StyleIconEngine(name, size);
    if (!engine->loaded()) {
        delete engine;
        return QIcon();
    }
    return QIcon(engine);
}

void setButtonIcon(QWidget* widget, const char* shape)
{
    if (!widget)
        return;
    widget->setProperty("zeltoShape", QString::fromLatin1(shape));
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button && !button->icon().isNull())
        button->setIconSize(button->icon().actualSize(QSize(512, 512), QIcon::Normal, QIcon::Off));
}

void setButtonIcons(QAbstractButton* button, const char* iconName, const char* shape, const QSize& size)
{
    if (!button)
        return;
    button->setProperty("zeltoShape", QString::fromLatin1(shape));
    button->setProperty("zeltoIcon", QString::fromLatin1(iconName));
    button->setProperty("zeltoIconSize", size);
    button->setIconSize(button->iconSize()); // keep; the polish sets the natural size
    button->setIcon(iconByPrefix(QString::fromLatin1(iconName), size));
}

} // namespace Style
} // namespace Zelto
