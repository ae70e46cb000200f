"""Reads the authored content (TOML) into plain dictionaries.

Mistakes in the sources are reported as SourceError with the file and the
entry, so that an author sees what to fix without reading the tools.
"""
import glob
import os
import tomllib


from errors import SourceError  # noqa: F401  (raised here and by every module that reads content)


def _load(path):
    try:
        with open(path, "rb") as f:
            return tomllib.load(f)
    except tomllib.TOMLDecodeError as e:
        raise SourceError(f"{path}: not valid TOML: {e}")


def _by_id(path, entries, key, what):
    out = {}
    for n, e in enumerate(entries, 1):
        if key not in e:
            raise SourceError(f"{path}: {what} #{n}: missing '{key}'")
        if e[key] in out:
            raise SourceError(f"{path}: {what} {e[key]}: id used twice")
        out[e[key]] = e
    return out


class Content:
    """Everything under content/: catalogues, floors, story texts and screens."""

    def __init__(self, root):
        self.root = root
        cat = os.path.join(root, "catalog")
        self.files = {}
        self.objects = self._catalog(cat, "objects.toml", "object", "id")
        self.items = self._catalog(cat, "items.toml", "item", "id")
        self.pictures = self._catalog(cat, "pictures.toml", "picture", "id")
        self.gimmicks = self._catalog(cat, "gimmicks.toml", "gimmick", "id")
        self.tiles = self._catalog(cat, "tiles.toml", "tile", "id")
        self.tile_sets = self._tile_sets(os.path.join(cat, "tiles.toml"))
        self.frames = self._catalog(cat, "animations.toml", "frame", "name")
        self.screens = self._table(os.path.join(cat, "screens.toml"))
        self.sounds = self._table(os.path.join(cat, "sounds.toml"))
        self.story = {}
        for path in sorted(glob.glob(os.path.join(root, "story", "*.toml"))):
            self.story[os.path.splitext(os.path.basename(path))[0]] = self._table(path)
        self.floors = {}
        for path in sorted(glob.glob(os.path.join(root, "floors", "floor_*.toml"))):
            data = self._table(path)
            floor = data.get("floor")
            if not isinstance(floor, int) or not 1 <= floor <= 30:
                raise SourceError(f"{path}: 'floor' must be a floor number from 1 to 30")
            if floor in self.floors:
                raise SourceError(f"{path}: floor {floor} is also in {self.floors[floor]['_path']}")
            data["_path"] = path
            self.floors[floor] = data
        self._check_objects()

    def _table(self, path):
        data = _load(path) if os.path.exists(path) else {}
        self.files[path] = data
        return data

    def _catalog(self, folder, name, key, id_key):
        path = os.path.join(folder, name)
        data = self._table(path)
        entries = _by_id(path, data.get(key, []), id_key, key)
        for e in entries.values():
            e["_path"] = path
        return entries

    def _tile_sets(self, path):
        """The tower parts' tile sets; their pieces join the tile catalogue under their own ids."""
        import tile_sets
        sets = tile_sets.part_sets(self.files[path].get("set", []), path)
        for tid, spec in tile_sets.expand(sets).items():
            if tid in self.tiles:
                raise SourceError(f"{path}: tile {tid} is also a piece of a tile set or bank")
            self.tiles[tid] = {**spec, "id": tid, "_path": path}
        return sets

    def _check_objects(self):
        for oid, o in self.objects.items():
            if o.get("kind") not in ("thing", "person"):
                raise SourceError(f"{o['_path']}: object {oid}: kind must be \"thing\" or \"person\"")
            if o["kind"] == "thing" and int(o.get("frames", 1)) < 1:
                raise SourceError(f"{o['_path']}: object {oid}: frames must be at least 1")

    def object_look(self, oid):
        return resolve_look(self.objects, oid)




def resolve_look(objects, oid):
    """The catalogue entry whose drawing an object uses, following 'same_as'."""
    o = objects[oid]
    seen = {oid}
    while "same_as" in o:
        nxt = o["same_as"]
        if nxt in seen or nxt not in objects:
            raise SourceError(f"objects.toml object {oid}: same_as {nxt} is not a usable object")
        seen.add(nxt)
        o = {**objects[nxt], **{k: v for k, v in o.items() if k != "same_as"}}
    return o
