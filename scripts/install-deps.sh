#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test,
# asking apt only for what is missing. Runs as root, or through sudo.
# "install-deps.sh fuzz" installs what the fuzz targets need instead: clang
# and its libFuzzer and sanitizer run-times (scripts/fuzz.sh);
# "install-deps.sh package" what the Debian package needs to be made
# (scripts/package.sh): dpkg-shlibdeps and the file type tool CPack uses.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-multimedia-dev
  libqt6opengl6-dev qt6-qpa-plugins qt6-translations-l10n libgl1-mesa-dev
  fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  poppler-utils
  desktop-file-utils appstream
)
if [ "${1:-}" = fuzz ]; then
  packages=(cmake ninja-build clang-14 libclang-rt-14-dev)
elif [ "${1:-}" = package ]; then
  packages=(dpkg-dev file)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo" >&2; exit 1; }
  sudo="sudo"
fi
echo "install-deps: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
