#!/usr/bin/env python3
"""check-layers.py [ROOT]: fails, naming file and line, when a folder of ROOT/src includes a
folder that is not below it in the layer order, or when two folders include each other.

Includes are the quoted ones: `#include "FOLDER/..."`, a Designer form's custom-widget
`<header>FOLDER/...</header>`, and `#include "ui_NAME.h"`, which belongs to the folder that
holds NAME.ui. Folders on one layer do not include each other; a folder of src/ that is not in
the order fails until it is given a layer. tests/, tools/ and bench/ may include anything.
"""

import os
import re
import sys

# Bottom to top; each folder includes only folders of the layers before its own. The README's
# Layout section shows the same order.
LAYERS = [
    ["storage"],
    ["calendar"],
    ["platform"],
    ["shiftplan"],
    ["views", "publish"],
    ["controls"],
    ["dialogs"],
    ["print", "wallpaper", "transfer", "notes", "about"],
    ["entry", "restarter"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
UI_HEADER = re.compile(r"<header>([^<]+)</header>")
SOURCE_SUFFIXES = (".h", ".cpp", ".ui")


def order_text():
    return " -> ".join(", ".join(layer) for layer in LAYERS)


def included_paths(path):
    """(line number, included path) of each quoted include of one file."""
    form = path.endswith(".ui")
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = UI_HEADER.search(line) if form else INCLUDE.match(line)
            if match:
                yield number, match.group(1).strip()


def main():
    default_root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else default_root)
    src = os.path.join(root, "src")
    if not os.path.isdir(src):
        print(f"check-layers: no src/ under {root}", file=sys.stderr)
        return 2
    level = {folder: index for index, layer in enumerate(LAYERS) for folder in layer}
    folders = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))

    files = []
    forms = {}  # NAME of NAME.ui -> its folder
    for folder in folders:
        for base, _, names in os.walk(os.path.join(src, folder)):
            for name in names:
                if name.endswith(SOURCE_SUFFIXES):
                    files.append((folder, os.path.join(base, name)))
                if name.endswith(".ui"):
                    forms[name[: -len(".ui")]] = folder
    files.sort()

    faults = []
    for folder in folders:
        if folder not in level:
            faults.append(f"src/{folder}: the folder has no place in the layer order ({order_text()})")

    edges = {}  # (from, to) -> first "file:line"
    for folder, path in files:
        relative = os.path.relpath(path, root)
        for number, included in included_paths(path):
            if "/" in included:
                target = included.split("/", 1)[0]
                if target not in folders and target not in level:
                    continue  # not a folder of src/
            elif included.startswith("ui_") and included[len("ui_") : -len(".h")] in forms:
                target = forms[included[len("ui_") : -len(".h")]]
            else:
                continue
            if target == folder:
                continue
            where = f"{relative}:{number}"
            edges.setdefault((folder, target), where)
            if folder not in level or target not in level:
                continue
            if level[target] > level[folder]:
                faults.append(f"{where}: {folder} includes {included} from {target}, a layer above it")
            elif level[target] == level[folder]:
                faults.append(f"{where}: {folder} includes {included} from {target}, on the same layer")

    for (a, b), where in sorted(edges.items()):
        if a < b and (b, a) in edges:
            faults.append(f"{a} and {b} include each other: {where} and {edges[(b, a)]}")

    if faults:
        print("check-layers: folders of src/ must include only the layers below their own")
        print(f"  layer order, bottom to top: {order_text()}")
        for fault in faults:
            print(f"  {fault}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
