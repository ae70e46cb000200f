"""Turns a floor's source into the property-list tables the game reads.

Every value is given the plist type the game's loaders expect: integers as
<integer>, texts (rectangles, points, captions, sound names) as <string>,
seconds as <real>, and lists and records as <array> and <dict>.
"""
from content import SourceError
import tile_sets

COLUMNS, ROWS = 10, 11


def rect_text(x, y, w, h):
    return "{{%d,%d},{%d,%d}}" % (x, y, w, h)


def point_text(x, y):
    return "{%d,%d}" % (x, y)


def _need(entry, key, where):
    if key not in entry:
        raise SourceError(f"{where}: missing '{key}'")
    return entry[key]


def build_map(floor, number, content):
    path = floor["_path"]
    m = _need(floor, "map", path)
    legend, rows = _need(m, "legend", f"{path} [map]"), _need(m, "rows", f"{path} [map]")
    if len(rows) != ROWS:
        raise SourceError(f"{path} [map]: {len(rows)} rows, a floor has {ROWS}")
    terrain = []
    for r, row in enumerate(rows):
        if len(row) != COLUMNS:
            raise SourceError(f"{path} [map] row {r}: {len(row)} cells, a row has {COLUMNS}")
        trow = []
        for c, ch in enumerate(row):
            if ch not in legend:
                raise SourceError(f"{path} [map] row {r} column {c}: '{ch}' is not in the legend")
            cell = legend[ch]
            trow.append(1 if cell.get("walk", False) else 0)
            _need(cell, "tile", f"{path} [map] legend '{ch}'")
        terrain.append(trow)
    image = tile_sets.paint(floor, number, legend, rows, content.tile_sets,
                            lambda oid: content.object_look(oid).get("look") if oid in content.objects else None)
    return {"terrain": terrain, "image": image}


def build_objects(floor, content):
    out = []
    for n, o in enumerate(floor.get("object", []), 1):
        where = f"{floor['_path']} object #{n}"
        oid = int(_need(o, "id", where))
        at = _need(o, "at", f"{where} (id {oid})")
        kind = o.get("type")
        if kind is None:
            if oid not in content.objects:
                raise SourceError(f"{where}: object {oid} is not in the object catalogue")
            kind = content.objects[oid]["kind"]
        type_number = {"thing": 1, "person": 2, "none": 3}.get(kind)
        if type_number is None:
            raise SourceError(f"{where}: type must be thing, person or none")
        out.append({
            "objectId": oid,
            "initialize": 1 if o.get("initial", True) else 0,
            "eventId": int(o.get("event", 0)),
            "type": type_number,
            "defaultFrame": int(o.get("frame", 1)),
            "passibility": 1 if o.get("walkable", False) else 0,
            "addressX": int(at[0]),
            "addressY": int(at[1]),
        })
    return out


def build_messages(floor):
    return {str(int(k)): list(v) for k, v in floor.get("messages", {}).items()}


def _area_rect(area, image_id, content, where):
    if "rect" in area:
        return rect_text(*area["rect"])
    name = _need(area, "area", where)
    pic = content.pictures.get(image_id)
    for a in (pic or {}).get("area", []):
        if a.get("name") == name:
            return rect_text(*a["rect"])
    raise SourceError(f"{where}: picture {image_id} has no area named '{name}'")


def build_accessible_images(floor, content):
    out = []
    for n, e in enumerate(floor.get("accessible_image", []), 1):
        where = f"{floor['_path']} accessible_image #{n}"
        image_id = int(_need(e, "image", where))
        rects = []
        for k, a in enumerate(e.get("areas", []), 1):
            rects.append({
                "rect": _area_rect(a, image_id, content, f"{where} area #{k}"),
                "itemId": int(a.get("item", 0)),
                "eventId": int(a.get("event", 0)),
                "dismiss": 1 if a.get("dismiss", False) else 0,
            })
        out.append({"imageId": image_id, "reactRects": rects})
    return out


def _option(o, where):
    return {"label": str(_need(o, "label", where)), "eventId": int(o.get("event", 0)),
            "dismiss": 1 if o.get("dismiss", True) else 0, "size": int(o.get("size", 24))}


def build_confirms(floor):
    out = []
    for n, e in enumerate(floor.get("confirm", []), 1):
        where = f"{floor['_path']} confirm #{n}"
        out.append({"confirmId": int(_need(e, "id", where)),
                    "affirmative": _option(_need(e, "yes", where), f"{where} yes"),
                    "negative": _option(_need(e, "no", where), f"{where} no")})
    return out


def _goods_picture(o, content, where):
    """The sprite frame that shows a shop line's goods: an item's, or an object's first frame."""
    if "item" in o:
        if int(o["item"]) not in content.items:
            raise SourceError(f"{where}: item {o['item']} is not in the item catalogue")
        return f"item_{int(o['item'])}.png"
    oid = int(o["object"])
    if oid not in content.objects:
        raise SourceError(f"{where}: object {oid} is not in the object catalogue")
    return f"object_{oid}_1_1.png" if content.objects[oid]["kind"] == "person" else f"object_{oid}_1.png"


def build_shops(floor, content):
    out = []
    for n, e in enumerate(floor.get("shop", []), 1):
        where = f"{floor['_path']} shop #{n}"
        options = []
        for k, o in enumerate(e.get("options", []), 1):
            w = f"{where} option #{k}"
            option = {"optionId": int(_need(o, "id", w)), "label": str(_need(o, "label", w)),
                      "price": str(_need(o, "price", w)), "eventId": int(o.get("event", 0)),
                      "dismiss": 1 if o.get("dismiss", True) else 0, "size": int(o.get("size", 16))}
            if "item" in o or "object" in o:
                option["picture"] = _goods_picture(o, content, w)
            options.append(option)
        out.append({"shopId": int(_need(e, "id", where)), "cancelEventId": int(e.get("cancel_event", 0)),
                    "options": options})
    return out


def _device(content, e, kind, where):
    gid = int(_need(e, "gimic", where))
    dev = content.gimmicks.get(gid)
    if dev is None:
        raise SourceError(f"{where}: gimmick {gid} is not in the gimmick catalogue")
    if dev.get("kind") != kind:
        raise SourceError(f"{where}: gimmick {gid} is a {dev.get('kind')} device, not {kind}")
    return gid, dev


def _solutions(e, key, where):
    return [{"eventId": int(_need(s, "event", where)), key: [int(v) for v in _need(s, key, where)]}
            for s in _need(e, "solutions", where)]


def build_button_orders(floor, content):
    out = []
    for n, e in enumerate(floor.get("gimic_button_order", []), 1):
        where = f"{floor['_path']} gimic_button_order #{n}"
        gid, dev = _device(content, e, "button_order", where)
        out.append({"gimicId": gid, "oneWay": 1 if e.get("one_way", False) else 0, "SE": e.get("se", ""),
                    "buttonIdOrders": [{"eventId": s["eventId"], "buttonIdOrder": s["order"]}
                                       for s in _solutions(e, "order", where)],
                    "reactButtons": [{"point": point_text(*b["at"]), "buttonId": int(b["id"])}
                                     for b in dev.get("buttons", [])]})
    return out


def _starts(e, parts, where):
    starts = e.get("start")
    if starts is None:
        return [int(p.get("start", 0)) for p in parts]
    if len(starts) != len(parts):
        raise SourceError(f"{where}: 'start' has {len(starts)} values for {len(parts)} parts")
    return [int(s) for s in starts]


def build_code_breaks(floor, content):
    out = []
    for n, e in enumerate(floor.get("gimic_code_break", []), 1):
        where = f"{floor['_path']} gimic_code_break #{n}"
        gid, dev = _device(content, e, "code_break", where)
        dials = dev.get("dials", [])
        starts = _starts(e, dials, where)
        out.append({"gimicId": gid, "SE": e.get("se", ""),
                    "codes": [{"eventId": s["eventId"], "code": s["code"]} for s in _solutions(e, "code", where)],
                    "reactCodes": [{"point": point_text(*d["at"]), "buttonId": int(d["id"]),
                                    "patterns": len(d["faces"]), "defaultPattern": starts[i]}
                                   for i, d in enumerate(dials)]})
    return out


def build_interactive_buttons(floor, content):
    out = []
    for n, e in enumerate(floor.get("gimic_interactive_buttons", []), 1):
        where = f"{floor['_path']} gimic_interactive_buttons #{n}"
        gid, dev = _device(content, e, "interactive_buttons", where)
        panels = dev.get("panels", [])
        starts = _starts(e, panels, where)
        out.append({"gimicId": gid, "SE": e.get("se", ""),
                    "patterns": [{"eventId": s["eventId"], "pattern": s["pattern"]}
                                 for s in _solutions(e, "pattern", where)],
                    "buttons": [{"point": point_text(*b["at"]), "buttonId": int(b["id"]),
                                 "panelChangeDistance": [int(v) for v in b["changes"]]}
                                for b in dev.get("buttons", [])],
                    "panels": [{"point": point_text(*p["at"]), "panelId": int(p["id"]),
                                "patterns": len(p["states"]), "defaultPattern": starts[i]}
                               for i, p in enumerate(panels)]})
    return out


def build_pazzle_tiles(floor, content):
    out = []
    for n, e in enumerate(floor.get("gimic_pazzle_tile", []), 1):
        where = f"{floor['_path']} gimic_pazzle_tile #{n}"
        gid, dev = _device(content, e, "pazzle_tile", where)
        out.append({"gimicId": gid, "SE": e.get("se", ""),
                    "patterns": [{"eventId": s["eventId"], "pattern": s["pattern"]}
                                 for s in _solutions(e, "pattern", where)],
                    "areas": [rect_text(*a["center"], *a["size"]) for a in dev.get("areas", [])],
                    # one piece per area, the i-th piece starting on the i-th area
                    "pieces": [{"pieceId": int(p["id"]), "defaultAreaId": i + 1}
                               for i, p in enumerate(dev.get("pieces", []))]})
    return out


def animation_frame_name(floor, name):
    return f"animation_{floor}_{name}.png"


def build_animations(floor_number, floor):
    out = []
    for n, e in enumerate(floor.get("animation", []), 1):
        where = f"{floor['_path']} animation #{n}"
        frames = [animation_frame_name(floor_number, f) for f in _need(e, "frames", where)]
        if not frames:
            raise SourceError(f"{where}: an animation needs at least one frame")
        default = e.get("default_frame")
        out.append({"animationId": int(_need(e, "id", where)),
                    "defaultFrame": animation_frame_name(floor_number, default) if default else frames[0],
                    "delayPerUnit": float(e.get("delay", 0.2)),
                    "restoreOriginalFrame": 1 if e.get("restore", False) else 0,
                    "frames": frames,
                    "repeat": int(e.get("repeat", 0))})
    return out


def floor_tables(floor_number, floor, content):
    """File name -> plist value for every table of one floor."""
    n = floor_number
    return {
        f"stage_{n}.plist": build_map(floor, n, content),
        f"object_{n}.plist": build_objects(floor, content),
        f"message_{n}.plist": build_messages(floor),
        f"accessible_image_{n}.plist": build_accessible_images(floor, content),
        f"confirm_{n}.plist": build_confirms(floor),
        f"shop_{n}.plist": build_shops(floor, content),
        f"gimic_button_order_{n}.plist": build_button_orders(floor, content),
        f"gimic_code_break_{n}.plist": build_code_breaks(floor, content),
        f"gimic_interactive_buttons_{n}.plist": build_interactive_buttons(floor, content),
        f"gimic_pazzle_tile_{n}.plist": build_pazzle_tiles(floor, content),
        f"animation_image_{n}.plist": build_animations(n, floor),
    }


STEP_KINDS = ("message", "picture", "animation", "item", "branch", "achievement")


def _steps(value, where):
    """A step list of the floor plan: "kind id" texts, one text or a list of them."""
    steps = [value] if isinstance(value, str) else value
    if not isinstance(steps, list):
        raise SourceError(f"{where}: expected a step such as \"picture 106\" or a list of steps")
    for step in steps:
        parts = str(step).split()
        if len(parts) != 2 or parts[0] not in STEP_KINDS or (parts[0] != "achievement" and not parts[1].isdigit()):
            raise SourceError(f"{where}: \"{step}\" is not a step (one of {', '.join(STEP_KINDS)}, then an id)")
    return [str(s) for s in steps]


def _clue(entry, table, overlay_id, event, where):
    """The plan's record of one choice; "needs" only when the content names a clue."""
    clue = {"table": table, "id": overlay_id, "event": event}
    if "clue" in entry:
        clue["needs"] = _steps(entry["clue"], f"{where} clue")
    return clue


def solver_plan(floor):
    """What the floor solver reads besides the tables: the chain, the secret rewards, the chain
    steps a blind trial may skip and the clue each gimmick solution or marked answer needs."""
    path = floor["_path"]
    clues = []
    for n, e in enumerate(floor.get("accessible_image", []), 1):
        for k, a in enumerate(e.get("areas", []), 1):
            if "clue" in a:
                clues.append(_clue(a, "accessible_image", int(e["image"]), int(a.get("event", 0)),
                                   f"{path} accessible_image #{n} area #{k}"))
    for n, e in enumerate(floor.get("confirm", []), 1):
        for side in ("yes", "no"):
            o = e.get(side, {})
            if "clue" in o:
                clues.append(_clue(o, "confirm", int(e["id"]), int(o.get("event", 0)), f"{path} confirm #{n} {side}"))
    for n, e in enumerate(floor.get("shop", []), 1):
        for k, o in enumerate(e.get("options", []), 1):
            if "clue" in o:
                clues.append(_clue(o, "shop", int(e["id"]), int(o.get("event", 0)), f"{path} shop #{n} option #{k}"))
    for table in ("gimic_button_order", "gimic_code_break", "gimic_interactive_buttons", "gimic_pazzle_tile"):
        for n, e in enumerate(floor.get(table, []), 1):
            for k, s in enumerate(e.get("solutions", []), 1):
                clues.append(_clue(s, table, int(e["gimic"]), int(s.get("event", 0)), f"{path} {table} #{n} solution #{k}"))
    return {"chain": _steps(floor.get("chain", []), f"{path} chain"),
            "secret": _steps(floor.get("secret", []), f"{path} secret"),
            "trial": _steps(floor.get("trial", []), f"{path} trial"),
            "clues": clues}
