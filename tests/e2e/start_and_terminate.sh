#!/usr/bin/env bash
# Starts the real program in a virtual X display, waits for its window, ends it with a
# termination signal and checks that shut-down ran: settings written, catalog packed, catalog
# folder gone, exit code 0. Usage: start_and_terminate.sh PROGRAM STAND_IN_PACKHOLD
set -euo pipefail
program=$1
packhold=$2

if ! command -v xvfb-run >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "xvfb-run or xwininfo is missing; skipped"
  exit 77
fi

session=$(realpath "$(dirname "$0")/window_session.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program"
cp "$program" "$work/program/spinfolio"
cp "$packhold" "$work/program/libpackhold.so"
unset QT_QPA_PLATFORM

display=$((100 + RANDOM % 400))
for signal in TERM INT HUP; do
  root="$work/$signal"
  # Each run takes a display number of its own, at or above one the previous run did not use:
  # a server that is still going away keeps its number busy for a moment after its run ends.
  display=$((display + 5))
  mkdir -p "$root/home" "$root/run" "$root/tmp"
  export HOME="$root/home" XDG_CONFIG_HOME="$root/home/.config" XDG_RUNTIME_DIR="$root/run"
  export TMPDIR="$root/tmp" SPINFOLIO_FAKE_LOG="$root/calls.log"

  status=0
  xvfb-run -e "$root/xvfb.log" -n "$display" -a -s "-screen 0 1024x768x24 -noreset" \
    bash -c 'source "$0" && signal_shown_window "$@"' "$session" "$signal" \
    "$work/program/spinfolio" || status=$?

  [ "$status" -eq 0 ] || { echo "SIG$signal: exit code $status"; cat "$root/xvfb.log"; exit 1; }
  grep -q "^Drives=0,0,0,0,0" "$HOME/.config/Spinfolio/spinfolio.ini" ||
    { echo "SIG$signal: exit settings not written"; exit 1; }
  grep -q "^_SaveArch|1|" "$root/calls.log" || { echo "SIG$signal: catalog not packed"; exit 1; }
  # grep without -q reads all its input: under pipefail, a writer cut off by an early exit
  # would fail the pipe.
  if ls "$TMPDIR" | grep "^spinfoliotemp_" >/dev/null; then
    echo "SIG$signal: catalog folder left behind"
    exit 1
  fi
  echo "SIG$signal: closed normally"
done
