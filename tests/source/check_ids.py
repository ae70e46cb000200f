#!/usr/bin/env python3
"""Fails when the game-wide ids drift: an item of the catalogue without exactly one name in
src/data/GameIds.h (or a name there for an item the catalogue lacks), or a file of src/ that
defines an id of its own under a name or for an item GameIds.h already holds."""

import argparse
import pathlib
import re
import sys
import tomllib

DEFINITION = re.compile(r'constexpr\s+int\s+(\w+)\s*=\s*(\d+)\s*;')
# Names that always mean a game-wide id, whatever a file defines under them.
GAME_WIDE_PREFIXES = ("item", "direction")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True, help="the repository's root")
    root = pathlib.Path(parser.parse_args().source)
    ids_file = root / "src/data/GameIds.h"
    ids = {name: int(value) for name, value in DEFINITION.findall(ids_file.read_text(encoding="utf-8"))}
    faults = []

    catalogue = tomllib.loads((root / "content/catalog/items.toml").read_text(encoding="utf-8"))["item"]
    catalogued = {item["id"] for item in catalogue}
    named = {}
    for name, value in ids.items():
        if name.startswith("item"):
            named.setdefault(value, []).append(name)
    for item in sorted(catalogued):
        if len(named.get(item, [])) != 1:
            faults.append(f"{ids_file.name}: item {item} of the catalogue has {len(named.get(item, []))} names, not one")
    for value, names in sorted(named.items()):
        if value not in catalogued:
            faults.append(f"{ids_file.name}: {', '.join(names)} = {value} is no item of the catalogue")

    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".h", ".cpp") or path == ids_file:
            continue
        for name, value in DEFINITION.findall(path.read_text(encoding="utf-8")):
            if name in ids or name.startswith(GAME_WIDE_PREFIXES):
                faults.append(f"{path.relative_to(root)}: defines {name} = {value} again; use the one of {ids_file.name}")

    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(ids)} game-wide ids, each defined once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
