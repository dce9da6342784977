#pragma once
// filters/tools/ holds the painting and view tools: the tool filter and
// its jobs, palette and presets, the threaded filter base, the pen, the
// transform, the direction-line and mask tool filters, the placement
// overlays and own-tools frames, brush popup and cursors. It stands on
// files/, render/ and base/ and never includes frame/.
//
// The common base of the effects: the planes an effect computes on, the
// user's stroke overlays, the palette tools and brush parameters, the job
// state of pen jobs and image jobs on the work thread, the parameter and
// preset plumbing, and the virtual interface every effect implements.

#include "filters/tools/PenTypes.h"
#include "filters/tools/ThreadFilterUI.h"

#include "datastorage/DataChannel.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/Rect.h"
#include "document/model/MetaData.h"

#include "RPC/ParamSet.h"

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <vector>

class QAbstractButton;
class QAction;
class QComboBox;

namespace Zelto {
class ISettings;
}

namespace Zelto::Document {
class DocumentData;
class WorkSpace;
}

namespace Zelto::Document::Filters {

class BrushParamRow;
class PopupKeyFilter;
class ToolPaletteHost;

// A user preset in memory: name, version text and parameter values.
using Preset = ParamSet;

// Ids of the palette tools shared across the effects.
namespace ToolId {
constexpr std::uint32_t SelectionPen = 1; // or the direction line
constexpr std::uint32_t Eraser = 2;
constexpr std::uint32_t BlueStrokePen = 4;
constexpr std::uint32_t Bucket = 5;
constexpr std::uint32_t Transform = 6;
constexpr std::uint32_t ShieldPen = 7;
constexpr std::uint32_t ShieldEraser = 8;
constexpr std::uint32_t HistoryBrush = 9;
constexpr std::uint32_t SnowBrush = 10;
constexpr std::uint32_t Hand = 11;
constexpr std::uint32_t Zoom = 12;
} // namespace ToolId

// Pen kinds of a palette tool.
namespace PenKind {
constexpr std::uint32_t ViewTool = 0;
constexpr std::uint32_t StrokeTool = 1;  // paints a stroke pyramid
constexpr std::uint32_t ResultBrush = 2; // paints on a committed result
} // namespace PenKind

// Job kinds, image-job modes and the bits of the job flags.
namespace Job {
constexpr std::uint32_t KindNone = 0;
constexpr std::uint32_t KindPen = 1;
constexpr std::uint32_t KindImage = 2;
constexpr std::uint32_t ModePreview = 0;
constexpr std::uint32_t ModeFull = 2;
constexpr std::uint32_t ModeInactive = 4;
constexpr std::uint32_t FlagRequested = 1;
constexpr std::uint32_t FlagTransactionPending = 2;
// Messages of the work thread.
constexpr int TagBegin = -1;
constexpr int TagCommit = -2;
constexpr int TagRollback = -3;
constexpr int TagRegion = -4;
constexpr int TagError = 1;
// Undo flags of the workspace transactions.
constexpr std::uint32_t UndoEdit = 5;
constexpr std::uint32_t UndoFullRun = 9;
} // namespace Job

// Stroke channel ids and the meta-data section and keys of the filters.
namespace Strokes {
constexpr std::uint32_t MaskChannel = 15;
constexpr std::uint32_t DuoMaskChannel = 12;
constexpr std::uint32_t ShieldChannel = 14;
constexpr const char* kSection = "/TMP/ToolFilter";
constexpr const char* kMaskKey = "Select";
constexpr const char* kDuoMaskKey = "Stroke";
constexpr const char* kShieldKey = "Shield";
constexpr const char* kResultKey = "haveResult";
} // namespace Strokes

// One tool of a filter's palette.
struct ToolRecord
{
    QAction* action = nullptr;
    std::uint32_t toolId = 0;
    std::uint32_t penKind = PenKind::ViewTool;
    // The view tool the image window installs when the tool is chosen.
    QObject* viewTool = nullptr;
};

// The widgets of the effect window that a filter reads and drives; owned by
// the window. Any of them may be null.
struct FilterHostUi
{
    QComboBox* comboPresets = nullptr;
    QAbstractButton* savePreset = nullptr;
    QAbstractButton* deletePreset = nullptr;
    QAbstractButton* resetParam = nullptr;
    QAbstractButton* btnShowStroke = nullptr;
    QAbstractButton* btnBefore = nullptr;
    QAbstractButton* btnAfter = nullptr;
    // The host's picture; level 0 has the image's size.
    DataStorage::DataPyramid* source = nullptr;
};

// The cached soft dab of the history brush and the shield tools.
struct BrushDab
{
    float innerRadius = -1.f;
    float outerRadius = -1.f;
    int width = 0;
    int height = 0;
    int extentWidth = 0;
    int extentHeight = 0;
    std::vector<std::uint16_t> values;
    float lastX = 0.f;
    float lastY = 0.f;
    int originX = 0;
    int originY = 0;
    // History dirty rectangle; empty when right <= left or bottom <= top.
    DataStorage::Rect dirty;
};

// The message and title of an error box sent by the work thread.
struct ErrorRecord
{
    QString text;
    QString title;
};

class ToolFilter : public ThreadFilterUI
{
    Q_OBJECT
public:
    // The document's record of a committed result: which effect made it,
    // in which job mode.
    class ResultFlagHolder : public VariantDataHolder
    {
    public:
        ResultFlagHolder() = default;
        ResultFlagHolder(const ResultFlagHolder& other)
            : VariantDataHolder(other), haveResult(other.haveResult), jobMode(other.jobMode),
              effectName(other.effectName)
        {
        }
        bool haveResult = false;
        std::uint32_t jobMode = Job::ModeFull;
        QString effectName;
    };

    explicit ToolFilter(std::uint32_t layerId);
    ~ToolFilter() override;

    // --- Workspace filter ---
    QString checkApplicable(WorkSpace* workSpace) const override;
    void Activate() override;
    void Deactivate() override;
    void AttachView() override;
    void DetachView() override;
    void OnWorkSpaceChanges(std::uint32_t flags) override;
    // After an undo or a redo: the parameters follow the document's record
    // of the step reached, the newest one included.
    void FollowHistoryStep();
    QObject* panelWidget() override { return CreateParamsWidget(); }
    QObject* existingPanel() const override { return m_panel.data(); }

    // --- Virtual interface of the effects ---
    virtual QWidget* CreateParamsWidget() { return nullptr; }
    void OnDefferedUpdate() override;
    virtual void ClearState(bool clearStrokes);
    virtual void SetMaskDisplayMode(bool selectionMode);
    virtual void ShowStrokes(bool show);
    virtual bool HasStrokes();
    virtual void BuildToolPalette(ToolPaletteHost* palette);
    virtual void OnToolSelected(bool checked);
    virtual QString currentToolName() const;
    virtual QString currentToolIconName() const { return toolIconName(int(m_currentToolId)); }
    virtual QString toolIconName(int toolId) const;
    virtual bool LoadStrokes(const QString&) { return false; }
    virtual bool SaveStrokes(const QString&) { return false; }
    virtual void StartJob(int mode);
    virtual bool SupportsPreview() const { return false; }
    virtual void ResetParams(const QString& settingsGroup) = 0;
    virtual void SaveParams(const QString& settingsGroup) = 0;
    virtual bool ParamsToDocument(WorkSpace* workSpace) = 0;
    virtual bool ParamsFromDocument(const DocumentData& document) = 0;
    virtual bool AutoRunForBrush() const { return false; }
    virtual bool IsSameAsLastRun() const = 0;
    // GUI thread, job mutex held: the current parameters become the last
    // run's and are handed to the image job being filled.
    virtual void RememberLastRun() = 0;
    // Work thread, job mutex held, as it picks an image job up: the effect
    // takes the parameters handed over as the copy its Render reads.
    virtual void TakeLastRun() {}
    // 3: after undo the parameters follow the document even at the newest step.
    virtual int UndoReloadMode() const { return 0; }
    virtual void CommitResult();
    // Work thread: computes the result from the source and the last-run
    // parameters; polls progress.isCanceled().
    virtual void Render(const DataStorage::PixelPlane& source, const DataStorage::DataChannel& strokeMask,
                        DataStorage::PixelPlane& result) = 0;
    virtual void DoFillJobData(const NodeInfo* point);
    virtual void RefreshAfterCommit() {}
    virtual void EvalJob();
    virtual void EvalJobPen();
    virtual void EvalJobImage();
    virtual void OnStrokesChanged() {}
    // Replaces the user rows of the preset combo (the preset import).
    virtual void SetUserPresets(const QList<Preset>&) {}
    // The same without loading a row: the rows follow the settings file,
    // the values shown stay.
    virtual void ShowUserPresets(const QList<Preset>&) {}
    virtual void GetUserPresets(QList<Preset>&) {}
    virtual void ConnectPresets();
    virtual void DisconnectPresets();
    // The panel's preset state into the settings store, as leaving the
    // panel keeps it, and the user rows when this panel changed them since
    // they were last written (the file is written by a sync). Rows only
    // loaded are left alone: another window may have saved the list since.
    // The current row is kept by its name as well: another window's Save or
    // Delete may move it.
    void WritePresetsToSettings();
    virtual void StorePreset(int) {}
    virtual void DeletePreset(int) {}
    virtual void ParamsToWidgets() {}
    virtual QWidget* PenContextPopup();
    virtual void ScatterStroke(NodeInfo&, NodeInfo&) {}
    virtual void BlendResult(std::uint32_t outlineMode);
    virtual bool PrepareJob();

    // --- Evaluation ---
    // True when the document already holds a current result (nothing started).
    bool StartEvaluation(bool force, bool preview);

    // --- Result flag and stroke channels in the document ---
    bool readHaveResult();
    void setHaveResult(bool flag);
    // Stores the used stroke channels over the region (empty: the whole
    // channel is shared in); loads them back from the document.
    void storeStrokeChannels(const DataStorage::RectSet& region);
    void loadStrokeChannels();

    // --- Palette ---
    QAction* toolActionById(std::uint32_t id) const;
    ToolRecord* findToolById(std::uint32_t id);
    ToolRecord* findToolByAction(QAction* action);
    const std::vector<ToolRecord>& toolRecords() const { return m_tools; }
    std::uint32_t currentToolId() const { return m_currentToolId; }

    // --- Presets ---
    void setPresetEdited();
    static QString uniquePresetName(const QComboBox* combo, const QString& base);
    static void appendPresetItem(QComboBox* combo, const QString& text, const QVariant& itemData);
    static void SavePresetsToSettings(const QString& group, const QList<Preset>& presets);
    static int LoadPresetsFromSettings(const QString& group, QList<Preset>& presets);
    // The same on a given store.
    static void SavePresetsToSettings(ISettings* store, const QString& group, const QList<Preset>& presets);
    static int LoadPresetsFromSettings(ISettings* store, const QString& group, QList<Preset>& presets);
    // A Save (the preset replaces the one of its name or is added) or a
    // Delete (the one of its name goes) made on the user presets of the
    // group as the store holds them when it writes them, so that another
    // window's presets saved meanwhile stay; `own` is the panel's rows after
    // the change, the list for a store without one in the current layout.
    static void ChangeStoredPreset(ISettings* store, const QString& group, const QList<Preset>& own,
                                   const Preset& preset, bool removal);
    int currentPresetIndex() const { return m_currentPreset; }
    void setCurrentPresetIndex(int index) { m_currentPreset = index; }

    // --- Result composition (any thread; touch only the planes given) ---
    static bool BlendLayerWithMode(const DataStorage::RectSet& region, int mode, const DataStorage::PixelPlane& layer,
                                   const DataStorage::PixelPlane& backdrop, DataStorage::PixelPlane& result,
                                   DataStorage::ProgressData* progress, float opacity);
    static bool BlendLayerMasked(DataStorage::Rect rect, const DataStorage::DataChannel& mask,
                                 const DataStorage::PixelPlane& layer, const DataStorage::PixelPlane& backdrop,
                                 DataStorage::PixelPlane& result, DataStorage::ProgressData* progress, float opacity);
    // The same over disjoint rectangles, in one pass per channel.
    static bool BlendLayerMasked(const DataStorage::RectSet& region, const DataStorage::DataChannel& mask,
                                 const DataStorage::PixelPlane& layer, const DataStorage::PixelPlane& backdrop,
                                 DataStorage::PixelPlane& result, DataStorage::ProgressData* progress, float opacity);
    // Whether BlendLayerMasked over the region takes the path of an opaque
    // backdrop (one without alpha, or fully opaque over the region's tiles);
    // every part of such a region takes it too.
    static bool BlendLayerMaskedOpaque(const DataStorage::RectSet& region, const DataStorage::PixelPlane& backdrop);

    static QString EffectNameForType(const QString& strokesType);
    // "Filters/" + the settings name.
    QString filterSettingsGroup() const;
    // True while the effect has never been deactivated with these settings:
    // its group holds no values of its own yet (user presets may be there,
    // imported into it from another effect).
    static bool isFirstUse(const QString& group);

    // --- State read by the effect window and the derived filters ---
    FilterHostUi* host() const { return m_host; }
    void setHost(FilterHostUi* host) { m_host = host; }
    std::uint32_t layerId() const { return m_layerId; }
    std::uint32_t jobKind() const { return m_jobKind; }
    std::uint32_t jobFlags() const { return m_jobFlags; }
    std::uint32_t jobMode() const { return m_jobMode; }
    std::uint32_t lastFinishedMode() const { return m_lastFinishedMode; }
    bool strokeOpen() const { return m_strokeOpen; }
    bool autoRun() const { return m_autoRun; }
    void setAutoRun(bool on) { m_autoRun = on; }
    bool selectionMode() const { return m_selectionMode; }
    PenSlots& pen() { return m_pen; }
    const PenSlots& pen() const { return m_pen; }
    // The view tool that paints (the pen tool); the owner of the tool sets it.
    // The brush popup and the tool choice change the brush through it when
    // it edits pens, so that its outline shows the new brush.
    QObject* penViewTool() const { return m_penViewTool; }
    void setPenViewTool(QObject* tool)
    {
        m_penViewTool = tool;
        auto* editor = dynamic_cast<PenEditor*>(tool);
        m_penEditor = editor ? editor : &m_slotsEditor;
    }
    const DataStorage::PixelPlane& resultPlane() const { return m_result; }
    const DataStorage::PixelPlane& cachedSource() const { return m_cachedSource; }
    DataStorage::DataPyramid& maskPyramid() { return m_maskPyramid; }
    DataStorage::DataPyramid& duoMaskPyramid() { return m_duoMaskPyramid; }
    DataStorage::DataPyramid& shieldPyramid() { return m_shieldPyramid; }
    const DataStorage::DataChannel& historyMask() const { return m_historyMask; }
    const DataStorage::DataChannel& strokeWorkChannel() const { return m_strokeWork; }
    const BrushDab& brushDab() const { return m_dab; }
    // The brush popup's rows (size, hardness, pressure, opacity); null
    // before the popup was first built.
    BrushParamRow* brushPopupRow(int which) const { return which >= 0 && which < 4 ? m_popupRows[which] : nullptr; }

    // --- Pen-job painting primitives (work thread) ---
    // Hard brush into an 8-bit channel; rectangles changed are added to out.
    static void paintHardDisc(DataStorage::DataChannel& channel, double cx, double cy, double r, std::uint8_t value,
                              DataStorage::RectSet& out);
    static void paintHardCapsule(DataStorage::DataChannel& channel, double px, double py, double qx, double qy,
                                 double r, std::uint8_t value, DataStorage::RectSet& out);
    // Builds the soft dab for the outer radius and hardness (0..100).
    static void buildSoftDab(BrushDab& dab, float outerRadius, int hardness);
    // One soft dab into the 16-bit history mask at the given pressure.
    static void placeSoftDab(BrushDab& dab, DataStorage::DataChannel& history, float cx, float cy, int pressure,
                             DataStorage::RectSet& out);

signals:
    void CalcFinished(bool isCommit);

public slots:
    void SignalFromWorkThread(int tag, const void* userData) override;
    void OnExitAccepted() {}
    void OnToolPaletteTriggered(QAction* action);
    void OnNewPoint(Zelto::Document::Filters::NodeInfo& point);
    void Retranslate() override;
    void OnSavePresetClicked();
    void OnDeletePresetClicked();
    void OnResetParamClicked();
    virtual void OnLoadPreset(int) {}
    void ExecContextUI();
    virtual void AcceptContextUI(bool ok);

private slots:
    // The popup rows' final values go to the current pen slot.
    void setPopupPenSize(int n);
    void setPopupHardness(int n);
    void setPopupPressure(int n);
    void setPopupOpacity(int n);

protected:
    // The user rows changed here: the next WritePresetsToSettings writes them.
    void markUserPresetsChanged() { m_userPresetsChanged = true; }
    // A checkable action for the tool with the tool's icon, entered in the
    // tool list and, unless the caller places it itself, in the palette.
    QAction* addPaletteTool(ToolPaletteHost* palette, std::uint32_t toolId, std::uint32_t penKind,
                            QObject* viewTool = nullptr, bool intoPalette = true);
    // The action's text as the current tool's name, else the base name.
    QString toolNameOf(const QAction* action) const;

    // Job context.
    void acceptJob(const void* data) override;
    bool prepareJob() override { return PrepareJob(); }
    void executeJob() override { EvalJob(); }

    // Soft dabs from P to Q at the pen's spacing (work thread).
    void softDabsAlong(const NodeInfo& p, const NodeInfo& q);
    // Pen message handlers (GUI thread).
    void TransactionBegin();
    void TransactionCommit();
    void TransactionRollback();
    void regionUpdate();
    void handleImageMessage(int tag, const void* userData);

    // Helpers of the meta-data plumbing shared with the effects.
    static void registerMetaTypes();

    // One used stroke pyramid with its channel id and document key.
    struct StrokeSlot
    {
        DataStorage::DataPyramid* pyramid;
        std::uint32_t channel;
        const char* key;
    };
    // The used stroke pyramids that have levels, in the order mask,
    // duo-mask, shield.
    std::vector<StrokeSlot> usedStrokeSlots();

    // A brush that paints on the result, inside its pen job (work thread):
    // the region handed to the GUI thread with the next batch, the result
    // it paints into, and the layer as it was when the stroke began.
    DataStorage::RectSet& penBatchRegion() { return m_batchRegion; }
    DataStorage::PixelPlane& penResult() { return m_result; }
    const DataStorage::PixelPlane& penLayerSnapshot() const { return m_layerSnapshot; }

    bool m_usesMask = false;
    bool m_usesDuoMask = false;
    bool m_usesShield = false;
    std::vector<ToolRecord> m_tools;
    std::uint32_t m_currentToolId = 0;
    ToolPaletteHost* m_palette = nullptr;

private:
    // Whether the document's result flag names another effect: its changes
    // belong to that effect.
    bool resultOfAnotherEffect(const DocumentData& document) const;
    void recreatePyramid(DataStorage::DataPyramid& pyramid, int which, QSize size);
    void readPenSettings();
    void writePenSettings() const;
    // A Save or Delete of the preset `name` into the settings store, made
    // on its list as the file holds it (ChangeStoredPreset): writing this
    // panel's whole list would lose what another window saved.
    void storeUserPresetChange(const QString& name, bool removal);
    // After a preset command: the rows into the settings and the file
    // written (waiting for another writer as a first write does), a failure
    // told over the view; then the user rows show what the file holds.
    void storePresetsNow();
    void showStoredPresets();
    void rebuildMessageTexts();
    bool pushQueuedPoints();
    std::uint32_t currentPenKind() const;
    int penRadiusSlotSize() const;

    std::uint32_t m_jobKind = Job::KindNone;
    PenSlots m_pen;
    SlotsPenEditor m_slotsEditor{m_pen};
    PenEditor* m_penEditor = &m_slotsEditor;
    QObject* m_penViewTool = nullptr;
    DataStorage::DataChannel m_strokeWork;
    const std::uint32_t m_layerId;
    FilterHostUi* m_host = nullptr;
    // The actions of the own tools (History Brush, hand, zoom), in the order
    // of their table.
    QAction* m_ownActions[3] = {nullptr, nullptr, nullptr};
    int m_currentPreset = 0;
    QString m_editedName;
    // A preset saved or deleted here that the settings store has not got yet.
    bool m_userPresetsChanged = false;
    QPointer<QWidget> m_brushPopup;
    QPointer<PopupKeyFilter> m_popupKeyFilter;
    BrushParamRow* m_popupRows[4] = {nullptr, nullptr, nullptr, nullptr};
    int m_savedSize = 0;
    int m_savedHardness = 0;
    int m_savedPressure = 0;
    int m_savedOpacity = 0;
    std::uint32_t m_jobFlags = 0;
    std::uint32_t m_jobMode = Job::ModePreview;
    std::uint32_t m_lastFinishedMode = Job::ModeInactive;
    int m_resultBaseMarker = -1;
    DataStorage::PixelPlane m_cachedSource;
    bool m_strokeOpen = false;
    // A stroke point with the pen values in force when it was queued, so
    // the work thread never reads the pen that the GUI thread may change.
    struct QueuedPoint
    {
        NodeInfo node;
        int size = 100;
        int hardness = 100;
        int pressure = 100;
        int opacity = 100;
        std::uint32_t toolId = 0;
    };
    std::vector<QueuedPoint> m_pointQueue;
    std::vector<QueuedPoint> m_workList;
    QMutex m_queueMutex;
    QueuedPoint m_lastPoint;
    DataStorage::PixelPlane m_result;
    DataStorage::RectSet m_batchRegion;
    DataStorage::RectSet m_strokeRegion;
    DataStorage::PixelPlane m_layerSnapshot;
    float m_dabCarry = 0.f;
    DataStorage::PixelPlane* m_strokeTarget = nullptr;
    WorkSpace* m_strokeTargetSpace = nullptr;
    DataStorage::DataChannel m_historyMask;
    DataStorage::DataChannel m_shieldSnapshot;
    BrushDab m_dab;
    bool m_autoRun = false;
    bool m_selectionMode = false;
    DataStorage::DataPyramid m_maskPyramid;
    DataStorage::DataPyramid m_duoMaskPyramid;
    DataStorage::DataPyramid m_shieldPyramid;
    // Pen values of the point the pen job paints now (work thread only).
    int m_jobPenSize = 100;
    int m_jobPenHardness = 100;
    int m_jobPenPressure = 100;
    int m_jobPenOpacity = 100;
    std::uint32_t m_jobToolId = 0;
};

} // namespace Zelto::Document::Filters

// Stroke channels travel in the document meta-data as counted references.
Q_DECLARE_METATYPE(Zelto::DataStorage::DataChannel::ptr_t)
