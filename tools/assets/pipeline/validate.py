"""Checks a built content pack the way the game reads it.

Every problem is reported as "file: entry: reason". The checks cover the
tables' keys and types, the message text rule, ids, the frames and files
the tables and name rules imply, the size and contrast of the texts drawn into
pictures, tappable areas, gimmick solvability and,
when per-floor lists of script ids are given, the script-to-content links.
"""
import glob
import json
import os
import plistlib
import re

from PIL import Image

import fixed_names
import gimmick_search
import readability
from pixels import READABLE_SIZE

INT, STR, REAL = "integer", "text", "real"
RECT = re.compile(r"^\{\{(-?[\d.]+),(-?[\d.]+)\},\{([\d.]+),([\d.]+)\}\}$")
POINT = re.compile(r"^\{(-?[\d.]+),(-?[\d.]+)\}$")

OPTION = {"label": STR, "eventId": INT, "dismiss": INT, "size": INT}
SCHEMAS = {
    "object": {"objectId": INT, "initialize": INT, "eventId": INT, "type": INT, "defaultFrame": INT,
               "passibility": INT, "addressX": INT, "addressY": INT},
    "accessible_image": {"imageId": INT, "reactRects": [{"rect": STR, "itemId": INT, "eventId": INT, "dismiss": INT}]},
    "confirm": {"confirmId": INT, "affirmative": OPTION, "negative": OPTION},
    "shop": {"shopId": INT, "cancelEventId": INT,
             "options": [{"optionId": INT, "label": STR, "price": STR, "eventId": INT, "dismiss": INT, "size": INT}]},
    "gimic_button_order": {"gimicId": INT, "oneWay": INT, "SE": STR,
                           "buttonIdOrders": [{"eventId": INT, "buttonIdOrder": [INT]}],
                           "reactButtons": [{"point": STR, "buttonId": INT}]},
    "gimic_code_break": {"gimicId": INT, "SE": STR, "codes": [{"eventId": INT, "code": [INT]}],
                         "reactCodes": [{"point": STR, "buttonId": INT, "patterns": INT, "defaultPattern": INT}]},
    "gimic_interactive_buttons": {"gimicId": INT, "SE": STR, "patterns": [{"eventId": INT, "pattern": [INT]}],
                                  "buttons": [{"point": STR, "buttonId": INT, "panelChangeDistance": [INT]}],
                                  "panels": [{"point": STR, "panelId": INT, "patterns": INT, "defaultPattern": INT}]},
    "gimic_pazzle_tile": {"gimicId": INT, "SE": STR, "patterns": [{"eventId": INT, "pattern": [INT]}],
                          "areas": [STR], "pieces": [{"pieceId": INT, "defaultAreaId": INT}]},
    "animation_image": {"animationId": INT, "defaultFrame": STR, "delayPerUnit": REAL,
                        "restoreOriginalFrame": INT, "frames": [STR], "repeat": INT},
}
ID_KEYS = {"object": "objectId", "accessible_image": "imageId", "confirm": "confirmId", "shop": "shopId",
           "gimic_button_order": "gimicId", "gimic_code_break": "gimicId",
           "gimic_interactive_buttons": "gimicId", "gimic_pazzle_tile": "gimicId",
           "animation_image": "animationId"}

# What fits the windows that type the texts: (characters a line, lines).
def _game_constants(header, *names):
    """Integer constants as the game's own header defines them, so the validator cannot disagree."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "src", header)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    found = [re.search(rf"static constexpr int {name} = (\d+);", text) for name in names]
    if not all(found):
        raise SystemExit(f"{path}: constants {', '.join(names)} not found")
    return tuple(int(m.group(1)) for m in found)


COLUMNS, ROWS = _game_constants("stage/Atlas.h", "columns", "rows")
# The gimmick whose first solution is today's month and day.
DATED_GIMMICK = _game_constants("modules/GameEventModuleGimic.h", "datedFloor", "datedGimicId")
MESSAGE_WINDOW = (14, 3)
INTERVAL_WINDOW = (15, 6)
STORY_KEYS = {"message_31.plist": list(range(1, 13)) + list(range(20, 25)) + list(range(30, 36)) + list(range(40, 53)),
              "interval_message.plist": list(range(1, 30))}
DATED_FACES = [2, 10, 4, 10]  # faces the month and day digits need on the first four dials


class Report:
    def __init__(self):
        self.problems = []

    def add(self, file, entry, reason):
        self.problems.append(f"{file}: {entry}: {reason}")


def _type_ok(value, kind):
    if kind == INT:
        return isinstance(value, int) and not isinstance(value, bool)
    if kind == STR:
        return isinstance(value, str)
    return isinstance(value, float)


def check_schema(value, schema, file, entry, report):
    """Missing keys and wrong value types, recursively; True when the entry is usable."""
    ok = True
    if not isinstance(value, dict):
        report.add(file, entry, "not a dictionary")
        return False
    for key, kind in schema.items():
        where = f"{entry} '{key}'"
        if key not in value:
            report.add(file, entry, f"missing key '{key}'")
            ok = False
        elif isinstance(kind, dict):
            ok = check_schema(value[key], kind, file, where, report) and ok
        elif isinstance(kind, list):
            if not isinstance(value[key], list):
                report.add(file, where, "not an array")
                ok = False
                continue
            for i, v in enumerate(value[key]):
                if isinstance(kind[0], dict):
                    ok = check_schema(v, kind[0], file, f"{where} #{i + 1}", report) and ok
                elif not _type_ok(v, kind[0]):
                    report.add(file, f"{where} #{i + 1}", f"must be {kind[0]}, is {type(v).__name__}")
                    ok = False
        elif not _type_ok(value[key], kind):
            report.add(file, where, f"must be {kind}, is {type(value[key]).__name__}")
            ok = False
    return ok


def check_lines(file, key, lines, window, report):
    entry = f"message {key}"
    if not isinstance(lines, list) or not lines:
        report.add(file, entry, "has no lines")
        return
    width, height = window
    if len(lines) > height:
        report.add(file, entry, f"{len(lines)} lines, the window shows {height}")
    for i, line in enumerate(lines):
        if not isinstance(line, str):
            report.add(file, f"{entry} line {i + 1}", "is not text")
            continue
        bad = [ch for ch in line if len(ch.encode("utf-8")) != 3]
        if bad:
            report.add(file, f"{entry} line {i + 1}", f"characters that are not 3 bytes in UTF-8: {''.join(bad)!r}")
        if len(line) > width:
            report.add(file, f"{entry} line {i + 1}", f"{len(line)} characters, the window fits {width}")
    if lines[-1] == "":
        report.add(file, entry, "last line is empty (the typing would never finish)")


class Pack:
    def __init__(self, root):
        self.root = root
        self.frames = {}  # frame name -> sheet plist
        self.sheet_frames = {}
        self._sizes = {}

    def path(self, name):
        return os.path.join(self.root, name)

    def exists(self, name):
        return os.path.exists(self.path(name))

    def load(self, name, report):
        try:
            with open(self.path(name), "rb") as f:
                return plistlib.load(f)
        except FileNotFoundError:
            report.add(name, "file", "missing from the pack")
        except Exception as e:
            report.add(name, "file", f"not a readable property list: {e}")
        return None

    def picture_size(self, name):
        """Size in points (the pack's pictures are drawn at twice the point size)."""
        if name not in self._sizes:
            with Image.open(self.path(name)) as im:
                self._sizes[name] = (im.width / 2, im.height / 2)
        return self._sizes[name]


def check_sheets(pack, report):
    for path in sorted(glob.glob(os.path.join(pack.root, "*.plist"))):
        name = os.path.basename(path)
        with open(path, "rb") as f:
            try:
                data = plistlib.load(f)
            except Exception:
                continue  # reported by the table checks when the game reads it
        if not (isinstance(data, dict) and "frames" in data and "metadata" in data):
            continue
        texture = data["metadata"].get("textureFileName", "")
        if not pack.exists(texture):
            report.add(name, "metadata", f"texture '{texture}' is missing from the pack")
            continue
        with Image.open(pack.path(texture)) as im:
            tw, th = im.size
            if name == "object_images.plist":
                check_distinct_frames(name, data["frames"], im, report)
            elif GIMMICK_SHEET.match(name):
                check_distinct_states(name, data["frames"], im, report)
        names = set()
        for frame, spec in data["frames"].items():
            m = RECT.match(spec.get("frame", ""))
            if not m:
                report.add(name, f"frame {frame}", "'frame' is not a rectangle text")
                continue
            x, y, w, h = (float(v) for v in m.groups())
            if x < 0 or y < 0 or x + w > tw or y + h > th:
                report.add(name, f"frame {frame}", f"lies outside its {tw}x{th} texture")
            if frame in pack.frames:
                report.add(name, f"frame {frame}", f"also defined in {pack.frames[frame]}")
            pack.frames[frame] = name
            names.add(frame)
        pack.sheet_frames[name] = names


THING_FRAME = re.compile(r"^object_(\d+)_(\d+)\.png$")
GIMMICK_SHEET = re.compile(r"^gimic_images_\d+\.plist$")
# A gimmick part's frames: a button's off and on, a dial's or panel's faces, the entry lamps.
GIMMICK_FRAME = re.compile(r"^gimic_\d+_(\d+|lamp)_(off|on|lit|\d+)\.png$")


def _crops(frames, texture, pattern, group):
    """Frame pictures by group: {group: {state: bytes}} for the frames the pattern names."""
    pictures = {}
    for frame, spec in frames.items():
        m, r = pattern.match(frame), RECT.match(spec.get("frame", ""))
        if m and r:
            x, y, w, h = (int(float(v)) for v in r.groups())
            key, state = group(m)
            pictures.setdefault(key, {})[state] = texture.crop((x, y, x + w, y + h)).tobytes()
    return pictures


def _report_equal(name, pictures, entry, report):
    for key, by_state in sorted(pictures.items()):
        seen = {}
        for state in sorted(by_state, key=str):
            if by_state[state] in seen:
                report.add(name, entry(key), f"frames {seen[by_state[state]]} and {state} look the same")
            else:
                seen[by_state[state]] = state


def check_distinct_frames(name, frames, texture, report):
    """A thing's frames are what a script switches between: two equal ones would show no change."""
    pictures = _crops(frames, texture, THING_FRAME, lambda m: (int(m.group(1)), int(m.group(2))))
    _report_equal(name, pictures, lambda oid: f"object {oid}", report)


def check_distinct_states(name, frames, texture, report):
    """A board's part shows its state by its frame: a press that changes nothing on screen, or
    two dial faces alike, leave the player guessing."""
    def group(m):
        part, state = m.group(1), m.group(2)
        kind = "lamp" if part == "lamp" else ("button" if state in ("off", "on") else "face")
        return (kind, part), state
    pictures = _crops(frames, texture, GIMMICK_FRAME, group)
    _report_equal(name, pictures, lambda key: "lamps" if key[0] == "lamp" else f"{key[0]} {key[1]}", report)


def check_fixed_names(pack, report):
    for name in fixed_names.files():
        if not pack.exists(name):
            report.add(name, "file", "missing from the pack")
    for sheet, frames in fixed_names.sheet_frames().items():
        have = pack.sheet_frames.get(sheet, set())
        for frame in frames:
            if frame not in have:
                report.add(sheet, f"frame {frame}", "named by a scene but not in the sheet")


def check_story(pack, report):
    for name, window in (("interval_message.plist", INTERVAL_WINDOW), ("message_31.plist", MESSAGE_WINDOW),
                         ("whacamole_lines.plist", MESSAGE_WINDOW)):
        data = pack.load(name, report)
        if data is None:
            continue
        if not isinstance(data, dict):
            report.add(name, "root", "must be a dictionary")
            continue
        for key, lines in data.items():
            check_lines(name, key, lines, window, report)
        keys = STORY_KEYS.get(name) or list(range(1, len(data) + 1))
        for k in keys:
            if str(k) not in data:
                report.add(name, f"message {k}", "missing (the scene shows it)")


class Floor:
    """One floor's tables and the ids they name, for the cross-checks."""

    def __init__(self, number):
        self.number = number
        self.tables = {}
        self.messages = {}
        self.branches = {}  # branch id -> where it is named


def _entries(pack, floor, table, report):
    name = f"{table}_{floor.number}.plist"
    if not pack.exists(name):
        return name, []
    data = pack.load(name, report)
    if data is None:
        return name, []
    if not isinstance(data, list):
        report.add(name, "root", "must be an array of entries")
        return name, []
    good, seen = [], {}
    for i, e in enumerate(data):
        ident = e.get(ID_KEYS[table]) if isinstance(e, dict) else None
        entry = f"entry #{i + 1}" + (f" (id {ident})" if ident is not None else "")
        if not check_schema(e, SCHEMAS[table], name, entry, report):
            continue
        if ident in seen:
            report.add(name, entry, f"duplicate id {ident} (entry #{seen[ident]} wins)")
            continue
        seen[ident] = i + 1
        good.append(e)
    floor.tables[table] = good
    return name, good


def _rect(text):
    m = RECT.match(text)
    return tuple(float(v) for v in m.groups()) if m else None


def _point(text):
    m = POINT.match(text)
    return tuple(float(v) for v in m.groups()) if m else None


def check_map(pack, floor, report):
    name = f"stage_{floor.number}.plist"
    data = pack.load(name, report)
    if data is None:
        return None
    if not isinstance(data, dict) or "terrain" not in data or "image" not in data:
        report.add(name, "root", "must be a dictionary with 'terrain' and 'image'")
        return None
    grid = {}
    for key in ("terrain", "image"):
        rows = data[key]
        if len(rows) != ROWS or any(len(r) != COLUMNS for r in rows):
            report.add(name, key, f"must be {ROWS} rows of {COLUMNS} integers")
            return None
        grid[key] = rows
    for r, row in enumerate(grid["image"]):
        for c, tile in enumerate(row):
            if not pack.exists(f"field_{tile}.png"):
                report.add(name, f"image row {r} column {c}", f"tile picture field_{tile}.png is missing")
    return [v for row in grid["terrain"] for v in row]


def check_objects(pack, floor, terrain, report):
    name, objects = _entries(pack, floor, "object", report)
    if not objects:
        report.add(name, "table", "no objects: a floor needs at least its hero (object 0)")
        return
    hero = [o for o in objects if o["objectId"] == 0 and o["initialize"]]
    if not hero:
        report.add(name, "object 0", "the hero must be placed when the floor loads")
    for o in objects:
        entry = f"object {o['objectId']}"
        x, y = o["addressX"], o["addressY"]
        if not (0 <= x < COLUMNS and 0 <= y < ROWS):
            report.add(name, entry, f"address ({x}, {y}) is off the {COLUMNS} x {ROWS} grid")
            continue
        if o["type"] == 1:
            frame = f"object_{o['objectId']}_{o['defaultFrame']}.png"
            if frame not in pack.sheet_frames.get("object_images.plist", set()):
                report.add(name, entry, f"frame {frame} is not in object_images.plist")
        elif o["type"] == 2:
            if not 1 <= o["defaultFrame"] <= 4:
                report.add(name, entry, "a person's defaultFrame is its facing, 1 to 4")
            for d in (1, 2, 3, 4):
                for s in (1, 2, 3):
                    frame = f"object_{o['objectId']}_{d}_{s}.png"
                    if frame not in pack.sheet_frames.get("object_images.plist", set()):
                        report.add(name, entry, f"frame {frame} is not in object_images.plist")
        if hero and o["eventId"] > 0 and o["initialize"] and terrain is not None:
            if not _reachable(terrain, objects, hero[0], o):
                report.add(name, entry, f"event {o['eventId']}: the hero cannot walk up to it")


def _reachable(terrain, objects, hero, target):
    """Whether the hero can reach the object's cell or, for a blocking object, a cell beside it."""
    grid = list(terrain)
    for o in objects:
        if o["initialize"] and not o["passibility"] and o is not hero:
            grid[o["addressX"] + o["addressY"] * COLUMNS] = 0
    start = (hero["addressX"], hero["addressY"])
    tx, ty = target["addressX"], target["addressY"]
    goals = {(tx, ty)} if target["passibility"] else {(tx + 1, ty), (tx - 1, ty), (tx, ty + 1), (tx, ty - 1)}
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        if (x, y) in goals:
            return True
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 0 <= nx < COLUMNS and 0 <= ny < ROWS and (nx, ny) not in seen and grid[nx + ny * COLUMNS] == 1:
                seen.add((nx, ny))
                todo.append((nx, ny))
    return False


def check_messages(pack, floor, report):
    name = f"message_{floor.number}.plist"
    data = pack.load(name, report)
    if not isinstance(data, dict):
        if data is not None:
            report.add(name, "root", "must be a dictionary")
        return
    for key, lines in data.items():
        if not key.isdigit():
            report.add(name, f"message {key}", "keys are message ids in decimal")
        check_lines(name, key, lines, MESSAGE_WINDOW, report)
    floor.messages = {int(k) for k in data if k.isdigit()}


def _branch(floor, event, where):
    if event > 0:
        floor.branches.setdefault(event, where)


def check_overlays(pack, floor, report):
    name, images = _entries(pack, floor, "accessible_image", report)
    for e in images:
        entry = f"image {e['imageId']}"
        picture = f"image_{e['imageId']}.png"
        if not pack.exists(picture):
            report.add(name, entry, f"picture {picture} is missing from the pack")
            continue
        pw, ph = pack.picture_size(picture)
        for i, r in enumerate(e["reactRects"], 1):
            rect = _rect(r["rect"])
            if rect is None:
                report.add(name, f"{entry} area #{i}", f"'{r['rect']}' is not a rectangle text")
                continue
            x, y, w, h = rect
            if x < 0 or y < 0 or x + w > pw or y + h > ph or w <= 0 or h <= 0:
                report.add(name, f"{entry} area #{i}", f"{r['rect']} lies outside the {pw:g}x{ph:g} picture")
            _branch(floor, r["eventId"], f"{name} {entry} area #{i}")
    name, confirms = _entries(pack, floor, "confirm", report)
    for e in confirms:
        for side in ("affirmative", "negative"):
            _branch(floor, e[side]["eventId"], f"{name} confirm {e['confirmId']} {side}")
    name, shops = _entries(pack, floor, "shop", report)
    for e in shops:
        if e["cancelEventId"] != 0:
            _branch(floor, e["cancelEventId"], f"{name} shop {e['shopId']} cancel")
        ids = [o["optionId"] for o in e["options"]]
        if len(set(ids)) != len(ids):
            report.add(name, f"shop {e['shopId']}", "two options share an optionId")
        for o in e["options"]:
            _branch(floor, o["eventId"], f"{name} shop {e['shopId']} option {o['optionId']}")
            _check_shop_line(pack, name, e["shopId"], o, report, any("picture" in p for p in e["options"]))
            if "picture" in o and o["picture"] not in pack.frames:
                report.add(name, f"shop {e['shopId']} option {o['optionId']}",
                           f"picture {o['picture']} is in no sprite sheet")
        _check_shop_height(pack, name, e, report)


SHOP_BOX = "event_shop_bg.png"
SHOP_TALL_BOX = "event_shop_bg_tall.png"  # for shops whose lines the usual box cannot hold
SHOP_LINE_SPACING = 1.5  # lines stand this many sizes apart
SHOP_CANCEL_SIZE = 22  # "やめる" of a shop without options
SHOP_INSET = 8  # points the shop keeps between its box's edges and the goods and prices
# Points left of the goods for the mark on the line under the finger.
SHOP_CURSOR_ROOM, SHOP_PICTURE_ROOM = _game_constants("modules/GameEventModuleShop.h", "cursorRoom", "pictureRoom")


def _check_shop_height(pack, name, shop, report):
    """The lines and "やめる" under them must fit the tall box at most."""
    if not pack.exists(SHOP_TALL_BOX):
        return
    options = shop["options"]
    needed = 2 * SHOP_INSET + (options[-1]["size"] if options else SHOP_CANCEL_SIZE) + \
        sum(o["size"] * SHOP_LINE_SPACING for o in options)
    height = pack.picture_size(SHOP_TALL_BOX)[1]
    if needed > height:
        report.add(name, f"shop {shop['shopId']}", f"{len(options)} lines need {needed:g} points; the tallest shop box "
                                                   f"holds {height:g}")


def _check_shop_line(pack, name, shop, option, report, illustrated):
    """Goods on the left and price on the right of one line must keep a character's gap, at a
    size a player can read and tap."""
    if option["size"] < READABLE_SIZE:
        report.add(name, f"shop {shop} option {option['optionId']}",
                   f"size {option['size']} is below {READABLE_SIZE}: too small to read or to tap")
    if not pack.exists(SHOP_BOX):
        return
    width = pack.picture_size(SHOP_BOX)[0] - 2 * SHOP_INSET - SHOP_CURSOR_ROOM - (SHOP_PICTURE_ROOM if illustrated else 0)
    needed = (len(option["label"]) + len(option["price"]) + 1) * option["size"]
    if needed > width:
        report.add(name, f"shop {shop} option {option['optionId']}",
                   f"'{option['label']}' and '{option['price']}' at size {option['size']} need {needed} points "
                   f"with a gap; the shop box holds {width:g}")


GIMMICKS = {
    "gimic_button_order": ("buttonIdOrders", gimmick_search.button_order),
    "gimic_code_break": ("codes", gimmick_search.code_break),
    "gimic_interactive_buttons": ("patterns", gimmick_search.interactive_buttons),
    "gimic_pazzle_tile": ("patterns", gimmick_search.pazzle_tile),
}


def _gimmick_frames(table, e):
    g = e["gimicId"]
    if table == "gimic_button_order":
        # the buttons, and the lamps that show the entry: dark, one per button, and solved
        return ([f"gimic_{g}_{b['buttonId']}_{s}.png" for b in e["reactButtons"] for s in ("off", "on")] +
                [f"gimic_{g}_lamp_{b}.png" for b in [0] + [b["buttonId"] for b in e["reactButtons"]] + ["lit"]])
    if table == "gimic_code_break":
        return [f"gimic_{g}_{d['buttonId']}_{k}.png" for d in e["reactCodes"] for k in range(d["patterns"])]
    if table == "gimic_interactive_buttons":
        return ([f"gimic_{g}_{b['buttonId']}_{s}.png" for b in e["buttons"] for s in ("off", "on")] +
                [f"gimic_{g}_{p['panelId']}_{k}.png" for p in e["panels"] for k in range(p["patterns"])])
    return [f"gimic_{g}_{p['pieceId']}.png" for p in e["pieces"]]


def check_gimmicks(pack, floor, report):
    for table, (solutions_key, search) in GIMMICKS.items():
        name, entries = _entries(pack, floor, table, report)
        for e in entries:
            entry = f"gimmick {e['gimicId']}"
            if not _gimmick_layout_ok(table, e, name, entry, pack, report):
                continue
            for i, s in enumerate(e[solutions_key], 1):
                _branch(floor, s["eventId"], f"{name} {entry} solution #{i}")
            if (floor.number, e["gimicId"]) == DATED_GIMMICK and table in ("gimic_code_break", "gimic_interactive_buttons"):
                _check_dated(table, e, name, entry, report)
                continue
            reached, capped = search(e)
            if capped:
                report.add(name, entry, "too many states to search; keep devices smaller")
            for i in range(len(e[solutions_key])):
                if i not in reached and not capped:
                    report.add(name, f"{entry} solution #{i + 1}",
                               "cannot be reached from the starting state")


def _gimmick_layout_ok(table, e, name, entry, pack, report):
    ok = True
    g = e["gimicId"]
    for needed in (f"gimic_{g}.png", f"gimic_images_{g}.plist"):
        if not pack.exists(needed):
            report.add(name, entry, f"{needed} is missing from the pack")
            ok = False
    have = pack.sheet_frames.get(f"gimic_images_{g}.plist", set())
    for frame in _gimmick_frames(table, e):
        if frame not in have:
            report.add(name, entry, f"frame {frame} is not in gimic_images_{g}.plist")
            ok = False
    parts = {"gimic_button_order": "reactButtons", "gimic_code_break": "reactCodes",
             "gimic_interactive_buttons": "buttons"}
    for key in ([parts[table]] if table in parts else []) + (["panels"] if table == "gimic_interactive_buttons" else []):
        for i, p in enumerate(e[key], 1):
            if _point(p["point"]) is None:
                report.add(name, f"{entry} {key} #{i}", f"'{p['point']}' is not a point text")
                ok = False
    if table == "gimic_code_break":
        for i, d in enumerate(e["reactCodes"], 1):
            if d["patterns"] < 1 or not 0 <= d["defaultPattern"] < d["patterns"]:
                report.add(name, f"{entry} dial #{i}", "defaultPattern must be a face from 0 to patterns - 1")
                ok = False
        for i, c in enumerate(e["codes"], 1):
            if len(c["code"]) > len(e["reactCodes"]):
                report.add(name, f"{entry} solution #{i}", "code is longer than the number of dials")
                ok = False
    if table == "gimic_interactive_buttons":
        for i, p in enumerate(e["panels"], 1):
            if p["patterns"] < 1 or not 0 <= p["defaultPattern"] < p["patterns"]:
                report.add(name, f"{entry} panel #{i}", "defaultPattern must be a state from 0 to patterns - 1")
                ok = False
        for i, b in enumerate(e["buttons"], 1):
            if len(b["panelChangeDistance"]) != len(e["panels"]):
                report.add(name, f"{entry} button #{i}", "panelChangeDistance needs one value per panel")
                ok = False
    if table == "gimic_pazzle_tile":
        ok = _check_pieces(e, name, entry, report) and ok
    return ok


def _check_pieces(e, name, entry, report):
    """One piece per area, in area order, the i-th piece starting on area i."""
    ok = True
    if len(e["pieces"]) != len(e["areas"]):
        report.add(name, entry, f"{len(e['pieces'])} pieces for {len(e['areas'])} areas: one piece per area")
        ok = False
    for i, p in enumerate(e["pieces"], 1):
        if p["defaultAreaId"] != i:
            report.add(name, f"{entry} piece {p['pieceId']}", f"defaultAreaId {p['defaultAreaId']}, must be {i} "
                       "(pieces are listed in area order)")
            ok = False
        if p["pieceId"] <= 0:
            report.add(name, f"{entry} piece #{i}", "pieceId must be above 0 (0 marks an empty area)")
            ok = False
    for i, a in enumerate(e["areas"], 1):
        if _rect(a) is None:
            report.add(name, f"{entry} area #{i}", f"'{a}' is not a rectangle text")
            ok = False
    return ok


def _check_dated(table, e, name, entry, report):
    key, parts, faces = ("codes", "reactCodes", "code") if table == "gimic_code_break" else ("patterns", "panels", "pattern")
    if not e[key] or len(e[key][0][faces]) < 4:
        report.add(name, entry, "the first solution takes today's month and day: it needs at least 4 values")
    elif len(e[parts]) < 4 or any(p["patterns"] < n for p, n in zip(e[parts], DATED_FACES)):
        report.add(name, entry, "the first four parts must show the month and day digits "
                   f"(at least {DATED_FACES} states)")


def check_animations(pack, floor, report):
    name, animations = _entries(pack, floor, "animation_image", report)
    if not animations:
        return
    sheet = f"animation_images_{floor.number}.plist"
    have = pack.sheet_frames.get(sheet)
    if have is None:
        report.add(name, "table", f"{sheet} is missing from the pack")
        return
    for e in animations:
        for frame in [e["defaultFrame"]] + e["frames"]:
            if frame not in have:
                report.add(name, f"animation {e['animationId']}", f"frame {frame} is not in {sheet}")
        if not e["frames"]:
            report.add(name, f"animation {e['animationId']}", "has no frames")


DECORATION_IDS = 200  # objects from this id up are decoration no script names


def check_script_ids(pack, floor, ids, source, report):
    """The ids a floor's script names (per handler run) against the floor's content."""
    def missing(kind, values, have, what):
        for v in sorted(set(values) - set(have)):
            report.add(source, f"{kind} {v}", f"named by the floor {floor.number} script but {what}")

    t = floor.tables
    missing("message", ids.get("messages", []), floor.messages, f"not in message_{floor.number}.plist")
    for key, table, id_key in (("accessibleImages", "accessible_image", "imageId"),
                               ("confirms", "confirm", "confirmId"), ("shops", "shop", "shopId"),
                               ("gimicButtonOrder", "gimic_button_order", "gimicId"),
                               ("gimicCodeBreak", "gimic_code_break", "gimicId"),
                               ("gimicInteractiveButtons", "gimic_interactive_buttons", "gimicId"),
                               ("gimicPazzleTile", "gimic_pazzle_tile", "gimicId"),
                               ("animations", "animation_image", "animationId")):
        missing(key, ids.get(key, []), [e[id_key] for e in t.get(table, [])], f"not in {table}_{floor.number}.plist")
    missing("object", ids.get("objects", []), [o["objectId"] for o in t.get("object", [])],
            f"not in object_{floor.number}.plist")
    missing("simpleImage", ids.get("simpleImages", []),
            [int(f[6:-4]) for f in os.listdir(pack.root) if re.fullmatch(r"image_\d+\.png", f)], "its picture is missing")
    missing("item", ids.get("items", []),
            [int(f[5:-4]) for f in pack.sheet_frames.get("item_images.plist", set()) if re.fullmatch(r"item_\d+\.png", f)],
            "not in item_images.plist")
    moved_to = set(ids.get("cells", []))
    named = set(ids.get("objects", []))
    for o in t.get("object", []):
        oid, cell = o.get("objectId"), o.get("addressY", 0) * 10 + o.get("addressX", 0)
        blocks = not o.get("passibility", 0)
        if isinstance(oid, int) and oid >= DECORATION_IDS and oid not in named and blocks and cell in moved_to:
            report.add(f"object_{floor.number}.plist", f"object {oid}",
                       f"blocking decoration stands at ({o['addressX']}, {o['addressY']}), a cell the floor "
                       f"{floor.number} script moves something to")
    for sound in ids.get("sounds", []):
        if not pack.exists(sound):
            report.add(source, f"sound {sound}", f"named by the floor {floor.number} script but missing from the pack")
    answered = set(ids.get("branches", []))
    for event, where in sorted(floor.branches.items()):
        if event not in answered:
            report.add(where.split(" ", 1)[0], where.split(" ", 1)[1],
                       f"branch event {event} is not one the floor {floor.number} script answers")


def validate(root, script_ids=None):
    report = Report()
    pack = Pack(root)
    check_sheets(pack, report)
    check_fixed_names(pack, report)
    check_story(pack, report)
    readability.check_texts(root, report)
    numbers = sorted(int(m.group(1)) for f in os.listdir(root) if (m := re.fullmatch(r"stage_(\d+)\.plist", f)))
    for n in numbers:
        floor = Floor(n)
        terrain = check_map(pack, floor, report)
        check_objects(pack, floor, terrain, report)
        check_messages(pack, floor, report)
        check_overlays(pack, floor, report)
        check_gimmicks(pack, floor, report)
        check_animations(pack, floor, report)
        if script_ids:
            source = os.path.join(script_ids, f"floor_{n}.json")
            if os.path.exists(source):
                with open(source) as f:
                    check_script_ids(pack, floor, json.load(f), source, report)
    if script_ids:
        for source in sorted(glob.glob(os.path.join(script_ids, "floor_*.json"))):
            n = int(re.search(r"floor_(\d+)\.json$", source).group(1))
            if n not in numbers:
                report.add(source, f"floor {n}", "the floor has a script but no content (stage plist missing)")
    return report.problems
