#!/usr/bin/env bash
# rvcal publish when every write meets 412 Precondition Failed, against a fake CalDAV server
# (a real one cannot be made to lose the race on demand): the collection is read anew once,
# the writes are tried again, and the run then fails with the conflict message, exit 1. The same
# fake moves /.well-known/caldav to the calendar, as servers do: the calendar is found there.
set -uo pipefail
rvcal="$1/bin/rvcal"
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/lib/radicale.sh"
tmp=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data"
fail=0
port=$(free_port)
/usr/bin/python3 - "$port" "$tmp/requests" <<'PY' > /dev/null 2>&1 &
import http.server, sys
port, log = int(sys.argv[1]), sys.argv[2]
EVENT = ("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:20260302-D-em@rondavik.tindvik.no\r\n"
         "X-RONDAVIK-FINGERPRINT:stale\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
class Fake(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def answer(self, status, body=b"", location=None):
        self.rfile.read(int(self.headers.get("Content-Length") or 0))
        with open(log, "a") as f:
            f.write(self.command + "\n")
        self.send_response(status)
        if location:
            self.send_header("Location", location)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Content-Type", "application/xml")
        self.end_headers()
        self.wfile.write(body)
    def do_PROPFIND(self):
        if self.path.startswith("/.well-known/"):
            return self.answer(301, location="/cal/")
        self.answer(207, b'<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">'
            b'<d:response><d:href>/cal/</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>'
            b'<c:calendar/></d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK</d:status>'
            b'</d:propstat></d:response></d:multistatus>')
    def do_REPORT(self):
        self.answer(207, ('<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">'
            '<d:response><d:href>/cal/e.ics</d:href><d:propstat><d:prop><d:getetag>"1"</d:getetag>'
            '<c:calendar-data>' + EVENT + '</c:calendar-data></d:prop>'
            '<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response></d:multistatus>').encode())
    def do_PUT(self):
        self.answer(412)
    def log_message(self, *args):
        pass
http.server.ThreadingHTTPServer(("127.0.0.1", port), Fake).serve_forever()
PY
pid=$!
tries=0
until curl -s -o /dev/null "http://127.0.0.1:$port/" || [ $tries -ge 600 ]; do tries=$((tries + 1)); sleep 0.05; done

err=$("$rvcal" publish --url "http://127.0.0.1:$port/cal/" --crew D --from 2026-03-02 --to 2026-03-03 2>&1); rc=$?
[ $rc -eq 1 ] && [[ "$err" == *"endret samtidig"* ]] || { echo "FAILED: conflict: rc=$rc $err"; fail=1; }
# One discovery, then twice a read of the collection and its writes (an If-Match PUT of the
# changed event and an If-None-Match PUT of the new one).
want=$'PROPFIND\nREPORT\nPUT\nPUT\nREPORT\nPUT\nPUT'
got=$(cat "$tmp/requests")
[ "$got" = "$want" ] || { echo "FAILED: requests:"; echo "$got"; fail=1; }

out=$("$rvcal" publish --url "http://127.0.0.1:$port/.well-known/caldav" --list 2>&1)
[ "$out" = "http://127.0.0.1:$port/cal/"$'\t' ] || { echo "FAILED: moved address: $out"; fail=1; }
exit $fail
