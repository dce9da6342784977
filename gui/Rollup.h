#pragma once

// Collapsible containers. RollupBar holds one panel at a window edge beside
// a slim arrow button; collapsed, the panel pops up while the mouse rests on
// the bar. RollupBox is a titled box whose content opens and closes with an
// animated height.

#include <QBrush>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QLabel;
class QToolButton;

namespace Zelto {
namespace GUI {

class RollupBar : public QWidget
{
    Q_OBJECT
public:
    enum Side { SideLeft = 1, SideRight = 2, SideTop = 4, SideBottom = 8 };
    static constexpr int ShowDelayMs = 250;
    static constexpr int HideDelayMs = 350;

    RollupBar(QWidget* parent, int side, QWidget* content);
    ~RollupBar() override;

    void setSide(int side);
    int side() const { return m_side; }
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    void setPopupMode(bool on);
    void setExternalButtons(QAbstractButton* collapse, QAbstractButton* expand);
    void setBackgrounds(const QBrush& expanded, const QBrush& collapsed);

    QToolButton* button() const { return m_button; }
    QWidget* popup() const { return m_popup; }
    QTimer& showTimer() { return m_showTimer; }
    QTimer& hideTimer() { return m_hideTimer; }

signals:
    void expandChanged(bool expanded);

public slots:
    void showPopup();
    void hidePopup();

protected slots:
    void my_rollupBtn_clicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void renewLook();
    void updateButtons();
    bool hasExternal() const { return m_collapseButton || m_expandButton; }
    bool cursorOutside() const;
    void leftBarOrPopup();

    int m_side = 0;
    QPointer<QWidget> m_content;
    QWidget* m_popup;
    QBoxLayout* m_layout;
    QToolButton* m_button;
    bool m_expanded = true;
    bool m_popupMode = true;
    QBrush m_expandedBrush;
    QBrush m_collapsedBrush;
    QPointer<QAbstractButton> m_collapseButton;
    QPointer<QAbstractButton> m_expandButton;
    QTimer m_showTimer;
    QTimer m_hideTimer;
    static bool s_justCollapsed;
};

class RollupHeaderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RollupHeaderWidget(QWidget* parent = nullptr);
    void renewPalette();

protected:
    bool event(QEvent* event) override;
};

class cAnimationHelper : public QVariantAnimation
{
    Q_OBJECT
public:
    explicit cAnimationHelper(QObject* parent) : QVariantAnimation(parent) {}
};

class RollupBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit RollupBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    bool isExpanded() const { return m_expanded; }
    QWidget* content() const { return m_content; }
    QWidget* header() const { return m_header; }
    QToolButton* expandButton() const { return m_expandButton; }
    QWidget* container() const { return m_container; }
    cAnimationHelper* animation() const { return m_animation; }
    int collapsedHeight() const;
    int expandedHeight() const;

signals:
    void CheckClicked(bool flag);
    void expandChanged(bool val, bool animate);
    void expandClicked(bool val);

public slots:
    void setChecked(bool checked);
    void doExpand(bool val, bool animate);
    void doExpand(bool val) { doExpand(val, true); }
    void doRollup(bool val, bool animate) { doExpand(!val, animate); }
    void doRollup(bool val) { doExpand(!val, true); }

private slots:
    void OnExpandToggled(bool v);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyHeight(int height);
    void takeContent(QWidget* widget);

    cAnimationHelper* m_animation;
    RollupHeaderWidget* m_header;
    QCheckBox* m_check;
    QLabel* m_title;
    QToolButton* m_expandButton;
    QWidget* m_container;
    QPointer<QWidget> m_content;
    bool m_expanded = false;
    bool m_busy = false;
};

} // namespace GUI
} // namespace Zelto
