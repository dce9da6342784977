#!/usr/bin/env bash
# Installs every Debian package that the build, the tests and the run need,
# but only those that are missing, so a second call costs nothing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config lld
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev libqt5opengl5-dev
  libboost-dev libboost-date-time-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt5-image-formats-plugins qttranslations5-l10n
  liblcms2-dev icc-profiles-free libgs-common
  libopencv-imgproc-dev
  xvfb xauth libgl1-mesa-dri libglu1-mesa-dev
  openssl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
