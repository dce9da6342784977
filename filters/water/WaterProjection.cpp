#include "filters/water/WaterProjection.h"

#include <cmath>

namespace Zelto::Document::Filters {

namespace {
constexpr float kVanishing = 0.0005f; // below this ray depth the plane is not visible
constexpr float kFarDistance = 1e10f;
constexpr float kSeedDistance = 50.0f;
} // namespace

WaterCamera::WaterCamera(int width, int height, float horizonAngleDegrees)
{
    const float a = float(double(horizonAngleDegrees) * M_PI / 180.0);
    cosA = std::cos(a);
    sinA = std::sin(a);
    rowScale = 2.0f / float(height - 2);
    centreX = float(width) * 0.5f;
    bottomY = float(height) - 1.0f;
}

WaterProjectionPass::WaterProjectionPass(DataStorage::DataChannel& mask, DataStorage::DataChannel& groundX,
                                         DataStorage::DataChannel& groundY, DataStorage::DataChannel& known,
                                         DataStorage::DataChannel& shoreDistance, const WaterParams& params)
    : m_bottomRow(mask.height() - 1)
    , m_camera(mask.width(), mask.height(), params.horizonAngle)
    , m_mask(&mask)
    , m_groundX(&groundX)
    , m_groundY(&groundY)
    , m_known(&known)
    , m_distance(&shoreDistance)
{
}

int WaterProjectionPass::switchTile(std::uint32_t tx, std::uint32_t ty)
{
    stepTile(tx, ty);
    m_originX = tx * 64u;
    m_originY = ty * 64u;
    m_mask.switchToXY(int(tx), int(ty));
    m_groundX.switchToXY(int(tx), int(ty));
    m_groundY.switchToXY(int(tx), int(ty));
    m_known.switchToXY(int(tx), int(ty));
    m_distance.switchToXY(int(tx), int(ty));
    return WaterTileUniform;
}

void WaterProjectionPass::element(int i)
{
    const WaterCamera& c = m_camera;
    const std::int32_t row = std::int32_t(m_originY) + (i >> 6);
    const float x = float(std::int32_t(m_originX) + (i & 63));
    const float y = float(row);
    const float t = (c.bottomY - y) * c.rowScale;
    const float d = c.cosA - c.sinA * t;
    std::uint8_t& mask = m_mask.ptr<std::uint8_t>()[i];
    if (d <= kVanishing) {
        mask = 0;
    } else {
        m_groundX.ptr<float>()[i] = (x - c.centreX) * (c.rowScale * c.focal) / d;
        m_groundY.ptr<float>()[i] = (t * c.cosA + c.sinA) * c.focal / d;
    }
    float& distance = m_distance.ptr<float>()[i];
    std::uint8_t& known = m_known.ptr<std::uint8_t>()[i];
    if (d <= 0.0f || (mask != 0 && row != m_bottomRow)) {
        // Beyond the vanishing line nothing is left to sweep; water above
        // the bottom row waits for the sweep.
        distance = kFarDistance;
        known = (d <= 0.0f) ? 1 : 0;
    } else {
        distance = kSeedDistance;
        known = 1;
    }
}

} // namespace Zelto::Document::Filters
