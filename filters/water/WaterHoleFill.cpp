#include "filters/water/WaterHoleFill.h"

namespace Zelto {
namespace Document {
namespace Filters {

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

int WaterHoleFillPass::switchTile(std::uint32_t tx, std::uint32_t ty)
{
    stepTile(tx, ty);
    m_region.switchToXY(int(tx), int(ty));
    const int code = waterKeyTileCode(m_region, [](std::uint8_t v) { return v != 0; });
    if (code == WaterTileSkip)
        return code;
    // Readers first: they keep the tile as it was before this pass, which
    // is all the pass may read.
    m_knownRead.switchToXY(int(tx), int(ty));
    m_knownWrite.switchToXY(int(tx), int(ty));
    m_redRead.switchToXY(int(tx), int(ty));
    m_greenRead.switchToXY(int(tx), int(ty));
    m_blueRead.switchToXY(int(tx), int(ty));
    m_redWrite.switchToXY(int(tx), int(ty));
    m_greenWrite.switchToXY(int(tx), int(ty));
    m_blueWrite.switchToXY(int(tx), int(ty));
    return code;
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
    ++*m_missing;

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
                    DataChannel& blue, const Rect& rect, ProgressData* progress)
{
    ProgressStage stage(progress);
    if (progress)
        progress->setStepCount(1000000);
    // In 64 bits: twice the area of a large canvas does not fit 32.
    std::uint64_t previous = 2u * std::uint64_t(std::max(0, rect.width())) * std::uint64_t(std::max(0, rect.height()));
    // The number of iterations is not known ahead: each takes half of the
    // stage that is left, so the bar never runs past the stage.
    double left = 1.0;
    for (;;) {
        std::uint64_t missing = 0;
        if (progress)
            progress->nextStep(left / 4.0);
        {
            WaterHoleFillPass fill(known, red, green, blue, region, &missing);
            fill.run(rect, progress);
        }
        if (progress && progress->isCanceled())
            return false;
        if (progress)
            progress->nextStep(left / 4.0);
        left /= 2.0;
        {
            WaterFillCommitPass commit(known);
            commit.run(rect, progress);
        }
        if (progress && progress->isCanceled())
            return false;
        if (missing >= previous)
            return true;
        previous = missing;
    }
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
