#pragma once
// filters/frame/ is the top room of the effect framework: the frame every
// effect stands in, its field table, identity and preset rows, the last-run
// record, the mask-painted shell and its record, the cache keys. It stands
// on tools/, files/, render/ and base/; none of them includes it.
//
// The frame every effect object stands in: its current record, the record
// of its last run, the preset rows and the copies of the record in the
// settings, the preset files and the document, written once over the
// effect's record type.
//
// Effect derives from EffectFrame<Effect, Base, Record> (Base is the tool
// filter it extends) and says how its record behaves through these members,
// which the frame calls on it (declare `friend Frame;` when they are
// private):
//
//   Record builtInRow(Record& running, const Preset&)   a preset file's row
//   Record userRow(Record& running, const Preset&)      an imported user row
//   Record olderLayoutRow(const SettingsGroupRO& presets, const QString& name)
//   void writePreset(const Record&, Preset&) const
//   void readSettings(const QString& group)              into currentParams()
//   void writeSettings(const QString& group) const
//   void clampRecord(Record&) const                      a record from outside
//   Record presetOf(const Record&) const                 what a preset row holds
//   void applyPreset(const Record& row)                  a row into currentParams()
//
// `running` is one record carried through all rows of a list, so that a
// row lacking a key keeps the value of the row before it. Only clampRecord
// and presetOf have no default; the rest has defaults the effect may hide
// with its own member of the same name (see the protected section). The
// record rules' defaults suit a record with readFrom/writeTo (preset text),
// readSettings/writeSettings (settings group) and copyValues (the values a
// preset row sets); a default is only compiled when the effect uses it.

#include "filters/frame/EffectParamsRecord.h"
#include "filters/frame/EffectPresetRows.h"
#include "filters/files/EffectTable.h"
#include "filters/base/FilterSeams.h"
#include "filters/frame/LastRunRecord.h"

#include "kernel/SettingsGroup.h"

#include <QColor>
#include <QList>
#include <QString>

#include <cstdint>

namespace Zelto::Document::Filters {

// The preset table of a record's array of fields, made on first use.
template <const auto& Fields>
const ParamTable* fieldsParamTable()
{
    static const ParamTable table = paramTableOf(Fields);
    return &table;
}

template <class Effect, class Base, class Record, class Presets = QList<Record>>
class EffectFrame : public Base
{
public:
    using Frame = EffectFrame;

    // The document's copy of the record.
    class ParamsDataHolder : public VariantDataHolder
    {
    public:
        ParamsDataHolder() = default;
        ParamsDataHolder(const ParamsDataHolder& o) : VariantDataHolder(o), params(o.params), preset(o.preset) {}
        Record params;
        // The preset combo as the step showed it: the step brings back the
        // preset it was made with, edited or not, not a guess from the
        // values (the settings defaults, for one, match no preset row).
        ShownPreset preset;
    };

    using Base::Base;

    // Fills the preset combo from the built-in preset file and the user's
    // presets in the settings.
    void FillBuiltInPresets()
    {
        Effect& e = self();
        Record running = e.presetStart();
        bool userRows = false;
        auto builtIn = [&](const Preset& record) { return e.builtInRow(running, record); };
        auto user = [&](const Preset& record) {
            if (!userRows) {
                userRows = true;
                e.userRowsBegin(running);
            }
            return e.builtInRow(running, record);
        };
        auto older = [&](const SettingsGroupRO& presets, const QString& name) {
            return e.olderLayoutRow(presets, name);
        };
        fillPresetRows(*this, e.builtInPresetsFile(), m_presets, e.separatorRow(), builtIn, user, older,
                       e.missingPresetsRow());
    }

    void OnLoadPreset(int index) override
    {
        if (index < 0 || index >= int(m_presets.size()))
            return;
        Effect& e = self();
        this->setCurrentPresetIndex(index);
        const Record before = m_current;
        e.applyPreset(m_presets[std::size_t(index)]);
        this->ParamsToWidgets();
        if (!e.sameRun(m_current, before))
            this->RequestDefferedUpdate();
        e.presetLoaded();
    }

    void StorePreset(int index) override
    {
        if (storePresetRow(m_presets, index, self().presetOf(m_current)))
            this->markUserPresetsChanged();
    }
    void DeletePreset(int index) override
    {
        if (removePresetRow(m_presets, index))
            this->markUserPresetsChanged();
    }

    // Replaces the user rows by the records and loads the last row.
    void SetUserPresets(const QList<Preset>& records) override
    {
        const int last = replaceUserRows(records);
        if (last >= 0)
            OnLoadPreset(last);
    }
    void ShowUserPresets(const QList<Preset>& records) override { replaceUserRows(records); }

    void GetUserPresets(QList<Preset>& out) override
    {
        const Effect& e = self();
        collectUserPresets(*this, m_presets, out, [&](const Record& r, Preset& preset) { e.writePreset(r, preset); });
    }

    void ResetParams(const QString& settingsGroup) override
    {
        Effect& e = self();
        FillBuiltInPresets();
        // A first use may start on the first built-in preset as it is, not
        // on the settings defaults, which match no preset row.
        if (e.firstUseStartsOnFirstPreset() && ToolFilter::isFirstUse(settingsGroup) && !m_presets.empty())
            e.applyPreset(m_presets.front());
        else
            e.readSettings(settingsGroup);
        this->ParamsToWidgets();
        e.paramsReset(settingsGroup);
    }

    void SaveParams(const QString& settingsGroup) override
    {
        self().writeSettings(settingsGroup);
        self().paramsSaved(settingsGroup);
    }

    bool ParamsToDocument(WorkSpace* workSpace) override
    {
        const ShownPreset preset = shownPreset(*this);
        return storeParamsRecord<ParamsDataHolder>(workSpace, self().documentKey(), m_current,
                                                   [&](ParamsDataHolder& holder) { holder.preset = preset; });
    }

    bool ParamsFromDocument(const DocumentData& document) override
    {
        Effect& e = self();
        const Record before = m_current;
        VariantDataHolder::ptr_t held;
        const ParamsDataHolder* holder = findParamsRecord<ParamsDataHolder>(document, e.documentKey(), held);
        if (!holder) {
            if (e.clearWithoutDocumentRecord()) {
                this->ParamsToWidgets();
                e.documentRecordTaken(before);
            }
            return false;
        }
        m_current = holder->params;
        e.clampRecord(m_current);
        // The restored state counts as rendered.
        m_lastRun.set(m_current);
        e.documentRecordRead();
        this->ParamsToWidgets();
        showPreset(*this, holder->preset);
        e.documentRecordTaken(before);
        return true;
    }

    // An activation starts the render's caches afresh; leaving frees them.
    void Activate() override
    {
        self().activating();
        Base::Activate();
    }
    void Deactivate() override
    {
        Base::Deactivate();
        self().deactivated();
    }

    bool IsSameAsLastRun() const override
    {
        return !m_lastRun.unfinished() && self().sameRun(m_current, m_lastRun.value());
    }
    void RememberLastRun() override
    {
        m_lastRun.remember(m_current);
        if (self().renderReadsRecordAtOnce())
            m_lastRun.take();
    }
    void TakeLastRun() override
    {
        m_lastRun.take();
        self().lastRunTaken();
    }

    // --- State for the window and the tests ---
    Record& currentParams() { return m_current; }
    const Record& lastRunParams() const { return m_lastRun.value(); }
    // The copy the last render read (the render may clamp or mark it).
    const Record& renderParams() const { return m_lastRun.job(); }
    const Presets& presetList() const { return m_presets; }

protected:
    // Keeps the combo's row when it matches the current values, else
    // selects the first row that does, else marks the preset edited.
    void selectMatchingPreset()
    {
        const Effect& e = self();
        selectMatchingPresetRow(*this, m_presets, e.presetOf(m_current),
                                [&](const Record& row, const Record& shown) { return e.samePreset(row, shown); });
    }

    // --- Panel edits ---
    // A panel row's value into the current record: a change asks for a new
    // run, and either way the preset combo shows the values as edited.
    template <class T, class V>
    void editValue(T Record::*field, const V& value)
    {
        const bool changed = m_current.*field != value;
        m_current.*field = value;
        valueEdited(changed);
    }
    // A colour button's value (0xAARRGGBB) into the current record; the
    // record keeps its colour while the effect's word for it (how it
    // stores and compares colours: colourWord, or word) stays the same.
    void editColour(QColor Record::*field, int rgba)
    {
        const Effect& e = self();
        editColour(field, rgba, [&e](const QColor& c) { return e.colourWord(c); });
    }
    template <class Word>
    void editColour(QColor Record::*field, int rgba, Word&& word)
    {
        const QColor chosen = QColor::fromRgba(QRgb(std::uint32_t(rgba)));
        const bool changed = word(m_current.*field) != word(chosen);
        if (changed)
            m_current.*field = chosen;
        valueEdited(changed);
    }
    void valueEdited(bool changed)
    {
        if (changed)
            this->RequestDefferedUpdate();
        this->setPresetEdited();
    }

    // The shield's strokes changed: the record's strokes revision moves on
    // (from the effect's counter), so that the next run differs from the
    // last, and the document keeps the record.
    void strokesRevised(std::int32_t& counter)
    {
        m_current.strokesRevision = ++counter;
        if (WorkSpace* ws = this->workSpace())
            ParamsToDocument(ws);
    }

    // --- Record rules an effect may hide ---
    // Rows from a preset file and imported rows (a file the user picked)
    // alike are held to the ranges: an imported row reads as the same row
    // from the settings.
    Record builtInRow(Record& running, const Preset& record) const
    {
        running.readFrom(record);
        self().clampRecord(running);
        return self().presetOf(running);
    }
    Record userRow(Record& running, const Preset& record) const { return self().builtInRow(running, record); }
    // A group of the older layout: its missing keys take the defaults.
    Record olderLayoutRow(const SettingsGroupRO& presets, const QString& name) const
    {
        Record entry;
        entry.readSettings(filterSettings(), presets.path() + QLatin1Char('/') + name);
        return self().presetOf(entry);
    }
    void writePreset(const Record& r, Preset& preset) const { r.writeTo(preset); }
    void readSettings(const QString& group) { m_current.readSettings(filterSettings(), group); }
    void writeSettings(const QString& group) const { m_current.writeSettings(filterSettings(), group); }
    void applyPreset(const Record& row) { m_current.copyValues(row); }

    // --- Defaults an effect may hide ---
    const char* builtInPresetsFile() const { return Effect::kBuiltInPresets; }
    const char* documentKey() const { return Effect::kShortName; }
    // The one built-in row when the preset file cannot be opened; null: none.
    const char* missingPresetsRow() const { return nullptr; }
    // The running record's start, and the record of the separator row.
    Record presetStart() const { return Record(); }
    Record separatorRow() const { return Record(); }
    // The user's rows of the settings begin (after the built-in ones).
    void userRowsBegin(Record&) const {}
    // Whether two records give the same picture (change detection) and
    // whether a preset row shows the current values.
    bool sameRun(const Record& a, const Record& b) const { return a == b; }
    bool samePreset(const Record& row, const Record& shown) const { return row == shown; }
    bool firstUseStartsOnFirstPreset() const { return false; }
    // A colour of the record as a button's value: 0xAARRGGBB, 0 while not
    // set.
    std::int64_t colourWord(const QColor& c) const { return c.isValid() ? std::int64_t(c.rgba()) : 0; }
    void presetLoaded() {}
    void paramsReset(const QString&) {}
    void paramsSaved(const QString&) {}
    // Without a record in the document: true when the current record lost
    // its document-held parts (lines, strokes) and the panel is to follow.
    bool clearWithoutDocumentRecord() { return false; }
    // The document's record became the current one (before the panel shows
    // it), and the panel followed (before: the record until then).
    void documentRecordRead() {}
    void documentRecordTaken(const Record&) {}
    // Whether the render reads the record as soon as the run is remembered
    // (no hand-over to the work thread's copy).
    bool renderReadsRecordAtOnce() const { return false; }
    void lastRunTaken() {}
    // Before the activation and after the deactivation (the render's caches).
    void activating() {}
    void deactivated() {}

    // What the render reads and may clamp or mark unfinished.
    LastRunRecord<Record>& lastRunRecord() { return m_lastRun; }

    Record m_current;
    LastRunRecord<Record> m_lastRun;
    Presets m_presets;

private:
    int replaceUserRows(const QList<Preset>& records)
    {
        Effect& e = self();
        Record running = e.presetStart();
        return replaceUserPresets(*this, m_presets, records, e.separatorRow(),
                                  [&](Record& entry, const Preset& record) { entry = e.userRow(running, record); });
    }

    Effect& self() { return static_cast<Effect&>(*this); }
    const Effect& self() const { return static_cast<const Effect&>(*this); }
};

} // namespace Zelto::Document::Filters
