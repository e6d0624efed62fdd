#!/usr/bin/env bash
# Builds the libFuzzer targets with Clang in build-fuzz (or $FUZZ_BUILD) and runs each for
# FUZZ_SECONDS seconds (30 by default) from a scratch copy of its seed corpus, two at a time.
# Fails, naming the target and its log, when any target finds a crash, a leak or a broken
# invariant. Prints the wall time of every step. Usage:
#   scripts/fuzz.sh [target ...]      (default: every target; names as in tests/fuzz/corpus)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

seconds=${FUZZ_SECONDS:-30}
build="${FUZZ_BUILD:-build-fuzz}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(legacy_import archive_open catalog_lines comma_text ini_file mounts_table catalog_search
    jpeg_decode)
fi
for target in "${targets[@]}"; do
  [ -d "tests/fuzz/corpus/$target" ] || { echo "no fuzz target $target" >&2; exit 2; }
done

# Runs a command and prints how long it took.
timed() {
  local name=$1
  shift
  local start
  start=$(date +%s%N)
  local status=0
  "$@" || status=$?
  local tenths=$((($(date +%s%N) - start) / 100000000))
  printf '%-28s %4d.%d s\n' "$name" $((tenths / 10)) $((tenths % 10))
  return $status
}

configure_and_build() {
  # Optimised, with line tables for the sanitizers' stack traces.
  mkdir -p "$build"
  cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= \
    -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
    -DSPINFOLIO_FUZZ=ON -DSPINFOLIO_BUILD_TESTS=OFF >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; return 1; }
  local binaries=()
  for target in "${targets[@]}"; do binaries+=("${target}_fuzz"); done
  cmake --build "$build" --parallel "$(nproc)" --target "${binaries[@]}" -- --quiet
}

# Fuzzes one target from a fresh copy of its corpus; the log goes to build-fuzz/fuzz/<target>.log.
run_target() {
  local target=$1
  local work=$build/fuzz/$target
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/findings"
  cp tests/fuzz/corpus/"$target"/* "$work/corpus/"
  # The targets write their files under TMPDIR: memory is faster than a disk when there is one.
  local scratch=${TMPDIR:-/tmp}
  [ -w /dev/shm ] && scratch=/dev/shm
  local status=0
  TMPDIR=$scratch nice -n 10 "$build/bin/${target}_fuzz" -max_total_time="$seconds" \
    -max_len=4096 -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" >"$work.log" 2>&1 || status=$?
  local last
  last=$(grep -E '^#[0-9]+' "$work.log" | tail -n 1 || true)
  if [ "$status" -ne 0 ]; then
    echo "FAILED: $target found a problem (exit $status); see $work.log:" >&2
    grep -E 'FUZZ INVARIANT VIOLATED|ERROR: |SUMMARY: |^artifact_prefix|Test unit written' \
      "$work.log" >&2 || tail -n 20 "$work.log" >&2
    return 1
  fi
  echo "$target: ${last:-no status line}"
}

run_all() {
  local failed=0
  # Two at a time: one per core.
  for ((i = 0; i < ${#targets[@]}; i += 2)); do
    local pids=()
    for target in "${targets[@]:i:2}"; do
      timed "fuzz $target" run_target "$target" &
      pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  done
  return $failed
}

total_start=$(date +%s)
timed "packages" install_packages clang libfuzzer-14-dev cmake ninja-build pkg-config \
  qt6-base-dev qt6-svg-dev zlib1g-dev libjpeg-dev libicu-dev scdoc
timed "configure and build" configure_and_build
if ! run_all; then
  echo "fuzzing failed; the inputs that fail are in $build/fuzz/<target>/findings" >&2
  exit 1
fi
echo "all targets clean after ${seconds} s each; whole run $(($(date +%s) - total_start)) s"
