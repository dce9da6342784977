#pragma once
// Shades every water pixel: the surface point seen there (lifted by the
// wave height, tilted by its normal) mirrors the scene above the water,
// shows the bottom through the water (the source picture itself, dimmed
// and tinted with depth) and a glint of the sun, mixed by the Fresnel
// reflectance. The colour is splatted bilinearly where the surface point
// projects back onto the image, into a weight and a colour accumulator.

#include "datastorage/PixelPlane.h"
#include "filters/water/WaterParams.h"
#include "filters/water/WaterPassFrame.h"

namespace Zelto {
namespace Document {
namespace Filters {

// Nearest integer of a sample position (halves away from zero) held to
// 0..limit - 1; a position that is not a number or lies beyond the 32-bit
// range counts as 0.
int waterSamplePosition(float v, int limit);

// T is the element type of the source plane: std::uint8_t, std::uint16_t or float.
template <class T>
class WaterReflectionPass : public WaterPassFrame<WaterReflectionPass<T>>
{
public:
    // All channels and planes have the working size. The source plane holds
    // red, green and blue, and alpha unless it is opaque; both accumulators
    // must be zero.
    WaterReflectionPass(const DataStorage::DataChannel& mask, const DataStorage::DataChannel& groundX,
                        const DataStorage::DataChannel& groundY, const DataStorage::DataChannel& height,
                        const DataStorage::DataChannel& normalX, const DataStorage::DataChannel& normalY,
                        const DataStorage::DataChannel& normalZ, const DataStorage::DataChannel& shoreDistance,
                        const DataStorage::PixelPlane& source, DataStorage::DataChannel& weight,
                        DataStorage::PixelPlane& colour, const WaterParams& params);

    int switchTile(std::uint32_t tx, std::uint32_t ty);
    void uniformElement(int i) { element(i); }
    void mixedElement(int i)
    {
        if (m_mask.ptr<std::uint8_t>()[i] == 255)
            element(i);
    }

private:
    struct SampleSet
    {
        DataStorage::DataChannel::TileReadOnly r, g, b, a;
        int tileX = -1, tileY = -1;
        explicit SampleSet(const DataStorage::PixelPlane& p);
        // Red, green, blue and alpha at (x, y) in 0..1.
        void read(int x, int y, float out[4]);
    };

    void element(int i);
    void splat(int x, int y, float w, const float colour[3]);

    DataStorage::DataChannel::TileReadOnly m_mask, m_groundX, m_groundY, m_height, m_normalX, m_normalY,
        m_normalZ, m_distance;
    SampleSet m_sky, m_bottom;
    DataStorage::DataChannel::TileReadWrite m_weight, m_red, m_green, m_blue;
    float m_c, m_s;
    float m_focal = 401.0f;
    float m_halfW, m_bottomY;
    std::int32_t m_w, m_h;
    float m_sunX, m_sunY, m_sunZ;
    float m_sunColour[3];
    float m_depthScale, m_glossExponent, m_glossGain;
    float m_waterColour[3];
    int m_writeTileX = -1, m_writeTileY = -1;
    float m_k;
    std::uint32_t m_originX = 0, m_originY = 0;
};

using WaterReflectionPass8 = WaterReflectionPass<std::uint8_t>;
using WaterReflectionPass16 = WaterReflectionPass<std::uint16_t>;
using WaterReflectionPassFloat = WaterReflectionPass<float>;

extern template class WaterReflectionPass<std::uint8_t>;
extern template class WaterReflectionPass<std::uint16_t>;
extern template class WaterReflectionPass<float>;

} // namespace Filters
} // namespace Document
} // namespace Zelto
