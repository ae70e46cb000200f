"""The faces of the gimmick boards: each board is a close-up of its device, so its
background is the device itself (a padlock's body under its shackle, a safe's steel door,
a bell beam, a diary's leather cover...) and no two different devices look alike.

    draw(c, name, where)    paints face `name` over the whole board canvas
    NAMES                   every face name

Light from the top left as everywhere: lit edges one step lighter, far edges darker.
"""
import math

from errors import SourceError
from pixels import shade
import symbols


def _rivet(c, x, y, fill="silver"):
    c.ellipse(x - 2, y - 2, 5, 5, fill=fill, line=shade(fill, -0.55))
    c.pixel(x - 1, y - 1, shade(fill, 0.5))


def _bevel(c, x, y, w, h, fill, depth=3):
    """A raised plate: lit top and left edges, shaded bottom and right ones."""
    c.rect(x, y, w, h, fill=fill, line=shade(fill, -0.6))
    for k in range(1, depth):
        c.line([(x + k, y + h - 1 - k), (x + k, y + k), (x + w - 1 - k, y + k)], shade(fill, 0.3 - 0.08 * k))
        c.line([(x + k, y + h - 1 - k), (x + w - 1 - k, y + h - 1 - k), (x + w - 1 - k, y + k)],
               shade(fill, -0.3 + 0.06 * k))


def _well(c, x, y, w, h, fill):
    """A recess cut into a surface: dark on its top and left inner edges."""
    c.rect(x, y, w, h, fill=shade(fill, -0.35), line=shade(fill, -0.65))
    c.line([(x + 1, y + h - 2), (x + 1, y + 1), (x + w - 2, y + 1)], shade(fill, -0.55))
    c.line([(x + 2, y + h - 1), (x + w - 1, y + h - 1), (x + w - 1, y + 2)], shade(fill, 0.2))


def _grain(c, x, y, w, h, fill, gap=10, seed=0):
    """Planks of wood with a darker gap between boards and a knot here and there."""
    c.rect(x, y, w, h, fill=fill)
    for k, row in enumerate(range(y, y + h, gap)):
        c.rect(x, row, w, 1, fill=shade(fill, -0.4))
        c.rect(x, row + 1, w, 1, fill=shade(fill, 0.15))
        for j in range(3):
            gx = x + (k * 37 + j * 71 + seed) % max(1, w - 20) + 6
            c.line([(gx, row + 4), (gx + 14, row + 4)], shade(fill, -0.18))
        if (k + seed) % 3 == 1:
            kx = x + (k * 53 + seed * 7) % max(1, w - 16) + 8
            c.ellipse(kx, row + 3, 6, 4, fill=shade(fill, -0.3))


def _stone_blocks(c, x, y, w, h, fill, course=16):
    c.rect(x, y, w, h, fill=fill)
    mortar = shade(fill, -0.4)
    for k, row in enumerate(range(y, y + h, course)):
        c.rect(x, row, w, 1, fill=mortar)
        c.rect(x, row + 1, w, 1, fill=shade(fill, 0.15))
        off = 0 if k % 2 == 0 else 20
        for col in range(x + off, x + w, 40):
            c.rect(col, row, 1, min(course, y + h - row), fill=mortar)


# --- the faces ------------------------------------------------------------------------

def _padlock(c):
    """A brass padlock: a steel shackle rising behind a heavy body with its dial window."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill="slate")
    c.dither(0, 0, w, h, shade("slate", -0.2), step=3)
    cx, top, outer, bar = w // 2, 2, 64, 14
    c.ellipse(cx - outer, top, outer * 2, 100, fill=shade("silver", -0.45))
    c.ellipse(cx - outer + 2, top + 2, outer * 2 - 4, 96, fill="silver")
    c.ellipse(cx - outer + 5, top + 4, outer - 10, 30, fill=shade("silver", 0.45))
    c.ellipse(cx - outer + bar, top + bar, (outer - bar) * 2, 100 - 2 * bar, fill=shade("silver", -0.45))
    c.ellipse(cx - outer + bar + 2, top + bar + 2, (outer - bar) * 2 - 4, 96 - 2 * bar, fill="slate")
    c.dither(cx - outer + bar + 4, top + bar + 4, (outer - bar) * 2 - 8, 30, shade("slate", -0.2), step=3)
    _bevel(c, 8, 40, w - 16, h - 44, "yellow", 4)
    c.rect(12, 44, 6, h - 52, fill=shade("yellow", 0.3))
    c.rect(w - 18, 44, 6, h - 52, fill=shade("yellow", -0.25))
    _well(c, 18, 54, w - 36, 68, "yellow")
    for x in (16, w - 16):
        _rivet(c, x, 48, "yellow")


def _safe_door(c):
    """A safe's steel door: thick frame, hinges on the left, bolts, a handle under the dials."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill=shade("grey", -0.45))
    _bevel(c, 4, 4, w - 8, h - 8, "grey", 4)
    _bevel(c, 14, 36, w - 28, h - 46, shade("grey", 0.12), 3)
    for y in (20, h - 30):
        c.box(0, y, 10, 18, "silver")
    for x in range(24, w - 16, 32):
        _rivet(c, x, 26)
        _rivet(c, x, h - 16)
    _well(c, 20, 54, w - 40, 68, "grey")
    c.box(w // 2 - 40, 126, 80, 10, "silver")
    c.ellipse(w // 2 - 8, 123, 16, 16, fill="silver", line="ink")
    c.box(34, 6, w - 68, 24, "yellow")
    for x in (39, w - 39):
        _rivet(c, x, 18, "brown")


def _star_lock(c):
    """The star lock: a midnight-blue enamel lock plate, gold-rimmed, sprinkled with stars,
    its keyhole a star."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill="ink")
    plate = [(6, 30), (w // 2 - 30, 4), (w // 2 + 30, 4), (w - 6, 30), (w - 6, h - 6), (6, h - 6)]
    c.polygon(plate, fill="yellow", line=shade("yellow", -0.6))
    inner = [(12, 33), (w // 2 - 27, 10), (w // 2 + 27, 10), (w - 12, 33), (w - 12, h - 12), (12, h - 12)]
    c.polygon(inner, fill="night", line=shade("yellow", -0.4))
    for k in range(22):
        x, y = 18 + (k * 83) % (w - 36), 14 + (k * 47) % (h - 30)
        in_title = y < 44 and 48 < x < w - 48
        if 18 <= x <= w - 18 and not (48 < y < 128) and not in_title:
            c.pixel(x, y, "yellow" if k % 3 else "white")
            if k % 4 == 0:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    c.pixel(x + dx, y + dy, shade("yellow", -0.2))
    _well(c, 18, 54, w - 36, 68, "night")
    symbols.draw(c, "star", w // 2 - 9, h - 32, 18, "yellow")


def _diary(c):
    """A diary's leather cover, stitched round, page edges showing, its clasp strap across
    the middle holding the dials."""
    w, h = c.w, c.h
    leather = "plum"
    c.rect(0, 0, w, h, fill=shade(leather, -0.4))
    c.rect(w - 10, 6, 8, h - 12, fill="paper")
    for y in range(8, h - 8, 3):
        c.rect(w - 10, y, 8, 1, fill=shade("paper", -0.2))
    _bevel(c, 2, 2, w - 12, h - 4, leather, 3)
    for x in range(10, w - 20, 8):
        c.rect(x, 8, 4, 1, fill=shade(leather, 0.35))
        c.rect(x, h - 9, 4, 1, fill=shade(leather, 0.35))
    for y in range(12, h - 12, 8):
        c.rect(8, y, 1, 4, fill=shade(leather, 0.35))
    _bevel(c, 0, 50, w, 76, "yellow", 3)
    c.rect(0, 56, w, 2, fill=shade("yellow", 0.3))
    _well(c, 60, 54, 132, 68, "yellow")
    for x in (10, 42, 210, 226):
        _rivet(c, x, 88, "yellow")


def _case(c):
    """A leather case seen from the front: its handle on top, brass corners and catches,
    its dials in a plate between them."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill="slate")
    c.ellipse(w // 2 - 36, 2, 72, 34, line="umber")
    for r in range(1, 6):
        c.ellipse(w // 2 - 36 + r, 2 + r, 72 - 2 * r, 34 - 2 * r, line="brown" if r < 4 else "umber")
    _bevel(c, 4, 20, w - 8, h - 24, "tan", 3)
    c.rect(4, 34, w - 8, 2, fill=shade("tan", -0.35))
    for x, y in ((4, 20), (w - 20, 20), (4, h - 20), (w - 20, h - 20)):
        c.box(x, y, 16, 16, "yellow")
    _bevel(c, 14, 48, w - 28, 100, shade("tan", 0.25), 2)


def _bell_beam(c):
    """Four bells hanging on cords from a wooden beam against a dark wall."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill=shade("umber", -0.5))
    c.dither(0, 0, w, h, shade("umber", -0.35), step=4)
    _bevel(c, 0, 38, w, 16, "brown", 3)
    for x in range(6, w, 24):
        c.line([(x, 44), (x + 12, 44)], shade("brown", -0.25))
    for post in (0, w - 10):
        _bevel(c, post, 54, 10, h - 54, "brown", 2)
    for x in range(36, w, 56):
        c.rect(x - 1, 54, 3, 10, fill="tan")
        c.rect(x - 4, 52, 9, 4, fill="silver", line="ink")


def _puzzle_box(c):
    """A puzzle box's lid: a light wooden panel in a marquetry band of light and dark wood."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill="umber")
    for k, x in enumerate(range(0, w, 12)):
        for j, (y, up) in enumerate(((0, True), (h - 12, False))):
            fill = "tan" if (k + j) % 2 else "brown"
            pts = [(x, y + 12), (x + 6, y), (x + 12, y + 12)] if up else [(x, y), (x + 6, y + 12), (x + 12, y)]
            c.polygon(pts, fill=fill)
    for k, y in enumerate(range(12, h - 12, 12)):
        for x in (0, w - 12):
            c.polygon([(x, y), (x + 12, y + 6), (x, y + 12)], fill="tan" if k % 2 else "brown")
    _grain(c, 14, 14, w - 28, h - 28, shade("tan", 0.1), gap=14, seed=3)
    c.rect(14, 14, w - 28, h - 28, line="umber")
    c.rect(15, 15, w - 30, 1, fill=shade("tan", 0.4))
    _bevel(c, 60, 12, w - 120, 24, shade("tan", 0.35), 2)


def _button_stand(c):
    """A button stand: a sloping iron console on a post, its keys in a row."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill=shade("slate", -0.3))
    c.rect(w // 2 - 16, h - 14, 32, 14, fill="grey", line="ink")
    c.rect(w // 2 - 12, h - 14, 6, 14, fill="silver")
    c.polygon([(16, 4), (w - 16, 4), (w - 2, h - 14), (2, h - 14)], fill="grey", line="ink")
    c.polygon([(20, 8), (w - 20, 8), (w - 8, h - 18), (8, h - 18)], fill=shade("grey", 0.2))
    c.line([(17, 5), (w - 17, 5)], "silver")
    for x, y in ((26, 14), (w - 26, 14), (16, h - 24), (w - 16, h - 24)):
        _rivet(c, x, y)
    _well(c, 10, 58, w - 20, 58, shade("grey", 0.2))


def _sign_slab(c):
    """A carved stone slab set into a block wall, its signs' buttons set in it."""
    w, h = c.w, c.h
    _stone_blocks(c, 0, 0, w, h, "grey")
    _bevel(c, 8, 6, w - 16, h - 12, shade("grey", 0.25), 3)
    for x, y in ((16, 14), (w - 22, 14), (16, h - 20), (w - 22, h - 20)):
        c.polygon([(x, y + 3), (x + 3, y), (x + 6, y + 3), (x + 3, y + 6)], fill=shade("grey", -0.2))
    _well(c, 12, 60, w - 24, 56, shade("grey", 0.25))


def _control_box(c):
    """A riveted iron box with four coloured push-buttons and a brass name plate."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill="ink")
    _bevel(c, 2, 2, w - 4, h - 4, shade("slate", -0.1), 3)
    for x in (10, w - 10):
        for y in (10, h - 10):
            _rivet(c, x, y, "grey")
    c.box(40, 8, w - 80, 26, "yellow")
    _well(c, 12, 60, w - 24, 56, shade("slate", -0.1))
    # A warning band along its foot, as machinery wears.
    c.rect(12, h - 16, w - 24, 8, fill="yellow", line="ink")
    for x in range(14, w - 16, 10):
        c.polygon([(x, h - 9), (x + 5, h - 15), (x + 9, h - 15), (x + 4, h - 9)], fill="ink")


def _date_board(c):
    """A calendar housing of dark wood with a brass face and windows for month and day."""
    w, h = c.w, c.h
    _grain(c, 0, 0, w, h, "umber", gap=12, seed=5)
    c.rect(0, 0, w, h, line="ink")
    _bevel(c, 12, 26, w - 24, 88, "yellow", 3)
    _well(c, 20, 52, 96, 56, "yellow")
    _well(c, 132, 52, 96, 56, "yellow")
    _bevel(c, 12, 120, w - 24, 56, "brown", 2)


def _gilt_cabinet(c):
    """A gallery's gilt-framed panel on plum velvet, its sign windows and buttons in it."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill="yellow")
    for k in range(8):
        c.rect(k, k, w - 2 * k, h - 2 * k, line=shade("yellow", 0.3 if k in (1, 5) else -0.25 * (k % 3)))
    for x in range(12, w - 8, 10):
        c.ellipse(x, 1, 5, 5, fill=shade("yellow", 0.2), line="brown")
    c.rect(8, 8, w - 16, h - 16, fill="plum", line="brown")
    c.dither(9, 9, w - 18, h - 18, shade("plum", -0.2), step=3)
    _well(c, 16, 40, w - 32, 64, "plum")


def _stained_door(c):
    """A door of oak planks in a stone arch, its three coloured windows leaded in."""
    w, h = c.w, c.h
    _stone_blocks(c, 0, 0, w, h, "grey")
    c.ellipse(12, 2, w - 24, 60, fill=shade("grey", -0.3))
    c.rect(12, 32, w - 24, h - 32, fill=shade("grey", -0.3))
    c.ellipse(18, 8, w - 36, 52, fill="brown")
    _grain(c, 18, 34, w - 36, h - 34, "brown", gap=14, seed=1)
    for x in range(18, w - 18, 34):
        c.rect(x, 34, 1, h - 34, fill=shade("brown", -0.45))
    for y in (106, h - 14):
        c.rect(18, y, w - 36, 6, fill=shade("slate", -0.1), line="ink")
    _well(c, 32, 40, w - 64, 56, "brown")


def _iron_door(c):
    """An iron door in banded plates, four lamp sockets along its top band."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill="ink")
    _bevel(c, 4, 4, w - 8, h - 4, shade("teal", -0.35), 3)
    for y in (34, 104, h - 16):
        _bevel(c, 4, y, w - 8, 10, shade("teal", -0.15), 2)
        for x in range(14, w - 8, 24):
            _rivet(c, x, y + 5, "silver")
    for x in (18, 70, 122, 174):
        c.ellipse(x, 40, 52, 60, fill=shade("teal", -0.6), line="ink")


def _grand_door(c):
    """The grand door: dark stone edged in gold, its arch carved with stars."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill=shade("night", -0.55))
    c.ellipse(4, 2, w - 8, 80, fill="yellow")
    c.rect(4, 42, w - 8, h - 42, fill="yellow")
    c.ellipse(10, 8, w - 20, 72, fill=shade("night", -0.3))
    c.rect(10, 44, w - 20, h - 44, fill=shade("night", -0.3))
    for k in range(9):
        # Gilt studs along the arch's rim.
        a = math.pi * (k + 1) / 10
        x, y = w // 2 - math.cos(a) * (w // 2 - 7), 42 - math.sin(a) * 37
        c.pixel(int(x), int(y), "white")
    c.rect(10, 54, w - 20, 2, fill=shade("yellow", -0.2))
    _well(c, 12, 60, w - 24, 56, shade("night", -0.3))


def _word_board(c):
    """A wooden board in a raised frame with carved hollows for its pieces."""
    w, h = c.w, c.h
    _bevel(c, 0, 0, w, h, "umber", 4)
    _grain(c, 6, 6, w - 12, h - 12, shade("brown", -0.3), gap=12, seed=2)
    c.rect(6, 6, w - 12, h - 12, line=shade("umber", -0.4))


_FACES = {
    "padlock": _padlock, "safe_door": _safe_door, "star_lock": _star_lock, "diary": _diary,
    "case": _case, "bell_beam": _bell_beam, "puzzle_box": _puzzle_box, "button_stand": _button_stand,
    "sign_slab": _sign_slab, "control_box": _control_box, "date_board": _date_board,
    "gilt_cabinet": _gilt_cabinet, "stained_door": _stained_door, "iron_door": _iron_door,
    "grand_door": _grand_door, "word_board": _word_board,
}
NAMES = sorted(_FACES)


def draw(c, name, where):
    if name not in _FACES:
        raise SourceError(f"{where}: face '{name}' is unknown (faces: {', '.join(NAMES)})")
    _FACES[name](c)
