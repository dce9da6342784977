#pragma once

// Drags the left button over the effect window's image view from one image
// point to another, as a person paints a stroke or draws a line with the
// current tool. False without a view.

#include "dataview/ImageWindow.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QTest>

#include <cmath>

namespace ViewDrag {

inline bool dragOnView(Zelto::DataView::ImageWindow* view, const QPointF& from, const QPointF& to)
{
    QWidget* gpu = view ? static_cast<QWidget*>(view->GetGPUWidget()) : nullptr;
    Zelto::GPU::FastViewport* viewport = view ? view->GetMasterViewport() : nullptr;
    if (!gpu || !viewport)
        return false;
    const auto corner = viewport->ViewportRect();
    const auto onWidget = [&](const QPointF& image) {
        const auto v = view->ImageToViewport({image.x(), image.y()});
        return QPoint(int(std::lround(v.x)) + corner.left, int(std::lround(v.y)) + corner.top);
    };
    const QPoint a = onWidget(from), b = onWidget(to);
    QTest::mouseMove(gpu, a);
    QTest::mousePress(gpu, Qt::LeftButton, Qt::NoModifier, a);
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        const QPoint p = a + (b - a) * i / kSteps;
        // QTest's own move does not carry the held button on every platform.
        QMouseEvent move(QEvent::MouseMove, p, gpu->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(gpu, &move);
        QTest::qWait(10);
    }
    QTest::mouseRelease(gpu, Qt::LeftButton, Qt::NoModifier, b);
    return true;
}

} // namespace ViewDrag
