#include "filters/frame/MaskEffectShell.h"

#include "filters/tools/EffectPanel.h"
#include "filters/frame/EffectParamsRecord.h"
#include "filters/frame/EffectPresetRows.h"
#include "filters/base/FilterSeams.h"
#include "filters/files/StoredSettings.h"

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
    QWidget* form = EffectPanel::newForm(m_spec.context, 200, m_spec.panelHeight);
    const bool grouped = m_spec.groupCount > 0;
    auto* vbox = EffectPanel::column(form, "vboxLayout", 2, grouped ? QMargins(2, 2, 2, 2) : QMargins(4, 2, 4, 2));
    if (!grouped) {
        for (int c = 0; c < m_spec.controlCount; ++c)
            addControl(form, vbox, m_spec.controls[c]);
    } else {
        for (int g = 0; g < m_spec.groupCount; ++g) {
            const MaskEffectGroup& group = m_spec.groups[g];
            auto* box = new QGroupBox(form);
            box->setObjectName(QString::fromLatin1(group.object));
            QVBoxLayout* column = EffectPanel::column(box, nullptr, 2, QMargins(4, 2, 4, 2));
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
        GUI::Param* row = EffectPanel::addParamRow(parent, column, control.object, r.minimum, r.maximum);
        connect(row, &GUI::Param::finalizedValue, this, [this, field](int v) { setValue(field, v); });
        return nullptr;
    }
    const EffectPanel::ColourLine line =
        EffectPanel::addColourLine(parent, column, nullptr, control.label ? control.label : "label", control.object);
    connect(line.button, &GUI::colorButton::valueChanged, this, [this, field](int v) { setValue(field, v); });
    return line.layout;
}

GUI::Param* MaskEffectShell::row(const char* objectName) const
{
    return EffectPanel::child<GUI::Param>(m_panel, objectName);
}

GUI::ParamDbl* MaskEffectShell::realRow(const char* objectName) const
{
    return EffectPanel::child<GUI::ParamDbl>(m_panel, objectName);
}

GUI::colorButton* MaskEffectShell::colourButton(const char* objectName) const
{
    return EffectPanel::child<GUI::colorButton>(m_panel, objectName);
}

void MaskEffectShell::Retranslate()
{
    if (m_panel) {
        const char* context = m_spec.context;
        for (int c = 0; c < m_spec.controlCount; ++c) {
            const MaskEffectControl& control = m_spec.controls[c];
            EffectPanel::setTexts(row(control.object), context, control.caption, control.tip);
            EffectPanel::setTexts(realRow(control.object), context, control.caption, control.tip);
            EffectPanel::setTexts(colourButton(control.object), context, nullptr, control.tip);
            if (control.label)
                EffectPanel::setTexts(EffectPanel::child<QLabel>(m_panel, control.label), context, control.caption,
                                      control.tip);
        }
        for (int g = 0; g < m_spec.groupCount; ++g)
            EffectPanel::setTexts(EffectPanel::child<QGroupBox>(m_panel, m_spec.groups[g].object), context,
                                  m_spec.groups[g].title, m_spec.groups[g].tip);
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
        if (GUI::Param* p = row(control.object))
            EffectPanel::showValue(p, v);
        else if (GUI::ParamDbl* p = realRow(control.object))
            EffectPanel::showValue(p, fromHundredths(v));
        else
            EffectPanel::showColour(colourButton(control.object), v);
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
