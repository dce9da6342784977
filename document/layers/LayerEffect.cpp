#include "document/layers/LayerEffect.h"

namespace Zelto {
namespace Document {

namespace {
std::atomic<std::uint32_t> g_nextEffectId{1};
} // namespace

LayerEffect::LayerEffect() : m_id(g_nextEffectId.fetch_add(1, std::memory_order_relaxed)) {}

} // namespace Document
} // namespace Zelto
