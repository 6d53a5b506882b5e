#!/usr/bin/env bash
# Two doses of one person due in the same minute, as the real program meets them under an X
# server: exactly one reminder window comes, and Alt+A ("Take All") on it marks both taken in the
# dose log.
# usage (under an X server, as tests/support/with_xvfb.sh gives one): take_all_by_key.sh PLANNER SEEDPLAN
set -u
planner=$1
seed=$2
command -v xdotool >/dev/null || { echo "skipped: xdotool is not installed (scripts/install-deps.sh installs it)"; exit 77; }
. "$(dirname "$0")/sandbox.sh"
. "$(dirname "$0")/keys.sh"
"$seed" "$work/data" 4 >/dev/null || { echo "could not write the plan"; exit 1; }
# A second medicine, dosed at the very same moment.
sqlite3 "$work/data/medicine.DAT" "INSERT INTO medicine (NAME) VALUES ('Iron')" &&
sqlite3 "$work/data/mlref.DAT" "INSERT INTO mlref (PATIENTREF, MEDREF) VALUES (1, 2)" &&
sqlite3 "$work/data/notif.DAT" "INSERT INTO notif (NOTIFTYPE, NOTIFMIN, NOTIFTEXT, PLAYAUDIO, SENDEMAIL)
                                VALUES ('P', 0, 'With food', 0, 0)" &&
sqlite3 "$work/data/planlist.DAT" "INSERT INTO planlist (PATIENTREF, APPTTYPE, DRREF, MEDREF, STARTTIME, ENDTIME,
                                   REPTYPE, NOTIFREF, UID, AMOUNT, UNIT)
                                   SELECT 1, 'M', -1, 2, STARTTIME, ENDTIME, REPTYPE, 2, 'iron@test', 2, 'capsule'
                                   FROM planlist WHERE APPTID = 1" || { echo "could not write the second dose"; exit 1; }
"$planner" --data-dir "$work/data" startup 2> "$work/trace" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT

window=$(first_reminder_window)
[ -n "$window" ] || { echo "no reminder window appeared"; cat "$work/trace"; exit 1; }
sleep 1 # a second window, were one to come, has come by now
count=$(reminder_windows | wc -l)
[ "$count" = 1 ] || { echo "$count reminder windows for two doses due together"; exit 1; }
states=$(press_until alt+a "$window" \
    "SELECT group_concat(STATE, '') FROM (SELECT STATE FROM doselog ORDER BY APPTID)" TT)
[ "$states" = TT ] || { echo "the dose log says '$states', not TT"; exit 1; }
reminders_closed || { echo "the reminder window stayed open"; exit 1; }
echo "one window for both doses; Alt+A marked both taken"
