#pragma once

// Dialogs that draw their own frame: a translucent window whose visible part
// is a rounded panel with a soft shadow to the right and below, an own
// title bar and mouse handling for moving, resizing and maximizing. Also
// the shadow painter the skins share and the skin-image loaders.

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QRect>

class QLayout;
class QPainter;
class QToolButton;
class QVBoxLayout;

namespace Zelto {
namespace GUI {

// A shadow of `size` pixels right of and below `rect`, whose corners follow
// a panel rounded with `radius`.
void drawDropShadow(QPainter& painter, const QRect& rect, int size, int radius, double opacity);
// ":/png/Resources/<name>", else ":/png/<name>".
QPixmap loadSkinPixmap(const QString& name);
// An icon from the "-normal", "-pressed", "-hot", "-disabled" and
// "-pressed-disabled" images of a name; missing images are skipped.
QIcon loadSkinIcon(const QString& name);

class FileOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    enum Flag {
        Movable = 1,
        Resizable = 2,
        ShowIcon = 4,
        ShowTitle = 8,
        CloseButton = 16,
        TitleSpace = 32,
        MaximizeButton = 64,
    };
    enum Edge { NoEdge, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

    FileOptionsDialog(QWidget* parent, int flags);

    // Makes room for the title bar above a form's layout.
    static void reserveTitleSpace(QLayout* layout, int flags);
    // Title-bar height and the corner size of the resize edges.
    static int titleHeight();
    static int cornerSize();

    int edge() const { return m_edge; }
    bool isResizing() const { return m_resizing; }
    bool isMaximized() const { return m_maximized; }
    QToolButton* closeButton() const { return m_closeButton; }
    QToolButton* maximizeButton() const { return m_maximizeButton; }
    const QIcon& titleIcon() const { return m_icon; }
    // Sets the cursor and the edge for a local position; true on an edge.
    bool hitResizeEdge(const QPoint& p);

protected slots:
    void maximizeWindow();
    void closeWindow() { close(); }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void doResize(const QPoint& global);

    QPoint m_pressPos;
    QToolButton* m_maximizeButton = nullptr;
    QToolButton* m_closeButton = nullptr;
    QIcon m_icon;
    QRect m_savedSize{0, 0, -1, -1};
    QPoint m_savedPos;
    bool m_maximized = false;
    int m_edge = NoEdge;
    bool m_resizing = false;
    QPoint m_lastGlobal;
    int m_flags;
};

class RoundedShadowdedDialog : public QDialog
{
    Q_OBJECT
public:
    enum Flag { MinimizeButton = 1, MaximizeButton = 2, CloseButton = 4 };

    RoundedShadowdedDialog(QWidget* parent, int flags);

    void setContentLayout(QLayout* layout);
    QWidget* centralWidget() const { return m_central; }
    QToolButton* closeButton() const { return m_closeButton; }
    QToolButton* minimizeButton() const { return m_minimizeButton; }
    QToolButton* maximizeButton() const { return m_maximizeButton; }
    bool isRolledUp() const { return m_minimized; }
    bool isMaximized() const { return m_maximized; }

protected slots:
    void minimizeWindow();
    void maximizeWindow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* titleButton(const char* iconName);

    QPoint m_pressPos;
    int m_flags;
    QToolButton* m_closeButton = nullptr;
    QToolButton* m_minimizeButton = nullptr;
    QToolButton* m_maximizeButton = nullptr;
    QVBoxLayout* m_layout;
    QWidget* m_central;
    bool m_minimized = false;
    int m_savedHeight = 0;
    bool m_maximized = false;
    QRect m_savedGeometry{0, 0, -1, -1};
};

} // namespace GUI
} // namespace Zelto
