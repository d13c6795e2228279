#!/usr/bin/env bash
# rvcal export and import: archives that independent readers (Python's zipfile, unzip -t)
# accept, line by line; an archive of another writer; hostile and broken archives that change
# nothing; failed exports that leave the old archive; bad arguments; portable mode.
set -uo pipefail
rvcal="$(cd "$1" && pwd)/bin/rvcal"
fail=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_DATA_HOME="$tmp/data"
export folder="$XDG_DATA_HOME/Tindvik/Rondavik"
py=/usr/bin/python3
source "$(dirname "$0")/lib/expect.sh"

names=(Data.rvd Buddy.rvb Rondavik.rvn Countdowns.rvd Wallpaper.rvd Endringer.rvd)
fill() {  # FOLDER TAG: the six data files, each of its own content; the changes file one the
          # import accepts (its format line, a change, comment lines)
  mkdir -p "$1"
  for f in "${names[@]}"; do
    if [ "$f" = Endringer.rvd ]; then
      { printf 'Rondavik-endringer 1\n2027-07-05..2027-07-25 ferie tekst="%s"\n' "$2"
        for i in $(seq 1 50); do printf '# n%s=%s %s\n' "$i" "$2" "$RANDOM"; done; } > "$1/$f"
      continue
    fi
    { printf '[%s]\r\n' "$f"; for i in $(seq 1 50); do printf 'n%s=%s %s\r\n' "$i" "$2" "$RANDOM"; done; } > "$1/$f"
  done
}
# Every file below a folder with its checksum, to show that nothing changed; the data folder's
# lock file and the backups an import makes are not the user's files.
snapshot() { (cd "$1" && find . -type f ! -name .Rondavik.lock ! -path '*/Sikkerhetskopier/*' -print0 | sort -z | xargs -0 -r sha256sum); }

# Checks an archive with Python's zipfile: the comment, the member names in order, deflate at
# the maximum level, every CRC, the data members' bytes, and the version text line by line.
# NAMES is the member list; DESCRIPTION (optional) the text given to --description.
verify() {  # ARCHIVE "NAMES" [DESCRIPTION]
  if ! "$py" - "$@" <<'PY'; then echo "FAILED: zipfile check of $1"; fail=1; fi
import datetime, os, sys, zipfile
path, names = sys.argv[1], sys.argv[2].split()
description = sys.argv[3] if len(sys.argv) > 3 else None
with zipfile.ZipFile(path) as z:
    assert z.comment == b"Rondavik Export Archive", z.comment
    assert z.namelist() == names, z.namelist()
    assert z.testzip() is None
    for info in z.infolist():
        assert info.compress_type == zipfile.ZIP_DEFLATED, info
        assert info.flag_bits & 6 == 2, ("not deflated at the maximum level", info)
    for n in names[:-1]:
        with open(os.path.join(os.environ["folder"], n), "rb") as f:
            assert z.read(n) == f.read(), n
    text = z.read("VersionInfo.rvi")
assert text.endswith(b"\r\n") and b"\n" not in text.replace(b"\r\n", b""), text
lines = text[:-2].split(b"\r\n")
assert lines[0] == b"Rondavik Export Archive", lines
assert lines[1] == b"Version=1", lines
date = lines[2].decode("ascii")
assert date.startswith("Date="), lines
value = date[len("Date="):]
moment = datetime.datetime.strptime(value, "%d.%m.%Y %H:%M:%S" if " " in value else "%d.%m.%Y")
assert abs((datetime.datetime.now() - moment).total_seconds()) < 600, value
want = [] if description is None else ("Description=" + description).split("\n")
assert [l.decode("cp1252") for l in lines[3:]] == want, (lines, want)
PY
  if ! unzip -tq "$1" >/dev/null; then echo "FAILED: unzip -t $1"; fail=1; fi
}

fill "$folder" original
cp -r "$folder" "$tmp/original"

# Export of all six, without a description, with one line and with two.
lines_all=$'Kopierer ...Data.rvd\nKopierer ...Buddy.rvb\nKopierer ...Rondavik.rvn\nKopierer ...Countdowns.rvd\nKopierer ...Wallpaper.rvd\nKopierer ...Endringer.rvd\nLegger til versjonsinformasjon...\nStarter verifisering...\n...Alle 7 filer testet OK'
expect_out "$lines_all" export "$tmp/all.iez"
verify "$tmp/all.iez" "${names[*]} VersionInfo.rvi"
expect_out "$lines_all" export "$tmp/one.iez" --description "Før jul, €"
verify "$tmp/one.iez" "${names[*]} VersionInfo.rvi" "Før jul, €"
expect_out "$lines_all" export "$tmp/two.iez" --description $'Første linje\nAndre linje'
verify "$tmp/two.iez" "${names[*]} VersionInfo.rvi" $'Første linje\nAndre linje'
expect_out $'Kopierer ...Buddy.rvb\nLegger til versjonsinformasjon...\nStarter verifisering...\n...Alle 2 filer testet OK' \
  export "$tmp/friends.iez" --only friends
verify "$tmp/friends.iez" "Buddy.rvb VersionInfo.rvi"
[ "$(snapshot "$folder")" = "$(snapshot "$tmp/original")" ] || { echo "FAILED: export wrote into the data folder"; fail=1; }

# A failing export leaves an archive of the target's name as it was and exits 1.
mkdir -p "$tmp/out"
printf 'last week' > "$tmp/out/backup.iez"
mv "$folder/Buddy.rvb" "$tmp/Buddy.rvb" && mkdir "$folder/Buddy.rvb"
expect_rc 1 export "$tmp/out/backup.iez"
rmdir "$folder/Buddy.rvb" && mv "$tmp/Buddy.rvb" "$folder/Buddy.rvb"
expect_rc 1 export "$tmp/nowhere/backup.iez"
expect_rc 1 export "$tmp/out"
[ "$(cat "$tmp/out/backup.iez")" = "last week" ] || { echo "FAILED: a failed export touched the old archive"; fail=1; }
[ "$(ls -A "$tmp/out")" = backup.iez ] || { echo "FAILED: left behind: $(ls -A "$tmp/out")"; fail=1; }
[ -e "$tmp/nowhere" ] && { echo "FAILED: the missing folder was made"; fail=1; }
# ... and a good one replaces it.
expect_rc 0 export "$tmp/out/backup.iez" --only notes
verify "$tmp/out/backup.iez" "Rondavik.rvn VersionInfo.rvi"

# Import of the chosen members, then of all the archive holds.
fill "$folder" changed
cp -r "$folder" "$tmp/changed"
expect_out $'Gjenoppretter ...Data.rvd\nGjenoppretter ...Rondavik.rvn\nFullført...\n ...2 filer ble gjenopprettet.' \
  import "$tmp/all.iez" --only notes,settings
for f in "${names[@]}"; do
  case "$f" in Data.rvd|Rondavik.rvn) want="$tmp/original/$f" ;; *) want="$tmp/changed/$f" ;; esac
  cmp -s "$folder/$f" "$want" || { echo "FAILED: $f after import --only"; fail=1; }
done
undone=$(snapshot "$folder")
expect_out $'Gjenoppretter ...Data.rvd\nGjenoppretter ...Buddy.rvb\nGjenoppretter ...Rondavik.rvn\nGjenoppretter ...Countdowns.rvd\nGjenoppretter ...Wallpaper.rvd\nGjenoppretter ...Endringer.rvd\nFullført...\n ...6 filer ble gjenopprettet.' \
  import "$tmp/all.iez"
[ "$(snapshot "$folder")" = "$(snapshot "$tmp/original")" ] || { echo "FAILED: import of all"; fail=1; }
# The import kept what it replaced; --undo puts it back, all at once.
[ "$(ls "$folder/Sikkerhetskopier" | grep -c '^før-import-.*\.iez$')" = 2 ] || { echo "FAILED: backups: $(ls "$folder/Sikkerhetskopier")"; fail=1; }
backup=$(ls -t "$folder/Sikkerhetskopier" | grep '^før-import-' | head -1)
expect_out "Angrer importen: $backup"$'\nGjenoppretter ...Data.rvd\nGjenoppretter ...Buddy.rvb\nGjenoppretter ...Rondavik.rvn\nGjenoppretter ...Countdowns.rvd\nGjenoppretter ...Wallpaper.rvd\nGjenoppretter ...Endringer.rvd\nFullført...\n ...6 filer ble gjenopprettet.' \
  import --undo
[ "$(snapshot "$folder")" = "$undone" ] || { echo "FAILED: import --undo"; fail=1; }
expect_rc 2 import --undo "$tmp/all.iez"
expect_rc 2 import --undo --only notes
err=$(XDG_DATA_HOME="$tmp/empty" "$rvcal" import --undo 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] && [ "$err" = "rvcal import: Det finnes ingen import å angre" ] || { echo "FAILED: undo without an import: $rc $err"; fail=1; }
"$rvcal" import "$tmp/all.iez" >/dev/null
# A chosen member the archive lacks: exit 1, nothing restored.
cp "$tmp/changed/Data.rvd" "$folder/Data.rvd"
expect_rc 1 import "$tmp/friends.iez" --only friends,settings
cmp -s "$folder/Data.rvd" "$tmp/changed/Data.rvd" || { echo "FAILED: --only with a missing member restored"; fail=1; }
# Into a data folder that does not exist yet.
rm -rf "$XDG_DATA_HOME"
expect_rc 0 import "$tmp/friends.iez"
cmp -s "$folder/Buddy.rvb" "$tmp/original/Buddy.rvb" || { echo "FAILED: import into a new folder"; fail=1; }

# Archives written by another tool, and hostile or broken ones, built with Python's zipfile.
fill "$folder" current
mkdir -p "$tmp/made"
"$py" -W ignore - "$tmp/made" "$tmp/all.iez" <<'PY'
import sys, zipfile, zlib
out, good = sys.argv[1], sys.argv[2]
version = b"Rondavik Export Archive\r\nVersion=1\r\nDate=14.12.2026 14:36:37\r\nDescription=Annet verkt\xf8y\r\n"
def make(name, members, comment=b"Rondavik Export Archive", method=zipfile.ZIP_STORED):
    with zipfile.ZipFile(f"{out}/{name}.iez", "w", method) as z:
        z.comment = comment
        for member, data in members:
            z.writestr(member, data)
# Another writer: stored, in reverse order, the marker within a longer comment.
make("other", [("Wallpaper.rvd", b"[WallWizLast]\r\nCrew=2\r\n"), ("Buddy.rvb", b"venner"),
               ("VersionInfo.rvi", version)], b"Backup -- Rondavik Export Archive -- by hand")
make("dotdot", [("VersionInfo.rvi", version), ("Data.rvd", b"x"), ("../x", b"escaped")])
make("absolute", [("VersionInfo.rvi", version), ("Data.rvd", b"x"), (f"{out}/escaped", b"escaped")])
make("nocomment", [("VersionInfo.rvi", version), ("Data.rvd", b"x")], b"")
make("version2", [("VersionInfo.rvi", version.replace(b"Version=1", b"Version=2")), ("Data.rvd", b"x")])
make("isodate", [("VersionInfo.rvi", version.replace(b"14.12.2026 14:36:37", b"2026-12-14 14:36:37")),
                 ("Data.rvd", b"x")])
make("noversion", [("Data.rvd", b"x")])
make("badchanges", [("VersionInfo.rvi", version), ("Data.rvd", b"x"),
                    ("Endringer.rvd", b"Rondavik-endringer 1\n2027-07-05 fferie\n")])
make("nodata", [("VersionInfo.rvi", version), ("notes.txt", b"x")])
# Names as other zip tools store them, and what a hostile archive may hold.
make("folderpart", [("VersionInfo.rvi", version), ("backup/Countdowns.rvd", b"nedtelling")])
make("twins", [("VersionInfo.rvi", version), ("Data.rvd", b"x"), ("Data.rvd", b"x")])
make("lzma", [("VersionInfo.rvi", version), ("Data.rvd", b"x")], method=zipfile.ZIP_LZMA)
link = zipfile.ZipInfo("Data.rvd")
link.create_system = 3
link.external_attr = 0o120777 << 16
with zipfile.ZipFile(f"{out}/link.iez", "w") as z:
    z.comment = b"Rondavik Export Archive"
    z.writestr("VersionInfo.rvi", version)
    z.writestr(link, "/etc/passwd")
make("escape", [("VersionInfo.rvi", version), ("Data.rvd", b"x"), ("../\x1b]2;title\x07\x1b[31mred", b"x")])
# 100 MB of zeros, deflated to a few hundred kilobytes: above the limit for a data file.
with zipfile.ZipFile(f"{out}/large.iez", "w", zipfile.ZIP_DEFLATED) as z:
    z.comment = b"Rondavik Export Archive"
    z.writestr("VersionInfo.rvi", version)
    with z.open("Rondavik.rvn", "w", force_zip64=False) as f:
        block = bytes(1 << 20)
        for _ in range(100):
            f.write(block)
# A stored member whose bytes no longer match its CRC.
make("crc", [("VersionInfo.rvi", version), ("Buddy.rvb", b"ok"), ("Data.rvd", b"SECRET-SETTINGS")])
data = open(f"{out}/crc.iez", "rb").read().replace(b"SECRET-SETTINGS", b"SECRET-SETTINGZ")
open(f"{out}/crc.iez", "wb").write(data)
# Cut short.
data = open(good, "rb").read()
open(f"{out}/truncated.iez", "wb").write(data[: len(data) // 2])
PY
expect_out $'Gjenoppretter ...Buddy.rvb\nGjenoppretter ...Wallpaper.rvd\nFullført...\n ...2 filer ble gjenopprettet.' \
  import "$tmp/made/other.iez"
[ "$(cat "$folder/Buddy.rvb")" = venner ] || { echo "FAILED: the other writer's Buddy.rvb"; fail=1; }

expect_out $'Gjenoppretter ...Countdowns.rvd\nFullført...\n ...1 filer ble gjenopprettet.' import "$tmp/made/folderpart.iez"
[ "$(cat "$folder/Countdowns.rvd")" = nedtelling ] && [ ! -e "$folder/backup" ] || { echo "FAILED: a member in a folder"; fail=1; }

mkdir "$tmp/made/folder.iez" && mkfifo "$tmp/made/fifo.iez"
before=$(snapshot "$tmp")
for bad in dotdot absolute nocomment version2 isodate noversion badchanges nodata large crc truncated twins lzma link escape folder fifo; do
  err=$(timeout 60 "$rvcal" import "$tmp/made/$bad.iez" 2>&1 >/dev/null); rc=$?
  [ $rc -eq 1 ] || { echo "FAILED: import of $bad: rc=$rc"; fail=1; }
  [ -n "$err" ] || { echo "FAILED: import of $bad gave no reason"; fail=1; }
done
[ "$(snapshot "$tmp")" = "$before" ] || { echo "FAILED: a refused archive changed files"; fail=1; }
[ -e "$tmp/made/escaped" ] || [ -e "$XDG_DATA_HOME/Tindvik/x" ] && { echo "FAILED: a member escaped"; fail=1; }
err=$("$rvcal" import "$tmp/made/isodate.iez" 2>&1 >/dev/null)
[ "$err" = "rvcal import: '2026-12-14 14:36:37' is not a valid date and time" ] || { echo "FAILED: isodate reason: $err"; fail=1; }
# Each refusal says what is wrong; a name never reaches the terminal as it stands.
reason() {  # ARCHIVE WANT
  local err; err=$(timeout 60 "$rvcal" import "$tmp/made/$1.iez" 2>&1 >/dev/null)
  [ "$err" = "rvcal import: $2" ] || { echo "FAILED: reason for $1: $err"; fail=1; }
}
reason twins "Arkivet har et medlem lagret mer enn én gang"
reason lzma '"VersionInfo.rvi" bruker komprimeringsmetode 14, som ikke støttes'
reason link '"Data.rvd" i arkivet er ikke en vanlig fil, men en symbolsk lenke'
reason escape 'Arkivet har et medlem som peker ut av mappen sin: "../\x1b]2;title\x07\x1b[31mred"'
reason folder "\"$tmp/made/folder.iez\" er ikke en vanlig fil"
reason fifo "\"$tmp/made/fifo.iez\" er ikke en vanlig fil"
reason badchanges "Endringer.rvd, linje 2: ukjent endring «fferie»"

# Bad arguments.
expect_rc 2 export
expect_rc 2 import
expect_rc 2 export "$tmp/x.iez" --only settings,bogus
expect_rc 2 export "$tmp/x.iez" --only ""
expect_rc 2 export "$tmp/x.iez" --description
expect_rc 2 import "$tmp/all.iez" --description text
expect_rc 2 import "$tmp/all.iez" "$tmp/one.iez"
expect_rc 2 export "$tmp/x.iez" --bogus
# A description the import could not read back is refused before anything is written; one at
# the limit (a line break counts two) makes an archive that imports.
long=$(head -c 16309 /dev/zero | tr '\0' 'x')
err=$("$rvcal" export "$tmp/x.iez" --description "$long" 2>&1 >/dev/null); rc=$?
[ $rc -eq 2 ] && [[ "$err" == *"høyst 16308 tegn"* ]] || { echo "FAILED: a long description: $rc ${err:0:200}"; fail=1; }
expect_rc 2 export "$tmp/x.iez" --description "${long:0:16307}"$'\n'
expect_rc 0 export "$tmp/limit.iez" --description "${long:0:16308}"
expect_rc 0 import "$tmp/limit.iez" --only notes
[ -e "$tmp/x.iez" ] && { echo "FAILED: a bad command wrote an archive"; fail=1; }

# With neither XDG_DATA_HOME nor HOME no data folder can be named: nothing is written in the
# working folder in its place.
mkdir "$tmp/cwd"
err=$(cd "$tmp/cwd" && env -u HOME -u XDG_DATA_HOME "$rvcal" import "$tmp/all.iez" 2>&1 >/dev/null); rc=$?
[ $rc -eq 1 ] && [[ "$err" == *"verken XDG_DATA_HOME eller HOME er satt"* ]] || { echo "FAILED: no home: $rc $err"; fail=1; }
[ -z "$(ls -A "$tmp/cwd")" ] || { echo "FAILED: written without a data folder: $(ls -A "$tmp/cwd")"; fail=1; }

# Portable mode: the data folder is rvcal's own folder.
mkdir -p "$tmp/portable"
cp "$rvcal" "$tmp/portable/rvcal"
printf '[Portable]\r\n' > "$tmp/portable/Data.rvd"
"$tmp/portable/rvcal" export "$tmp/p.iez" --only settings --portable >/dev/null || { echo "FAILED: portable export"; fail=1; }
[ "$(unzip -p "$tmp/p.iez" Data.rvd)" = "$(cat "$tmp/portable/Data.rvd")" ] || { echo "FAILED: portable export content"; fail=1; }
printf 'changed' > "$tmp/portable/Data.rvd"
"$tmp/portable/rvcal" import "$tmp/p.iez" --portable >/dev/null || { echo "FAILED: portable import"; fail=1; }
[ "$(cat "$tmp/portable/Data.rvd")" = $'[Portable]\r' ] || { echo "FAILED: portable import content"; fail=1; }

exit $fail
