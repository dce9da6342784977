#!/usr/bin/env bash
# Sets up, builds and starts the program the way the host starts it: the host
# emulator plays the image editor's plug-in module, feeds it the bundled
# sample image (or the image given as the first argument) as the host
# document, sends Start and saves what comes back.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZELTO_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/build.sh"
IMAGE="${1:-$ROOT/resources/sample/landscape.png}"
OUTPUT="${2:-$BUILD/landscape-out.png}"
"$BUILD/tools/zelto-host" --exe "$BUILD/app/verdaline" --image "$IMAGE" --output "$OUTPUT"
echo "Result written to $OUTPUT"
