#include "filters/tools/ToolFilter.h"

#include "filters/tools/BrushPopup.h"
#include "filters/base/FilterSeams.h"

#include "cmm/PlaneConversion.h"
#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/DataPalette.h"
#include "document/model/DocumentData.h"
#include "document/model/LayerVisitor.h"
#include "document/model/WorkSpace.h"
#include "kernel/SettingsGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMetaType>

namespace Zelto::Document::Filters {

using DataStorage::DataChannel;
using DataStorage::DataPyramid;
using DataStorage::PixelPlane;
using DataStorage::Rect;
using DataStorage::RectSet;

namespace {

QString trFilters(const char* text)
{
    return QCoreApplication::translate("DocumentFilters", text);
}

// Duo-mask palette: none, red, blue.
const std::uint32_t kDuoPalette[3] = {0x00000000u, 0xFFFF0000u, 0xFF0000FFu};

// Pen-slot keys of the group "PenParams": slot, key, which value (0 size,
// 1 hardness, 2 pressure, 3 opacity) and default.
struct PenKey
{
    int slot;
    const char* key;
    int which;
    int defaultValue;
};
const PenKey kPenKeys[] = {
    {0, "PenSize", 0, 50},          {1, "EraserSize", 0, 50},      {3, "ShieldStrSize", 0, 50},
    {3, "ShieldHardness", 1, 50},   {3, "ShieldOpacity", 3, 100},  {4, "BlueStrSize", 0, 50},
    {5, "EraseStrSize", 0, 50},     {5, "EraseHardness", 1, 50},   {5, "EraseOpacity", 3, 100},
    {6, "HistorySize", 0, 100},     {6, "BrushHardness", 1, 50},   {6, "BrushOpacity", 3, 100},
    {7, "ScatterSize", 0, 200},     {7, "ScatterPressure", 2, 20}, {7, "ScatterOpacity", 3, 80},
};

const char* const kChannelMetaTypeName = "Zelto::DataStorage::DataChannel::shared_ptr_t";

int channelMetaTypeId()
{
    static const int id = qRegisterMetaType<DataChannel::ptr_t>(kChannelMetaTypeName);
    return id;
}

DataChannel::ptr_t channelFromVariant(const QVariant& value)
{
    if (value.userType() != channelMetaTypeId())
        return DataChannel::ptr_t();
    return value.value<DataChannel::ptr_t>();
}

} // namespace

void ToolFilter::registerMetaTypes()
{
    (void)VariantDataHolder::metaTypeId();
    (void)channelMetaTypeId();
    qRegisterMetaType<NodeInfo>("Zelto::Document::Filters::NodeInfo");
}

ToolFilter::ToolFilter(std::uint32_t layerId) : ThreadFilterUI(1), m_layerId(layerId)
{
    registerMetaTypes();
    SettingsGroupRO top(filterSettings(), QString());
    m_autoRun = top.value(QStringLiteral("AutoRunMode"), false).toBool();
    m_selectionMode = top.value(QStringLiteral("SelectionMode"), false).toBool();
    readPenSettings();
}

ToolFilter::~ToolFilter()
{
    writePenSettings();
    if (m_brushPopup) {
        m_brushPopup->disconnect(this);
        for (BrushParamRow* row : m_popupRows)
            if (row)
                row->widget()->disconnect(this);
        if (m_popupKeyFilter)
            m_brushPopup->removeEventFilter(m_popupKeyFilter);
        m_brushPopup->hide();
        m_brushPopup->deleteLater();
    }
    delete m_popupKeyFilter.data();
    // Stop the worker while the derived parts (Render) still exist is the
    // effect's duty; here the base parts go, so stop before they do.
    stopThread();
}

void ToolFilter::readPenSettings()
{
    SettingsGroupRO group(filterSettings(), QStringLiteral("PenParams"));
    for (const PenKey& k : kPenKeys) {
        const int v = group.value(QString::fromLatin1(k.key), k.defaultValue).toInt();
        switch (k.which) {
        case 0: m_pen.setPenSize(k.slot, v); break;
        case 1: m_pen.setHardness(k.slot, v); break;
        case 2: m_pen.setPressure(k.slot, v); break;
        default: m_pen.setOpacity(k.slot, v); break;
        }
    }
}

void ToolFilter::writePenSettings() const
{
    SettingsGroupRW group(filterSettings(), QStringLiteral("PenParams"));
    for (const PenKey& k : kPenKeys) {
        int v = 0;
        switch (k.which) {
        case 0: v = m_pen.penSize(k.slot); break;
        case 1: v = m_pen.hardness(k.slot); break;
        case 2: v = m_pen.pressure(k.slot); break;
        default: v = m_pen.opacity(k.slot); break;
        }
        group.setValue(QString::fromLatin1(k.key), v);
    }
}

QString ToolFilter::filterSettingsGroup() const
{
    return QStringLiteral("Filters/") + settingsName();
}

bool ToolFilter::isFirstUse(const QString& group)
{
    return SettingsGroupRO(filterSettings(), group).childKeys().isEmpty();
}

QString ToolFilter::checkApplicable(WorkSpace* workSpace) const
{
    const QString base = ThreadFilterUI::checkApplicable(workSpace);
    if (!base.isEmpty())
        return base;
    if (Helpers::CalcTotalLocks::run(*workSpace->document(), m_layerId) & 2u)
        return trFilters("Layer color data locked");
    const std::uint32_t format = workSpace->workingFormat();
    if (format & 0x4000u)
        return trFilters("Not applicable to the mask");
    switch (format & 0x1FFEu) {
    case 0x2u:
    case 0x1Cu:
    case 0x1E0u:
    case 0xE00u:
    case 0x1000u:
        return QString();
    default:
        return trFilters("Not applicable to current channel set");
    }
}

void ToolFilter::recreatePyramid(DataPyramid& pyramid, int which, QSize size)
{
    if (pyramid.levelCount() > 0 && pyramid.size() == size)
        return;
    if (which == 1) {
        DataStorage::DataPalette::ptr_t palette(new DataStorage::DataPalette(kDuoPalette, 3));
        DataPyramid fresh(palette, size, DataStorage::ProfileRef());
        pyramid.recreate(fresh);
    } else {
        DataPyramid fresh(which == 0 ? 0x8000u : 0x4000u, DataStorage::ElemU8, size);
        pyramid.recreate(fresh);
    }
}

void ToolFilter::Activate()
{
    ThreadFilterUI::Activate();
    const QString group = filterSettingsGroup();
    ResetParams(group);
    ConnectPresets();
    WorkSpace* ws = workSpace();
    if (!ws || !ws->document())
        return;
    const QSize size = ws->document()->size();
    if (m_usesMask)
        recreatePyramid(m_maskPyramid, 0, size);
    if (m_usesDuoMask)
        recreatePyramid(m_duoMaskPyramid, 1, size);
    if (m_usesShield)
        recreatePyramid(m_shieldPyramid, 2, size);
    loadStrokeChannels();
}

void ToolFilter::Deactivate()
{
    if (m_panel)
        m_panel->setEnabled(false);
    m_jobMode = Job::ModeInactive;
    SetJobEnabled(false);
    SaveParams(filterSettingsGroup());
    DisconnectPresets();
    ThreadFilterUI::Deactivate();
    m_resultBaseMarker = -1;
    m_cachedSource = PixelPlane();
    m_result = PixelPlane();
    m_layerSnapshot = PixelPlane();
    m_strokeWork = DataChannel();
    m_historyMask = DataChannel();
    m_shieldSnapshot = DataChannel();
    DataPyramid empty;
    m_maskPyramid.recreate(empty);
    DataPyramid empty2;
    m_duoMaskPyramid.recreate(empty2);
    DataPyramid empty3;
    m_shieldPyramid.recreate(empty3);
}

void ToolFilter::AttachView()
{
    ThreadFilterUI::AttachView();
    FilterView* v = view();
    WorkSpace* ws = workSpace();
    if (v && ws && ws->document()) {
        if (m_usesMask)
            v->connectOverlay(&m_maskPyramid, m_selectionMode ? 6 : 8, 1.0f);
        if (m_usesDuoMask)
            v->connectOverlay(&m_duoMaskPyramid, 2, 0.5f);
        if (m_usesShield)
            v->connectOverlay(&m_shieldPyramid, 1, 0.6f);
    }
    const bool show = m_host && m_host->btnShowStroke && m_host->btnShowStroke->isChecked() && m_host->btnBefore &&
                      m_host->btnBefore->isChecked();
    ShowStrokes(show);
}

void ToolFilter::DetachView()
{
    if (FilterView* v = view()) {
        for (DataPyramid* p : {&m_maskPyramid, &m_duoMaskPyramid, &m_shieldPyramid})
            if (v->isOverlayConnected(p))
                v->disconnectOverlay(p);
        v->setTool(nullptr);
    }
    ThreadFilterUI::DetachView();
}

void ToolFilter::SetMaskDisplayMode(bool selectionMode)
{
    m_selectionMode = selectionMode;
    WorkSpace* ws = workSpace();
    if (m_usesMask && ws && ws->document() && view())
        view()->setOverlayDisplayMode(&m_maskPyramid, selectionMode ? 6 : 8);
}

void ToolFilter::ShowStrokes(bool show)
{
    WorkSpace* ws = workSpace();
    FilterView* v = view();
    if (!ws || !ws->document() || !v || !v->hasFastViewport() || m_currentToolId == ToolId::Transform)
        return;
    const std::pair<bool, DataPyramid*> overlays[] = {
        {m_usesMask, &m_maskPyramid}, {m_usesDuoMask, &m_duoMaskPyramid}, {m_usesShield, &m_shieldPyramid}};
    for (const auto& o : overlays)
        if (o.first && v->isOverlayConnected(o.second))
            v->setOverlayVisible(o.second, show);
}

bool ToolFilter::HasStrokes()
{
    if (!m_usesMask && !m_usesDuoMask)
        return true;
    DataPyramid& p = m_usesMask ? m_maskPyramid : m_duoMaskPyramid;
    if (p.levelCount() == 0)
        return false;
    const DataChannel* c = p.channel(m_usesMask ? Strokes::MaskChannel : Strokes::DuoMaskChannel);
    if (!c)
        return false;
    std::uint8_t v = 0;
    return !(c->isUniform(&v) && v == 0);
}

void ToolFilter::OnWorkSpaceChanges(std::uint32_t flags)
{
    WorkSpace* ws = workSpace();
    if (!ws)
        return;
    if (ws->inTransaction()) {
        SetJobEnabled(false);
        m_resultBaseMarker = -1;
        ws->TransactionRollback();
        return;
    }
    if (!(flags & 16u) || !ws->document() || resultOfAnotherEffect(*ws->document()))
        return;
    if ((m_jobFlags & Job::FlagTransactionPending) && m_jobMode != Job::ModeInactive)
        SetJobEnabled(false);
    readHaveResult();
    loadStrokeChannels();
    std::uint32_t id = 0;
    std::int32_t index = -1;
    const bool hasFollowing = ws->history().NextPosition(id, index);
    if (!hasFollowing && UndoReloadMode() != 3)
        return;
    ParamsFromDocument(*ws->document());
}

bool ToolFilter::resultOfAnotherEffect(const DocumentData& document) const
{
    const MetaDataSection::ptr_t& section = document.metaDataSection(Strokes::kSection);
    if (!section)
        return false;
    VariantDataHolder::ptr_t held = VariantDataHolder::fromVariant(section->value(Strokes::kResultKey));
    auto* flag = dynamic_cast<ResultFlagHolder*>(held.get());
    return flag && flag->effectName != settingsName();
}

void ToolFilter::FollowHistoryStep()
{
    // The change handler leaves the newest step alone so that a commit
    // keeps panel edits made meanwhile; a redo onto that step must still
    // bring back the parameters it was made with.
    WorkSpace* ws = workSpace();
    if (!ws || !ws->document() || ws->inTransaction() || resultOfAnotherEffect(*ws->document()))
        return;
    ParamsFromDocument(*ws->document());
}

void ToolFilter::ClearState(bool clearStrokes)
{
    WorkSpace* ws = workSpace();
    if (!ws || !ws->document())
        return;
    ws->TransactionBegin(QStringLiteral("Clear state"), QString(), Job::UndoEdit);
    if (PixelPlane* plane = ws->rasterPlaneForWrite(m_layerId, 0xFFFFFFFFu)) {
        if (m_host && m_host->source && m_host->source->levelCount() > 0) {
            const QSize s = m_host->source->size();
            DataStorage::convertLevel(*plane, *m_host->source, Rect(0, 0, s.width(), s.height()), QPoint(0, 0));
        }
        m_cachedSource = *plane;
        m_result = *plane;
        m_resultBaseMarker = 0;
        ws->invalidateLayer(m_layerId, true);
    }
    if (clearStrokes) {
        for (const StrokeSlot& slot : usedStrokeSlots()) {
            if (DataChannel* c = slot.pyramid->channelRW(slot.channel)) {
                const std::uint8_t zero = 0;
                c->fillRect(c->rect(), &zero);
            }
            slot.pyramid->touch();
        }
        storeStrokeChannels(RectSet());
    }
    ParamsToDocument(ws);
    setHaveResult(false);
    ws->TransactionCommit();
    RefreshAfterCommit();
}

bool ToolFilter::StartEvaluation(bool force, bool preview)
{
    if (force) {
        // A pending deferred update would turn the job request below into
        // nothing (it waits for the timer, which asks again only under
        // auto-run): the forced run takes the current parameters itself.
        stopDeferredUpdate();
        if (isBusy())
            CancelEval();
        m_lastFinishedMode = Job::ModeInactive;
    } else {
        if (isBusy())
            return false;
        const bool flag = readHaveResult();
        if (SupportsPreview() && !preview) {
            if (m_jobMode == Job::ModeFull && IsSameAsLastRun())
                return true;
        } else if (flag && IsSameAsLastRun()) {
            return true;
        }
    }
    StartJob(SupportsPreview() && preview ? int(Job::ModePreview) : int(Job::ModeFull));
    return false;
}

void ToolFilter::StartJob(int mode)
{
    m_jobMode = std::uint32_t(mode);
    startJob(nullptr);
}

QString ToolFilter::EffectNameForType(const QString& type)
{
    auto tr = [](const char* s) { return QCoreApplication::translate("PluginUIClass", s); };
    if (type == QLatin1String("TrunkList"))
        return tr("Lightning") + QLatin1Char('/') + tr("Aurora");
    if (type == QLatin1String("mask"))
        return QStringList{tr("Rain"), tr("Cumulus"), tr("Frost"), tr("Fire"), tr("Ice")}.join(QLatin1Char('/'));
    if (type == QLatin1String("duomask"))
        return tr("NightSky");
    return QCoreApplication::translate("PluginUIClass", type.toUtf8().constData());
}

// --- Result flag and stroke channels ---

std::vector<ToolFilter::StrokeSlot> ToolFilter::usedStrokeSlots()
{
    std::vector<StrokeSlot> out;
    const std::pair<bool, StrokeSlot> all[] = {
        {m_usesMask, {&m_maskPyramid, Strokes::MaskChannel, Strokes::kMaskKey}},
        {m_usesDuoMask, {&m_duoMaskPyramid, Strokes::DuoMaskChannel, Strokes::kDuoMaskKey}},
        {m_usesShield, {&m_shieldPyramid, Strokes::ShieldChannel, Strokes::kShieldKey}}};
    for (const auto& a : all)
        if (a.first && a.second.pyramid->levelCount() > 0)
            out.push_back(a.second);
    return out;
}

bool ToolFilter::readHaveResult()
{
    WorkSpace* ws = workSpace();
    if (!ws || !ws->document())
        return false;
    const MetaDataSection::ptr_t& section = ws->document()->metaDataSection(Strokes::kSection);
    if (!section)
        return false;
    VariantDataHolder::ptr_t held = VariantDataHolder::fromVariant(section->value(Strokes::kResultKey));
    auto* flag = dynamic_cast<ResultFlagHolder*>(held.get());
    if (!flag || flag->effectName != settingsName())
        return false;
    m_jobMode = flag->jobMode;
    m_lastFinishedMode = flag->haveResult ? flag->jobMode : Job::ModeInactive;
    return flag->haveResult;
}

void ToolFilter::setHaveResult(bool flag)
{
    WorkSpace* ws = workSpace();
    if (!ws || !ws->document())
        return;
    MetaDataSection::ptr_t* slot = ws->metaDataSectionForWrite(Strokes::kSection);
    if (!slot || !*slot)
        return;
    slot->detach();
    RefPtr<ResultFlagHolder> holder = (*slot)->holderForWrite<ResultFlagHolder>(Strokes::kResultKey);
    if (!holder) {
        // Something else sits under the key: replace it.
        holder = RefPtr<ResultFlagHolder>(new ResultFlagHolder);
        (*slot)->setValue(Strokes::kResultKey, VariantDataHolder::toVariant(holder));
    }
    holder->haveResult = flag;
    holder->jobMode = m_jobMode;
    holder->effectName = settingsName();
}

void ToolFilter::storeStrokeChannels(const RectSet& region)
{
    WorkSpace* ws = workSpace();
    if (!ws || !ws->document())
        return;
    for (const StrokeSlot& e : usedStrokeSlots()) {
        const DataChannel* source = e.pyramid->channel(e.channel);
        if (!source)
            continue;
        MetaDataSection::ptr_t* slot = ws->metaDataSectionForWrite(Strokes::kSection);
        if (!slot || !*slot)
            return;
        slot->detach();
        const char* key = e.key;
        // The stored channel may be shared with undo steps (through copied
        // sections), so it is always replaced by a copy; copies share tiles.
        const DataChannel::ptr_t old = channelFromVariant((*slot)->value(key));
        DataChannel::ptr_t stored(old ? new DataChannel(*old) : new DataChannel);
        if (!region.isEmpty() && stored->size() == source->size())
            stored->copyRect(*source, source->rect(), QPoint(0, 0));
        else
            *stored = *source;
        (*slot)->setValue(key, QVariant::fromValue(stored));
    }
}

void ToolFilter::loadStrokeChannels()
{
    WorkSpace* ws = workSpace();
    if (!ws || !ws->document())
        return;
    const MetaDataSection::ptr_t& section = ws->document()->metaDataSection(Strokes::kSection);
    for (const StrokeSlot& e : usedStrokeSlots()) {
        DataChannel* target = e.pyramid->channelRW(e.channel);
        if (!target)
            continue;
        DataChannel::ptr_t stored = section ? channelFromVariant(section->value(e.key)) : DataChannel::ptr_t();
        if (stored && stored->size() == target->size()) {
            target->copyRect(*stored, stored->rect(), QPoint(0, 0));
        } else if (target->width() > 0 && target->height() > 0) {
            const std::uint8_t zero = 0;
            target->fillRect(target->rect(), &zero);
        }
        e.pyramid->touch();
    }
}

} // namespace Zelto::Document::Filters
