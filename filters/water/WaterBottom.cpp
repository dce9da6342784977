#include "filters/water/WaterBottom.h"

#include <cmath>

namespace Zelto::Document::Filters {

WaterBottomPass::WaterBottomPass(DataStorage::DataChannel& normalX, DataStorage::DataChannel& normalY,
                                 DataStorage::DataChannel& normalZ, const DataStorage::DataChannel& groundX,
                                 const DataStorage::DataChannel& groundY, const DataStorage::DataChannel& height,
                                 const DataStorage::DataChannel& mask)
    : m_normalX(&normalX)
    , m_normalY(&normalY)
    , m_normalZ(&normalZ)
    , m_groundX(&groundX)
    , m_groundY(&groundY)
    , m_height(&height)
    , m_mask(&mask)
{
}

int WaterBottomPass::switchTile(std::uint32_t tx, std::uint32_t ty)
{
    stepTile(tx, ty);
    m_edges = (ty <= m_ty0 ? 1u : 0u) | (ty + 1 >= m_ty1 ? 2u : 0u) | (tx <= m_tx0 ? 4u : 0u) |
              (tx + 1 >= m_tx1 ? 8u : 0u);
    m_mask.switchToXY(int(tx), int(ty));
    const int code = waterKeyTileCode(m_mask.centre, [](std::uint8_t v) { return v == 255; });
    if (code == WaterTileSkip)
        return code;
    waterSwitchAll(tx, ty, m_normalX, m_normalY, m_normalZ, m_groundX, m_groundY, m_height);
    return code;
}

void WaterBottomPass::uniformElement(int i)
{
    const int lx = i & 63, ly = i >> 6;
    // All water, away from the range's edges and the tile's border: every
    // neighbour is usable and lies in this tile.
    if (m_edges != 0 || lx == 0 || lx == 63 || ly == 0 || ly == 63) {
        element(i);
        return;
    }
    static const int offsets[9] = {-65, -64, -63, -1, 0, 1, 63, 64, 65};
    const float* centre[3] = {m_groundX.centre.ptr<float>(), m_groundY.centre.ptr<float>(),
                              m_height.centre.ptr<float>()};
    float s[3][9];
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 9; ++k)
            s[c][k] = centre[c][i + offsets[k]];
    writeNormal(i, s);
}

void WaterBottomPass::element(int i)
{
    const int lx = i & 63, ly = i >> 6;
    const int x = int(m_tileX) * 64 + lx, y = int(m_tileY) * 64 + ly;
    // Samples of ground X, ground Y and height over the 3 x 3 neighbourhood,
    // row by row; an unusable neighbour repeats the centre.
    float s[3][9];
    const float* centre[3] = {m_groundX.centre.ptr<float>(), m_groundY.centre.ptr<float>(),
                              m_height.centre.ptr<float>()};
    const DataStorage::DataChannel::TileCross* crosses[3] = {&m_groundX, &m_groundY, &m_height};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 9; ++k)
            s[c][k] = centre[c][i];
    // Inside a tile away from the range's edges every neighbour lies in the rectangle.
    const bool inside = m_edges == 0;
    const std::uint8_t* maskCentre = m_mask.centre.ptr<std::uint8_t>();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            const int qx = x + dx, qy = y + dy;
            if (!inside && (qx < m_rect.left || qx >= m_rect.right || qy < m_rect.top || qy >= m_rect.bottom))
                continue;
            const int nx = lx + dx, ny = ly + dy;
            const int k = (dy + 1) * 3 + (dx + 1);
            if (nx >= 0 && nx < 64 && ny >= 0 && ny < 64) {
                const int j = nx + 64 * ny;
                if (maskCentre[j] == 0)
                    continue;
                for (int c = 0; c < 3; ++c)
                    s[c][k] = centre[c][j];
            } else {
                if (waterCrossElement<std::uint8_t>(m_mask, nx, ny) == 0)
                    continue;
                for (int c = 0; c < 3; ++c)
                    s[c][k] = waterCrossElement<float>(*crosses[c], nx, ny);
            }
        }
    }
    writeNormal(i, s);
}

void WaterBottomPass::writeNormal(int i, const float s[3][9])
{
    enum { NW, N, NE, W, C, E, SW, S, SE };
    float u[3], v[3];
    for (int c = 0; c < 3; ++c) {
        const float* p = s[c];
        u[c] = 3.0f * (p[E] - p[W]) + (p[NE] - p[NW]) + (p[SE] - p[SW]);
        v[c] = 3.0f * (p[S] - p[N]) + (p[SW] - p[NW]) + (p[SE] - p[NE]);
    }
    const float nx = v[1] * u[2] - v[2] * u[1];
    const float ny = v[2] * u[0] - v[0] * u[2];
    const float nz = v[0] * u[1] - v[1] * u[0];
    const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    float* ox = m_normalX.ptr<float>();
    float* oy = m_normalY.ptr<float>();
    float* oz = m_normalZ.ptr<float>();
    if (len > 0.0f) {
        ox[i] = nx / len;
        oy[i] = ny / len;
        oz[i] = nz / len;
    } else {
        // No slope to measure (or not a number): flat water.
        ox[i] = 0.0f;
        oy[i] = 0.0f;
        oz[i] = 1.0f;
    }
}

} // namespace Zelto::Document::Filters
