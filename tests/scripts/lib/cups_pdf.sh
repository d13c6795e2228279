# A CUPS scheduler of the test's own with one cups-pdf queue: private configuration, spool and
# socket under $tmp, reached through CUPS_SERVER, so the machine's own scheduler, if any, is
# neither needed nor touched. cups-pdf's backend runs as root: callers skip (77) without it.
# Source it with $tmp set (a scratch folder); call cups_pdf_stop from the EXIT trap.
#
#   cups_pdf_start QUEUE [DESCRIPTION]  starts the scheduler, adds the queue as the default;
#                                        sets CUPS_SERVER and cups_pdf_out (where PDFs land)
#   cups_pdf_mark                        remembers the last job and the PDFs there, before a print
#   cups_pdf_wait NAME                   waits for the job after the mark and its PDF; sets
#                                        $pdf (empty on failure, with a FAILED line)
#   cups_pdf_check NAME PAGES SIZE       checks that $pdf is a PDF of that many pages of that
#                                        size ("595 x 842 pts (A4)") and not blank
#   cups_pdf_stop                        ends the scheduler and removes the PDFs it wrote
source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"
cups_pdf_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
cups_pdf_pid=""
cups_pdf_made_out=""
cups_pdf_found=()

cups_pdf_start() {
  cups_pdf_queue="$1"
  local description="${2:-}"
  local f
  for f in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lpstat /usr/lib/cups/backend/cups-pdf "$cups_pdf_ppd"; do
    [ -e "$f" ] || { echo "FAILED: $f is missing (scripts/install-deps.sh installs it)"; return 1; }
  done
  # The scheduler's folders: filters run as user lp and must reach the spool and temporary files.
  chmod 755 "$tmp"
  mkdir -p "$tmp"/{root,spool,tmp,cache,state,log}
  chgrp lp "$tmp/spool" "$tmp/tmp"
  chmod 0710 "$tmp/spool"
  chmod 1770 "$tmp/tmp"
  cat > "$tmp/cups-files.conf" <<CONF
ServerRoot $tmp/root
RequestRoot $tmp/spool
TempDir $tmp/tmp
CacheDir $tmp/cache
StateDir $tmp/state
AccessLog $tmp/log/access_log
ErrorLog $tmp/log/error_log
PageLog $tmp/log/page_log
SystemGroup root
CONF
  cat > "$tmp/cupsd.conf" <<CONF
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
CONF
  export CUPS_SERVER="$tmp/cups.sock"
  /usr/sbin/cupsd -f -c "$tmp/cupsd.conf" -s "$tmp/cups-files.conf" > "$tmp/log/cupsd.out" 2>&1 &
  cups_pdf_pid=$!
  local i
  for i in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q 'is running' && break
    kill -0 "$cups_pdf_pid" 2>/dev/null || break
    sleep 0.2
  done
  if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    echo "FAILED: the scheduler did not start"; cat "$tmp/log/cupsd.out" "$tmp/log/error_log" 2>/dev/null
    return 1
  fi
  local info=()
  [ -n "$description" ] && info=(-D "$description")
  lpadmin -p "$cups_pdf_queue" -E -v cups-pdf:/ -P "$cups_pdf_ppd" "${info[@]}" 2> "$tmp/lpadmin.err" &&
    lpadmin -d "$cups_pdf_queue" 2>> "$tmp/lpadmin.err" ||
    { echo "FAILED: lpadmin: $(cat "$tmp/lpadmin.err")"; return 1; }

  # cups-pdf writes to its "Out" folder, by default the home folder of the job's user + /PDF.
  local out home
  out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf | tail -n 1)
  out=${out:-'${HOME}/PDF'}
  home=$(getent passwd "$(id -un)" | cut -d: -f6)
  cups_pdf_out=${out//'${HOME}'/$home}
  [ -d "$cups_pdf_out" ] || cups_pdf_made_out="$cups_pdf_out"
}

cups_pdf_last_job() {
  lpstat -W all -o "$cups_pdf_queue" 2>/dev/null |
    sed -n "s/^$cups_pdf_queue-\([0-9]\+\) .*/\1/p" | sort -n | tail -n 1
}

cups_pdf_mark() {
  cups_pdf_before=$(cups_pdf_last_job); cups_pdf_before=${cups_pdf_before:-0}
  # The PDFs there now, with their change times: the job's is one that is not in this list.
  cups_pdf_listing > "$tmp/pdfs.before"
}

cups_pdf_listing() {
  find "$cups_pdf_out" -maxdepth 1 -name '*.pdf' -printf '%p %T@\n' 2>/dev/null | sort
}

cups_pdf_wait() {
  local name="$1" job="" i
  pdf=""
  for i in $(seq 100); do
    job=$(cups_pdf_last_job); [ -n "$job" ] && [ "$job" -gt "$cups_pdf_before" ] && break; sleep 0.1
  done
  if [ -z "$job" ] || [ "$job" -le "$cups_pdf_before" ]; then
    echo "FAILED: $name: no job reached the queue"; return 1
  fi
  for i in $(seq 600); do
    lpstat -W not-completed -o "$cups_pdf_queue" 2>/dev/null | grep -q "^$cups_pdf_queue-$job " || break
    sleep 0.1
  done
  if ! lpstat -l -W completed -o "$cups_pdf_queue" 2>/dev/null | grep -q "^$cups_pdf_queue-$job "; then
    echo "FAILED: $name: job $job did not complete"; lpstat -l -W all -o "$cups_pdf_queue"
    grep "Job $job" "$tmp/log/error_log" | tail -n 20; return 1
  fi
  for i in $(seq 100); do
    pdf=$(cups_pdf_listing | comm -13 "$tmp/pdfs.before" - | head -n 1 | sed 's/ [0-9.]*$//')
    [ -n "$pdf" ] && break
    sleep 0.1
  done
  if [ -z "$pdf" ]; then
    echo "FAILED: $name: job $job left no PDF in $cups_pdf_out"; return 1
  fi
  # cups-pdf renames the finished file into place: wait until it is a whole document.
  wait_for 10 'pdfinfo "$pdf" >/dev/null 2>&1'
  cups_pdf_found+=("$pdf")
  echo "$name: job $job -> $pdf"
}

cups_pdf_check() {
  local name="$1" pages="$2" size="$3" ok=0
  pdfinfo "$pdf" > "$tmp/info" 2>&1 || { echo "FAILED: $name: not a PDF: $(cat "$tmp/info")"; return 1; }
  grep -q "^Pages: *$pages$" "$tmp/info" || { echo "FAILED: $name: $(grep Pages "$tmp/info"), want $pages"; ok=1; }
  grep -q "^Page size: *$size" "$tmp/info" || { echo "FAILED: $name: $(grep 'Page size' "$tmp/info")"; ok=1; }
  # Something was printed: the page rendered in grey is not all white.
  pdftoppm -r 20 -gray -singlefile "$pdf" "$tmp/page"
  local mean
  mean=$(convert "$tmp/page.pgm" -format '%[fx:mean]' info: 2>/dev/null)
  awk -v m="${mean:-1}" 'BEGIN { exit !(m < 0.99) }' || { echo "FAILED: $name: the page is blank (mean $mean)"; ok=1; }
  return $ok
}

cups_pdf_stop() {
  if [ -n "$cups_pdf_pid" ]; then
    kill "$cups_pdf_pid" 2>/dev/null
    local i
    for i in $(seq 50); do kill -0 "$cups_pdf_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$cups_pdf_pid" 2>/dev/null
    wait "$cups_pdf_pid" 2>/dev/null
    cups_pdf_pid=""
  fi
  local f
  for f in "${cups_pdf_found[@]}"; do rm -f "$f"; done
  [ -n "$cups_pdf_made_out" ] && rmdir "$cups_pdf_made_out" 2>/dev/null
  return 0
}
