#pragma once
// Everything of an image window that helps place things: the ruler origin
// and resolution, the guidelines, the grid and pixel grid, the snap targets
// and marker, the rulers with their corner and the pointer info panel. It
// draws its overlays as decorations of the window's viewports and is the
// engine behind the view tools' snapping.

#include "dataview/AbstractTool.h"
#include "dataview/GuideSetHooks.h"
#include "dataview/Guideline.h"
#include "gpu/Decoration.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <vector>

namespace Zelto {
namespace GPU {
class FastViewport;
}
namespace DataView {

class AbstractTool;
class CornerWidget;
class ImageWindow;
class MouseInfoPanel;
class Ruler;

// Colours and unit of the rulers; the colours come from the skin.
struct RulerStyle
{
    RulerStyle();
    QColor background, marks, mouseMark;
    int units = 0;
    bool operator==(const RulerStyle& o) const
    {
        return background == o.background && marks == o.marks && mouseMark == o.mouseMark && units == o.units;
    }
};

class GuideSet : public GuideSetHooks
{
public:
    // One marker segment a snap found, with the distances that found it.
    struct SnapRecord
    {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        double dx, dy;
        int kind = 2;
        SnapRecord();
        bool IsSet() const;
    };

    explicit GuideSet(ImageWindow* window);
    ~GuideSet() override;
    // The factory the image window makes its guide set with.
    static GuideSetHooks* Create(ImageWindow* window);
    // The guide set of a window, when it has one of this kind.
    static GuideSet* Of(const ImageWindow* window);
    GuideSet(const GuideSet&) = delete;
    GuideSet& operator=(const GuideSet&) = delete;

    static int Thickness();
    int RulerThickness() const override { return Thickness(); }
    bool RulersVisible() const override { return rulersVisible; }
    // Takes the rulers' room out of the area the viewports and rulers share.
    void Layout(int& left, int& top, int& right, int& bottom) override;
    void Update(bool rulers, bool grid, bool pixelGrid, bool guides) override;
    void Retranslate() override;

    void GetRulerStyle(RulerStyle& out) const { out = rulerStyle; }
    void SetRulerStyle(const RulerStyle& style);
    void SetMousePosition(const QPoint& global) override;
    DPoint GetResolution() const { return resolution; }
    void SetResolution(const DPoint& r);
    // A new origin: the corner, rulers and grid follow. False when unchanged.
    bool SetOrigin(const IPoint& o);

    void SetGuides(const std::vector<Guideline>& list);
    std::vector<Guideline>& Guides() { return guides; }
    const std::vector<Guideline>& Guides() const { return guides; }
    void RebuildGuides(bool resetClip);
    void ShowGuides(bool on);
    void GetGuideStyle(GuideStyle& out) const { out = guideStyle; }
    void SetGuideTool(AbstractTool* tool) { guideTool = tool; }
    int NewGuideVertical() const { return newGuideVertical; }

    void SetLayerBounds(const std::vector<DRect>& list);
    void SetSnapPoints(const std::vector<DPoint>& list) { snapPoints = list; }
    MouseInfoPanel* InfoPanel(bool create);

    // Snapping.
    uint32_t SnapKinds() const override { return snapKinds; }
    bool CanSnap(uint32_t kinds, GPU::FastViewport* viewport) const override;
    // The displacement that takes p (image pixels) onto the nearest target
    // within 5 view pixels; (0, 0) when none is. snapped gets the axes that
    // snapped. Shows the marker.
    DPoint SnapPoint(const DPoint& p, int snapped[2], uint32_t kinds) override;
    void HideSnapMarker() override;

    void BuildGuideLines(int viewport);
    void BuildGrid(int viewport);
    void BuildPixelGrid(int viewport);

    // Repaints the corner and both rulers, the rulers drawn afresh.
    void RepaintRulers();

    // State the rulers, the corner, the tools and the tests read directly.
    IPoint origin;
    DPoint resolution{72.0, 72.0};
    AbstractTool* guideTool = nullptr;
    int newGuideVertical = 0;
    ImageWindow* window;
    DRect clipRect;
    std::vector<Guideline> guides;
    std::vector<DRect> layerBounds;
    std::vector<DPoint> snapPoints;
    uint32_t snapKinds = 255;
    // Switches: only the guides switch changes in the program; the others
    // keep these values (the rulers, grids and ruler guides stay off).
    bool rulerGuides = false;
    bool snapping = true;
    bool rulersVisible = false;
    bool gridVisible = false;
    bool pixelGridVisible = false;
    bool guidesVisible = false;
    bool secondViewportAttached = false;
    QColor gridColour = QColor(Qt::gray);
    double gridSpacing = 100.0;
    int gridSubdivisions = 4;
    int gridUnits = 0;
    uint32_t gridStipple = 0x17777;
    uint32_t gridMinorStipple = 0x15555;
    double pixelGridMinZoom = 6.0;
    QColor pixelGridColour = QColor(Qt::white);
    double pixelGridOpacity = 0.25;
    uint32_t pixelGridStipple = 0x1FFFF;
    GuideStyle guideStyle;
    RulerStyle rulerStyle;
    Ruler* verticalRuler = nullptr;
    Ruler* horizontalRuler = nullptr;
    CornerWidget* corner = nullptr;
    MouseInfoPanel* infoPanel = nullptr;
    GPU::Decoration gridDecoration[2];
    GPU::Decoration pixelGridDecoration[2];
    GPU::Decoration guideDecoration;
    GPU::Decoration snapMarker;
    std::vector<DPoint> lineList, minorLineList;

private:
    GPU::FastViewport* viewport(int index) const;
    GPU::FastViewport* visibleViewport(int index) const;
    void setupDecorations();

    // Snapping (its own source file): one search over the targets.
    struct SnapSearch;
    void FindSnap(SnapSearch& s, GPU::FastViewport& master);
    void SnapToRectangle(SnapSearch& s, const DRect& r);
    void SnapToGrid(SnapSearch& s, GPU::FastViewport& master);
    void SnapToPoints(SnapSearch& s);
    void SnapToGuides(SnapSearch& s);
    void ShowSnapMarker(const DPoint& best, const SnapRecord records[3], GPU::FastViewport& master);
    double GridUnitPixels(int axis, GPU::FastViewport& master) const;
};

// Pixels in one grid or ruler unit at zoom 1: 1 for pixels, the resolution
// over the unit's length for lengths; percent and unknown units give 0 so
// that the caller supplies its own reference.
double PixelsPerUnit(int units, double resolution);

}  // namespace DataView
}  // namespace Zelto
