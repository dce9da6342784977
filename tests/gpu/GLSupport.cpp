#include "gpu/GLFixture.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_1_1>

namespace Zelto {
namespace GPU {
namespace Test {

void GLWidgetTest::pixelProjection()
{
    auto* f = QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_1_1>();
    f->initializeOpenGLFunctions();
    f->glViewport(0, 0, widget->width(), widget->height());
    f->glMatrixMode(GL_PROJECTION);
    f->glLoadIdentity();
    f->glOrtho(0, widget->width(), widget->height(), 0, -1, 1);
    f->glMatrixMode(GL_MODELVIEW);
    f->glLoadIdentity();
}

}  // namespace Test
}  // namespace GPU
}  // namespace Zelto
