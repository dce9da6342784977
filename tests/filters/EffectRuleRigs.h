#pragma once
// Every effect's render seen through one interface, for the tests that hold
// each field of a record to the rules of its comparison, its render cache
// and its cancellation: the record's fields come from the effect's own
// table (so a new field gets its row by itself), the fields outside the
// table (points, lines, placement, stroke revision) are listed by hand.

#include "AuroraTestSupport.h"

#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"
#include "filters/frame/MaskEffectShell.h"
#include "filters/aurora/AuroraParams.h"
#include "filters/lightning/Lightning.h"
#include "filters/rainbow/RainbowParams.h"
#include "filters/snow/SnowSettings.h"
#include "filters/sun/SunParams.h"
#include "filters/water/WaterParams.h"

#include "RPC/ParamSet.h"

#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace EffectRules {

// One row of an effect's table as the tests see it: a four-character key
// of the record's parameter set, its type and, where the table has one,
// its range.
struct KeyRow
{
    std::string name;
    std::uint64_t key;
    int type; // 1 integer (colours too), 2 real, 3 boolean, 4 colour text
    bool ranged;
    std::int32_t minimum;
    std::int32_t maximum;
};

template <class Row, std::size_t N, class Describe>
std::vector<KeyRow> keyRows(const Row (&rows)[N], Describe describe)
{
    std::vector<KeyRow> out;
    for (const Row& r : rows)
        out.push_back(describe(r));
    return out;
}

std::vector<KeyRow> keyRows(const Zelto::Document::Filters::MaskEffectSpec& spec);

// A record type with its table and the copies through a parameter set.
template <class P>
struct FieldSet
{
    std::vector<KeyRow> rows;
    std::function<void(const P&, Zelto::ParamSet&)> write;
    std::function<void(P&, const Zelto::ParamSet&)> read;
    std::function<void(P&)> clamp;
    // Fields outside the table: a name and how to change that field alone.
    std::vector<std::pair<std::string, std::function<void(P&)>>> extras;
    // Rows that follow from the others (not changed alone, and free to move
    // with them).
    std::vector<std::string> derived;
    bool isDerived(const std::string& name) const
    {
        for (const std::string& d : derived)
            if (d == name)
                return true;
        return false;
    }
};

// The texts of every key of the record.
template <class P>
std::vector<QString> keyTexts(const FieldSet<P>& fields, const P& p)
{
    Zelto::ParamSet set;
    fields.write(p, set);
    std::vector<QString> texts;
    for (const KeyRow& r : fields.rows)
        texts.push_back(set.getString(r.key, QStringLiteral("<none>")));
    return texts;
}

// Candidate texts for another value of a row, nearest to its far end first.
std::vector<QString> otherValues(const KeyRow& row, const QString& text);

// One entry per field: its name and base with that field alone changed to
// another value inside its range. A table row that cannot be changed, or
// whose change moves another row too, fails the calling test.
template <class P>
std::vector<std::pair<std::string, P>> oneFieldChanges(const FieldSet<P>& fields, const P& base)
{
    std::vector<std::pair<std::string, P>> out;
    const std::vector<QString> before = keyTexts(fields, base);
    for (std::size_t i = 0; i < fields.rows.size(); ++i) {
        const KeyRow& row = fields.rows[i];
        if (fields.isDerived(row.name))
            continue;
        bool found = false;
        for (const QString& text : otherValues(row, before[i])) {
            Zelto::ParamSet set;
            fields.write(base, set);
            set.setString(row.key, text);
            P changed = base;
            fields.read(changed, set);
            fields.clamp(changed);
            const std::vector<QString> after = keyTexts(fields, changed);
            if (after[i] == before[i])
                continue;
            bool alone = true;
            for (std::size_t j = 0; j < after.size(); ++j)
                if (j != i && after[j] != before[j] && !fields.isDerived(fields.rows[j].name))
                    alone = false;
            if (!alone)
                continue;
            out.push_back({row.name, changed});
            found = true;
            break;
        }
        if (!found)
            ADD_FAILURE() << row.name << ": no other value inside the range that leaves the other fields";
    }
    for (const auto& extra : fields.extras) {
        P changed = base;
        extra.second(changed);
        out.push_back({extra.first, changed});
    }
    return out;
}

// Every field changed at once, each as oneFieldChanges changes it alone;
// with keepFlags the switches stay as they are, so that every part still
// draws.
template <class P>
P everyFieldChanged(const FieldSet<P>& fields, const P& base, bool keepFlags = false)
{
    Zelto::ParamSet baseSet, all;
    fields.write(base, baseSet);
    fields.write(base, all);
    for (const auto& change : oneFieldChanges(fields, base)) {
        Zelto::ParamSet one;
        fields.write(change.second, one);
        for (const KeyRow& row : fields.rows) {
            if (keepFlags && row.type == 3)
                continue;
            const QString text = one.getString(row.key, QString());
            if (text != baseSet.getString(row.key, QString()))
                all.setString(row.key, text);
        }
    }
    P changed = base;
    fields.read(changed, all);
    for (const auto& extra : fields.extras)
        extra.second(changed);
    fields.clamp(changed);
    return changed;
}

enum class Ran
{
    Done,      // the result holds a finished picture
    Cancelled, // the render stopped before its end
};

// An effect's render over a small source, through its own cache.
template <class P>
struct RenderRig
{
    std::string effect;
    FieldSet<P> fields;
    P base;
    // The effect's "changed since the last run" comparison.
    std::function<bool(const P&, const P&)> differ;
    std::function<std::shared_ptr<void>()> newCache;
    // Renders p (which it may clamp or mark) into result, a copy of the
    // source on the way in.
    std::function<Ran(P& p, void* cache, Zelto::DataStorage::ProgressData* progress,
                      Zelto::DataStorage::PixelPlane& result)>
        render;
    Zelto::DataStorage::PixelPlane source;
    // What the render reads beside the picture: a painted mask, a zone
    // channel (the night sky's) or a shield (the rainbow's), all 8-bit.
    enum class Input
    {
        None,
        Mask,
        Zones,
        Shield,
    };
    Input input = Input::None;
    // The same render over a source and that channel made by the caller
    // (ignored for Input::None), without progress; result is a copy of the
    // source. The water renders its full job here.
    std::function<Ran(P& p, void* cache, const Zelto::DataStorage::PixelPlane& source,
                      const Zelto::DataStorage::DataChannel& channel, Zelto::DataStorage::PixelPlane& result)>
        renderOver;
    // Whether a cancelled render marks the record it was handed so that it
    // no longer equals the values the run was asked for.
    bool marksRecord = true;
    // A known fault that keeps a cancelled render from marking its record:
    // the marking is then not checked, and the test says why it skipped.
    std::string unmarkedFault;
    // Whether the render promises to leave the result as it was when it is
    // cancelled; the framework rolls back every cancelled job anyway.
    bool keepsResultOnCancel = true;
    // Where the cached layers share one random sequence, a layer's pattern
    // depends on which layers before it were rebuilt, so a warm render
    // differs from a cold one by design. Such a rig gives the build count
    // of each layer and, per field, the layers whose keys hold it; the
    // tests then check which layers a change rebuilds.
    std::function<std::vector<int>(void* cache)> layerBuilds;
    std::vector<std::pair<std::string, std::vector<int>>> layerKeys;
    // Fields that do not show on this base, with the reason.
    std::vector<std::pair<std::string, std::string>> invisible;
};

// Counts the progress steps of every thread and cancels at the k-th (never
// for k = INT_MAX).
class CancelAtStep : public Zelto::DataStorage::ProgressData
{
public:
    explicit CancelAtStep(int k = INT_MAX) : m_k(k)
    {
        if (k <= 0)
            setCanceled(true);
    }
    void step(std::int32_t n) override
    {
        ProgressData::step(n);
        if (++m_steps >= m_k)
            setCanceled(true);
    }
    int steps() const { return m_steps.load(); }

private:
    int m_k;
    std::atomic<int> m_steps{0};
};

// The rigs, one per effect whose render keeps a cache or can be cancelled.
// Sources are w x h.
RenderRig<Zelto::Document::Filters::MaskEffectParams> cumulusRig(int w, int h);
RenderRig<Zelto::Document::Filters::MaskEffectParams> fireRig(int w, int h);
RenderRig<Zelto::Document::Filters::MaskEffectParams> frostRig(int w, int h);
RenderRig<Zelto::Document::Filters::MaskEffectParams> iceRig(int w, int h);
RenderRig<Zelto::Document::Filters::MaskEffectParams> nightSkyRig(int w, int h);
RenderRig<Zelto::Document::Filters::MaskEffectParams> rainRig(int w, int h);
RenderRig<Zelto::Document::Filters::AuroraParams> auroraRig(int w, int h);
RenderRig<Zelto::Document::Filters::RainbowParams> rainbowRig(int w, int h);
RenderRig<Zelto::Document::Filters::SunParams> sunRig(int w, int h);
RenderRig<Zelto::Document::Filters::WaterParams> waterRig(int w, int h);
// The snow through its render driver, every part switched on so that every
// field shapes the picture, with a shield over one corner. The
// comparison is the effect's: fields of switched-off parts do not count.
RenderRig<Zelto::Document::Filters::SnowSettings> snowRig(int w, int h);

// The lightning's render over its own kept buffers: its table's twelve
// values and two changes of the line list, over one line with a glow colour
// of its own (the default one follows the bolt's).
RenderRig<Zelto::Document::Filters::Lightning::Params> lightningRig(int w, int h);

// The snow with every part switched on, so that every field shapes the
// picture: the snow rig's base values.
Zelto::Document::Filters::SnowSettings snowBase();

} // namespace EffectRules

// One test per effect rig in the suite, each running check(rig) on sources
// of the size the rig needs.
#define EFFECT_RULE_TESTS(Suite, check)                                                                                \
    TEST(Suite, Cumulus)                                                                                               \
    {                                                                                                                  \
        check(EffectRules::cumulusRig(64, 48));                                                                        \
    }                                                                                                                  \
    TEST(Suite, Fire)                                                                                                  \
    {                                                                                                                  \
        check(EffectRules::fireRig(64, 48));                                                                           \
    }                                                                                                                  \
    TEST(Suite, Frost)                                                                                                 \
    {                                                                                                                  \
        check(EffectRules::frostRig(64, 48));                                                                          \
    }                                                                                                                  \
    TEST(Suite, Ice)                                                                                                   \
    {                                                                                                                  \
        check(EffectRules::iceRig(96, 72));                                                                            \
    }                                                                                                                  \
    TEST(Suite, NightSky)                                                                                              \
    {                                                                                                                  \
        check(EffectRules::nightSkyRig(192, 144));                                                                     \
    }                                                                                                                  \
    TEST(Suite, Rain)                                                                                                  \
    {                                                                                                                  \
        check(EffectRules::rainRig(64, 48));                                                                           \
    }                                                                                                                  \
    TEST(Suite, Aurora)                                                                                                \
    {                                                                                                                  \
        check(EffectRules::auroraRig(64, 48));                                                                         \
    }                                                                                                                  \
    TEST(Suite, Rainbow)                                                                                               \
    {                                                                                                                  \
        check(EffectRules::rainbowRig(64, 48));                                                                        \
    }                                                                                                                  \
    TEST(Suite, Sun)                                                                                                   \
    {                                                                                                                  \
        check(EffectRules::sunRig(64, 48));                                                                            \
    }                                                                                                                  \
    TEST(Suite, Water)                                                                                                 \
    {                                                                                                                  \
        check(EffectRules::waterRig(64, 48));                                                                          \
    }
