#!/usr/bin/python3
"""calendar_state.py URL USER PASSWORD [CAFILE]: what a CalDAV calendar holds, read with
Debian's python3-caldav (a calendar-query REPORT) and python3-icalendar, as JSON on standard
output: {uid: {"href", "etag", "start", "end", "allday", "summary", "alarm"}}, times in UTC
("start"/"end" as ISO text; all-day events as dates).

Also: calendar_state.py --put-foreign URL USER PASSWORD   stores an event of another program
      calendar_state.py --delete-uid UID URL USER PASSWORD  deletes one event by UID
"""
import datetime
import json
import sys
import xml.etree.ElementTree as ET

import caldav
from icalendar import Calendar

QUERY = """<?xml version="1.0" encoding="utf-8"?>
<c:calendar-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">
<d:prop><d:getetag/><c:calendar-data/></d:prop>
<c:filter><c:comp-filter name="VCALENDAR"/></c:filter></c:calendar-query>"""
NS = {"d": "DAV:", "c": "urn:ietf:params:xml:ns:caldav"}


def client(url, user, password, cafile=None):
    return caldav.DAVClient(url, username=user, password=password,
                            ssl_verify_cert=cafile if cafile else True)


def state(url, user, password, cafile=None):
    response = client(url, user, password, cafile).report(url, QUERY, depth=1)
    root = ET.fromstring(response.raw)
    out = {}
    for r in root.findall("d:response", NS):
        data = r.find(".//c:calendar-data", NS)
        if data is None or not data.text:
            continue
        cal = Calendar.from_ical(data.text)
        for event in cal.walk("VEVENT"):
            start, end = event["DTSTART"].dt, event["DTEND"].dt
            allday = not isinstance(start, datetime.datetime)
            text = (lambda t: t.isoformat()) if allday else \
                (lambda t: t.astimezone(datetime.timezone.utc).isoformat())
            alarms = [str(a["TRIGGER"].to_ical(), "ascii") for a in event.walk("VALARM")]
            out[str(event["UID"])] = {
                "href": r.find("d:href", NS).text,
                "etag": r.find(".//d:getetag", NS).text,
                "start": text(start), "end": text(end), "allday": allday,
                "summary": str(event["SUMMARY"]),
                "alarm": alarms[0] if alarms else None,
            }
    return out


def main(argv):
    if argv[1] == "--put-foreign":
        url, user, password = argv[2:5]
        cal = caldav.Calendar(client=client(url, user, password), url=url)
        cal.save_event("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//foreign//EN\r\n"
                       "BEGIN:VEVENT\r\nUID:tannlege@example.org\r\nDTSTAMP:20260101T000000Z\r\n"
                       "DTSTART:20260610T080000Z\r\nDTEND:20260610T090000Z\r\n"
                       "SUMMARY:Tannlege\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        return 0
    if argv[1] == "--delete-uid":
        uid, url, user, password = argv[2:6]
        href = state(url, user, password)[uid]["href"]
        client(url, user, password).delete(caldav.lib.url.URL.objectify(url).join(href))
        return 0
    json.dump(state(*argv[1:]), sys.stdout, indent=1, sort_keys=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
