#include "FilterFakes.h"

#include "FiltersTestSupport.h"

#include "document/model/DocumentData.h"
#include "document/layers/LayerGroup.h"
#include "document/layers/RasterLayer.h"
#include "kernel/SettingsGroup.h"
#include "support/Waits.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

namespace Zelto {
namespace Document {
namespace Filters {

namespace {
void clampParams(Glow7::Params& p)
{
    p.strength = std::clamp(p.strength, 0, 255);
    p.amount = std::clamp(p.amount, 0.0, 1.0);
}
} // namespace

void Glow7::addStrokeTool(std::uint32_t id, std::uint32_t penKind)
{
    ToolRecord r;
    r.action = new QAction(this);
    r.action->setCheckable(true);
    r.toolId = id;
    r.penKind = penKind;
    m_tools.push_back(r);
}

void Glow7::ResetParams(const QString& group)
{
    SettingsGroupRO g(filterSettings(), group);
    current.strength = g.value(QStringLiteral("strength"), 128).toInt();
    current.amount = g.value(QStringLiteral("amount"), 0.5).toDouble();
    clampParams(current);
    ParamsToWidgets();
}

void Glow7::SaveParams(const QString& group)
{
    SettingsGroupRW g(filterSettings(), group);
    g.setValue(QStringLiteral("strength"), current.strength);
    g.setValue(QStringLiteral("amount"), current.amount);
}

bool Glow7::ParamsToDocument(WorkSpace* ws)
{
    MetaDataSection::ptr_t* slot = ws->metaDataSectionForWrite(Strokes::kSection);
    if (!slot || !*slot)
        return false;
    slot->detach();
    RefPtr<ParamsDataHolder> holder = (*slot)->holderForWrite<ParamsDataHolder>(kShortName);
    if (!holder)
        return false;
    holder->params = current;
    return true;
}

bool Glow7::ParamsFromDocument(const DocumentData& document)
{
    const MetaDataSection::ptr_t& section = document.metaDataSection(Strokes::kSection);
    if (!section)
        return false;
    VariantDataHolder::ptr_t held = VariantDataHolder::fromVariant(section->value(kShortName));
    auto* holder = dynamic_cast<ParamsDataHolder*>(held.get());
    if (!holder)
        return false;
    current = holder->params;
    clampParams(current);
    lastRun = current;
    ParamsToWidgets();
    return true;
}

bool Glow7::IsSameAsLastRun() const
{
    return current.strength == lastRun.strength && std::lround(current.amount * 100) == std::lround(lastRun.amount * 100) &&
           current.strokesRevision == lastRun.strokesRevision;
}

void Glow7::OnStrokesChanged()
{
    ++current.strokesRevision;
    if (workSpace())
        ParamsToDocument(workSpace());
}

void Glow7::Render(const DataStorage::PixelPlane&, const DataStorage::DataChannel&, DataStorage::PixelPlane& result)
{
    renderedOffGuiThread = QThread::currentThread() != QCoreApplication::instance()->thread();
    renderStarted = true;
    ++renders;
    switch (renderMode.load()) {
    case 1: {
        QElapsedTimer t;
        t.start();
        while (!progress.isCanceled() && t.elapsed() < Zelto::Test::kHangLimitMs)
            QThread::msleep(2);
        return;
    }
    case 2: throw std::bad_alloc();
    case 3: throw std::runtime_error("broken");
    case 4: lastRun.strength = -1; return;
    default: break;
    }
    const std::uint8_t v = std::uint8_t(lastRun.strength);
    result.channelRW(2)->fillRect(result.rect(), &v);
}

void Glow7::SignalFromWorkThread(int tag, const void* data)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        tagsOnGuiThread = false;
    tags.push_back(tag);
    ToolFilter::SignalFromWorkThread(tag, data);
}

int FakeClock::startTimer(QObject* owner, int ms)
{
    m_timers.push_back({owner, m_nextId, m_now + ms});
    return m_nextId++;
}

void FakeClock::killTimer(QObject* owner, int id)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                                  [&](const Timer& t) { return t.owner == owner && t.id == id; }),
                   m_timers.end());
}

void FakeClock::advance(int ms)
{
    const int end = m_now + ms;
    for (;;) {
        auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == m_timers.end() || next->due > end)
            break;
        m_now = next->due;
        const Timer t = *next;
        QTimerEvent event(t.id);
        QCoreApplication::sendEvent(t.owner, &event);
        // A timer that its owner did not kill stays single-shot here too.
        killTimer(t.owner, t.id);
    }
    m_now = end;
}

SeamsScope::SeamsScope()
{
    FilterClock::set(&clock);
    FilterDialogs::set(&dialogs);
    setFilterSettings(&settings);
}

SeamsScope::~SeamsScope()
{
    FilterClock::set(nullptr);
    FilterDialogs::set(nullptr);
    setFilterSettings(nullptr);
}

std::unique_ptr<WorkSpace> makeWorkSpace(int w, int h, std::uint8_t value,
                                         const std::function<void(DocumentData&, Layer&)>& adjust)
{
    // The stand-in renderer takes any working-channel set, so the tests can
    // put the workspace into states the scene graph would refuse.
    auto ws = std::make_unique<WorkSpace>(3, false, std::make_unique<InertRenderer>());
    DocumentData::ptr_t doc = makeCow<DocumentData>();
    doc->setSize(QSize(w, h));
    doc->setMetaData(makeCow<MetaData>());
    RasterLayer::ptr_t layer = makeCow<RasterLayer>();
    layer->setId(1);
    layer->setName(QStringLiteral("Layer 1"));
    layer->setPlane(FiltersTest::makePlane(w, h, value));
    layer->setChannels(0x201C);
    if (adjust)
        adjust(*doc, *layer);
    doc->addLayer(layer, 0, 0, LayerGroup::kAbove);
    snapshots_t snaps;
    snaps.list.push_back({doc, QString()});
    ws->open(snaps, QStringLiteral("Doc"), true);
    ws->viewState.selectedLayers = {1};
    return ws;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

} // namespace Filters
} // namespace Document
} // namespace Zelto
