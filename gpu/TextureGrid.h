#pragma once
// One level of an image pyramid as a grid of 128 x 128 textures: the level's
// pixels converted to a display texture format (through the display row
// converters when the image and screen profiles differ), stale tiles uploaded
// a limited number per repaint, and each tile's screen quadrilateral.

#include "cmm/Processing.h"
#include "cmm/Profile.h"
#include "cmm/XForm.h"
#include "datastorage/DataPalette.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/layers/LayerTransform.h"
#include "gpu/Texture.h"

#include <QColor>

#include <memory>
#include <vector>

namespace Zelto {
namespace GPU {

using Document::DAffineTransform;

class cTextureGrid
{
public:
    static constexpr int kTileEdge = 128;
    static constexpr long kFrameBudget = 33333;

    // Conversion state per (pyramid, shown channels), shared by every grid
    // that shows them.
    class sCacheEntry : public RefCounted<MultiThreadedLocks>
    {
    public:
        using ptr_t = RefPtr<sCacheEntry>;
        sCacheEntry(DataStorage::DataPyramid* pyramid, uint32_t mask, const CMM::cProfile::ptr_t& screen);

        void Setup(uint32_t stamp, uint32_t mask, const CMM::cProfile::ptr_t& screen);
        // A new change stamp: the pyramid's changed region is converted again
        // (once, however many grids share the entry).
        void SetStamp(uint32_t s);
        // R's pixels in the texture layout into texels rows pitch bytes apart.
        bool Fill(int level, const Zelto::Detail::RectT<int>& r, uint8_t* texels, uint32_t pitch);

        DataStorage::DataPyramid* pyramid = nullptr;
        uint32_t mask = 0;
        int format = NoTextureFormat;
        DataStorage::PixelFormat textureLayout;
        uint32_t sourceCode = 0;
        uint32_t targetCode = 0;
        // The screen profile of the last setup.
        CMM::cProfile::ptr_t screen;
        CMM::cXForm::ptr_t xform;
        CMM::cProcessing::ptr_t processing;
        DataStorage::PixelFormat sourceLayout;
        DataStorage::PixelFormat convertedLayout;
        int mode = 0;  // 0 direct, 1 converted, 2 converted palette
        uint32_t stamp = 0;
        DataStorage::DataPalette palette;
        bool paletteStale = false;
        bool rgbSubset = false;
        // Converted pixels per pyramid level in the converted layout, with the
        // region still to convert (mode 1 only).
        struct CachedLevel
        {
            DataStorage::PixelPlane plane;
            DataStorage::RectSet dirty;
        };
        std::vector<CachedLevel> cache;
        // Pixels run through the row converter so far.
        uint64_t convertedPixels = 0;

    private:
        bool fillConverted(int level, const Zelto::Detail::RectT<int>& r, uint8_t* texels, uint32_t pitch);
        void convert(int level, const Zelto::Detail::RectT<int>& r, uint8_t* out, uint32_t pitch);
        void setupCache();
        void fillByChannel(int level, const Zelto::Detail::RectT<int>& r, uint8_t* texels, uint32_t pitch, bool ink);
    };

    struct sNodeInfo
    {
        uint32_t flags = 0;  // bit 0 uploaded, bit 1 drawn
        std::unique_ptr<cTexture> texture;
        float corners[4][2] = {};
        int box[4] = {};
        int used[2] = {};
    };
    static constexpr uint32_t Uploaded = 1, Drawn = 2;

    cTextureGrid();
    ~cTextureGrid();
    cTextureGrid(const cTextureGrid&) = delete;
    cTextureGrid& operator=(const cTextureGrid&) = delete;

    bool Prepare(DataStorage::DataPyramid* source, uint32_t mask, const CMM::cProfile::ptr_t& screen);
    int Update(const Zelto::Detail::RectT<int>& window, int level, double scaleX, double scaleY,
               const DAffineTransform& levelToView, int minMode, int magMode, bool recreate);
    void Invalidate(uint32_t stamp);
    void InvalidateRegion(uint32_t stamp);
    void ReleaseTextures();
    bool HasTextures() const;
    int TextureFormat() const { return m_entry ? m_entry->format : NoTextureFormat; }
    bool IsReady() const;
    bool IsProfileIndependent() const;
    void CollectUndrawn(DataStorage::RectSet& out, const Zelto::Detail::RectT<int>& clip) const;

    // Node access for the drawable.
    const Zelto::Detail::RectT<int>& Window() const { return m_window; }
    int Level() const { return m_level; }
    int NodeCount() const { return int(m_nodes.size()); }
    sNodeInfo& Node(int i) { return m_nodes[size_t(i)]; }
    int StaleCount() const { return int(m_stale); }
    int Budget() const { return m_budget; }
    void SetBudgetForTest(int b) { m_budget = b; }
    const sCacheEntry* Entry() const { return m_entry.get(); }
    // Processor clock source; tests replace it to make budgets deterministic.
    static long (*clockTicks)();

private:
    struct PendingUpload
    {
        int distance;
        Zelto::Detail::RectT<int> rect;
        sNodeInfo* node;
    };
    void ReleaseEntry();
    void UpdateLayout(const Zelto::Detail::RectT<int>& extent, const Zelto::Detail::RectT<int>& window, int level, double sx,
                      double sy, const DAffineTransform& t, int minMode, int magMode);
    void UpdateNodeGeometry(const DAffineTransform& t);
    void BuildPendingList(int dx, int dy);
    bool UploadNode(sNodeInfo& node, const Zelto::Detail::RectT<int>& rect, bool recreate);
    Zelto::Detail::RectT<int> tileRect(int index) const;

    Zelto::Detail::RectT<int> m_extent;
    Zelto::Detail::RectT<int> m_window;
    int m_level = -1;
    double m_scale[2] = {0, 0};
    int m_projected[4] = {0, 0, 0, 0};
    int m_minMode = 3, m_magMode = 0;
    std::vector<sNodeInfo> m_nodes;  // row by row over the window
    uint32_t m_stale = 0;
    std::vector<PendingUpload> m_pending;
    int m_budget = -1;
    bool m_setupNeeded = true;
    uint32_t m_requestedStamp = uint32_t(-1);
    sCacheEntry::ptr_t m_entry;
};

// The 256 x 256 transparency patterns of the viewport.
void CreateCheckerTexture(cTexture& texture, int size, const QColor& first, const QColor& second);
void CreateStripeTexture(cTexture& texture, int size, const QColor& first, const QColor& second);

}  // namespace GPU
}  // namespace Zelto

namespace Zelto {
namespace GPU {
class GPUWidget;
// Draws the grid's uploaded tiles with an overall opacity (the base image
// program); marks them drawn. Returns how many tiles were drawn.
int DrawGridTiles(GPUWidget& widget, cTextureGrid& grid, float opacity);
}  // namespace GPU
}  // namespace Zelto
