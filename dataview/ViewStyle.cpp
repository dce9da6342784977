#include "dataview/ViewStyle.h"

#include <mutex>

// The cursor pictures of the rulers and the guide tool live in this static
// library; Q_INIT_RESOURCE must be called at global scope.
static void initViewCursors()
{
    Q_INIT_RESOURCE(view_cursors);
}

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

void registerCursorPictures()
{
    static std::once_flag once;
    std::call_once(once, [] { initViewCursors(); });
}

QCursor cursor(const char* name, int hotX, int hotY, const QSize& size)
{
    registerCursorPictures();
    return g_loader ? g_loader(name, hotX, hotY, size) : QCursor(Qt::ArrowCursor);
}

}  // namespace ViewStyle
}  // namespace DataView
}  // namespace Zelto
