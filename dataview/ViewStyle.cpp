#include "dataview/ViewStyle.h"

namespace Zelto {
namespace DataView {
namespace ViewStyle {

namespace {
Hooks g_hooks;
}

void setHooks(const Hooks& hooks)
{
    g_hooks = hooks;
}

double scaleFactor()
{
    return g_hooks.scaleFactor ? g_hooks.scaleFactor() : 1.0;
}

QColor customColor(int role, const QColor& fallback)
{
    return g_hooks.customColor ? g_hooks.customColor(role, fallback) : fallback;
}

bool isModern()
{
    return g_hooks.isModern && g_hooks.isModern();
}

QCursor cursor(const char* name, int hotX, int hotY, const QSize& size)
{
    return g_hooks.cursor ? g_hooks.cursor(name, hotX, hotY, size) : QCursor(Qt::ArrowCursor);
}

}  // namespace ViewStyle
}  // namespace DataView
}  // namespace Zelto
