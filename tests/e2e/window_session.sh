# shellcheck shell=bash
# Sourced inside xvfb-run by the scripts that run the real program in a virtual display.
#
# signal_shown_window SIGNAL PROGRAM [ARGUMENTS...]: waits for the display server, starts the
# program, waits up to 15 s for its window, checks that its catalog folder is in $TMPDIR, ends it
# with SIGNAL and returns its exit status.
signal_shown_window() {
  local signal=$1
  shift
  # On a loaded machine the server can be slow to take connections after it says it is ready;
  # -noreset keeps it from resetting, and refusing connections again, when this probe leaves.
  for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && break
    sleep 0.1
  done
  "$@" &
  local pid=$!
  for _ in $(seq 150); do
    xwininfo -root -tree | grep -q '"Spinfolio"' && break
    sleep 0.1
  done
  if ! xwininfo -root -tree | grep -q '"Spinfolio"'; then
    echo "the window did not show"
    kill -KILL "$pid"
    return 1
  fi
  if ! ls "$TMPDIR" | grep -q "^spinfoliotemp_"; then
    echo "no catalog folder while running"
    kill -KILL "$pid"
    return 1
  fi
  kill -"$signal" "$pid"
  wait "$pid"
}
