#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine.
# Idempotent and quiet when everything is already there. With --bench it
# also installs what scripts/bench.sh compares against (SDL2_image).
set -euo pipefail

packages=(
  cmake make ninja-build g++ pkg-config python3
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  g++-mingw-w64-i686-win32 gcc-mingw-w64-i686-win32 binutils-mingw-w64-i686
  mingw-w64-i686-dev
  wine wine32:i386 fonts-wine
  xvfb xauth x11-utils xdotool imagemagick unzip
  openssl osslsigncode
)
if [ "${1:-}" = --bench ]; then
  packages+=(libsdl2-image-dev)
fi

missing=()
have_i386=0
dpkg --print-foreign-architectures | grep -qx i386 && have_i386=1
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ "$have_i386" = 1 ] && exit 0

sudo=""
[ "$(id -u)" = 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}" >&2
if [ "$have_i386" = 0 ]; then
  $sudo dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
