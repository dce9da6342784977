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
#include "filters/lightning/Lightning.h"
#include "filters/lightning/LightningBolt.h"
#include "filters/nightsky/NightSkyRender.h"
#include "filters/rain/RainRender.h"
#include "filters/rainbow/RainbowRender.h"
#include "filters/snow/SnowParams.h"
#include "filters/snow/SnowRenderDriver.h"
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
#include <thread>
#include <vector>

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
struct ThreadClock : FiltersTest::ThreadWorkClock {
    ThreadClock() { start(); }
    double ms() const { return double(nsecsElapsed()) / 1e6; }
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

// The elements of one channel of a plane, rows packed.
std::vector<std::uint8_t> channelBytes(const PixelPlane& plane, std::uint32_t id)
{
    const DataChannel* channel = plane.channel(id);
    const std::uint32_t size = DataStorage::elementSizeOf(channel->type());
    std::vector<std::uint8_t> bytes(std::size_t(plane.width()) * std::size_t(plane.height()) * size);
    EXPECT_TRUE(DataStorage::getData(*channel, plane.rect(), bytes.data(), std::uint32_t(plane.width()) * size));
    return bytes;
}

// Whether two planes hold the same elements in the given channels.
bool sameChannels(const PixelPlane& a, const PixelPlane& b, const std::vector<std::uint32_t>& ids)
{
    return std::all_of(ids.begin(), ids.end(),
                       [&](std::uint32_t id) { return channelBytes(a, id) == channelBytes(b, id); });
}

// What a composition stopped by a cancel leaves: the apply engine looks at
// the cancel after each 64 x 64 tile, so every tile of the given channels
// is as it was or as the finished render made it. Composed channel by
// channel (inTurn), the channels before the one stopped are finished and
// those after it untouched.
void expectStoppedComposition(const PixelPlane& result, const PixelPlane& untouched, const PixelPlane& finished,
                              const std::vector<std::uint32_t>& ids, bool inTurn)
{
    const int w = result.width(), h = result.height();
    bool stopped = false; // a channel before this one was not finished
    for (std::uint32_t id : ids) {
        SCOPED_TRACE(testing::Message() << "channel " << id);
        const std::size_t size = DataStorage::elementSizeOf(result.channel(id)->type());
        const std::vector<std::uint8_t> got = channelBytes(result, id), was = channelBytes(untouched, id),
                                        done = channelBytes(finished, id);
        // Whether the rows of the tile at (x, y) in `got` equal those in `other`.
        auto sameTile = [&](const std::vector<std::uint8_t>& other, int x, int y) {
            const std::size_t first = std::size_t(x) * size, bytes = std::size_t(std::min(w - x, 64)) * size;
            for (int row = y; row < std::min(h, y + 64); ++row) {
                const std::size_t at = std::size_t(row) * std::size_t(w) * size + first;
                if (!std::equal(got.begin() + std::ptrdiff_t(at), got.begin() + std::ptrdiff_t(at + bytes),
                                other.begin() + std::ptrdiff_t(at)))
                    return false;
            }
            return true;
        };
        bool allFinished = true, allUntouched = true;
        for (int y = 0; y < h; y += 64)
            for (int x = 0; x < w; x += 64) {
                const bool isFinished = sameTile(done, x, y), isUntouched = sameTile(was, x, y);
                EXPECT_TRUE(isFinished || isUntouched) << "the tile at " << x << "," << y << " is half composed";
                allFinished = allFinished && isFinished;
                allUntouched = allUntouched && isUntouched;
            }
        if (inTurn && stopped) {
            EXPECT_TRUE(allUntouched) << "composed after a channel the cancel stopped";
        }
        stopped = stopped || !allFinished;
    }
}

constexpr int kW = 640, kH = 480;

// A mask effect's record with every number row at its maximum and every
// colour row at `colour`.
MaskEffectParams rowsAtMaximum(const MaskEffectRow* rows, int count, std::uint32_t colour)
{
    MaskEffectParams p;
    p.values = QVector<std::int32_t>(count, 0);
    for (int f = 0; f < count; ++f)
        p.values[f] = rows[f].colour ? std::int32_t(colour) : rows[f].maximum;
    return p;
}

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

// The frost at its largest visible values: every value at its maximum but
// the transparency one step below invisible, so that the ice pass paints
// around the whole pattern; with the most seeds and with the fewest (the
// longest walks).
TEST(CancelLatency, FrostAtItsLargestVisibleValues)
{
    const PixelPlane source = greyImage(kW, kH);
    const DataChannel mask = middleMask(kW, kH);
    for (int fill : {100, 0}) {
        SCOPED_TRACE(testing::Message() << "fill " << fill);
        Kept<FrostCache> frost;
        const Render render = [&](ProgressData* progress, PixelPlane& result, bool retry) {
            MaskEffectParams p;
            p.values = QVector<std::int32_t>(FrostFieldCount, 100);
            p.values[FrostFill] = fill;
            p.values[FrostTransparency] = 99;
            p.values[FrostColor] = std::int32_t(0xFFE6E6FFu);
            return renderFrost(p, source, mask, result, frost.before(retry), progress) == FrostOutcome::Cancelled;
        };
        expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0});
    }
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

// Every value at its maximum, on a moderate and on the largest picture
// (its five buffers are made and cleared with progress; the division by
// the weights and the layer's conversion go band by band).
TEST(CancelLatency, AuroraAtItsLargestValues)
{
    for (const QSize size : {QSize(kW, kH), QSize(4096, 3072)}) {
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

// The lightning at every value's maximum over a long diagonal and a long
// level line of a W x H picture: each line's main walk and its thousands
// of branches are the longest, and the stages after them (glow blur, masks,
// colours) cover most of the picture.
Lightning::Params lightningAtMost(int W, int H)
{
    Lightning::Params p = Lightning::Params::defaults();
    FieldTable::setToMaximum(p, kLightningFields);
    p.GlowColor = QColor::fromRgba(0xFFFFFFFFu);
    p.lines = {{10, 10, W - 10, H - 10}, {0, H / 2, W - 1, H / 2 + 20}};
    return p;
}

// The fire painted all over (the most flames) at every value's maximum
// (its largest transparency still shows the fire), on two workers as on a
// small machine: flames are shaped side by side and then merged, and the
// merge of a batch reports no step of its own.
TEST(CancelLatency, FireAllOverOnTwoWorkers)
{
    const PixelPlane source = greyImage(kW, kH);
    DataChannel mask(kW, kH, DataStorage::ElemU8);
    const std::uint8_t painted = 255;
    mask.fillRect(mask.rect(), &painted);
    const JobsPool::ScopedThreadCap twoWorkers(2);
    Kept<FireCache> kept;
    const Render render = [&](ProgressData* progress, PixelPlane& result, bool retry) {
        FireParams p{200, 50, 250, 50, 100, 60, 180};
        return renderFire(p, source, mask, result, kept.before(retry), progress) == FireOutcome::Cancelled;
    };
    expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0});
}

// The lightning on one thread. A cancel while the colours are composed
// leaves an unfinished result that the caller throws away.
TEST(CancelLatency, LightningAtItsLargestValues)
{
    for (const QSize size : {QSize(kW, kH), QSize(4096, 3072)}) {
        SCOPED_TRACE(size.width());
        const int W = size.width(), H = size.height();
        const PixelPlane source = greyImage(W, H);
        Bolt::DrawBuffers buffers;
        const Render render = [&](ProgressData* progress, PixelPlane& result, bool) {
            Lightning::Params p = lightningAtMost(W, H);
            return Lightning::renderRecord(p, source, result, buffers, progress, 1) ==
                   Lightning::Outcome::Unfinished;
        };
        if (W == kW)
            expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0}, false);
        else
            expectPromptCancel(render, source, {-1.0}, false);
    }
}

// A cancel that the window raises while a branch grows, between the
// line's reports (a line reports once per branch grown, and a cancel seen
// at a report never needs the branch's own look): the branch ends at the
// step it came in. The record holds a long main path with the most
// branching, and discs wider than any picture's bolt make each step slow,
// so that the first branch alone outlasts the limit several times over.
TEST(CancelLatency, LightningBranchEndsAtTheStepACancelCameIn)
{
    constexpr int W = 1024, H = 1024, kPathPoints = 1200;
    std::vector<float> coverage(std::size_t(W) * H, 0.0f), glow(coverage.size(), 0.0f);
    // Room for every branch's records after the main path's.
    std::vector<float> X(std::size_t(kPathPoints) * 40), Y(X.size()), T(X.size(), 1.0f);
    for (int i = 0; i < kPathPoints; ++i) {
        X[std::size_t(i)] = float(W) / 4.0f + float(i) * float(W) / 2.0f / float(kPathPoints);
        Y[std::size_t(i)] = float(H) / 2.0f;
    }
    ProgressData progress;
    progress.setStepCount(Bolt::LinePace::kUnits);
    Bolt::LinePace pace(&progress);
    Bolt::BoltCanvas canvas;
    canvas.image = {0, 0, W, H};
    canvas.work = canvas.image;
    canvas.coverage = coverage.data();
    canvas.glow = glow.data();
    canvas.X = X.data();
    canvas.Y = Y.data();
    canvas.T = T.data();
    canvas.capacity = std::int32_t(X.size());
    canvas.pace = &pace;
    Bolt::BranchParams branches;
    branches.count = kPathPoints;
    branches.endRadius = 60.0f;
    branches.F = 0.5f;
    branches.branching = 100;
    branches.attenuation = 1.0f / 2000.0f; // the longest-lived branches
    branches.Nb = 1;                       // the most winding: they stay inside longest

    constexpr double kCancelAfterMs = 30.0;
    ThreadClock clock; // restarted by the rendering thread
    std::atomic<bool> started{false}, done{false};
    double returnedAt = 0.0;
    std::thread render([&] {
        clock.start();
        started.store(true, std::memory_order_release);
        Bolt::Random random{1234};
        Bolt::growBranches(canvas, branches, random);
        returnedAt = clock.ms();
        done.store(true, std::memory_order_release);
    });
    while (!started.load(std::memory_order_acquire))
        std::this_thread::yield();
    // Once the rendering thread has worked that long, as the window would
    // cancel in the middle of a render.
    while (!done.load(std::memory_order_acquire) && clock.ms() < kCancelAfterMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const double cancelledAt = clock.ms();
    const std::int32_t reportsBefore = progress.doneCount.load();
    progress.setCanceled(true);
    render.join();
    ASSERT_FALSE(returnedAt < cancelledAt) << "the branches were grown before the cancel";
    const double tail = returnedAt - cancelledAt;
    std::printf("  cancelled after %.1f ms of work, %d units reported: answered in %.1f ms\n", cancelledAt,
                int(reportsBefore), tail);
    EXPECT_LT(tail, kLimitMs);
}

// A progress that records whether its value ever went back or past the
// end: a stage whose steps add up to more than it shows a full bar long
// before the end, then jumps back.
class ForwardProbe : public ProgressData
{
public:
    void step(std::int32_t n) override
    {
        ProgressData::step(n);
        std::lock_guard<std::mutex> lock(m_lock);
        const double v = value();
        backwards = backwards || v < m_last - 1e-9;
        highest = std::max(highest, v);
        m_last = v;
    }
    // Once the render is done.
    void expectRanForward() const
    {
        EXPECT_FALSE(backwards);
        EXPECT_LE(highest, 1.0 + 1e-9);
        EXPECT_GT(highest, 0.99);
    }

private:
    bool backwards = false;
    double highest = 0.0;
    std::mutex m_lock;
    double m_last = 0.0;
};

// The clouds (also on a large picture, whose layers are composed band by
// band; fully transparent and just visible) and the water at every value's
// maximum. A cancelled water render leaves an unfinished result that the
// caller throws away.
TEST(CancelLatency, CloudsAndWaterAtTheirLargestValues)
{
    for (const QSize size : {QSize(kW, kH), QSize(2048, 1536)}) {
        SCOPED_TRACE(size.width());
        const PixelPlane image = greyImage(size.width(), size.height());
        const DataChannel painted = middleMask(size.width(), size.height());
        // Fully transparent, then just visible.
        for (int transparency : {100, 99}) {
            SCOPED_TRACE(transparency);
            Kept<CumulusCache> clouds;
            const Render cumulus = [&](ProgressData* progress, PixelPlane& result, bool retry) {
                MaskEffectParams p = rowsAtMaximum(kCumulusRows, CumulusFieldCount, 0xFFFFFFFFu);
                p.values[CumulusTransparency] = transparency;
                return renderCumulus(p, image, painted, result, clouds.before(retry), progress, 1) ==
                       CumulusOutcome::Cancelled;
            };
            if (size.width() == kW)
                expectPromptCancel(cumulus, image, {0.0, 30.0, 150.0, 600.0});
            else
                expectPromptCancel(cumulus, image, {-1.0});
        }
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

// The snow, whose values all show at their maximum, through its render
// driver on one thread, on a moderate and on a large picture.
SnowSettings snowAtMost()
{
    SnowSettings most;
    std::int32_t* field = &most.is_turn;
    for (std::size_t i = 0; i < sizeof most / sizeof *field; ++i)
        field[i] = 1 << 20; // held to each field's maximum
    most.is_turn = most.fog_use = 1;
    deriveSnowSettings(most);
    clampSnowSettings(most);
    return most;
}

TEST(CancelLatency, SnowAtItsLargestValues)
{
    const SnowSettings most = snowAtMost();
    for (const QSize size : {QSize(kW, kH), QSize(2048, 1536)}) {
        SCOPED_TRACE(size.width());
        const PixelPlane image = greyImage(size.width(), size.height());
        const DataChannel painted = middleMask(size.width(), size.height());
        const Render snow = [&](ProgressData* progress, PixelPlane& result, bool) {
            SnowRenderDriver driver; // every attempt makes every layer
            driver.threads = 1;
            SnowParamsRecord p;
            p.settings = most;
            p.strokesRevision = 1;
            driver.render(p, image, painted, result, progress);
            // Each marks its record unfinished: a cancel in the layer, or
            // in the mask's copy.
            return p.settings.cold_color_opacity < 0 || p.strokesRevision != 1;
        };
        if (size.width() == kW)
            expectPromptCancel(snow, image, {0.0, 30.0, 150.0, 600.0});
        else
            expectPromptCancel(snow, image, {-1.0});
    }
}

// The rain at every value's maximum, fully transparent (nothing to draw)
// and just visible (the most streaks, the longest and widest, drawn). A
// cancel in the drawing or the blur leaves the source copy; one in the
// composition leaves the colour channels composed so far (the framework
// throws the result away), the alpha untouched.
TEST(CancelLatency, RainAtItsLargestValues)
{
    const PixelPlane source = greyImage(kW, kH);
    const DataChannel mask = middleMask(kW, kH);
    const std::vector<std::uint32_t> inTurn = {DataStorage::ChannelRed, DataStorage::ChannelGreen,
                                               DataStorage::ChannelBlue, DataStorage::ChannelAlpha};
    for (int transparency : {100, 99}) {
        SCOPED_TRACE(transparency);
        auto largest = [&] {
            MaskEffectParams p;
            p.values = QVector<std::int32_t>(RainFieldCount, 0);
            for (int f = 0; f < RainFieldCount; ++f)
                p.values[f] = kRainRows[f].maximum;
            p.values[RainSigmaI] = transparency;
            return p;
        };
        PixelPlane finished = source;
        {
            MaskEffectParams p = largest();
            RainStreakCache own;
            ASSERT_NE(renderRain(p, source, mask, finished, own, nullptr), RainOutcome::Cancelled);
        }
        if (transparency < 100) {
            ASSERT_FALSE(AuroraTest::samePixels(finished, source));
        }
        Kept<RainStreakCache> kept;
        const Render render = [&](ProgressData* progress, PixelPlane& result, bool retry) {
            MaskEffectParams p = largest();
            if (renderRain(p, source, mask, result, kept.before(retry), progress) != RainOutcome::Cancelled) {
                EXPECT_TRUE(AuroraTest::samePixels(result, finished));
                return false;
            }
            if (p.values[RainDen] == -1) {
                EXPECT_TRUE(AuroraTest::samePixels(result, source)) << "stopped in the drawing";
            } else {
                EXPECT_EQ(p.values[RainSigmaI], -1);
                expectStoppedComposition(result, source, finished, inTurn, true);
            }
            return true;
        };
        expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0}, false);
    }
}

// The rainbow's widest fogbow with the most noise across the picture: every
// value at its maximum but the transparency.
Render rainbowAtMost(const PixelPlane& source, std::int32_t transparency, unsigned threads = 1)
{
    return [&source, transparency, threads](ProgressData* progress, PixelPlane& result, bool) {
        RainbowCache bow; // not copied: every attempt starts from none
        RainbowParams p;
        FieldTable::setToMaximum(p, kRainbowFields);
        p.Transparency = transparency;
        p.pt0 = QPointF(10, kH - 10);
        p.pt1 = QPointF(kW / 2, 20);
        p.pt2 = QPointF(kW - 10, kH - 10);
        return renderRainbow(p, source, DataChannel(), result, bow, progress, threads) == RainbowOutcome::Cancelled;
    };
}

// The sun with the most and longest rays over a third of the picture. A
// cancel stops it before its composition or in it (which has no later look
// at the cancel), tile by tile: the render checks its own result against a
// finished one.
Render sunAtMost(const PixelPlane& source, std::vector<float>& profile, std::int32_t transparency,
                 unsigned threads = 1)
{
    const auto params = [transparency] {
        SunParams p = SunParams::defaults();
        p.cx = kW / 2;
        p.cy = kH / 2;
        p.radius = float(kH) / 3.f;
        p.Power = 1.f;
        FieldTable::setToMaximum(p, kSunFields);
        p.Transparency = transparency;
        return p;
    };
    PixelPlane finished = source;
    {
        SunParams p = params();
        std::vector<float> ownProfile;
        EXPECT_TRUE(renderSun(p, source, finished, ownProfile, nullptr, threads));
    }
    return [&source, &profile, params, finished, threads](ProgressData* progress, PixelPlane& result, bool) {
        SunParams p = params();
        if (renderSun(p, source, result, profile, progress, threads))
            return false;
        const std::vector<std::uint32_t> channels = {DataStorage::ChannelRed, DataStorage::ChannelGreen,
                                                     DataStorage::ChannelBlue, DataStorage::ChannelAlpha};
        expectStoppedComposition(result, source, finished, channels, false);
        return true;
    };
}

// A cancel at any step of the rain's composition (the streak layer kept
// from a finished render): the channels composed so far, tile by tile, in
// order; most cancels leave part of the rain in the result.
TEST(CancelLatency, RainCancelledAtAnyStepOfItsComposition)
{
    const PixelPlane source = greyImage(kW, kH);
    const DataChannel mask = middleMask(kW, kH);
    MaskEffectParams visible;
    visible.values = QVector<std::int32_t>(RainFieldCount, 0);
    for (int f = 0; f < RainFieldCount; ++f)
        visible.values[f] = kRainRows[f].maximum;
    visible.values[RainSigmaI] = 99;
    RainStreakCache drawn;
    PixelPlane finished = source;
    MaskEffectParams first = visible;
    ASSERT_EQ(renderRain(first, source, mask, finished, drawn, nullptr), RainOutcome::Drawn);
    FiltersTest::CancelOnce counting;
    {
        MaskEffectParams p = visible;
        PixelPlane result = source;
        ASSERT_EQ(renderRain(p, source, mask, result, drawn, &counting), RainOutcome::Composed);
    }
    const std::int64_t total = counting.steps;
    ASSERT_GT(total, 40);
    const std::vector<std::uint32_t> channels = {DataStorage::ChannelRed, DataStorage::ChannelGreen,
                                                 DataStorage::ChannelBlue, DataStorage::ChannelAlpha};
    int partly = 0;
    for (int i = 0; i <= 40; ++i) {
        FiltersTest::CancelOnce progress;
        progress.atStep = 1 + (total - 1) * i / 40;
        SCOPED_TRACE(testing::Message() << "cancelled at step " << progress.atStep << " of " << total);
        MaskEffectParams p = visible;
        PixelPlane result = source;
        RainStreakCache cache = drawn;
        ASSERT_EQ(renderRain(p, source, mask, result, cache, &progress), RainOutcome::Cancelled);
        EXPECT_EQ(p.values[RainSigmaI], -1);
        EXPECT_EQ(p.values[RainDen], kRainRows[RainDen].maximum);
        expectStoppedComposition(result, source, finished, channels, true);
        partly += !sameChannels(result, source, channels) && !sameChannels(result, finished, channels);
    }
    EXPECT_GT(partly, 10);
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
        rainbowAtMost(source, 0), sunAtMost(source, sunProfile, 0)};
    // The sun's render checks its own result.
    for (const Render& render : renders)
        expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0}, &render != &renders[2]);
}

// The rainbow and the sun draw the most that shows with their transparency
// one step short of invisible.
TEST(CancelLatency, RainbowAndSunAtTheirVisibleMaximum)
{
    const PixelPlane source = greyImage(kW, kH);
    std::vector<float> sunProfile;
    // The rainbow's transparency runs to 100, the sun's to 99.
    const Render renders[] = {rainbowAtMost(source, 99), sunAtMost(source, sunProfile, 99)};
    // The sun's render checks its own result.
    for (const Render& render : renders)
        expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0}, &render != &renders[1]);
}

// The aurora, the lightning, the clouds, the snow, the rainbow, the sun and
// the water at their visible maximum: the bar runs from start to end once,
// on one thread and on the pool (a pass may take another way there).
TEST(CancelLatency, ProgressRunsForwardAtTheVisibleMaximum)
{
    const PixelPlane source = greyImage(kW, kH);
    const DataChannel painted = middleMask(kW, kH);
    std::vector<float> sunProfile;
    struct Case
    {
        const char* effect;
        std::function<void(ProgressData*, PixelPlane& result, unsigned threads)> render;
    };
    const Case cases[] = {
        {"aurora",
         [&](ProgressData* progress, PixelPlane& result, unsigned threads) {
             AuroraParams p;
             FieldTable::setToMaximum(p, kAuroraFields);
             p.trunks = {{20, kH - 40, kW - 20, kH / 2}, {kW / 2, kH - 10, kW / 3, 30}};
             AuroraCache cache;
             EXPECT_EQ(renderAurora(p, source, result, cache, progress, threads), AuroraOutcome::Composed);
         }},
        {"lightning",
         [&](ProgressData* progress, PixelPlane& result, unsigned threads) {
             Lightning::Params p = lightningAtMost(kW, kH);
             Bolt::DrawBuffers buffers;
             EXPECT_EQ(Lightning::renderRecord(p, source, result, buffers, progress, threads),
                       Lightning::Outcome::Composed);
         }},
        {"clouds",
         [&](ProgressData* progress, PixelPlane& result, unsigned threads) {
             MaskEffectParams p = rowsAtMaximum(kCumulusRows, CumulusFieldCount, 0xFFFFFFFFu);
             p.values[CumulusTransparency] = kCumulusRows[CumulusTransparency].maximum - 1;
             CumulusCache cache;
             EXPECT_EQ(renderCumulus(p, source, painted, result, cache, progress, threads),
                       CumulusOutcome::Rendered);
         }},
        {"snow",
         [&](ProgressData* progress, PixelPlane& result, unsigned threads) {
             SnowRenderDriver driver;
             driver.threads = threads;
             SnowParamsRecord p;
             p.settings = snowAtMost();
             p.strokesRevision = 1;
             driver.render(p, source, painted, result, progress);
         }},
        {"rainbow",
         [&](ProgressData* progress, PixelPlane& result, unsigned threads) {
             EXPECT_FALSE(rainbowAtMost(source, 99, threads)(progress, result, false));
         }},
        {"sun",
         [&](ProgressData* progress, PixelPlane& result, unsigned threads) {
             EXPECT_FALSE(sunAtMost(source, sunProfile, 99, threads)(progress, result, false));
         }},
        {"water",
         [&](ProgressData* progress, PixelPlane& result, unsigned threads) {
             const JobsPool::ScopedThreadCap cap(threads); // its passes take no thread count
             WaterParams p = WaterParams::defaults();
             for (const WaterField& f : kWaterFields)
                 if (f.intValue)
                     p.*(f.intValue) = f.maximum;
             p.horizonAngle = 80.f;
             WaterPipeline pipeline;
             EXPECT_EQ(pipeline.renderFull(p, source, result, progress), WaterRenderOutcome::Rendered);
         }},
        // A first render at its size: the work planes are grown as a step.
        {"night sky",
         [&](ProgressData* progress, PixelPlane& result, unsigned threads) {
             DataChannel zones(kW, kH, DataStorage::ElemU8);
             zones.fillRect(zones.rect(), &kNightSkyStarZone);
             zones.fillRect(DataStorage::Rect(0, kH / 3, kW, kH * 2 / 3), &kNightSkyNebulaZone);
             MaskEffectParams p;
             p.values = QVector<std::int32_t>(NightSkyFieldCount, 0);
             for (int f = 0; f < NightSkyFieldCount; ++f)
                 p.values[f] = kNightSkyRows[f].colour ? std::int32_t(0xFFC0D0FFu) : kNightSkyRows[f].maximum;
             p.revision = 1;
             NightSkyCache sky;
             EXPECT_EQ(renderNightSky(p, source, zones, result, sky, progress, threads), NightSkyOutcome::Rendered);
         }},
        // Needles just visible on a small picture (their count grows with
        // it): the enlargement, the needles' copy and the screen pass step.
        {"ice",
         [&](ProgressData* progress, PixelPlane& result, unsigned threads) {
             const int w = kW / 2, h = kH / 2;
             const PixelPlane small = greyImage(w, h);
             const DataChannel mask = middleMask(w, h);
             MaskEffectParams p;
             p.values = QVector<std::int32_t>(IceFieldCount, 100);
             p.values[IceKStar] = 99;
             p.values[IceKFir] = 99;
             IceCache cache;
             EXPECT_EQ(renderIce(p, small, mask, result, cache, progress, threads), IceOutcome::Rendered);
         }},
    };
    for (const Case& c : cases) {
        for (unsigned threads : {1u, 0u}) {
            SCOPED_TRACE(testing::Message() << c.effect << " on " << threads << " threads (0: all)");
            ForwardProbe probe;
            PixelPlane result = source;
            c.render(&probe, result, threads);
            probe.expectRanForward();
        }
    }
}

// The night sky at its largest visible values: every value at its maximum,
// the star zone over the whole picture and the nebula zone over its middle
// third of rows, on one thread and on two workers (the discs and strokes
// are drawn by bands on the pool, progress following the bands).
TEST(CancelLatency, NightSkyAtItsLargestVisibleValues)
{
    const PixelPlane source = greyImage(kW, kH);
    DataChannel zones(kW, kH, DataStorage::ElemU8);
    zones.fillRect(zones.rect(), &kNightSkyStarZone);
    zones.fillRect(DataStorage::Rect(0, kH / 3, kW, kH * 2 / 3), &kNightSkyNebulaZone);
    for (unsigned threads : {1u, 2u}) {
        SCOPED_TRACE(threads);
        const JobsPool::ScopedThreadCap workers(threads);
        Kept<NightSkyCache> sky;
        const Render render = [&](ProgressData* progress, PixelPlane& result, bool retry) {
            MaskEffectParams p;
            p.values = QVector<std::int32_t>(NightSkyFieldCount, 0);
            for (int f = 0; f < NightSkyFieldCount; ++f)
                p.values[f] = kNightSkyRows[f].colour ? std::int32_t(0xFFC0D0FFu) : kNightSkyRows[f].maximum;
            p.revision = 1;
            return renderNightSky(p, source, zones, result, sky.before(retry), progress) == NightSkyOutcome::Cancelled;
        };
        expectPromptCancel(render, source, {0.0, 30.0, 150.0, 600.0});
    }
}

} // namespace
