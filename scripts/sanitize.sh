#!/usr/bin/env bash
# Builds the program, its libraries and every test program with AddressSanitizer (leaks included)
# and UndefinedBehaviorSanitizer in build-asan (the "asan" preset of CMakePresets.json), then runs
# the whole test suite there. Any sanitizer report ends its process with an error, so the test
# that met it fails. Prints the wall time of each step. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs a step and prints its wall time, also when it fails.
timed() {
  local name=$1
  shift
  local start status=0
  start=$(date +%s.%N)
  "$@" || status=$?
  awk -v name="$name" -v start="$start" -v end="$(date +%s.%N)" \
    'BEGIN { printf "== %s: %.1f s\n", name, end - start }'
  return "$status"
}

# The same options during the build, which runs the instrumented picture generator, and during
# the tests; child processes inherit them.
# Allocations are unwound in full, ten frames deep: Qt and the other system libraries have no
# frame pointers, and the suppressions of scripts/lsan.supp name functions inside them.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1:\
strict_init_order=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0:\
malloc_context_size=10:print_summary=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:print_summary=1"
# Leaks are reported whole, except the ones inside the system's libraries listed there.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

timed configure cmake --preset asan --log-level=WARNING
timed build cmake --build build-asan --parallel "$(nproc)"
cd build-asan
timed tests ctest --output-on-failure --parallel "$(nproc)" --timeout 300 "$@"
