#pragma once
// Processor level consulted by every vectorised row kernel of the pixel
// library before it takes its vector path.

#include <cstdint>

namespace Zelto {
namespace DataStorage {

// 1 when the processor offers the features the vector kernels need (x86-64:
// FPU, CMOV, MMX, FXSR, SSE, SSE2 and SSSE3), else 0. Worked out once per
// process; an override set for tests takes precedence.
std::int32_t cpuSimdLevel();

// The level the processor itself reports (ignores the override).
std::int32_t detectedSimdLevel();

// Tests force the plain paths with 0 (or the vector paths with 1, which only
// has effect when the processor supports them); -1 removes the override.
void setCpuSimdLevelOverride(std::int32_t level);

} // namespace DataStorage
} // namespace Zelto
