#pragma once

// The containers panels dock into (main window, line docks, floating docks),
// the process-wide registry that picks the drop target under a dragged
// floating dock, and the translucent highlight of the zone it would land in.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>
#include <utility>

namespace Zelto {
class SettingsGroupRW;
namespace GUI {

class FloatingDock;

// Dock area bits, shared by every dock, the tool palettes and the effect window.
using fDockArea = int;
namespace DockArea {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Top = 4;
constexpr int Bottom = 8;
constexpr int TopLeft = 16;
constexpr int TopRight = 32;
constexpr int All = 63;
// Left, right and both top corners: where a floating dock may go.
constexpr int Floating = 51;
constexpr bool isHorizontal(int area) { return (area & (Top | Bottom)) != 0; }
} // namespace DockArea

// Drop kinds a dock accepts and a dragged dock offers; a drop needs a shared bit.
using fDockType = int;
namespace DockType {
constexpr int Panel = 2;
constexpr int Palette = 4;
constexpr int Any = Panel | Palette;
} // namespace DockType

// What a docked tool palette offers the docks. The docks recognise a palette
// by this interface and never need its class.
class DockPalette
{
public:
    virtual ~DockPalette();
    // The fDockArea bits the palette may be docked in.
    virtual int allowedAreas() const = 0;
    // Writes the palette's own state under `group`.
    virtual void saveSettings(SettingsGroupRW& group) = 0;
    // Whether a global point lies on the palette's drag handle.
    virtual bool isOnHandle(const QPoint& globalPos) const = 0;
};
DockPalette* dockPalette(QObject* object);
inline bool isDockPalette(QObject* object) { return dockPalette(object) != nullptr; }

// Where and how a drop would land; `rect` is the zone to highlight, in the
// target dock's coordinates.
struct DockOptions {
    virtual ~DockOptions();
    QRect rect;
};
using PDockOptions = std::shared_ptr<DockOptions>;

// The highlight of a drop zone, one per dock.
class DockOverlay : public QWidget
{
public:
    explicit DockOverlay(QWidget* dock);
    QRect area;
    void hideZone();

protected:
    void paintEvent(QPaintEvent* event) override;
};

class BaseDock : public QWidget
{
    Q_OBJECT
public:
    BaseDock(QWidget* parent, Qt::WindowFlags flags);
    ~BaseDock() override;

    // Whether this dock can take a dragged dock that allows any of `areas`.
    virtual bool isAreaAllowed(fDockArea areas) const;
    virtual fDockType dockType() const;
    // Where a drop at `globalPos` would land; null: no drop here.
    virtual PDockOptions dockOptionsAt(const QPoint& globalPos, fDockArea areas, FloatingDock* dragged);
    virtual void takeDock(QObject* dragged, const PDockOptions& options) = 0;
    virtual void saveSettings(SettingsGroupRW& parent);

    DockOverlay* overlay() const { return m_overlay; }

    // The process-wide switch that lets panels be dragged between docks.
    static bool dockingEnabled();

protected:
    bool event(QEvent* event) override;

private:
    DockOverlay* m_overlay;
};

// The top-level window a dock belongs to: the widget itself or its nearest
// window, dialog, popup or tool ancestor.
QWidget* dockWindowOf(QWidget* widget);

// The process-wide registry of docks, which picks drop targets.
class DockList : public QObject
{
    Q_OBJECT
public:
    static DockList* instance();

    using Target = std::pair<BaseDock*, PDockOptions>;
    Target findTarget(const QPoint& globalPos, FloatingDock* dragged, fDockType dockType, fDockArea areas) const;

    const QList<BaseDock*>& docks() const { return m_docks; }
    // The target whose zone is shown, or null.
    BaseDock* currentTarget() const { return m_current ? m_current->first : nullptr; }
    PDockOptions currentOptions() const { return m_current ? m_current->second : PDockOptions(); }

    void addDock(BaseDock* dock);
    void removeDock(BaseDock* dock);
    // Moves a dock behind the others of its priority.
    void moveToBack(BaseDock* dock);

public slots:
    // The cursor of a dragged dock moved (global position).
    void updateDockZone(const QPoint& cusorPos, int dockType, int areas);
    // The drag ended: the chosen target takes the dragged dock.
    void comeToMe();

private:
    void hideCurrent();

    QList<BaseDock*> m_docks;
    std::shared_ptr<Target> m_current;
};

} // namespace GUI
} // namespace Zelto
