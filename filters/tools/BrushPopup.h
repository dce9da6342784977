#pragma once
// Pieces of the brush popup of the tool filter: a plain parameter row used
// when the widget layer gives none, the key filter that accepts or cancels
// the popup, and where the popup opens.

#include "filters/base/FilterSeams.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QLabel;
class QSpinBox;

namespace Zelto::Document::Filters {

class PlainParamRow : public QWidget, public BrushParamRow
{
    Q_OBJECT
public:
    explicit PlainParamRow(QWidget* parent);

    QWidget* widget() override { return this; }
    void setRange(int minimum, int maximum, int middle) override;
    void setValue(int value) override;
    int value() const override;
    void setTexts(const QString& caption, const QString& statusTip) override;

signals:
    void finalizedValue(int value);

private:
    QLabel* m_caption;
    QSpinBox* m_spin;
};

// Escape or Ctrl+'.' cancels (accept(false)); Return, Enter, hiding and
// deactivation keep the changes (accept(true)). Reports once per opening.
class PopupKeyFilter : public QObject
{
    Q_OBJECT
public:
    explicit PopupKeyFilter(QObject* parent) : QObject(parent) {}
    void reset() { m_reported = false; }

signals:
    void accept(bool ok);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report(bool ok);
    bool m_reported = false;
};

// The popup's top-left: the pointer less (2, 2), moved left or up by what
// would cross the right or bottom edge of the available area.
QPoint popupPosition(QPoint pointer, QSize size, const QRect& available);

} // namespace Zelto::Document::Filters
