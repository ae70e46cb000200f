"""The tower's tile sets and the painting of a floor's map from them.

A set (`[[set]]` in tiles.toml) is the look of one part of the tower: its
floors, a base id and the materials of its floor, boards, wall, wall face and
rug. It expands into a run of tile ids from its base:

    base + 0..3    floor and three variants        base + 4..7    boards and three variants
    base + 10..25  wall, one per open side mask    base + 30..35  wall face, then its decorations
    base + 36..39  upper wall face (over another face row), then its first three decorations
    base + 40..55  rug, one per open side mask     base + 60..68  floor in a light pool
    base + 70..78  boards in a light pool          base + 80..95  the second rug (`rug2`), if any

A floor's legend names the base pieces of its own part's set (floor, boards, wall, wall face,
rug) or the shared water, grass and chasm; the painter picks each cell's piece from its
neighbours (borders and ends, wall trims, banks), its place (variants, wall decorations) and the
lights standing near it. A legend entry marked `accent = true` may borrow another part's piece.
"""
from content import SourceError
from tile_art import AROUND, WINDOWS

FLOOR, BOARDS, WALL, WALLFACE, UPPER, RUG, LIT_FLOOR, LIT_BOARDS, RUG2 = 0, 4, 10, 30, 36, 40, 60, 70, 80
DECORATIONS, UPPER_DECORATIONS = 5, 3
VARIANTS = 4
# Shared pieces: the plain tile and the first of its sixteen banked pieces.
SHARED = {5: ("water", 20), 6: ("grass", 60), 8: ("void", 40)}
# Open sides of a cell, as bits of a mask: north, east, south, west.
SIDES = ((-1, 0, 1), (0, 1, 2), (1, 0, 4), (0, -1, 8))
LIGHT_LOOKS = ("torch", "lantern", "window", "light_pillar")  # lit from the start, whatever their frame


def part_sets(entries, where):
    """The `[[set]]` entries, checked: names, floors and bases that do not overlap."""
    sets = []
    for n, s in enumerate(entries, 1):
        for key in ("name", "floors", "base", "floor", "wall", "wallface", "rug"):
            if key not in s:
                raise SourceError(f"{where}: set #{n}: missing '{key}'")
        first, last = s["floors"]
        if not 1 <= first <= last <= 31:
            raise SourceError(f"{where}: set {s['name']}: floors must run from 1 to 31")
        if len(_decorations(s)) > DECORATIONS:
            raise SourceError(f"{where}: set {s['name']}: a wall face has at most {DECORATIONS} decorations")
        if s["base"] % 100 or s["base"] < 100:
            raise SourceError(f"{where}: set {s['name']}: base must be a multiple of 100 from 100")
        for other in sets:
            if other["base"] == s["base"] or not (last < other["floors"][0] or first > other["floors"][1]):
                raise SourceError(f"{where}: set {s['name']} overlaps set {other['name']}")
        sets.append(s)
    return sets


def _decorations(s):
    return s["wallface"].get("decor", [])


def expand(sets):
    """Tile id -> drawing spec for every piece of every set and the shared banks."""
    tiles = {}
    for s in sets:
        b, name = s["base"], s["name"]
        boards = s.get("boards", s["floor"])
        for k in range(VARIANTS):
            tiles[b + FLOOR + k] = {**s["floor"], "look": "set_floor", "set": name, "variant": k}
            tiles[b + BOARDS + k] = {**boards, "look": "set_boards", "set": name, "variant": k}
        for mask in range(16):
            tiles[b + WALL + mask] = {**s["wall"], "look": "set_wall", "set": name, "open": mask}
            tiles[b + RUG + mask] = {**s["rug"], "look": "set_rug", "set": name, "open": mask}
            if "rug2" in s:
                tiles[b + RUG2 + mask] = {**s["rug2"], "look": "set_rug", "set": name, "open": mask}
        for k, decor in enumerate([None] + _decorations(s)):
            tiles[b + WALLFACE + k] = {**s["wallface"], "look": "set_wallface", "set": name, "decor": decor}
            if k <= UPPER_DECORATIONS:
                tiles[b + UPPER + k] = {**s["wallface"], "look": "set_wallface", "set": name, "decor": decor,
                                        "upper": True}
        for k in range(len(AROUND)):
            tiles[b + LIT_FLOOR + k] = {**s["floor"], "look": "set_floor", "set": name, "variant": 0, "light": k}
            tiles[b + LIT_BOARDS + k] = {**boards, "look": "set_boards", "set": name, "variant": 0, "light": k}
    for plain, (look, first) in SHARED.items():
        for mask in range(16):
            tiles[first + mask] = {"look": f"{look}_bank", "open": mask}
    return tiles


def set_of_floor(sets, floor):
    for s in sets:
        if s["floors"][0] <= floor <= s["floors"][1]:
            return s
    return None


def _role(sets, tile):
    """(set, role) of a legend's tile id: role is FLOOR, BOARDS, WALL, WALLFACE or RUG for a set's
    base piece, or the plain shared tile id; None for a tile no set or bank draws."""
    if tile in SHARED:
        return None, tile
    for s in sets:
        if tile - s["base"] in (FLOOR, BOARDS, WALL, WALLFACE, RUG) or (tile - s["base"] == RUG2 and "rug2" in s):
            return s, tile - s["base"]
    return None, None


def _hash(floor, r, c):
    x = (floor * 73856093) ^ (r * 19349663) ^ (c * 83492791)
    x ^= x >> 13
    return (x * 2654435761) & 0xFFFFFFFF


def _lights(floor, looks):
    """Cells holding a light at the start of the floor."""
    cells = set()
    for o in floor.get("object", []):
        if o.get("initial", True) and looks(o.get("id")) in LIGHT_LOOKS:
            x, y = o["at"]
            cells.add((y, x))
    return cells


def _light_near(r, c, lights, rows):
    """The index in AROUND of the nearest light lighting cell (r, c), or None."""
    for k, (dr, dc) in enumerate(AROUND[8:] + AROUND[:8]):
        if (r + dr, c + dc) in lights:
            return 8 if k == 0 else k - 1
    return None


def paint(floor, number, legend, rows, sets, looks):
    """The tile id of every cell of a floor's map. `looks(object id)` names an object's look."""
    path = floor["_path"]
    own = set_of_floor(sets, number)
    roles = []
    for r, row in enumerate(rows):
        line = []
        for c, ch in enumerate(row):
            cell = legend[ch]
            tile = int(cell["tile"])
            s, role = _role(sets, tile)
            if role is None:
                raise SourceError(f"{path} [map] legend '{ch}': tile {tile} is not a piece a map can name "
                                  f"(name a set's floor, boards, wall, wall face, rug or second rug, or water 5, grass 6, chasm 8)")
            if s is not None and s is not own and not cell.get("accent", False):
                mine = f"the {own['name']} set (base {own['base']})" if own else "no set"
                raise SourceError(f"{path} [map] legend '{ch}': tile {tile} is the {s['name']} set's, but floor "
                                  f"{number} draws from {mine}; mark it `accent = true` to borrow it")
            line.append((s, role))
        roles.append(line)

    lights = _lights(floor, looks)
    hung = {(o["at"][1], o["at"][0]) for o in floor.get("object", []) if o.get("initial", True)}
    windows = set()
    image = [[0] * len(rows[0]) for _ in rows]

    def same(r, c, key):
        if not (0 <= r < len(rows) and 0 <= c < len(rows[0])):
            return key[1] == WALL
        return roles[r][c][1] == key[1] and (key[0] is None or roles[r][c][0] is not None)

    def open_mask(r, c):
        mask = 0
        for dr, dc, bit in SIDES:
            if not same(r + dr, c + dc, roles[r][c]):
                mask |= bit
        return mask

    for r, line in enumerate(roles):
        for c, (s, role) in enumerate(line):
            if s is None:
                image[r][c] = SHARED[role][1] + open_mask(r, c)
                continue
            b = s["base"]
            if role in (WALL, RUG, RUG2):
                image[r][c] = b + role + open_mask(r, c)
            elif role == WALLFACE:
                # A face over another face row is the wall's upper part, without a dado.
                upper = same(r + 1, c, (s, WALLFACE))
                first = b + (UPPER if upper else WALLFACE)
                decor = _decorations(s)[:UPPER_DECORATIONS if upper else DECORATIONS]
                h = _hash(number, r, c)
                # A decoration on every other face cell, never behind a thing hung or standing there.
                if decor and (r, c) not in hung and (r + 1, c) not in hung and (c + number) % 2 == 1:
                    k = (c // 2 + number + h % 2) % len(decor)
                    image[r][c] = first + 1 + k
                    if decor[k] in WINDOWS and not upper:
                        windows.add((r + 1, c))
                else:
                    image[r][c] = first
            else:
                h = _hash(number, r, c)
                # Three cells in five keep the plain piece, the others take a variant.
                image[r][c] = b + role + (0 if h % 5 < 3 else 1 + (h >> 8) % (VARIANTS - 1))
    for r, line in enumerate(roles):
        for c, (s, role) in enumerate(line):
            if s is None or role not in (FLOOR, BOARDS):
                continue
            k = _light_near(r, c, lights, rows)
            if k is None and (r, c) in windows:
                k = 1
            if k is not None:
                image[r][c] = s["base"] + (LIT_FLOOR if role == FLOOR else LIT_BOARDS) + k
    return image

