#include "filters/tools/BrushPopup.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

namespace Zelto::Document::Filters {

PlainParamRow::PlainParamRow(QWidget* parent) : QWidget(parent), m_caption(new QLabel(this)), m_spin(new QSpinBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_spin);
    connect(m_spin, &QSpinBox::editingFinished, this, [this] { emit finalizedValue(m_spin->value()); });
}

void PlainParamRow::setRange(int minimum, int maximum, int)
{
    m_spin->setRange(minimum, maximum);
}

void PlainParamRow::setValue(int value)
{
    const bool blocked = m_spin->blockSignals(true);
    m_spin->setValue(value);
    m_spin->blockSignals(blocked);
}

int PlainParamRow::value() const
{
    return m_spin->value();
}

void PlainParamRow::setTexts(const QString& caption, const QString& statusTip)
{
    m_caption->setText(caption);
    setStatusTip(statusTip);
}

bool PopupKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrlDot = key->key() == Qt::Key_Period && (key->modifiers() & Qt::ControlModifier);
        if (key->key() == Qt::Key_Escape || ctrlDot) {
            report(false);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            report(true);
            return true;
        }
        break;
    }
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        report(true);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PopupKeyFilter::report(bool ok)
{
    if (m_reported)
        return;
    m_reported = true;
    emit accept(ok);
}

QPoint popupPosition(QPoint pointer, QSize size, const QRect& available)
{
    QPoint pos = pointer - QPoint(2, 2);
    const int right = available.x() + available.width();
    const int bottom = available.y() + available.height();
    if (pos.x() + size.width() > right)
        pos.rx() -= pos.x() + size.width() - right;
    if (pos.y() + size.height() > bottom)
        pos.ry() -= pos.y() + size.height() - bottom;
    return pos;
}

} // namespace Zelto::Document::Filters
