#include "Startup.h"

#include "document/panels/Panels.h"
#include "style/WidgetHooks.h"

namespace Zelto {
namespace App {

void registerSeams()
{
    Style::registerWidgetHooks();
    Document::registerPanels();
}

} // namespace App
} // namespace Zelto
