#include "filters/tools/MaskToolFilter.h"

#include "filters/base/FilterSeams.h"
#include "filters/tools/PlacementOverlays.h"
#include "filters/tools/MaskOps.h"
#include "filters/files/MaskStrokesFile.h"
#include "filters/files/StrokesFile.h"
#include "filters/files/TableRows.h"

#include "datastorage/region/RegionOps.h"
#include "dataview/ImageWindow.h"
#include "document/model/DocumentData.h"
#include "document/model/WorkSpace.h"
#include "gpu/FastViewport.h"
#include "kernel/ProductInfo.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QIcon>

#include <algorithm>

namespace Zelto::Document::Filters {

using DataStorage::DataChannel;
using DataStorage::DataPyramid;
using DataStorage::Rect;
using DataStorage::RectSet;

namespace {

const char kContext[] = "Zelto::Document::Filters::MaskToolFilter";
constexpr int kDecorationZ = 3;
constexpr int kMinPreview = 16;
constexpr std::uint8_t kHardThreshold = 128;

struct MaskTool
{
    std::uint32_t id;
    const char* icon;
    const char* text;
    const char* tip;
    int penSlot;      // -1: unchanged
    int outlineMode;  // -1: none
    enum Presence { Always, DuoOnly, SingleOnly } presence;
};

const MaskTool kMaskTools[] = {
    {ToolId::SelectionPen, "tools/smart_brush", "Selection tool", "Selection tool status tip", 0, 0, MaskTool::Always},
    {ToolId::BlueStrokePen, "tools/pencil_blue", "Blue stroke pen", "Blue stroke status tip", 4, 0,
     MaskTool::DuoOnly},
    {ToolId::Eraser, "tools/erase", "Eraser tool", "Eraser tool status tip", 1, 0, MaskTool::Always},
    {ToolId::Bucket, "tools/paint_bucket", "Bucket tool", "Bucket status tip", -1, 1, MaskTool::SingleOnly},
    {ToolId::Transform, "tools/transform", "Transform tool", "Transform tool status tip", -1, -1, MaskTool::Always},
};

const MaskTool* maskTool(std::uint32_t id)
{
    return findRow(kMaskTools, &MaskTool::id, id);
}

} // namespace

MaskToolFilter::MaskToolFilter(std::uint32_t layerId) : ToolFilter(layerId), m_penTool(&pen())
{
    MaskToolFilter::setDuoMask(false);
    m_decoration.Reset(6, true, kDecorationZ, 1.0f);
    m_decoration.AddImage(m_snapshot, Zelto::Detail::RectT<int>(), {0, 0}, true, 1);
    m_decoration.UpdateBounds();
    m_transform.setTargetDecoration(&m_decoration);
    connect(&m_transform, &TransformTool::transformChanged, this, &MaskToolFilter::transformChanged);
    connect(&m_penTool, &PenTool::NewPoint, this, &MaskToolFilter::OnNewPoint);
    connect(&m_penTool, &PenTool::contextMenu, this, &ToolFilter::ExecContextUI);
    setPenViewTool(&m_penTool);
}

MaskToolFilter::~MaskToolFilter() = default;

void MaskToolFilter::setDuoMask(bool duo)
{
    m_usesDuoMask = duo;
    m_usesMask = !duo;
}

DataView::ImageWindow* MaskToolFilter::imageWindow() const
{
    // The window layer hands the image window itself in as the view's widget.
    return view() ? qobject_cast<DataView::ImageWindow*>(view()->widget()) : nullptr;
}

std::uint32_t MaskToolFilter::modeChannelId() const
{
    return m_usesDuoMask ? Strokes::DuoMaskChannel : Strokes::MaskChannel;
}

const DataChannel* MaskToolFilter::maskChannel()
{
    DataPyramid& p = modePyramid();
    return p.levelCount() > 0 ? p.channel(modeChannelId()) : nullptr;
}

int MaskToolFilter::paintValue() const
{
    switch (currentToolId()) {
    case ToolId::SelectionPen:
        return m_usesDuoMask ? 1 : 255;
    case ToolId::BlueStrokePen:
        return 2;
    default:
        return 0;
    }
}

void MaskToolFilter::putMask(const DataChannel& channel, const Rect& stored)
{
    DataPyramid& p = modePyramid();
    p.setSourceChannel(modeChannelId(), channel, RectSet(channel.rect()));
    p.touch();
    storeStrokeChannels(stored.isEmpty() ? RectSet() : RectSet(stored));
}

void MaskToolFilter::switchImageJobOff()
{
    if (jobKind() == Job::KindImage && isActive())
        SetJobEnabled(false);
}

void MaskToolFilter::beginEdit()
{
    workSpace()->TransactionBegin(QString(), QString(), Job::UndoEdit);
}

void MaskToolFilter::endEdit()
{
    OnStrokesChanged();
    setHaveResult(false);
    workSpace()->TransactionCommit();
    RequestDefferedUpdate();
}

// --- Stroke points ---------------------------------------------------------------

void MaskToolFilter::OnNewPoint(NodeInfo& point)
{
    switchImageJobOff();
    if (currentToolId() == ToolId::Eraser && (point.modifiers & Qt::ControlModifier)) {
        clearMask();
        return;
    }
    if (currentToolId() == ToolId::Bucket && !m_usesDuoMask) {
        if (point.kind == NodeInfo::Begin)
            bucketAt(point);
        return;
    }
    point.data = paintValue();
    ToolFilter::OnNewPoint(point);
}

void MaskToolFilter::clearMask()
{
    if (jobKind() == Job::KindPen)
        waitIdle(QEventLoop::ExcludeUserInputEvents);
    WorkSpace* ws = workSpace();
    const DataChannel* current = maskChannel();
    if (!ws || ws->inTransaction() || !current)
        return;
    std::uint8_t v = 0;
    if (current->isUniform(&v) && v == 0)
        return;
    beginEdit();
    DataChannel cleared(*current);
    const std::uint8_t zero = 0;
    cleared.fillRect(cleared.rect(), &zero);
    putMask(cleared, Rect());
    endEdit();
}

void MaskToolFilter::bucketAt(const NodeInfo& point)
{
    WorkSpace* ws = workSpace();
    const DataChannel* current = maskChannel();
    if (!ws || !current)
        return;
    const bool erase = point.modifiers & Qt::ControlModifier;
    DataChannel mask(*current);
    const std::uint8_t target = erase ? 0 : 255;
    std::uint8_t seed = 0;
    const int x = int(point.x), y = int(point.y);
    // Only the area of the other hard value floods; a soft seed fills
    // nothing and leaves no empty undo step behind.
    if (!mask.rect().containsPoint(x, y) ||
        !DataStorage::getData(mask, Rect(x, y, x + 1, y + 1), &seed, 1) || seed == target ||
        seed != std::uint8_t(255 - target))
        return;
    beginEdit();
    putMask(mask, bucketFill(mask, point.x, point.y, erase));
    endEdit();
}

void MaskToolFilter::StartJob(int mode)
{
    const DataChannel* mask = maskChannel();
    if (mask && !mask->nonZeroBounds(mask->rect()).isEmpty()) {
        ToolFilter::StartJob(mode);
        return;
    }
    FilterDialogs::current().warning(
        view() ? view()->widget() : nullptr, QString::fromUtf8(ProductInfo::name()),
        QCoreApplication::translate("DocumentFilters",
                                    "Nothing selected! Select working areas with Selection brush first"));
}

// --- Palette and tool selection --------------------------------------------------------

void MaskToolFilter::BuildToolPalette(ToolPaletteHost* palette)
{
    if (!palette)
        return;
    int i = 0;
    for (const MaskTool& t : kMaskTools) {
        const int slot = i++;
        if ((t.presence == MaskTool::DuoOnly && !m_usesDuoMask) ||
            (t.presence == MaskTool::SingleOnly && m_usesDuoMask))
            continue;
        const bool transform = t.id == ToolId::Transform;
        m_actions[slot] = addPaletteTool(palette, t.id, transform ? PenKind::ViewTool : PenKind::StrokeTool,
                                         transform ? static_cast<QObject*>(&m_transform) : &m_penTool);
    }
    ToolFilter::BuildToolPalette(palette);
}

void MaskToolFilter::Retranslate()
{
    int i = 0;
    for (const MaskTool& t : kMaskTools) {
        if (QAction* a = m_actions[i++]) {
            a->setText(QCoreApplication::translate(kContext, t.text));
            a->setStatusTip(QCoreApplication::translate(kContext, t.tip));
        }
    }
    ToolFilter::Retranslate();
}

QString MaskToolFilter::currentToolName() const
{
    int i = 0;
    for (const MaskTool& t : kMaskTools) {
        QAction* a = m_actions[i++];
        if (t.id == currentToolId() && a)
            return a->text();
    }
    return ToolFilter::currentToolName();
}

QString MaskToolFilter::toolIconName(int toolId) const
{
    if (const MaskTool* t = maskTool(std::uint32_t(toolId)))
        return QString::fromLatin1(t->icon);
    return ToolFilter::toolIconName(toolId);
}

void MaskToolFilter::restoreOverlays()
{
    m_decoration.SetVisible(false);
    FilterHostUi* ui = host();
    const bool show = ui && ui->btnBefore && ui->btnBefore->isChecked() && ui->btnShowStroke &&
                      ui->btnShowStroke->isChecked();
    if (view())
        view()->setOverlayVisible(&modePyramid(), show);
}

void MaskToolFilter::OnToolSelected(bool selected)
{
    const std::uint32_t tool = currentToolId();
    if (selected && tool == ToolId::Transform) {
        buildTransformPreview();
        return;
    }
    if (!selected) {
        if (tool == ToolId::Transform)
            restoreOverlays();
        ToolFilter::OnToolSelected(false);
        return;
    }
    DataView::ImageWindow* w = imageWindow();
    if (w && w->GetTool() == &m_transform)
        restoreOverlays();
    if (const MaskTool* t = maskTool(tool)) {
        if (t->outlineMode >= 0)
            m_penTool.setCursorMode(t->outlineMode);
        if (t->penSlot >= 0)
            m_penTool.setCurrentPen(t->penSlot);
    }
    ToolFilter::OnToolSelected(true);
}

void MaskToolFilter::buildTransformPreview()
{
    WorkSpace* ws = workSpace();
    DataView::ImageWindow* w = imageWindow();
    const DataChannel* mask = maskChannel();
    if (!ws || !ws->document() || !w || !w->GetMasterViewport() || !mask) {
        if (view())
            view()->setTool(nullptr);
        return;
    }
    if (view())
        view()->setOverlayVisible(&modePyramid(), false);
    Rect b = mask->nonZeroBounds(mask->rect());
    if (b.isEmpty()) {
        m_decoration.SetVisible(false);
        DataPyramid empty;
        m_snapshot.recreate(empty);
    } else {
        if (b.width() < kMinPreview) {
            const int g = (kMinPreview + 1 - b.width()) / 2;
            b.left -= g;
            b.right += g;
        }
        if (b.height() < kMinPreview) {
            const int g = (kMinPreview + 1 - b.height()) / 2;
            b.top -= g;
            b.bottom += g;
        }
        b = b.intersected(mask->rect());
        DataPyramid snapshot(std::uint32_t(1u) << modeChannelId(), DataStorage::ElemU8, QSize(b.width(), b.height()));
        snapshot.copyChannel(*mask, modeChannelId(), b, QPoint(0, 0));
        m_snapshot.recreate(snapshot);
        m_decoration.BeginUpdate();
        m_decoration.SetImage(1, m_snapshot, Zelto::Detail::RectT<int>(0, 0, b.width(), b.height()), {0, 0});
        if (m_decoration.ShapeCount() > 0)
            m_decoration.Shape(0)->width = m_usesDuoMask ? 2 : (selectionMode() ? 6 : 8);
        m_decoration.EndUpdate();
        m_decoration.SetVisible(true);
    }
    m_transform.setFrame(QSize(b.width(), b.height()), (b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0, 0, 1, 1);
    m_transform.setProportional(false);
    m_transform.setEnabled(!b.isEmpty());
    if (view())
        view()->setTool(&m_transform);
}

void MaskToolFilter::transformChanged()
{
    const DataChannel* mask = maskChannel();
    const DataChannel* source = m_snapshot.levelCount() > 0 ? m_snapshot.channel(modeChannelId()) : nullptr;
    WorkSpace* ws = workSpace();
    if (!mask || !source || !ws)
        return;
    const GPU::DAffineTransform m = m_transform.matrix();
    double inverse[9];
    if (!DataStorage::RegionOps::invertTransform(m.m.data(), inverse))
        return;
    switchImageJobOff();
    beginEdit();
    DataChannel target(mask->width(), mask->height(), DataStorage::ElemU8);
    if (m_usesDuoMask) {
        // Zone indices must never mix.
        DataStorage::RegionOps::transformChannelNearest(*source, target, source->rect(), target.rect(), inverse,
                                                        nullptr, 0);
    } else {
        DataStorage::RegionOps::transformChannelBilinear(*source, target, source->rect(), target.rect(), inverse,
                                                         nullptr, 0);
        binarizeMask(target, kHardThreshold);
    }
    putMask(target, target.nonZeroBounds(target.rect()));
    endEdit();
}

// --- View --------------------------------------------------------------------------

void MaskToolFilter::AttachView()
{
    ToolFilter::AttachView();
    WorkSpace* ws = workSpace();
    if (!ws || !ws->document())
        return;
    if (GPU::FastViewport* viewport = PlacementOverlays::viewportOf(*this))
        if (!viewport->IsConnected(&m_decoration))
            viewport->ConnectDecoration(&m_decoration, 1, nullptr);
    if (currentToolId() == ToolId::Transform)
        OnToolSelected(true);
}

void MaskToolFilter::DetachView()
{
    // Off the viewport first: once detached the filter no longer sees its view.
    if (GPU::FastViewport* viewport = PlacementOverlays::viewportOf(*this))
        if (viewport->IsConnected(&m_decoration))
            viewport->DisconnectDecoration(&m_decoration);
    ToolFilter::DetachView();
}

void MaskToolFilter::OnWorkSpaceChanges(std::uint32_t flags)
{
    WorkSpace* ws = workSpace();
    if (!(flags & 16u) || !ws || ws->inTransaction())
        return;
    ToolFilter::OnWorkSpaceChanges(flags);
    qWarning("MaskToolFilter::OnWorkSpaceChanges();\n");
    if (currentToolId() == ToolId::Transform)
        OnToolSelected(true);
}

void MaskToolFilter::SetMaskDisplayMode(bool selectionMode)
{
    ToolFilter::SetMaskDisplayMode(selectionMode);
    if (currentToolId() == ToolId::Transform && !m_usesDuoMask && m_decoration.ShapeCount() > 0) {
        m_decoration.BeginUpdate();
        m_decoration.Shape(0)->width = selectionMode ? 6 : 8;
        m_decoration.EndUpdate();
    }
}

// --- Strokes files ------------------------------------------------------------------------

bool MaskToolFilter::SaveStrokes(const QString& path)
{
    const DataChannel* mask = maskChannel();
    const QString type = QLatin1String(m_usesDuoMask ? MaskStrokesFile::kDuoMaskType
                                       : m_usesMask  ? MaskStrokesFile::kMaskType
                                                     : MaskStrokesFile::kNonameType);
    QString detail;
    if (mask && MaskStrokesFile::writeMaskFile(path, type, *mask, m_usesDuoMask, &detail))
        return true;
    StrokesFile::reportWriteError(view() ? view()->widget() : nullptr, path, detail);
    return false;
}

bool MaskToolFilter::LoadStrokes(const QString& path)
{
    WorkSpace* ws = workSpace();
    const DataChannel* mask = maskChannel();
    QWidget* parent = view() ? view()->widget() : nullptr;
    const MaskStrokesFile::ReadResult read =
        MaskStrokesFile::readMaskFile(path, m_usesDuoMask, mask ? mask->size() : QSize());
    DataChannel target = mask ? DataChannel(*mask) : DataChannel();
    if (read.status != MaskStrokesFile::ReadStatus::Ok || !ws || !mask ||
        !MaskStrokesFile::imageToChannel(read.image, target)) {
        FilterDialogs::current().critical(parent, QString::fromUtf8(ProductInfo::name()),
                                          MaskStrokesFile::refusalText(path, read, EffectNameForType(read.type)));
        return false;
    }
    if (ws->inTransaction())
        return false;
    ws->TransactionBegin(QCoreApplication::translate("UndoRedo", "Load selection"), QString(), Job::UndoEdit);
    if (!m_usesDuoMask && read.type == QLatin1String(MaskStrokesFile::kStrokesType))
        binarizeMask(target, 1);
    putMask(target, Rect());
    OnStrokesChanged();
    ws->TransactionCommit();
    if (FilterHostUi* ui = host()) {
        if (ui->btnBefore && !ui->btnBefore->isChecked())
            ui->btnBefore->click();
        if (ui->btnShowStroke)
            ui->btnShowStroke->setChecked(true);
    }
    if (currentToolId() == ToolId::Transform)
        OnToolSelected(true);
    RequestDefferedUpdate();
    return true;
}

} // namespace Zelto::Document::Filters
