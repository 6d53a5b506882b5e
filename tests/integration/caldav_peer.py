#!/usr/bin/python3
# Test peer: the other device of a household, with Debian's python3-caldav, knowing nothing of the
# planner. It lists, moves and deletes events in any calendar of the account, and adds one to the
# calendar of the given name.
# usage: caldav_peer.py URL USER PASSWORD list
#        caldav_peer.py URL USER PASSWORD move UID HH:MM      (the event's start and end that day)
#        caldav_peer.py URL USER PASSWORD add CALENDAR UID SUMMARY YYYYMMDDTHHMMSS [RRULE]
#        caldav_peer.py URL USER PASSWORD delete UID
#        caldav_peer.py URL USER PASSWORD annotate UID   (an alarm of its own, a mark, an acknowledgement)
#        caldav_peer.py URL USER PASSWORD show UID       (the object's text, unfolded)
#        caldav_peer.py URL USER PASSWORD tasks                 (every task: UID|DUE in UTC|STATUS|alarm)
#        caldav_peer.py URL USER PASSWORD complete UID YYYYMMDDTHHMMSSZ   (ticked off then)
#        caldav_peer.py URL USER PASSWORD cancel UID
#        caldav_peer.py URL USER PASSWORD deletetask UID
#        caldav_peer.py URL USER PASSWORD expand UID FROM TO   (each occurrence's start in UTC, by
#                                                   python3-recurring-ical-events; FROM, TO as YYYY-MM-DD)
#        caldav_peer.py URL USER PASSWORD tasklist NAME           (a calendar of tasks only)
#        caldav_peer.py URL USER PASSWORD eventcalendar NAME      (a calendar of events only)
#        caldav_peer.py URL USER PASSWORD dropcalendar NAME       (the calendar removed, events and all)
import re
import sys
from datetime import date, datetime, timezone

import caldav
import icalendar
import recurring_ical_events


def calendars(url, user, password):
    return caldav.DAVClient(url, username=user, password=password).principal().calendars()


def event(cals, uid):
    for cal in cals:
        try:
            return cal.event_by_uid(uid)
        except caldav.error.NotFoundError:
            continue
    raise SystemExit("no event " + uid)


def task(cals, uid):
    for cal in cals:
        try:
            return cal.todo_by_uid(uid)
        except caldav.error.NotFoundError:
            continue
    raise SystemExit("no task " + uid)


def main():
    url, user, password, what = sys.argv[1:5]
    if what in ("tasklist", "eventcalendar"):
        principal = caldav.DAVClient(url, username=user, password=password).principal()
        principal.make_calendar(name=sys.argv[5],
                                supported_calendar_component_set=["VTODO" if what == "tasklist" else "VEVENT"])
        return
    cals = calendars(url, user, password)
    if what == "dropcalendar":
        next(c for c in cals if c.name == sys.argv[5]).delete()
        return
    if what == "list":
        for ev in [e for cal in cals for e in cal.events()]:
            vevent = icalendar.Calendar.from_ical(ev.data).walk("VEVENT")[0]
            rule = vevent.get("rrule")
            print("%s|%s|%s|%s" % (vevent.get("uid"), vevent.decoded("dtstart").strftime("%Y-%m-%dT%H:%M"),
                                   rule.to_ical().decode() if rule else "", vevent.get("summary")))
    elif what == "move":
        # The start (and the end with it) moved to another time that day, in the event's own zone,
        # as a person moves it on a phone.
        uid, hhmm = sys.argv[5], sys.argv[6].replace(":", "")
        ev = event(cals, uid)
        whole = ev.data.replace("\r\n ", "")
        at = whole.index("BEGIN:VEVENT")  # the zone's own DTSTART lines come before
        head, text = whole[:at], whole[at:]
        start = re.search(r"^DTSTART([^:]*):(\d{8})T(\d{4})(\d{2})", text, re.M)
        end = re.search(r"^DTEND([^:]*):(\d{8})T(\d{4})(\d{2})", text, re.M)
        minutes = lambda t: int(t[:2]) * 60 + int(t[2:])
        length = minutes(end.group(3)) - minutes(start.group(3)) if end else 0
        new_end = minutes(hhmm) + length
        text = text.replace(start.group(0), "DTSTART%s:%sT%s%s" % (start.group(1), start.group(2), hhmm, start.group(4)))
        if end:
            text = text.replace(end.group(0), "DTEND%s:%sT%02d%02d%s" % (end.group(1), end.group(2), new_end // 60,
                                                                         new_end % 60, end.group(4)))
        # As phone calendars do, the change is stamped.
        stamp = datetime.now(timezone.utc).strftime("LAST-MODIFIED:%Y%m%dT%H%M%SZ")
        if re.search(r"^LAST-MODIFIED:.*$", text, re.M):
            text = re.sub(r"^LAST-MODIFIED:.*$", stamp, text, count=1, flags=re.M)
        else:
            text = text.replace("END:VEVENT", stamp + "\r\nEND:VEVENT", 1)
        ev.data = head + text
        ev.save()
    elif what == "add":
        name, uid, summary, start = sys.argv[5:9]
        rule = ("RRULE:%s\r\n" % sys.argv[9]) if len(sys.argv) > 9 else ""
        cal = next(c for c in cals if c.name == name)
        cal.save_event("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//peer//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\n"
                       "DTSTAMP:20270101T000000Z\r\nDTSTART;TZID=America/New_York:%s\r\nSUMMARY:%s\r\n%s"
                       "END:VEVENT\r\nEND:VCALENDAR\r\n" % (uid, start, summary, rule))
    elif what == "delete":
        event(cals, sys.argv[5]).delete()
    elif what == "deletetask":
        task(cals, sys.argv[5]).delete()
    elif what == "annotate":
        # As a phone and Thunderbird do: the person adds an alarm the day before, the alarm that
        # rang is acknowledged, and the program leaves its mark on the event.
        ev = event(cals, sys.argv[5])
        text = ev.data.replace("\r\n ", "")
        at = text.index("BEGIN:VEVENT")
        head, body = text[:at], text[at:]
        body = body.replace("END:VALARM", "ACKNOWLEDGED:20270104T075000Z\r\nEND:VALARM", 1)
        body = body.replace("END:VEVENT", "X-MOZ-LASTACK:20270104T075000Z\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                            "TRIGGER:-P1D\r\nDESCRIPTION:The day before\r\nEND:VALARM\r\nEND:VEVENT", 1)
        ev.data = head + body
        ev.save()
    elif what == "tasks":
        for cal in cals:
            for todo in cal.todos(include_completed=True):
                vtodo = icalendar.Calendar.from_ical(todo.data).walk("VTODO")[0]
                alarms = vtodo.walk("VALARM")
                trigger = alarms[0].get("trigger").to_ical().decode() if alarms else ""
                print("%s|%s|%s|%s" % (vtodo.get("uid"),
                                       vtodo.decoded("due").astimezone(timezone.utc).strftime("%Y-%m-%dT%H:%MZ"),
                                       vtodo.get("status"), trigger))
    elif what in ("complete", "cancel"):
        # As a phone's task list does when the person ticks the task off, or cancels it.
        todo = task(cals, sys.argv[5])
        text = todo.data.replace("\r\n ", "")
        text = re.sub(r"^STATUS:.*\r?\n", "", text, flags=re.M)
        stamp = datetime.now(timezone.utc).strftime("%Y%m%dT%H%M%SZ")
        if what == "complete":
            extra = "STATUS:COMPLETED\r\nCOMPLETED:%s\r\nPERCENT-COMPLETE:100\r\n" % sys.argv[6]
        else:
            extra = "STATUS:CANCELLED\r\n"
        text = re.sub(r"^LAST-MODIFIED:.*\r?\n", "", text, flags=re.M)
        text = text.replace("END:VTODO", extra + "LAST-MODIFIED:" + stamp + "\r\nEND:VTODO", 1)
        todo.data = text
        todo.save()
    elif what == "expand":
        cal = icalendar.Calendar.from_ical(event(cals, sys.argv[5]).data)
        for ev in recurring_ical_events.of(cal).between(date.fromisoformat(sys.argv[6]), date.fromisoformat(sys.argv[7])):
            print(ev.get("dtstart").dt.astimezone(timezone.utc).strftime("%Y-%m-%dT%H:%MZ"))
    elif what == "show":
        print(event(cals, sys.argv[5]).data.replace("\r\n ", "").replace("\r\n", "\n"))


if __name__ == "__main__":
    main()
