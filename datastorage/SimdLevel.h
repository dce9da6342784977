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

// Whether the 16-float-lane forms of the kernels that have one may run:
// AVX-512 F, BW and VL as the processor and the operating system report
// them (asked once), on top of level 1; level 0 switches them off too.
// Tests take them out with setCpuHasAvx512Override(0), so that the narrower
// forms run on a processor that has them (-1 removes the override).
bool cpuHasAvx512();
void setCpuHasAvx512Override(std::int32_t value);

// CPUID leaf 1, EDX bit 25 (asked once): the box passes' SSE form. Tests
// force the portable path with 0 (or the SSE path with 1, effective only
// when the processor has SSE); -1 removes the override.
bool cpuHasSse();
void setCpuHasSseOverride(int value);

// AVX2 as the processor reports it (asked once), and SSE; tests switch the
// AVX2 forms off with 0 (-1 removes the override).
bool cpuHasAvx2();
void setCpuHasAvx2Override(int value);

// AVX2 as the processor reports it, no override consulted.
bool detectedAvx2();

} // namespace DataStorage
} // namespace Zelto
