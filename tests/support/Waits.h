#pragma once
// How long a test waits for a state or an event it expects before it calls
// the wait a hang. Every such wait ends as soon as the state is there, so the
// limit costs nothing on a quiet machine; it only has to outlast a loaded one
// (at load 30-40 a render of a second took over a minute). Shorter limits
// made the suite fail on busy build machines without any fault.

namespace Zelto {
namespace Test {

constexpr int kHangLimitMs = 5 * 60 * 1000;

} // namespace Test
} // namespace Zelto
