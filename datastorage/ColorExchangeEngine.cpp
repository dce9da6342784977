#include "datastorage/ColorExchangeEngine.h"

#include <atomic>

namespace Zelto {
namespace DataStorage {

namespace {
// Each hook is published on its own; registration happens once at start-up,
// but readers on worker threads must never see a torn pointer.
std::atomic<decltype(ColorEngineHooks::profileColorSpace)> g_colorSpace{nullptr};
std::atomic<decltype(ColorEngineHooks::defaultProfile)> g_defaultProfile{nullptr};
std::atomic<decltype(ColorEngineHooks::buildConversion)> g_buildConversion{nullptr};
}  // namespace

void setColorEngineHooks(const ColorEngineHooks& hooks) {
  g_colorSpace.store(hooks.profileColorSpace);
  g_defaultProfile.store(hooks.defaultProfile);
  g_buildConversion.store(hooks.buildConversion);
}

ColorEngineHooks colorEngineHooks() {
  ColorEngineHooks h;
  h.profileColorSpace = g_colorSpace.load();
  h.defaultProfile = g_defaultProfile.load();
  h.buildConversion = g_buildConversion.load();
  return h;
}

uint32_t profileColorSpace(const ProfileRef& profile) {
  const auto fn = g_colorSpace.load();
  return profile && fn ? fn(profile.get()) : 0u;
}

ProfileRef defaultProfileOfModel(int model) {
  const auto fn = g_defaultProfile.load();
  return fn && model >= 1 && model <= 5 ? fn(model) : ProfileRef();
}

}  // namespace DataStorage
}  // namespace Zelto
