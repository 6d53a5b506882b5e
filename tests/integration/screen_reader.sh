#!/usr/bin/env bash
# The real program read over a real AT-SPI bus, as Orca reads it: the main window's push buttons,
# text fields and combo boxes all have names; started in German (LANG=de_DE.UTF-8), its first
# menu is "Datei" and a reminder window is a dialog whose buttons are German.
# usage (under an X server, as tests/support/with_xvfb.sh gives one): screen_reader.sh PLANNER SEEDPLAN
set -u
planner=$1
seed=$2
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "skipped: at-spi2-core is not installed (scripts/install-deps.sh installs it)"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "skipped: python3-pyatspi is not installed (scripts/install-deps.sh installs it)"; exit 77; }
command -v dbus-run-session >/dev/null || { echo "skipped: dbus-run-session is missing"; exit 77; }
. "$(dirname "$0")/sandbox.sh"
reader="$(dirname "$0")/atspi_read.py"

# Inside a session bus of its own, with the accessibility bus beside it.
if [ -z "${VANTREL_IN_SESSION:-}" ]; then
    export VANTREL_IN_SESSION=1
    exec dbus-run-session -- bash "$0" "$@"
fi
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
unset LC_ALL LC_MESSAGES LANGUAGE
planner_pid=""
stop() { [ -n "$planner_pid" ] && kill "$planner_pid" 2>/dev/null && wait "$planner_pid" 2>/dev/null; planner_pid=""; }
trap 'stop; kill $bus 2>/dev/null; rm -rf "$work"' EXIT
failed=0

# In English: every push button, text field and combo box of the main window has a name.
"$seed" "$work/data" 3600 >/dev/null || { echo "could not write the plan"; exit 1; }
LANG=en_US.UTF-8 "$planner" --data-dir "$work/data" 2> "$work/trace-en" &
planner_pid=$!
if names=$(/usr/bin/python3 "$reader" names); then
    echo "English main window: $names"
else
    echo "English main window: $names"; cat "$work/trace-en"; failed=1
fi
stop

# In German: "Datei", and a reminder window's German buttons.
rm -rf "$work/data" && mkdir -p "$work/data"
"$seed" "$work/data" 4 >/dev/null || { echo "could not write the plan"; exit 1; }
LANG=de_DE.UTF-8 "$planner" --data-dir "$work/data" 2> "$work/trace-de" &
planner_pid=$!
menu=$(/usr/bin/python3 "$reader" menu)
[ "$menu" = "Datei" ] || { echo "the first menu reads '$menu', not Datei"; cat "$work/trace-de"; failed=1; }
reminder=$(/usr/bin/python3 "$reader" reminder)
echo "German reminder window:" $reminder
for button in Genommen Auslassen Schlummern OK; do
    grep -qx "$button" <<<"$reminder" || { echo "the reminder window has no button '$button'"; failed=1; }
done
grep -q "^dialog: Vantrel Benachrichtigung$" <<<"$reminder" ||
    { echo "the reminder window is not a dialog named 'Vantrel Benachrichtigung'"; failed=1; }
stop
exit $failed
