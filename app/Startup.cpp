#include "Startup.h"

#include "document/panels/Panels.h"
#include "filters/Aurora.h"
#include "filters/Lightning.h"
#include "style/WidgetHooks.h"
#include "window/EffectTable.h"
#include "window/WindowSeams.h"

namespace Zelto {
namespace App {

namespace {

// Each effect the program has built registers its class here
// (Window::registerEffectClass<Effect>(id)); the effect list offers only
// those.
void registerEffects()
{
    using namespace Document::Filters;
    Window::registerEffectClass<Aurora>(Aurora::kEffectId);
    Window::registerEffectClass<Lightning>(Lightning::kEffectId);
    // The lightning names its table paramTable(), which the class template
    // does not look for.
    Window::setRegisteredParamTable(Lightning::kEffectId, Lightning::paramTable());
}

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
