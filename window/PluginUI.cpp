#include "window/PluginUI.h"

#include "window/AppSettings.h"
#include "window/CommandTexts.h"
#include "filters/files/EffectTable.h"
#include "window/HotKeys.h"
#include "window/News.h"
#include "window/NewsWidgets.h"
#include "window/WindowViews.h"

#include "dataview/ImageWindow.h"
#include "dataview/MultiViewport.h"
#include "dataview/Navigator.h"
#include "dataview/Ruler.h"
#include "document/model/WorkSpace.h"
#include "gpu/FastViewport.h"
#include "gui/PopupDialog.h"
#include "gui/Rollup.h"
#include "gui/ToolPalette.h"
#include "gui/WheelFocus.h"
#include "kernel/ProductInfo.h"
#include "kernel/ZeltoApplication.h"
#include "platform/Alert.h"
#include "style/Scaling.h"
#include "style/Style.h"
#include "style/StyleBase.h"
#include "style/StyleIcons.h"
#include "style/StyleTypes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

#include <new>

namespace Zelto {
namespace Window {

using Document::Filters::effectShortName;

namespace {

void trace(const char* text) { qWarning("%s\n", text); }

} // namespace

void PluginUI::create(void* storage, QWidget* parent, Glue::FilterRecord* record, int16_t* result)
{
    new (storage) PluginUI(parent, record, result);
}

PluginUI::PluginUI(QWidget* parent, Glue::FilterRecord* record, int16_t* resultCode)
    : GUI::ZeltoMainWindow(parent)
    , actions(std::make_unique<VerdalineActionSet>(this, 1))
    , filterRecord(record)
    , result(resultCode)
    , workSpace(std::make_unique<Document::WorkSpace>(QThread::NormalPriority, true))
    , news(std::make_unique<GUI::Notifications>())
{
    controls.source = &controls.sourcePyramid;
    *result = Glue::ResultUserCancelled;
    trace("PU.1");

    // Installed before the widgets exist, so they are made in that skin.
    Style::applyStoredSkin();

    buildWindow();
    trace("PU.99");
}

void PluginUI::buildWindow()
{
    ui.setupUi(this);
    setCentralWidget(ui.centralWidget_plugin);
    ui.stackedMainView->setCurrentWidget(ui.pageMainView);
    trace("PU.2");

    if (appSetting(QStringLiteral("geometry")).isValid())
        restoreGeometry(appSetting(QStringLiteral("geometry")).toByteArray());
    autoRun = appSetting(QStringLiteral("AutoRunMode"), false).toBool();
    selectionMode = appSetting(QStringLiteral("SelectionMode"), false).toBool();

    controls.window = this;
    controls.comboPresets = ui.comboPresets;
    controls.savePreset = ui.savePreset;
    controls.deletePreset = ui.deletePreset;
    controls.resetParam = ui.resetParam;
    controls.btnShowStroke = ui.btnShowStroke;
    controls.btnBefore = ui.btnBefore;
    controls.btnAfter = ui.btnAfter;

    workSpace->setUndoLevels(appSetting(QStringLiteral("undoCount"), 25).toInt());

    // Top bar: docked at the top; unlocked it pops over the window.
    addDockWidget(Qt::TopDockWidgetArea, ui.topRollup);
    const bool locked = appSetting(QStringLiteral("Topbar/LockPanel"), true).toBool();
    const bool expanded = appSetting(QStringLiteral("Topbar/isExpanded"), true).toBool();
    ui.topRollup->setSide(GUI::RollupBar::SideTop);
    ui.topRollup->setExternalButtons(ui.btnTopbarMini, ui.btnTopbarMaxi);
    ui.topRollup->setContent(ui.serviceTopPanel);
    ui.topRollup->setPopupMode(!locked);
    ui.topRollup->setExpanded(locked || expanded);

    workSpace->setThumbnailsEnabled(false);

    // Navigator box.
    ui.mainNavigator->SetCaptionVisible(false);
    ui.boxNavigator->container()->setContentsMargins(0, 6, 0, 3);
    ui.boxNavigator->setText(tr("Navigator"));
    ui.boxNavigator->doExpand(appSetting(QStringLiteral("boxNavgExpanded"), true).toBool(), false);

    Style::makeSeparatorLine(ui.lineHints, true);
    Style::makeSeparatorLine(ui.lineHints2, true);
    Style::makeSeparatorLine(ui.lineMiddle, true);
    Style::setIgnoreScale(ui.topLine, true, false);
    Style::setButtonIcon(ui.PLtextInfo->verticalScrollBar(), "ScrollMidi");
    Style::setButtonIcon(ui.PLtextInfo2->verticalScrollBar(), "ScrollMidi");

    ui.checkAutoRun->setChecked(autoRun);
    connect(ui.checkAutoRun, &QCheckBox::clicked, this, &PluginUI::OnAutoRunClicked);
    auto* tabs = new QButtonGroup(this);
    tabs->setExclusive(true);
    tabs->addButton(ui.btnBefore);
    tabs->addButton(ui.btnAfter);
    connect(ui.btnBefore, &QPushButton::clicked, this, qOverload<>(&PluginUI::setBefore));
    connect(ui.btnAfter, &QPushButton::clicked, this, qOverload<>(&PluginUI::setAfter));

    trace("PU.3");
    const struct {
        QToolButton* button;
        const char* icon;
    } icons[] = {{ui.btnLink, "topbar/click_me"},       {ui.btnFileLoad, "topbar/open"},
                 {ui.btnFileSave, "topbar/save"},        {ui.btnPrint, "topbar/print"},
                 {ui.btnNewImage, "topbar/newdoc"},      {ui.btnLoadPreset, "topbar/load_preset"},
                 {ui.btnSavePreset, "topbar/save_preset"}, {ui.btnStrokeLoad, "topbar/load_outlines"},
                 {ui.btnStrokeSave, "topbar/save_outlines"}, {ui.btnShowStroke, "topbar/strokes"},
                 {ui.btnUndo, "topbar/undo"},            {ui.btnRedo, "topbar/redo"},
                 {ui.btnRun, "topbar/run"},              {ui.btnOK, "topbar/ok"},
                 {ui.btnHelp, "topbar/help"},            {ui.btnInfo, "topbar/info"},
                 {ui.btnOption, "topbar/settings"}};
    for (const auto& i : icons)
        Style::setButtonIcons(i.button, i.icon, "None", QSize(-1, -1));

    // Commands shared with the menu bar.
    actions->createActions();
    connect(ui.btnLink, &QToolButton::clicked, this, &PluginUI::launchLink);
    actions->connectTriggered(actions->applyAction(), ui.btnOK, this, SLOT(saveChanges()));
    ui.btnRun->setCheckable(true);
    actions->connectTriggered(actions->runAction(), ui.btnRun, this, SLOT(runFilter()));
    ActionSet::bindToolButton(actions->aboutAction(), ui.btnInfo);
    ActionSet::bindToolButton(actions->helpAction(), ui.btnHelp);
    actions->connectTriggered(actions->preferencesAction(), ui.btnOption, this, SLOT(showOption()));

    connect(ui.btnLoadPreset, &QToolButton::clicked, this, &PluginUI::my_btnLoadPreset_clicked);
    connect(ui.btnSavePreset, &QToolButton::clicked, this, &PluginUI::my_btnSavePreset_clicked);
    connect(ui.btnStrokeLoad, &QToolButton::clicked, this, &PluginUI::my_btnStrokeLoad_clicked);
    connect(ui.btnStrokeSave, &QToolButton::clicked, this, &PluginUI::my_btnStrokeSave_clicked);
    for (QWidget* hidden : {ui.btnNewImage, ui.btnFileLoad, ui.btnFileSave, ui.btnPrint})
        hidden->hide();
    actions->applyAction()->setEnabled(true);
    ui.btnStrokeLoad->setEnabled(true);
    ui.btnStrokeSave->setEnabled(true);
    connect(ui.btnShowStroke, &QToolButton::toggled, this, [this](bool) { OnShowStrokes(); });
    connect(ui.btnUndo, &QToolButton::clicked, this, &PluginUI::Undo);
    connect(ui.btnRedo, &QToolButton::clicked, this, &PluginUI::Redo);

    registerHotKeys();

    trace("PU.7");
    ui.stackedParams->setCurrentIndex(0);
    ui.frameRight->setFixedWidth(310);
    ui.stackedParams->setMaximumWidth(310);
    ui.stackedParams->setMinimumWidth(290);

    views = std::make_unique<WindowViews>(ui.mainView, ui.mainNavigator, *workSpace);
    views->connectSource(&controls.sourcePyramid);
    if (selectionMode)
        views->setBorderColor(
            QColor::fromRgba(appSetting(QStringLiteral("SelectionColor"), 0x66FF0000u).toUInt()));

    trace("PU.9");
    connect(workSpace.get(), &Document::WorkSpace::WorkSpaceBusyChanged, this, &PluginUI::OnWorkSpaceBusyChanged);
    connect(workSpace.get(), &Document::WorkSpace::WorkSpaceChanges, this, &PluginUI::OnWorkSpaceChanges);
    ui.btnUndo->setEnabled(workSpace->canUndo());
    ui.btnRedo->setEnabled(workSpace->canRedo());
    trace("PU.10");

    fillEffectList();
    connect(ui.comboEffect, qOverload<int>(&QComboBox::activated), this, qOverload<int>(&PluginUI::OnEffectChanged));
    // A wheel turn passing over the effect or preset list would switch it
    // and drop the unapplied result or the edited values.
    GUI::takeWheelOnlyWithFocus(ui.presetBlock);
    trace("PU.11");

    // News.
    newsButton = new GUI::NewsButton(this);
    newsButton->setFocusPolicy(Qt::NoFocus);
    newsPopup = new GUI::PopupDialog(this);
    newsPopup->setDelayedClose();
    auto* newsLayout = new QVBoxLayout(newsPopup);
    newsLayout->setContentsMargins(1, 1, 5, 5);
    newsLayout->addWidget(news->widget(newsPopup));
    connect(newsButton, &QToolButton::pressed, this, &PluginUI::onNotificationsPressed);
    connect(news.get(), &GUI::Notifications::stateChanged, newsButton, &GUI::NewsButton::setState);
    ui.rightButtonsLayout->addWidget(newsButton);

    if (!openHostDocument()) {
        Platform::showAlert(ProductInfo::name(),
                            QCoreApplication::translate("PluginUI", "Error loading image data from host application")
                                .toStdString());
        *result = Glue::ResultUserCancelled;
        trace("PU.10a");
        throw "getFromHost";
    }

    trace("PU.12");
    OnEffectChanged(ui.comboEffect->currentIndex(), false);
    setBefore(true);
    applyHintsPlacement();
    ZeltoApplication* app = ZeltoApplication::instance();
    setLang(app ? app->language() : interfaceLanguage());
    if (app)
        connect(app, &ZeltoApplication::languageChanged, this, &PluginUI::setLang);

    Style::applyStoredUiScale();
    applySkinColors();
    qApp->installEventFilter(this);
}

void PluginUI::registerHotKeys()
{
    HotKeys& keys = HotKeys::instance();
    // One window per process: entries of an earlier window point at its
    // destroyed actions.
    keys.clear();
    keys.append(std::make_unique<HotKeys::Entry>(ui.btnHelp, "Help", actions->helpAction()));
    keys.append(std::make_unique<HotKeys::Entry>(ui.btnInfo, "About", actions->aboutAction()));
    keys.append(std::make_unique<HotKeys::Entry>(ui.btnOK, "Save image", actions->applyAction()));
    keys.append(std::make_unique<HotKeys::Entry>(ui.btnRun, "Run", actions->runAction()));
    keys.append(std::make_unique<HotKeys::Entry>(
        "Zoom In",
        QList<QKeySequence>{QKeySequence(Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                            QKeySequence(Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        this, SLOT(zoomIn())));
    keys.append(std::make_unique<HotKeys::Entry>(
        "Zoom Out",
        QList<QKeySequence>{QKeySequence(Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Minus),
                            QKeySequence(Qt::Key_Underscore), QKeySequence(Qt::CTRL | Qt::Key_Underscore)},
        this, SLOT(zoomOut())));
    keys.append(std::make_unique<HotKeys::Entry>(ui.btnUndo, "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)));
    keys.append(std::make_unique<HotKeys::Entry>(ui.btnRedo, "Redo", QKeySequence(Qt::CTRL | Qt::Key_Y)));
    keys.append(std::make_unique<HotKeys::Entry>(ui.btnOption, "Show options", QKeySequence(Qt::ALT | Qt::Key_P)));
    keys.installShortcuts(this);
}

void PluginUI::setLang(const QString& lang)
{
    trace("PUI.sl+");
    if (lang.isEmpty())
        return;
    ui.retranslateUi(this);
    const struct {
        QToolButton* button;
        int command;
    } commands[] = {{ui.btnLink, CmdHomePage}, {ui.btnFileLoad, CmdLoadImage}, {ui.btnFileSave, CmdSaveImage},
                    {ui.btnPrint, CmdPrint},   {ui.btnUndo, CmdUndo},         {ui.btnRedo, CmdRedo},
                    {ui.btnRun, CmdRun},       {ui.btnOK, CmdApply},          {ui.btnInfo, CmdAbout},
                    {ui.btnHelp, CmdHelp},     {ui.btnOption, CmdPreferences}};
    for (const auto& c : commands)
        setCommonText(c.button, c.command);
    const QString start = hintForDarkBox(QCoreApplication::translate("PluginUI", "startTEXT"));
    ui.PLtextInfo->setHtml(start);
    ui.PLtextInfo2->setHtml(start);
    updateTitle();
    ui.boxNavigator->setText(QCoreApplication::translate("Zelto::DataView::Navigator", "Navigator"));
    ui.boxNavigator->setStatusTip(QCoreApplication::translate("Zelto::DataView::Navigator", "NAVIGATOR_HINT"));
    for (int row = 0; row < ui.comboEffect->count(); ++row) {
        if (ui.comboEffect->itemText(row).isEmpty())
            continue;
        if (const char* name = effectShortName(ui.comboEffect->itemData(row).toInt()))
            ui.comboEffect->setItemText(row, QCoreApplication::translate("PluginUIClass", name));
    }
    if (effect)
        effect->Retranslate();
    if (newsButton)
        newsButton->retranslateUi();
    HotKeys::instance().retranslateTooltips();
    trace("PUI.sl-");
}

void PluginUI::applyHintsPlacement()
{
    const QString where = appSetting(QStringLiteral("showHints"), QStringLiteral("right")).toString();
    hintsPlacement = where == QLatin1String("right") ? 0 : where == QLatin1String("left") ? 1 : 2;
    ui.PLtextInfo->setVisible(hintsPlacement == 0);
    ui.lineHints->setVisible(hintsPlacement == 0);
    // The box lies under the scrolled panel: without its hints it would keep
    // an empty strip there.
    ui.frameHints->setVisible(hintsPlacement == 0);
    ui.PLtextInfo2->setVisible(hintsPlacement == 1);
    ui.lineHints2->setVisible(hintsPlacement == 1);
}

void PluginUI::applySkinColors()
{
    QPalette palette = QApplication::style()->standardPalette();
    QPalette hints = palette;
    hints.setColor(QPalette::Base, Style::customColor(41, QColor(0x88, 0x88, 0x88)));
    hints.setColor(QPalette::Text, Style::customColor(40, Qt::white));
    ui.PLtextInfo->setPalette(hints);
    ui.PLtextInfo2->setPalette(hints);

    const QBrush topBrush(Style::customColor(60, palette.color(QPalette::Window)));
    ui.topRollup->setBackgrounds(topBrush, topBrush);

    QPalette line = ui.topLine->palette();
    line.setColor(QPalette::Dark, palette.color(QPalette::Active, QPalette::Midlight));
    line.setColor(QPalette::Light, palette.color(QPalette::Window));
    ui.topLine->setPalette(line);

    if (views)
        views->setRulerColors(Style::customColor(49, Qt::white), Style::customColor(50, Qt::black),
                              Style::customColor(51, QColor(0x88, 0x88, 0x88)));

    ui.serviceTopPanel->setFixedHeight(QApplication::style()->pixelMetric(Style::customMetric(19)));
}

Glue::PluginUiHooks PluginUI::hooks()
{
    Glue::PluginUiHooks h;
    h.windowSize = sizeof(PluginUI);
    h.windowAlign = alignof(PluginUI);
    h.createWindow = [](void* storage, Glue::FilterRecord* record, int16_t* result) {
        create(storage, nullptr, record, result);
    };
    h.windowWidget = [](void* storage) -> QWidget* { return static_cast<PluginUI*>(storage); };
    h.destroyWindow = [](void* storage) { static_cast<PluginUI*>(storage)->~PluginUI(); };
    return h;
}

} // namespace Window
} // namespace Zelto
