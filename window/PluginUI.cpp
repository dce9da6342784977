#include "window/PluginUI.h"

#include "RPC/EntryPoint.h"
#include "RPC/HostBridge.h"
#include "datastorage/region/QtImage.h"
#include "kernel/ProductInfo.h"
#include "platform/Alert.h"
#include "style/Style.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <new>

namespace Zelto::Window {

using namespace Zelto::DataStorage;

namespace {
constexpr int kPreviewSize = 640;

void alert(const char* text) { Platform::showAlert(ProductInfo::name(), text); }
} // namespace

void PluginUI::create(void* storage, QWidget* parent, Glue::FilterRecord* record, int16_t* result)
{
    new (storage) PluginUI(parent, record, result);
}

PluginUI::PluginUI(QWidget* parent, Glue::FilterRecord* record, int16_t* result)
    : QWidget(parent), m_record(record), m_result(result), m_selection(1, 1, ElemU8)
{
    *m_result = Glue::ResultUserCancelled;
    Style::applyWindowStyle();
    buildUi();
    if (!loadFromHost()) {
        *m_result = Glue::ResultUserCancelled;
        alert("Error loading image data from host application");
    }
    setWindowTitle(m_title.isEmpty() ? QString::fromUtf8(ProductInfo::name())
                                     : QStringLiteral("%1 - %2").arg(m_title, QString::fromUtf8(ProductInfo::name())));
    m_apply->setEnabled(m_loaded);
    showPreview();
}

PluginUI::~PluginUI() = default;

void PluginUI::buildUi()
{
    auto* layout = new QVBoxLayout(this);
    m_preview = new QLabel(this);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(160, 120);
    layout->addWidget(m_preview, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_apply = new QPushButton(tr("Apply"), this);
    m_apply->setDefault(true);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    layout->addLayout(buttons);
    connect(m_apply, &QPushButton::clicked, this, &PluginUI::apply);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
}

bool PluginUI::loadFromHost()
{
    m_loaded = false;
    m_title = HostBridge::documentTitle();
    const PixelFormat format = HostBridge::hostPixelFormat(true);
    const Rect whole = HostBridge::wholeSize();
    if (format.count == 0 || whole.isEmpty())
        return false;
    PixelPlane plane(format, QSize(whole.width(), whole.height()));
    for (auto id = firstChannelId(format.channelMask()); id; ++id) {
        DataChannel* channel = plane.channelRW(*id);
        if (!channel || !HostBridge::loadPlane(*channel, int(*id), whole))
            return false;
    }
    if (HostBridge::hasSelectionMask()) {
        DataChannel mask(1, 1, ElemU8);
        Rect bounds;
        if (!HostBridge::loadMask(mask, whole, bounds, false))
            return false;
        m_selection.swap(mask);
        m_selectionBounds = bounds;
    }
    m_image.swap(plane);
    m_loaded = true;
    return true;
}

bool PluginUI::writeBack()
{
    const PixelFormat format = HostBridge::hostPixelFormat(false);
    const Rect whole = HostBridge::wholeSize();
    bool ok = m_loaded && format.count > 0;
    for (auto id = firstChannelId(ok ? format.channelMask() : 0u); id && ok; ++id) {
        const DataChannel* channel = m_image.channel(*id);
        ok = channel && HostBridge::putChannel(*channel, int(*id), whole);
    }
    if (!ok) {
        alert("Error saving image data back to host application");
        *m_result = Glue::ResultUserCancelled;
        return false;
    }
    *m_result = 0;
    return true;
}

void PluginUI::apply()
{
    m_apply->setEnabled(false);
    writeBack();
    close();
}

void PluginUI::showPreview()
{
    QImage preview;
    if (m_loaded && RegionOps::planeThumbnail(preview, m_image, kPreviewSize) && !preview.isNull())
        m_preview->setPixmap(QPixmap::fromImage(preview));
    else
        m_preview->setText(m_loaded ? tr("No preview for this image mode") : tr("No image"));
}

void PluginUI::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_autopilotDone)
        return;
    const Glue::UiAutopilot pilot = Glue::uiAutopilot();
    if (pilot == Glue::UiAutopilot::Off)
        return;
    m_autopilotDone = true;
    if (pilot == Glue::UiAutopilot::Apply && m_loaded)
        QTimer::singleShot(0, this, &PluginUI::apply);
    else
        QTimer::singleShot(0, this, &QWidget::close);
}

void PluginUI::closeEvent(QCloseEvent* event)
{
    event->accept();
    QCoreApplication::quit();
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

} // namespace Zelto::Window
