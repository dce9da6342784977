#include "ColorSet.h"

#include "kernel/SettingsGroup.h"
#include "kernel/ZeltoApplication.h"

namespace Zelto {
namespace GUI {

using DataStorage::ColorExchange;

namespace {
const QString kGroup = QStringLiteral("Components/SharedColorSet");
const QString kCustom = QStringLiteral("customColors");
} // namespace

std::shared_ptr<ColorSet> ColorSet::instance()
{
    static std::weak_ptr<ColorSet> live;
    if (std::shared_ptr<ColorSet> held = live.lock())
        return held;
    std::shared_ptr<ColorSet> made(new ColorSet);
    live = made;
    return made;
}

ColorSet::ColorSet()
    : m_foreground(ColorExchange::fromQColor(Qt::black)), m_background(ColorExchange::fromQColor(Qt::white)),
      m_custom(CustomCount)
{
    load();
}

ColorSet::~ColorSet() { save(); }

void ColorSet::load()
{
    ZeltoApplication* app = ZeltoApplication::instance();
    if (!app)
        return;
    const SettingsGroupRO group(app->settings(), kGroup);
    m_foreground = ColorExchange::load(group, QStringLiteral("ForegroundColor"), ColorExchange::fromQColor(Qt::black));
    m_background = ColorExchange::load(group, QStringLiteral("BackgroundColor"), ColorExchange::fromQColor(Qt::white));
    const SettingsGroupRO custom(group, kCustom);
    for (int i = 1; i <= CustomCount; ++i) {
        CustomColorSlot& slot = m_custom[size_t(i - 1)];
        const QString n = QString::number(i);
        slot.drawed = custom.value(n + QStringLiteral("/drawed"), 0u).toUInt();
        if (slot.isEmpty())
            continue;
        slot.name = custom.value(n + QStringLiteral("/name")).toString();
        slot.color = ColorExchange::load(custom, n, ColorExchange::fromQColor(QColor(0, 0, 0, 0)));
    }
}

void ColorSet::save() const
{
    ZeltoApplication* app = ZeltoApplication::instance();
    if (!app)
        return;
    SettingsGroupRW group(app->settings(), kGroup);
    ColorExchange::save(group, QStringLiteral("ForegroundColor"), m_foreground);
    ColorExchange::save(group, QStringLiteral("BackgroundColor"), m_background);
    group.remove(kCustom);
    SettingsGroupRW custom(group, kCustom);
    for (int i = 1; i <= CustomCount; ++i) {
        const CustomColorSlot& slot = m_custom[size_t(i - 1)];
        const QString n = QString::number(i);
        if (!slot.isEmpty()) {
            ColorExchange::save(custom, n, slot.color);
            custom.setValue(n + QStringLiteral("/name"), slot.name);
        }
        custom.setValue(n + QStringLiteral("/drawed"), slot.drawed);
    }
}

void ColorSet::setForegroundColor(const ColorExchange& color)
{
    if (color.isEqual(m_foreground, true))
        return;
    m_foreground = color;
    emit foregroundChanged(color);
}

void ColorSet::setBackgroundColor(const ColorExchange& color)
{
    if (color.isEqual(m_background, true))
        return;
    m_background = color;
    emit backgroundChanged(color);
}

void ColorSet::setCustomColor(int index, const ColorExchange& color)
{
    if (index < 0 || index >= CustomCount)
        return;
    CustomColorSlot& slot = m_custom[size_t(index)];
    const quint32 argb = color.toQColor().rgba();
    const quint32 alpha = argb >> 24, oldAlpha = slot.drawed >> 24;
    if (alpha != oldAlpha) {
        if (alpha == 0) {
            slot.drawed = 0;
            emit customChanged(index);
            return;
        }
    } else if (alpha == 0 || color.isEqual(slot.color, true)) {
        return;
    }
    slot.drawed = argb;
    slot.color = color;
    emit customChanged(index);
}

} // namespace GUI
} // namespace Zelto
