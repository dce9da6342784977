#pragma once
// A small effect on the tool filter and recording stand-ins for what the
// layers above hand the filters (view, clock, dialogs), plus a workspace
// holding a one-layer document.

#include "filters/base/FilterSeams.h"
#include "filters/tools/ToolFilter.h"

#include "document/model/WorkSpace.h"
#include "kernel/Settings.h"
#include "support/Waits.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace Zelto {
namespace Document {
namespace Filters {

// An effect whose result is the source with the red channel set to
// `strength`; its short name in the document is "Glow".
class Glow7 : public ToolFilter
{
    Q_OBJECT
public:
    struct Params
    {
        int strength = 128; // 0..255
        double amount = 0.5; // 0..1
        int strokesRevision = 0;
    };
    class ParamsDataHolder : public VariantDataHolder
    {
    public:
        ParamsDataHolder() = default;
        ParamsDataHolder(const ParamsDataHolder& o) : VariantDataHolder(o), params(o.params) {}
        Params params;
    };
    static constexpr const char* kShortName = "Glow";

    explicit Glow7(std::uint32_t layerId = 1) : ToolFilter(layerId) {}
    ~Glow7() override { stopThread(); }

    void setUses(bool mask, bool duoMask, bool shield)
    {
        m_usesMask = mask;
        m_usesDuoMask = duoMask;
        m_usesShield = shield;
    }
    void addStrokeTool(std::uint32_t id, std::uint32_t penKind);
    void selectTool(std::uint32_t id) { m_currentToolId = id; }

    void ResetParams(const QString& group) override;
    void SaveParams(const QString& group) override;
    bool ParamsToDocument(WorkSpace* workSpace) override;
    bool ParamsFromDocument(const DocumentData& document) override;
    bool IsSameAsLastRun() const override;
    void RememberLastRun() override { lastRun = current; }
    bool SupportsPreview() const override { return preview; }
    void ParamsToWidgets() override { ++widgetUpdates; }
    void OnStrokesChanged() override;
    void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                DataStorage::PixelPlane& result) override;
    void GetUserPresets(QList<Preset>& out) override { out = userPresets; }
    void SetUserPresets(const QList<Preset>& records) override
    {
        userPresets = records;
        ++userPresetSets;
    }
    void StorePreset(int row) override { stored.push_back(row); }
    void DeletePreset(int row) override { deleted.push_back(row); }
    void OnLoadPreset(int row) override { loaded.push_back(row); }
    // With declineRuns, runs are refused with a message, as an effect with
    // nothing to work on does.
    void StartJob(int mode) override
    {
        if (!declineRuns) {
            ToolFilter::StartJob(mode);
            return;
        }
        FilterDialogs::current().warning(nullptr, QStringLiteral("Glow"), QStringLiteral("Nothing to do!"));
    }

    Params current;
    Params lastRun;
    bool preview = false;
    bool declineRuns = false;
    int widgetUpdates = 0;
    QList<Preset> userPresets;
    int userPresetSets = 0;
    std::vector<int> stored, deleted, loaded;

    // Render's behaviour: 0 normal, 1 wait for the cancel flag, 2 throw an
    // allocation failure, 3 throw something else, 4 draw nothing and leave
    // the last run marked so that the next request runs again (as an effect
    // that cannot draw on the picture does).
    std::atomic<int> renderMode{0};
    std::atomic<int> renders{0};
    std::atomic<bool> renderStarted{false};
    std::atomic<bool> renderedOffGuiThread{false};
    std::vector<int> tags; // tagged messages seen on the GUI thread, in order
    bool tagsOnGuiThread = true;

    void SignalFromWorkThread(int tag, const void* data) override;
};

// The image window's services, recorded.
class FakeView : public FilterView
{
public:
    QWidget* widget() override { return &window; }
    void setProgressWidget(QWidget* w, int delayMs) override { progressCalls.push_back({w != nullptr, delayMs}); }
    void setTool(QObject* tool) override { tools.push_back(tool); }
    QObject* handTool() override { return &hand; }
    QObject* zoomTool() override { return &zoom; }
    bool hasFastViewport() const override { return true; }
    void connectOverlay(DataStorage::DataPyramid* p, int mode, float opacity) override
    {
        overlays.push_back({p, mode, opacity});
    }
    bool isOverlayConnected(DataStorage::DataPyramid* p) const override
    {
        for (const Overlay& o : overlays)
            if (o.pyramid == p)
                return true;
        return false;
    }

    struct Overlay
    {
        DataStorage::DataPyramid* pyramid;
        int mode;
        float opacity;
    };
    QWidget window;
    QObject hand, zoom;
    std::vector<QPair<bool, int>> progressCalls;
    std::vector<QObject*> tools;
    std::vector<Overlay> overlays;
};

// A palette that lists what it is given.
class FakePalette : public QObject, public ToolPaletteHost
{
    Q_OBJECT
public:
    QObject* object() override { return this; }
    void addToolAction(QAction* action) override { entries.push_back(action); }
    void insertToolAction(QAction* before, QAction* action) override
    {
        auto at = before ? std::find(entries.begin(), entries.end(), before) : entries.end();
        entries.insert(at, action);
    }
    void addSeparator() override { entries.push_back(nullptr); }
    bool endsWithSeparator() const override { return entries.empty() || entries.back() == nullptr; }
    void setEnabled(bool on) override { enabled = on; }

    std::vector<QAction*> entries; // null: a separator
    bool enabled = true;

signals:
    void actionTriggered(QAction* action);
};

// Delivers timer events only when advanced.
class FakeClock : public FilterClock
{
public:
    int startTimer(QObject* owner, int ms) override;
    void killTimer(QObject* owner, int id) override;
    // Moves time forward, firing every timer that falls due, in order.
    void advance(int ms);
    int now() const { return m_now; }
    int running() const { return int(m_timers.size()); }

private:
    struct Timer
    {
        QObject* owner;
        int id;
        int due;
    };
    std::vector<Timer> m_timers;
    int m_now = 0;
    int m_nextId = 1000;
};

// Records every box; questions get the preset answer.
class FakeDialogs : public FilterDialogs
{
public:
    int ask(QWidget*, const QString& title, const QString& text) override
    {
        asked.push_back({title, text});
        return answer;
    }
    void critical(QWidget*, const QString& title, const QString& text) override { errors.push_back({title, text}); }
    void warning(QWidget*, const QString& title, const QString& text) override { warnings.push_back({title, text}); }

    int answer = 0;
    std::vector<QPair<QString, QString>> asked, errors, warnings;
};

// Installs fakes for the clock, dialogs and settings while alive.
struct SeamsScope
{
    SeamsScope();
    ~SeamsScope();
    FakeClock clock;
    FakeDialogs dialogs;
    SettingsMap settings;
};

// A workspace whose document (w x h) holds raster layer 1, selected, with
// every colour value `value`; adjust may change the layer and document
// before the workspace opens it.
std::unique_ptr<WorkSpace> makeWorkSpace(int w, int h, std::uint8_t value = 10,
                                         const std::function<void(DocumentData&, Layer&)>& adjust = {});

// Processes events until the predicate holds or the time runs out.
bool waitFor(const std::function<bool()>& done, int timeoutMs = Zelto::Test::kHangLimitMs);

} // namespace Filters
} // namespace Document
} // namespace Zelto
