#pragma once
// The tool filter of the effects painted inside a user mask: the selection
// pen, the blue stroke pen (two-zone mode), the eraser, the bucket and the
// transform tool; clearing, filling and transforming the mask as undo
// steps; no render on an empty mask; and the mask as a strokes file.

#include "filters/tools/PenTool.h"
#include "filters/tools/ToolFilter.h"
#include "filters/tools/TransformTool.h"

#include "datastorage/DataPyramid.h"
#include "gpu/Decoration.h"

class QAction;

namespace Zelto::DataView {
class ImageWindow;
}

namespace Zelto::Document::Filters {

class MaskToolFilter : public ToolFilter
{
    Q_OBJECT
public:
    explicit MaskToolFilter(std::uint32_t layerId);
    ~MaskToolFilter() override;

    // Two zones in one channel (true) or one soft mask (false).
    virtual void setDuoMask(bool duo);
    bool isDuoMask() const { return m_usesDuoMask; }

    void AttachView() override;
    void DetachView() override;
    void OnWorkSpaceChanges(std::uint32_t flags) override;
    void SetMaskDisplayMode(bool selectionMode) override;
    void BuildToolPalette(ToolPaletteHost* palette) override;
    void OnToolSelected(bool selected) override;
    QString currentToolName() const override;
    QString toolIconName(int toolId) const override;
    bool LoadStrokes(const QString& path) override;
    bool SaveStrokes(const QString& path) override;
    void StartJob(int mode) override;

    // The mask channel of the mode (mask or two-zone channel); null before
    // the filter has its planes.
    const DataStorage::DataChannel* maskChannel();
    PenTool& penTool() { return m_penTool; }
    TransformTool& transformTool() { return m_transform; }
    GPU::Decoration& transformDecoration() { return m_decoration; }
    DataStorage::DataPyramid& transformSnapshot() { return m_snapshot; }
    // Paint value a stroke of the current tool carries.
    int paintValue() const;

public slots:
    void OnNewPoint(Zelto::Document::Filters::NodeInfo& point);
    void Retranslate() override;
    void transformChanged();

protected:
    DataView::ImageWindow* imageWindow() const;

private:
    DataStorage::DataPyramid& modePyramid() { return m_usesDuoMask ? duoMaskPyramid() : maskPyramid(); }
    std::uint32_t modeChannelId() const;
    // Replaces the mode's channel, marks it changed and stores the region.
    void putMask(const DataStorage::DataChannel& channel, const DataStorage::Rect& stored);
    void beginEdit();
    void endEdit();
    void switchImageJobOff();
    void restoreOverlays();
    void buildTransformPreview();
    void clearMask();
    void bucketAt(const NodeInfo& point);

    GPU::Decoration m_decoration;
    PenTool m_penTool;
    TransformTool m_transform;
    DataStorage::DataPyramid m_snapshot;
    QAction* m_actions[5] = {};
};

} // namespace Zelto::Document::Filters
