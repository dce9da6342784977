#pragma once

// Small helpers of the modern skins' drawing code.

#include "style/DrawingTools.h"
#include "style/StyleTypes.h"

#include <QStyleOption>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

namespace Zelto {
namespace Style {

// A rectangle by its inclusive edges.
inline QRect edges(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

// The widget's "zeltoShape"; empty without a widget.
inline QString shapeOf(const QObject* widget) { return widget ? widget->property("zeltoShape").toString() : QString(); }

inline bool hasShape(const QObject* widget, const char* shape) { return shapeOf(widget) == QLatin1String(shape); }

inline bool boolProperty(const QObject* object, const char* name) { return object && object->property(name).toBool(); }

// The parent object's property (header views and tab widgets ask it).
inline bool parentProperty(const QWidget* widget, const char* name)
{
    return widget && boolProperty(widget->parent(), name);
}

// A tab option of version 3 or more.
inline const QStyleOptionTab* tabOption(const QStyleOption* option)
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    return tab && tab->version >= 3 ? tab : nullptr;
}

// An option of Qt's class T with at least the version.
template <class T> const T* optionOf(const QStyleOption* option, int version = 1)
{
    const T* typed = qstyleoption_cast<const T*>(option);
    return typed && typed->version >= version ? typed : nullptr;
}

// One of the program's own options: Qt's type code and a version.
template <class T> const T* customOptionOf(const QStyleOption* option, int type, int version = 1)
{
    return option && option->type == type && option->version >= version ? static_cast<const T*>(option) : nullptr;
}

// A Qt option extended by the program's trailing fields, told from a plain
// one of the same type by a version of its own.
template <class T> const T* markedOptionOf(const QStyleOption* option, int type, int marker)
{
    return option && option->type == type && option->version == marker ? static_cast<const T*>(option) : nullptr;
}

// A complex option of the program's own controls (type SO_Complex or above).
template <class T> const T* complexOptionOf(const QStyleOption* option)
{
    return option && option->type >= QStyleOption::SO_Complex && option->version >= 1 ? static_cast<const T*>(option)
                                                                                      : nullptr;
}

inline bool isIconMenu(const QWidget* widget)
{
    const QString shape = shapeOf(widget);
    return shape == QLatin1String(Shape::ToolType) || shape == QLatin1String(Shape::ToolButton) ||
           shape == QLatin1String(Shape::IconMenu);
}

inline bool verticalTab(QTabBar::Shape s)
{
    return s == QTabBar::RoundedWest || s == QTabBar::RoundedEast || s == QTabBar::TriangularWest ||
           s == QTabBar::TriangularEast;
}

} // namespace Style
} // namespace Zelto
