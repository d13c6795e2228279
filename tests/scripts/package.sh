#!/usr/bin/env bash
# Installing like a Linux program, from outside:
#   - cmake --install into a staging root puts the host, the restarter, the library,
#     bildpak.rcc and rvwiz-run in the host's private folder, rvcal and the rondavik link in
#     bin, the desktop entry (valid for desktop-file-validate) and the icons in share;
#   - the installed host, started through its link, finds its library, bildpak.rcc and the
#     restarter (--paths);
#   - each program in bin has a manual page in English and in bokmål that man renders without
#     a warning; rvcal's pages name every command of rvcal --help;
#   - cpack -G DEB makes a package whose content dpkg-deb lists, whose dependencies are
#     run-time packages only, without maintainer scripts, and in which lintian finds neither an
#     error nor a warning.
set -uo pipefail
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
check() { if ! eval "$2"; then echo "FAILED: $1"; fail=1; fi; }

root="$tmp/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 \
  || { cat "$tmp/install.log"; echo "FAILED: cmake --install"; exit 1; }
private="$root/usr/lib/rondavik"
for f in Rondavik restarter rvwiz-run rondavik-tray; do
  check "installed $f is a program in the private folder" '[ -x "$private/$f" ]'
done
check "installed library, not executable" '[ -f "$private/librvwiz.so" ] && [ ! -x "$private/librvwiz.so" ]'
check "installed bildpak.rcc" '[ -s "$private/bildpak.rcc" ]'
check "installed rvcal" '[ -x "$root/usr/bin/rvcal" ]'
check "rondavik is a relative link to the host" \
  '[ "$(readlink "$root/usr/bin/rondavik")" = "../lib/rondavik/Rondavik" ]'
desktop="$root/usr/share/applications/rondavik.desktop"
check "desktop entry valid" 'desktop-file-validate "$desktop"'
check "desktop entry starts rondavik" 'grep -qx "Exec=rondavik" "$desktop"'
check "desktop entry matches the window class" 'grep -qx "StartupWMClass=TfrmHoved" "$desktop"'
check "rondavik-tray is a relative link to the panel program" \
  '[ "$(readlink "$root/usr/bin/rondavik-tray")" = "../lib/rondavik/rondavik-tray" ]'
tray_entry="$root/usr/share/applications/rondavik-tray.desktop"
check "the panel program's entry valid" 'desktop-file-validate "$tray_entry"'
check "the panel program's entry starts it, hidden from menus" \
  'grep -qx "Exec=rondavik-tray" "$tray_entry" && grep -qx "NoDisplay=true" "$tray_entry"'
check "scalable icon" '[ -s "$root/usr/share/icons/hicolor/scalable/apps/rondavik.svg" ]'
check "48 pixel icon" \
  '[ "$(identify -format %wx%h "$root/usr/share/icons/hicolor/48x48/apps/rondavik.png")" = 48x48 ]'

man="$root/usr/share/man"
for page in rondavik rvcal rondavik-tray; do
  for file in "$man/man1/$page.1.gz" "$man/nb/man1/$page.1.gz"; do
    check "manual page ${file#$root}" '[ -s "$file" ]'
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
    [ -n "$warnings" ] && echo "$warnings"
    check "man renders ${file#$root} without a warning" '[ -z "$warnings" ]'
  done
done
check "the English page is English" 'zcat "$man/man1/rvcal.1.gz" | grep -q "^\.SH DESCRIPTION"'
check "the bokmål page is bokmål" 'zcat "$man/nb/man1/rvcal.1.gz" | grep -q "^\.SH BESKRIVELSE"'
# Every command of rvcal --help ("rvcal render month ...": the command, and the form of render).
"$root/usr/bin/rvcal" --help 2>&1 | awk '$1 == "rvcal" { print ($2 == "render" ? $2 " " $3 : $2) }' \
  | sort -u >"$tmp/commands"
check "rvcal --help lists commands" '[ "$(wc -l <"$tmp/commands")" -gt 10 ]'
while read -r command; do
  for file in "$man/man1/rvcal.1.gz" "$man/nb/man1/rvcal.1.gz"; do
    check "${file#$root} names rvcal $command" 'zcat "$file" | grep -qF "\\fB$command\\fR"'
  done
done <"$tmp/commands"

"$root/usr/bin/rondavik" --paths >"$tmp/paths"; rc=$?
cat "$tmp/paths"
check "the installed host finds its companions" '[ $rc -eq 0 ]'
check "library beside the host" 'grep -qx "library: $private/librvwiz.so" "$tmp/paths"'
check "bildpak beside the host" 'grep -qx "bildpak: $private/bildpak.rcc" "$tmp/paths"'
check "restarter beside the host" 'grep -qx "restarter: $private/restarter" "$tmp/paths"'

(cd "$build" && cpack -G DEB -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1) \
  || { cat "$tmp/cpack.log"; echo "FAILED: cpack -G DEB"; exit 1; }
deb=$(ls "$tmp"/pkg/*.deb)
# The path of each entry, and "-> target" after a link.
dpkg-deb -c "$deb" | awk '{ if ($7 == "->") print $6, $7, $8; else print $6 }' >"$tmp/content"
for f in ./usr/lib/rondavik/Rondavik ./usr/lib/rondavik/restarter ./usr/lib/rondavik/librvwiz.so \
         ./usr/lib/rondavik/bildpak.rcc ./usr/lib/rondavik/rvwiz-run ./usr/bin/rvcal \
         ./usr/share/applications/rondavik.desktop ./usr/share/doc/rondavik/copyright \
         ./usr/share/icons/hicolor/scalable/apps/rondavik.svg ./usr/share/man/man1/rondavik.1.gz \
         ./usr/share/man/man1/rvcal.1.gz ./usr/share/man/nb/man1/rondavik.1.gz \
         ./usr/share/man/nb/man1/rvcal.1.gz ./usr/lib/rondavik/rondavik-tray \
         ./usr/share/applications/rondavik-tray.desktop ./usr/share/man/man1/rondavik-tray.1.gz \
         ./usr/share/man/nb/man1/rondavik-tray.1.gz; do
  check "package holds $f" 'grep -q "^$f\$" "$tmp/content"'
done
check "package links rondavik to the host" \
  'grep -qx "./usr/bin/rondavik -> ../lib/rondavik/Rondavik" "$tmp/content"'
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
check "depends on the Qt run-time libraries" 'grep -q "libqt6widgets6" <<<"$depends"'
check "depends on no development or test package" \
  '! grep -Eq -- "-dev\b|googletest|xvfb|xdotool|lintian|cups-client|printer-driver" <<<"$depends"'
check "no maintainer scripts (nothing to run at install)" \
  '[ -z "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E "post|pre")" ]'
lintian --tag-display-limit 0 "$deb" >"$tmp/lintian" 2>&1
cat "$tmp/lintian"
check "lintian finds neither an error nor a warning" '! grep -Eq "^[EW]:" "$tmp/lintian"'
exit $fail
