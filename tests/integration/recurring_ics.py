#!/usr/bin/python3
# Test peer: reads an iCalendar file with Debian's python3-icalendar and expands it with
# python3-recurring-ical-events (RFC 5545's own rules, the days the clock changes included),
# knowing nothing of the planner. Prints one line per occurrence that starts in [FROM, TO):
# "UID START", START in UTC.
# usage: recurring_ics.py FILE FROM TO   (FROM and TO as YYYY-MM-DD)
import sys
from datetime import date, timezone

import icalendar
import recurring_ical_events


def main():
    path, start, end = sys.argv[1], date.fromisoformat(sys.argv[2]), date.fromisoformat(sys.argv[3])
    with open(path, "rb") as f:
        cal = icalendar.Calendar.from_ical(f.read())
    for ev in recurring_ical_events.of(cal).between(start, end):
        at = ev.get("dtstart").dt.astimezone(timezone.utc)
        print(ev.get("uid"), at.strftime("%Y-%m-%dT%H:%MZ"))


if __name__ == "__main__":
    main()
