#!/usr/bin/env bash
# Runs every benchmark once, one after the other, with its default sizes, and ends with a summary
# of which fell short of its goal. The figures in bench/README.md come from one run of this.
#
#   bench/run-all.sh [BUILD_FOLDER]     (default: build)
set -uo pipefail
cd "$(dirname "$0")/.."

bin=${1:-build}/bin
benchmarks=(
  search_bench scan_bench packhold_bench photo_bench list_bench content_edit_bench
  renumber_bench legacy_import_bench htmlgen_bench backdrop_bench
)

for name in "${benchmarks[@]}"; do
  if [ ! -x "$bin/$name" ]; then
    echo "$bin/$name is missing: build the project first (cmake --build build)" >&2
    exit 2
  fi
done

echo "$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo '?'), $(nproc) cores"
short=()
for name in "${benchmarks[@]}"; do
  echo
  echo "== $name"
  if ! QT_QPA_PLATFORM=offscreen "$bin/$name"; then
    short+=("$name")
  fi
done

echo
if [ ${#short[@]} -eq 0 ]; then
  echo "every benchmark within its goal"
else
  echo "short of the goal: ${short[*]}"
  exit 1
fi
