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
static void initLightning() { Q_INIT_RESOURCE(zeltolib_lightning); }
static void cleanupLightning() { Q_CLEANUP_RESOURCE(zeltolib_lightning); }
static void initRain() { Q_INIT_RESOURCE(zeltolib_rain); }
static void cleanupRain() { Q_CLEANUP_RESOURCE(zeltolib_rain); }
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
    initRain();
}

void unregisterBundles()
{
    cleanupAurora();
    cleanupLightning();
    cleanupCumulus();
    cleanupRain();
    cleanupTrunks();
    cleanupTranslations();
    cleanupIcons();
}

} // namespace Zelto::Resources
