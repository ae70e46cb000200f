#!/usr/bin/env python3
"""Fails when a file of the game library includes a folder its layer may not use.

The layers and what each may use are read from the table "The layers" of src/README.md:
the first column names the folder, the third lists the folders it uses, comma-separated; a
folder followed by backticked names in parentheses may be used for those headers only, as in
"stage (`StageLayout`, `StagePicture` only)". Every layer may use its own folder and the
engine; system and library headers (angle brackets) are not looked at.
"""

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ROW = re.compile(r'^\|\s*`([\w/]+)/`\s*\|[^|]*\|([^|]*)\|', re.M)
ALWAYS = {"engine"}


def read_map(readme):
    """{layer: {folder: set of header stems, or None for the whole folder}}."""
    text = pathlib.Path(readme).read_text(encoding="utf-8")
    layers = {}
    for layer, uses in ROW.findall(text):
        allowed = {}
        # Commas inside parentheses belong to the item before them.
        for item in re.findall(r'[^,(]+(?:\([^)]*\))?', uses):
            item = item.strip()
            if not item:
                continue
            folder = re.match(r'[\w/]+', item).group(0)
            names = re.findall(r'`(\w+)`', item[len(folder):])
            allowed[folder] = set(names) if names else None
        layers[layer] = allowed
    if not layers:
        sys.exit(f"{readme}: no table of layers found")
    return layers


def layer_of(relative, layers):
    """The deepest layer folder holding `relative` (events/stages before events)."""
    parent = relative.parent.as_posix()
    while parent not in ("", "."):
        if parent in layers:
            return parent
        parent = pathlib.PurePosixPath(parent).parent.as_posix()
    return None


def check(src, layers):
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src)
        layer = layer_of(relative, layers)
        if layer is None:
            continue
        allowed = layers[layer]
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = pathlib.PurePosixPath(match.group(1))
            folder = layer_of(target, layers) or target.parts[0]
            if folder == layer or folder in ALWAYS or len(target.parts) == 1:
                continue
            if folder not in allowed:
                faults.append(f"{relative}:{number}: {layer}/ may not include {target} ({folder}/ is not among the folders it uses)")
            elif allowed[folder] is not None and target.stem not in allowed[folder]:
                faults.append(f"{relative}:{number}: {layer}/ may use only {', '.join(sorted(allowed[folder]))} of {folder}/, not {target}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True, help="the folder the layers are under")
    parser.add_argument("--readme", required=True, help="the file holding the table of layers")
    args = parser.parse_args()
    faults = check(pathlib.Path(args.src), read_map(args.readme))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layer map of {args.readme}")
        return 1
    print("every include keeps to the layer map")
    return 0


if __name__ == "__main__":
    sys.exit(main())
