#include "Startup.h"

#include "document/panels/Panels.h"
#include "style/WidgetHooks.h"
#include "window/EffectTable.h"
#include "window/WindowSeams.h"

namespace Zelto {
namespace App {

namespace {

// Each effect the program has built registers its class here
// (Window::registerEffectClass<Effect>(id)); the effect list offers only
// those.
void registerEffects() {}

} // namespace

void registerSeams()
{
    Style::registerWidgetHooks();
    Document::registerPanels();
    Window::registerFilterSeams();
    registerEffects();
}

} // namespace App
} // namespace Zelto
