#pragma once

// A stand-in tool palette for the docking tests: a fixed-size panel with a
// drag handle along its top edge that tears itself out of a line dock when
// dragged by the handle, and a mouse driven through the windows as the
// platform delivers a person's mouse.

#include "gui/DockBase.h"
#include "gui/FloatingDock.h"

#include "kernel/SettingsGroup.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace DockTest {

class Palette : public QWidget, public Zelto::GUI::DockPalette
{
public:
    static constexpr int HandleHeight = 10;

    explicit Palette(const QString& id, QSize hint = QSize(40, 100), QSize min = QSize(30, 60))
        : m_id(id), m_hint(hint)
    {
        setObjectName(id);
        setMinimumSize(min);
        setAutoFillBackground(true);
    }
    QSize sizeHint() const override { return m_hint; }
    void setHint(QSize hint)
    {
        m_hint = hint;
        updateGeometry();
    }

    int areas = Zelto::GUI::DockArea::All;
    int allowedAreas() const override { return areas; }
    void saveSettings(Zelto::SettingsGroupRW& group) override
    {
        Zelto::SettingsArrayRW array(group, QStringLiteral("ToolPalette"), -1);
        array.setValue(QStringLiteral("IdString"), m_id);
    }
    bool isOnHandle(const QPoint& globalPos) const override
    {
        const QPoint p = mapFromGlobal(globalPos);
        return rect().contains(p) && p.y() < HandleHeight;
    }

protected:
    // Its handle strip and its name, so a picture shows where it stands.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.fillRect(QRect(0, 0, width(), HandleHeight), palette().color(QPalette::Mid));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect().adjusted(2, HandleHeight, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, m_id);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressed = event->button() == Qt::LeftButton && isOnHandle(event->screenPos().toPoint());
        m_pressAt = event->pos();
        event->setAccepted(m_pressed);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Dragged out of its line dock by the handle: tear off.
        if (!m_pressed || (event->pos() - m_pressAt).manhattanLength() < 8 ||
            qobject_cast<Zelto::GUI::FloatingDock*>(parentWidget())) {
            event->ignore();
            return;
        }
        m_pressed = false;
        const QPoint global = event->screenPos().toPoint();
        Zelto::GUI::FloatingDock::tearOff(this, global, QRect(global - m_pressAt, size()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_pressed = false;
        event->ignore();
    }

private:
    QString m_id;
    QSize m_hint;
    bool m_pressed = false;
    QPoint m_pressAt;
};

// The mouse as a person moves it: events enter through the window under the
// pointer (or the grabbing one), at global positions.
struct Mouse {
    QWindow* window = nullptr;
    QPoint local(const QPoint& global) const { return window->mapFromGlobal(global); }
    void press(QWidget* w, const QPoint& global)
    {
        window = w->window()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, local(global));
    }
    void move(const QPoint& global) { QTest::mouseMove(window, local(global)); }
    void release(const QPoint& global) { QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, local(global)); }
};

inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace DockTest
