// The tool filter's own palette tools (History Brush, hand, zoom), tool
// selection and the brush popup.

#include "filters/tools/ToolFilter.h"

#include "filters/tools/BrushPopup.h"
#include "filters/base/FilterSeams.h"
#include "filters/files/TableRows.h"

#include "document/model/WorkSpace.h"
#include "kernel/ProductInfo.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <iterator>
#include <type_traits>

namespace Zelto::Document::Filters {

namespace {

struct OwnTool
{
    std::uint32_t id;
    const char* text;     // context "UndoRedo"
    const char* tip;      // context "DocumentTools"
    const char* icon;
    std::uint32_t penKind;
    const char* hotKeyName;
    const char* hotKey;
};

const OwnTool kOwnTools[] = {
    {ToolId::HistoryBrush, "History Brush", "HistoryBrush_HINT", "tools/history_brush", PenKind::ResultBrush,
     "HistoryBr", "E"},
    {ToolId::Hand, "Hand Tool", "HandTool_HINT", "tools/hand", PenKind::ViewTool, "HandTool", "H"},
    {ToolId::Zoom, "Zoom Tool", "ZoomTool_HINT", "tools/zoom", PenKind::ViewTool, "ZoomTool", "Z"},
};

const OwnTool* ownTool(std::uint32_t id)
{
    return findRow(kOwnTools, &OwnTool::id, id);
}

} // namespace

void ToolFilter::BuildToolPalette(ToolPaletteHost* palette)
{
    if (!palette)
        return;
    if (!palette->endsWithSeparator())
        palette->addSeparator();
    const ToolPaletteServices& services = ToolPaletteServices::current();
    static_assert(std::size(kOwnTools) == std::extent_v<decltype(m_ownActions)>);
    for (std::size_t i = 0; i < std::size(kOwnTools); ++i)
        m_ownActions[i] = addPaletteTool(palette, kOwnTools[i].id, kOwnTools[i].penKind);
    m_palette = palette;
    connect(palette->object(), SIGNAL(actionTriggered(QAction*)), this, SLOT(OnToolPaletteTriggered(QAction*)),
            Qt::UniqueConnection);
    if (auto* w = qobject_cast<QWidget*>(palette->object()))
        for (QToolButton* b : w->findChildren<QToolButton*>())
            b->setMinimumSize(29, 29);
    Retranslate();
    if (services.registerShortcut)
        for (const OwnTool& t : kOwnTools)
            services.registerShortcut(toolActionById(t.id), QString::fromLatin1(t.hotKeyName),
                                      QKeySequence(QString::fromLatin1(t.hotKey)));
}

QAction* ToolFilter::addPaletteTool(ToolPaletteHost* palette, std::uint32_t toolId, std::uint32_t penKind,
                                    QObject* viewTool, bool intoPalette)
{
    const ToolPaletteServices& services = ToolPaletteServices::current();
    const QString iconName = toolIconName(int(toolId));
    auto* action = new QAction(services.icon ? services.icon(iconName) : QIcon(), QString(), this);
    action->setCheckable(true);
    action->setData(int(toolId));
    if (intoPalette)
        palette->addToolAction(action);
    ToolRecord record;
    record.action = action;
    record.toolId = toolId;
    record.penKind = penKind;
    record.viewTool = viewTool;
    m_tools.push_back(record);
    return action;
}

QString ToolFilter::toolNameOf(const QAction* action) const
{
    return action ? action->text() : ToolFilter::currentToolName();
}

void ToolFilter::OnToolPaletteTriggered(QAction* action)
{
    if (!action)
        return;
    ToolRecord* record = findToolByAction(action);
    if (action->isChecked() && record && record->penKind == PenKind::ResultBrush) {
        const bool have = readHaveResult() && m_jobMode == Job::ModeFull;
        if (!have) {
            if (record->toolId == ToolId::SnowBrush && AutoRunForBrush()) {
                StartEvaluation(true, false);
                waitIdle(QEventLoop::ExcludeUserInputEvents);
            } else {
                const QString title = QString::fromUtf8(ProductInfo::organizationName()) + QLatin1Char(' ') +
                                      QString::fromUtf8(ProductInfo::name());
                const char* disambiguation = record->toolId == ToolId::SnowBrush ? "Snow Brush" : "History Brush";
                FilterDialogs::current().warning(
                    view() ? view()->widget() : nullptr, title,
                    QCoreApplication::translate("Zelto::Document::Filters::ToolFilter", "No result, press Run.",
                                                disambiguation));
                action->setChecked(false);
                return;
            }
        }
    }
    if (m_jobKind == Job::KindPen)
        waitIdle(QEventLoop::ExcludeUserInputEvents);
    std::uint32_t chosenKind = PenKind::ViewTool;
    for (ToolRecord& t : m_tools) {
        if (t.action == action) {
            m_currentToolId = t.toolId;
            chosenKind = t.penKind;
        } else if (t.action) {
            t.action->setChecked(false);
        }
    }
    OnToolSelected(action->isChecked());
    QObject* tool = nullptr;
    if (action->isChecked()) {
        if (m_currentToolId == ToolId::Transform)
            return;
        if (chosenKind == PenKind::StrokeTool && m_host && m_host->btnShowStroke && !m_host->btnShowStroke->isChecked())
            m_host->btnShowStroke->setChecked(true);
        if (m_currentToolId == ToolId::Zoom)
            tool = view() ? view()->zoomTool() : nullptr;
        else if (m_currentToolId == ToolId::Hand)
            tool = view() ? view()->handTool() : nullptr;
        else
            tool = m_penViewTool;
    } else {
        m_currentToolId = 0;
    }
    if (FilterView* v = view()) {
        WorkSpace* ws = workSpace();
        v->setTool(ws && ws->document() ? tool : nullptr);
    }
}

void ToolFilter::OnToolSelected(bool checked)
{
    if (m_currentToolId == ToolId::HistoryBrush && checked) {
        m_penEditor->setCursorMode(6);
        m_penEditor->setCurrentPen(6);
    }
}

QString ToolFilter::currentToolName() const
{
    if (const OwnTool* t = ownTool(m_currentToolId))
        return QCoreApplication::translate("UndoRedo", t->text);
    return QString();
}

QString ToolFilter::toolIconName(int toolId) const
{
    if (const OwnTool* t = ownTool(std::uint32_t(toolId)))
        return QString::fromLatin1(t->icon);
    return QString();
}

QAction* ToolFilter::toolActionById(std::uint32_t id) const
{
    for (const ToolRecord& t : m_tools)
        if (t.toolId == id)
            return t.action;
    return nullptr;
}

ToolRecord* ToolFilter::findToolById(std::uint32_t id)
{
    for (ToolRecord& t : m_tools)
        if (t.toolId == id)
            return &t;
    return nullptr;
}

ToolRecord* ToolFilter::findToolByAction(QAction* action)
{
    for (ToolRecord& t : m_tools)
        if (t.action == action)
            return &t;
    return nullptr;
}

void ToolFilter::Retranslate()
{
    if (m_brushPopup) {
        auto tr = [](const char* text) { return QCoreApplication::translate("Zelto::Document::Filters::ToolFilter", text); };
        m_popupRows[0]->setTexts(tr("Pen size"), tr("PEN_SIZE_PARAM_HINT"));
        m_popupRows[1]->setTexts(tr("Hardness"), tr("PEN_HARDNESS_PARAM_HINT"));
        if (m_pen.cursorMode() != 7) {
            m_popupRows[3]->setTexts(tr("Strength"), tr("PEN_OPACITY_PARAM_HINT"));
        } else {
            m_popupRows[2]->setTexts(tr("Scatter Density"), tr("PEN_ScatterDensity_PARAM_HINT"));
            m_popupRows[3]->setTexts(tr("Scatter Opacity"), tr("PEN_ScatterOpacity_PARAM_HINT"));
        }
    }
    if (m_palette) {
        for (std::size_t i = 0; i < std::size(kOwnTools); ++i) {
            QAction* a = m_ownActions[i];
            if (!a)
                continue;
            a->setText(QCoreApplication::translate("UndoRedo", kOwnTools[i].text));
            a->setStatusTip(QCoreApplication::translate("DocumentTools", kOwnTools[i].tip));
        }
    }
    ThreadFilterUI::Retranslate();
}

QWidget* ToolFilter::PenContextPopup()
{
    FilterView* v = view();
    if (!v)
        return nullptr;
    const int slot = m_pen.currentPen();
    m_savedSize = m_pen.penSize(slot);
    m_pen.penParams(m_savedHardness, m_savedPressure, m_savedOpacity);
    const int saved[4] = {m_savedSize, m_savedHardness, m_savedPressure, m_savedOpacity};
    if (m_brushPopup) {
        for (int i = 0; i < 4; ++i)
            m_popupRows[i]->setValue(saved[i]);
    } else {
        auto* popup = new QWidget(v->widget(), Qt::Popup | Qt::FramelessWindowHint);
        popup->setMinimumWidth(230);
        popup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto* layout = new QVBoxLayout(popup);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->setSpacing(2);
        const ToolPaletteServices& services = ToolPaletteServices::current();
        const struct
        {
            int minimum, maximum, middle;
            const char* slot;
        } rows[4] = {{1, 1000, 100, SLOT(setPopupPenSize(int))},
                     {0, 100, 0, SLOT(setPopupHardness(int))},
                     {1, 100, 0, SLOT(setPopupPressure(int))},
                     {1, 100, 0, SLOT(setPopupOpacity(int))}};
        for (int i = 0; i < 4; ++i) {
            BrushParamRow* row = services.makeParamRow ? services.makeParamRow(popup) : new PlainParamRow(popup);
            row->setRange(rows[i].minimum, rows[i].maximum, rows[i].middle);
            row->setValue(saved[i]);
            connect(row->widget(), SIGNAL(finalizedValue(int)), this, rows[i].slot);
            layout->addWidget(row->widget());
            m_popupRows[i] = row;
        }
        if (!m_popupKeyFilter) {
            m_popupKeyFilter = new PopupKeyFilter(v->widget());
            connect(m_popupKeyFilter.data(), &PopupKeyFilter::accept, this, &ToolFilter::AcceptContextUI);
        }
        popup->installEventFilter(m_popupKeyFilter);
        m_brushPopup = popup;
    }
    const int mode = m_pen.cursorMode();
    if (mode == 7)
        m_popupRows[0]->setRange(50, 1000, 200);
    else
        m_popupRows[0]->setRange(1, 1000, 100);
    m_popupRows[1]->widget()->setVisible(mode == 6);
    m_popupRows[2]->widget()->setVisible(mode == 7);
    m_popupRows[3]->widget()->setVisible(mode == 6 || mode == 7);
    Retranslate();
    return m_brushPopup;
}

void ToolFilter::ExecContextUI()
{
    qWarning("ExecContextUI()\n");
    QWidget* popup = PenContextPopup();
    if (!popup)
        return;
    const QPoint pointer = QCursor::pos();
    const QSize size = popup->sizeHint().expandedTo(popup->minimumSize());
    QPoint pos = pointer - QPoint(2, 2);
    if (QScreen* screen = QGuiApplication::screenAt(pointer))
        pos = popupPosition(pointer, size, screen->availableGeometry());
    if (m_popupKeyFilter)
        m_popupKeyFilter->reset();
    popup->move(pos);
    popup->show();
    popup->activateWindow();
}

void ToolFilter::AcceptContextUI(bool ok)
{
    if (!ok) {
        m_penEditor->setPenSize(m_pen.currentPen(), m_savedSize);
        m_penEditor->setPenParams(m_savedHardness, m_savedPressure, m_savedOpacity);
    }
    if (m_brushPopup)
        m_brushPopup->hide();
}

void ToolFilter::setPopupPenSize(int n)
{
    m_penEditor->setPenSize(m_pen.currentPen(), n);
}

void ToolFilter::setPopupHardness(int n)
{
    m_penEditor->setHardness(m_pen.currentPen(), n);
}

void ToolFilter::setPopupPressure(int n)
{
    m_penEditor->setPressure(m_pen.currentPen(), n);
}

void ToolFilter::setPopupOpacity(int n)
{
    m_penEditor->setOpacity(m_pen.currentPen(), n);
}

} // namespace Zelto::Document::Filters
