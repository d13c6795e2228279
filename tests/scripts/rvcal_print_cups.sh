#!/usr/bin/env bash
# rvcal print --printer on a real CUPS queue: a scheduler of the test's own (private
# configuration, spool and socket under a temporary folder, reached through CUPS_SERVER, so the
# machine's own scheduler, if any, is neither needed nor touched) with a cups-pdf queue. Sheets
# are printed to the queue by name, to an unknown name (the default queue takes it) and in two
# copies; each job must complete and its PDF must turn up in cups-pdf's output folder.
#
# cups-pdf's backend runs as root, so the test needs root; otherwise it reports 77 (skipped).
set -uo pipefail
build="$1"
rvcal="$build/bin/rvcal"
queue=rvwiz-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: the cups-pdf backend needs root"; exit 77
fi
for f in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lpstat /usr/lib/cups/backend/cups-pdf "$ppd"; do
  [ -e "$f" ] || { echo "FAILED: $f is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

tmp=$(mktemp -d)
cupsd_pid=""
made_out=""
found=()
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  for f in "${found[@]}"; do rm -f "$f"; done
  [ -n "$made_out" ] && rmdir "$made_out" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail=0

# The scheduler's folders: filters run as user lp and must reach the spool and temporary files.
chmod 755 "$tmp"
mkdir -p "$tmp"/{root,spool,tmp,cache,state,log}
chgrp lp "$tmp/spool" "$tmp/tmp"
chmod 0710 "$tmp/spool"
chmod 1770 "$tmp/tmp"
cat > "$tmp/cups-files.conf" <<EOF
ServerRoot $tmp/root
RequestRoot $tmp/spool
TempDir $tmp/tmp
CacheDir $tmp/cache
StateDir $tmp/state
AccessLog $tmp/log/access_log
ErrorLog $tmp/log/error_log
PageLog $tmp/log/page_log
SystemGroup root
EOF
cat > "$tmp/cupsd.conf" <<EOF
Listen $tmp/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
export CUPS_SERVER="$tmp/cups.sock"

/usr/sbin/cupsd -f -c "$tmp/cupsd.conf" -s "$tmp/cups-files.conf" > "$tmp/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 100); do
  lpstat -r 2>/dev/null | grep -q 'is running' && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.2
done
if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
  echo "FAILED: the scheduler did not start"; cat "$tmp/log/cupsd.out" "$tmp/log/error_log" 2>/dev/null
  exit 1
fi
lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" 2> "$tmp/lpadmin.err" &&
  lpadmin -d "$queue" 2>> "$tmp/lpadmin.err" ||
  { echo "FAILED: lpadmin: $(cat "$tmp/lpadmin.err")"; exit 1; }

# cups-pdf writes to its "Out" folder, by default the home folder of the job's user + /PDF.
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf | tail -n 1)
out=${out:-'${HOME}/PDF'}
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out=${out//'${HOME}'/$home}
[ -d "$out" ] || made_out="$out"

export XDG_DATA_HOME="$tmp/data"
mkdir -p "$XDG_DATA_HOME/Tindvik/Rondavik"

last_job() { lpstat -W all -o "$queue" 2>/dev/null | sed -n "s/^$queue-\([0-9]\+\) .*/\1/p" | sort -n | tail -n 1; }

# cups-pdf prints on portrait A4 paper and turns a landscape sheet onto it, as a printer does.
a4='595 x 842 pts (A4)'

# Prints one sheet and waits for its job and its PDF; sets $pdf.
print_sheet() {  # name -- rvcal arguments
  local name="$1"; shift 2
  local before; before=$(last_job); before=${before:-0}
  touch "$tmp/marker"; sleep 1
  if ! "$rvcal" print "$@" 2> "$tmp/err"; then
    echo "FAILED: $name: rvcal print $*: $(cat "$tmp/err")"; fail=1; pdf=""; return 1
  fi
  local job=""
  for _ in $(seq 100); do job=$(last_job); [ -n "$job" ] && [ "$job" -gt "$before" ] && break; sleep 0.1; done
  if [ -z "$job" ] || [ "$job" -le "$before" ]; then
    echo "FAILED: $name: no job reached the queue"; fail=1; pdf=""; return 1
  fi
  for _ in $(seq 600); do
    lpstat -W not-completed -o "$queue" 2>/dev/null | grep -q "^$queue-$job " || break
    sleep 0.1
  done
  local state
  state=$(lpstat -l -W completed -o "$queue" 2>/dev/null | grep -A3 "^$queue-$job ")
  if [ -z "$state" ]; then
    echo "FAILED: $name: job $job did not complete"; lpstat -l -W all -o "$queue"
    grep "Job $job" "$tmp/log/error_log" | tail -n 20; fail=1; pdf=""; return 1
  fi
  pdf=""
  for _ in $(seq 100); do
    pdf=$(find "$out" -maxdepth 1 -name '*.pdf' -newer "$tmp/marker" 2>/dev/null | head -n 1)
    [ -n "$pdf" ] && break
    sleep 0.1
  done
  if [ -z "$pdf" ]; then
    echo "FAILED: $name: job $job left no PDF in $out"; fail=1; return 1
  fi
  sleep 0.5  # cups-pdf renames the finished file into place; let it settle
  found+=("$pdf")
  echo "$name: job $job -> $pdf"
}

check_pdf() {  # name pages size
  local name="$1" pages="$2" size="$3"
  [ -n "$pdf" ] || return
  pdfinfo "$pdf" > "$tmp/info" 2>&1 || { echo "FAILED: $name: not a PDF: $(cat "$tmp/info")"; fail=1; return; }
  grep -q "^Pages: *$pages$" "$tmp/info" || { echo "FAILED: $name: $(grep Pages "$tmp/info"), want $pages"; fail=1; }
  grep -q "^Page size: *$size" "$tmp/info" || { echo "FAILED: $name: $(grep 'Page size' "$tmp/info")"; fail=1; }
  # Something was printed: the page rendered in grey is not all white.
  pdftoppm -r 20 -gray -singlefile "$pdf" "$tmp/page"
  local mean
  mean=$(convert "$tmp/page.pgm" -format '%[fx:mean]' info: 2>/dev/null)
  awk -v m="${mean:-1}" 'BEGIN { exit !(m < 0.99) }' || { echo "FAILED: $name: the page is blank (mean $mean)"; fail=1; }
}

print_sheet by-name -- --type month --months 6 --start 2008-11 --crew C --legend --printer "$queue"
check_pdf by-name 1 "$a4"
print_sheet unknown-name -- --type year --year 2009 --legend --printer "Kontorskriver"
check_pdf unknown-name 1 "$a4"
print_sheet copies -- --type month --months 1 --start 2009-03 --copies 2 --printer "$queue"
check_pdf copies 2 "$a4"

grep -q '^PrintM=2$' "$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd" &&
  grep -q '^PrintY=1$' "$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd" ||
  { echo "FAILED: counters: $(tr '\n' ' ' < "$XDG_DATA_HOME/Tindvik/Rondavik/Data.rvd")"; fail=1; }

exit $fail
