"""The faces of the gimmick boards: each board is a close-up of its device, so its
background is the device itself (a padlock's body under its shackle, a safe's steel door,
a bell beam, a diary's leather cover...) and no two different devices look alike.

    draw(c, name, where)    paints face `name` over the whole board canvas
    NAMES                   every face name

Light from the top left as everywhere: lit edges one step lighter, far edges darker.
"""
import math

from PIL import Image

from errors import SourceError
from pixels import shade
import story_art
import symbols


def _rivet(c, x, y, fill="silver"):
    c.ellipse(x - 2, y - 2, 5, 5, fill=fill, line=shade(fill, -0.55))
    c.pixel(x - 1, y - 1, shade(fill, 0.5))


def _screw(c, x, y, fill="silver"):
    """A slotted screw head: lit on its top left, its slot cut across it."""
    c.ellipse(x - 3, y - 3, 7, 7, fill=shade(fill, -0.15), line=shade(fill, -0.6))
    c.ellipse(x - 2, y - 2, 3, 3, fill=shade(fill, 0.35))
    c.line([(x - 2, y + 2), (x + 2, y - 2)], shade(fill, -0.6))


def _shine(c, x, y, w, h, fill):
    """The sharp highlight of a smooth surface: a bright line along its lit top edge, fading
    down its lit left edge."""
    c.rect(x + 2, y + 1, w - 4, 1, fill=shade(fill, 0.75))
    c.rect(x + 1, y + 2, 1, h // 3, fill=shade(fill, 0.55))


def cast_shadow(c, x, y, w, h, amount=0.45, offset=3):
    """The shadow a raised thing casts down and to the right of itself on what lies under it."""
    box = (max(0, x + offset), max(0, y + offset), min(c.w, x + w + offset), min(c.h, y + h + offset))
    if box[2] <= box[0] or box[3] <= box[1]:
        return
    under = c.img.crop(box)
    dark = Image.blend(under, Image.new("RGBA", under.size, (0, 0, 0, 255)), amount)
    dark.putalpha(under.getchannel("A"))
    c.img.paste(dark, box[:2])


def _hinge(c, x, y, h, fill="silver"):
    """A hinge's knuckles down a door's edge, each lit on its left."""
    for k in range(0, h, 8):
        c.rect(x, y + k, 8, 7, fill=shade(fill, -0.1), line=shade(fill, -0.6))
        c.rect(x + 1, y + k + 1, 2, 5, fill=shade(fill, 0.45))
    c.rect(x + 3, y - 2, 2, 2, fill=shade(fill, -0.3))


def _bevel(c, x, y, w, h, fill, depth=3):
    """A raised plate: lit top and left edges, shaded bottom and right ones."""
    c.rect(x, y, w, h, fill=fill, line=shade(fill, -0.6))
    for k in range(1, depth):
        c.line([(x + k, y + h - 1 - k), (x + k, y + k), (x + w - 1 - k, y + k)], shade(fill, 0.3 - 0.08 * k))
        c.line([(x + k, y + h - 1 - k), (x + w - 1 - k, y + h - 1 - k), (x + w - 1 - k, y + k)],
               shade(fill, -0.3 + 0.06 * k))


def _brass(c, x, y, w, h, depth=3, fill="yellow"):
    """A raised brass plate with its polished highlight and a glint at its lit corner."""
    _bevel(c, x, y, w, h, fill, depth)
    _shine(c, x + depth - 1, y + depth - 1, w - 2 * depth + 2, h - 2 * depth + 2, fill)
    c.line([(x + depth + 3, y + depth + 2), (x + depth + 9, y + depth + 2)], "white")


def _well(c, x, y, w, h, fill):
    """A recess cut into a surface: dark on its top and left inner edges."""
    c.rect(x, y, w, h, fill=shade(fill, -0.35), line=shade(fill, -0.65))
    c.line([(x + 1, y + h - 2), (x + 1, y + 1), (x + w - 2, y + 1)], shade(fill, -0.55))
    c.line([(x + 2, y + h - 1), (x + w - 1, y + h - 1), (x + w - 1, y + 2)], shade(fill, 0.2))


def _grain(c, x, y, w, h, fill, gap=10, seed=0):
    """Planks of wood: a dark gap between boards, staggered butt joints, wavy grain lines
    running along each board and a ringed knot here and there."""
    c.rect(x, y, w, h, fill=fill)
    dark, light = shade(fill, -0.2), shade(fill, 0.12)
    for k, row in enumerate(range(y, y + h, gap)):
        bottom = min(row + gap, y + h)
        for j in range(3, gap - 1, 3):
            wave = [(px, min(bottom - 1, row + j + round(math.sin((px + k * 31 + seed * 17) / (9 + j)) * 1.2)))
                    for px in range(x, x + w + 3, 3)]
            c.line(wave, dark if (j + k) % 2 else light)
        c.rect(x, row, w, 1, fill=shade(fill, -0.45))
        c.rect(x, row + 1, w, 1, fill=shade(fill, 0.18))
        joint = x + (k * 67 + seed * 23) % max(1, w - 30) + 15
        c.rect(joint, row + 1, 1, bottom - row - 1, fill=shade(fill, -0.45))
        c.rect(joint + 1, row + 1, 1, bottom - row - 1, fill=shade(fill, 0.15))
        if (k + seed) % 3 == 1 and bottom - row >= 8:
            kx = x + (k * 53 + seed * 7) % max(1, w - 16) + 8
            c.ellipse(kx - 2, row + 2, 10, bottom - row - 3, line=dark)
            c.ellipse(kx, row + 3, 6, max(2, bottom - row - 6), fill=shade(fill, -0.35))


def _stone_blocks(c, x, y, w, h, fill, course=16):
    """Dressed blocks in courses, each lit on its top edge and speckled by the chisel."""
    c.rect(x, y, w, h, fill=fill)
    c.dither(x, y, w, h, shade(fill, -0.1), step=5)
    mortar = shade(fill, -0.45)
    for k, row in enumerate(range(y, y + h, course)):
        c.rect(x, row, w, 1, fill=mortar)
        c.rect(x, row + 1, w, 1, fill=shade(fill, 0.18))
        c.rect(x, min(row + course - 2, y + h - 1), w, 1, fill=shade(fill, -0.18))
        off = 0 if k % 2 == 0 else 20
        for col in range(x + off, x + w, 40):
            c.rect(col, row, 1, min(course, y + h - row), fill=mortar)
            c.rect(col + 1, row + 1, 1, min(course, y + h - row) - 1, fill=shade(fill, 0.12))


# --- the faces ------------------------------------------------------------------------

def _padlock(c):
    """A brass padlock: a thick steel shackle rising into a heavy body, its dial window cut in
    the body, its name stamped under it."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill="slate")
    c.dither(0, 0, w, h, shade("slate", -0.2), step=3)
    cx, top, outer, bar = w // 2, 2, 64, 16
    steel = "silver"
    c.ellipse(cx - outer, top, outer * 2, 104, fill=shade(steel, -0.5))
    c.ellipse(cx - outer + 2, top + 2, outer * 2 - 4, 100, fill=steel)
    c.ellipse(cx - outer + 5, top + 4, outer - 8, 26, fill=shade(steel, 0.4))
    c.line([(cx - outer + 14, top + 6), (cx - 16, top + 3)], "white", 2)
    c.ellipse(cx - outer + bar, top + bar, (outer - bar) * 2, 104 - 2 * bar, fill=shade(steel, -0.5))
    c.ellipse(cx - outer + bar + 2, top + bar + 2, (outer - bar) * 2 - 4, 100 - 2 * bar, fill="slate")
    c.dither(cx - outer + bar + 4, top + bar + 4, (outer - bar) * 2 - 8, 24, shade("slate", -0.2), step=3)
    body = (6, 38, w - 12, h - 40)
    cast_shadow(c, *body, amount=0.5)
    c.rect(cx - outer + 2, 36, bar - 2, 6, fill=shade(steel, -0.45))
    c.rect(cx + outer - bar, 36, bar - 2, 6, fill=shade(steel, -0.45))
    _brass(c, *body, depth=4)
    c.rect(12, 46, 5, h - 54, fill=shade("yellow", 0.35))
    c.rect(w - 17, 46, 5, h - 54, fill=shade("yellow", -0.3))
    c.dither(20, 124, w - 40, 28, shade("yellow", -0.08), step=4)
    _well(c, 18, 54, w - 36, 68, "yellow")
    _shine(c, 18, 122, w - 36, 4, "yellow")
    for x in (15, w - 16):
        _screw(c, x, 47, "yellow")


def _safe_door(c):
    """A safe's door of green enamelled steel, gold-lined: heavy hinges down the left, bolt
    heads down the right, a brass maker's plate on top, a spoked handle under the dials."""
    w, h = c.w, c.h
    enamel = (38, 74, 58)
    c.rect(0, 0, w, h, fill=shade("slate", -0.5))
    _bevel(c, 4, 2, w - 8, h - 4, enamel, 4)
    c.rect(9, 7, w - 18, h - 14, line="yellow")
    cast_shadow(c, 16, 38, w - 32, h - 48, amount=0.35, offset=2)
    _bevel(c, 16, 38, w - 32, h - 48, shade(enamel, 0.12), 3)
    c.rect(20, 42, w - 40, h - 56, line=shade("yellow", -0.25))
    for y in (14, h - 40):
        _hinge(c, 0, y, 26)
    for y in (30, 60, 90, 120):
        c.rect(w - 8, y, 6, 10, fill="silver", line="ink")
        c.rect(w - 7, y + 1, 4, 2, fill="white")
    _well(c, 20, 54, w - 40, 68, enamel)
    cx, cy = w // 2, 137
    for k in range(3):
        a = math.pi / 2 + k * 2 * math.pi / 3
        ex, ey = cx + math.cos(a) * 15, cy - math.sin(a) * 12
        c.line([(cx, cy), (ex, ey)], shade("silver", -0.5), 4)
        c.line([(cx, cy), (ex, ey)], "silver", 2)
        c.ellipse(int(ex) - 3, int(ey) - 3, 7, 7, fill="silver", line="ink")
        c.pixel(int(ex) - 1, int(ey) - 1, "white")
    c.ellipse(cx - 6, cy - 6, 13, 13, fill="yellow", line=shade("yellow", -0.6))
    c.ellipse(cx - 4, cy - 4, 5, 5, fill=shade("yellow", 0.55))
    cast_shadow(c, 34, 6, w - 68, 24, amount=0.4, offset=2)
    _brass(c, 34, 6, w - 68, 24, depth=2)
    for x in (39, w - 39):
        _screw(c, x, 18, "yellow")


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
    """A leather case seen from the front: its handle on brass loops on top, the leather
    stitched round its edge, brass corners and catches, its dials on a plate between them."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill="slate")
    for r in range(0, 6):
        c.ellipse(w // 2 - 36 + r, 2 + r, 72 - 2 * r, 40 - 2 * r,
                  line=shade("brown", 0.2) if r == 1 else ("brown" if r < 4 else "umber"))
    for x in (w // 2 - 40, w // 2 + 30):
        _brass(c, x, 14, 10, 10, depth=2)
    cast_shadow(c, 4, 20, w - 8, h - 24, amount=0.4)
    _bevel(c, 4, 20, w - 8, h - 24, "tan", 3)
    c.dither(7, 23, w - 14, h - 30, shade("tan", -0.08), step=3)
    c.rect(4, 34, w - 8, 2, fill=shade("tan", -0.35))
    c.rect(4, 36, w - 8, 1, fill=shade("tan", 0.25))
    for x in range(10, w - 12, 6):
        c.rect(x, 25, 3, 1, fill=shade("tan", -0.4))
        c.rect(x, h - 9, 3, 1, fill=shade("tan", -0.4))
    for y in range(40, h - 12, 6):
        c.rect(9, y, 1, 3, fill=shade("tan", -0.4))
        c.rect(w - 10, y, 1, 3, fill=shade("tan", -0.4))
    for x, y in ((4, 20), (w - 20, 20), (4, h - 20), (w - 20, h - 20)):
        _brass(c, x, y, 16, 16, depth=2)
        _screw(c, x + 8, y + 8, "yellow")
    _bevel(c, 14, 48, w - 28, 100, shade("tan", 0.25), 2)
    _shine(c, 15, 49, w - 30, 30, shade("tan", 0.25))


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
    """A puzzle box's lid: a light wooden panel in a marquetry band of light and dark wood,
    its name on an inlaid plate."""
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
    c.rect(15, 15, 1, h - 30, fill=shade("tan", 0.3))
    c.rect(15, h - 16, w - 30, 1, fill=shade("tan", -0.35))
    cast_shadow(c, 60, 12, w - 120, 24, amount=0.35, offset=2)
    _bevel(c, 60, 12, w - 120, 24, shade("tan", 0.35), 2)
    c.rect(62, 14, w - 124, 1, fill=shade("tan", 0.7))
    _well(c, 58, 116, w - 116, 28, shade("tan", 0.1))


def _button_stand(c):
    """A button stand: a sloping console of red enamel with a chrome rim and a brass name
    plate, standing on a chrome post, its white keys in a black well."""
    w, h = c.w, c.h
    enamel = "crimson"
    c.rect(0, 0, w, h, fill=shade("slate", -0.3))
    c.rect(w // 2 - 16, h - 14, 32, 14, fill="grey", line="ink")
    c.rect(w // 2 - 12, h - 14, 6, 14, fill="silver")
    c.rect(w // 2 - 11, h - 14, 2, 14, fill="white")
    cast_shadow(c, 2, 4, w - 4, h - 18, amount=0.5)
    c.polygon([(16, 4), (w - 16, 4), (w - 2, h - 14), (2, h - 14)], fill="silver", line="ink")
    c.polygon([(19, 7), (w - 19, 7), (w - 6, h - 17), (6, h - 17)], fill=enamel)
    c.polygon([(22, 10), (w - 22, 10), (w - 10, h - 20), (10, h - 20)], fill=shade(enamel, 0.1))
    c.line([(17, 5), (w - 17, 5)], "white")
    c.line([(16, 6), (3, h - 15)], shade("silver", 0.5))
    c.line([(24, 11), (w - 24, 11)], shade(enamel, 0.45))
    c.line([(23, 12), (12, h - 22)], shade(enamel, 0.3))
    for x, y in ((28, 16), (w - 28, 16), (18, h - 26), (w - 18, h - 26)):
        _screw(c, x, y)
    cast_shadow(c, 52, 12, w - 104, 26, amount=0.45, offset=2)
    _brass(c, 52, 12, w - 104, 26, depth=2)
    _well(c, 10, 58, w - 20, 58, "grey")
    _well(c, 60, 115, w - 120, 30, shade(enamel, 0.1))


def _sign_slab(c):
    """A carved stone slab set into a block wall: chisel-marked face, a groove cut round its
    edge, the four signs carved in its corners, a crack across one of them."""
    w, h = c.w, c.h
    _stone_blocks(c, 0, 0, w, h, "grey")
    stone = shade("grey", 0.35)
    cast_shadow(c, 8, 6, w - 16, h - 12, amount=0.5)
    _bevel(c, 8, 6, w - 16, h - 12, stone, 3)
    c.dither(12, 10, w - 24, h - 20, shade(stone, -0.07), step=4)
    c.dither(13, 11, w - 26, h - 22, shade(stone, 0.08), step=7)
    c.rect(13, 11, w - 26, h - 22, line=shade(stone, -0.4))
    c.rect(14, 12, w - 28, h - 24, line=shade(stone, 0.3))
    for mark, x, y in (("triangle", 17, 15), ("circle", w - 29, 15), ("square", 17, h - 27), ("star", w - 29, h - 27)):
        symbols.draw(c, mark, x + 1, y + 1, 12, shade(stone, 0.3))
        symbols.draw(c, mark, x, y, 12, shade(stone, -0.4))
    c.line([(w - 13, 40), (w - 24, 48), (w - 20, 56), (w - 30, 62)], shade(stone, -0.5))
    c.line([(w - 12, 41), (w - 23, 49)], shade(stone, 0.35))
    _well(c, 12, 60, w - 24, 56, stone)


def _control_box(c):
    """A riveted iron box on a hinge: a brass name plate, four push-buttons in a sunk panel,
    vent slots either side of its lamps, a cable running in at its side and a warning band
    along its foot."""
    w, h = c.w, c.h
    iron = shade("slate", -0.1)
    c.rect(0, 0, w, h, fill="ink")
    _bevel(c, 2, 2, w - 4, h - 4, iron, 3)
    _shine(c, 4, 4, w - 8, h - 8, iron)
    _hinge(c, 2, 40, 16, "grey")
    _hinge(c, 2, 100, 16, "grey")
    c.rect(w - 6, 30, 6, 18, fill="ink")
    c.rect(w - 5, 31, 4, 16, fill="grey")
    for x in (12, w - 12):
        for y in (12, h - 24):
            _screw(c, x, y, "grey")
    cast_shadow(c, 40, 8, w - 80, 26, amount=0.45, offset=2)
    _brass(c, 40, 8, w - 80, 26, depth=2)
    _well(c, 12, 60, w - 24, 56, iron)
    for x0 in (18, w - 60):
        for y in range(122, 142, 5):
            c.rect(x0, y, 42, 3, fill="ink")
            c.rect(x0, y + 3, 42, 1, fill=shade(iron, 0.3))
    c.rect(12, h - 16, w - 24, 8, fill="yellow", line="ink")
    for x in range(14, w - 16, 10):
        c.polygon([(x, h - 9), (x + 5, h - 15), (x + 9, h - 15), (x + 4, h - 9)], fill="ink")


def _date_board(c):
    """A calendar housing of dark wood hanging from a brass ring, its polished brass face
    screwed on with windows for month and day, its buttons on a wooden shelf below."""
    w, h = c.w, c.h
    _grain(c, 0, 0, w, h, "umber", gap=12, seed=5)
    c.rect(0, 0, w, h, line="ink")
    c.ellipse(w // 2 - 8, 2, 16, 16, line=shade("yellow", -0.5))
    c.ellipse(w // 2 - 7, 3, 14, 14, line="yellow")
    c.pixel(w // 2 - 4, 5, "white")
    cast_shadow(c, 12, 26, w - 24, 88, amount=0.5)
    _brass(c, 12, 26, w - 24, 88, depth=3)
    for x, y in ((18, 32), (w - 19, 32), (18, 108), (w - 19, 108)):
        _screw(c, x, y, "yellow")
    _well(c, 20, 52, 96, 56, "yellow")
    _well(c, 132, 52, 96, 56, "yellow")
    cast_shadow(c, 12, 120, w - 24, 56, amount=0.45)
    _bevel(c, 12, 120, w - 24, 56, "brown", 2)
    c.rect(14, 122, w - 28, 1, fill=shade("brown", 0.45))
    _grain(c, 15, 124, w - 30, 49, shade("brown", -0.05), gap=50, seed=2)


def _gilt_cabinet(c):
    """A gallery's carved gilt frame, beaded and with a rosette at each corner, round plum
    velvet; a gilt moulding round the sign windows."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill="yellow")
    for k in range(8):
        c.rect(k, k, w - 2 * k, h - 2 * k, line=shade("yellow", 0.45 if k == 1 else (0.2 if k == 5 else -0.25 * (k % 3))))
    for x in range(12, w - 8, 8):
        for y in (2, h - 6):
            c.ellipse(x, y, 4, 4, fill=shade("yellow", 0.25), line="brown")
    for y in range(12, h - 8, 8):
        for x in (2, w - 6):
            c.ellipse(x, y, 4, 4, fill=shade("yellow", 0.25), line="brown")
    c.rect(8, 8, w - 16, h - 16, fill="plum", line="brown")
    c.dither(9, 9, w - 18, h - 18, shade("plum", -0.2), step=3)
    c.dither(9, 10, w - 18, h - 19, shade("plum", 0.08), step=7)
    cast_shadow(c, 8, 8, w - 16, 4, amount=0.4, offset=0)
    for x, y in ((0, 0), (w - 12, 0), (0, h - 12), (w - 12, h - 12)):
        c.ellipse(x, y, 12, 12, fill="yellow", line="brown")
        c.ellipse(x + 3, y + 3, 6, 6, fill=shade("yellow", -0.3))
        c.pixel(x + 3, y + 3, "white")
    cast_shadow(c, 14, 38, w - 28, 68, amount=0.4, offset=2)
    _brass(c, 14, 38, w - 28, 68, depth=2)
    _well(c, 17, 41, w - 34, 62, "plum")


def _stained_door(c):
    """A door of oak planks in a stone arch, iron straps nailed across it, a ring handle,
    its three windows of leaded coloured glass."""
    w, h = c.w, c.h
    _stone_blocks(c, 0, 0, w, h, "grey")
    c.ellipse(10, 0, w - 20, 64, fill=shade("grey", 0.2), line="ink")
    c.rect(10, 32, w - 20, h - 32, fill=shade("grey", 0.2))
    c.rect(10, 32, 1, h - 32, fill="ink")
    c.rect(w - 11, 32, 1, h - 32, fill="ink")
    for k in range(7):
        a = math.pi * (k + 0.5) / 7
        c.line([(w // 2 - math.cos(a) * (w // 2 - 18), 32 - math.sin(a) * 24),
                (w // 2 - math.cos(a) * (w // 2 - 10), 32 - math.sin(a) * 31)], "ink")
    c.ellipse(18, 8, w - 36, 52, fill="brown")
    _grain(c, 18, 34, w - 36, h - 34, "brown", gap=14, seed=1)
    for x in range(18, w - 18, 34):
        c.rect(x, 34, 1, h - 34, fill=shade("brown", -0.45))
    c.rect(18, 34, 3, h - 34, fill=shade("brown", -0.5))
    for y in (106, h - 14):
        cast_shadow(c, 18, y, w - 36, 6, amount=0.4, offset=2)
        c.rect(18, y, w - 36, 6, fill=shade("slate", -0.1), line="ink")
        c.rect(19, y + 1, w - 38, 1, fill="grey")
        for x in range(26, w - 22, 20):
            _rivet(c, x, y + 3, "grey")
    cast_shadow(c, 32, 40, w - 64, 56, amount=0.3, offset=2)
    _well(c, 32, 40, w - 64, 56, "brown")
    c.ellipse(w - 36, 138, 12, 14, line="ink")
    c.ellipse(w - 35, 139, 10, 12, line="silver")
    c.rect(w - 32, 134, 4, 5, fill="grey", line="ink")


def _iron_door(c):
    """An iron door in banded, riveted plates, four lamps in brass-rimmed sockets along its
    top plate."""
    w, h = c.w, c.h
    iron = shade("teal", -0.35)
    c.rect(0, 0, w, h, fill="ink")
    _bevel(c, 4, 4, w - 8, h - 4, iron, 3)
    c.dither(7, 7, w - 14, h - 10, shade(iron, -0.12), step=4)
    _shine(c, 6, 6, w - 12, 28, iron)
    for y in (34, 104, h - 16):
        cast_shadow(c, 4, y, w - 8, 10, amount=0.4, offset=2)
        _bevel(c, 4, y, w - 8, 10, shade("teal", -0.15), 2)
        c.rect(6, y + 1, w - 12, 1, fill=shade("teal", 0.3))
        for x in range(14, w - 8, 24):
            _rivet(c, x, y + 5, "silver")
    for x in (18, 70, 122, 174):
        c.ellipse(x, 40, 52, 60, fill=shade("yellow", -0.45), line="ink")
        c.ellipse(x + 2, 42, 48, 56, fill=shade("teal", -0.65), line=shade("yellow", 0.2))
        c.pixel(x + 10, 46, "white")


def _grand_door(c):
    """The grand door: two leaves of dark stone framed in polished gold, its arch studded with
    gilt stars, a gilt ring on each leaf."""
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill=shade("night", -0.55))
    c.dither(0, 0, w, h, shade("night", -0.4), step=3)
    c.ellipse(4, 2, w - 8, 80, fill=shade("yellow", -0.45))
    c.rect(4, 42, w - 8, h - 42, fill=shade("yellow", -0.45))
    c.ellipse(5, 3, w - 10, 78, fill="yellow")
    c.rect(5, 42, w - 10, h - 42, fill="yellow")
    c.ellipse(6, 4, w - 12, 74, line=shade("yellow", 0.6))
    c.rect(6, 42, 1, h - 42, fill=shade("yellow", 0.6))
    c.ellipse(10, 8, w - 20, 72, fill=shade("night", -0.3))
    c.rect(10, 44, w - 20, h - 44, fill=shade("night", -0.3))
    c.dither(12, 12, w - 24, h - 14, shade("night", -0.15), step=5)
    # Gilt stars set in the arch's band, each on a dark studded boss and ringed by its own glow,
    # with a keystone star at the crown bigger than the rest.
    for k in range(9):
        a = math.pi * (k + 1) / 10
        x, y = int(w // 2 - math.cos(a) * (w // 2 - 8)), int(42 - math.sin(a) * 36)
        side = 17 if k == 4 else 13
        story_art.halo(c, x, y, side, side, "yellow", 50, rings=3)
        c.ellipse(x - side // 2 - 1, y - side // 2 - 1, side + 2, side + 2, fill=shade("yellow", -0.55), line="ink")
        symbols.draw(c, "star", x - side // 2, y - side // 2, side, shade("yellow", 0.35))
        c.pixel(x - 1, y - side // 4, "white")
    c.rect(10, 54, w - 20, 2, fill=shade("yellow", -0.2))
    _well(c, 12, 60, w - 24, 56, shade("night", -0.3))
    # The two leaves' lower panels, each with its gilt ring, either side of the lamps.
    for x in (14, w - 58):
        _bevel(c, x, 122, 44, 32, shade("night", -0.2), 2)
        c.rect(x + 4, 126, 36, 24, line=shade("yellow", -0.3))
        c.ellipse(x + 15, 130, 14, 14, line=shade("yellow", -0.5))
        c.ellipse(x + 16, 131, 12, 12, line="yellow")
        c.pixel(x + 18, 132, "white")
    c.rect(w // 2, 146, 1, h - 146, fill=shade("yellow", -0.2))


def _word_board(c):
    """A wooden board in a raised frame with brass corner plates, carved hollows for its
    pieces and a sunk line for the places' numbers."""
    w, h = c.w, c.h
    _bevel(c, 0, 0, w, h, "umber", 4)
    c.rect(2, 1, w - 4, 1, fill=shade("umber", 0.5))
    _grain(c, 6, 6, w - 12, h - 12, shade("brown", -0.3), gap=12, seed=2)
    c.rect(6, 6, w - 12, h - 12, line=shade("umber", -0.4))
    cast_shadow(c, 6, 6, w - 12, 3, amount=0.35, offset=0)
    for x, y in ((0, 0), (w - 18, 0), (0, h - 18), (w - 18, h - 18)):
        _brass(c, x, y, 18, 18, depth=2)
        _screw(c, x + 9, y + 9, "yellow")
    _well(c, 16, 100, w - 32, 24, shade("brown", -0.3))


def hollow(c, x, y, w, h, wood):
    """A hollow carved into a wooden face to hold a piece: its floor sunk in shade under the
    lit upper edge, the cut walls dark on the top and left where the light cannot reach and lit
    on the bottom and right, the grain running on across its floor, a chamfer round its lip."""
    floor = shade(wood, -0.45)
    c.rect(x - 1, y - 1, w + 2, h + 2, fill=shade(wood, 0.25))  # the chamfer round the lip
    c.rect(x, y, w, h, fill=floor, line="ink")
    for k, amount in enumerate((-0.75, -0.65, -0.55)):  # the upper and left walls in deep shade
        c.rect(x + 1, y + 1 + k, w - 2, 1, fill=shade(wood, amount))
        c.rect(x + 1 + k, y + 1, 1, h - 2, fill=shade(wood, amount))
    c.rect(x + 2, y + h - 3, w - 3, 2, fill=shade(wood, -0.15))  # the lower wall catching light
    c.rect(x + w - 3, y + 3, 2, h - 5, fill=shade(wood, -0.2))
    for gy in range(y + 9, y + h - 4, 7):  # the grain on across the floor
        c.line([(x + 5, gy), (x + w // 2, gy + 1), (x + w - 5, gy)], shade(floor, -0.15))
    c.dither(x + 4, y + 4, w - 8, h - 8, shade(floor, -0.1), step=4)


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
