#include "filters/water/WaterHoleFill.h"

#include <vector>

namespace Zelto::Document::Filters {

using namespace DataStorage;

namespace {

constexpr int kMinimumSources = 3;
// Neighbour offsets inside one tile, in the order their colours are summed:
// up-left, up, up-right, left, right, down-left, down, down-right.
constexpr int kInnerOffsets[8] = {-65, -64, -63, -1, 1, 63, 64, 65};

} // namespace

WaterHoleFillPass::WaterHoleFillPass(DataChannel& known, DataChannel& red, DataChannel& green, DataChannel& blue,
                                     const DataChannel& region, std::uint64_t* missing)
    : m_knownRead(&known)
    , m_knownWrite(&known)
    , m_redRead(&red)
    , m_greenRead(&green)
    , m_blueRead(&blue)
    , m_redWrite(&red)
    , m_greenWrite(&green)
    , m_blueWrite(&blue)
    , m_region(&region)
    , m_missing(missing)
{
}

namespace {

std::uint32_t tileIndex(std::uint32_t tx, std::uint32_t ty, std::uint32_t tx0, std::uint32_t ty0,
                        std::uint32_t tx1)
{
    return (ty - ty0) * (tx1 - tx0) + (tx - tx0);
}

} // namespace

int WaterHoleFillPass::switchTile(std::uint32_t tx, std::uint32_t ty)
{
    stepTile(tx, ty);
    m_tally = nullptr;
    if (m_tallies) {
        WaterFillTally& tally = m_tallies[tileIndex(tx, ty, m_tx0, m_ty0, m_tx1)];
        if (tally.missing == 0)
            return WaterTileSkip;
        tally = WaterFillTally{0, 0};
        m_tally = &tally;
    }
    m_region.switchToXY(int(tx), int(ty));
    const int code = waterKeyTileCode(m_region, [](std::uint8_t v) { return v != 0; });
    if (code == WaterTileSkip)
        return code;
    // Readers first: they keep the tile as it was before this pass, which
    // is all the pass may read.
    m_knownRead.switchToXY(int(tx), int(ty));
    m_redRead.switchToXY(int(tx), int(ty));
    m_greenRead.switchToXY(int(tx), int(ty));
    m_blueRead.switchToXY(int(tx), int(ty));
    m_writersHere = false;
    return code;
}

void WaterHoleFillPass::openWriters()
{
    m_writersHere = true;
    m_knownWrite.switchToXY(int(m_tileX), int(m_tileY));
    m_redWrite.switchToXY(int(m_tileX), int(m_tileY));
    m_greenWrite.switchToXY(int(m_tileX), int(m_tileY));
    m_blueWrite.switchToXY(int(m_tileX), int(m_tileY));
}

void WaterHoleFillPass::addBorderNeighbour(Sum& s, int lx, int ly) const
{
    if (waterCrossElement<std::uint8_t>(m_knownRead, lx, ly) != WaterColourKnown)
        return;
    ++s.count;
    s.r += waterCrossElement<float>(m_redRead, lx, ly);
    s.g += waterCrossElement<float>(m_greenRead, lx, ly);
    s.b += waterCrossElement<float>(m_blueRead, lx, ly);
}

void WaterHoleFillPass::element(int i)
{
    const std::uint8_t* known = m_knownRead.centre.ptr<std::uint8_t>();
    if (known[i] != WaterColourMissing)
        return;
    if (m_missing)
        ++*m_missing;
    if (m_tally)
        ++m_tally->missing;

    const int lx = i & 63, ly = i >> 6;
    const int x = int(m_tileX) * 64 + lx, y = int(m_tileY) * 64 + ly;
    Sum s;
    const bool inner = lx > 0 && lx < 63 && ly > 0 && ly < 63 && x > m_rect.left && x + 1 < m_rect.right &&
                       y > m_rect.top && y + 1 < m_rect.bottom;
    if (inner) {
        const float* r = m_redRead.centre.ptr<float>();
        const float* g = m_greenRead.centre.ptr<float>();
        const float* b = m_blueRead.centre.ptr<float>();
        for (int o : kInnerOffsets) {
            if (known[i + o] != WaterColourKnown)
                continue;
            ++s.count;
            s.r += r[i + o];
            s.g += g[i + o];
            s.b += b[i + o];
        }
    } else {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx != 0 || dy != 0) && m_rect.containsPoint(x + dx, y + dy))
                    addBorderNeighbour(s, lx + dx, ly + dy);
    }
    if (s.count < kMinimumSources)
        return;
    if (!m_writersHere)
        openWriters();
    if (m_tally)
        ++m_tally->filled;
    const float n = float(s.count);
    m_redWrite.ptr<float>()[i] = s.r / n;
    m_greenWrite.ptr<float>()[i] = s.g / n;
    m_blueWrite.ptr<float>()[i] = s.b / n;
    m_knownWrite.ptr<std::uint8_t>()[i] = WaterColourFilled;
}

WaterFillCommitPass::WaterFillCommitPass(DataChannel& known) : m_known(&known), m_read(&known), m_write(&known) {}

int WaterFillCommitPass::switchTile(std::uint32_t tx, std::uint32_t ty)
{
    stepTile(tx, ty);
    if (m_tallies && m_tallies[tileIndex(tx, ty, m_tx0, m_ty0, m_tx1)].filled == 0)
        return WaterTileSkip;
    m_read.switchToXY(int(tx), int(ty));
    if (m_read.isUniform()) {
        std::uint8_t v[MaxElemBytes];
        m_read.value(v);
        if (v[0] == WaterColourFilled) {
            m_write.switchTo(-1);
            m_read.switchTo(-1);
            const std::uint8_t known = WaterColourKnown;
            m_known->resetTile(int(ty * m_known->tilesX() + tx), &known);
        }
        return WaterTileSkip;
    }
    m_write.switchToXY(int(tx), int(ty));
    return WaterTileMixed;
}

bool waterFillHoles(const DataChannel& region, DataChannel& known, DataChannel& red, DataChannel& green,
                    DataChannel& blue, const Rect& rect, ProgressData* progress, std::uint32_t maxThreads)
{
    ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(1000000);
    const std::uint32_t threads = JobsPool::capFor(maxThreads, JobsPool::maxThreads);
    const std::int32_t tileCount = waterTileCount(rect);
    // What each tile met in the last iteration; the first visits them all.
    std::vector<WaterFillTally> tallies(static_cast<std::size_t>(tileCount));
    // In 64 bits: twice the area of a large canvas does not fit 32.
    std::uint64_t previous = 2u * std::uint64_t(std::max(0, rect.width())) * std::uint64_t(std::max(0, rect.height()));
    // The number of iterations is not known ahead: each takes half of the
    // stage that is left, so the bar never runs past the stage.
    double left = 1.0;
    for (bool first = true;; first = false) {
        if (progress)
            progress->nextStep(left / 4.0);
        auto makeFill = [&] {
            WaterHoleFillPass fill(known, red, green, blue, region, nullptr);
            fill.tallyInto(tallies.data());
            return fill;
        };
        if (threads <= 1) {
            makeFill().run(rect, progress);
        } else {
            // Even tile rows, then odd ones: a pass reads the tile rows next
            // to its own, and those are not written meanwhile. A fill only
            // reads known pixels and only writes missing ones, so what a
            // neighbour row wrote before makes no difference.
            ProgressStage rows(progress);
            if (progress)
                progress->setStepCount(tileCount);
            waterRunTileRowSet(rect, progress, threads, makeFill, 2, 0);
            if (!(progress && progress->isCanceled()))
                waterRunTileRowSet(rect, progress, threads, makeFill, 2, 1);
        }
        if (progress && progress->isCanceled())
            return false;
        std::uint64_t missing = 0;
        for (const WaterFillTally& t : tallies)
            missing += t.missing;
        if (progress)
            progress->nextStep(left / 4.0);
        left /= 2.0;
        // The first commit visits every tile: marks filled before the loop
        // become known too.
        waterRunTileRows(rect, progress, threads, [&] {
            WaterFillCommitPass commit(known);
            if (!first)
                commit.skipUnfilled(tallies.data());
            return commit;
        });
        if (progress && progress->isCanceled())
            return false;
        if (missing >= previous)
            return true;
        previous = missing;
    }
}

} // namespace Zelto::Document::Filters
