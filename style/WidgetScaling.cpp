#include "style/Scaling.h"

#include "style/StyleBase.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLayout>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace Zelto {
namespace Style {

namespace {

constexpr int kMaxWidgetSize = 16777215;

bool ignoresScale(const QObject* object) { return object->property("IgnoreScale").isValid(); }

int scaledInt(int v, double f) { return int(v * f); }

QSize scaledSize(const QSize& s, double f, bool limit)
{
    QSize out(scaledInt(s.width(), f), scaledInt(s.height(), f));
    if (limit)
        out = out.boundedTo(QSize(kMaxWidgetSize, kMaxWidgetSize));
    return out;
}

// A remembered value is scaled from the memory; otherwise, for a factor
// other than 1 and a value worth scaling, the value is remembered first.
template <class T, class Worth>
bool scaledFromMemory(QObject* object, const char* key, const T& current, double f, Worth worth, T& unscaled)
{
    const QVariant memory = object->property(key);
    if (memory.isValid()) {
        unscaled = memory.value<T>();
        return true;
    }
    if (f == 1.0 || !worth(current))
        return false;
    object->setProperty(key, QVariant::fromValue(current));
    unscaled = current;
    return true;
}

void scaleSpacing(QObject* layout, const char* key, int current, double f, bool skipZero, void (*set)(QObject*, int))
{
    int unscaled = 0;
    if (scaledFromMemory(
            layout, key, current, f, [skipZero](int v) { return !skipZero || v != 0; }, unscaled))
        set(layout, scaledInt(unscaled, f));
}

// Minimum row heights or column widths, remembered as "h0,h1,...".
void scaleGridLines(QGridLayout* grid, const char* key, double f, bool rows)
{
    const int count = rows ? grid->rowCount() : grid->columnCount();
    auto get = [&](int i) { return rows ? grid->rowMinimumHeight(i) : grid->columnMinimumWidth(i); };
    auto set = [&](int i, int v) { rows ? grid->setRowMinimumHeight(i, v) : grid->setColumnMinimumWidth(i, v); };
    const QVariant memory = grid->property(key);
    if (memory.isValid()) {
        const QStringList items = memory.toString().split(QLatin1Char(','));
        if (memory.toString().isEmpty() ? count != 0 : items.size() != count)
            return;
        for (int i = 0; i < count; ++i)
            set(i, scaledInt(items[i].toInt(), f));
        return;
    }
    if (f == 1.0)
        return;
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QString::number(get(i));
    grid->setProperty(key, items.join(QLatin1Char(',')));
    for (int i = 0; i < count; ++i)
        set(i, scaledInt(get(i), f));
}

void scaleSpacings(QLayout* layout, double f)
{
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        scaleSpacing(grid, "VSpacingScaled", grid->verticalSpacing(), f, false,
                     [](QObject* o, int v) { static_cast<QGridLayout*>(o)->setVerticalSpacing(v); });
        scaleSpacing(grid, "HSpacingScaled", grid->horizontalSpacing(), f, false,
                     [](QObject* o, int v) { static_cast<QGridLayout*>(o)->setHorizontalSpacing(v); });
        scaleGridLines(grid, "MinRowScaled", f, true);
        scaleGridLines(grid, "MinColumnScaled", f, false);
    } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
        scaleSpacing(form, "VSpacingScaled", form->verticalSpacing(), f, false,
                     [](QObject* o, int v) { static_cast<QFormLayout*>(o)->setVerticalSpacing(v); });
        scaleSpacing(form, "HSpacingScaled", form->horizontalSpacing(), f, false,
                     [](QObject* o, int v) { static_cast<QFormLayout*>(o)->setHorizontalSpacing(v); });
    } else {
        scaleSpacing(layout, "SpacingScaled", layout->spacing(), f, true,
                     [](QObject* o, int v) { static_cast<QLayout*>(o)->setSpacing(v); });
    }
}

} // namespace

void scaleWidget(QWidget* widget, bool recursive, double f)
{
    if (!widget)
        return;
    if (!ignoresScale(widget)) {
        const QLayout::SizeConstraint c =
            widget->layout() ? widget->layout()->sizeConstraint() : QLayout::SetDefaultConstraint;
        QSize unscaled;
        if (c != QLayout::SetMinimumSize && c != QLayout::SetMinAndMaxSize &&
            scaledFromMemory(
                widget, "MinSizeScaled", widget->minimumSize(), f, [](const QSize& s) { return s != QSize(0, 0); },
                unscaled))
            widget->setMinimumSize(scaledSize(unscaled, f, false));
        if (c != QLayout::SetMaximumSize && c != QLayout::SetMinAndMaxSize &&
            scaledFromMemory(
                widget, "MaxSizeScaled", widget->maximumSize(), f,
                [](const QSize& s) { return s != QSize(kMaxWidgetSize, kMaxWidgetSize); }, unscaled))
            widget->setMaximumSize(scaledSize(unscaled, f, true));
    }
    for (QObject* child : widget->children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) {
            if (recursive)
                scaleWidget(w, true, f);
        } else if (auto* l = qobject_cast<QLayout*>(child)) {
            scaleLayout(l, f);
        }
    }
}

void scaleLayout(QLayout* layout, double f)
{
    if (!layout)
        return;
    if (!ignoresScale(layout)) {
        const QMargins m = layout->contentsMargins();
        const QRect current(m.left(), m.top(), m.right(), m.bottom());
        QRect unscaled;
        if (scaledFromMemory(
                layout, "MarginsScaled", current, f,
                [](const QRect& r) { return r.x() || r.y() || r.width() || r.height(); }, unscaled))
            layout->setContentsMargins(scaledInt(unscaled.x(), f), scaledInt(unscaled.y(), f),
                                       scaledInt(unscaled.width(), f), scaledInt(unscaled.height(), f));
        scaleSpacings(layout, f);
    }
    for (QObject* child : layout->children())
        if (auto* l = qobject_cast<QLayout*>(child))
            scaleLayout(l, f);
    layout->invalidate();
}

void applyScaleToWidget(QWidget* widget, bool recursive)
{
    if (const ZeltoStyle* skin = installedSkin())
        scaleWidget(widget, recursive, skin->uiScale());
}

void setIgnoreScale(QObject* object, bool on, bool recursive)
{
    if (!object)
        return;
    object->setProperty("IgnoreScale", on ? QVariant(true) : QVariant());
    if (!recursive)
        return;
    for (QObject* child : object->children())
        if (qobject_cast<QWidget*>(child) || qobject_cast<QLayout*>(child))
            setIgnoreScale(child, on, true);
}

void makeSeparatorLine(QFrame* frame, bool exempt)
{
    if (!frame)
        return;
    frame->setFrameStyle((frame->frameStyle() & QFrame::Shape_Mask) | QFrame::Plain);
    if (frame->frameShape() == QFrame::HLine)
        frame->setFixedHeight(1);
    else if (frame->frameShape() == QFrame::VLine)
        frame->setFixedWidth(1);
    if (exempt)
        frame->setProperty("IgnoreScale", true);
}

void relayoutRecursive(QWidget* widget)
{
    if (!widget)
        return;
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            relayoutRecursive(w);
    invalidateLayoutTree(widget->layout());
}

void invalidateLayoutTree(QLayout* layout)
{
    if (!layout)
        return;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* sub = item->layout())
            invalidateLayoutTree(sub);
        else
            item->invalidate();
    }
    layout->invalidate();
    layout->activate();
}

} // namespace Style
} // namespace Zelto
