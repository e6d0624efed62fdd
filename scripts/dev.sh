#!/usr/bin/env bash
# Installs what the project needs from Debian, builds it, and then starts the program
# ("start", the default) or runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

mode=${1:-start}
[ $# -gt 0 ] && shift

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev zlib1g-dev libjpeg-dev libicu-dev libgtest-dev scdoc
  xvfb xauth x11-utils imagemagick libjpeg-turbo-progs
  desktop-file-utils appstream shared-mime-info dpkg-dev lintian libxml2-utils groff-base
  fonts-liberation2 fonts-dejavu-core
  chromium python3-html5lib
)

build() {
  # Hardened build: fortified libc calls, checked standard containers, and relocations bound at
  # start and then made read-only.
  local hardening="-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -D_GLIBCXX_ASSERTIONS"
  local relro="-Wl,-z,relro,-z,now"
  # DEBUG_INFO=no leaves the debug information out, a third of the compile time.
  local optimised="-O2 -g -DNDEBUG"
  [ "${DEBUG_INFO:-yes}" = no ] && optimised="-O2 -DNDEBUG"
  cmake -S . -B build -G Ninja \
    -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimised" \
    -DCMAKE_CXX_FLAGS="$hardening" \
    -DCMAKE_EXE_LINKER_FLAGS="$relro" -DCMAKE_SHARED_LINKER_FLAGS="$relro" \
    -DCMAKE_MODULE_LINKER_FLAGS="$relro" \
    -DSPINFOLIO_WERROR=ON
  cmake --build build --parallel "$(nproc)"
}

case "$mode" in
  start)
    install_packages "${packages[@]}"
    build
    exec build/bin/spinfolio "$@"
    ;;
  test)
    install_packages "${packages[@]}"
    build
    cd build
    ctest --output-on-failure --parallel "$(nproc)" --timeout 300
    ;;
  *)
    echo "usage: $0 [start|test] [program arguments]" >&2
    exit 2
    ;;
esac
