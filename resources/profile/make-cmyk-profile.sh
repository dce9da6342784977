#!/bin/sh
# Regenerates cmyk.icc, the compiled-in CMYK profile, from the FOGRA39L
# characterisation data of Debian's icc-profiles-free package (Zlib licence)
# with ArgyllCMS's colprof (Debian package argyll).
#
# A development-time tool only: neither the build nor the tests run it, and
# nothing in the program needs argyll. Run it by hand from any directory:
#
#     resources/profile/make-cmyk-profile.sh [data.ti3]
#
# It takes a few minutes of processor time. The result differs from
# the committed file in its header date at least; commit it only when the
# options below change.
#
# Options: -qm medium quality with 9-point A2B tables (4 inputs, 3 outputs);
# -bh 33-point B2A tables (3 inputs, 4 outputs) and a 33-point 'gamt' table;
# -l 330 the total ink limit of the printing condition of the data (coated
# paper, offset); -S a perceptual and a saturation B2A table gamut-mapped
# from sRGB (so that RGB images keep their gradation into the smaller CMYK
# gamut), the relative colorimetric B2A1 clipping as usual; -nc keeps the
# measurement data out of the profile.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
data=${1:-/usr/share/color/icc/FOGRA39L.ti3}
srgb=/usr/share/color/argyll/ref/sRGB.icm

command -v colprof >/dev/null 2>&1 || {
    echo "colprof not found: install Debian's argyll package" >&2
    exit 1
}
for f in "$data" "$srgb"; do
    [ -r "$f" ] || {
        echo "$f not found (packages icc-profiles-free and argyll)" >&2
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data" "$work/cmyk.ti3"
(
    cd "$work"
    colprof -v -qm -bh -nc -l 330 -S "$srgb" \
        -D "Verdaline CMYK (coated offset)" \
        -C "No copyright. Made from FOGRA39L.ti3 of icc-profiles-free (Zlib licence)" \
        cmyk
)
cp "$work/cmyk.icc" "$here/cmyk.icc"
echo "wrote $here/cmyk.icc"
