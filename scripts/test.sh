#!/usr/bin/env bash
# Sets up, builds and runs every test. OpenGL tests run under Xvfb with Mesa,
# widget tests on Qt's offscreen platform.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZELTO_BUILD_DIR:-$ROOT/build}"
# The benchmarks are not run here, so the test build leaves them out (a
# two-core machine spends minutes on them); a plain build makes them.
bash "$ROOT/scripts/build.sh" -DZELTO_BUILD_BENCH=OFF
cd "$BUILD"
JOBS="$(nproc)"
status=0
ctest -LE opengl --output-on-failure -j "$JOBS" || status=1
# The tests that check pixels drawn by Qt's raster painter (label "qtpaint")
# once more with Qt's plain drawing routines: Qt picks its routines by the
# processor, so a check that holds for one machine's drawing alone fails
# here on every machine.
QT_NO_CPU_FEATURE=sse4.1 ctest -L qtpaint --output-on-failure -j "$JOBS" || status=1
if ctest -N -L opengl | grep -q "Total Tests: [1-9]"; then
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest -L opengl --output-on-failure -j 1 || status=1
fi
# The fuzz corpora once more through builds of the fuzz targets with
# AddressSanitizer and UndefinedBehaviorSanitizer: an input that trips either
# fails the run. Only the fuzzed libraries and readers are built (-O0), the
# blend families' test, whose worked values run the kernels unoptimised
# there, and the log rules' test (label "sanitize").
SANITIZE_BUILD="${ZELTO_SANITIZE_BUILD_DIR:-$BUILD-sanitize}"
ZELTO_BUILD_DIR="$SANITIZE_BUILD" \
  ZELTO_BUILD_TARGETS="fuzz_rpc_message_decode fuzz_rpc_info_text fuzz_rpc_param_text fuzz_cmm_profile
    fuzz_filters_strokes fuzz_filters_mask_strokes fuzz_filters_effect_points fuzz_filters_preset_list
    fuzz_window_news_feed fuzz_style_palette ds_test_blend_families test_kernel_logger" \
  bash "$ROOT/scripts/build.sh" -DZELTO_SANITIZE=ON -DZELTO_BUILD_BENCH=OFF
(cd "$SANITIZE_BUILD" && ctest -L "fuzz|sanitize" --output-on-failure -j "$JOBS") || status=1
exit $status
