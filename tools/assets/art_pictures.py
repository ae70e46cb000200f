"""Close-up pictures, animation frames and gimmick boards from catalogue entries.

An entry gives a size in points, a paper (the background style) and a list
of drawing steps; coordinates are points from the top-left corner, the same
units the tables use for tappable areas and gimmick positions.
"""
from content import SourceError
from pixels import Canvas, shade
import art_sprites


def paper(c, style, fill=None):
    w, h = c.w, c.h
    if style == "note":
        c.box(0, 0, w, h, fill or "paper")
        c.rect(3, 3, w - 6, h - 6, line="tan")
    elif style == "stone":
        c.box(0, 0, w, h, fill or "grey")
        c.dither(2, 2, w - 4, h - 4, shade(fill or "grey", -0.15), step=3)
        c.rect(2, 2, w - 4, h - 4, line="slate")
    elif style == "wood":
        c.box(0, 0, w, h, fill or "brown")
        for y in range(6, h, 10):
            c.rect(1, y, w - 2, 1, fill="umber")
    elif style == "dark":
        c.box(0, 0, w, h, fill or "ink", line="slate")
    elif style == "sky":
        c.rect(0, 0, w, h, fill=fill or "sky")
        c.rect(0, h * 2 // 3, w, h - h * 2 // 3, fill="green")
    elif style == "frame":
        c.box(0, 0, w, h, "brown")
        c.rect(6, 6, w - 12, h - 12, fill=fill or "white", line="ink")
    else:
        c.rect(0, 0, w, h, fill=fill or "white", line="ink")


def _xywh(step, where):
    at = step.get("at")
    if not at or len(at) != 4:
        raise SourceError(f"{where}: '{step.get('op')}' needs at = [x, y, w, h]")
    return at


def draw_steps(c, steps, content, where):
    for n, s in enumerate(steps, 1):
        w = f"{where} draw #{n}"
        op = s.get("op")
        if op == "text":
            x, y = s["at"]
            size = _text_size(s, w)
            if s.get("align") == "center":
                _inside(c, c.text_center_box(x, y + size // 2, s["text"], size), s["text"], w)
                c.text_center(x, y + size // 2, s["text"], size, s.get("color", "ink"))
            else:
                _inside(c, c.text_box(x, y, s["text"], size), s["text"], w)
                c.text(x, y, s["text"], size, s.get("color", "ink"))
        elif op == "lines":
            x, y = s["at"]
            size = _text_size(s, w)
            for i, line in enumerate(s["text"]):
                ly = y + i * (size + s.get("gap", 4))
                _inside(c, c.text_box(x, ly, line, size), line, w)
                c.text(x, ly, line, size, s.get("color", "ink"))
        elif op in ("rect", "box", "ellipse"):
            x, y, ww, hh = _xywh(s, w)
            if op == "box":
                c.box(x, y, ww, hh, s.get("fill", "grey"))
            else:
                getattr(c, op)(x, y, ww, hh, fill=s.get("fill"), line=s.get("line"))
        elif op == "line":
            c.line(s["points"], s.get("color", "ink"), s.get("width", 1))
        elif op == "polygon":
            c.polygon(s["points"], fill=s.get("fill"), line=s.get("line"))
        elif op in ("object", "item", "tile"):
            sprite = _sprite(op, s, content, w)
            x, y = s["at"]
            scale = int(s.get("scale", 1))
            img = sprite.img.resize((sprite.w * scale, sprite.h * scale), 0)
            c.paste(img, x, y)
        else:
            raise SourceError(f"{w}: unknown op '{op}' (ops: text, lines, rect, box, ellipse, line, "
                              "polygon, object, item, tile)")


def _text_size(step, where):
    size = step.get("size", 8)
    if size not in (8, 16, 24, 32):
        raise SourceError(f"{where}: text size {size}: the font draws cleanly at 8, 16, 24 or 32 only")
    return size


def _inside(c, box, text, where):
    """Text must stay on its picture: a line that runs off the edge loses characters unseen."""
    left, top, right, bottom = box
    if left < 0 or top < 0 or right > c.w or bottom > c.h:
        raise SourceError(f"{where}: '{text}' runs off the {c.w}x{c.h} picture "
                          f"(it spans x {left}..{right}, y {top}..{bottom})")


def _sprite(op, s, content, where):
    ident = s.get("id")
    if op == "item":
        if ident not in content.items:
            raise SourceError(f"{where}: item {ident} is not in the item catalogue")
        return art_sprites.item_frame(content.items[ident], where)
    if op == "tile":
        if ident not in content.tiles:
            raise SourceError(f"{where}: tile {ident} is not in the tile catalogue")
        return art_sprites.tile_picture(content.tiles[ident], ident)
    if ident not in content.objects:
        raise SourceError(f"{where}: object {ident} is not in the object catalogue")
    look = content.object_look(ident)
    if look["kind"] == "person":
        return art_sprites.person_frame(look, s.get("facing", 1), 1)
    return art_sprites.thing_frame(look, s.get("frame", 1), where)


def picture(entry, content, where):
    w, h = entry.get("size", [240, 240])
    c = Canvas(w, h)
    paper(c, entry.get("paper", "plain"), entry.get("fill"))
    draw_steps(c, entry.get("draw", []), content, where)
    return c


# --- gimmick boards and their parts ---------------------------------------------

def _part(size, fill, label, lit=False, label_size=16):
    w, h = size
    c = Canvas(w, h)
    c.box(0, 0, w, h, shade(fill, 0.45) if lit else fill)
    if lit:
        c.rect(2, 2, w - 4, h - 4, line="white")
    if label:
        c.text_center(w // 2, h // 2, label, label_size, "white", shadow="ink")
    return c


def _face(size, face):
    """A dial face or panel state: a colour, a label, or both."""
    if isinstance(face, str):
        face = {"label": face}
    return _part(size, face.get("fill", "slate"), face.get("label"), label_size=face.get("size", 16))


def gimmick_board(dev, content, where):
    c = picture(dev, content, where)
    if dev.get("kind") == "pazzle_tile":
        for a in dev.get("areas", []):
            (cx, cy), (w, h) = a["center"], a["size"]
            c.rect(cx - w // 2, cy - h // 2, w, h, fill=shade(dev.get("fill", "grey"), -0.3), line="ink")
    return c


def gimmick_frames(dev, where):
    """Frame name -> Canvas for every frame the device's tables can ask for."""
    gid, kind = dev["id"], dev.get("kind")
    frames = {}
    if kind in ("button_order", "interactive_buttons"):
        for b in dev.get("buttons", []):
            size, fill, label = b.get("size", [32, 32]), b.get("fill", "red"), b.get("label")
            frames[f"gimic_{gid}_{b['id']}_off.png"] = _part(size, fill, label)
            frames[f"gimic_{gid}_{b['id']}_on.png"] = _part(size, fill, label, lit=True)
    if kind == "code_break":
        for d in dev.get("dials", []):
            for k, face in enumerate(d["faces"]):
                frames[f"gimic_{gid}_{d['id']}_{k}.png"] = _face(d.get("size", [32, 32]), face)
    elif kind == "interactive_buttons":
        for p in dev.get("panels", []):
            for k, state in enumerate(p["states"]):
                frames[f"gimic_{gid}_{p['id']}_{k}.png"] = _face(p.get("size", [32, 32]), state)
    elif kind == "pazzle_tile":
        for p in dev.get("pieces", []):
            frames[f"gimic_{gid}_{p['id']}.png"] = _face(p.get("size", [32, 32]), p.get("face", {}))
    elif kind != "button_order":
        raise SourceError(f"{where}: kind must be button_order, code_break, interactive_buttons or pazzle_tile")
    return frames
