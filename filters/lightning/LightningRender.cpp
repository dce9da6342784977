// The lightning's render: bolts and glow into float buffers, the buffers
// into 8-bit masks, then the glow colour and the bolt colour painted through
// the masks over the copy of the source.

#include "filters/lightning/Lightning.h"

#include "filters/render/ApplyOperands.h"
#include "filters/render/RenderSupport.h"

#include "datastorage/ElementConvert.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PlaneTransfer.h"
#include "datastorage/ProgressData.h"
#include "datastorage/blend/CombinerFn.h"
#include "datastorage/normal/NormalBlend.h"
#include "datastorage/ops/AlphaBlend.h"
#include "datastorage/ops/ApplyEngine.h"

#include "kernel/JobsPool.h"

#include <algorithm>
#include <atomic>

#include <vector>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

constexpr std::uint32_t kColourIds = 0x1FFEu;              // ids 1 to 12

Rect toRect(const Bolt::IntRect& r)
{
    return Rect(r.left, r.top, r.right, r.bottom);
}

// Rows of one tile band touch tiles no other band touches.
constexpr int kBandRows = 64;

// The float buffer's values inside rect as an 8-bit mask of the image's size;
// the rows are converted side by side on the pool.
bool maskFromBuffer(const std::vector<float>& buffer, std::int32_t width, const Bolt::IntRect& rect,
                    std::vector<std::uint8_t>& packed, DataChannel& mask, unsigned threads)
{
    const std::int32_t w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0)
        return true;
    if (packed.size() < std::size_t(w) * std::size_t(h))
        packed.resize(std::size_t(w) * std::size_t(h));
    const float* from = buffer.data() + std::ptrdiff_t(rect.top) * width + rect.left;
    std::atomic<bool> converted{true};
    JobsPool::parallelFor(
        0, std::uint32_t(h),
        [&](std::uint32_t first, std::uint32_t last) {
            if (!convertMemoryStrided(packed.data() + std::ptrdiff_t(first) * w, from + std::ptrdiff_t(first) * width,
                                      ElemU8, ElemF32, w, std::int32_t(last - first), 1, 4, w, width * 4))
                converted = false;
        },
        kBandRows, threads);
    if (!converted)
        return false;
    return setData(mask, toRect(rect), packed.data(), std::uint32_t(w));
}

} // namespace

bool Lightning::composeColour(const Rect& rect, const PixelPlane& source, PixelPlane& destination,
                              const DataChannel& mask, const QColor& colour, bool normal, ProgressData* progress,
                              unsigned threads)
{
    ProgressStage stage(progress);
    const std::uint32_t colours = source.channelMask(kColourIds);
    const bool hasAlpha = source.hasChannel(ChannelAlpha);
    if (rect.isEmpty())
        return !(progress && progress->isCanceled());

    // Copies share the tiles; they keep the background readable when the
    // source is the destination itself.
    DataChannel a1;
    if (hasAlpha) {
        a1 = *source.channel(ChannelAlpha);
    } else {
        a1 = DataChannel(source.size(), source.commonType());
        if (!fillFull(a1, rect))
            return false;
    }

    // The painted channels (red, green, blue): background, output and the
    // colour's component as a uniform channel.
    struct Painted
    {
        DataChannel background, paint;
        DataChannel* out = nullptr;
    };
    std::vector<Painted> painted;
    const int components[3] = {colour.red(), colour.green(), colour.blue()};
    for (std::uint32_t id = 2; id <= 4; ++id) {
        if (!((colours >> id) & 1u))
            continue;
        Painted c;
        c.background = *source.channel(id);
        c.out = destination.channelRW(id);
        if (!c.out)
            return false;
        c.paint = DataChannel(destination.size(), ElemU8);
        const std::uint8_t value = std::uint8_t(components[id - 2]);
        c.paint.fillRect(rect, &value);
        painted.push_back(std::move(c));
    }
    DataChannel* outAlpha = hasAlpha ? destination.channelRW(ChannelAlpha) : nullptr;
    if (hasAlpha && !outAlpha)
        return false;

    auto makeOps = [&](BaseDataProcessing::ptr_t& op, BaseDataProcessing::ptr_t& alphaOp) {
        if (normal)
            createDataProcessing_blend(op, destination.commonType(), source.commonType(), a1.type(), ElemU8,
                                       mask.type());
        else
            DataProcessing_plus_noclip<>::create(op, destination.commonType(), source.commonType(), a1.type(),
                                                 ElemU8, mask.type());
        if (outAlpha)
            createDataProcessing_alpha_blend(alphaOp, outAlpha->type(), a1.type(), mask.type());
        return op && (!outAlpha || alphaOp);
    };
    {
        BaseDataProcessing::ptr_t op, alphaOp;
        if (!makeOps(op, alphaOp))
            return false;
    }

    // One piece of work is one channel's band of tile rows; the pieces are
    // listed channel by channel, so the workers share out the channels and
    // rarely meet on one channel's lock (writing a tile the source shares
    // copies it under that lock).
    const int firstBand = rect.top / kBandRows;
    const int bands = (rect.bottom - 1) / kBandRows - firstBand + 1;
    const int outputs = int(painted.size()) + (outAlpha ? 1 : 0);
    if (progress)
        progress->setStepCount(bands * outputs);
    JobsPool::parallelFor(
        0, std::uint32_t(bands * outputs),
        [&](std::uint32_t first, std::uint32_t last) {
            BaseDataProcessing::ptr_t op, alphaOp;
            makeOps(op, alphaOp);
            for (std::uint32_t piece = first; piece < last; ++piece) {
                if (progress && progress->isCanceled())
                    return;
                const int channel = int(piece) / bands;
                const int top = (firstBand + int(piece) % bands) * kBandRows;
                const RectSet area(Rect(rect.left, std::max(top, int(rect.top)), rect.right,
                                        std::min(top + kBandRows, int(rect.bottom))));
                if (channel < int(painted.size())) {
                    const Painted& c = painted[std::size_t(channel)];
                    applyDataProcessing5(op.get(), targetOver(c.out, area), from(&c.background), from(&a1),
                                         from(&c.paint), from(&mask), nullptr);
                } else {
                    applyDataProcessing3(alphaOp.get(), targetOver(outAlpha, area), from(&a1), from(&mask), nullptr);
                }
                if (progress)
                    progress->step();
            }
        },
        1, threads);
    return !(progress && progress->isCanceled());
}

std::vector<Bolt::Line> Lightning::Params::boltLines() const
{
    std::vector<Bolt::Line> out;
    out.reserve(lines.size());
    for (const Trunk& t : lines)
        out.push_back({t.x1, t.y1, t.x2, t.y2});
    return out;
}

Bolt::DrawValues Lightning::Params::drawValues() const
{
    Bolt::DrawValues values;
    values.size = Size;
    values.branching = Branching;
    values.halo = Halo;
    values.curvature = Curvature;
    values.brCurvature = BrCurvature;
    values.attenuation = Attenuation;
    values.randomSeed = RandomSeed;
    return values;
}

Lightning::Outcome Lightning::renderRecord(Params& p, const PixelPlane& source, PixelPlane& result,
                                           Bolt::DrawBuffers& buffers, ProgressData* progress, unsigned threads)
{
    p.validate();
    ProgressStage outer(progress);
    auto nextStep = [progress](double share) {
        if (progress)
            progress->nextStep(share);
    };
    auto cancelled = [progress] { return progress && progress->isCanceled(); };
    // A Size no valid record has: the next comparison with the current
    // parameters asks for a new run.
    auto unfinished = [&p] {
        p.Size = -1;
        return Outcome::Unfinished;
    };

    copyPlane(result, source, source.channelMask(kAllColourAndAlpha), source.rect(), QPoint(0, 0));
    if (p.lines.empty())
        return Outcome::SourceCopied;

    const std::int32_t W = source.width(), H = source.height();
    const bool glow = p.Halo > 0;
    const double blurShare = glow ? 0.1 : 0.0, glowShare = glow ? 0.2 : 0.0, boltShare = 0.2;
    const double drawShare = 1.0 - (blurShare + boltShare + glowShare);

    DataChannel boltMask(W, H, ElemU8);
    nextStep(drawShare);
    Bolt::IntRect work;
    if (Bolt::drawLines(p.boltLines(), p.drawValues(), W, H, buffers, work, progress, threads) != Bolt::DrawOutcome::Drawn)
        return unfinished();
    if (!maskFromBuffer(buffers.coverage, W, work, buffers.packed, boltMask, threads))
        return unfinished();

    if (glow) {
        const Bolt::IntRect glowRect = Bolt::glowRect(work, p.Sigma, W, H);
        nextStep(blurShare);
        if (!Bolt::blurGlow(glowRect, p.Sigma, W, buffers, progress, threads))
            return unfinished();
        DataChannel glowMask(W, H, ElemU8);
        if (!maskFromBuffer(buffers.glow, W, glowRect, buffers.packed, glowMask, threads))
            return unfinished();
        work = glowRect;
        nextStep(glowShare);
        const QColor glowColour = p.GlowColor.isValid() && p.GlowColor.alpha() > 0 ? p.GlowColor : p.Color;
        if (!composeColour(toRect(work), source, result, glowMask, glowColour, p.GlowType, progress, threads) || cancelled())
            return unfinished();
    }

    nextStep(boltShare);
    if (!composeColour(toRect(work), result, result, boltMask, p.Color, p.StrikeType, progress, threads) || cancelled())
        return unfinished();
    return Outcome::Composed;
}

void Lightning::Render(const PixelPlane& source, const DataChannel&, PixelPlane& result)
{
    if (renderRecord(m_lastRun.job(), source, result, m_buffers, &progress) == Outcome::Unfinished)
        m_lastRun.markUnfinished();
}

} // namespace Zelto::Document::Filters
