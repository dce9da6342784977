#include "filters/MaskEffectShell.h"

#include "filters/EffectParamsRecord.h"
#include "filters/EffectPresetRows.h"
#include "filters/FilterSeams.h"
#include "filters/StoredSettings.h"

#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"
#include "kernel/SettingsGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QColor>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Zelto::Document::Filters {

using namespace MaskEffectValues;

MaskEffectShell::MaskEffectShell(std::uint32_t layerId, const MaskEffectSpec& spec)
    : Frame(layerId), m_spec(spec)
{
    registerMetaTypes();
    m_current = defaults(spec);
    // The new record counts as run, and a render reads it.
    RememberLastRun();
}

MaskEffectShell::~MaskEffectShell()
{
    // The work thread reads the last-run record and the effect's caches.
    stopThread();
}

// ------------------------------------------------------------------ panel

QWidget* MaskEffectShell::CreateParamsWidget()
{
    if (m_panel)
        return m_panel;
    auto* form = new QWidget;
    form->setObjectName(QString::fromLatin1(m_spec.context));
    form->resize(200, m_spec.panelHeight);
    form->setMinimumSize(200, 0);
    auto* vbox = new QVBoxLayout(form);
    vbox->setObjectName(QStringLiteral("vboxLayout"));
    vbox->setSpacing(2);
    if (m_spec.groupCount == 0) {
        vbox->setContentsMargins(4, 2, 4, 2);
        for (int c = 0; c < m_spec.controlCount; ++c)
            addControl(form, vbox, m_spec.controls[c]);
    } else {
        vbox->setContentsMargins(2, 2, 2, 2);
        for (int g = 0; g < m_spec.groupCount; ++g) {
            const MaskEffectGroup& group = m_spec.groups[g];
            auto* box = new QGroupBox(form);
            box->setObjectName(QString::fromLatin1(group.object));
            auto* column = new QVBoxLayout(box);
            column->setSpacing(2);
            column->setContentsMargins(4, 2, 4, 2);
            for (int c = group.first; c < group.first + group.count && c < m_spec.controlCount; ++c)
                addControl(box, column, m_spec.controls[c]);
            vbox->addWidget(box);
        }
    }
    m_panel = form;
    Retranslate();
    ParamsToWidgets();
    return form;
}

QHBoxLayout* MaskEffectShell::addControl(QWidget* parent, QVBoxLayout* column, const MaskEffectControl& control)
{
    const MaskEffectRow& r = m_spec.rows[control.field];
    const int field = control.field;
    if (isReal(r)) {
        auto* row = new GUI::ParamDbl(parent);
        row->setObjectName(QString::fromLatin1(control.object));
        column->addWidget(row);
        row->setDecimals(2);
        row->setRange(fromHundredths(r.minimum), fromHundredths(r.maximum));
        connect(row, &GUI::ParamDbl::finalizedValue, this,
                [this, field](double v) { setValue(field, toHundredths(v, m_current.values.value(field))); });
        return nullptr;
    }
    if (!r.colour) {
        auto* row = new GUI::Param(parent);
        row->setObjectName(QString::fromLatin1(control.object));
        column->addWidget(row);
        row->setRange(r.minimum, r.maximum);
        connect(row, &GUI::Param::finalizedValue, this, [this, field](int v) { setValue(field, v); });
        return nullptr;
    }
    auto* line = new QHBoxLayout;
    line->setSpacing(2);
    line->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(control.label ? control.label : "label"));
    label->setIndent(1);
    auto* button = new GUI::colorButton(parent);
    button->setObjectName(QString::fromLatin1(control.object));
    button->setMinimumSize(48, 23);
    line->addWidget(label);
    line->addWidget(button);
    column->addLayout(line);
    connect(button, &GUI::colorButton::valueChanged, this, [this, field](int v) { setValue(field, v); });
    return line;
}

GUI::Param* MaskEffectShell::row(const char* objectName) const
{
    return m_panel ? m_panel->findChild<GUI::Param*>(QString::fromLatin1(objectName)) : nullptr;
}

GUI::ParamDbl* MaskEffectShell::realRow(const char* objectName) const
{
    return m_panel ? m_panel->findChild<GUI::ParamDbl*>(QString::fromLatin1(objectName)) : nullptr;
}

GUI::colorButton* MaskEffectShell::colourButton(const char* objectName) const
{
    return m_panel ? m_panel->findChild<GUI::colorButton*>(QString::fromLatin1(objectName)) : nullptr;
}

void MaskEffectShell::Retranslate()
{
    if (m_panel) {
        auto tr = [this](const char* text) { return QCoreApplication::translate(m_spec.context, text); };
        for (int c = 0; c < m_spec.controlCount; ++c) {
            const MaskEffectControl& control = m_spec.controls[c];
            if (GUI::Param* p = row(control.object)) {
                p->setText(tr(control.caption));
                p->setStatusTip(tr(control.tip));
            }
            if (GUI::ParamDbl* p = realRow(control.object)) {
                p->setText(tr(control.caption));
                p->setStatusTip(tr(control.tip));
            }
            if (GUI::colorButton* b = colourButton(control.object))
                b->setStatusTip(tr(control.tip));
            if (control.label)
                if (auto* label = m_panel->findChild<QLabel*>(QString::fromLatin1(control.label))) {
                    label->setText(tr(control.caption));
                    label->setStatusTip(tr(control.tip));
                }
        }
        for (int g = 0; g < m_spec.groupCount; ++g)
            if (auto* box = m_panel->findChild<QGroupBox*>(QString::fromLatin1(m_spec.groups[g].object))) {
                box->setTitle(tr(m_spec.groups[g].title));
                box->setStatusTip(tr(m_spec.groups[g].tip));
            }
    }
    MaskToolFilter::Retranslate();
}

void MaskEffectShell::setValue(int field, std::int32_t value)
{
    if (field < 0 || field >= m_current.values.size())
        return;
    if (m_current.values[field] != value) {
        m_current.values[field] = value;
        RequestDefferedUpdate();
    }
    setPresetEdited();
}

void MaskEffectShell::ParamsToWidgets()
{
    if (!m_panel)
        return;
    for (int c = 0; c < m_spec.controlCount; ++c) {
        const MaskEffectControl& control = m_spec.controls[c];
        const std::int32_t v = m_current.values.value(control.field);
        if (GUI::Param* p = row(control.object)) {
            const bool blocked = p->blockSignals(true);
            p->setValue(v);
            p->blockSignals(blocked);
        } else if (GUI::ParamDbl* p = realRow(control.object)) {
            const bool blocked = p->blockSignals(true);
            p->setValue(fromHundredths(v));
            p->blockSignals(blocked);
        } else if (GUI::colorButton* b = colourButton(control.object)) {
            const bool blocked = b->blockSignals(true);
            b->setColor(v);
            b->blockSignals(blocked);
        }
    }
    selectMatchingPreset();
}

// ------------------------------------------------------------------ the record's rules

MaskEffectParams MaskEffectShell::presetOf(const MaskEffectParams& p) const
{
    MaskEffectParams entry = p;
    entry.revision = 0;
    return entry;
}

MaskEffectParams MaskEffectShell::builtInRow(MaskEffectParams& running, const Preset& record) const
{
    fromParamSet(m_spec, record, running);
    MaskEffectParams entry = presetOf(running);
    clamp(m_spec, entry);
    return entry;
}

MaskEffectParams MaskEffectShell::userRow(MaskEffectParams& running, const Preset& record) const
{
    fromParamSet(m_spec, record, running);
    return presetOf(running);
}

MaskEffectParams MaskEffectShell::olderLayoutRow(const SettingsGroupRO& presets, const QString& name) const
{
    MaskEffectParams entry;
    loadParams(m_spec, presets.path() + QLatin1Char('/') + name, entry);
    return entry;
}

void MaskEffectShell::documentRecordRead()
{
    // The render reads the record at once: the restored one too, which
    // counts as rendered even after an unfinished run.
    RememberLastRun();
}

// ------------------------------------------------------------------ strokes

void MaskEffectShell::OnStrokesChanged()
{
    m_current.revision = ++m_strokeRevision;
    if (WorkSpace* ws = workSpace())
        ParamsToDocument(ws);
}

} // namespace Zelto::Document::Filters
