#include "CombinerUI.h"

#include "document/combine/BlendModes.h"
#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "gui/Param.h"
#include "gui/ParamScales.h"
#include "gui/RangeGradientSlider.h"
#include "kernel/Settings.h"
#include "kernel/SettingsGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace Zelto {
namespace Document {

namespace {

// Scopes of a layer's scene-graph invalidation: its composite only, or its
// cached mask as well (dissolve and blend-if change which pixels show).
constexpr std::uint32_t ScopeComposite = std::uint32_t(-2);
constexpr std::uint32_t ScopeMask = std::uint32_t(-3);
constexpr std::uint32_t TransparencyMask = 1u << 13;
constexpr std::uint32_t PanelTransaction = 18;

QString text(const char* source) { return QCoreApplication::translate("CombinerUIClass", source); }

bool isGroup(const Layer* layer) { return layer->type() == LayerType::Group; }

const char* shortChannelName(int id)
{
    static const char* const names[] = {"", "Gray", "R", "G", "B", "C", "M", "Y", "K", "L", "A", "B"};
    return id >= 1 && id <= 11 ? names[id] : "";
}

const char* recordChannelName(int id)
{
    static const char* const names[] = {"",     "Gray",    "Red",    "Green", "Blue", "Cyan", "Magenta",
                                        "Yellow", "Black", "L",      "A",     "B",    "Indexed"};
    return id >= 1 && id <= 12 ? names[id] : "";
}

LayerCombinerFilter::Range rangeOf(const LayerCombinerFilter* filter, bool thisLayer)
{
    if (!filter)
        return {};
    return thisLayer ? filter->thisLayer : filter->underlyingLayer;
}

} // namespace

void registerCombinerPanel()
{
    LayerCombiner::setAutomationUIFactory([](Scriptable* owner) -> BaseAutomationUI* {
        auto* layer = qobject_cast<Layer*>(owner);
        return layer ? new CombinerUI(layer) : nullptr;
    });
}

CombinerUI::CombinerUI(Layer* layer, QWidget* parent)
    : BaseAutomationUI(parent), m_source(layer), m_read(layer), m_readCombiner(layer->combiner().get()),
      m_readFilter(layer->combinerFilter().get())
{
    setObjectName(QStringLiteral("CombinerUIClass"));
    resize(277, 190);
    setMinimumSize(230, 190);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(4);
    column->setContentsMargins(4, 4, 4, 4);

    auto* general = new QGroupBox(text("General"), this);
    general->setFlat(true);
    auto* grid = new QGridLayout(general);
    grid->setSpacing(4);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(new QLabel(text("Blend Mode"), general), 0, 0);
    m_mode = new QComboBox(general);
    m_mode->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_mode->setIconSize(QSize(0, 0));
    grid->addWidget(m_mode, 0, 1, 1, 6);
    m_opacity = new GUI::Param(general);
    m_opacity->setText(text("Opacity"));
    grid->addWidget(m_opacity, 1, 0, 1, 7);
    auto* line = new QFrame(general);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 2, 0, 1, 7);
    grid->addWidget(new QLabel(text("Channels"), general), 4, 0);
    const char* formTexts[] = {"C", "M", "I", "K"};
    for (int i = 0; i < 4; ++i) {
        m_channels[i] = new QCheckBox(QString::fromLatin1(formTexts[i]), general);
        grid->addWidget(m_channels[i], 4, 1 + i);
    }
    column->addWidget(general);

    auto* blendIf = new QGroupBox(text("Blend If"), this);
    blendIf->setFlat(true);
    auto* ranges = new QGridLayout(blendIf);
    ranges->setSpacing(4);
    ranges->setContentsMargins(4, 4, 4, 4);
    const auto rangeRow = [&](int row, const char* caption, QLabel*& minimum, QLabel*& maximum,
                              GUI::RangeGradientSlider*& slider) {
        ranges->addWidget(new QLabel(text(caption), blendIf), row, 0);
        minimum = new QLabel(QStringLiteral("255 / 255"), blendIf);
        maximum = new QLabel(QStringLiteral("255 / 255"), blendIf);
        ranges->addWidget(minimum, row, 1);
        ranges->addWidget(maximum, row, 2);
        slider = new GUI::RangeGradientSlider(blendIf);
        slider->setMinimumHeight(13);
        ranges->addWidget(slider, row + 1, 0, 1, 3);
    };
    rangeRow(0, "This Layer", m_thisMin, m_thisMax, m_thisLayer);
    rangeRow(2, "Underlying Layer", m_underMin, m_underMax, m_underLayer);
    column->addWidget(blendIf);

    const int mode = shownMode();
    const float opacity = m_readCombiner ? m_readCombiner->opacity() : 1.0f;
    fillBlendModeCombo(m_mode, isGroup(layer), false, mode);
    connect(m_mode, qOverload<int>(&QComboBox::currentIndexChanged), this, &CombinerUI::OnBlendModeChanged);
    m_opacity->setRange(0, 100);
    m_opacity->setValue(GUI::roundHalfAway(double(opacity) * m_opacity->maximum()));
    connect(m_opacity, &GUI::Param::valueChanged, this, &CombinerUI::OnOpacityChanged);

    setupSlider(m_thisLayer, rangeOf(m_readFilter, true));
    setupSlider(m_underLayer, rangeOf(m_readFilter, false));
    showRangeValues(m_thisMin, m_thisMax, rangeOf(m_readFilter, true));
    showRangeValues(m_underMin, m_underMax, rangeOf(m_readFilter, false));
    for (GUI::RangeGradientSlider* slider : {m_thisLayer, m_underLayer})
        connect(slider, &GUI::RangeGradientSlider::defferedValueChanged, this, &CombinerUI::OnCombinerFilterChanged);
}

CombinerUI::~CombinerUI() = default;

int CombinerUI::shownMode() const
{
    if (m_readCombiner)
        return m_readCombiner->mode();
    return isGroup(m_source) ? BlendMode::PassThrough : BlendMode::Normal;
}

void CombinerUI::setupSlider(GUI::RangeGradientSlider* slider, const Range& range)
{
    constexpr float step = 1.0f / 255.0f;
    slider->setPairMode(true);
    slider->setValues({range.minBeg * step, range.minEnd * step, range.maxBeg * step, range.maxEnd * step});
    slider->setHandleColors(0, Qt::white, Qt::black);
    slider->setHandleColors(1, Qt::white, Qt::black);
    slider->setHandleColors(2, Qt::darkGray, Qt::black);
    slider->setHandleColors(3, Qt::darkGray, Qt::black);
}

void CombinerUI::showRangeValues(QLabel* minimum, QLabel* maximum, const Range& r)
{
    const auto pair = [](int a, int b) {
        return a == b ? QStringLiteral("%1").arg(a) : QStringLiteral("%1 / %2").arg(a).arg(b);
    };
    minimum->setText(pair(r.minBeg, r.minEnd));
    maximum->setText(pair(r.maxBeg, r.maxEnd));
}

void CombinerUI::start(WorkSpace* workspace)
{
    m_workspace = workspace;
    int box = 0;
    const std::uint32_t format = workspace->document() ? workspace->document()->format() : 0;
    for (int id = 1; id <= 11 && box < 4; ++id) {
        if (!(format & (1u << id)))
            continue;
        QCheckBox* check = m_channels[box++];
        check->setChecked(m_source->channels() & (1u << id));
        check->setText(QString::fromLatin1(shortChannelName(id)));
        check->setProperty("channelType", id);
        connect(check, &QCheckBox::stateChanged, this, &CombinerUI::OnChannelsChanged);
    }
    for (; box < 4; ++box)
        m_channels[box]->hide();
    workspace->TransactionBegin(QStringLiteral("Blend Property"), QString(), PanelTransaction);
}

bool CombinerUI::editing() const { return m_workspace && m_workspace->inTransaction(); }

void CombinerUI::OnBlendModeChanged(int index)
{
    if (!editing() || index < 0)
        return;
    const int mode = m_mode->itemData(index, Qt::UserRole).toInt();
    const int old = shownMode();
    if (mode == old)
        return;
    prepareCombinerForWrite();
    if (!m_writeCombiner)
        return;
    m_writeCombiner->setMode(mode);
    const bool dissolveToggled = (old == BlendMode::Dissolve) != (mode == BlendMode::Dissolve);
    m_workspace->invalidateLayerChannels(m_source->id(), dissolveToggled ? ScopeMask : ScopeComposite);
    m_workspace->notifyChanges(Changes::Blending);
}

void CombinerUI::OnOpacityChanged(int value)
{
    if (!editing())
        return;
    const float opacity = qBound(0.0f, float(value) / float(m_opacity->maximum()), 1.0f);
    const float old = m_readCombiner ? m_readCombiner->opacity() : 1.0f;
    if (std::fabs(opacity - old) <= 0.000001f)
        return;
    prepareCombinerForWrite();
    if (!m_writeCombiner)
        return;
    m_writeCombiner->setOpacity(opacity);
    m_workspace->invalidateLayerChannelsMask(m_source->id(), TransparencyMask, ScopeComposite);
    m_workspace->notifyChanges(Changes::Blending);
}

void CombinerUI::OnChannelsChanged()
{
    auto* check = qobject_cast<QCheckBox*>(sender());
    if (!editing() || !check)
        return;
    const std::uint32_t bit = 1u << check->property("channelType").toInt();
    const std::uint32_t old = m_read->channels();
    const std::uint32_t mask = check->checkState() == Qt::Checked ? (old | bit) : (old & ~bit);
    if (mask == old)
        return;
    prepareCombinerForWrite();
    if (!m_write)
        return;
    m_write->setChannels(mask);
    m_workspace->invalidateLayerChannelsMask(m_source->id(), bit, ScopeComposite);
    m_workspace->notifyChanges(Changes::Blending | Changes::Content);
}

void CombinerUI::OnCombinerFilterChanged()
{
    auto* slider = qobject_cast<GUI::RangeGradientSlider*>(sender());
    if (!editing() || !slider)
        return;
    const bool thisLayer = slider == m_thisLayer;
    const Range old = rangeOf(m_readFilter, thisLayer);
    std::uint8_t v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = std::uint8_t(int(slider->value(i) * 255.0f + 0.5f) & 0xFF);
    Range range{v[0], v[1], v[2], v[3]};
    range.maxBeg = std::min(range.maxBeg, range.maxEnd);
    range.minEnd = std::min(range.minEnd, range.maxBeg);
    range.minBeg = std::min(range.minBeg, range.minEnd);
    if (thisLayer)
        showRangeValues(m_thisMin, m_thisMax, range);
    else
        showRangeValues(m_underMin, m_underMax, range);
    if (range == old)
        return;
    prepareFilterForWrite();
    if (!m_writeFilter)
        return;
    (thisLayer ? m_writeFilter->thisLayer : m_writeFilter->underlyingLayer) = range;
    m_workspace->invalidateLayerChannels(m_source->id(), ScopeMask);
    m_workspace->notifyChanges(Changes::Blending);
}

void CombinerUI::prepareCombinerForWrite()
{
    if (m_writeCombiner)
        return;
    if (!m_write) {
        DocumentData::ptr_t& document = m_workspace->documentForWrite();
        Layer::ptr_t* slot = m_workspace->layerForWrite(document, m_source->id(), 0);
        if (!slot || !slot->get())
            return; // the layer left the document: nothing to edit
        slot->detach();
        m_write = m_read = slot->get();
    }
    LayerCombiner::ptr_t combiner = m_write->combiner();
    if (combiner) {
        combiner.detach();
        m_write->setCombiner(combiner);
    } else {
        combiner = makeCow<LayerCombiner>();
        // A group shown as pass-through stays one when its first opacity,
        // channel or blend-if change brings the combiner in.
        if (isGroup(m_write))
            combiner->setMode(BlendMode::PassThrough);
        m_write->setCombiner(combiner);
    }
    m_writeCombiner = m_readCombiner = m_write->combiner().get();
}

void CombinerUI::prepareFilterForWrite()
{
    if (m_writeFilter)
        return;
    prepareCombinerForWrite();
    if (!m_write)
        return;
    LayerCombinerFilter::ptr_t filter = m_write->combinerFilter();
    if (filter) {
        if (filter->refCount() >= 2)
            m_write->setCombinerFilter(LayerCombinerFilter::ptr_t(new LayerCombinerFilter(*filter)));
    } else {
        m_write->setCombinerFilter(makeCow<LayerCombinerFilter>());
    }
    m_writeFilter = m_readFilter = m_write->combinerFilter().get();
}

void CombinerUI::accept(bool ok)
{
    if (!m_workspace || !m_workspace->inTransaction())
        return;
    // The working copies belong to this transaction: a panel left on screen
    // must not edit them, nor whatever a later transaction holds.
    WorkSpace* workspace = m_workspace;
    m_workspace = nullptr;
    bool channelsChanged = false, combinerChanged = false, filterChanged = false;
    if (m_write) {
        channelsChanged = m_source->channels() != m_write->channels();
        // A layer without a combiner compares as the one it showed, so a
        // change moved back counts as none.
        LayerCombiner shown;
        shown.setMode(isGroup(m_source) ? BlendMode::PassThrough : BlendMode::Normal);
        const LayerCombiner* before = m_source->combiner() ? m_source->combiner().get() : &shown;
        combinerChanged = m_writeCombiner && !(*before == *m_writeCombiner);
        if (m_writeFilter && m_writeFilter->isIdentity()) {
            m_write->setCombinerFilter(LayerCombinerFilter::ptr_t());
            m_writeFilter = nullptr;
        }
        const LayerCombinerFilter* wasFilter = m_source->combinerFilter().get();
        if (wasFilter && wasFilter->isIdentity())
            wasFilter = nullptr;
        const LayerCombinerFilter* nowFilter = m_write->combinerFilter().get();
        filterChanged = (!wasFilter != !nowFilter) || (wasFilter && nowFilter && *wasFilter != *nowFilter);
    }
    if (!ok || !(channelsChanged || combinerChanged || filterChanged)) {
        workspace->TransactionRollback();
        return;
    }
    if (recording) {
        SettingsMap store;
        SettingsGroupRW record(&store, QString());
        if (combinerChanged)
            m_writeCombiner->saveParams(record);
        if (channelsChanged) {
            QStringList names;
            for (int id = 1; id <= 12; ++id)
                if (m_write->channels() & (1u << id))
                    names << QString::fromLatin1(recordChannelName(id));
            SettingsGroupRW channels(record, QStringLiteral("BlendChannels"));
            channels.setValue(QStringLiteral("Set"), names.join('|'));
        }
        if (filterChanged) {
            if (LayerCombinerFilter* filter = m_write->combinerFilter().get()) {
                filter->saveParams(record);
            } else {
                SettingsGroupRW removed(record, QStringLiteral("CombinerFilter"));
                removed.setValue(QStringLiteral("remove"), true);
            }
        }
        emit WriteCommand("SetLayerBlendParams", workspace, &record);
    }
    workspace->TransactionCommit();
}

} // namespace Document
} // namespace Zelto
