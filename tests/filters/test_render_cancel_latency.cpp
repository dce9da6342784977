// How quickly the long effects answer Cancel, at their largest values on a
// moderate image: a progress object cancels at the first step after a
// given amount of work and records the longest stretch between two steps
// and the stretch from the cancel to the render's return. Work is measured
// as processor time of the rendering thread, which a busy machine does not
// stretch the way it stretches wall time (the effects run their long
// stages on that thread; fire and aurora are asked for one thread). A cancelled
// render must leave the result as it was (the source or the previous complete
// picture).

#include "AuroraTestSupport.h"
#include "FiltersTestSupport.h"

#include "kernel/JobsPool.h"
#include "filters/aurora/AuroraRender.h"
#include "filters/clouds/CumulusRender.h"
#include "filters/fire/FireRender.h"
#include "filters/frost/FrostRender.h"
#include "filters/ice/IceRender.h"
#include "filters/nightsky/NightSkyRender.h"
#include "filters/rain/RainRender.h"
#include "filters/rainbow/RainbowRender.h"
#include "filters/sun/SunRender.h"
#include "filters/water/WaterPipeline.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ElementType.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/ProgressData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <mutex>
#include <vector>

#include <pthread.h>

using namespace Zelto;
using namespace Zelto::Document::Filters;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::ProgressData;

namespace {

// Longest stretch allowed without a step, or from a cancel to the return.
constexpr double kLimitMs = 100.0;

// Processor time of the thread that created the clock, readable from any
// thread.
class ThreadClock
{
public:
    ThreadClock() { pthread_getcpuclockid(pthread_self(), &m_id); }
    double ms() const
    {
        timespec t{};
        clock_gettime(m_id, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }

private:
    clockid_t m_id{};
};

// Cancels at the first step once cancelAfterMs of work are done (never
// when negative) and records the stretches between steps.
class LatencyProbe : public ProgressData
{
public:
    explicit LatencyProbe(double cancelAfterMs) : m_cancelAfter(cancelAfterMs), m_start(m_clock.ms()), m_last(m_start)
    {
        if (cancelAfterMs == 0.0)
            cancelNow(m_start);
    }
    void step(std::int32_t n) override
    {
        ProgressData::step(n);
        std::lock_guard<std::mutex> lock(m_lock);
        const double now = m_clock.ms();
        longestGap = std::max(longestGap, now - m_last);
        m_last = now;
        ++steps;
        if (!isCanceled() && m_cancelAfter >= 0.0 && now - m_start >= m_cancelAfter)
            cancelNow(now);
    }
    // Work from the cancel to now (call when the render has returned).
    double sinceCancel() const { return isCanceled() ? m_clock.ms() - m_cancelledAt : 0.0; }
    // Work from the last step to now.
    double sinceLastStep() const { return m_clock.ms() - m_last; }

    double longestGap = 0.0;
    long long steps = 0;

private:
    void cancelNow(double now)
    {
        m_cancelledAt = now;
        setCanceled(true);
    }
    std::mutex m_lock;
    ThreadClock m_clock; // of the rendering thread
    double m_cancelAfter, m_start, m_last, m_cancelledAt = 0.0;
};

PixelPlane greyImage(int w, int h)
{
    PixelPlane plane(0x201Cu, DataStorage::ElemU8, QSize(w, h));
    const std::uint8_t grey = 90, opaque = 255;
    for (std::uint32_t id : {DataStorage::ChannelRed, DataStorage::ChannelGreen, DataStorage::ChannelBlue})
        plane.channelRW(id)->fillRect(plane.rect(), &grey);
    plane.channelRW(DataStorage::ChannelAlpha)->fillRect(plane.rect(), &opaque);
    return plane;
}

// A mask painted over the middle three quarters of the image.
DataChannel middleMask(int w, int h)
{
    DataChannel mask(w, h, DataStorage::ElemU8);
    const std::uint8_t painted = 255;
    mask.fillRect(DataStorage::Rect(w / 8, h / 8, w - w / 8, h - h / 8), &painted);
    return mask;
}

// One render of an effect; true when it was cancelled. A retry starts from
// the cache the first attempt started from (see Kept).
using Render = std::function<bool(ProgressData*, PixelPlane& result, bool retry)>;

// A render cache that a retry puts back as it was before the first attempt,
// so that both attempts do the same work.
template <class Cache>
struct Kept
{
    Cache cache, saved;
    Cache& before(bool retry)
    {
        if (retry)
            cache = saved;
        else
            saved = cache;
        return cache;
    }
};

// Runs render with a cancel after each amount of work; checks the stretches
// and that a cancelled render left its result untouched. A stretch too
// long is measured once more: a stretch without steps or looks is long
// every time, a page fault stalled by a busy machine once.
void expectPromptCancel(const Render& render, const PixelPlane& untouched, std::initializer_list<double> cancelsMs,
                        bool keepsResult = true)
{
    for (double after : cancelsMs) {
        SCOPED_TRACE(testing::Message() << "cancel after " << after << " ms of work");
        double longest = 0.0, tail = 0.0;
        bool cancelled = false;
        for (int attempt = 0; attempt < 2; ++attempt) {
            LatencyProbe probe(after);
            PixelPlane result = untouched;
            cancelled = render(&probe, result, attempt > 0);
            longest = probe.longestGap;
            tail = probe.isCanceled() ? probe.sinceCancel() : probe.sinceLastStep();
            if (cancelled && keepsResult) {
                EXPECT_TRUE(AuroraTest::samePixels(result, untouched));
            }
            if (longest < kLimitMs && tail < kLimitMs)
                break;
        }
        std::printf("  cancel after %6.0f ms of work: longest stretch %6.1f ms, answered in %6.1f ms%s\n", after,
                    longest, tail, cancelled ? "" : " (done before the cancel)");
        EXPECT_LT(longest, kLimitMs);
        EXPECT_LT(tail, kLimitMs);
        if (!cancelled)
            break; // the render was done before this cancel came
    }
}

constexpr int kW = 640, kH = 480;

TEST(CancelLatency, IceAtItsLargestValues)
{
    const PixelPlane source = greyImage(kW, kH);
    const DataChannel mask = middleMask(kW, kH);
    // Every value at its maximum, then with needles and feathers just
    // visible: those draw the most. Two workers, as on a small machine,
    // where each worker's share of a parallel stage is longest.
    const JobsPool::ScopedThreadCap twoWorkers(2);
    for (int transparency : {100, 99}) {
        SCOPED_TRACE(transparency);
        Kept<IceCache> kept;
        const Render render = [&](ProgressData* progress, PixelPlane& result, bool retry) {
            MaskEffectParams p;
            p.values = QVector<std::int32_t>(IceFieldCount, 100);
            p.values[IceKStar] = transparency;
            p.values[IceKFir] = transparency;
            p.values[IceIceColor] = std::int32_t(0xFFEDEEFFu);
            p.values[IceStarColor] = std::int32_t(0xFFC8D2FFu);
            p.values[IceFirColor] = std::int32_t(0xFFA0D9FFu);
            return renderIce(p, source, mask, result, kept.before(retry), progress) == IceOutcome::Cancelled;
        };
        expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0});
    }
}

// Cancels at the first step once cancelAfterMs of the rendering thread's
// work are done, and keeps the processor time of the whole process and of
// that thread then: the ice draws its needles on the pool beside the
// rendering thread, and those workers must stop too.
class ProcessCancelProbe : public ProgressData
{
public:
    explicit ProcessCancelProbe(double cancelAfterMs) : m_cancelAfter(cancelAfterMs), m_start(m_clock.ms()) {}
    void step(std::int32_t n) override
    {
        ProgressData::step(n);
        std::lock_guard<std::mutex> lock(m_lock);
        const double now = m_clock.ms();
        if (!isCanceled() && now - m_start >= m_cancelAfter) {
            m_processAtCancel = processMs();
            m_threadAtCancel = now;
            setCanceled(true);
        }
    }
    // Processor time of the other threads from the cancel to now.
    double othersSinceCancel() const
    {
        return isCanceled() ? (processMs() - m_processAtCancel) - (m_clock.ms() - m_threadAtCancel) : 0.0;
    }

private:
    static double processMs()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    }
    std::mutex m_lock;
    ThreadClock m_clock; // of the rendering thread
    double m_cancelAfter, m_start, m_processAtCancel = 0.0, m_threadAtCancel = 0.0;
};

// The ice at its largest visible values on two workers, cancelled while
// the needles are drawn beside the rendering thread (from about 0.9 to 1.3
// s of that thread's work): from the cancel to the return the other worker
// works less than the limit, and the result stays the source.
TEST(CancelLatency, IceNeedlesDrawnBesideTheRenderStopOnEveryWorker)
{
    const PixelPlane source = greyImage(kW, kH);
    const DataChannel mask = middleMask(kW, kH);
    const JobsPool::ScopedThreadCap twoWorkers(2);
    const unsigned others = JobsPool::capFor(0, JobsPool::maxThreads) - 1;
    for (double after : {950.0, 1150.0}) {
        SCOPED_TRACE(testing::Message() << "cancel after " << after << " ms of work");
        double tail = 0.0;
        for (int attempt = 0; attempt < 2; ++attempt) {
            ProcessCancelProbe probe(after);
            PixelPlane result = source;
            MaskEffectParams p;
            p.values = QVector<std::int32_t>(IceFieldCount, 100);
            p.values[IceKStar] = 99;
            p.values[IceKFir] = 99;
            p.values[IceIceColor] = std::int32_t(0xFFEDEEFFu);
            p.values[IceStarColor] = std::int32_t(0xFFC8D2FFu);
            p.values[IceFirColor] = std::int32_t(0xFFA0D9FFu);
            IceCache cache;
            ASSERT_EQ(renderIce(p, source, mask, result, cache, &probe), IceOutcome::Cancelled);
            EXPECT_TRUE(AuroraTest::samePixels(result, source));
            tail = probe.othersSinceCancel();
            // A page fault stalled by a busy machine is measured once more.
            if (tail < kLimitMs * double(others))
                break;
        }
        std::printf("  cancel after %6.0f ms of work: the other workers answered in %6.1f ms\n", after, tail);
        EXPECT_LT(tail, kLimitMs * double(others));
    }
}

// The fire (on one thread) and the frost, every value at its maximum.
TEST(CancelLatency, FireAndFrostAtTheirLargestValues)
{
    const PixelPlane source = greyImage(kW, kH);
    const DataChannel mask = middleMask(kW, kH);
    Kept<FireCache> fire;
    Kept<FrostCache> frost;
    const Render renders[] = {
        [&](ProgressData* progress, PixelPlane& result, bool retry) {
            FireParams p{200, 50, 250, 50, 100, 60, 180};
            return renderFire(p, source, mask, result, fire.before(retry), progress, 1) == FireOutcome::Cancelled;
        },
        [&](ProgressData* progress, PixelPlane& result, bool retry) {
            MaskEffectParams p;
            p.values = QVector<std::int32_t>(FrostFieldCount, 100);
            p.values[FrostColor] = std::int32_t(0xFFE6E6FFu);
            return renderFrost(p, source, mask, result, frost.before(retry), progress) == FrostOutcome::Cancelled;
        },
        // The fewest seeds: the walks are longest.
        [&](ProgressData* progress, PixelPlane& result, bool retry) {
            MaskEffectParams p;
            p.values = QVector<std::int32_t>(FrostFieldCount, 100);
            p.values[FrostFill] = 0;
            p.values[FrostColor] = std::int32_t(0xFFE6E6FFu);
            return renderFrost(p, source, mask, result, frost.before(retry), progress) == FrostOutcome::Cancelled;
        }};
    for (const Render& render : renders)
        expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0});
}

// The fire's stages around its flames (noise sampling, scaling the field
// to the image, colouring) grow with the image: a large one with the
// fewest flames.
TEST(CancelLatency, FireOnALargeImage)
{
    const PixelPlane source = greyImage(2048, 1536);
    const DataChannel mask = middleMask(2048, 1536);
    Kept<FireCache> kept;
    FireCache& cache = kept.cache;
    const Render render = [&](ProgressData* progress, PixelPlane& result, bool retry) {
        FireParams p{5, 50, 250, 50, 100, 60, 180};
        return renderFire(p, source, mask, result, kept.before(retry), progress, 1) == FireOutcome::Cancelled;
    };
    expectPromptCancel(render, source, {-1.0});
    // A cancel in the colouring leaves the result and keeps the new field.
    const std::int64_t made = cache.computations;
    PixelPlane result = source;
    LatencyProbe late(0.0);
    FireParams recolour{5, 50, 250, 50, 100, 60, 90};
    EXPECT_EQ(renderFire(recolour, source, mask, result, cache, &late, 1), FireOutcome::Cancelled);
    EXPECT_TRUE(AuroraTest::samePixels(result, source));
    EXPECT_EQ(cache.computations, made);
}

// Every value at its maximum, on a moderate and on a large picture (its
// five buffers are made and cleared with progress).
TEST(CancelLatency, AuroraAtItsLargestValues)
{
    for (const QSize size : {QSize(kW, kH), QSize(2048, 1536)}) {
        SCOPED_TRACE(size.width());
        const int W = size.width(), H = size.height();
        const PixelPlane source = greyImage(W, H);
        Kept<AuroraCache> kept;
        const Render render = [&](ProgressData* progress, PixelPlane& result, bool retry) {
            AuroraParams p;
            for (const AuroraField& field : kAuroraFields)
                if (field.intValue)
                    p.*(field.intValue) = field.maximum;
            p.trunks = {{20, H - 40, W - 20, H / 2}, {W / 2, H - 10, W / 3, 30}};
            return renderAurora(p, source, result, kept.before(retry), progress, 1) == AuroraOutcome::Cancelled;
        };
        if (W == kW)
            expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0});
        else
            expectPromptCancel(render, source, {-1.0});
    }
}

// The clouds (also on a large picture, whose layers are composed band by
// band) and the water at every value's maximum. A cancelled water render
// leaves an unfinished result that the caller throws away.
TEST(CancelLatency, CloudsAndWaterAtTheirLargestValues)
{
    for (const QSize size : {QSize(kW, kH), QSize(2048, 1536)}) {
        SCOPED_TRACE(size.width());
        const PixelPlane image = greyImage(size.width(), size.height());
        const DataChannel painted = middleMask(size.width(), size.height());
        Kept<CumulusCache> clouds;
        const Render cumulus = [&](ProgressData* progress, PixelPlane& result, bool retry) {
            MaskEffectParams p;
            p.values = QVector<std::int32_t>(CumulusFieldCount, 0);
            for (int i = 0; i < CumulusColor; ++i)
                p.values[i] = kCumulusRows[i].maximum;
            p.values[CumulusColor] = std::int32_t(0xFFFFFFFFu);
            return renderCumulus(p, image, painted, result, clouds.before(retry), progress, 1) ==
                   CumulusOutcome::Cancelled;
        };
        if (size.width() == kW)
            expectPromptCancel(cumulus, image, {0.0, 30.0, 150.0, 600.0});
        else
            expectPromptCancel(cumulus, image, {-1.0});
    }
    const PixelPlane source = greyImage(kW, kH);
    Kept<WaterPipeline> water;
    const Render waves = [&](ProgressData* progress, PixelPlane& result, bool retry) {
        WaterParams p = WaterParams::defaults();
        for (int* v : {&p.nWave, &p.amplitude, &p.waveLength, &p.direction, &p.dispersal, &p.deep, &p.gls, &p.p0,
                       &p.p1, &p.b})
            *v = 1 << 20; // clamped to the maximum
        p.horizonAngle = 80.f;
        return water.before(retry).renderFull(p, source, result, progress) == WaterRenderOutcome::Cancelled;
    };
    expectPromptCancel(waves, source, {0.0, 30.0, 150.0, 600.0}, false);
}

// The rain at every value's maximum, fully transparent (nothing to draw)
// and just visible (the most streaks, the longest and widest, drawn).
TEST(CancelLatency, RainAtItsLargestValues)
{
    const PixelPlane source = greyImage(kW, kH);
    const DataChannel mask = middleMask(kW, kH);
    for (int transparency : {100, 99}) {
        SCOPED_TRACE(transparency);
        Kept<RainStreakCache> kept;
        const Render render = [&](ProgressData* progress, PixelPlane& result, bool retry) {
            MaskEffectParams p;
            p.values = QVector<std::int32_t>(RainFieldCount, 0);
            for (int f = 0; f < RainFieldCount; ++f)
                p.values[f] = kRainRows[f].maximum;
            p.values[RainSigmaI] = transparency;
            return renderRain(p, source, mask, result, kept.before(retry), progress) == RainOutcome::Cancelled;
        };
        expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0});
    }
}

// The night sky with every kind on and every value at its maximum over a
// nebula zone (one thread), the rainbow's widest fogbow with the most
// noise, and the sun with the most and longest rays.
TEST(CancelLatency, NightSkyRainbowAndSunAtTheirLargestValues)
{
    const PixelPlane source = greyImage(kW, kH);
    DataChannel zones(kW, kH, DataStorage::ElemU8);
    const std::uint8_t nebula = 2;
    zones.fillRect(DataStorage::Rect(kW / 8, kH / 8, kW - kW / 8, kH - kH / 8), &nebula);
    Kept<NightSkyCache> sky;
    std::vector<float> sunProfile;
    const Render renders[] = {
        [&](ProgressData* progress, PixelPlane& result, bool retry) {
            MaskEffectParams p;
            p.values = QVector<std::int32_t>(NightSkyFieldCount, 0);
            for (int f = 0; f < NightSkyFieldCount; ++f)
                p.values[f] = kNightSkyRows[f].colour ? std::int32_t(0xFFC0D0FFu) : kNightSkyRows[f].maximum;
            p.revision = 1;
            return renderNightSky(p, source, zones, result, sky.before(retry), progress, 1) ==
                   NightSkyOutcome::Cancelled;
        },
        [&](ProgressData* progress, PixelPlane& result, bool) {
            RainbowCache bow; // not copied: every attempt starts from none
            RainbowParams p;
            for (const RainbowField& field : kRainbowFields)
                if (field.intValue)
                    p.*(field.intValue) = field.maximum;
            p.Transparency = 0;
            p.IsWhite = true;
            p.pt0 = QPointF(10, kH - 10);
            p.pt1 = QPointF(kW / 2, 20);
            p.pt2 = QPointF(kW - 10, kH - 10);
            return renderRainbow(p, source, DataChannel(), result, bow, progress, 1) ==
                   RainbowOutcome::Cancelled;
        },
        [&](ProgressData* progress, PixelPlane& result, bool) {
            SunParams p = SunParams::defaults();
            p.cx = kW / 2;
            p.cy = kH / 2;
            p.radius = float(kH) / 3.f;
            p.Power = 1.f;
            for (std::int32_t* v : {&p.SmoothColor, &p.Number, &p.MaxLength, &p.Breadth, &p.Width})
                *v = 1 << 20; // clamped to the maximum
            p.Transparency = 0;
            p.RandomDir = true;
            return !renderSun(p, source, result, sunProfile, progress, 1);
        }};
    for (const Render& render : renders)
        expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0});
}

} // namespace
