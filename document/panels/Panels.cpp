#include "Panels.h"

#include "CombinerUI.h"
#include "ShapesLayerUI.h"

namespace Zelto {
namespace Document {

void registerPanels()
{
    registerCombinerPanel();
    registerShapesPanel();
}

} // namespace Document
} // namespace Zelto
