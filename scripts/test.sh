#!/usr/bin/env bash
# Sets up, builds and runs every test. OpenGL tests run under Xvfb with Mesa,
# widget tests on Qt's offscreen platform.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZELTO_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/build.sh"
cd "$BUILD"
JOBS="$(nproc)"
status=0
ctest -LE opengl --output-on-failure -j "$JOBS" || status=1
if ctest -N -L opengl | grep -q "Total Tests: [1-9]"; then
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest -L opengl --output-on-failure -j 1 || status=1
fi
exit $status
