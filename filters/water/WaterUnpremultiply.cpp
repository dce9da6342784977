#include "filters/water/WaterUnpremultiply.h"

#include <algorithm>

namespace Zelto::Document::Filters {

namespace {
constexpr float kTrustedWeight = 0.1f; // less weight than this is too little to trust the colour
}

WaterUnpremultiplyPass::WaterUnpremultiplyPass(DataStorage::DataChannel& state, DataStorage::DataChannel& red,
                                               DataStorage::DataChannel& green, DataStorage::DataChannel& blue,
                                               const DataStorage::DataChannel& weight)
    : m_weight(&weight)
    , m_state(&state)
    , m_red(&red)
    , m_green(&green)
    , m_blue(&blue)
{
}

int WaterUnpremultiplyPass::switchTile(std::uint32_t tx, std::uint32_t ty)
{
    stepTile(tx, ty);
    waterSwitchAll(tx, ty, m_state, m_weight, m_red, m_green, m_blue);
    return WaterTileUniform;
}

void WaterUnpremultiplyPass::element(int i)
{
    const float a = m_weight.ptr<float>()[i];
    if (!(a > kTrustedWeight)) {
        m_state.ptr<std::uint8_t>()[i] = 0;
        return;
    }
    m_state.ptr<std::uint8_t>()[i] = 1;
    for (float* c : {m_red.ptr<float>() + i, m_green.ptr<float>() + i, m_blue.ptr<float>() + i}) {
        const float v = *c / a;
        *c = v < 0.0f ? 0.0f : std::min(1.0f, v);
    }
}

} // namespace Zelto::Document::Filters
