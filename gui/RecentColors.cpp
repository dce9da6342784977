#include "RecentColors.h"

#include "GuiStyle.h"
#include "datastorage/region/QtImage.h"
#include "kernel/SettingsGroup.h"

#include <QEvent>
#include <QHBoxLayout>

namespace Zelto {
namespace GUI {

using DataStorage::ColorExchange;

namespace {
const QString kGroup = QStringLiteral("Gradient/RecentColors");
constexpr int ChipSize = 15;
constexpr int ChipFrameRole = 11;
} // namespace

RecentColors::RecentColors(QWidget* parent, int chips) : QWidget(parent), m_frame(new QWidget(this))
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_frame);
    setCursor(DataStorage::RegionOps::loadResourceCursor("EyeDrop_32x32.png", 2, 15));

    m_frame->setMaximumSize(145, 17);
    auto* row = new QHBoxLayout(m_frame);
    row->setSpacing(1);
    row->setContentsMargins(1, 1, 1, 1);
    QPalette black = m_frame->palette();
    black.setBrush(QPalette::Window, Qt::black);
    m_frame->setPalette(black);
    m_frame->setAutoFillBackground(true);

    ColorFrameStyle frame;
    frame.color = customColor(ChipFrameRole, QColor());
    frame.width = 0;
    frame.radius = 0;
    frame.sunken = false;
    frame.innerFrame = false;
    for (int i = 1; i <= qMax(1, chips); ++i) {
        auto* chip = new ColorWidget(m_frame);
        QPalette grey = chip->palette();
        grey.setBrush(QPalette::Window, QColor(180, 180, 180, 255));
        chip->setPalette(grey);
        chip->setAutoFillBackground(true);
        chip->setFrameStyle(frame);
        chip->id = i;
        chip->clickMode = SelectOnly;
        chip->setFixedSize(ChipSize, ChipSize);
        row->addWidget(chip);
        connect(chip, &ColorWidget::colorSelected, this, &RecentColors::ColorSelected);
        m_chips.push_back(chip);
    }
    m_frame->installEventFilter(this);
}

void RecentColors::PushColor(const ColorExchange& c)
{
    const int n = int(m_chips.size());
    int target = 0;
    if (m_count != 0) {
        if (c.isEqual(m_chips[0]->color(), false) && !m_chips[0]->isEmpty())
            return;
        target = qMin(n - 1, m_count);
        for (int k = 0; k < m_count; ++k) {
            if (m_chips[k]->isEmpty() || c.isEqual(m_chips[k]->color(), false)) {
                target = k;
                break;
            }
        }
    }
    for (int k = target; k >= 1; --k)
        if (!m_chips[k - 1]->isEmpty())
            m_chips[k]->setColor(m_chips[k - 1]->color());
    m_chips[0]->setColor(c);
    if (target == m_count)
        m_count = qMin(target + 1, n);
}

bool RecentColors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_frame || event->type() != QEvent::Resize)
        return false;
    const QSize chip = m_chips.front()->size();
    const int n = int(m_chips.size());
    m_frame->setMaximumHeight(chip.height() + 2);
    m_frame->setMaximumWidth((chip.width() + 1) * n + 1);
    m_frame->layout()->setContentsMargins(1, 1, 1, 1);
    m_frame->layout()->setSpacing(1);
    return true;
}

void RecentColors::load(const SettingsGroupRO& settings)
{
    const SettingsGroupRO group(settings, kGroup);
    m_count = qBound(0, group.value(QStringLiteral("Count"), 0).toInt(), int(m_chips.size()));
    for (int i = 0; i < m_count; ++i) {
        const SettingsGroupRO point(group, QStringLiteral("Point_%1").arg(i));
        if (!point.value(QStringLiteral("Empty"), false).toBool())
            m_chips[i]->setColor(ColorExchange::load(point, QStringLiteral("Color"), ColorExchange::fromQColor(Qt::black)));
        else
            m_chips[i]->clearColor();
    }
}

void RecentColors::save(SettingsGroupRW& settings) const
{
    SettingsGroupRW group(settings, kGroup);
    group.setValue(QStringLiteral("Count"), m_count);
    for (int i = 0; i < m_count; ++i) {
        SettingsGroupRW point(group, QStringLiteral("Point_%1").arg(i));
        const bool empty = m_chips[i]->isEmpty();
        point.setValue(QStringLiteral("Empty"), empty);
        if (!empty)
            ColorExchange::save(point, QStringLiteral("Color"), m_chips[i]->color());
    }
}

} // namespace GUI
} // namespace Zelto
