#include "filters/tools/PenTypes.h"

#include <algorithm>

namespace Zelto::Document::Filters {

PenSlots::PenSlots()
    : m_size(kSlotCount, 100), m_hardness(kSlotCount, 100), m_pressure(kSlotCount, 100), m_opacity(kSlotCount, 100)
{
}

int PenSlots::valueOf(const std::vector<int>& list, int slot)
{
    return slot >= 0 && std::size_t(slot) < list.size() ? list[std::size_t(slot)] : 100;
}

void PenSlots::ensureSlot(int slot)
{
    if (slot < 0)
        return;
    const std::size_t need = std::size_t(slot) + 1;
    for (std::vector<int>* list : {&m_size, &m_hardness, &m_pressure, &m_opacity})
        if (list->size() < need)
            list->resize(need, 100);
}

void PenSlots::setPenSize(int slot, int n)
{
    if (slot < 0)
        return;
    ensureSlot(slot);
    m_size[std::size_t(slot)] = n < 2 ? 1 : n;
}

void PenSlots::setHardness(int slot, int n)
{
    if (slot < 0)
        return;
    ensureSlot(slot);
    m_hardness[std::size_t(slot)] = std::clamp(n, 0, 100);
}

void PenSlots::setPressure(int slot, int n)
{
    if (slot < 0)
        return;
    ensureSlot(slot);
    m_pressure[std::size_t(slot)] = std::clamp(n, 1, 100);
}

void PenSlots::setOpacity(int slot, int n)
{
    if (slot < 0)
        return;
    ensureSlot(slot);
    m_opacity[std::size_t(slot)] = std::clamp(n, 1, 100);
}

void PenSlots::setPenParams(int hardness, int pressure, int opacity)
{
    setHardness(m_current, hardness);
    setPressure(m_current, pressure);
    setOpacity(m_current, opacity);
}

void PenSlots::penParams(int& hardness, int& pressure, int& opacity) const
{
    hardness = this->hardness(m_current);
    pressure = this->pressure(m_current);
    opacity = this->opacity(m_current);
}

void PenSlots::setCurrentPen(int slot)
{
    if (slot < 0 || slot == m_current)
        return;
    m_current = slot;
    ensureSlot(slot);
}

int PenSlots::penSize(int slot) const
{
    return valueOf(m_size, slot);
}

} // namespace Zelto::Document::Filters
