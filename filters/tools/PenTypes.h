#pragma once
// Stroke points and brush parameters shared by the pen tool, which produces
// the points and shows the brush, and the tool filter, whose pen jobs paint
// them on the work thread.

#include <QMetaType>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace Zelto::Document::Filters {

// One stroke point.
struct NodeInfo
{
    enum Kind : std::uint32_t { Begin = 1, Continue = 2, End = 3, DoubleClick = 5 };

    std::uint32_t kind = 0;
    double x = 0;
    double y = 0;
    int modifiers = 0;
    // The pen's outline mode when the point was made: 0 hard disc brush,
    // 6 soft dab brush, 7 scatter brush (see PenSlots).
    std::uint32_t mode = 0;
    // For the hard brush: the value to paint (an integer).
    QVariant data;
};

// Brush parameters of the eight pen slots, the current slot and the outline
// mode. Sizes are diameters in image pixels.
class PenSlots
{
public:
    static constexpr int kSlotCount = 8;

    PenSlots();

    // Below 2 is stored as 1, no upper limit; grows the list for the slot.
    void setPenSize(int slot, int n);
    // 0..100.
    void setHardness(int slot, int n);
    // 1..100 each.
    void setPressure(int slot, int n);
    void setOpacity(int slot, int n);
    // For the current slot, with the same limits.
    void setPenParams(int hardness, int pressure, int opacity);
    void penParams(int& hardness, int& pressure, int& opacity) const;
    void setCurrentPen(int slot);
    int currentPen() const { return m_current; }
    int penSize(int slot) const;
    int hardness(int slot) const { return valueOf(m_hardness, slot); }
    int pressure(int slot) const { return valueOf(m_pressure, slot); }
    int opacity(int slot) const { return valueOf(m_opacity, slot); }
    const std::vector<int>& sizes() const { return m_size; }

    // Outline mode: 0 hard brush, 1 bucket, 2 line pen, 3 horizon line,
    // 4 anchor, 5 arc, 6 soft dab brush, 7 scatter brush.
    void setCursorMode(int mode) { m_mode = mode; }
    int cursorMode() const { return m_mode; }

private:
    static int valueOf(const std::vector<int>& list, int slot);
    void ensureSlot(int slot);

    std::vector<int> m_size;
    std::vector<int> m_hardness;
    std::vector<int> m_pressure;
    std::vector<int> m_opacity;
    int m_current = 0;
    int m_mode = 0;
};

// Changes to the pen slots made for the user (the brush popup, choosing a
// tool). The pen tool implements it so that its outline follows each change;
// writing the slots directly would leave the outline at the old brush.
class PenEditor
{
public:
    virtual ~PenEditor() = default;
    virtual void setPenSize(int slot, int n) = 0;
    virtual void setHardness(int slot, int n) = 0;
    virtual void setPressure(int slot, int n) = 0;
    virtual void setOpacity(int slot, int n) = 0;
    // For the current slot.
    virtual void setPenParams(int hardness, int pressure, int opacity) = 0;
    virtual void setCurrentPen(int slot) = 0;
    virtual void setCursorMode(int mode) = 0;
};

// Writes the slots themselves: a filter without a pen tool shows no outline.
class SlotsPenEditor : public PenEditor
{
public:
    explicit SlotsPenEditor(PenSlots& pens) : m_slots(pens) {}
    void setPenSize(int slot, int n) override { m_slots.setPenSize(slot, n); }
    void setHardness(int slot, int n) override { m_slots.setHardness(slot, n); }
    void setPressure(int slot, int n) override { m_slots.setPressure(slot, n); }
    void setOpacity(int slot, int n) override { m_slots.setOpacity(slot, n); }
    void setPenParams(int hardness, int pressure, int opacity) override
    {
        m_slots.setPenParams(hardness, pressure, opacity);
    }
    void setCurrentPen(int slot) override { m_slots.setCurrentPen(slot); }
    void setCursorMode(int mode) override { m_slots.setCursorMode(mode); }

private:
    PenSlots& m_slots;
};

} // namespace Zelto::Document::Filters

Q_DECLARE_METATYPE(Zelto::Document::Filters::NodeInfo)
