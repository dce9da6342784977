#include "filters/fire/Fire.h"

#include "datastorage/ProgressData.h"
#include "gui/ColorButton.h"
#include "gui/Param.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>
#include <vector>

namespace Zelto::Document::Filters {

namespace {

const char* const kPreviewButton = "vColorBtn";

// The flame's own orange, at no hue turn.
constexpr QRgb kFlameOrange = 0xFFF5AB51u;

} // namespace

FireParams Fire::toFireParams(const MaskEffectParams& p)
{
    FireParams out;
    for (int i = 0; i < kFireFieldCount; ++i)
        out.*kFireFields[i].value = p.values.value(i, kFireFields[i].defaultValue);
    out.revision = std::int32_t(p.revision);
    return out;
}

QRgb Fire::previewColour(int c)
{
    if (c == 0)
        return kFlameOrange;
    // The orange's hue as a fraction of a turn, turned by c degrees.
    float h = float(c) / 360.f + 0.091463424f;
    if (h < 0.f)
        h += 1.f;
    if (h > 1.f)
        h -= 1.f;
    float r = 0.f, g = 0.f, b = 0.f;
    fireHslToRgb(h, 0.8913044f, 0.6392157f, r, g, b);
    return qRgb(int(std::lround(r * 255.f)), int(std::lround(g * 255.f)), int(std::lround(b * 255.f)));
}

QWidget* Fire::CreateParamsWidget()
{
    if (m_panel)
        return m_panel;
    QWidget* form = MaskEffectShell::CreateParamsWidget();
    GUI::Param* colour = row("vColor");
    auto* vbox = qobject_cast<QVBoxLayout*>(form->layout());
    if (!colour || !vbox)
        return form;

    // The Color row shares its line with a plate that only shows the
    // flame's colour: a click opens no dialog.
    vbox->removeWidget(colour);
    auto* line = new QHBoxLayout;
    line->setObjectName(QStringLiteral("horizontalLayout"));
    line->setSpacing(4);
    line->setContentsMargins(0, 0, 0, 0);
    auto* plate = new GUI::colorButton(form);
    plate->setObjectName(QString::fromLatin1(kPreviewButton));
    plate->setMinimumSize(48, 23);
    plate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    plate->setColor(std::int32_t(kFlameOrange));
    plate->setAlphaEnabled(false);
    plate->setDialogMode(GUI::colorButton::NeverOpen);
    line->addWidget(colour);
    line->addWidget(plate);
    vbox->addLayout(line);

    // The track runs through the turned hues, the flame's orange at 0 and
    // its opposite at both ends.
    colour->setColors({QColor(61, 151, 241), QColor(106, 61, 241), QColor(241, 61, 241), QColor(241, 61, 106),
                       QColor(241, 152, 62), QColor(196, 241, 61), QColor(61, 241, 61), QColor(61, 241, 196),
                       QColor(61, 151, 241)});
    connect(colour, &GUI::Param::valueChanged, this, &Fire::OnColorShifted);

    Retranslate();
    ParamsToWidgets();
    return form;
}

void Fire::Retranslate()
{
    MaskEffectShell::Retranslate();
    if (GUI::colorButton* plate = colourButton(kPreviewButton))
        plate->setStatusTip(QCoreApplication::translate("Fire", "Color_PARAM_HINT"));
}

void Fire::ParamsToWidgets()
{
    MaskEffectShell::ParamsToWidgets();
    OnColorShifted(currentParams().values.value(FireColor));
}

void Fire::OnColorShifted(int c)
{
    if (GUI::colorButton* plate = colourButton(kPreviewButton)) {
        const bool blocked = plate->blockSignals(true);
        plate->setColor(std::int32_t(previewColour(c)));
        plate->blockSignals(blocked);
    }
}

FireOutcome Fire::renderRecord(MaskEffectParams& record, const DataStorage::PixelPlane& source,
                               const DataStorage::DataChannel& strokeMask, DataStorage::PixelPlane& result,
                               FireCache& cache, DataStorage::ProgressData* progress, unsigned threads)
{
    // The render limits its own copy; a finished run leaves the record as
    // the panel left it, so that it keeps equal to the current one.
    FireParams params = toFireParams(record);
    const FireOutcome outcome = renderFire(params, source, strokeMask, result, cache, progress, threads);
    // The framework rolls back every job whose cancel flag is set when the
    // render returns, the colouring of a stored field included: such a run
    // must not count as the last one. No record from the panel, the
    // settings or a document holds a negative Flames.
    if (outcome == FireOutcome::Cancelled || (progress && progress->isCanceled())) {
        if (record.values.size() < kFireFieldCount)
            record.values.resize(kFireFieldCount);
        record.values[FireFlames] = -1;
    }
    return outcome;
}

} // namespace Zelto::Document::Filters
