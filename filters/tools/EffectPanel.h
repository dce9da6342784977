#pragma once

// The pieces every effect's panel is built from: the form, its columns and
// tab pages, parameter rows and colour buttons, their captions and tips, and
// showing a value without the widget reporting it back as an edit.

#include "gui/AngleDial.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"
#include "style/StyleBase.h"
#include "style/StyleTypes.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWidget>

#include <QPointer>

#include <initializer_list>

namespace Zelto::Document::Filters::EffectPanel {

// The panel's child of that kind and name; none without a panel.
template <class W>
W* child(QWidget* panel, const char* name)
{
    return panel ? panel->findChild<W*>(QString::fromLatin1(name)) : nullptr;
}

// A new child of parent (none: to be placed later) of kind W by that
// object name.
template <class W>
W* named(QWidget* parent, const char* name)
{
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A flat group whose title's box switches the rows inside it.
inline QGroupBox* switchGroup(QWidget* parent, const char* name)
{
    auto* group = named<QGroupBox>(parent, name);
    group->setFlat(true);
    group->setCheckable(true);
    return group;
}

// Names a form and gives it its first size; it may grow but not narrow.
inline void shapeForm(QWidget* form, const char* name, int width, int height)
{
    form->setObjectName(QString::fromLatin1(name));
    form->resize(width, height);
    form->setMinimumSize(width, 0);
}

inline QWidget* newForm(const char* name, int width, int height)
{
    auto* form = new QWidget;
    shapeForm(form, name, width, height);
    return form;
}

// The effect's panel, made on first use: build lays out the new form; then
// the form shows the texts and the record.
template <class Effect, class Build>
QWidget* makeOnce(Effect& effect, QPointer<QWidget>& panel, const char* name, int width, int height, Build&& build)
{
    if (panel)
        return panel;
    QWidget* form = newForm(name, width, height);
    build(form);
    panel = form;
    effect.Retranslate();
    effect.ParamsToWidgets();
    return form;
}

// A box layout on owner (none: to be added to another layout); a null name
// leaves it unnamed.
template <class Layout>
Layout* newLayout(QWidget* owner, const char* name, int spacing, const QMargins& margins)
{
    auto* layout = new Layout(owner);
    if (name)
        layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}

inline QVBoxLayout* column(QWidget* owner, const char* name, int spacing, const QMargins& margins)
{
    return newLayout<QVBoxLayout>(owner, name, spacing, margins);
}

inline QHBoxLayout* line(QWidget* owner, const char* name, int spacing, const QMargins& margins)
{
    return newLayout<QHBoxLayout>(owner, name, spacing, margins);
}

// A page for tabs with its column.
struct Page
{
    QWidget* widget;
    QVBoxLayout* column;
};

inline Page newPage(const char* name, const char* layout, int spacing, const QMargins& margins)
{
    auto* widget = named<QWidget>(nullptr, name);
    return {widget, column(widget, layout, spacing, margins)};
}

// The panel's tabs ("tabWidget"), the next item of layout; their pages
// come with addTabPage.
inline QTabWidget* addTabs(QWidget* parent, QBoxLayout* layout)
{
    auto* tabs = named<QTabWidget>(parent, "tabWidget");
    layout->addWidget(tabs);
    return tabs;
}

// A page added to tabs; the caption comes with the texts.
inline QVBoxLayout* addTabPage(QTabWidget* tabs, const char* name, const char* layout, const QMargins& margins)
{
    const Page page = newPage(name, layout, 2, margins);
    tabs->addTab(page.widget, QString());
    return page.column;
}

// The tabs of an effect's panel: no frame, the style's tab shape, every
// tab in view.
inline void styleTabs(QTabWidget* tabs)
{
    tabs->setProperty("zeltoShape", Style::Shape::BorderNone);
    tabs->setTabShape(Style::isModern() ? QTabWidget::Rounded : QTabWidget::Triangular);
    tabs->setUsesScrollButtons(false);
}

inline GUI::Param* addParamRow(QWidget* parent, QBoxLayout* layout, const char* name)
{
    auto* row = named<GUI::Param>(parent, name);
    layout->addWidget(row);
    return row;
}

inline GUI::Param* addParamRow(QWidget* parent, QBoxLayout* layout, const char* name, int minimum, int maximum)
{
    GUI::Param* row = addParamRow(parent, layout, name);
    row->setRange(minimum, maximum);
    return row;
}

inline GUI::colorButton* newColourButton(QWidget* parent, const char* name)
{
    auto* button = named<GUI::colorButton>(parent, name);
    button->setMinimumSize(48, 23);
    return button;
}

// A caption beside a colour button, as a line of column.
struct ColourLine
{
    QHBoxLayout* layout;
    QLabel* label;
    GUI::colorButton* button;
};

inline ColourLine addColourLine(QWidget* parent, QBoxLayout* columnLayout, const char* layoutName,
                                const char* label, const char* button)
{
    ColourLine made;
    made.layout = line(nullptr, layoutName, 2, QMargins(0, 0, 0, 0));
    made.label = named<QLabel>(parent, label);
    made.label->setIndent(1);
    made.button = newColourButton(parent, button);
    made.layout->addWidget(made.label);
    made.layout->addWidget(made.button);
    columnLayout->addLayout(made.layout);
    return made;
}

// A widget's texts by object name (null: none), for a table.
struct Text
{
    const char* object;
    const char* caption;
    const char* tip;
};

// A widget's caption, as its kind shows one, and its status tip, both
// through context; a null leaves that text as it is.
inline void setTexts(QWidget* widget, const char* context, const char* caption, const char* tip)
{
    if (!widget)
        return;
    if (caption) {
        const QString text = QCoreApplication::translate(context, caption);
        if (auto* row = qobject_cast<GUI::Param*>(widget))
            row->setText(text);
        else if (auto* realRow = qobject_cast<GUI::ParamDbl*>(widget))
            realRow->setText(text);
        else if (auto* angle = qobject_cast<GUI::ZeltoAngleParam*>(widget))
            angle->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
    }
    if (tip)
        widget->setStatusTip(QCoreApplication::translate(context, tip));
}

// The texts of a table's widgets of kind W, found by object name: each entry
// has object, caption and tip.
template <class W = QWidget, class Table>
void setTableTexts(QWidget* panel, const char* context, const Table& table)
{
    for (const auto& entry : table)
        setTexts(child<W>(panel, entry.object), context, entry.caption, entry.tip);
}

inline void setTabTexts(QTabWidget* tabs, const char* context, std::initializer_list<const char*> captions)
{
    if (!tabs)
        return;
    int index = 0;
    for (const char* caption : captions)
        tabs->setTabText(index++, QCoreApplication::translate(context, caption));
}

inline void setActionTexts(QAction* action, const char* context, const char* text, const char* tip)
{
    if (!action)
        return;
    action->setText(QCoreApplication::translate(context, text));
    action->setStatusTip(QCoreApplication::translate(context, tip));
}

// The widgets follow the record: what they show is no edit of the person's.
template <class W, class F>
void silently(W* widget, F&& set)
{
    if (!widget)
        return;
    const QSignalBlocker block(widget);
    set(widget);
}

template <class W, class V>
void showValue(W* widget, const V& value)
{
    silently(widget, [&](W* w) { w->setValue(value); });
}

template <class W>
void showChecked(W* widget, bool on)
{
    silently(widget, [&](W* w) { w->setChecked(on); });
}

inline void showColour(GUI::colorButton* button, int rgba)
{
    silently(button, [&](GUI::colorButton* b) { b->setColor(rgba); });
}

} // namespace Zelto::Document::Filters::EffectPanel
