#include "Startup.h"

#include "cmm/ProfileManager.h"
#include "datastorage/ColorExchange.h"
#include "document/panels/Panels.h"
#include "filters/files/EffectTable.h"
#include "filters/aurora/Aurora.h"
#include "filters/clouds/Cumulus.h"
#include "filters/fire/Fire.h"
#include "filters/frost/Frost.h"
#include "filters/ice/Ice7.h"
#include "filters/lightning/Lightning.h"
#include "filters/rainbow/Rainbow.h"
#include "filters/sun/Sun.h"
#include "filters/nightsky/NightSky.h"
#include "filters/rain/Rain.h"
#include "filters/snow/Snow.h"
#include "filters/water/Water.h"
#include "gui/ScreenColors.h"
#include "style/WidgetHooks.h"
#include "window/WindowSeams.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace Zelto {
namespace App {

namespace {

// Each effect the program has built registers its class here
// (registerEffectClass<Effect>(id)); the effect list offers only those.
void registerEffects()
{
    using namespace Document::Filters;
    registerEffectClass<Aurora>(Aurora::kEffectId);
    registerEffectClass<Lightning>(Lightning::kEffectId);
    registerEffectClass<Cumulus>(Cumulus::kEffectId);
    registerEffectClass<Fire>(Fire::kEffectId);
    registerEffectClass<Frost>(Frost::kEffectId);
    registerEffectClass<Rainbow>(Rainbow::kEffectId);
    registerEffectClass<Ice7>(Ice7::kEffectId);
    registerEffectClass<NightSky>(NightSky::kEffectId);
    registerEffectClass<Rain>(Rain::kEffectId);
    // The lightning names its table paramTable(), which the class template
    // does not look for.
    setRegisteredParamTable(Lightning::kEffectId, Lightning::paramTable());
    registerEffectClass<Sun>(Sun::kEffectId);
    registerEffectClass<Snow>(Snow::kEffectId);
    registerEffectClass<Water>(Water::kEffectId);
}

// The colour widgets paint in the profile of their screen, as the image
// view does: sRGB pixels into the profile the manager holds for that screen.
bool toScreenProfile(const QWidget* widget, QRgb* pixels, int count)
{
    using DataStorage::cManagerCMM_Profile;
    cManagerCMM_Profile* manager = cManagerCMM_Profile::instance();
    if (!manager || !pixels || count <= 0)
        return false;
    const int screen = widget ? QGuiApplication::screens().indexOf(widget->screen()) : 0;
    const DataStorage::ProfileRef profile(
        manager->findProfile(cManagerCMM_Profile::screenProfileName(std::max(screen, 0))).get());
    if (!profile)
        return false;
    const DataStorage::PixelFormat bgra;
    const DataStorage::RowConverterRef conversion = DataStorage::makeColorConversion(
        bgra, DataStorage::ProfileRef(), bgra, profile, DataStorage::kColorDefaultOption,
        DataStorage::kColorDefaultOption, DataStorage::kTransformNoPrecalculation);
    if (!conversion)
        return false;
    const std::vector<QRgb> source(pixels, pixels + count);
    conversion->convert(source.data(), pixels, count);
    return true;
}

} // namespace

void registerSeams()
{
    Style::registerWidgetHooks();
    GUI::setScreenColorConverter(&toScreenProfile);
    Document::registerPanels();
    Window::registerFilterSeams();
    registerEffects();
}

} // namespace App
} // namespace Zelto
