#pragma once
// The tool filter of the effects that grow along straight lines the user
// draws over the picture (direction lines, "trunks"): the line pen, the line
// eraser and the transform tool, the lines overlay, one undo step per edit,
// no render without a line, and the lines as strokes files.

#include "filters/tools/PenTool.h"
#include "filters/tools/ToolFilter.h"
#include "filters/tools/TransformTool.h"
#include "filters/files/Trunk.h"

#include "gpu/Decoration.h"

#include <QPointer>

class QAction;

namespace Zelto::DataView {
class ImageWindow;
}

namespace Zelto::Document::Filters {

class TrunkToolFilter : public ToolFilter
{
    Q_OBJECT
public:
    // Shape ids of the lines decoration.
    enum { RubberLine = 1, Lines = 2 };

    explicit TrunkToolFilter(std::uint32_t layerId);
    ~TrunkToolFilter() override;

    // The derived effect's list (inside its parameters); null disables
    // every operation that needs it.
    void setTrunkList(TrunkList* list) { m_trunks = list; }
    TrunkList* trunkList() const { return m_trunks; }

    void AttachView() override;
    void DetachView() override;
    void OnWorkSpaceChanges(std::uint32_t flags) override;
    void ViewZoomed(double) override { UpdateDecoration(false); }
    void ViewMoved(const QPointF&) override { UpdateDecoration(false); }
    void ViewResized(const QSize&) override { UpdateDecoration(false); }
    void ClearState(bool clearStrokes) override;
    void ShowStrokes(bool show) override;
    bool HasStrokes() override { return m_trunks && !m_trunks->empty(); }
    void BuildToolPalette(ToolPaletteHost* palette) override;
    void OnToolSelected(bool selected) override;
    QString currentToolName() const override;
    QString toolIconName(int toolId) const override;
    bool LoadStrokes(const QString& path) override;
    bool SaveStrokes(const QString& path) override;
    void StartJob(int mode) override;
    void RefreshAfterCommit() override { UpdateDecoration(false); }

    PenTool& penTool() { return m_penTool; }
    TransformTool& transformTool() { return m_transform; }
    GPU::Decoration& linesDecoration() { return m_lines; }
    const TrunkList& transformSnapshot() const { return m_snapshot; }
    QAction* directionAction() const { return m_directionAction; }
    QAction* eraserAction() const { return m_eraserAction; }
    QAction* transformAction() const { return m_transformAction; }

public slots:
    void OnNewPoint(Zelto::Document::Filters::NodeInfo& point);
    void Retranslate() override;
    void UpdateDecoration(bool rebuild = false);
    void transformChanged();

protected:
    DataView::ImageWindow* imageWindow() const;
    GPU::FastViewport* fastViewport() const;

private:
    void replaceLinePoints(const TrunkList& list);
    void makeLinesVisible(bool loading);
    void editStep();
    void autoScroll(const NodeInfo& point);
    void eraseAt(const QPointF& p);
    QSize documentSize() const;

    QPointF m_rubberStart;
    QPointF m_rubberEnd;
    GPU::Decoration m_lines;
    PenTool m_penTool;
    TransformTool m_transform;
    TrunkList m_snapshot;
    QAction* m_directionAction = nullptr;
    QAction* m_eraserAction = nullptr;
    QAction* m_transformAction = nullptr;
    TrunkList* m_trunks = nullptr;
};

} // namespace Zelto::Document::Filters
