#!/usr/bin/env bash
# Installs the Debian packages Vortalis needs:
#   install-deps.sh play   what building the game and its content pack and playing it need
#   install-deps.sh        that and everything the tests, the sanitizer builds and the fuzzers need
# Safe to run again: it only calls apt-get when something is missing.
set -euo pipefail

play_packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev
  libplist-dev
  libcurl4-openssl-dev
  libzip-dev
  fonts-misaki
  fonts-dotgothic16
  python3 python3-pil
  lame
)
test_packages=(
  git
  sqlite3
  zip
  libgtest-dev libgmock-dev
  mpg123
  tzdata
  xvfb xauth
  appstream
  openjdk-17-jdk-headless
  clang libclang-rt-14-dev
  clang-format
  libc++-dev libc++abi-dev googletest
)

case "${1:-all}" in
  play) packages=("${play_packages[@]}") ;;
  all) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: install-deps.sh [play]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
