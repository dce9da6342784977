#pragma once

// The effect window's tool bar: auto-raise tool buttons, separators and
// embedded widgets, one per action, laid out in a row or a column as the
// dock holding it is oriented, with a drag handle to tear it out of a line
// dock into a floating one.

#include "DockBase.h"
#include "GuiStyle.h"

#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QPointer>
#include <QToolButton>
#include <QWidgetItem>

#include <optional>
#include <vector>

namespace Zelto {
class SettingsGroupRW;

namespace GUI {

class ToolPalette;

// What the palette needs of the docking frame; the docks fill it in.
struct ToolPaletteDocking {
    bool (*dockingEnabled)() = nullptr;
    // The orientation of a line (or floating) dock; false for other parents.
    bool (*lineDockOrientation)(const QWidget* parent, Qt::Orientation* orientation) = nullptr;
    // The main-window dock area that holds the palette directly, 0 for none.
    int (*mainWindowArea)(const QWidget* palette) = nullptr;
    bool (*isFloatingDock)(const QWidget* parent) = nullptr;
    // Moves the palette out of its line dock into a new floating dock at
    // `rect` (global), dragged on from `cursor`; false when it is in none.
    bool (*tearOff)(ToolPalette* palette, const QRect& rect, const QPoint& cursor) = nullptr;
};
void setToolPaletteDocking(const ToolPaletteDocking& docking);
const ToolPaletteDocking& toolPaletteDocking();

// The option with which the skins draw the palette (control element 1).
struct ToolPaletteOption : QStyleOption {
    ToolPaletteOption() : QStyleOption(1, SO_ToolPaletteOption) {}
    int dockSide = 0;
    bool showHandle = false;
    bool floating = false;
    int spacing = 0;
};

class ToolPaletteButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ToolPaletteButton(QWidget* parent = nullptr);
    int menuTimerId() const { return m_menuTimer; }

public slots:
    void showMenu();
    void onButtonPressed();
    void onMenuTriggered(QAction* action);
    void onUpdateButtonDown();
    virtual void setDefaultAction(QAction* action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QPoint menuPosition(const QSize& menuSize) const;
    int m_menuTimer = 0;
};

class ToolPaletteSeparator : public QFrame
{
    Q_OBJECT
public:
    ToolPaletteSeparator(Qt::Orientation orientation, QWidget* parent);
    Qt::Orientation orientation() const { return m_orientation; }

public slots:
    void setOrientation(Qt::Orientation orientation);

private:
    Qt::Orientation m_orientation;
};

class ToolPaletteItem : public QWidgetItem
{
public:
    ToolPaletteItem(QWidget* widget, QAction* action) : QWidgetItem(widget), m_action(action) {}
    QAction* action() const { return m_action; }
    bool isEmpty() const override;

private:
    QPointer<QAction> m_action;
};

class ToolPaletteLayout : public QLayout
{
    Q_OBJECT
public:
    explicit ToolPaletteLayout(ToolPalette* palette);
    ~ToolPaletteLayout() override;

    void insertAction(int index, QAction* action);
    int indexOfAction(const QAction* action) const;
    void setOrientation(Qt::Orientation orientation) { m_orientation = orientation; }
    Qt::Orientation orientation() const { return m_orientation; }
    bool movable() const { return m_movable; }
    void setMovable(bool movable) { m_movable = movable; }
    QSize iconSize() const { return m_iconSize; }
    void setIconSize(const QSize& size) { m_iconSize = size; }
    bool handleShown() const;
    std::optional<QPoint> pressPoint;

    void invalidate() override;
    void addItem(QLayoutItem* item) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    void setGeometry(const QRect& rect) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int indexOf(QWidget* widget) const override;
    int count() const override { return int(m_items.size()); }
    QSize sizeHint() const override;

private:
    struct Record {
        QSize hint, maximum, minimum;
        bool expanding;
    };
    void computeMetrics() const;
    static void releaseItem(ToolPaletteItem* item);

    ToolPalette* m_palette;
    std::vector<ToolPaletteItem*> m_items;
    Qt::Orientation m_orientation = Qt::Vertical;
    bool m_movable = true;
    mutable bool m_dirty = true;
    mutable QSize m_min, m_hint, m_max;
    QSize m_iconSize;
    mutable std::vector<Record> m_records;
};

class ToolPalette : public QWidget, public DockPalette
{
    Q_OBJECT
public:
    static constexpr int AllAreas = 63;
    static constexpr int TearOffDistance = 26;

    ToolPalette(const char* idString, QWidget* parent = nullptr);
    ~ToolPalette() override;

    QAction* addAction(const QIcon& icon, const QString& text);
    QAction* addSeparator();
    void insertAction(QAction* before, QAction* action);
    void clear();
    void setMovable(bool movable);
    bool isMovable() const { return m_layout->movable(); }
    int allowedAreas() const override { return AllAreas; }
    bool isOnHandle(const QPoint& globalPos) const override;
    void saveSettings(SettingsGroupRW& group) override;

    const QByteArray& idString() const { return m_id; }
    QAction* toggleViewAction() const { return m_toggle; }
    Qt::ToolButtonStyle toolButtonStyle() const { return m_buttonStyle; }
    ToolPaletteLayout* paletteLayout() const { return m_layout; }
    Qt::Orientation orientation() const { return m_layout->orientation(); }
    void fillOption(ToolPaletteOption* option) const;

signals:
    void actionTriggered(QAction* action);
    void orientationChanged(Qt::Orientation orientation);
    void allowedAreasChanged(int allowedAreas);
    void iconSizeChanged(const QSize& iconSize);
    void movableChanged(bool movable);
    void toolButtonStyleChanged(Qt::ToolButtonStyle toolButtonStyle);

public slots:
    void setVisible(bool visible) override;
    void setIconSize(const QSize& iconSize);
    void setToolButtonStyle(Qt::ToolButtonStyle style);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    void tearOff(const QPoint& cursor);

    QByteArray m_id;
    QAction* m_toggle;
    Qt::ToolButtonStyle m_buttonStyle = Qt::ToolButtonIconOnly;
    QList<QAction*> m_ownActions;
    ToolPaletteLayout* m_layout;
};

} // namespace GUI
} // namespace Zelto
