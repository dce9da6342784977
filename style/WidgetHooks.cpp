#include "style/WidgetHooks.h"

#include "gui/GuiStyle.h"
#include "style/StyleBase.h"
#include "style/StyleIcons.h"
#include "style/StyleImages.h"

namespace Zelto {
namespace Style {

namespace {

QColor skinColor(int role, const QColor& fallback) { return customColor(role, fallback); }

// The widgets ask by prefix alone; the engine picks the size.
QIcon skinIcon(const QString& prefix) { return iconByPrefix(prefix); }

} // namespace

void registerWidgetHooks()
{
    GUI::SkinSeams seams;
    seams.scale = &scaleFactor;
    seams.customColor = &skinColor;
    seams.buttonIcons = &setButtonIcons;
    seams.icon = &skinIcon;
    seams.modern = &isModern;
    seams.dialogFlags = &dialogWindowFlags;
    seams.fakeDisabled = &setFakeDisabled;
    seams.cursor = &cursor;
    GUI::setSkinSeams(seams);
}

} // namespace Style
} // namespace Zelto
