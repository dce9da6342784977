#include "dataview/ViewStyle.h"

namespace Zelto {
namespace DataView {
namespace ViewStyle {

namespace {
CursorLoader g_loader = nullptr;
}

void setCursorLoader(CursorLoader loader)
{
    g_loader = loader;
}

QCursor cursor(const char* name, int hotX, int hotY, const QSize& size)
{
    return g_loader ? g_loader(name, hotX, hotY, size) : QCursor(Qt::ArrowCursor);
}

}  // namespace ViewStyle
}  // namespace DataView
}  // namespace Zelto
