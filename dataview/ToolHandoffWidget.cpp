#include "dataview/ToolHandoffWidget.h"

#include "dataview/ImageWindow.h"
#include "gpu/GPUWidget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace Zelto {
namespace DataView {

void ToolHandoffWidget::forwardMouse(QMouseEvent* e)
{
    GPU::GPUWidget* gpu = window ? window->GetGPUWidget() : nullptr;
    if (!gpu)
        return;
    const QPoint global = e->screenPos().toPoint();
    QMouseEvent forwarded(e->type(), QPointF(gpu->mapFromGlobal(global)), QPointF(global), e->button(), e->buttons(),
                          e->modifiers());
    QCoreApplication::sendEvent(gpu, &forwarded);
}

void ToolHandoffWidget::forwardKey(QKeyEvent* e)
{
    GPU::GPUWidget* gpu = window ? window->GetGPUWidget() : nullptr;
    if (!gpu)
        return;
    QKeyEvent forwarded(e->type(), e->key(), e->modifiers(), QString(), false, 1);
    QCoreApplication::sendEvent(gpu, &forwarded);
}

void ToolHandoffWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !window)
        return;
    AbstractTool* tool = BeginHandoff(e);
    if (!tool)
        return;
    handingOff = true;
    if (window->IsTemporaryActive())
        window->SetTemporaryTool(nullptr);
    window->SetTemporaryTool(tool);
    forwardMouse(e);
}

void ToolHandoffWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (handingOff)
        forwardMouse(e);
}

void ToolHandoffWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !handingOff)
        return;
    handingOff = false;
    setCursor(Qt::ArrowCursor);
    forwardMouse(e);
}

void ToolHandoffWidget::leaveEvent(QEvent*)
{
    if (!handingOff)
        return;
    // The tool is owed its release even when the pointer leaves mid-drag.
    const QPoint global = QCursor::pos();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(mapFromGlobal(global)), QPointF(global), Qt::LeftButton,
                        QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
    mouseReleaseEvent(&release);
}

void ToolHandoffWidget::keyPressEvent(QKeyEvent* e)
{
    forwardKey(e);
}

void ToolHandoffWidget::keyReleaseEvent(QKeyEvent* e)
{
    forwardKey(e);
}

}  // namespace DataView
}  // namespace Zelto
