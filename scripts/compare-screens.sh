#!/usr/bin/env bash
# Shows whether the windows still look as they did at BASE_REF, pixel for pixel: builds the
# screen-capture program (tests/screens/capture_screens.cpp) of BASE_REF in a temporary worktree
# and that of the current tree in build/, runs both to picture every window, and compares the
# pictures.
#
#   bash scripts/compare-screens.sh BASE_REF [OUT_DIR]
#
# OUT_DIR (default build/screens) receives before/, after/ and diff/ (the differing pictures with
# their differences marked). One line is printed per picture; the exit status is 0 only when every
# picture is identical.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 BASE_REF [OUT_DIR]" >&2
  exit 2
fi
out=$(realpath -m "${2:-$(dirname "$0")/../build/screens}")
cd "$(dirname "$0")/.."
base=$(git rev-parse --verify --quiet "$1^{commit}") || { echo "no commit $1" >&2; exit 2; }

work=$(mktemp -d)
cleanup() {
  git worktree remove --force "$work/source" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

captured=true
# build_and_capture SOURCE BUILD PICTURES [CMAKE OPTIONS...]: a build folder already configured is
# only brought up to date.
build_and_capture() {
  local source=$1 build=$2 pictures=$3
  shift 3
  rm -rf "$pictures"
  mkdir -p "$pictures"
  if ! { { [ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"; } &&
    cmake --build "$build" --target capture_screens --parallel "$(nproc)"; } \
    >"$pictures.build.log" 2>&1; then
    tail -n 30 "$pictures.build.log" >&2
    echo "the build in $build failed, see $pictures.build.log" >&2
    exit 2
  fi
  # The same platform, locale and code page for both runs.
  if ! (cd "$build" && QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 SPINFOLIO_CODEPAGE=UTF-8 \
    bin/capture_screens "$pictures" >"$pictures.log" 2>&1); then
    echo "the capture failed, see $pictures.log" >&2
    captured=false
  fi
}

echo "building and capturing ${1} ($(git rev-parse --short "$base"))" >&2
git worktree add --quiet --detach "$work/source" "$base"
build_and_capture "$work/source" "$work/build" "$out/before" -DSPINFOLIO_WERROR=OFF
echo "building and capturing the current tree" >&2
build_and_capture "$PWD" "$PWD/build" "$out/after" -DSPINFOLIO_WERROR=ON

rm -rf "$out/diff"
mkdir -p "$out/diff"
identical=0
differing=0
for name in $(find "$out/before" "$out/after" -maxdepth 1 -name '*.png' -printf '%f\n' | sort -u); do
  before=$out/before/$name after=$out/after/$name
  if [ ! -f "$before" ] || [ ! -f "$after" ]; then
    echo "$name: missing $([ -f "$before" ] && echo after || echo before)"
    differing=$((differing + 1))
    continue
  fi
  sizes=$(identify -format '%wx%h ' "$before" "$after")
  read -r size_before size_after <<<"$sizes"
  if [ "$size_before" != "$size_after" ]; then
    echo "$name: size differs, $size_before before, $size_after after"
    differing=$((differing + 1))
    continue
  fi
  pixels=$(compare -metric AE "$before" "$after" "$out/diff/$name" 2>&1 || true)
  if [ "$pixels" = 0 ]; then
    echo "$name: identical"
    identical=$((identical + 1))
    rm -f "$out/diff/$name"
  elif [[ "$pixels" =~ ^[0-9.e+]+$ ]]; then
    echo "$name: $pixels pixels differ (diff/$name)"
    differing=$((differing + 1))
  else
    echo "$name: cannot compare: $pixels"
    differing=$((differing + 1))
  fi
done

echo "$identical identical, $differing differing or missing; pictures in $out" >&2
[ "$differing" -eq 0 ] && [ "$captured" = true ] && [ "$identical" -gt 0 ]
