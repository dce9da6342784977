#pragma once

// The property panel of a layer's blending: blend mode, opacity, the colour
// channels it contributes to and its blend-if ranges. Between start and
// accept every change is applied at once to a working copy of the layer
// inside one workspace transaction.

#include "document/layers/Layer.h"
#include "document/combine/LayerCombiner.h"
#include "document/model/Scriptable.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace Zelto {
namespace GUI {
class Param;
class RangeGradientSlider;
} // namespace GUI

namespace Document {

class WorkSpace;

// Lets LayerCombiner::createAutomationUI build this panel.
void registerCombinerPanel();

class CombinerUI : public BaseAutomationUI
{
    Q_OBJECT
public:
    CombinerUI(Layer* layer, QWidget* parent = nullptr);
    ~CombinerUI() override;

    QComboBox* blendMode() const { return m_mode; }
    GUI::Param* opacity() const { return m_opacity; }
    QCheckBox* channelBox(int i) const { return m_channels[i]; }
    GUI::RangeGradientSlider* thisLayer() const { return m_thisLayer; }
    GUI::RangeGradientSlider* underLayer() const { return m_underLayer; }
    QLabel* thisLayerMin() const { return m_thisMin; }
    QLabel* thisLayerMax() const { return m_thisMax; }

public slots:
    void start(Zelto::Document::WorkSpace* workspace);
    void accept(bool ok);
    void OnBlendModeChanged(int index);
    void OnOpacityChanged(int value);
    void OnChannelsChanged();
    void OnCombinerFilterChanged();

private:
    using Range = LayerCombinerFilter::Range;

    bool editing() const;
    int shownMode() const;
    void prepareCombinerForWrite();
    void prepareFilterForWrite();
    static void showRangeValues(QLabel* minimum, QLabel* maximum, const Range& range);
    void setupSlider(GUI::RangeGradientSlider* slider, const Range& range);

    WorkSpace* m_workspace = nullptr;
    Layer* m_source;
    Layer* m_read;
    Layer* m_write = nullptr;
    LayerCombiner* m_readCombiner;
    LayerCombiner* m_writeCombiner = nullptr;
    LayerCombinerFilter* m_readFilter;
    LayerCombinerFilter* m_writeFilter = nullptr;

    QComboBox* m_mode;
    GUI::Param* m_opacity;
    QCheckBox* m_channels[4];
    GUI::RangeGradientSlider* m_thisLayer;
    GUI::RangeGradientSlider* m_underLayer;
    QLabel *m_thisMin, *m_thisMax, *m_underMin, *m_underMax;
};

} // namespace Document
} // namespace Zelto
