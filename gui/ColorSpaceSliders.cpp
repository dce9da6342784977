#include "ColorSpaceSliders.h"

#include "ColorSet.h"
#include "ParamScales.h"
#include "SliderAndSpinBox.h"
#include "kernel/ZeltoApplication.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Zelto {
namespace GUI {

using DataStorage::ColorExchange;

namespace {

struct RowSpec {
    const char* label;
    QColor from, to;
    int min, max;
};

// Rows of a model, top to bottom; grey and the single channel share one row.
std::vector<RowSpec> rowSpecs(int model)
{
    switch (model) {
    case ColorExchange::RGB:
        return {{"R", Qt::black, Qt::red, 0, 255}, {"G", Qt::black, Qt::green, 0, 255}, {"B", Qt::black, Qt::blue, 0, 255}};
    case ColorExchange::CMYK:
        return {{"C", Qt::white, Qt::cyan, 0, 100},
                {"M", Qt::white, Qt::magenta, 0, 100},
                {"Y", Qt::white, Qt::yellow, 0, 100},
                {"K", Qt::white, Qt::black, 0, 100}};
    case ColorExchange::Lab:
        return {{"L", Qt::black, Qt::white, 0, 100},
                {"a", Qt::green, Qt::magenta, -128, 127},
                {"b", Qt::blue, Qt::yellow, -128, 127}};
    default:
        return {{"L", Qt::black, Qt::white, 0, 100}};
    }
}

// A component as its row shows it.
int rowValue(int model, int k, float c)
{
    switch (model) {
    case ColorExchange::RGB:
        return roundHalfAway(c * 255.0);
    case ColorExchange::Lab:
        return k == 0 ? roundHalfAway(c * 100.0) : roundHalfAway(c * 255.0) - 128;
    default:
        return roundHalfAway(c * 100.0);
    }
}

float componentOf(int model, int k, int v)
{
    switch (model) {
    case ColorExchange::RGB:
        return v / 255.0f;
    case ColorExchange::Lab:
        return k == 0 ? v / 100.0f : (v + 128) / 255.0f;
    default:
        return v / 100.0f;
    }
}

// Grey, RGB, CMYK and Lab have sliders; channel and indexed colours do not.
bool isEditableModel(int model)
{
    return model >= int(ColorExchange::Gray) && model <= int(ColorExchange::Lab);
}

} // namespace

ColorSpaceSliders::ColorSpaceSliders(QWidget* parent) : QWidget(parent)
{
    m_color.components[3] = 1.0f; // RGB black, opaque
    m_lastEmitted = m_color;
    m_layout = new QVBoxLayout(this);
    for (auto& row : m_rows) {
        row = new SliderAndSpinBox(this);
        m_layout->addWidget(row);
    }

    ColorExchange first;
    int model;
    {
        const auto shared = ColorSet::instance();
        first = shared->foreground();
    }
    model = int(first.model);
    if (first.model == ColorExchange::Channel) {
        model = ColorExchange::Gray;
        if (first.channel == 0) {
            first = ColorExchange::fromQColor(Qt::white);
            model = ColorExchange::RGB;
        }
    }
    if (!isEditableModel(model))
        model = ColorExchange::RGB;
    setColorSpace(model);
    onColorChanged(first);

    for (SliderAndSpinBox* row : m_rows) {
        // Queued: the row brings its spin box in line with the slider first,
        // for wheel and keyboard steps as much as for drags.
        connect(row->slider(), &GeneralSlider::finalizedValue, this, &ColorSpaceSliders::onSliderAndSpinBoxChanged,
                Qt::QueuedConnection);
    }
    if (auto* app = qobject_cast<ZeltoApplication*>(QCoreApplication::instance()))
        connect(app, &ZeltoApplication::languageChanged, this, &ColorSpaceSliders::Retranslate);
    Retranslate();
}

std::vector<SliderAndSpinBox*> ColorSpaceSliders::rowsInUse() const
{
    switch (m_rowsShown) {
    case 4:
        return {m_rows[0], m_rows[1], m_rows[2], m_rows[3]};
    case 3:
        return {m_rows[0], m_rows[1], m_rows[2]};
    default:
        return {m_rows[1]};
    }
}

ColorExchange ColorSpaceSliders::inModel(const ColorExchange& color) const
{
    if (!isEditableModel(m_model) || color.model == ColorExchange::Model(m_model))
        return color;
    ColorExchange target{ColorExchange::Model(m_model)};
    color.convertTo(target);
    return target;
}

void ColorSpaceSliders::setColorSpace(int model)
{
    m_model = model;
    for (QSpacerItem* spacer : m_spacers) {
        m_layout->removeItem(spacer);
        delete spacer;
    }
    m_spacers.clear();
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (SliderAndSpinBox* row : m_rows) {
        blockers.push_back(std::make_unique<QSignalBlocker>(row));
        row->hide();
    }

    const std::vector<RowSpec> specs = rowSpecs(model);
    m_rowsShown = int(specs.size());
    if (m_rowsShown > 1) {
        // One spacer before the first row, between each two and after the last.
        for (int i = 0; i <= m_rowsShown; ++i) {
            auto* spacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
            m_layout->insertItem(2 * i, spacer);
            m_spacers.push_back(spacer);
        }
    }
    const ColorExchange shown = inModel(m_color);
    const std::vector<SliderAndSpinBox*> rows = rowsInUse();
    for (size_t k = 0; k < rows.size(); ++k) {
        const RowSpec& spec = specs[k];
        rows[k]->setText(QString::fromLatin1(spec.label));
        rows[k]->setColors(spec.from, spec.to);
        rows[k]->setRange(spec.min, spec.max);
        rows[k]->setValue(rowValue(model, int(k), shown.components[k]));
        rows[k]->show();
    }
}

void ColorSpaceSliders::setColor(const ColorExchange& color)
{
    m_color = color;
    onColorChanged(color);
}

void ColorSpaceSliders::onColorChanged(const ColorExchange& color)
{
    if (!isEditableModel(m_model))
        return;
    const ColorExchange shown = inModel(color);
    const std::vector<SliderAndSpinBox*> rows = rowsInUse();
    for (size_t k = 0; k < rows.size(); ++k) {
        const QSignalBlocker blocker(rows[k]);
        rows[k]->setValue(rowValue(m_model, int(k), shown.components[k]));
    }
}

void ColorSpaceSliders::onSliderAndSpinBoxChanged(int)
{
    if (!isEditableModel(m_model))
        return;
    ColorExchange work = inModel(m_color);
    const std::vector<SliderAndSpinBox*> rows = rowsInUse();
    for (size_t k = 0; k < rows.size(); ++k)
        work.components[k] = componentOf(m_model, int(k), rows[k]->value());
    m_color = work;
    if (!m_color.isEqual(m_lastEmitted, true)) {
        m_lastEmitted = m_color;
        emit colorChanged(m_color);
    }
}

void ColorSpaceSliders::SetSlidersAccordingColorSpace()
{
    int model = ColorExchange::RGB;
    if (auto* app = qobject_cast<ZeltoApplication*>(QCoreApplication::instance()))
        model = app->settings(QString()).value(QStringLiteral("colorSpaceForPopup"), int(ColorExchange::RGB)).toInt();
    setContextMenuPolicy(model == ColorExchange::Gray ? Qt::NoContextMenu : Qt::CustomContextMenu);
    setColorSpace(model);
}

void ColorSpaceSliders::Retranslate()
{
    const QString tip = QCoreApplication::translate("ColorComponentClass", "ColorComponent_Sliders_HINT");
    for (SliderAndSpinBox* row : m_rows)
        row->setStatusTip(tip);
}

} // namespace GUI
} // namespace Zelto
