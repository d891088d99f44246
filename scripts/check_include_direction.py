#!/usr/bin/env python3
"""Fails when a C++ file of the tree includes a file of a layer above its own, or a header of Qt
in a layer before the line "[qt]" of the layer order.

The layers and their order are those of scripts/layer_order.txt. Every quoted #include of every
.h and .cpp file is read, header-only files included, since a header of a higher layer reached
through the shared include root compiles without any error. A quoted include is looked for beside
the including file first and then from the root of the tree, as the compiler does; one found in
neither place (a file generated in the build folder) still belongs to the layer its path names,
and one whose path names no layer (moc output, uic headers) is left alone.

Usage: check_include_direction.py [ROOT]   (ROOT defaults to the folder above this script)
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# Qt's headers: its classes (<QWidget>), its modules' folders (<QtCore/qglobal.h>) and its
# lower-case headers (<qglobal.h>); no standard header starts with a q.
QT_INCLUDE = re.compile(r'^\s*#\s*include\s*<(Q[A-Za-z]|q[a-z0-9_]*\.h>)')
QT_MARK = "[qt]"
SKIPPED_FOLDERS = {".git", ".cache"}


def read_layers(order_file):
    """Each folder of the layer order with the rank of its layer, lowest first, and the rank of
    the first layer that may include Qt."""
    ranks = {}
    rank = 0
    first_with_qt = None
    for line in order_file.read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        if line == QT_MARK:
            first_with_qt = rank
            continue
        for folder in line.split():
            ranks[folder] = rank
        rank += 1
    if first_with_qt is None:
        sys.exit(f"{order_file}: no line {QT_MARK}")
    return ranks, first_with_qt


def layer_of(path, ranks):
    """The folder of the layer that holds path (relative, with /), or None."""
    parts = path.split("/")[:-1]
    while parts:
        folder = "/".join(parts)
        if folder in ranks:
            return folder
        parts.pop()
    return None


def source_files(root):
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        top = relative.parts[0]
        if top in SKIPPED_FOLDERS or top.startswith("build"):
            continue
        if path.suffix in (".h", ".cpp") and path.is_file():
            yield relative.as_posix()


def included_path(root, including, name):
    """The path from the root of the file that `#include "name"` in including reaches."""
    beside = (root / including).parent / name
    if beside.is_file():
        return beside.resolve().relative_to(root.resolve()).as_posix()
    return pathlib.PurePosixPath(name).as_posix()


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    ranks, first_with_qt = read_layers(root / "scripts" / "layer_order.txt")
    faults = []
    for source in source_files(root):
        own = layer_of(source, ranks)
        if own is None:
            faults.append(f"{source}: in no layer of scripts/layer_order.txt")
            continue
        lines = (root / source).read_text(encoding="utf-8").splitlines()
        for number, line in enumerate(lines, start=1):
            if ranks[own] < first_with_qt and QT_INCLUDE.match(line):
                faults.append(
                    f"{source}:{number}: includes a header of Qt in the layer {own}, "
                    f"which is standard C++ only"
                )
                continue
            match = INCLUDE.match(line)
            if not match:
                continue
            target = included_path(root, source, match.group(1))
            theirs = layer_of(target, ranks)
            if theirs is not None and ranks[theirs] > ranks[own]:
                faults.append(
                    f"{source}:{number}: includes {target}, of the layer {theirs}, "
                    f"above its own layer {own}"
                )
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
