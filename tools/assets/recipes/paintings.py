"""Scenes drawn inside close-ups: framed paintings, children's drawings, charts, banners,
the pillar of light and the hanging lantern, and the things shown in them (skies, hills,
flowers on stems, flying birds, a full moon, leaves, a snowman, a sleeping cat, a house,
a flowerbed, toy blocks, stars joined into constellations, a compass rose, an emblem, worn
carved writing, a portrait's bust).

    draw(canvas, step, where)   draws one picture step whose op is in OPS

Every op reads its parameters from the step (coordinates in points from the picture's
top-left corner, colours by palette name), keeps the sprites' style (one ink outline, light
from the top left) and draws only what it is called: a count in a picture is the number of
steps that draw the things, so a clue stays countable.
"""
import math

from PIL import Image, ImageDraw

from errors import SourceError
from pixels import Canvas, color, rng, shade
from sprite_parts import flame
import symbols


def _box(s):
    """The step's `at` as [x, y, w, h]; a KeyError names what is missing (see draw)."""
    at = s.get("at")
    if not at or len(at) != 4:
        raise KeyError("at = [x, y, w, h]")
    return at


def _point(s):
    at = s.get("at")
    if not at or len(at) != 2:
        raise KeyError("at = [x, y]")
    return at


def _missing(step, where, error):
    return SourceError(f"{where}: '{step.get('op')}' needs {error.args[0]}")


def box(step, where):
    """The step's `at` as [x, y, w, h], or an error naming the picture and step."""
    try:
        return _box(step)
    except KeyError as e:
        raise _missing(step, where, e) from None


def _blend(c, shapes):
    """Translucent shapes laid over the picture one by one, so that overlaps grow stronger
    (the canvas's own drawing replaces pixels rather than blending them)."""
    for kind, box, rgba in shapes:
        layer = Image.new("RGBA", c.img.size, (0, 0, 0, 0))
        getattr(ImageDraw.Draw(layer), kind)(box, fill=rgba)
        c.img.alpha_composite(layer)


def _shadow(c, kind, x, y, w, h):
    """A soft shadow cast on what lies below."""
    _blend(c, [(kind, [x, y, x + w - 1, y + h - 1], (0, 0, 0, 80))])


def _glow(c, cx, cy, rx, ry, fill, rings=4, strength=90):
    """A halo of light: rings of the colour, fainter outwards, over what lies behind."""
    r, g, b, _ = color(fill)
    shapes = []
    for k in range(rings, 0, -1):
        kx, ky = rx * k // rings, ry * k // rings
        shapes.append(("ellipse", [cx - kx, cy - ky, cx + kx, cy + ky], (r, g, b, strength // rings + 10)))
    _blend(c, shapes)


# --- frames and supports -----------------------------------------------------------

FRAME_WOODS = {"wood": "brown", "gold": "yellow", "dark": "umber"}


def frame(c, s):
    """A picture frame: a bevelled moulding round the canvas, grain on wood, beads and corner
    rosettes on gold, and a shadowed lip where the canvas sits."""
    x, y, w, h = _box(s)
    kind = s.get("wood", "wood")
    if kind not in FRAME_WOODS:
        raise KeyError(f"wood = '{kind}' (wood, gold, dark)")
    wood, m = FRAME_WOODS[kind], int(s.get("width", 12))
    _shadow(c, "rectangle", x + 3, y + 3, w, h)
    c.box(x, y, w, h, wood)
    c.rect(x + w - 2, y + 1, 1, h - 2, fill=shade(wood, -0.3))
    if kind == "gold":
        for k in range(x + 4, x + w - 4, 4):
            c.pixel(k, y + m // 2, shade(wood, 0.6))
            c.pixel(k, y + h - 1 - m // 2, shade(wood, -0.3))
        for k in range(y + 4, y + h - 4, 4):
            c.pixel(x + m // 2, k, shade(wood, 0.6))
            c.pixel(x + w - 1 - m // 2, k, shade(wood, -0.3))
        for cx, cy in ((x, y), (x + w - m, y), (x, y + h - m), (x + w - m, y + h - m)):
            c.ellipse(cx + 2, cy + 2, m - 4, m - 4, fill="orange", line="ink")
            c.pixel(cx + m // 2 - 1, cy + m // 2 - 1, "white")
    else:
        grain = shade(wood, -0.25)
        for k in range(3, m - 2, 4):
            c.rect(x + m, y + k, w - 2 * m, 1, fill=grain)
            c.rect(x + m, y + h - 1 - k, w - 2 * m, 1, fill=grain)
            c.rect(x + k, y + m, 1, h - 2 * m, fill=grain)
            c.rect(x + w - 1 - k, y + m, 1, h - 2 * m, fill=grain)
    c.rect(x + m - 2, y + m - 2, w - 2 * m + 4, h - 2 * m + 4, fill=shade(wood, -0.45), line="ink")
    c.rect(x + m, y + m, w - 2 * m, h - 2 * m, fill=s.get("fill", "white"), line="ink")


def drawing(c, s):
    """A child's drawing: a sheet of paper, its edge a shade darker, taped at the corners."""
    x, y, w, h = _box(s)
    sheet = s.get("fill", "white")
    _shadow(c, "rectangle", x + 2, y + 2, w, h)
    c.rect(x, y, w, h, fill=sheet, line=shade(sheet, -0.3))
    tape = color("paper")[:3] + (200,)
    _blend(c, [("rectangle", [tx, ty, tx + 17, ty + 7], tape)
               for tx, ty in ((x - 4, y - 3), (x + w - 14, y - 3), (x - 4, y + h - 5), (x + w - 14, y + h - 5))])


def crayon(c, s):
    """Crayon strokes across an area, as a child colours a sky or a field: rows of strokes with
    the paper showing between and at their ragged ends."""
    x, y, w, h = _box(s)
    fill, gap = s.get("fill", "sky"), int(s.get("gap", 3))
    pick = rng(x * 31 + y * 7 + w)
    for row in range(y, y + h - 1, gap):
        left, right = x + pick(4), x + w - pick(4)
        c.line([(left, row), (right, row + pick(2))], fill, 2)


def hills(c, s):
    """Rolling hills filling the box from a wavy skyline down, lit on their crests."""
    x, y, w, h = _box(s)
    fill, waves, phase = s.get("fill", "green"), float(s.get("waves", 1.5)), float(s.get("phase", 0))
    top = [(x + k, y + round(h * 0.3 * (1 + math.sin(phase + 2 * math.pi * waves * k / w))))
           for k in range(0, w + 1, 2)]
    c.polygon(top + [(x + w, y + h), (x, y + h)], fill=fill)
    c.line(top, "ink")
    c.line([(px, py + 1) for px, py in top], shade(fill, 0.35))


SKIES = {"day": ("sky", shade("sky", 0.25), shade("sky", 0.5)),
         "night": ("ink", "night", shade("night", 0.2)),
         "dusk": ("plum", "red", "orange")}


def sky(c, s):
    """A sky in bands, darkest at the top."""
    x, y, w, h = _box(s)
    time = s.get("time", "day")
    if time not in SKIES:
        raise KeyError(f"time = '{time}' (day, night, dusk)")
    bands = SKIES[time]
    for k, band in enumerate(bands):
        top = y + h * k // len(bands)
        c.rect(x, top, w, y + h * (k + 1) // len(bands) - top, fill=band)


# --- things painted ----------------------------------------------------------------

def _leaf_shape(cx, cy, length, width, angle):
    pts = []
    for k in range(9):
        t = k / 8
        pts.append((t * length, math.sin(math.pi * t) * width / 2))
    pts += [(t, -v) for t, v in reversed(pts[1:-1])]
    ca, sa = math.cos(angle), math.sin(angle)
    return [(cx + u * ca - v * sa, cy + u * sa + v * ca) for u, v in pts]


def leaf(c, s):
    """A leaf lying at a slant, its stalk at (x, y), with its midrib."""
    x, y = _point(s)
    size, fill = int(s.get("size", 14)), s.get("fill", "green")
    angle = math.radians(float(s.get("tilt", -30)))
    c.polygon(_leaf_shape(x, y, size, size * 0.55, angle), fill=fill, line="ink")
    tip = (x + size * 0.85 * math.cos(angle), y + size * 0.85 * math.sin(angle))
    c.line([(x - 2 * math.cos(angle), y - 2 * math.sin(angle)), tip], shade(fill, -0.4))


def _sunflower(c, cx, cy, size):
    r = size / 2
    for k in range(12):
        a = k * math.pi / 6
        px, py = cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)
        c.ellipse(round(px - r * 0.3), round(py - r * 0.3), round(r * 0.6), round(r * 0.6),
                  fill="yellow", line="orange")
    c.ellipse(round(cx - r * 0.45), round(cy - r * 0.45), round(r * 0.9), round(r * 0.9), fill="brown", line="ink")
    c.dither(round(cx - r * 0.3), round(cy - r * 0.3), round(r * 0.6), round(r * 0.6), "umber", step=2)


def _tulip(c, cx, cy, size, fill):
    r = size / 2
    c.polygon([(cx - r * 0.7, cy - r * 0.6), (cx - r * 0.3, cy - r * 0.2), (cx, cy - r * 0.8),
               (cx + r * 0.3, cy - r * 0.2), (cx + r * 0.7, cy - r * 0.6), (cx + r * 0.6, cy + r * 0.3),
               (cx, cy + r * 0.7), (cx - r * 0.6, cy + r * 0.3)], fill=fill, line="ink")
    c.line([(cx - r * 0.4, cy - r * 0.1), (cx - r * 0.3, cy + r * 0.3)], shade(fill, 0.5))


BLOOMS = ("flower", "sunflower", "tulip")


def bloom(c, s):
    """A flower standing on the ground at (x, y): a stem, two leaves and its bloom on top
    (a five-petalled flower, a sunflower or a tulip)."""
    x, ground = _point(s)
    height, size = int(s.get("height", 40)), int(s.get("size", 20))
    kind = s.get("kind", "flower")
    if kind not in BLOOMS:
        raise KeyError(f"kind = '{kind}' ({', '.join(BLOOMS)})")
    top = ground - height
    c.line([(x, ground), (x, top)], "green", 3)
    c.line([(x + 1, ground), (x + 1, top)], shade("green", -0.35))
    for side, at in ((-1, 0.35), (1, 0.55)):
        ly = ground - height * at
        c.polygon(_leaf_shape(x, ly, size * 0.6, size * 0.3, math.radians(-90 + side * 55)), fill="green", line="ink")
    if kind == "flower":
        symbols.draw(c, "flower", x - size // 2, top - size // 2, size, s.get("fill", "pink"))
    elif kind == "sunflower":
        _sunflower(c, x, top, size)
    else:
        _tulip(c, x, top, size, s.get("fill", "red"))


def flying_bird(c, s):
    """A bird in flight, seen from the side, heading right: body, head and beak, a forked
    tail, and both wings raised (`wings = "up"`) or swept down, the far one in shade."""
    x, y = _point(s)
    size, fill = int(s.get("size", 20)), s.get("fill", "white")
    lift = -1 if s.get("wings", "up") == "up" else 1

    def at(pts, wing=False):
        # Wings are drawn downwards in their own units and turned up by `lift`.
        return [(x + u * size, y + v * size * (lift if wing else 1)) for u, v in pts]

    dark = shade(fill, -0.3)
    c.polygon(at([(-0.02, -0.02), (0.1, 0.34), (0.32, 0.5), (0.2, 0.16), (0.12, 0.0)], True), fill=dark, line="ink")
    c.polygon(at([(-0.28, -0.02), (-0.52, -0.14), (-0.42, 0.02), (-0.52, 0.16), (-0.26, 0.06)]),
              fill=dark, line="ink")
    c.ellipse(round(x - size * 0.32), round(y - size * 0.09), round(size * 0.56), round(size * 0.2),
              fill=fill, line="ink")
    c.ellipse(round(x + size * 0.14), round(y - size * 0.16), round(size * 0.22), round(size * 0.2),
              fill=fill, line="ink")
    c.polygon(at([(0.34, -0.1), (0.5, -0.04), (0.34, 0.0)]), fill="orange", line="ink")
    c.pixel(round(x + size * 0.27), round(y - size * 0.09), "ink")
    c.polygon(at([(-0.14, 0.0), (-0.3, 0.3), (-0.56, 0.46), (-0.22, 0.42), (0.02, 0.2), (0.12, 0.0)], True),
              fill=fill, line="ink")
    c.line(at([(-0.1, 0.06), (-0.3, 0.34)], True), shade(fill, 0.5))


def orb(c, s):
    """A round light in the sky (a full moon by default) with its halo and a few craters."""
    x, y = _point(s)
    size, fill = int(s.get("size", 40)), s.get("fill", "yellow")
    r = size // 2
    if s.get("halo", True):
        _glow(c, x + r, y + r, r * 2, r * 2, fill)
    c.ellipse(x, y, size, size, fill=fill, line="ink")
    if s.get("craters", True):
        for u, v, d in ((0.55, 0.3, 0.18), (0.3, 0.55, 0.14), (0.62, 0.62, 0.1)):
            c.ellipse(x + round(size * u), y + round(size * v), max(2, round(size * d)), max(2, round(size * d)),
                      fill=shade(fill, -0.15))
    c.ellipse(x + size // 5, y + size // 6, size // 5, size // 7, fill=shade(fill, 0.5))


def snowman(c, s):
    """A snowman: two snowballs, coal eyes and buttons, a carrot nose, stick arms, a red
    scarf and a black hat."""
    x, y, w, h = _box(s)
    cx, body, head = x + w // 2, h * 3 // 5, h * 2 // 5 - h // 8
    by, hy = y + h - body, y + h - body - head + 4
    c.line([(cx - w // 4, by + body // 3), (x, by + body // 8)], "umber", 2)
    c.line([(cx + w // 4, by + body // 3), (x + w, by)], "umber", 2)
    c.ellipse(x + w // 8, by, w * 3 // 4, body, fill="white", line="ink")
    c.ellipse(cx - head // 2, hy, head, head, fill="white", line="ink")
    c.rect(cx - head // 2, hy - head // 2, head, head // 2 + 2, fill="ink")
    c.rect(cx - head * 3 // 4, hy + 1, head * 3 // 2, 3, fill="ink")
    c.rect(cx - head // 2 + 1, hy - 2, head - 2, 2, fill="red")
    for ex in (cx - head // 5, cx + head // 5 - 2):
        c.rect(ex, hy + head // 3, 2, 2, fill="ink")
    c.polygon([(cx, hy + head // 2), (cx + head // 2, hy + head // 2 + 2), (cx, hy + head // 2 + 3)],
              fill="orange", line="ink")
    c.rect(cx - head // 2, hy + head - 3, head, 5, fill="red", line="ink")
    c.rect(cx + head // 4, hy + head, 4, 10, fill="red", line="ink")
    for k in range(3):
        c.rect(cx - 1, by + body // 4 + k * body // 5, 3, 3, fill="ink")


def sleeping_cat(c, s):
    """A cat curled up asleep, facing left: its round back striped, its tail wrapped round
    its front, its head down on its paws with the ears up and the eyes shut."""
    x, y, w, h = _box(s)
    fur = s.get("fill", "orange")
    stripe = shade(fur, -0.3)
    c.ellipse(x + w // 6, y + h // 5, w * 5 // 6, h * 4 // 5, fill=fur, line="ink")
    for k in range(4):
        sx = x + w // 3 + k * w // 8
        c.line([(sx, y + h // 5 + 3), (sx + 4, y + h // 2)], stripe, 2)
    c.ellipse(x + w // 8, y + h - h // 5, w * 3 // 4, h // 5, fill=fur, line="ink")
    c.ellipse(x + w // 8 + 2, y + h - h // 5 + 2, w // 6, h // 10, fill=stripe)
    hx, hy, hw, hh = x, y + h * 2 // 5, w * 2 // 5, h * 2 // 5
    for ex in (hx + hw // 8, hx + hw * 5 // 8):
        c.polygon([(ex, hy + hh // 3), (ex + hw // 8, hy - hh // 4), (ex + hw // 3, hy + hh // 4)],
                  fill=fur, line="ink")
        c.polygon([(ex + hw // 12, hy + hh // 4), (ex + hw // 8, hy), (ex + hw // 4, hy + hh // 4)], fill="pink")
    c.ellipse(hx, hy, hw, hh, fill=fur, line="ink")
    for ex in (hx + hw // 5, hx + hw * 3 // 5):
        c.line([(ex, hy + hh // 2), (ex + hw // 8, hy + hh // 2 + 2), (ex + hw // 4, hy + hh // 2)], "ink", 1)
    c.rect(hx + hw // 2 - 1, hy + hh * 2 // 3, 3, 2, fill="pink")
    for side in (-1, 1):
        base = hx + hw // 2 + side * hw // 4
        c.line([(base, hy + hh * 3 // 4), (base + side * hw // 3, hy + hh * 3 // 4 + side)], shade(fur, 0.5))


def house(c, s):
    """A house as a map or a picture shows it, from the front: a roof with a chimney, walls
    with a row of windows on each side of the door."""
    x, y, w, h = _box(s)
    wall, roof = s.get("fill", "tan"), s.get("roof", "red")
    top = y + h * 2 // 5
    c.rect(x + w * 3 // 4, y + 2, w // 10, h // 4, fill="brown", line="ink")
    c.polygon([(x, top), (x + w // 6, y + 6), (x + w - w // 6, y + 6), (x + w, top)], fill=roof, line="ink")
    c.line([(x + w // 6 + 2, y + 8), (x + w - w // 6 - 2, y + 8)], shade(roof, 0.4))
    c.box(x + 4, top, w - 8, y + h - top, wall)
    door_w = max(8, w // 7)
    c.rect(x + w // 2 - door_w // 2, y + h - h // 3, door_w, h // 3, fill="brown", line="ink")
    pane = max(6, w // 10)
    for k in range(2):
        for wx in (x + 10 + k * (pane + 6), x + w - 10 - pane - k * (pane + 6)):
            c.rect(wx, top + (y + h - top) // 4, pane, pane, fill="sky", line="ink")


def flowerbed(c, s):
    """A bed of dug soil edged with stones, planted from the left with groups of flowers:
    `flowers` = [[colour, count], ...], each flower a bloom seen from above."""
    x, y, w, h = _box(s)
    size = int(s.get("size", 14))
    c.rect(x, y, w, h, fill="umber", line="ink")
    c.dither(x + 2, y + 2, w - 4, h - 4, "brown", step=3)
    for sx in range(x + 2, x + w - 4, 8):
        c.ellipse(sx, y - 2, 7, 5, fill="silver", line="ink")
        c.ellipse(sx, y + h - 3, 7, 5, fill="silver", line="ink")
    fx, fy = x + 6, y + (h - size) // 2
    for fill, count in s.get("flowers", []):
        for _ in range(int(count)):
            symbols.draw(c, "flower", fx, fy, size, fill)
            fx += size + 1
        fx += size // 2


def emblem(c, s):
    """A round emblem: a gold rim round a coloured face bearing a mark. `half` = left or
    right keeps only that half, broken off along a jagged edge."""
    x, y, w, h = _box(s)
    half = s.get("half")
    if half not in (None, "left", "right"):
        raise KeyError(f"half = '{half}' (left, right)")
    e = Canvas(w, h)
    e.ellipse(0, 0, w, h, fill="yellow", line="ink")
    e.ellipse(5, 5, w - 10, h - 10, fill=s.get("fill", "red"), line="ink")
    e.line([(8, h // 3), (w // 4, 9)], shade("yellow", 0.5), 2)
    side = min(w, h) // 2
    symbols.draw(e, s.get("mark", "crest"), (w - side) // 2, (h - side) // 2, side, "yellow")
    if half:
        edge = [(w // 2 + (4 if k % 2 else -2), k * h // 10) for k in range(11)]
        keep = edge + ([(0, h), (0, 0)] if half == "left" else [(w, h), (w, 0)])
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).polygon(keep, fill=255)
        e.img.putalpha(Image.composite(e.img.getchannel("A"), mask, mask))
        e.line(edge, "ink", 2)
    c.paste(e, x, y)


def engraving(c, s):
    """Old writing carved in stone, too worn to read: rows of cut glyphs of strokes, each
    cut dark with a lit lower lip."""
    x, y, w, h = _box(s)
    rows, fill = int(s.get("rows", 2)), s.get("fill", "silver")
    gap = max(6, h // max(1, rows))
    cut, lip = shade(fill, -0.5), shade(fill, 0.4)
    pick = rng(x + 5 * y + w)
    for k in range(rows):
        gx, gy = x, y + k * gap
        while gx < x + w - 6:
            size = 5 + pick(3)
            for _ in range(2 + pick(2)):
                if pick(2):
                    sx, sy, sw, sh = gx + pick(size - 1), gy, 1, size - pick(2)
                else:
                    sx, sy, sw, sh = gx, gy + pick(size - 1), size - pick(2), 1
                c.rect(sx, sy, sw, sh, fill=cut)
                c.rect(sx, sy + sh, sw, 1, fill=lip)
            gx += size + 3


def bust(c, s):
    """A painted head and shoulders: hair, eyes that look ahead or towards a corner
    (`look` = ahead, down_right, down_left), a moustache if `moustache` names its colour,
    and a coat with a collar."""
    bx, by, w, h = _box(s)
    skin, hair, cloth = s.get("skin", "skin"), s.get("hair", "brown"), s.get("fill", "plum")
    look = s.get("look", "ahead")
    if look not in ("ahead", "down_right", "down_left"):
        raise KeyError(f"look = '{look}' (ahead, down_right, down_left)")
    painted, c, x, y = c, Canvas(w, h), 0, 0  # drawn on its own canvas so the coat ends at the box
    cx, head_w, head_h = x + w // 2, w * 9 // 20, h * 11 // 20
    # The coat, its far (right) side in shade, lapels folded back beside the collar.
    top = y + h * 13 // 20
    c.ellipse(x, top, w, h * 7 // 10, fill=cloth, line="ink")
    c.ellipse(x + w // 2, top + 4, w // 2 - 2, h * 7 // 10 - 6, fill=shade(cloth, -0.25))
    for side in (-1, 1):
        c.polygon([(cx + side * w // 8, top), (cx + side * w // 4, top + h // 10), (cx + side * w // 20, y + h * 17 // 20)],
                  fill=shade(cloth, -0.4 if side > 0 else -0.15), line="ink")
    c.polygon([(cx - w // 8, top), (cx, y + h * 17 // 20), (cx + w // 8, top)], fill="white", line="ink")
    c.rect(cx - w // 12, y + h * 11 // 20, w // 6, h // 8, fill=skin, line="ink")
    c.rect(cx - w // 12 + 1, y + h * 11 // 20 + 1, w // 6 - 2, h // 24, fill=shade(skin, -0.3))
    hx, hy = cx - head_w // 2, y + h // 20
    c.ellipse(hx - 3, hy - 3, head_w + 6, head_h * 3 // 4, fill=hair, line="ink")
    for ex in (hx - 4, hx + head_w - 4):
        c.ellipse(ex, hy + head_h * 2 // 5, 8, head_h // 5, fill=shade(skin, -0.15), line="ink")
    # The face: lit from the top left, a crescent of shade down its right side and under the jaw.
    c.ellipse(hx, hy, head_w, head_h, fill=shade(skin, -0.2), line="ink")
    c.ellipse(hx + 1, hy + 1, head_w - 6, head_h - 5, fill=skin)
    c.ellipse(hx, hy, head_w, head_h, line="ink")
    c.ellipse(hx - 1, hy - 2, head_w + 2, head_h * 2 // 5, fill=hair, line="ink")
    c.rect(hx + 4, hy + head_h // 4, head_w - 8, head_h // 8, fill=skin)
    for k in range(3):
        c.line([(hx + 6 + k * 6, hy + 3 + k), (hx + 12 + k * 6, hy + 1 + k)], shade(hair, 0.35))
    dx, dy = {"ahead": (0, 0), "down_right": (2, 2), "down_left": (-2, 2)}[look]
    for ex in (cx - head_w // 4, cx + head_w // 4):
        ey = hy + head_h * 9 // 20
        c.ellipse(ex - 5, ey, 11, 8, fill="white", line="ink")
        c.rect(ex - 2 + dx, ey + 1 + dy // 2, 4, 5, fill="umber")
        c.rect(ex - 1 + dx, ey + 2 + dy // 2, 2, 3, fill="ink")
        c.pixel(ex - 1 + dx, ey + 2 + dy // 2, "white")
        c.line([(ex - 5, ey), (ex + 5, ey)], "ink", 2)
        c.line([(ex - 6, hy + head_h * 7 // 20), (ex + 5, hy + head_h * 7 // 20 - 1)], hair, 2)
        c.dither(ex - 6, ey + 11, 8, 4, shade("pink", -0.1), step=2)
    nose_top, nose_h = hy + head_h * 11 // 20, head_h // 6
    c.rect(cx + 1, nose_top, 2, nose_h, fill=shade(skin, -0.3))
    c.rect(cx - 3, nose_top + nose_h, 6, 2, fill=shade(skin, -0.35))
    if s.get("moustache"):
        c.polygon([(cx - head_w // 4, hy + head_h * 3 // 4), (cx, hy + head_h * 7 // 10),
                   (cx + head_w // 4, hy + head_h * 3 // 4),
                   (cx, hy + head_h * 4 // 5)], fill=s["moustache"], line="ink")
    else:
        mouth = hy + head_h * 4 // 5
        c.line([(cx - head_w // 8, mouth), (cx + head_w // 8, mouth)], shade(skin, -0.45), 2)
    painted.paste(c, bx, by)


TOYS = ("square", "triangle", "circle", "star")


def toy(c, s):
    """A wooden toy of one shape standing on a surface at the bottom of its square: a cube, a
    pyramid, a ball or a star on a little foot, with its shadow."""
    x, y = _point(s)
    size, mark = int(s.get("size", 24)), s.get("mark", "square")
    if mark not in TOYS:
        raise KeyError(f"mark = '{mark}' ({', '.join(TOYS)})")
    fill = s.get("fill") or {"square": "blue", "triangle": "green", "circle": "red", "star": "yellow"}[mark]
    _shadow(c, "ellipse", x - 1, y + size - 3, size + 4, 6)
    depth = size // 5
    if mark == "square":
        c.polygon([(x, y + depth), (x + depth, y), (x + size, y), (x + size - depth, y + depth)],
                  fill=shade(fill, 0.35), line="ink")
        c.polygon([(x + size - depth, y + depth), (x + size, y), (x + size, y + size - depth),
                   (x + size - depth, y + size)],
                  fill=shade(fill, -0.35), line="ink")
        c.box(x, y + depth, size - depth, size - depth, fill)
    elif mark == "triangle":
        c.polygon([(x + size // 2, y), (x + size, y + size - depth), (x + size * 3 // 4, y + size)],
                  fill=shade(fill, -0.35), line="ink")
        c.polygon([(x + size // 2, y), (x + size * 3 // 4, y + size), (x, y + size)], fill=fill, line="ink")
        c.line([(x + size // 2, y + 3), (x + size // 4, y + size * 2 // 3)], shade(fill, 0.4))
    elif mark == "circle":
        symbols.draw(c, "circle", x, y, size, fill)
    else:
        c.rect(x + size // 2 - 2, y + size - 5, 5, 5, fill="brown", line="ink")
        symbols.draw(c, "star", x, y - 2, size - 2, fill)


def constellation(c, s):
    """Stars joined by faint lines in the order of `points`, each star a mark centred there."""
    size, fill = int(s.get("size", 12)), s.get("fill", "yellow")
    points = [tuple(p) for p in s["points"]]
    if len(points) > 1:
        c.line(points, s.get("line", "silver"), 1)
    for px, py in points:
        _glow(c, px, py, size * 2 // 3, size * 2 // 3, fill, rings=2, strength=40)
        symbols.draw(c, "star", px - size // 2, py - size // 2, size, fill)


def compass(c, s):
    """A compass rose: four long points (north in red) and four short ones in a ring."""
    cx, cy = _point(s)
    r = int(s.get("size", 40)) // 2
    c.ellipse(cx - r * 3 // 4, cy - r * 3 // 4, r * 3 // 2, r * 3 // 2, line="silver")
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        tip = (cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a))
        c.polygon([(cx, cy), (cx + r * 0.15 * math.cos(a - 1.2), cy + r * 0.15 * math.sin(a - 1.2)), tip,
                   (cx + r * 0.15 * math.cos(a + 1.2), cy + r * 0.15 * math.sin(a + 1.2))], fill="grey", line="ink")
    for k in range(4):
        a = -math.pi / 2 + k * math.pi / 2
        tip = (cx + r * math.cos(a), cy + r * math.sin(a))
        side = (cx + r * 0.2 * math.cos(a + math.pi / 2), cy + r * 0.2 * math.sin(a + math.pi / 2))
        other = (cx + r * 0.2 * math.cos(a - math.pi / 2), cy + r * 0.2 * math.sin(a - math.pi / 2))
        c.polygon([(cx, cy), side, tip], fill="red" if k == 0 else "white", line="ink")
        c.polygon([(cx, cy), tip, other], fill=shade("red" if k == 0 else "white", -0.3), line="ink")
    c.ellipse(cx - 2, cy - 2, 5, 5, fill="yellow", line="ink")


# --- cloth and light -----------------------------------------------------------------

def banner(c, s):
    """A cloth banner hanging from a rod with round finials, its hem cut in a swallowtail and
    edged with a band of marks (`mark`). Faded, its colour is worn pale and stained and the
    tails are frayed."""
    x, y, w, h = _box(s)
    cloth, faded = s.get("fill", "red"), bool(s.get("faded", False))
    if faded:
        cloth = shade(cloth, 0.12)
    rod_y, top, tail = y + 4, y + 10, h // 8
    c.line([(x + w // 2 - 14, rod_y), (x + w // 2, y), (x + w // 2 + 14, rod_y)], "ink", 1)
    outline = [(x + 8, top), (x + w - 8, top), (x + w - 8, y + h), (x + w // 2, y + h - tail), (x + 8, y + h)]
    c.polygon(outline, fill=cloth, line="ink")
    for fx in range(x + 24, x + w - 16, 28):
        c.rect(fx, top + 1, 3, h - tail - 14, fill=shade(cloth, 0.2))
        c.rect(fx + 3, top + 1, 2, h - tail - 14, fill=shade(cloth, -0.2))
    c.rect(x + 8, top, w - 16, 4, fill=shade(cloth, -0.35), line="ink")
    band = y + h - tail - 22
    trim = "tan" if faded else "yellow"
    c.rect(x + 9, band, w - 18, 2, fill=trim)
    c.rect(x + 9, band + 14, w - 18, 2, fill=trim)
    mark = s.get("mark")
    if mark:
        for mx in range(x + 16, x + w - 24, 20):
            symbols.draw(c, mark, mx, band + 3, 10, trim)
    if faded:
        _wear(c, x + 9, top + 5, w - 18, h - tail - 16, cloth)
        _fray(c, outline[2:], cloth)
    c.box(x, rod_y - 2, w, 6, "brown")
    for ex in (x - 4, x + w - 4):
        c.ellipse(ex, rod_y - 4, 9, 9, fill="yellow", line="ink")


def _fray(c, edge, cloth):
    """Threads hanging from a worn hem along the polyline `edge`."""
    for (x0, y0), (x1, y1) in zip(edge, edge[1:]):
        steps = max(1, int(abs(x1 - x0)) // 9)
        for k in range(1, steps):
            fx, fy = x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps
            c.line([(fx, fy), (fx + 1, fy + 3 + k % 3)], shade(cloth, -0.25))


def _wear(c, x, y, w, h, cloth):
    """Age on cloth: its colour bleached in patches and a few dark stains."""
    c.dither(x, y, w, h, shade(cloth, 0.25), step=4)
    pick = rng(x + y * 3 + w)
    for _ in range(5):
        sw, sh = 10 + pick(16), 6 + pick(8)
        c.ellipse(x + pick(w - sw), y + pick(h - sh), sw, sh, fill=shade(cloth, -0.15))


def pillar_of_light(c, s):
    """A pillar of light rising from a round stone base: a glow round a bright beam, a white
    core, and sparkles drifting up. The base bears a ring of round marks."""
    x, y, w, h = _box(s)
    cx, base_h = x + w // 2, 22
    r, g, b, _ = color("yellow")
    _blend(c, [("rectangle", [x - 10 * k, y, x + w - 1 + 10 * k, y + h - base_h], (r, g, b, 50))
               for k in range(3, 0, -1)])
    c.rect(x + 6, y, w - 12, h - base_h + 4, fill=shade("yellow", 0.45))
    c.rect(x + 14, y, w - 28, h - base_h + 4, fill=shade("yellow", 0.7))
    for k in range(0, h - base_h, 9):
        c.rect(x + 8 + (k * 13) % (w - 20), y + k, 2, 2, fill="white")
    c.rect(x + 6, y, 1, h - base_h + 4, fill="white")
    c.rect(x + w - 7, y, 1, h - base_h + 4, fill="white")
    by = y + h - base_h
    c.ellipse(x - 8, by, w + 16, base_h, fill="grey", line="ink")
    c.ellipse(x - 2, by + 2, w + 4, base_h - 8, fill="silver", line="ink")
    for k in range(7):
        a = math.pi * (k + 0.5) / 7
        mx = cx - (w // 2 + 2) * math.cos(a)
        symbols.draw(c, "circle", round(mx) - 4, by + base_h - 9 + round(2 * math.sin(a)) - 2, 8, "orange")


def lantern(c, s):
    """A lantern hanging by a ring from a hook: a metal cap with a finial, glass panes in a
    metal frame round a candle, and a base. `glow` names the colour its glass shines (with
    a halo round it and a burning flame); without it the lantern is dark."""
    x, y, w, h = _box(s)
    metal, glow = s.get("fill", "grey"), s.get("glow")
    cx = x + w // 2
    cap_h, base_h = h // 5, h // 10
    body_y, body_h = y + h // 8 + cap_h, h - h // 8 - cap_h - base_h
    if glow:
        _glow(c, cx, body_y + body_h // 2, w + 6, body_h * 3 // 4, glow, rings=5, strength=200)
    c.ellipse(cx - 5, y, 10, 10, line="ink")
    c.ellipse(cx - 4, y + 1, 8, 8, line=metal)
    c.rect(cx - 1, y + 9, 3, h // 8 - 6, fill=metal, line="ink")
    c.polygon([(x + 4, body_y), (cx - 5, body_y - cap_h), (cx + 5, body_y - cap_h), (x + w - 4, body_y)],
              fill=metal, line="ink")
    c.line([(x + 8, body_y - 2), (cx - 4, body_y - cap_h + 2)], shade(metal, 0.4))
    c.ellipse(cx - 4, body_y - cap_h - 5, 8, 8, fill=metal, line="ink")
    c.box(x, body_y - 2, w, 6, metal)
    pane = shade(glow, 0.35) if glow else "night"
    post = max(3, w // 12)
    c.rect(x + 3, body_y + 4, w - 6, body_h - 4, fill=pane, line="ink")
    if glow:
        c.ellipse(cx - w // 4, body_y + body_h // 4, w // 2, body_h // 2, fill=shade(glow, 0.65))
    else:
        c.dither(x + 4, body_y + 5, w - 8, body_h - 6, "slate", step=3)
    candle_top = body_y + body_h - body_h // 3
    c.rect(cx - w // 10, candle_top, w // 5, body_h // 3, fill="paper" if glow else "silver", line="ink")
    if glow:
        flame(c, cx, candle_top, body_h // 3, max(6, w // 6))
    else:
        c.rect(cx, candle_top - 3, 1, 3, fill="ink")
    for px in (x + 3, cx - w // 6 - post // 2, cx + w // 6 - post // 2, x + w - 3 - post):
        c.rect(px, body_y + 4, post, body_h - 4, fill=metal, line="ink")
    for gx in (x + 3 + post + 2, cx - w // 6 + post):
        c.line([(gx, body_y + 10), (gx + 4, body_y + 6)], "white")
    c.box(x + 2, body_y + body_h - 1, w - 4, base_h, metal)
    c.polygon([(cx - 6, body_y + body_h + base_h - 1), (cx + 6, body_y + body_h + base_h - 1), (cx, y + h)],
              fill=metal, line="ink")


def chest(c, s):
    """A treasure chest seen from the front, filling its box: a rounded lid over the body,
    planks lit from the top left, iron bands and a gold lock plate. `fill` is the wood."""
    x, y, w, h = _box(s)
    wood = s.get("fill", "brown")
    lid_h = h * 2 // 5
    c.ellipse(x, y, w, lid_h * 2, fill=shade(wood, 0.15), line="ink")
    c.rect(x, y + lid_h, w, h - lid_h, fill=wood, line="ink")
    c.rect(x + 1, y + lid_h - 1, w - 2, 2, fill=shade(wood, 0.15))
    c.rect(x + 2, y + 3, w // 3, 2, fill=shade(wood, 0.4))  # the light on the lid's crown
    c.rect(x + 1, y + lid_h, w - 2, 2, fill=shade(wood, -0.4))  # the lid's lip
    for py in range(y + lid_h + 6, y + h - 3, 6):
        c.rect(x + 1, py, w - 2, 1, fill=shade(wood, -0.25))
    c.rect(x + w - 6, y + lid_h + 2, 5, h - lid_h - 3, fill=shade(wood, -0.3))
    for bx in (x + w // 6, x + w * 5 // 6 - 3):
        c.rect(bx, y + 1, 4, h - 2, fill="grey", line="ink")
        c.rect(bx + 1, y + 2, 1, h - 4, fill=shade("grey", 0.4))
    lw, lh = max(6, w // 6), max(8, h // 4)
    lx, ly = x + (w - lw) // 2, y + lid_h - lh // 3
    c.rect(lx, ly, lw, lh, fill="yellow", line="ink")
    c.rect(lx + 1, ly + 1, lw - 3, 1, fill=shade("yellow", 0.5))
    c.rect(lx + lw // 2 - 1, ly + lh // 2 - 1, 2, 3, fill="ink")


OPS = {"frame": frame, "drawing": drawing, "crayon": crayon, "hills": hills, "sky": sky, "leaf": leaf,
       "bloom": bloom, "flying_bird": flying_bird, "orb": orb, "snowman": snowman, "toy": toy,
       "sleeping_cat": sleeping_cat, "house": house, "flowerbed": flowerbed,
       "emblem": emblem, "engraving": engraving, "bust": bust, "chest": chest,
       "constellation": constellation, "compass": compass, "banner": banner,
       "pillar_of_light": pillar_of_light, "lantern": lantern}


def draw(c, step, where):
    try:
        OPS[step.get("op")](c, step)
    except KeyError as e:
        raise _missing(step, where, e) from None
