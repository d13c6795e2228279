#!/usr/bin/env bash
# scripts/check-layers.py on small planted trees: each bad include is named with its file and
# line (upward, same layer, mutual, a generated form header, a Designer form's custom widget),
# a folder without a layer is named, and a tree whose includes point downwards passes.
set -uo pipefail
checker="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# tree CASE FILE=TEXT...: a fresh tree under $work/CASE whose files hold the given lines.
tree() {
  local root="$work/$1"; shift
  mkdir -p "$root/src"
  local entry
  for entry in "$@"; do
    mkdir -p "$root/src/$(dirname "${entry%%=*}")"
    printf '%b\n' "${entry#*=}" >"$root/src/${entry%%=*}"
  done
}

# check CASE EXPECTED: EXPECTED empty = passes; otherwise fails and prints EXPECTED.
check() {
  local out rc
  out=$(python3 "$checker" "$work/$1" 2>&1); rc=$?
  if [ -z "$2" ]; then
    [ $rc -eq 0 ] || { echo "FAILED: $1 should pass, got rc $rc:"; echo "$out"; fail=1; }
  elif [ $rc -ne 1 ] || ! grep -qF -- "$2" <<<"$out"; then
    echo "FAILED: $1 should fail naming: $2"; echo "  got rc $rc:"; echo "$out"; fail=1
  fi
}

tree downwards 'storage/a.h=#pragma once' 'calendar/b.h=#include "storage/a.h"' \
  'dialogs/form.ui=<header>controls/button.h</header>' 'print/p.cpp=#include "dialogs/k.h"\n#include "ui_form.h"' \
  'entry/exports/e.cpp=#include "print/p.h"\n#include <QWidget>\n#include "pugixml.hpp"' \
  'wallpaper/w.cpp=#include "wallpaper/w.h"'
check downwards ""

tree upward 'storage/m.cpp=#include <vector>\n\n#include "controls/button.h"'
check upward 'src/storage/m.cpp:3: storage includes controls/button.h from controls, a layer above it'

tree same_layer 'wallpaper/w.ui=<ui>\n   <header>print/combo.h</header>'
check same_layer 'src/wallpaper/w.ui:2: wallpaper includes print/combo.h from print, on the same layer'

tree generated 'dialogs/frame.ui=<ui/>' 'views/v.cpp=#include "ui_frame.h"'
check generated 'src/views/v.cpp:1: views includes ui_frame.h from dialogs, a layer above it'

tree mutual 'entry/exports/e.cpp=#include "notes/n.h"' 'notes/n.cpp=\n#include "entry/e.h"'
check mutual 'entry and notes include each other: src/entry/exports/e.cpp:1 and src/notes/n.cpp:2'

tree unplaced 'reports/r.cpp=#include "storage/a.h"'
check unplaced 'src/reports: the folder has no place in the layer order'

exit $fail
