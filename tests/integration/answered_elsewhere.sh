#!/usr/bin/env bash
# A dose answered on another device, as the real program meets it under an X server with a
# Radicale on loopback and python3-caldav as the phone: a dose whose task was ticked off before
# its time raises no reminder window, and a window open for a dose whose task is ticked off
# meanwhile closes, with the dose taken once in the log.
# usage (under an X server, as tests/support/with_xvfb.sh gives one): answered_elsewhere.sh PLANNER SEEDPLAN
set -u
planner=$1
seed=$2
here=$(cd "$(dirname "$0")" && pwd)
py=/usr/bin/python3
"$py" -c "import radicale, caldav" 2>/dev/null ||
    { echo "skipped: Radicale and python3-caldav are not installed (scripts/install-deps.sh installs them)"; exit 77; }
command -v xdotool >/dev/null || { echo "skipped: xdotool is not installed (scripts/install-deps.sh installs it)"; exit 77; }

server=$(mktemp -d)
port=$("$py" -c "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])")
printf 'ann:s3cret\nbob:s3cret\n' > "$server/users"
"$py" -m radicale --server-hosts "127.0.0.1:$port" --storage-filesystem-folder "$server/storage" \
    --auth-type htpasswd --auth-htpasswd-filename "$server/users" --auth-htpasswd-encryption plain 2> "$server/log" &
radicale=$!
trap 'kill "$radicale" 2>/dev/null; wait "$radicale" 2>/dev/null; rm -rf "$server"' EXIT
url="http://127.0.0.1:$port/"
for _ in $(seq 1 100); do
    "$py" -c "import urllib.request
try:
    urllib.request.urlopen('$url')
except urllib.error.HTTPError:
    pass" 2>/dev/null && break
    sleep 0.1
done

window_open() {
    xdotool search --onlyvisible --name '^Vantrel Notification$' >/dev/null 2>&1
}

# A dose of a user of its own due in $2 seconds, with its task on the server; prints the task's UID.
prepare() { # $1: user, $2: seconds
    "$seed" "$work/data" "$2" > "$work/due" || return 1
    echo s3cret | "$planner" --data-dir "$work/data" --sync-account "$url" --sync-user "$1" > /dev/null || return 1
    "$planner" --data-dir "$work/data" --sync-now > "$work/sync" || { cat "$work/sync"; return 1; }
    grep -q "dose tasks: 1 sent" "$work/sync" || { echo "no task was sent:"; cat "$work/sync"; return 1; }
    echo "$(sqlite3 "$work/data/planlist.DAT" "SELECT UID FROM planlist")#$(date -u -d "@$(cat "$work/due")" +%Y%m%dT%H%M%SZ)"
}

tick_off() { # $1: user, $2: the task's UID
    "$py" "$here/caldav_peer.py" "$url" "$1" s3cret complete "$2" "$(date -u +%Y%m%dT%H%M%SZ)"
}

stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

before_its_time() {
    . "$here/sandbox.sh"
    task=$(prepare ann 15) || { echo "before: $task"; return 1; }
    tick_off ann "$task" || return 1
    QT_LOGGING_RULES="vantrel.*=true" "$planner" --data-dir "$work/data" startup 2> "$work/trace" &
    pid=$!
    due=$(cat "$work/due")
    while [ "$(date +%s)" -le $((due + 5)) ]; do
        if window_open; then
            echo "before: a window opened for a dose answered on the phone"
            grep -E "sync|raised|rebuilt" "$work/trace" | tail -30
            stop
            return 1
        fi
        sleep 0.2
    done
    stop
    [ "$(sqlite3 "$work/data/doselog.DAT" "SELECT STATE || ANSWERFROM FROM doselog")" = "Tanother device" ] ||
        { echo "before: the log holds '$(sqlite3 "$work/data/doselog.DAT" "SELECT * FROM doselog")'"; return 1; }
    echo "before: no window for the dose ticked off on the phone"
}

while_open() {
    . "$here/sandbox.sh"
    task=$(prepare bob 12) || { echo "open: $task"; return 1; }
    QT_LOGGING_RULES="vantrel.*=true" "$planner" --data-dir "$work/data" startup 2> "$work/trace" &
    pid=$!
    for _ in $(seq 1 600); do window_open && break; sleep 0.05; done
    window_open || { echo "open: no reminder window appeared"; stop; return 1; }
    tick_off bob "$task" || { stop; return 1; }
    # A window open is followed by a sync every 30 seconds.
    for _ in $(seq 1 500); do window_open || break; sleep 0.1; done
    if window_open; then
        echo "open: the window stayed open after the dose was ticked off on the phone"
        stop
        return 1
    fi
    stop
    [ "$(sqlite3 "$work/data/doselog.DAT" "SELECT STATE || ANSWERFROM FROM doselog")" = "Tanother device" ] ||
        { echo "open: the log holds '$(sqlite3 "$work/data/doselog.DAT" "SELECT * FROM doselog")'"; return 1; }
    echo "open: the window closed once the dose was ticked off on the phone"
}

( before_its_time ) && ( while_open )
