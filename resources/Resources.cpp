#include "resources/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the bundle's functions in the enclosing namespace,
// where they must have external linkage: these helpers live at global scope.
static void initIcons() { Q_INIT_RESOURCE(zeltolib_resources); }
static void initTranslations() { Q_INIT_RESOURCE(zeltolib_translations); }
static void initTrunks() { Q_INIT_RESOURCE(zeltolib_trunks); }
static void cleanupTrunks() { Q_CLEANUP_RESOURCE(zeltolib_trunks); }
static void initAurora() { Q_INIT_RESOURCE(zeltolib_aurora); }
static void cleanupAurora() { Q_CLEANUP_RESOURCE(zeltolib_aurora); }
static void initCumulus() { Q_INIT_RESOURCE(zeltolib_cumulus); }
static void cleanupCumulus() { Q_CLEANUP_RESOURCE(zeltolib_cumulus); }
static void initFire() { Q_INIT_RESOURCE(zeltolib_fire); }
static void cleanupFire() { Q_CLEANUP_RESOURCE(zeltolib_fire); }
static void initFrost() { Q_INIT_RESOURCE(zeltolib_frost); }
static void cleanupFrost() { Q_CLEANUP_RESOURCE(zeltolib_frost); }
static void initLightning() { Q_INIT_RESOURCE(zeltolib_lightning); }
static void cleanupLightning() { Q_CLEANUP_RESOURCE(zeltolib_lightning); }
static void initRainbow() { Q_INIT_RESOURCE(zeltolib_rainbow); }
static void cleanupRainbow() { Q_CLEANUP_RESOURCE(zeltolib_rainbow); }
static void initSun() { Q_INIT_RESOURCE(zeltolib_sun); }
static void cleanupSun() { Q_CLEANUP_RESOURCE(zeltolib_sun); }
static void initIce() { Q_INIT_RESOURCE(zeltolib_ice); }
static void cleanupIce() { Q_CLEANUP_RESOURCE(zeltolib_ice); }
static void initNightSky() { Q_INIT_RESOURCE(zeltolib_nightsky); }
static void cleanupNightSky() { Q_CLEANUP_RESOURCE(zeltolib_nightsky); }
static void initRain() { Q_INIT_RESOURCE(zeltolib_rain); }
static void cleanupRain() { Q_CLEANUP_RESOURCE(zeltolib_rain); }
static void initSnow() { Q_INIT_RESOURCE(zeltolib_snow); }
static void cleanupSnow() { Q_CLEANUP_RESOURCE(zeltolib_snow); }
static void initWater() { Q_INIT_RESOURCE(zeltolib_water); }
static void cleanupWater() { Q_CLEANUP_RESOURCE(zeltolib_water); }
static void cleanupIcons() { Q_CLEANUP_RESOURCE(zeltolib_resources); }
static void cleanupTranslations() { Q_CLEANUP_RESOURCE(zeltolib_translations); }

namespace Zelto::Resources {

void registerBundles()
{
    initIcons();
    initTranslations();
    initTrunks();
    initAurora();
    initLightning();
    initCumulus();
    initFire();
    initFrost();
    initRainbow();
    initSun();
    initIce();
    initNightSky();
    initRain();
    initSnow();
    initWater();
}

void unregisterBundles()
{
    cleanupAurora();
    cleanupLightning();
    cleanupCumulus();
    cleanupFire();
    cleanupFrost();
    cleanupRainbow();
    cleanupSun();
    cleanupIce();
    cleanupNightSky();
    cleanupRain();
    cleanupSnow();
    cleanupWater();
    cleanupTrunks();
    cleanupTranslations();
    cleanupIcons();
}

} // namespace Zelto::Resources
