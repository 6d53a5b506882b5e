#!/usr/bin/env bash
# Doses missed while the program was off; the start that finds them is killed (kill -9) at moments
# around the writing of their rows. Across that start and the next, each dose is listed once at
# most, and its row is in the log once: never a dose listed by the killed start and again by the
# next one. A start killed before it wrote anything leaves the next one to list them all.
# usage (under an X server, as tests/support/with_xvfb.sh gives one): catchup_kill.sh PLANNER SEEDPLAN
set -u
planner=$1
seed=$2
. "$(dirname "$0")/sandbox.sh"

listed() { grep -c "missed APPTID" "$1" 2>/dev/null || true; }
# Waits until the run's first tick is over (the trace says the list was rebuilt).
first_tick() { for _ in $(seq 1 200); do grep -q "rebuilt from" "$1" 2>/dev/null && return 0; sleep 0.05; done; return 1; }

for delay in 0 0.003 0.006 0.01 0.02 0.05; do
    rm -rf "$work/data" "$work/config" "$work/run"
    mkdir -p "$work/data" "$work/run" && chmod 700 "$work/run"
    "$planner" --data-dir "$work/data" --export-ics "$work/none.ics" > /dev/null 2>&1 # the log is known from here on
    for _ in 1 2 3; do due=$("$seed" "$work/data" 1) || { echo "could not write the plans"; exit 1; }; done
    while [ "$(date +%s)" -le "$due" ]; do sleep 0.1; done
    sleep 1
    QT_LOGGING_RULES="vantrel.*=true" "$planner" --data-dir "$work/data" startup 2> "$work/trace1" &
    pid=$!
    for _ in $(seq 1 2000); do
        n=$(sqlite3 "$work/data/doselog.DAT" "SELECT count(*) FROM doselog" 2>/dev/null || echo 0)
        [ "${n:-0}" -gt 0 ] && break
        sleep 0.002
    done
    sleep "$delay"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    first=$(listed "$work/trace1")
    QT_LOGGING_RULES="vantrel.*=true" "$planner" --data-dir "$work/data" startup 2> "$work/trace2" &
    pid=$!
    first_tick "$work/trace2" || { echo "the next start did not tick"; cat "$work/trace2"; kill "$pid"; exit 1; }
    kill "$pid"
    wait "$pid" 2>/dev/null
    second=$(listed "$work/trace2")
    rows=$(sqlite3 "$work/data/doselog.DAT" "SELECT count(*) FROM doselog WHERE STATE = 'M'")
    echo "kill after ${delay}s: listed $first by the killed start, $second by the next; $rows rows"
    [ "$rows" = 3 ] || { echo "the log holds $rows rows, not 3"; exit 1; }
    [ $((first + second)) -le 3 ] || { echo "a dose was listed twice"; exit 1; }
    [ "$first" = 0 ] && [ "$second" != 3 ] && [ "$(sqlite3 "$work/data/doselog.DAT" "SELECT count(*) FROM doselog WHERE LISTED = 0")" != 0 ] && {
        echo "rows wait to be listed that the next start did not list"; exit 1; }
done
echo "each dose listed once at most, in the log once"
