#include "Startup.h"

#include "document/panels/Panels.h"
#include "filters/aurora/Aurora.h"
#include "filters/clouds/Cumulus.h"
#include "filters/lightning/Lightning.h"
#include "style/WidgetHooks.h"
#include "filters/EffectTable.h"
#include "window/WindowSeams.h"

namespace Zelto {
namespace App {

namespace {

// Each effect the program has built registers its class here
// (Document::Filters::registerEffectClass<Effect>(id)); the effect list offers only
// those.
void registerEffects()
{
    using namespace Document::Filters;
    Document::Filters::registerEffectClass<Aurora>(Aurora::kEffectId);
    Document::Filters::registerEffectClass<Lightning>(Lightning::kEffectId);
    Document::Filters::registerEffectClass<Cumulus>(Cumulus::kEffectId);
    // The lightning names its table paramTable(), which the class template
    // does not look for.
    Document::Filters::setRegisteredParamTable(Lightning::kEffectId, Lightning::paramTable());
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
