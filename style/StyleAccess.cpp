#include "style/StyleBase.h"
#include "style/StyleLog.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

namespace Zelto {
namespace Style {

namespace {

constexpr int kDefaultFontPixels = 12;
constexpr int kPaletteRoles = 20; // WindowText .. ToolTipText

bool hasProperty(const QObject* o, const char* name) { return o->property(name).isValid(); }

QPalette standardPaletteOfApplication()
{
    const QStyle* style = QApplication::style();
    return style ? style->standardPalette() : QPalette();
}

void applyFakePalette(QWidget* widget, const QPalette& palette, bool recursive)
{
    if (widget->testAttribute(Qt::WA_SetPalette))
        return;
    if (hasProperty(widget, "FakeDisabled")) {
        widget->setPalette(palette);
        widget->setProperty("FakePalette", 1);
    } else if (widget->testAttribute(Qt::WA_ForceDisabled)) {
        widget->setPalette(standardPaletteOfApplication());
        widget->setProperty("FakePalette", 1);
        return;
    }
    if (!recursive)
        return;
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            applyFakePalette(w, palette, true);
}

void restoreFakePalette(QWidget* widget, bool recursive)
{
    if (hasProperty(widget, "FakePalette")) {
        widget->setPalette(QPalette());
        widget->setProperty("FakePalette", QVariant());
    }
    if (!recursive)
        return;
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            restoreFakePalette(w, true);
}

} // namespace

const QLoggingCategory& styleLog()
{
    static const QLoggingCategory category("lib.style");
    return category;
}

void styleWarning(const char* format, const QString& argument)
{
    qCWarning(styleLog()).noquote() << QString::asprintf(format, argument.toUtf8().constData());
}

ZeltoStyle* installedSkin() { return qobject_cast<ZeltoStyle*>(QApplication::style()); }

QColor colorFromMap(const CustomColorMap& map, int role, const QColor& fallback)
{
    const auto it = map.constFind(role);
    return it == map.constEnd() ? fallback : QColor::fromRgba(it.value());
}

QColor customColor(int role, const QColor& fallback)
{
    const ZeltoStyle* skin = installedSkin();
    return skin ? colorFromMap(skin->customColors(), role, fallback) : fallback;
}

double scaleFactor()
{
    const ZeltoStyle* skin = installedSkin();
    return skin ? skin->uiScale() : 1.0;
}

void scaleApplicationFont(QApplication* app)
{
    if (!app)
        return;
    const double s = scaleFactor();
    QVariant stored = app->property("FontSizeScaled");
    if (!stored.isValid()) {
        app->setProperty("FontSizeScaled", kDefaultFontPixels);
        stored = kDefaultFontPixels;
    }
    QFont font = QApplication::font();
    font.setPixelSize(int(s * stored.toInt()));
    QApplication::setFont(font);
}

bool isModern()
{
    const auto* base = dynamic_cast<const BaseStyle*>(QApplication::style());
    return base && base->styleKind() == 1;
}

Qt::WindowFlags dialogWindowFlags() { return Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint; }

void setFakeDisabled(QWidget* widget, int state, bool recursive)
{
    if (!widget || (state != 1 && state != -1))
        return;
    const int current = hasProperty(widget, "FakeDisabled") ? 1 : -1;
    if (state == current)
        return;
    if (state == -1) {
        widget->setProperty("FakeDisabled", QVariant());
        restoreFakePalette(widget, recursive);
        return;
    }
    widget->setProperty("FakeDisabled", 1);
    QPalette palette = standardPaletteOfApplication();
    for (int role = 0; role < kPaletteRoles; ++role) {
        const auto r = QPalette::ColorRole(role);
        palette.setBrush(QPalette::Disabled, r, QBrush(palette.color(QPalette::Active, r)));
    }
    applyFakePalette(widget, palette, recursive);
}

bool isFakeDisabled(const QWidget* widget, bool inherited)
{
    if (!widget)
        return false;
    const bool marked = hasProperty(widget, "FakeDisabled");
    if (widget->testAttribute(Qt::WA_ForceDisabled) && !marked)
        return false;
    inherited = inherited || marked;
    if (widget->parentWidget() && !widget->isWindow())
        return isFakeDisabled(widget->parentWidget(), inherited);
    return inherited;
}

FakeEnabledScope::FakeEnabledScope(const QStyleOption* option, const QWidget* widget)
{
    if (!option || !widget || (option->state & QStyle::State_Enabled) || !isFakeDisabled(widget))
        return;
    // The drawing entries take the option as const; the adjustment is put
    // back before the entry returns, so the caller sees its option unchanged.
    m_option = const_cast<QStyleOption*>(option);
    m_state = m_option->state;
    m_group = m_option->palette.currentColorGroup();
    m_option->state |= QStyle::State_Enabled;
    if (m_group == QPalette::Disabled)
        m_option->palette.setCurrentColorGroup(QPalette::Active);
}

FakeEnabledScope::~FakeEnabledScope()
{
    if (!m_option)
        return;
    m_option->state = m_state;
    m_option->palette.setCurrentColorGroup(m_group);
}

} // namespace Style
} // namespace Zelto
