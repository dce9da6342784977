#pragma once
// The fire effect: tongues of flame raised from the area the user marks
// with the mask tools. The shell gives it its record, panel, presets and
// document copy; it adds its table, the Color row's hue preview and the
// render with its cached heat field.

#include "filters/fire/FireRender.h"
#include "filters/frame/MaskEffectShell.h"

#include <QRgb>

namespace Zelto::Document::Filters {

class Fire : public MaskEffect<Fire, FireCache>
{
    Q_OBJECT
    ZELTO_MASK_EFFECT(6, "Fire", "fire")

    // The shell's values (table order) as the render's record.
    static FireParams toFireParams(const MaskEffectParams& p);
    // Renders a limited copy of a last-run record. A run that is cancelled,
    // or returns with the cancel flag set, marks the record itself (Flames
    // -1) so that it no longer equals the values it was asked for.
    static FireOutcome renderRecord(MaskEffectParams& record, const DataStorage::PixelPlane& source,
                                    const DataStorage::DataChannel& strokeMask, DataStorage::PixelPlane& result,
                                    FireCache& cache, DataStorage::ProgressData* progress, unsigned threads = 0);
    // The flame colour the panel shows for a hue turn of c degrees.
    static QRgb previewColour(int c);

    using MaskEffect::MaskEffect;

    QWidget* CreateParamsWidget() override;
    void Retranslate() override;
    void ParamsToWidgets() override;

    const FireCache& fieldCache() const { return renderCache(); }

public slots:
    // Follows the Color slider while it is dragged: the preview only.
    void OnColorShifted(int c);
};

} // namespace Zelto::Document::Filters
