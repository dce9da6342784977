#!/usr/bin/env bash
# Sets up, builds and starts the program the way the host starts it: the host
# emulator plays the image editor's plug-in module, feeds it the bundled
# sample image (or the image given as the first argument) as the host
# document, sends Start and saves what comes back, and says which happened:
# applied (output written), cancelled (nothing written) or failed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZELTO_BUILD_DIR:-$ROOT/build}"
bash "$ROOT/scripts/build.sh"
IMAGE="${1:-$ROOT/resources/sample/landscape.png}"
OUTPUT="${2:-$BUILD/landscape-out.png}"
status=0
"$BUILD/tools/zelto-host" --exe "$BUILD/app/verdaline" --image "$IMAGE" --output "$OUTPUT" || status=$?
case "$status" in
  0) echo "Applied: result written to $OUTPUT" ;;
  4) echo "Cancelled: the window was closed without applying; $OUTPUT was not written" ;;
  *) echo "Failed: the run ended with status $status (see the transcript above)" >&2 ;;
esac
exit "$status"
