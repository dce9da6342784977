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

# On a freshly started machine the system's own automatic updates often hold
# the package manager's locks for minutes: wait for them (up to
# LOCK_WAIT_S seconds), saying so, instead of giving up at once.
LOCK_WAIT_S="${ZELTO_APT_LOCK_WAIT_S:-900}"
APT_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# The process holding one of the package manager's locks ("pid path"), from
# the kernel's table of file locks; nothing when all are free.
apt_lock_holder() {
  local lock inode pid
  for lock in "${APT_LOCKS[@]}"; do
    inode="$(stat -c %i "$lock" 2>/dev/null)" || continue
    pid="$(awk -v inode="$inode" '$2 != "->" { n = split($(NF-2), id, ":"); if (id[n] == inode) { print $(NF-3); exit } }' \
      /proc/locks 2>/dev/null)"
    if [ -n "$pid" ]; then
      echo "$pid $lock"
      return
    fi
  done
}

wait_for_apt_locks() {
  local holder pid lock name said=""
  local deadline=$((SECONDS + LOCK_WAIT_S))
  while holder="$(apt_lock_holder)" && [ -n "$holder" ]; do
    if ((SECONDS >= deadline)); then
      echo "setup: gave up after ${LOCK_WAIT_S} s: $holder still holds the package manager's lock" >&2
      return 1
    fi
    read -r pid lock <<<"$holder"
    if [ -z "$said" ]; then
      name="$(cat "/proc/$pid/comm" 2>/dev/null || echo unknown)"
      echo "setup: waiting for the package manager: $name (process $pid) holds $lock;" \
        "waiting up to ${LOCK_WAIT_S} s"
      said=1
    fi
    sleep 2
  done
  [ -z "$said" ] || echo "setup: the package manager is free"
}

# apt-get waiting for the locks. apt-get itself waits for the dpkg lock
# (DPkg::Lock::Timeout) but not for the lists lock that "update" takes, and
# another program may take a lock between the check and the call: such a
# failure is tried again within the same time.
apt_get() {
  local deadline=$((SECONDS + LOCK_WAIT_S)) err status
  err="$(mktemp)"
  while :; do
    wait_for_apt_locks || { rm -f "$err"; return 1; }
    status=0
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o "DPkg::Lock::Timeout=$LOCK_WAIT_S" "$@" 2>"$err" || status=$?
    cat "$err" >&2
    if ((status == 0)) || ! grep -q "Could not get lock" "$err" || ((SECONDS >= deadline)); then
      rm -f "$err"
      return $status
    fi
    echo "setup: another program took the package manager's lock; waiting for it"
    sleep 2
  done
}

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi
