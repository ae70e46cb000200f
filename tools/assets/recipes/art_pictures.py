"""Close-up pictures, animation frames and gimmick boards from catalogue entries.

An entry gives a size in points, a paper (the background style) and a list
of drawing steps; coordinates are points from the top-left corner, the same
units the tables use for tappable areas and gimmick positions.
"""
from errors import SourceError
from pixels import READABLE_SIZE, Canvas, font, shade
from sprite_parts import label_ink
from writing import write
import art_sprites
import board_faces
import carvings
import item_closeups
import paintings
import story_art
import settings
import symbols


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


# One function a drawing op, all called alike with the canvas, the step, the catalogue view and
# where the step stands (for messages).

def _text_op(c, s, content, w):
    x, y = s["at"]
    write(c, x, y, s["text"], _text_size(s, w), s.get("color", "ink"), w, s.get("align") == "center",
          s.get("decoration", False))


def _lines_op(c, s, content, w):
    x, y = s["at"]
    size = _text_size(s, w)
    for i, line in enumerate(s["text"]):
        write(c, x, y + i * (size + s.get("gap", 4)), line, size, s.get("color", "ink"), w,
              decoration=s.get("decoration", False))


def _shape_op(c, s, content, w):
    x, y, ww, hh = paintings.box(s, w)
    if s["op"] == "box":
        c.box(x, y, ww, hh, s.get("fill", "grey"))
    else:
        getattr(c, s["op"])(x, y, ww, hh, fill=s.get("fill"), line=s.get("line"))


def _mark_op(c, s, content, w):
    x, y = s["at"]
    symbols.draw(c, s["mark"], x, y, int(s.get("size", 16)), s.get("fill"))


def _plaque_op(c, s, content, w):
    x, y = s["at"]
    _plaque(c, x, y, s["text"], w)


def _carving_op(c, s, content, w):
    try:
        carvings.OPS[s["op"]](c, s)
    except KeyError as e:
        raise SourceError(f"{w}: {s['op']} needs '{e.args[0]}'") from None


def _weapon_op(c, s, content, w):
    x, y = s["at"]
    _weapon(c, s.get("kind", "sword"), x, y, w)


def _sprite_op(c, s, content, w):
    # A sprite keeps the pixel size of the stage; a pixel doubled would stand out in the picture.
    if "scale" in s:
        raise SourceError(f"{w}: a {s['op']} is drawn at its own size; draw it large with a close-up op "
                          f"('found', 'bust', 'chest'...) instead of scale = {s['scale']}")
    sprite = _sprite(s["op"], s, content, w)
    x, y = s["at"]
    c.paste(sprite.img, x, y)


STEP_OPS = {
    "text": _text_op,
    "lines": _lines_op,
    "rect": _shape_op, "box": _shape_op, "ellipse": _shape_op,
    "fold": lambda c, s, content, w: _fold(c, *paintings.box(s, w), s.get("fill", "paper")),
    "crack": lambda c, s, content, w: _crack(c, *paintings.box(s, w), s.get("fill", "grey")),
    "mark": _mark_op,
    "plaque": _plaque_op,
    "scene": lambda c, s, content, w: story_art.scene(c, s, w),
    "hearth": lambda c, s, content, w: _hearth(c, *paintings.box(s, w), s.get("lit", False)),
    "weapon": _weapon_op,
    "found": lambda c, s, content, w: settings.found(c, s, content, w),
    "tag": lambda c, s, content, w: settings.tag(c, s, w),
    "line": lambda c, s, content, w: c.line(s["points"], s.get("color", "ink"), s.get("width", 1)),
    "polygon": lambda c, s, content, w: c.polygon(s["points"], fill=s.get("fill"), line=s.get("line")),
    "object": _sprite_op, "item": _sprite_op, "tile": _sprite_op,
    **{op: (lambda c, s, content, w: paintings.draw(c, s, w)) for op in paintings.OPS},
    **{op: _carving_op for op in carvings.OPS},
}


def draw_steps(c, steps, content, where):
    for n, s in enumerate(steps, 1):
        w = f"{where} draw #{n}"
        op = STEP_OPS.get(s.get("op"))
        if op is None:
            raise SourceError(f"{w}: unknown op '{s.get('op')}' (ops: {', '.join(sorted(STEP_OPS))})")
        op(c, s, content, w)


def _plaque(c, cx, y, text, where):
    """A small brass plate centred on cx, with its words engraved in the smallest readable size."""
    width = int(c.d.textlength(text, font=font(READABLE_SIZE))) + 14
    c.box(cx - width // 2, y, width, READABLE_SIZE + 5, "yellow")
    c.pixel(cx - width // 2 + 2, y + READABLE_SIZE // 2 + 2, "umber")
    c.pixel(cx + width // 2 - 3, y + READABLE_SIZE // 2 + 2, "umber")
    write(c, cx, y + 3, text, READABLE_SIZE, "ink", where, centred=True)


def _hearth(c, x, y, w, h, lit):
    """A stone fireplace: an arch of dressed blocks round a sooty firebox with logs on their
    irons, cold (grey ash) or burning (flames lighting the firebox and the hearthstone)."""
    stone = "grey"
    c.box(x, y, w, h, stone)
    for row in range(0, h, 10):
        off = 0 if (row // 10) % 2 == 0 else 8
        for col in range(-off, w, 16):
            bx, bw = x + max(0, col), min(16, w - max(0, col))
            c.rect(bx, y + row, bw, 10, line=shade(stone, -0.35))
            c.rect(bx + 1, y + row + 1, bw - 2, 1, fill=shade(stone, 0.25))
    ix, iw, top = x + w // 5, w * 3 // 5, y + h // 3
    inside = shade("umber", -0.4) if lit else "ink"
    c.rect(ix, top, iw, h - (top - y), fill=inside)
    c.ellipse(ix, top - iw // 4, iw, iw // 2, fill=inside)
    c.dither(ix + 2, top - iw // 8, iw - 4, iw // 4, shade("slate", -0.3), step=2)
    floor = y + h - 8
    c.rect(ix + 2, floor + 2, iw - 4, 2, fill="grey")
    c.rect(ix + 6, floor - 6, iw - 12, 5, fill="brown", line="ink")
    c.rect(ix + 10, floor - 11, iw - 20, 5, fill="umber", line="ink")
    for lx in (ix + 6, ix + iw - 9):
        c.ellipse(lx, floor - 6, 4, 5, fill="tan", line="ink")
    if lit:
        carvings.fire(c, ix + iw // 2, floor - 6, iw - 16, floor - top - 12)
    else:
        c.dither(ix + 4, floor - 14, iw - 8, 8, "silver", step=3)
        c.rect(ix + iw // 2 - 1, floor - 9, 3, 2, fill=shade("red", -0.3))
    c.box(x - 4, y, w + 8, 6, "silver")
    c.box(x - 6, y + h - 2, w + 12, 4, shade(stone, 0.2))


def _weapon(c, kind, x, y, where):
    """A weapon lying on its side, point to the right, from the left end of its grip at (x, y):
    sword, spear, axe, or the legendary sword with its gold guard and jewel."""
    if kind in ("sword", "legend"):
        gold = kind == "legend"
        blade = 18 if gold else 14
        c.rect(x, y - 4, 36, 8, fill="brown", line="ink")
        c.ellipse(x - 10, y - 7, 14, 14, fill="yellow" if gold else "silver", line="ink")
        c.polygon([(x + 48, y - blade // 2), (x + 170, y - blade // 2), (x + 190, y), (x + 170, y + blade // 2),
                   (x + 48, y + blade // 2)], fill="silver", line="ink")
        c.line([(x + 50, y - blade // 2 + 2), (x + 170, y - blade // 2 + 2)], "white")
        c.line([(x + 50, y), (x + 176, y)], "grey")
        c.box(x + 36, y - 22, 12, 44, "yellow" if gold else "grey")
        if gold:
            c.ellipse(x + 36, y - 5, 12, 10, fill="red", line="ink")
            for k in range(3):
                c.line([(x + 90 + k * 30, y - 22), (x + 96 + k * 30, y - 14)], "yellow", 2)
    elif kind == "spear":
        c.rect(x, y - 3, 150, 7, fill="brown", line="ink")
        c.rect(x + 140, y - 6, 10, 13, fill="grey", line="ink")
        c.polygon([(x + 150, y - 12), (x + 176, y - 10), (x + 200, y), (x + 176, y + 10), (x + 150, y + 12)],
                  fill="silver", line="ink")
        c.line([(x + 154, y), (x + 192, y)], "grey")
    elif kind == "axe":
        c.rect(x, y - 4, 170, 9, fill="brown", line="ink")
        c.polygon([(x + 120, y - 6), (x + 112, y - 40), (x + 160, y - 48), (x + 150, y - 6)], fill="silver", line="ink")
        c.polygon([(x + 120, y + 6), (x + 112, y + 40), (x + 160, y + 48), (x + 150, y + 6)], fill="silver", line="ink")
        c.line([(x + 114, y - 38), (x + 158, y - 46)], "white")
        c.rect(x + 116, y - 8, 38, 17, fill="grey", line="ink")
    else:
        raise SourceError(f"{where}: weapon kind '{kind}' is unknown (sword, spear, axe, legend)")


def _fold(c, x, y, w, h, fill):
    """A dog-eared corner: the paper's corner turned over along the diagonal of the box, its
    back showing, with the shadow of the missing corner under it. It invites a tap to turn it."""
    c.polygon([(x + w, y), (x + w, y + h), (x, y + h)], fill="ink")
    c.polygon([(x, y), (x + w, y), (x, y + h)], fill=shade(fill, -0.18), line="ink")
    c.line([(x + 2, y + h - 4), (x + w - 4, y + 2)], shade(fill, 0.3))


def _crack(c, x, y, w, h, fill):
    """A loose chip of stone: a crack around a piece that looks as if it would come away."""
    c.polygon([(x + 2, y + h // 3), (x + w // 2, y + 1), (x + w - 2, y + h // 2), (x + w * 2 // 3, y + h - 2),
               (x + w // 4, y + h - 3)], fill=shade(fill, 0.15), line="ink")
    c.line([(x + w // 4, y + h - 3), (x, y + h)], "ink")
    c.line([(x + w - 2, y + h // 2), (x + w, y + h // 2 + 3)], "ink")
    c.line([(x + w // 2, y + 4), (x + w // 2 - 3, y + h // 2)], shade(fill, -0.4))


def _text_size(step, where):
    size = step.get("size", 8)
    if size not in (8, 16, 24, 32):
        raise SourceError(f"{where}: text size {size}: the font draws cleanly at 8, 16, 24 or 32 only")
    return size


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

PART_LOOKS = ("cap", "framed", "round", "glass", "lamp", "page")


def _look(entry, where):
    look = entry.get("look", "cap")
    if look not in PART_LOOKS:
        raise SourceError(f"{where}: look '{look}' is unknown (looks: {', '.join(PART_LOOKS)})")
    return look


def _part(size, fill, label, lit=False, label_size=16, mark=None, look="cap"):
    """A button, dial face or panel: a cap of its colour in a dark bezel. Pressed (lit), it
    sinks two points, darkens under a shadow along its top and glows round its rim, so the
    two states differ at a glance on every colour. A mark label is drawn as the mark; other
    labels are the writing on the cap, or on a small plaque on the thing `mark` draws there
    (a bell bearing its note's name); a cap without a label is a lamp's glass. Other looks:
    a cap in a gilt picture frame, a round push-button, a leaded glass pane, a lamp bulb, a
    calendar's page."""
    if look == "round":
        return _round_button(size, fill, label, lit, label_size)
    if look == "lamp":
        return _bulb(size, fill, lit)
    if look in ("glass", "page"):
        # Pressed, they darken and glow round their rim like every cap.
        face = shade(fill, -0.3) if lit else fill
        c = _glass(size, face) if look == "glass" else _page(size, face, label, label_size)
        if lit:
            c.rect(0, 0, c.w, c.h, line=shade("yellow", 0.5))
            c.rect(1, 1, c.w - 2, c.h - 2, line="yellow")
        return c
    w, h = size
    c = Canvas(w, h)
    cap = shade(fill, -0.3) if lit else fill
    c.box(0, 0, w, h, "yellow" if lit else "slate")
    sunk = 2 if lit else 0
    c.box(3, 3 + sunk, w - 6, h - 6 - sunk, cap)
    if lit:
        c.rect(4, 4 + sunk, w - 8, 2, fill=shade(cap, -0.4))
        c.rect(1, 1, w - 2, h - 2, line=shade("yellow", 0.5))
    else:
        c.rect(5, 5, 3, 2, fill=shade(cap, 0.6))
    if look == "framed":
        for k, amount in enumerate((-0.5, 0.45, 0.1, -0.3)):
            c.rect(k, k, w - 2 * k, h - 2 * k, line=shade("yellow", amount))
    if mark:
        side = min(w, h) * 4 // 5
        symbols.draw(c, mark, (w - side) // 2, (h - side) // 2 + sunk, side, shade(cap, 0.35))
        pw = max(c.text_size(label, label_size)[0], label_size) + 6
        py = h // 2 + sunk - label_size // 2 + 2
        c.box((w - pw) // 2, py - 2, pw, label_size + 4, "paper")
        c.text_center(w // 2, h // 2 + sunk + 2, label, label_size, "ink")
    elif label and symbols.name_of(label) and len(label) == 1:
        side = min(w, h) * 3 // 5
        symbols.draw(c, label, (w - side) // 2, (h - side) // 2 + sunk, side, "white")
    elif label:
        ink = label_ink(cap)
        c.text_center(w // 2, h // 2 + sunk, label, label_size, ink, shadow="ink" if ink == "white" else None)
    else:
        c.ellipse(w // 4, h // 5 + sunk, w // 3, h // 4, fill=shade(cap, 0.35))
    return c


def _round_button(size, fill, label, lit, label_size):
    """A domed push-button in a round steel bezel: up, its dome catches the light on its top
    left; pressed, it sinks, darkens, and the bezel glows."""
    w, h = size
    c = Canvas(w, h)
    d = min(w, h)
    x0, y0 = (w - d) // 2, (h - d) // 2
    c.ellipse(x0, y0, d, d, fill="ink")
    c.ellipse(x0 + 1, y0 + 1, d - 2, d - 2, fill="yellow" if lit else "silver", line="ink")
    c.ellipse(x0 + 3, y0 + 3, d - 6, d - 6, fill=shade("slate", -0.3))
    sunk = 2 if lit else 0
    cap = shade(fill, -0.35) if lit else fill
    c.ellipse(x0 + 6, y0 + 5 + sunk, d - 12, d - 12, fill=shade(cap, -0.35))
    c.ellipse(x0 + 6, y0 + 4 + sunk, d - 12, d - 13, fill=cap, line=shade(cap, -0.5))
    if lit:
        c.ellipse(x0 + 9, y0 + 8 + sunk, d - 18, 4, fill=shade(cap, -0.3))
    else:
        # The glint sits high on the dome, clear of the label's strokes.
        c.ellipse(x0 + 10, y0 + 6, d // 3, max(3, d // 10), fill=shade(cap, 0.45))
        c.pixel(x0 + 12, y0 + 7, "white")
    if label:
        ink = label_ink(cap)
        c.text_center(w // 2, h // 2 + sunk, label, label_size, ink, shadow="ink" if ink == "white" else None)
    return c


def _glass(size, fill):
    """A pane of coloured glass under an arched head, leaded in diamonds, brighter where the
    light comes through at its top left."""
    w, h = size
    glass = Canvas(w, h)
    glass.rect(0, 0, w, h, fill=fill)
    glass.dither(0, 0, w, h, shade(fill, 0.35), step=2)
    for y in range(0, h):
        for x in range(0, w):
            if x + y > (w + h) // 2:
                glass.pixel(x, y, fill if (x + y) % 2 else shade(fill, -0.2))
    for k in range(-h, w + h, 10):
        glass.line([(k, 0), (k + h, h)], shade("slate", -0.4))
        glass.line([(k, h), (k + h, 0)], shade("slate", -0.4))
    mask = Canvas(w, h)
    mask.ellipse(2, 2, w - 4, w - 4, fill="white")
    mask.rect(2, 2 + (w - 4) // 2, w - 4, h - 4 - (w - 4) // 2, fill="white")
    c = Canvas(w, h)
    c.ellipse(0, 0, w, w, fill="ink")
    c.rect(0, w // 2, w, h - w // 2, fill="ink")
    c.img.paste(glass.img, (0, 0), mask.img.getchannel("A"))
    c.rect(4, 8, 2, 6, fill="white")
    return c


def _bulb(size, fill, lit):
    """A lamp in a wire cage on a brass cap: dark glass when off; lit, the glass glows from a
    white-hot heart and throws light round the socket."""
    w, h = size
    c = Canvas(w, h)
    d = min(w, h) - 10
    x0, y0 = (w - d) // 2, (h - d) // 2 - 2
    if lit:
        c.ellipse(x0 - 5, y0 - 5, d + 10, d + 10, fill=shade(fill, -0.2))
        c.ellipse(x0 - 3, y0 - 3, d + 6, d + 6, fill=shade(fill, 0.3))
        c.ellipse(x0, y0, d, d, fill=fill, line=shade(fill, -0.4))
        c.ellipse(x0 + d // 4, y0 + d // 4, d // 2, d // 2, fill=shade(fill, 0.6))
        c.ellipse(x0 + d // 3, y0 + d // 3, d // 3, d // 3, fill="white")
    else:
        c.ellipse(x0, y0, d, d, fill=shade("slate", -0.35), line="ink")
        c.ellipse(x0 + 5, y0 + 4, d // 4, d // 5, fill="slate")
    cage = shade("grey", -0.3) if lit else "grey"
    c.line([(x0 + d // 2, y0 - 1), (x0 + d // 2, y0 + d)], cage)
    c.ellipse(x0 - 1, y0 + d // 3, d + 2, d // 3, line=cage)
    c.rect(x0 + d // 4, y0 + d, d // 2, 6, fill="yellow", line="ink")
    c.rect(x0 + d // 4 + 1, y0 + d + 1, 2, 4, fill=shade("yellow", 0.55))
    return c


def _page(size, fill, label, label_size):
    """A calendar's page: a coloured head bound by two rings, its figure large below."""
    w, h = size
    c = Canvas(w, h)
    c.box(0, 0, w, h, fill)
    c.rect(1, 1, w - 2, 10, fill="crimson")
    for x in (w // 3, w * 2 // 3):
        c.ellipse(x - 2, 3, 5, 5, fill="ink")
        c.rect(x - 1, 0, 3, 5, fill="silver", line="ink")
    c.rect(1, h - 3, w - 2, 1, fill=shade(fill, -0.2))
    if label:
        c.text_center(w // 2, (h + 12) // 2, label, label_size, label_ink(fill))
    return c


def _wheel(size, fill, label, label_size=16):
    """A dial wheel in its window: a ridged drum, its rim rolling away top and bottom into
    shadow, the digit on the band facing the player."""
    w, h = size
    c = Canvas(w, h)
    c.rect(0, 0, w, h, fill="ink")
    bands = [(-0.55, 3), (-0.3, 4), (-0.1, 4)]
    y = 2
    for amount, depth in bands:
        c.rect(3, y, w - 6, depth, fill=shade(fill, amount))
        c.rect(3, h - y - depth, w - 6, depth, fill=shade(fill, amount))
        y += depth
    c.rect(3, y, w - 6, h - 2 * y, fill=fill)
    c.rect(3, y, w - 6, 1, fill=shade(fill, 0.35))
    for x in range(6, w - 4, 4):
        c.rect(x, 2, 1, 6, fill=shade(fill, -0.7))
        c.rect(x, h - 8, 1, 6, fill=shade(fill, -0.7))
    ink = label_ink(fill)
    c.text_center(w // 2, h // 2, label, label_size, ink, shadow="ink" if ink == "white" else None)
    c.rect(0, h // 2 - 1, 2, 3, fill="red")
    return c


def _lamp(size, fill=None, label=None, mark=None, lit=False):
    """A lamp of a board's entry row: dark glass when nothing is entered, glowing in a
    pressed button's colour with its sign when it shows a press, gold all over when the
    board is solved."""
    w, h = size
    c = Canvas(w, h)
    c.ellipse(0, 0, w, h, fill="ink")
    if lit:
        c.ellipse(1, 1, w - 2, h - 2, fill="yellow", line=shade("yellow", 0.5))
        c.ellipse(4, 4, w - 8, h - 8, fill=shade("yellow", 0.55))
        c.ellipse(6, 5, w // 4, h // 5, fill="white")
        return c
    if fill is None:
        c.ellipse(2, 2, w - 4, h - 4, fill=shade("slate", -0.2), line="slate")
        c.ellipse(5, 4, w // 4, h // 5, fill="slate")
        return c
    c.ellipse(1, 1, w - 2, h - 2, fill=fill, line=shade(fill, 0.5))
    sign = mark or (label if label and symbols.name_of(label) and len(label) == 1 else None)
    if sign and not mark:
        symbols.draw(c, sign, w // 5, h // 5, w * 3 // 5, "white")
    elif label:
        ink = label_ink(fill)
        c.text_center(w // 2, h // 2, label, 16, ink, shadow="ink" if ink == "white" else None)
    return c


LAMP_SIZE = (24, 24)


def _face(size, face, where, fill="slate", wheel=False, look="cap"):
    """A dial face or panel state: a colour, a label, or both (`fill` the part's own colour
    unless the face gives one); `carved` makes it a broken piece of tablet with the label
    carved in it, the same piece the item strip and close-ups show. A dial's labelled faces
    are the faces of a dial wheel."""
    if isinstance(face, str):
        face = {"label": face}
    look = _look(face, where) if "look" in face else look
    if face.get("carved"):
        c = Canvas(*size)
        item_closeups.shard(c, {"fill": face.get("fill", "tan"), "letter": face.get("label", ""),
                                "size": face.get("size", 16), "where": where})
        return c
    if wheel and face.get("label"):
        return _wheel(size, face.get("fill", fill), face["label"], face.get("size", 16))
    return _part(size, face.get("fill", fill), face.get("label"), face.get("lit", False), face.get("size", 16),
                 look=look)


def gimmick_board(dev, content, where):
    """The board: its device's face (or a plain paper), the shadows its parts cast on it, the
    steps drawn on it, and the hollows a tile board's pieces rest in."""
    w, h = dev.get("size", [240, 240])
    c = Canvas(w, h)
    if "face" in dev:
        board_faces.draw(c, dev["face"], where)
    else:
        paper(c, dev.get("paper", "plain"), dev.get("fill"))
    if dev.get("kind") == "pazzle_tile":
        for a in dev.get("areas", []):
            (cx, cy), (aw, ah) = a["center"], a["size"]
            board_faces.hollow(c, cx - aw // 2, cy - ah // 2, aw, ah, dev.get("fill", "brown"))
    for part in dev.get("buttons", []) + dev.get("dials", []) + dev.get("panels", []):
        # Square parts stand proud of the face; round and arched ones cast their own.
        if "at" in part and part.get("look", "cap") in ("cap", "framed", "page"):
            board_faces.cast_shadow(c, *part["at"], *part.get("size", [32, 32]))
    draw_steps(c, dev.get("draw", []), content, where)
    return c


def gimmick_frames(dev, where):
    """Frame name -> Canvas for every frame the device's tables can ask for."""
    gid, kind = dev["id"], dev.get("kind")
    frames = {}
    if kind in ("button_order", "interactive_buttons"):
        for b in dev.get("buttons", []):
            size, fill, label, mark = b.get("size", [32, 32]), b.get("fill", "red"), b.get("label"), b.get("mark")
            look = _look(b, where)
            frames[f"gimic_{gid}_{b['id']}_off.png"] = _part(size, fill, label, mark=mark, look=look)
            frames[f"gimic_{gid}_{b['id']}_on.png"] = _part(size, fill, label, lit=True, mark=mark, look=look)
    if kind == "button_order":
        frames[f"gimic_{gid}_lamp_0.png"] = _lamp(LAMP_SIZE)
        frames[f"gimic_{gid}_lamp_lit.png"] = _lamp(LAMP_SIZE, lit=True)
        for b in dev.get("buttons", []):
            frames[f"gimic_{gid}_lamp_{b['id']}.png"] = _lamp(LAMP_SIZE, b.get("fill", "red"), b.get("label"),
                                                               b.get("mark"))
    if kind == "code_break":
        for d in dev.get("dials", []):
            for k, face in enumerate(d["faces"]):
                frames[f"gimic_{gid}_{d['id']}_{k}.png"] = _face(d.get("size", [32, 32]), face, where,
                                                                 d.get("fill", "slate"), wheel=True)
    elif kind == "interactive_buttons":
        for p in dev.get("panels", []):
            for k, state in enumerate(p["states"]):
                frames[f"gimic_{gid}_{p['id']}_{k}.png"] = _face(p.get("size", [32, 32]), state, where,
                                                                 p.get("fill", "slate"), look=_look(p, where))
    elif kind == "pazzle_tile":
        for p in dev.get("pieces", []):
            frames[f"gimic_{gid}_{p['id']}.png"] = _face(p.get("size", [32, 32]), p.get("face", {}), where)
    elif kind != "button_order":
        raise SourceError(f"{where}: kind must be button_order, code_break, interactive_buttons or pazzle_tile")
    return frames
