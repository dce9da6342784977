#pragma once
// A GPU widget shown on the test display, with helpers to draw through its
// paint protocol and read the frame back.

#include "gpu/GPUCaps.h"
#include "gpu/GPUWidget.h"

#include <QApplication>
#include <QImage>


#include <gtest/gtest.h>

#include <functional>

namespace Zelto {
namespace GPU {
namespace Test {

inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "gpu_gl_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

class GLWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app();
        widget.reset(new GPUWidget);
        widget->resize(width, height);
        widget->show();
        QCoreApplication::processEvents();
        // The first paint makes the context.
        widget->grabFramebuffer();
        ASSERT_TRUE(widget->HasContext()) << widget->Caps()->ErrorText().toStdString();
    }
    void TearDown() override { widget.reset(); }

    // Paints one frame with draw inside PaintGPU (pixel projection set up)
    // and returns the frame.
    QImage frame(const std::function<void(GPUWidget&)>& draw)
    {
        auto test = QObject::connect(widget.get(), &GPUWidget::TestPaintGPU, [](bool, int* paints, int* present) {
            ++*paints;
            *present = 1;
        });
        auto paint = QObject::connect(widget.get(), &GPUWidget::PaintGPU, [&] {
            pixelProjection();
            draw(*widget);
        });
        QImage image = widget->grabFramebuffer();
        QObject::disconnect(test);
        QObject::disconnect(paint);
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    void pixelProjection();

    int width = 64, height = 48;
    std::unique_ptr<GPUWidget> widget;
};

}  // namespace Test
}  // namespace GPU
}  // namespace Zelto
