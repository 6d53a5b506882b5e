#!/usr/bin/env bash
# A person answers a dose's reminder window from the keyboard: Alt+T on the real program's window,
# under an X server, and the dose log holds the dose as taken; the window is gone.
# usage (under an X server, as tests/support/with_xvfb.sh gives one): answer_by_key.sh PLANNER SEEDPLAN
set -u
planner=$1
seed=$2
command -v xdotool >/dev/null || { echo "skipped: xdotool is not installed (scripts/install-deps.sh installs it)"; exit 77; }
. "$(dirname "$0")/sandbox.sh"
. "$(dirname "$0")/keys.sh"
"$seed" "$work/data" 3 >/dev/null || { echo "could not write the plan"; exit 1; }
"$planner" --data-dir "$work/data" startup 2> "$work/trace" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT

window=$(first_reminder_window)
[ -n "$window" ] || { echo "no reminder window appeared"; cat "$work/trace"; exit 1; }
state=$(press_until alt+t "$window" "SELECT STATE FROM doselog WHERE APPTID = 1" T)
[ "$state" = T ] || { echo "the dose log says '$state', not T"; exit 1; }
reminders_closed || { echo "the reminder window stayed open"; exit 1; }
echo "Alt+T marked the dose taken"
