#include "EffectRuleRigs.h"

#include "filters/clouds/Cumulus.h"
#include "filters/clouds/CumulusRender.h"
#include "filters/fire/Fire.h"
#include "filters/fire/FireRender.h"
#include "filters/frost/Frost.h"
#include "filters/frost/FrostPasses.h"
#include "filters/frost/FrostRender.h"
#include "filters/ice/Ice7.h"
#include "filters/ice/IceRender.h"
#include "filters/nightsky/NightSky.h"
#include "filters/nightsky/NightSkyRender.h"
#include "filters/rain/Rain.h"
#include "filters/rain/RainRender.h"
#include "filters/snow/SnowParams.h"
#include "filters/snow/SnowRenderDriver.h"

#include "datastorage/ElementType.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::ProgressData;

namespace EffectRules {

std::vector<KeyRow> keyRows(const MaskEffectSpec& spec)
{
    std::vector<KeyRow> out;
    for (int i = 0; i < spec.rowCount; ++i) {
        const MaskEffectRow& r = spec.rows[i];
        int type = r.type;
        if (r.colour)
            type = r.text == MaskRowText::ColourName ? 4 : 1;
        out.push_back({r.name, r.key, type, !r.colour, r.minimum, r.maximum});
    }
    return out;
}

std::vector<QString> otherValues(const KeyRow& row, const QString& text)
{
    std::vector<QString> out;
    if (row.type == ParamBool) {
        for (const char* t : {"no", "yes", "0", "1"})
            out.push_back(QLatin1String(t));
        return out;
    }
    if (row.type == 4 || text.startsWith(QLatin1Char('#')) || text == QLatin1String("transparent")) {
        for (const char* t : {"#2050a0", "#a05020", "transparent"})
            out.push_back(QLatin1String(t));
        return out;
    }
    bool ok = false;
    if (row.type == ParamReal) {
        const double v = text.toDouble(&ok);
        for (double c : {v * 0.5, v * 2.0, v + 0.5, v - 0.5, 1.0, 0.5})
            out.push_back(QString::number(c, 'g', 6));
        return out;
    }
    const qint64 v = text.toLongLong(&ok);
    if (!row.ranged && v > 0x00FFFFFF) { // a colour as unsigned 0xAARRGGBB
        for (quint32 flip : {0x00A05030u, 0x00FFFFFFu})
            out.push_back(QString::number(quint32(v) ^ flip));
        return out;
    }
    std::vector<qint64> candidates;
    if (row.ranged) {
        const qint64 far = v - row.minimum > row.maximum - v ? row.minimum : row.maximum;
        candidates = {v + (far - v) / 2, far, v + 1, v - 1};
    } else {
        const qint64 d = std::max<qint64>(1, std::llabs(v) / 2);
        candidates = {v + d, v - d, v + 1, v - 1};
    }
    for (qint64 c : candidates)
        out.push_back(QString::number(c));
    return out;
}

namespace {

// The clear sky source, and a mask (or zone channel) that moves with the
// stroke revision, as a new stroke does.
PixelPlane skySource(int w, int h)
{
    return AuroraTest::planeFromImage(AuroraTest::syntheticSky(w, h), DataStorage::ElemU8);
}

QRect movingBox(int w, int h, std::uint32_t revision)
{
    return QRect(w / 8 + int(revision % 4) * 3, h / 6, w * 5 / 8, h * 2 / 3);
}

DataChannel zoneChannel(int w, int h, std::uint32_t revision)
{
    QImage image(w, h, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const QRect box = movingBox(w, h, revision);
    painter.setBrush(QColor(kNightSkyStarZone, kNightSkyStarZone, kNightSkyStarZone));
    painter.drawEllipse(box);
    painter.setBrush(QColor(kNightSkyNebulaZone, kNightSkyNebulaZone, kNightSkyNebulaZone));
    painter.drawEllipse(box.adjusted(box.width() / 3, box.height() / 4, 0, 0));
    painter.end();
    DataChannel zones(w, h, DataStorage::ElemU8);
    std::vector<std::uint8_t> bytes(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        std::copy(image.constScanLine(y), image.constScanLine(y) + w, bytes.begin() + std::ptrdiff_t(y) * w);
    EXPECT_TRUE(DataStorage::setData(zones, zones.rect(), bytes.data(), std::uint32_t(w)));
    return zones;
}

// A rig over a mask-painted effect's record: the table of the effect's
// spec, the stroke revision as the one field outside it.
template <class Cache, class Outcome>
RenderRig<MaskEffectParams> maskRig(
    const char* effect, const MaskEffectSpec& spec, MaskEffectParams base, int w, int h, bool zones,
    std::function<Outcome(MaskEffectParams&, const PixelPlane&, const DataChannel&, PixelPlane&, Cache&, ProgressData*)>
        render,
    Outcome cancelled)
{
    RenderRig<MaskEffectParams> rig;
    rig.effect = effect;
    rig.fields.rows = keyRows(spec);
    rig.fields.write = [&spec](const MaskEffectParams& p, ParamSet& set) { MaskEffectShell::toParamSet(spec, p, set); };
    rig.fields.read = [&spec](MaskEffectParams& p, const ParamSet& set) {
        MaskEffectShell::fromParamSet(spec, set, p);
    };
    rig.fields.clamp = [&spec](MaskEffectParams& p) { MaskEffectShell::clamp(spec, p); };
    rig.fields.extras.push_back({"stroke revision", [](MaskEffectParams& p) { ++p.revision; }});
    MaskEffectShell::clamp(spec, base);
    rig.base = base;
    rig.differ = [](const MaskEffectParams& a, const MaskEffectParams& b) { return a != b; };
    rig.newCache = [] { return std::shared_ptr<void>(std::make_shared<Cache>()); };
    rig.source = skySource(w, h);
    const PixelPlane source = rig.source;
    rig.input = zones ? RenderRig<MaskEffectParams>::Input::Zones : RenderRig<MaskEffectParams>::Input::Mask;
    rig.render = [=](MaskEffectParams& p, void* cache, ProgressData* progress, PixelPlane& result) {
        const DataChannel mask =
            zones ? zoneChannel(w, h, p.revision) : AuroraTest::ellipseMask(w, h, movingBox(w, h, p.revision));
        return render(p, source, mask, result, *static_cast<Cache*>(cache), progress) == cancelled ? Ran::Cancelled
                                                                                                   : Ran::Done;
    };
    rig.renderOver = [=](MaskEffectParams& p, void* cache, const PixelPlane& s, const DataChannel& mask,
                         PixelPlane& result) {
        return render(p, s, mask, result, *static_cast<Cache*>(cache), nullptr) == cancelled ? Ran::Cancelled
                                                                                             : Ran::Done;
    };
    return rig;
}

MaskEffectParams withValues(const MaskEffectSpec& spec, std::initializer_list<std::pair<int, std::int32_t>> values)
{
    MaskEffectParams p = MaskEffectShell::defaults(spec);
    for (const auto& v : values)
        p.values[v.first] = v.second;
    p.revision = 1;
    return p;
}

} // namespace

SnowSettings snowBase()
{
    SnowSettings base;
    base.is_turn = 1;
    base.fog_use = 1;
    base.Saturation = 40;
    base.cold_color_opacity = 30;
    base.orig_color_opacity = 20;
    deriveSnowSettings(base);
    clampSnowSettings(base);
    return base;
}

RenderRig<MaskEffectParams> cumulusRig(int w, int h)
{
    const MaskEffectSpec& spec = Cumulus::effectSpec();
    return maskRig<CumulusCache, CumulusOutcome>(
        "cumulus", spec, withValues(spec, {}), w, h, false,
        [](MaskEffectParams& p, const PixelPlane& s, const DataChannel& m, PixelPlane& r, CumulusCache& c,
           ProgressData* progress) { return renderCumulus(p, s, m, r, c, progress, 1); },
        CumulusOutcome::Cancelled);
}

RenderRig<MaskEffectParams> fireRig(int w, int h)
{
    const MaskEffectSpec& spec = Fire::effectSpec();
    RenderRig<MaskEffectParams> rig = maskRig<FireCache, FireOutcome>(
        "fire", spec, withValues(spec, {}), w, h, false,
        [](MaskEffectParams& p, const PixelPlane& s, const DataChannel& m, PixelPlane& r, FireCache& c,
           ProgressData* progress) { return Fire::renderRecord(p, s, m, r, c, progress, 1); },
        FireOutcome::Cancelled);
    rig.differ = [](const MaskEffectParams& a, const MaskEffectParams& b) {
        return Fire::toFireParams(a) != Fire::toFireParams(b);
    };
    return rig;
}

RenderRig<MaskEffectParams> frostRig(int w, int h)
{
    const MaskEffectSpec& spec = Frost::effectSpec();
    return maskRig<FrostCache, FrostOutcome>(
        "frost", spec, withValues(spec, {}), w, h, false,
        [](MaskEffectParams& p, const PixelPlane& s, const DataChannel& m, PixelPlane& r, FrostCache& c,
           ProgressData* progress) {
            // Every frost render of the process continues one growth
            // generator; each render here starts it as the program does.
            frostGrowthRandom().state = 1;
            return renderFrost(p, s, m, r, c, progress);
        },
        FrostOutcome::Cancelled);
}

RenderRig<MaskEffectParams> iceRig(int w, int h)
{
    const MaskEffectSpec& spec = Ice7::effectSpec();
    RenderRig<MaskEffectParams> rig = maskRig<IceCache, IceOutcome>(
        "ice", spec, withValues(spec, {}), w, h, false,
        [](MaskEffectParams& p, const PixelPlane& s, const DataChannel& m, PixelPlane& r, IceCache& c,
           ProgressData* progress) { return renderIce(p, s, m, r, c, progress); },
        IceOutcome::Cancelled);
    // The ice, feather and needle layers draw on one random sequence that
    // every render starts afresh.
    rig.layerBuilds = [](void* cache) {
        const IceCache& c = *static_cast<IceCache*>(cache);
        return std::vector<int>{c.iceBuilds, c.firBuilds, c.starBuilds};
    };
    const std::vector<int> ice{1, 0, 0}, feathers{0, 1, 0}, needles{0, 0, 1}, none{0, 0, 0}, all{1, 1, 1};
    rig.layerKeys = {{"Amount", ice},          {"KIce", ice},           {"StarSize", needles},
                     {"KStar", needles},       {"Fork", needles},       {"StarDensity", needles},
                     {"FirDensity", feathers}, {"KFir", feathers},      {"Bending", feathers},
                     {"Branch", feathers},     {"Size", feathers},      {"Glare", none},
                     {"Parallel", none},       {"IceColor", none},      {"StarColor", none},
                     {"FirColor", none},       {"stroke revision", all}};
    rig.invisible = {{"Glare", "the glare grows with the sixteenth power of the reflected "
                               "light: a small flat "
                               "picture reflects too little of it to move a byte"}};
    return rig;
}

RenderRig<MaskEffectParams> nightSkyRig(int w, int h)
{
    const MaskEffectSpec& spec = NightSky::effectSpec();
    // Every kind on and dense, rays on, so that each field shows.
    RenderRig<MaskEffectParams> rig = maskRig<NightSkyCache, NightSkyOutcome>(
        "night sky", spec,
        withValues(spec, {{NsUseStars, 1},
                          {NsUseNebulas, 1},
                          {NsUseShoots, 1},
                          {NsUseMeteors, 1},
                          {NsStarUseRays, 1},
                          {NsStarDensity, 100},
                          {NsStarSize, 70},
                          {NsStarColorDev, 40},
                          {NsNebulaAmount, 100},
                          {NsNebulaSpread, 8},
                          {NsNebulaBright, 100},
                          {NsNebulaColor, std::int32_t(0xFF6030C0u)},
                          {NsShootDensity, 100},
                          {NsMeteorDensity, 100},
                          {NsMeteorColor, std::int32_t(0xFFFFD080u)}}),
        w, h, true,
        [](MaskEffectParams& p, const PixelPlane& s, const DataChannel& m, PixelPlane& r, NightSkyCache& c,
           ProgressData* progress) { return renderNightSky(p, s, m, r, c, progress, 1); },
        NightSkyOutcome::Cancelled);
    rig.differ = nightSkyParamsDiffer;
    return rig;
}

RenderRig<MaskEffectParams> rainRig(int w, int h)
{
    const MaskEffectSpec& spec = Rain::effectSpec();
    RenderRig<MaskEffectParams> rig = maskRig<RainStreakCache, RainOutcome>(
        "rain", spec, withValues(spec, {}), w, h, false,
        [](MaskEffectParams& p, const PixelPlane& s, const DataChannel& m, PixelPlane& r, RainStreakCache& c,
           ProgressData* progress) { return renderRain(p, s, m, r, c, progress); },
        RainOutcome::Cancelled);
    // A cancelled composition leaves a partly composed result.
    rig.keepsResultOnCancel = false;
    return rig;
}

RenderRig<SnowSettings> snowRig(int w, int h)
{
    RenderRig<SnowSettings> rig;
    rig.effect = "snow";
    rig.fields.rows = keyRows(kSnowFields, [](const SnowField& f) { return KeyRow{f.name, f.key, f.type, false, 0, 0}; });
    rig.fields.write = [](const SnowSettings& s, ParamSet& set) { snowSettingsToParamSet(s, set); };
    rig.fields.read = [](SnowSettings& s, const ParamSet& set) { snowSettingsFromParamSet(s, set); };
    rig.fields.clamp = [](SnowSettings& s) { clampSnowSettings(s); };
    rig.base = snowBase();
    rig.newCache = [] {
        auto driver = std::make_shared<SnowRenderDriver>();
        driver->invalidate();
        return std::shared_ptr<void>(driver);
    };
    rig.differ = [](const SnowSettings& a, const SnowSettings& b) { return !snowSettingsEquivalent(a, b); };
    rig.source = skySource(w, h);
    const PixelPlane source = rig.source;
    const DataChannel shield = AuroraTest::ellipseMask(w, h, QRect(0, 0, w / 3, h / 3));
    rig.render = [source, shield](SnowSettings& s, void* cache, ProgressData* progress, PixelPlane& result) {
        SnowParamsRecord record;
        record.settings = s;
        record.strokesRevision = 1;
        static_cast<SnowRenderDriver*>(cache)->render(record, source, shield, result, progress);
        s = record.settings;
        return progress && progress->isCanceled() ? Ran::Cancelled : Ran::Done;
    };
    rig.marksRecord = false; // the effect marks its last run
    // A cancel in the blend leaves the result partly blended; the framework
    // rolls back every job whose cancel flag is set.
    rig.keepsResultOnCancel = false;
    return rig;
}

} // namespace EffectRules

#include "filters/aurora/AuroraRender.h"
#include "filters/rainbow/RainbowRender.h"
#include "filters/sun/SunRender.h"
#include "filters/water/WaterPipeline.h"

namespace EffectRules {

namespace {

// Rows of a table whose entries carry a range.
template <class Row, std::size_t N>
std::vector<KeyRow> rangedRows(const Row (&rows)[N])
{
    return keyRows(rows, [](const Row& r) {
        return KeyRow{r.name, r.key, r.boolValue ? int(ParamBool) : int(ParamInt), true, r.minimum, r.maximum};
    });
}

template <class P>
void viaMembers(FieldSet<P>& f)
{
    f.write = [](const P& p, ParamSet& set) { p.writeTo(set); };
    f.read = [](P& p, const ParamSet& set) { p.readFrom(set); };
}

template <class P, class Cache>
void plainCache(RenderRig<P>& rig)
{
    rig.newCache = [] { return std::shared_ptr<void>(std::make_shared<Cache>()); };
    rig.differ = [](const P& a, const P& b) { return a != b; };
}

} // namespace

RenderRig<AuroraParams> auroraRig(int w, int h)
{
    RenderRig<AuroraParams> rig;
    rig.effect = "aurora";
    rig.fields.rows = rangedRows(kAuroraFields);
    viaMembers(rig.fields);
    rig.fields.clamp = [](AuroraParams& p) { p.validate(); };
    rig.fields.derived = {"FractBlue"};
    rig.fields.extras.push_back({"a line's end", [](AuroraParams& p) { p.trunks.front().x2 -= 7; }});
    rig.fields.extras.push_back({"another line", [h](AuroraParams& p) { p.trunks.push_back({4, h - 8, 20, h - 4}); }});
    rig.base.trunks = {{6, h * 3 / 4, w - 8, h * 2 / 3}};
    rig.base.validate();
    plainCache<AuroraParams, AuroraCache>(rig);
    rig.source = skySource(w, h);
    const PixelPlane source = rig.source;
    rig.renderOver = [](AuroraParams& p, void* cache, const PixelPlane& s, const DataChannel&, PixelPlane& result) {
        return renderAurora(p, s, result, *static_cast<AuroraCache*>(cache), nullptr, 1) == AuroraOutcome::Cancelled
                   ? Ran::Cancelled
                   : Ran::Done;
    };
    rig.render = [source](AuroraParams& p, void* cache, ProgressData* progress, PixelPlane& result) {
        return renderAurora(p, source, result, *static_cast<AuroraCache*>(cache), progress, 1) ==
                       AuroraOutcome::Cancelled
                   ? Ran::Cancelled
                   : Ran::Done;
    };
    rig.marksRecord = false; // the effect marks its last run
    return rig;
}

RenderRig<RainbowParams> rainbowRig(int w, int h)
{
    RenderRig<RainbowParams> rig;
    rig.effect = "rainbow";
    rig.fields.rows = rangedRows(kRainbowFields);
    viaMembers(rig.fields);
    rig.fields.clamp = [](RainbowParams& p) { p.clamp(); };
    rig.fields.extras.push_back({"first end", [](RainbowParams& p) { p.pt0 += QPointF(3, -2); }});
    rig.fields.extras.push_back({"middle", [](RainbowParams& p) { p.pt1 += QPointF(0, 4); }});
    rig.fields.extras.push_back({"second end", [](RainbowParams& p) { p.pt2 += QPointF(-3, -2); }});
    rig.fields.extras.push_back({"shield revision", [](RainbowParams& p) { ++p.strokesRevision; }});
    // A fogbow, so that the noise values count too.
    rig.base.pt0 = QPointF(w * 0.1, h * 0.85);
    rig.base.pt1 = QPointF(w * 0.5, h * 0.2);
    rig.base.pt2 = QPointF(w * 0.9, h * 0.85);
    rig.base.IsWhite = true;
    rig.base.BowWidth = 300;
    rig.base.strokesRevision = 1;
    rig.base.clamp();
    plainCache<RainbowParams, RainbowCache>(rig);
    rig.source = skySource(w, h);
    const PixelPlane source = rig.source;
    rig.input = RenderRig<RainbowParams>::Input::Shield;
    rig.renderOver = [](RainbowParams& p, void* cache, const PixelPlane& s, const DataChannel& shield,
                        PixelPlane& result) {
        return renderRainbow(p, s, shield, result, *static_cast<RainbowCache*>(cache), nullptr, 1) ==
                       RainbowOutcome::Cancelled
                   ? Ran::Cancelled
                   : Ran::Done;
    };
    rig.render = [source, w, h](RainbowParams& p, void* cache, ProgressData* progress, PixelPlane& result) {
        // The shield covers a corner that moves with its revision.
        const DataChannel shield =
            AuroraTest::ellipseMask(w, h, QRect(w / 3 + p.strokesRevision * 3, h / 4, w / 4, h / 4));
        return renderRainbow(p, source, shield, result, *static_cast<RainbowCache*>(cache), progress, 1) ==
                       RainbowOutcome::Cancelled
                   ? Ran::Cancelled
                   : Ran::Done;
    };
    return rig;
}

RenderRig<SunParams> sunRig(int w, int h)
{
    RenderRig<SunParams> rig;
    rig.effect = "sun";
    rig.fields.rows = keyRows(kSunFields, [](const SunField& f) { return KeyRow{f.name, f.key, f.type, false, 0, 0}; });
    viaMembers(rig.fields);
    rig.fields.clamp = [](SunParams& p) { p.clampValues(); };
    rig.fields.extras.push_back({"centre x", [](SunParams& p) { p.cx += 5; }});
    rig.fields.extras.push_back({"centre y", [](SunParams& p) { p.cy -= 4; }});
    rig.fields.extras.push_back({"radius", [](SunParams& p) { p.radius += 3.f; }});
    rig.fields.extras.push_back({"angle", [](SunParams& p) { p.angle += 0.4f; }});
    rig.base = SunParams::defaults();
    rig.base.cx = w / 2;
    rig.base.cy = h / 3;
    rig.base.radius = float(h) / 6.f;
    rig.base.angle = 0.3f;
    rig.base.Number = 9;
    plainCache<SunParams, std::vector<float>>(rig);
    rig.source = skySource(w, h);
    const PixelPlane source = rig.source;
    rig.renderOver = [](SunParams& p, void* cache, const PixelPlane& s, const DataChannel&, PixelPlane& result) {
        return renderSun(p, s, result, *static_cast<std::vector<float>*>(cache), nullptr, 1) ? Ran::Done
                                                                                             : Ran::Cancelled;
    };
    rig.render = [source](SunParams& p, void* cache, ProgressData* progress, PixelPlane& result) {
        return renderSun(p, source, result, *static_cast<std::vector<float>*>(cache), progress, 1) ? Ran::Done
                                                                                                   : Ran::Cancelled;
    };
    rig.marksRecord = false; // the effect marks its last run
    // Cancelled while composing, the result is partly composed although
    // the render's own comment promises it untouched; the framework rolls
    // the job back.
    rig.keepsResultOnCancel = false;
    return rig;
}

RenderRig<Lightning::Params> lightningRig(int w, int h)
{
    using Params = Lightning::Params;
    RenderRig<Params> rig;
    rig.effect = "lightning";
    for (const ParamInfo& info : *Lightning::paramTable())
        rig.fields.rows.push_back({info.name, info.key, info.type, false, 0, 0});
    viaMembers(rig.fields);
    rig.fields.clamp = [](Params& p) { p.validate(); };
    rig.fields.extras.push_back({"a line's end", [](Params& p) { p.lines.front().x2 += 5; }});
    rig.fields.extras.push_back({"another line", [](Params& p) { p.lines.push_back({1, 2, 30, 40}); }});
    rig.base = Params::defaults();
    rig.base.lines = {{w * 10 / 64, h * 4 / 48, w * 40 / 64, h * 44 / 48}};
    rig.base.RandomSeed = 17;
    rig.base.GlowColor = QColor(40, 200, 255);
    plainCache<Params, Bolt::DrawBuffers>(rig);
    rig.source = skySource(w, h);
    const PixelPlane source = rig.source;
    auto ran = [](Lightning::Outcome outcome) {
        return outcome == Lightning::Outcome::Unfinished ? Ran::Cancelled : Ran::Done;
    };
    rig.renderOver = [ran](Params& p, void* cache, const PixelPlane& s, const DataChannel&, PixelPlane& result) {
        return ran(Lightning::renderRecord(p, s, result, *static_cast<Bolt::DrawBuffers*>(cache), nullptr, 1));
    };
    rig.render = [ran, source](Params& p, void* cache, ProgressData* progress, PixelPlane& result) {
        return ran(Lightning::renderRecord(p, source, result, *static_cast<Bolt::DrawBuffers*>(cache), progress, 1));
    };
    // Cancelled while the bolt is composed, the result holds the glow; the
    // framework rolls the job back.
    rig.keepsResultOnCancel = false;
    return rig;
}

RenderRig<WaterParams> waterRig(int w, int h)
{
    RenderRig<WaterParams> rig;
    rig.effect = "water";
    rig.fields.rows = keyRows(kWaterFields, [](const WaterField& f) {
        return KeyRow{f.name, f.key, int(ParamInt), f.colourValue == nullptr, f.minimum, f.maximum};
    });
    viaMembers(rig.fields);
    rig.fields.clamp = [](WaterParams& p) { p.clamp(); };
    rig.fields.extras.push_back({"horizon angle", [](WaterParams& p) { p.horizonAngle += 10.f; }});
    rig.base = WaterParams::defaults();
    rig.base.horizonAngle = 60.f;
    plainCache<WaterParams, WaterPipeline>(rig);
    rig.source = skySource(w, h);
    const PixelPlane source = rig.source;
    rig.renderOver = [](WaterParams& p, void* cache, const PixelPlane& s, const DataChannel&, PixelPlane& result) {
        return static_cast<WaterPipeline*>(cache)->renderFull(p, s, result, nullptr) == WaterRenderOutcome::Cancelled
                   ? Ran::Cancelled
                   : Ran::Done;
    };
    rig.render = [source](WaterParams& p, void* cache, ProgressData* progress, PixelPlane& result) {
        return static_cast<WaterPipeline*>(cache)->renderPreview(p, source, result, progress) ==
                       WaterRenderOutcome::Cancelled
                   ? Ran::Cancelled
                   : Ran::Done;
    };
    // The render documents an unfinished result when cancelled.
    rig.keepsResultOnCancel = false;
    return rig;
}

} // namespace EffectRules
