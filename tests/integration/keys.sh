# Sourced by the scripts that answer a reminder window from the keyboard (xdotool, under an X
# server; $work from sandbox.sh).

# The visible reminder windows, one id a line.
reminder_windows() { xdotool search --onlyvisible --name '^Vantrel Notification$' 2>/dev/null; }

# The first reminder window to open (waited for up to 15 seconds); nothing where none came.
first_reminder_window() {
    local window=""
    for _ in $(seq 1 300); do
        window=$(reminder_windows | head -1)
        [ -n "$window" ] && break
        sleep 0.05
    done
    echo "$window"
}

# Presses KEY on WINDOW until the log's answer (what QUERY gives) reads WANTED; prints it. The key
# goes to the window that has the focus; on a busy machine the window may take a moment to take
# it, so the press is tried again while the log does not say it yet.
press_until() { # $1: key, $2: window, $3: query on doselog.DAT, $4: wanted
    local got=""
    for _ in 1 2 3 4 5; do
        xdotool windowfocus --sync "$2" 2>/dev/null
        sleep 0.3
        xdotool key --clearmodifiers "$1"
        for _ in $(seq 1 40); do
            got=$(sqlite3 "$work/data/doselog.DAT" "$3" 2>/dev/null)
            [ "$got" = "$4" ] && break 2
            sleep 0.05
        done
    done
    echo "$got"
}

# True once no reminder window is left open (given two seconds).
reminders_closed() {
    for _ in $(seq 1 40); do
        [ -z "$(reminder_windows)" ] && return 0
        sleep 0.05
    done
    return 1
}
