#pragma once
// The first water pass: every pixel of the working canvas is seen as a view
// ray of a camera tilted by the horizon angle and meets the water plane at
// a ground point. It writes that point's lateral (ground X) and forward
// (ground Y) coordinates, clears the water mask where the plane cannot be
// seen, and seeds the shore-distance sweep (known flag and distance).

#include "filters/water/WaterParams.h"
#include "filters/water/WaterPassFrame.h"

namespace Zelto::Document::Filters {

// The camera shared by the passes that map pixels to the water plane: it
// stands 401 above the plane, its principal point at the bottom centre.
struct WaterCamera
{
    float cosA = 1.0f, sinA = 0.0f;
    float rowScale = 0.0f; // 2 / (H - 2)
    float centreX = 0.0f;  // W / 2
    float bottomY = 0.0f;  // H - 1
    float focal = 401.0f;

    WaterCamera(int width, int height, float horizonAngleDegrees);
};

class WaterProjectionPass : public WaterPassFrame<WaterProjectionPass>
{
public:
    // All five channels have the working size; the mask comes in filled
    // with 255, ground X and Y with 0.
    WaterProjectionPass(DataStorage::DataChannel& mask, DataStorage::DataChannel& groundX,
                        DataStorage::DataChannel& groundY, DataStorage::DataChannel& known,
                        DataStorage::DataChannel& shoreDistance, const WaterParams& params);

    int switchTile(std::uint32_t tx, std::uint32_t ty);
    void uniformElement(int i) { element(i); }
    void mixedElement(int i) { element(i); }

private:
    void element(int i);

    std::int32_t m_bottomRow;
    WaterCamera m_camera;
    DataStorage::DataChannel::TileReadWrite m_mask, m_groundX, m_groundY, m_known, m_distance;
    std::uint32_t m_originX = 0, m_originY = 0;
};

} // namespace Zelto::Document::Filters
