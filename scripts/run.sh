#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZELTO_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/build.sh"
exec "$BUILD/app/verdaline" "$@"
