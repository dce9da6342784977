#!/usr/bin/env bash
# Configures (once) and builds the whole tree with Ninja into build/, or only
# the targets named in ZELTO_BUILD_TARGETS, with ZELTO_BUILD_JOBS jobs (all
# processors unless set).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZELTO_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/setup.sh"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-include_file_mtime,include_file_ctime,time_macros}"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
fi
JOBS="${ZELTO_BUILD_JOBS:-$(nproc)}"
if [ -n "${ZELTO_BUILD_TARGETS:-}" ]; then
  cmake --build "$BUILD" --parallel "$JOBS" --target $ZELTO_BUILD_TARGETS
else
  cmake --build "$BUILD" --parallel "$JOBS"
fi
