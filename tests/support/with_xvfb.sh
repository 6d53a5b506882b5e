#!/usr/bin/env bash
# Runs a command under an X server of its own. Xvfb picks a free display itself (-displayfd) and
# says which, so tests that run side by side never take the same display (xvfb-run -a can).
# usage: with_xvfb.sh "SCREEN" COMMAND [ARG...]      (SCREEN as "1024x768x24")
set -u
screen=$1
shift
fifo=$(mktemp -u "${TMPDIR:-/tmp}/vantrel-xvfb.XXXXXX")
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3> "$fifo" 2> /dev/null &
xvfb=$!
read -r -t 20 display < "$fifo"
rm -f "$fifo"
if [ -z "${display:-}" ]; then
    kill "$xvfb" 2>/dev/null
    echo "Xvfb did not start"
    exit 1
fi
export DISPLAY=":$display"
"$@"
code=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit "$code"
