#!/bin/sh
# Runs a command with the processor count forced to N for it and its children.
#   tools/corecount/run-with-cores.sh N command [args...]
# e.g. (cd build && ../tools/corecount/run-with-cores.sh 2 ctest -LE opengl -j 2)
set -eu
if [ $# -lt 2 ]; then
    echo "usage: $0 N command [args...]" >&2
    exit 2
fi
n=$1
shift
lib=${ZELTO_CORECOUNT_LIB:-$(cd "$(dirname "$0")/../.." && pwd)/build/tools/corecount/libzelto_corecount.so}
if [ ! -f "$lib" ]; then
    echo "$0: $lib not built (target zelto_corecount)" >&2
    exit 2
fi
ZELTO_CORES=$n LD_PRELOAD="$lib${LD_PRELOAD:+:$LD_PRELOAD}" exec "$@"
