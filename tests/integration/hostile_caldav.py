#!/usr/bin/python3
# Test peer: a calendar server that misbehaves in one chosen way, on a loopback port. It answers
# discovery like a small CalDAV server with one calendar, "Eve (Vantrel Planner)", and then:
#   no-xml    lists the calendar with a body that is no XML
#   huge      lists the calendar with a body of 17 MB
#   full      refuses every object with 507 Insufficient Storage
#   broken    answers every object with 500
#   forbidden lists the calendar with 403
#   gone      lists the calendar with 404 (the calendar was removed)
#   etagless  takes objects (201) without saying their ETag, which only the listing gives
#   eventsonly  a calendar for events alone: refuses every task (403), takes events
#   oldtasks  holds 10,000 tasks of long-past doses of the plan "eve-dose@vantrel-test", reads
#             objects many at a time (calendar-multiget), and removes them one by one
#   twins     holds two tasks of one dose (one UID), both ticked off
#   racing    takes a new object, but every change of one is refused (412) as changed meanwhile:
#             another device keeps writing an older version of it (07:00, changed in 2000)
#   longuid   holds a daily event whose UID is 300 characters long, and refuses (400) an object
#             whose file name is longer than 255 bytes, as Radicale does
#   twouid    holds two events of one UID, at 9:00 and at 10:00
#   hugeprop  holds an event whose SUMMARY is 10 MB long
#   bigbatch  holds two tasks of 9 MB each (one answer of both is over 16 MB) and one of 17 MB,
#             and reads objects many at a time
#   redirect  sends the first request on (307) to another port of this computer, which asks for
#             a password and says on a line "AUTHORIZATION yes" or "no" for each request
#   tls       speaks https with a certificate of its own, which nobody trusts
#   oddclock  holds two tasks of past doses of "eve-dose@vantrel-test", ticked off by a device
#             whose clock says 1900 and 9999
#   slow      answers the discovery, then keeps every request about the calendar waiting a minute
# Prints its port on the first line, then "PUT <path>" for each object written, and serves until
# killed.
# usage: hostile_caldav.py MODE
import html
import itertools
import re
import ssl
import subprocess
import sys
import tempfile
import threading
import time
from datetime import date, timedelta
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MODE = sys.argv[1]
objects = {}
etags = {}
versions = itertools.count(2)

MULTI = ('<?xml version="1.0" encoding="utf-8"?>\n<d:multistatus xmlns:d="DAV:" '
         'xmlns:c="urn:ietf:params:xml:ns:caldav">%s</d:multistatus>')


def response(href, props):
    return ("<d:response><d:href>%s</d:href><d:propstat><d:prop>%s</d:prop>"
            "<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>" % (href, props))


def task(uid, extra=""):
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VTODO\r\nUID:%s\r\n"
            "DTSTAMP:20250101T000000Z\r\nSUMMARY:Vitamin D (Eve)\r\nDUE:%s\r\n%sEND:VTODO\r\nEND:VCALENDAR\r\n"
            % (uid, uid.split("#")[1], extra)).encode()


if MODE == "oldtasks":
    for i in range(10000):
        # 8:00 in New York on each day from 1990 on: long past, and each a dose of the daily plan.
        day = date(1990, 1, 1) + timedelta(days=i)
        uid = "eve-dose@vantrel-test#%sT130000Z" % day.strftime("%Y%m%d")
        objects["/cal/c1/old-%d.ics" % i] = task(uid)
def event(uid, start, summary="Walk", extra=""):
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\n"
            "DTSTAMP:20250101T000000Z\r\nDTSTART:%s\r\nDURATION:PT15M\r\nRRULE:FREQ=DAILY\r\nSUMMARY:%s\r\n%s"
            "END:VEVENT\r\nEND:VCALENDAR\r\n" % (uid, start, summary, extra)).encode()


if MODE == "longuid":
    objects["/cal/c1/long.ics"] = event("w" * 290 + "@phone.test", "20270104T090000")
if MODE == "twouid":
    objects["/cal/c1/a.ics"] = event("twin-walk@phone", "20270104T090000")
    objects["/cal/c1/b.ics"] = event("twin-walk@phone", "20270104T100000")
if MODE == "hugeprop":
    objects["/cal/c1/huge.ics"] = event("huge@phone", "20270104T090000", "x" * (10 * 1024 * 1024))
if MODE == "bigbatch":
    pad = "".join("X-PAD:%s\r\n" % ("p" * 70) for _ in range(9 * 1024 * 1024 // 78)).encode()
    for name in ("big-1", "big-2"):
        objects["/cal/c1/%s.ics" % name] = task("%s@phone#20270105T130000Z" % name).replace(b"END:VTODO", pad + b"END:VTODO")
    objects["/cal/c1/huge.ics"] = task("huge@phone#20270105T130000Z").replace(b"END:VTODO", pad + pad + b"END:VTODO")
if MODE == "oddclock":
    for day, stamp in (("20261202", "19000101T000000Z"), ("20261203", "99991231T235959Z")):
        objects["/cal/c1/odd-%s.ics" % day] = task("eve-dose@vantrel-test#%sT130000Z" % day,
                                                   "STATUS:COMPLETED\r\nCOMPLETED:%s\r\n" % stamp)
if MODE == "twins":
    for n in (1, 2):
        objects["/cal/c1/twin-%d.ics" % n] = task("eve-dose@vantrel-test#20270105T130000Z",
                                                  "STATUS:COMPLETED\r\nCOMPLETED:20270105T130400Z\r\n")


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def body(self):
        n = int(self.headers.get("Content-Length", 0))
        return self.rfile.read(n) if n else b""

    def do_PROPFIND(self):
        self.body()
        if MODE == "redirect" and self.server is main_server:
            return self.answer(307, headers=[("Location", "http://127.0.0.1:%d%s" % (other_port, self.path))])
        if MODE == "redirect":
            print("AUTHORIZATION %s" % ("yes" if self.headers.get("Authorization") else "no"), flush=True)
            if not self.headers.get("Authorization"):
                return self.answer(401, headers=[("WWW-Authenticate", 'Basic realm="other"')])
        if MODE == "slow" and self.path.startswith("/cal/c1/"):
            print("WAITING", flush=True)
            time.sleep(60)
        if self.path in ("/", "/.well-known/caldav"):
            xml = MULTI % response("/", "<d:current-user-principal><d:href>/p/</d:href></d:current-user-principal>")
        elif self.path == "/p/":
            xml = MULTI % response("/p/", "<c:calendar-home-set><d:href>/cal/</d:href></c:calendar-home-set>")
        elif self.path == "/cal/":
            xml = MULTI % (response("/cal/", "<d:resourcetype><d:collection/></d:resourcetype>") +
                           response("/cal/c1/", "<d:resourcetype><d:collection/><c:calendar/></d:resourcetype>"
                                    "<d:displayname>Eve (Vantrel Planner)</d:displayname>"))
        elif self.path == "/cal/c1/":
            if MODE == "no-xml":
                return self.answer(207, b"<html><body>Welcome to our portal</body")
            if MODE == "huge":
                return self.answer(207, b"<d:multistatus xmlns:d=\"DAV:\">" + b" " * (17 * 1024 * 1024))
            if MODE == "forbidden":
                return self.answer(403)
            if MODE == "gone":
                return self.answer(404)
            xml = MULTI % "".join(response(h, '<d:getetag>%s</d:getetag>' % etags.get(h, '"%d"' % len(b)))
                                  for h, b in objects.items())
        else:
            return self.answer(404)
        self.answer(207, xml.encode(), [("Content-Type", "application/xml; charset=utf-8")])

    def do_REPORT(self):
        asked = self.body().decode()
        if MODE == "slow":
            print("WAITING", flush=True)
            time.sleep(60)
        if MODE in ("oldtasks", "bigbatch") and "calendar-multiget" in asked:
            hrefs = re.findall(r"<d:href>([^<]*)</d:href>", asked)
            xml = MULTI % "".join(
                response(h, "<d:getetag>%s</d:getetag><c:calendar-data>%s</c:calendar-data>"
                         % (etags.get(h, '"%d"' % len(objects[h])), html.escape(objects[h].decode())))
                for h in hrefs if h in objects)
            return self.answer(207, xml.encode(), [("Content-Type", "application/xml; charset=utf-8")])
        self.answer(403)  # no sync tokens here

    def do_DELETE(self):
        if objects.pop(self.path, None) is None:
            return self.answer(404)
        self.answer(204)

    def do_PUT(self):
        data = self.body()
        print("PUT %s" % self.path, flush=True)
        if not data:
            return self.answer(400)
        if MODE == "longuid" and len(self.path.rsplit("/", 1)[-1].encode()) > 255:
            return self.answer(400)
        if MODE == "full":
            return self.answer(507)
        if MODE == "broken":
            return self.answer(500)
        if MODE == "eventsonly" and b"BEGIN:VTODO" in data:
            return self.answer(403)
        if MODE == "racing":
            if self.headers.get("If-Match"):
                return self.answer(412)
            objects[self.path] = data
            etags[self.path] = '"1"'
            return self.answer(201, headers=[("ETag", '"1"')])
        objects[self.path] = data
        self.answer(201)  # never an ETag

    def do_GET(self):
        if self.path in objects and MODE == "racing":
            text = objects[self.path].decode()
            text = re.sub(r"(DTSTART[^:]*:\d{8}T)\d{6}", r"\g<1>070000", text)
            text = re.sub(r"LAST-MODIFIED:[0-9TZ]+", "LAST-MODIFIED:20000101T000000Z", text)
            return self.answer(200, text.encode(), [("Content-Type", "text/calendar"), ("ETag", '"v%d"' % next(versions))])
        if self.path in objects:
            return self.answer(200, objects[self.path], [("Content-Type", "text/calendar")])
        self.answer(404)


main_server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
other_port = 0
if MODE == "redirect":
    other = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    other_port = other.server_address[1]
    threading.Thread(target=other.serve_forever, daemon=True).start()
if MODE == "tls":
    folder = tempfile.mkdtemp()
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", folder + "/key.pem",
                    "-out", folder + "/cert.pem", "-days", "1", "-subj", "/CN=127.0.0.1"],
                   check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(folder + "/cert.pem", folder + "/key.pem")
    main_server.socket = context.wrap_socket(main_server.socket, server_side=True)
print(main_server.server_address[1], flush=True)
main_server.serve_forever()
