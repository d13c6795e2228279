#!/usr/bin/env bash
# One writer at a time in the data folder, and imports that happen whole or not at all, tried
# with real processes against one data folder:
#   1. a real `rvcal import` killed at each of its own file system calls in turn (strace
#      injects SIGKILL at the Nth rename, link, unlink, fsync, mkdir), then any program started;
#   2. the same killed at moments spread over a run;
#   3. two imports of two archives at once;
#   4. a notes delete and a logon refresh racing an import;
#   5. a holder that keeps the lock: writers and the export refuse with the user's text.
# After each, the five data files are all the old ones or all the new ones, never a mix, and no
# change record is left. The figures (kill points and races tried, what held) are printed.
set -uo pipefail
build="$(cd "$1" && pwd)"
rvcal="$build/bin/rvcal"
tmp=$(mktemp -d)
holder=""
trap '[ -n "$holder" ] && kill "$holder" 2>/dev/null; rm -rf "$tmp"' EXIT
fail=0
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CURRENT_DESKTOP
folder="$XDG_DATA_HOME/Tindvik/Rondavik"
names=(Data.rvd Buddy.rvb Rondavik.rvn Countdowns.rvd Wallpaper.rvd)
# Under ptrace LeakSanitizer cannot run; the other checks stay.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Five data files of one generation; large enough that writing them takes a while.
fill() {  # TAG
  mkdir -p "$folder"
  for n in "${names[@]}"; do
    { printf '[%s]\r\ngeneration=%s\r\n' "$n" "$1"; head -c 20000 /dev/zero | tr '\0' 'x'; } > "$folder/$n"
  done
}
# old, new (the tag given), or "mixed: ..." when the files are of different generations.
generation() {
  local seen=""
  for n in "${names[@]}"; do
    local g; g=$(sed -n 's/^generation=\([a-z0-9]*\)\r$/\1/p' "$folder/$n" 2>/dev/null)
    seen="$seen ${g:-none}"
  done
  local first; first=$(echo $seen | cut -d' ' -f1)
  for g in $seen; do [ "$g" = "$first" ] || { echo "mixed:$seen"; return; }; done
  echo "$first"
}
reset() {
  rm -rf "$folder"
  fill old
}
# Any program of ours that starts finishes or undoes what a killed one left.
recover() { "$rvcal" easter 2026 >/dev/null; }

fill new
"$rvcal" export "$tmp/new.iez" >/dev/null || { echo "FAILED: export new"; exit 1; }
fill other
"$rvcal" export "$tmp/other.iez" >/dev/null || { echo "FAILED: export other"; exit 1; }

declare -A tally
judge() {  # WHAT: after a recovery, old or new and nothing left over
  local g; g=$(generation)
  case "$g" in
    old|new|other) tally[$g]=$(( ${tally[$g]:-0} + 1 )) ;;
    *) echo "FAILED: $1: $g"; fail=1; tally[mixed]=$(( ${tally[mixed]:-0} + 1 )) ;;
  esac
  if [ -e "$folder/.Rondavik.intent" ]; then echo "FAILED: $1: change record left"; fail=1; fi
}

# 1. Kill points: every rename, link and unlink of one import, one at a time, and the first,
#    middle and last of its fsync and mkdir calls (the steps between those only write the new
#    files, which no reader sees).
points=0
if strace -f -qq -o /dev/null true 2>/dev/null; then
  reset
  strace -f -qq -o "$tmp/trace" -e trace=rename,link,unlink,fsync,mkdir "$rvcal" import "$tmp/new.iez" >/dev/null
  for call in rename link unlink fsync mkdir; do
    count=$(grep -cE "^[0-9]+ +$call\(" "$tmp/trace")
    case $call in
      fsync|mkdir) picks=$(printf '%s\n' 1 $(( (count + 1) / 2 )) "$count" | sort -nu) ;;
      *) picks=$(seq 1 "$count") ;;
    esac
    for k in $picks; do
      reset
      # strace ends as its tracee did; the subshell keeps the shell's "Killed" quiet.
      (strace -f -qq -o /dev/null -e trace="$call" -e inject="$call":signal=KILL:when="$k" \
        "$rvcal" import "$tmp/new.iez"; :) >/dev/null 2>&1
      recover
      judge "killed at $call #$k"
      points=$((points + 1))
    done
  done
else
  echo "note: strace cannot trace here; the kill points of case 1 are left out"
fi
echo "kill points: $points (old ${tally[old]:-0}, new ${tally[new]:-0}, mixed ${tally[mixed]:-0})"
tally=()

# 2. Kills at moments spread over a run.
reset
start=$(date +%s%N); "$rvcal" import "$tmp/new.iez" >/dev/null; end=$(date +%s%N)
span=$(( (end - start) / 1000 ))  # microseconds
spread=10
for i in $(seq 0 $((spread - 1))); do
  reset
  "$rvcal" import "$tmp/new.iez" >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '0.%06d' $(( span * i / spread )))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  recover
  judge "killed after $((span * i / spread)) us"
done
echo "timed kills: $spread over ${span} us (old ${tally[old]:-0}, new ${tally[new]:-0}, mixed ${tally[mixed]:-0})"
tally=()

# 3. Two imports of two archives at once: one after the other, never a mix; both say so.
races=5
for i in $(seq 1 $races); do
  reset
  "$rvcal" import "$tmp/new.iez" >/dev/null 2>"$tmp/err1" & a=$!
  "$rvcal" import "$tmp/other.iez" >/dev/null 2>"$tmp/err2" & b=$!
  wait $a; ra=$?; wait $b; rb=$?
  [ $ra -eq 0 ] && [ $rb -eq 0 ] || { echo "FAILED: import race $i: rc $ra $rb: $(cat "$tmp/err1" "$tmp/err2")"; fail=1; }
  judge "two imports, race $i"
done
echo "two imports at once: $races (new ${tally[new]:-0}, other ${tally[other]:-0}, mixed ${tally[mixed]:-0})"
tally=()

# 4. A notes delete racing an import: the imported notes are never lost. The archive's notes
#    file holds a note of March 2008 and one of April; the delete takes March. Either the delete
#    ran first (the import's file stands) or after (the import's file without March).
enc() { printf '%s' "$1" | base64 -w0 | tr '=' '-' | tr 'A-Za-z' 'N-ZA-Mn-za-m'; }
stamp() { echo $(( (($1 - 1980) << 25) | ($2 << 21) | ($3 << 16) )); }
notes() {  # GENERATION
  printf '<?xml version="1.0"?>\r\n<rondavik generation="%s" %s="%s">\r\n' "$1" "$(enc lastid)" "$(enc 2)"
  for n in "1 3" "2 4"; do
    set -- $n
    printf '  <note %s="%s"><%s>%s</%s></note>\r\n' "$(enc id)" "$(enc "$1")" "$(enc dato)" \
      "$(enc "$(stamp 2008 "$2" 1)")" "$(enc dato)"
  done
  printf '</rondavik>\r\n'
}
mkdir -p "$tmp/n-data/Tindvik/Rondavik"
notes new > "$tmp/n-data/Tindvik/Rondavik/Rondavik.rvn"
XDG_DATA_HOME="$tmp/n-data" "$rvcal" export "$tmp/notes.iez" --only notes >/dev/null
held=0
for i in $(seq 1 $races); do
  reset
  notes old > "$folder/Rondavik.rvn"
  "$rvcal" import "$tmp/notes.iez" >/dev/null 2>"$tmp/err1" & a=$!
  "$rvcal" notes delete 2008-03-01 2008-03-31 >/dev/null 2>"$tmp/err2" & b=$!
  wait $a; ra=$?; wait $b; rb=$?
  if [ $ra -ne 0 ] || [ $rb -ne 0 ] || ! grep -q 'generation="new"' "$folder/Rondavik.rvn"; then
    echo "FAILED: notes delete race $i: rc $ra $rb: $(cat "$tmp/err1" "$tmp/err2")"; fail=1
  else
    held=$((held + 1))
  fi
done
echo "notes delete against an import: $races, the imported file kept in $held"

# ... and a logon refresh racing an import of Wallpaper.rvd: the imported file stands, with the
#    day the refresh recorded when it came second.
convert -size 64x48 xc:'#204080' "$tmp/foto.jpg" 2>/dev/null || printf 'BM' > "$tmp/foto.jpg"
{ printf '[WallWizLast]\r\nWallpaper=%s\r\nOnBoot=1\r\ngeneration=wallpaper\r\n' "$tmp/foto.jpg"; } > "$tmp/Wallpaper.rvd"
mkdir -p "$tmp/w" && cp "$tmp/Wallpaper.rvd" "$tmp/w/" && (cd "$tmp/w" && XDG_DATA_HOME="$tmp/w-data" \
  bash -c 'mkdir -p "$XDG_DATA_HOME/Tindvik/Rondavik" && cp Wallpaper.rvd "$XDG_DATA_HOME/Tindvik/Rondavik/" && "$0" export "$1" --only wallpaper >/dev/null' "$rvcal" "$tmp/wallpaper.iez")
held=0
for i in $(seq 1 $races); do
  reset
  "$rvcal" import "$tmp/wallpaper.iez" >/dev/null 2>"$tmp/err1" & a=$!
  "$build/bin/rvwiz-run" "$build/lib/librvwiz.so" WallpaperApplySilently >/dev/null 2>"$tmp/err2" & b=$!
  wait $a; ra=$?; wait $b
  if [ $ra -ne 0 ] || ! grep -q "generation=wallpaper" "$folder/Wallpaper.rvd"; then
    echo "FAILED: refresh race $i: the import was lost: $(cat "$tmp/err1" "$tmp/err2")"; fail=1
  else
    held=$((held + 1))
  fi
done
echo "logon refresh against an import: $races, the imported file kept in $held"

# 5. A program that keeps the lock: a writer waits a few seconds, then refuses with the user's
#    text and changes nothing; so does the export, which reads under the lock.
reset
notes old > "$folder/Rondavik.rvn"
before=$(cd "$folder" && find . -type f ! -name .Rondavik.lock -print0 | sort -z | xargs -0 sha256sum)
flock "$folder/.Rondavik.lock" -c "touch '$tmp/holding'; sleep 30" & holder=$!
while [ ! -e "$tmp/holding" ]; do sleep 0.05; done
"$rvcal" import "$tmp/new.iez" >/dev/null 2>"$tmp/e1" & a=$!
"$rvcal" notes delete 2000-01-01 2030-01-01 >/dev/null 2>"$tmp/e2" & b=$!
"$rvcal" export "$tmp/busy.iez" >/dev/null 2>"$tmp/e3" & c=$!
for p in $a $b $c; do wait $p || true; done
for e in e1 e2 e3; do
  grep -q "Rondavik-dataene brukes av et annet program. Prøv igjen." "$tmp/$e" || { echo "FAILED: busy ($e): $(cat "$tmp/$e")"; fail=1; }
done
after=$(cd "$folder" && find . -type f ! -name .Rondavik.lock -print0 | sort -z | xargs -0 sha256sum)
[ "$before" = "$after" ] || { echo "FAILED: a refused writer changed the data folder"; fail=1; }
[ -e "$tmp/busy.iez" ] && { echo "FAILED: the export wrote while the lock was held"; fail=1; }
kill "$holder" 2>/dev/null; wait "$holder" 2>/dev/null; holder=""

exit $fail
