// Floors of all twelve effects: each effect's costliest render a user can
// ask for (every value at its maximum, a transparency one step short of
// invisible) against its first built-in preset as the program loads it, on
// the same image, mask and lines, in turns, on one thread and on all cores.
// The first argument picks the size: 0 is 1024 x 768 for quick runs, 1 is
// 4096 x 3072. One iteration renders, in this order, the preset on one
// thread, the preset on all cores, the maximum on one thread and the
// maximum on all cores; every render does its whole work (a new stroke
// revision or a cleared cache). One preset render before timing lets the
// effect keep its buffers, as it does between runs in the program.
//
// "One thread" holds every parallelFor of the process to one
// (JobsPool::ScopedThreadCap), as the one-thread-against-all-cores
// benchmarks do; one_thread_process_cpu_ms close to the one-thread wall
// time shows nothing escaped the cap. For a whole process on one core run
// it under tools/corecount (run-with-cores.sh 1). With
// ZELTO_FLOORS_ALL_CORES_ONLY=1 the maximum's one-thread render is left out
// (the ice at its maximum takes minutes on one thread).
//
// Counters (milliseconds, wall unless named _cpu):
//   preset_one_thread_ms, preset_all_cores_ms,
//   max_one_thread_ms, max_all_cores_ms,
//   max_all_cores_process_cpu_ms (every thread's CPU: the work itself),
//   max_per_preset_one_thread, max_per_preset_all_cores (the multiples of
//   the preset's time the floors bound), threads (what "all cores" offers).
#include "datastorage/DataChannel.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ops/BaseDataProcessing.h"

#include "BenchSupport.h"
#include "EffectBenchSupport.h"

#include "filters/frame/EffectFieldTable.h"
#include "filters/files/StrokesFile.h"
#include "filters/aurora/Aurora.h"
#include "filters/aurora/AuroraRender.h"
#include "filters/clouds/Cumulus.h"
#include "filters/clouds/CumulusRender.h"
#include "filters/fire/Fire.h"
#include "filters/fire/FireRender.h"
#include "filters/frost/Frost.h"
#include "filters/frost/FrostRender.h"
#include "filters/ice/Ice7.h"
#include "filters/ice/IceRender.h"
#include "filters/lightning/Lightning.h"
#include "filters/nightsky/NightSky.h"
#include "filters/nightsky/NightSkyRender.h"
#include "filters/rain/Rain.h"
#include "filters/rain/RainRender.h"
#include "filters/rainbow/Rainbow.h"
#include "filters/rainbow/RainbowRender.h"
#include "filters/snow/Snow.h"
#include "filters/snow/SnowParams.h"
#include "filters/snow/SnowRenderDriver.h"
#include "filters/sun/Sun.h"
#include "filters/sun/SunRender.h"
#include "filters/water/Water.h"
#include "filters/water/WaterPipeline.h"

#include "kernel/JobsPool.h"

#include <cstdlib>
#include <vector>

using namespace Zelto;
using namespace Zelto::Document::Filters;

namespace {

struct Size {
  int width, height;
  // A length given on the 4096-wide image, scaled to this one.
  double scaled(double at4096) const { return at4096 * width / 4096.0; }
};

Size sizeOf(const benchmark::State &state) {
  return state.range(0) == 0 ? Size{1024, 768} : Size{4096, 3072};
}

bool maximumOnAllCoresOnly() {
  const char *v = std::getenv("ZELTO_FLOORS_ALL_CORES_ONLY");
  return v && *v && *v != '0';
}

// The preset and the maximum in turns (see the top of the file).
template <class Preset, class Maximum>
void runFloor(benchmark::State &state, Preset &&preset, Maximum &&maximum) {
  preset();
  const bool maximumOnOneThread = !maximumOnAllCoresOnly();
  RunTimes presetOne, presetAll, maxOne, maxAll;
  for (auto _ : state) {
    {
      JobsPool::ScopedThreadCap oneThread(1);
      timedCall(preset, presetOne);
    }
    timedCall(preset, presetAll);
    if (maximumOnOneThread) {
      JobsPool::ScopedThreadCap oneThread(1);
      timedCall(maximum, maxOne);
    }
    timedCall(maximum, maxAll);
  }
  const double ms = 1e3 / double(state.iterations());
  state.counters["preset_one_thread_ms"] = presetOne.wall * ms;
  state.counters["preset_all_cores_ms"] = presetAll.wall * ms;
  state.counters["max_all_cores_ms"] = maxAll.wall * ms;
  state.counters["max_all_cores_process_cpu_ms"] = maxAll.processCpu * ms;
  state.counters["max_per_preset_all_cores"] = maxAll.wall / presetAll.wall;
  if (maximumOnOneThread) {
    state.counters["max_one_thread_ms"] = maxOne.wall * ms;
    state.counters["max_one_thread_process_cpu_ms"] = maxOne.processCpu * ms;
    state.counters["max_per_preset_one_thread"] = maxOne.wall / presetOne.wall;
  }
  state.counters["threads"] = double(JobsPool::capFor(0, JobsPool::maxThreads));
}

// A mask effect's record with every number row at its maximum and every
// colour row at its default (or `colour` where that is given).
MaskEffectParams rowsAtMaximum(const MaskEffectRow *rows, int count,
                               std::uint32_t colour = 0) {
  MaskEffectParams p;
  p.values = QVector<std::int32_t>(count, 0);
  for (int f = 0; f < count; ++f)
    p.values[f] = !rows[f].colour ? rows[f].maximum
                  : colour        ? std::int32_t(colour)
                                  : rows[f].settingsDefault;
  p.revision = 1;
  return p;
}

// A mask effect whose render takes (params, source, mask, result, cache,
// progress): the preset's record and `maximum`, each render with a new
// stroke revision, so every stage runs again.
template <class Effect, class Cache, class Render>
void runMaskEffectFloor(benchmark::State &state,
                        const DataStorage::PixelPlane &source,
                        const DataStorage::DataChannel &mask,
                        const MaskEffectParams &maximum, Render &&render) {
  Preset preset;
  if (!firstBuiltInPreset<Effect>(state, preset))
    return;
  const MaskEffectParams presetValues =
      maskEffectRecord(Effect::effectSpec(), preset);
  DataStorage::PixelPlane result(source.pixelFormat(), source.size());
  Cache cache;
  std::uint32_t revision = 1;
  auto run = [&](const MaskEffectParams &values) {
    MaskEffectParams p = values;
    p.revision = ++revision;
    result = source; // as the framework hands it over
    render(p, source, mask, result, cache);
  };
  runFloor(
      state, [&] { run(presetValues); }, [&] { run(maximum); });
}

// An ellipse 3000 x 800 around (2048, 2500) on the 4096-wide image: the
// fire's and the frost's painted ground.
DataStorage::DataChannel lowerEllipse(const Size &s) {
  return paintedEllipse(s.width, s.height, s.scaled(2048), s.scaled(2500),
                        s.scaled(1500), s.scaled(400));
}

// ------------------------------------------------------------------ the
// effects with a record of rows

void BM_FloorIce(benchmark::State &state) {
  const Size s = sizeOf(state);
  MaskEffectParams maximum = rowsAtMaximum(kIceRows, IceFieldCount);
  maximum.values[IceKStar] = kIceRows[IceKStar].maximum - 1;
  maximum.values[IceKFir] = kIceRows[IceKFir].maximum - 1;
  runMaskEffectFloor<Ice7, IceCache>(
      state, flatOpaqueRgba8(s.width, s.height, 90),
      centredEllipseMask(s.width, s.height), maximum,
      [](auto &p, auto &source, auto &mask, auto &result, auto &cache) {
        renderIce(p, source, mask, result, cache, nullptr);
      });
}
BENCHMARK(BM_FloorIce)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FloorFrost(benchmark::State &state) {
  const Size s = sizeOf(state);
  MaskEffectParams maximum = rowsAtMaximum(kFrostRows, FrostFieldCount);
  maximum.values[FrostTransparency] = kFrostRows[FrostTransparency].maximum - 1;
  runMaskEffectFloor<Frost, FrostCache>(
      state, flatOpaqueRgba8(s.width, s.height, 60), lowerEllipse(s), maximum,
      [](auto &p, auto &source, auto &mask, auto &result, auto &cache) {
        renderFrost(p, source, mask, result, cache, nullptr);
      });
}
BENCHMARK(BM_FloorFrost)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FloorRain(benchmark::State &state) {
  const Size s = sizeOf(state);
  MaskEffectParams maximum = rowsAtMaximum(kRainRows, RainFieldCount);
  maximum.values[RainSigmaI] = kRainRows[RainSigmaI].maximum - 1;
  runMaskEffectFloor<Rain, RainStreakCache>(
      state, flatOpaqueRgba8(s.width, s.height, 90),
      centredEllipseMask(s.width, s.height), maximum,
      [](auto &p, auto &source, auto &mask, auto &result, auto &cache) {
        renderRain(p, source, mask, result, cache, nullptr);
      });
}
BENCHMARK(BM_FloorRain)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FloorClouds(benchmark::State &state) {
  const Size s = sizeOf(state);
  MaskEffectParams maximum = rowsAtMaximum(kCumulusRows, CumulusFieldCount);
  maximum.values[CumulusTransparency] =
      kCumulusRows[CumulusTransparency].maximum - 1;
  runMaskEffectFloor<Cumulus, CumulusCache>(
      state, flatOpaqueRgba8(s.width, s.height, 90),
      centredEllipseMask(s.width, s.height), maximum,
      [](auto &p, auto &source, auto &mask, auto &result, auto &cache) {
        renderCumulus(p, source, mask, result, cache, nullptr);
      });
}
BENCHMARK(BM_FloorClouds)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Stars everywhere, the nebula zone over the middle third.
void BM_FloorNightSky(benchmark::State &state) {
  const Size s = sizeOf(state);
  DataStorage::DataChannel zones(s.width, s.height, DataStorage::ElemU8);
  zones.fillRect(DataStorage::Rect(0, 0, s.width, s.height),
                 &kNightSkyStarZone);
  zones.fillRect(DataStorage::Rect(0, s.height / 3, s.width, 2 * s.height / 3),
                 &kNightSkyNebulaZone);
  const MaskEffectParams maximum =
      rowsAtMaximum(kNightSkyRows, NightSkyFieldCount, 0xFFC0D0FFu);
  runMaskEffectFloor<NightSky, NightSkyCache>(
      state, flatOpaqueRgba8(s.width, s.height, 20), zones, maximum,
      [](auto &p, auto &source, auto &zones, auto &result, auto &cache) {
        renderNightSky(p, source, zones, result, cache, nullptr);
      });
}
BENCHMARK(BM_FloorNightSky)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FloorFire(benchmark::State &state) {
  const Size s = sizeOf(state);
  Preset preset;
  if (!firstBuiltInPreset<Fire>(state, preset))
    return;
  const FireParams presetValues =
      Fire::toFireParams(maskEffectRecord(Fire::effectSpec(), preset));
  const FireParams maximum{200, 50, 250, 50,
                           100, 60, 180}; // every value at its maximum
  const DataStorage::PixelPlane source = flatOpaqueRgba8(s.width, s.height, 30);
  const DataStorage::DataChannel mask = lowerEllipse(s);
  DataStorage::PixelPlane result;
  FireCache cache;
  std::int32_t revision = 0;
  auto run = [&](const FireParams &values) {
    FireParams p = values;
    p.revision = ++revision;
    renderFire(p, source, mask, result, cache, nullptr);
  };
  runFloor(
      state, [&] { run(presetValues); }, [&] { run(maximum); });
  state.counters["max_flames"] = double(cache.flames);
}
BENCHMARK(BM_FloorFire)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// ------------------------------------------------------------------ the
// effects with records of their own

// Three lines across the lower half.
void BM_FloorAurora(benchmark::State &state) {
  const Size s = sizeOf(state);
  Preset preset;
  if (!firstBuiltInPreset<Aurora>(state, preset))
    return;
  AuroraParams presetValues;
  presetValues.readFrom(preset);
  presetValues.validate();
  AuroraParams maximum;
  FieldTable::setToMaximum(maximum, kAuroraFields);
  maximum.validate();
  const auto at = [&](double v) { return int(s.scaled(v)); };
  const TrunkList lines = {{at(100), at(2000), at(1500), at(1700)},
                           {at(1500), at(1700), at(2800), at(1900)},
                           {at(2800), at(1900), at(4000), at(1600)}};
  const DataStorage::PixelPlane source = flatOpaqueRgba8(s.width, s.height, 30);
  DataStorage::PixelPlane result(source.pixelFormat(), source.size());
  AuroraCache cache;
  auto run = [&](const AuroraParams &values) {
    AuroraParams p = values;
    p.trunks = lines;
    cache.rect = DataStorage::Rect(); // a full computation every time
    renderAurora(p, source, result, cache, nullptr);
  };
  runFloor(
      state, [&] { run(presetValues); }, [&] { run(maximum); });
}
BENCHMARK(BM_FloorAurora)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Built-in line set 05 (534 lines) mapped onto the image.
void BM_FloorLightning(benchmark::State &state) {
  const Size s = sizeOf(state);
  Preset preset;
  if (!firstBuiltInPreset(state, Lightning::kEffectId, Lightning::paramTable(),
                          Lightning::kPresetFile, preset))
    return;
  Lightning::Params presetValues = Lightning::Params::defaults();
  presetValues.readFrom(preset);
  presetValues.validate();
  QString type;
  if (!StrokesFile::readTrunkList(
          QStringLiteral(":/trunks/Resources/Trunks/05.xml"), s.width, s.height,
          presetValues.lines, &type)) {
    state.SkipWithError("line set 05 not readable");
    return;
  }
  Lightning::Params maximum = presetValues;
  FieldTable::setToMaximum(maximum, kLightningFields);
  maximum.Color = QColor::fromRgba(0xFFFFFFFFu);
  maximum.GlowColor = QColor::fromRgba(0xFFFFFFFFu);
  const DataStorage::PixelPlane source = flatOpaqueRgba8(s.width, s.height, 80);
  DataStorage::PixelPlane result(source.pixelFormat(), source.size());
  Bolt::DrawBuffers buffers;
  auto run = [&](const Lightning::Params &values) {
    Lightning::Params p = values;
    Lightning::renderRecord(p, source, result, buffers, nullptr);
  };
  runFloor(
      state, [&] { run(presetValues); }, [&] { run(maximum); });
}
BENCHMARK(BM_FloorLightning)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A bow three quarters of the image's height wide across the picture.
void BM_FloorRainbow(benchmark::State &state) {
  const Size s = sizeOf(state);
  Preset preset;
  if (!firstBuiltInPreset<Rainbow>(state, preset))
    return;
  RainbowParams presetValues;
  presetValues.readFrom(preset);
  presetValues.clamp();
  RainbowParams maximum;
  FieldTable::setToMaximum(maximum, kRainbowFields);
  maximum.Transparency -= 1;
  const DataStorage::PixelPlane source = flatOpaqueRgba8(s.width, s.height, 90);
  DataStorage::PixelPlane result(source.pixelFormat(), source.size());
  RainbowCache cache;
  double shift = 0;
  auto run = [&](const RainbowParams &values) {
    RainbowParams p = values;
    const double d = 0.75 * s.height;
    shift = shift == 0 ? 1 : 0; // a moved bow: drawn again
    p.pt0 = QPointF((s.width - d) / 2 + shift, (s.height + d / 2) / 2);
    p.pt1 = QPointF(s.width / 2.0 + shift, (s.height - d / 2) / 2);
    p.pt2 = QPointF((s.width + d) / 2 + shift, (s.height + d / 2) / 2);
    p.strokesRevision = 1;
    renderRainbow(p, source, DataStorage::DataChannel(), result, cache,
                  nullptr);
  };
  runFloor(
      state, [&] { run(presetValues); }, [&] { run(maximum); });
}
BENCHMARK(BM_FloorRainbow)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_FloorSnow(benchmark::State &state) {
  const Size s = sizeOf(state);
  Preset preset;
  if (!firstBuiltInPreset<Snow>(state, preset))
    return;
  SnowSettings presetValues;
  snowSettingsFromParamSet(presetValues, preset);
  clampSnowSettings(presetValues);
  // Every field past its range, held to its maximum; the switches on.
  SnowSettings maximum;
  std::int32_t *field = &maximum.is_turn;
  for (std::size_t i = 0; i < sizeof maximum / sizeof *field; ++i)
    field[i] = 1 << 20;
  maximum.is_turn = maximum.fog_use = 1;
  deriveSnowSettings(maximum);
  clampSnowSettings(maximum);
  const DataStorage::PixelPlane source = flatOpaqueRgba8(s.width, s.height, 90);
  const DataStorage::DataChannel mask = centredEllipseMask(s.width, s.height);
  DataStorage::PixelPlane result(source.pixelFormat(), source.size());
  SnowRenderDriver driver;
  auto run = [&](const SnowSettings &values) {
    // A new effect each time: every layer is made.
    driver.layerCache = SnowLayerCache();
    driver.invalidate();
    SnowParamsRecord p;
    p.settings = values;
    p.strokesRevision = 1;
    driver.render(p, source, mask, result, nullptr);
  };
  runFloor(
      state, [&] { run(presetValues); }, [&] { run(maximum); });
}
BENCHMARK(BM_FloorSnow)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Placed in the upper third with a radius of 150 pixels on the 4096-wide
// image.
void BM_FloorSun(benchmark::State &state) {
  const Size s = sizeOf(state);
  Preset preset;
  if (!firstBuiltInPreset<Sun>(state, preset))
    return;
  SunParams placement = SunParams::defaults();
  placement.cx = int(s.scaled(2600));
  placement.cy = int(s.scaled(900));
  placement.radius = float(s.scaled(150));
  placement.angle = 0.3f;
  SunParams read = SunParams::defaults();
  read.readFrom(preset);
  read.clampValues();
  SunParams presetValues = placement;
  presetValues.copyValues(read);
  SunParams maximum = presetValues;
  maximum.Power = 1.f;
  FieldTable::setToMaximum(maximum, kSunFields);
  const DataStorage::PixelPlane source = flatOpaqueRgba8(s.width, s.height, 30);
  DataStorage::PixelPlane result(source.pixelFormat(), source.size());
  std::vector<float> profile;
  auto run = [&](const SunParams &values) {
    SunParams p = values;
    renderSun(p, source, result, profile, nullptr);
  };
  runFloor(
      state, [&] { run(presetValues); }, [&] { run(maximum); });
}
BENCHMARK(BM_FloorSun)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The horizon across the middle row over a sky brightening towards it.
void BM_FloorWater(benchmark::State &state) {
  const Size s = sizeOf(state);
  Preset preset;
  if (!firstBuiltInPreset<Water>(state, preset))
    return;
  WaterParams presetValues = WaterParams::defaults();
  presetValues.readFrom(preset);
  presetValues.clamp();
  WaterParams maximum = presetValues;
  for (const WaterField &field : kWaterFields)
    if (field.intValue)
      maximum.*(field.intValue) = field.maximum;
  DataStorage::PixelPlane source = flatOpaqueRgba8(s.width, s.height, 90);
  for (int y = 0; y < s.height; y += 64) {
    const std::uint8_t grey = std::uint8_t(60 + (150 * y) / s.height);
    for (std::uint32_t id : {DataStorage::ChannelRed, DataStorage::ChannelGreen,
                             DataStorage::ChannelBlue})
      source.channelRW(id)->fillRect(
          DataStorage::Rect(0, y, s.width, std::min(s.height, y + 64)), &grey);
  }
  DataStorage::PixelPlane result(source.pixelFormat(), source.size());
  WaterPipeline pipeline;
  auto run = [&](const WaterParams &values) {
    WaterParams p = values;
    p.horizonAngle = 45.0f;
    pipeline.renderFull(p, source, result, nullptr);
  };
  runFloor(
      state, [&] { run(presetValues); }, [&] { run(maximum); });
}
BENCHMARK(BM_FloorWater)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"size"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
