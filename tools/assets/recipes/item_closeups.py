"""Items drawn at close-up size, for the looks whose detail a 32-point sprite cannot hold.

Each recipe is `recipe(canvas, params)` and draws the thing filling the canvas (the item's
box in the picture). Params are the item's catalogue entry (`fill`, `mark`, `marks`, `part` …)
with `where` (the picture, for errors) and the picture step's `writing` added: lines the thing
itself bears (a label, a plaque, a number cut into the metal or scratched into wax), at 16.
Looks without a recipe here are drawn as their strip sprite scaled up (see settings.py).
"""
import math

from pixels import color, shade
from sprite_parts import CARVED, choice, flame
import symbols
import writing


def _lines(p):
    text = p.get("writing", [])
    return [text] if isinstance(text, str) else list(text)


def _write_block(c, cx, top, lines, colour, where, size=16, gap=4):
    """Lines centred on cx from `top` down."""
    for k, line in enumerate(lines):
        writing.write(c, cx, top + k * (size + gap), line, size, colour, where, centred=True)


def _block_height(lines, size=16, gap=4):
    return len(lines) * size + max(0, len(lines) - 1) * gap


def _jagged(a, b, teeth, depth, seed):
    """Points from a to b with a broken edge: small alternate offsets across the line."""
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay) or 1
    nx, ny = -(by - ay) / length, (bx - ax) / length
    pts = []
    for k in range(1, teeth):
        t = k / teeth
        off = depth * (1 if (k + seed) % 2 else -1) * (0.6 + 0.4 * ((k * 7 + seed) % 3) / 2)
        pts.append((round(ax + (bx - ax) * t + nx * off), round(ay + (by - ay) * t + ny * off)))
    return pts


# --- keys ------------------------------------------------------------------------

BOW, SHAFT, THICK = 58, 118, 20


def key(c, p):
    """A key lying flat, bow on the left: `part` = whole (the default), head, shaft, tip or half
    (bow and shaft). Broken or unfinished ends are shown as such; `writing` is cut into the shaft."""
    metal = p.get("fill", "yellow")
    part = choice(p, "part", ("whole", "head", "shaft", "tip", "half"), "whole")
    cy = c.h // 2
    x = (c.w - BOW - SHAFT) // 2
    top = cy - THICK // 2
    if part in ("whole", "half", "head"):
        _bow(c, x, cy, metal)
    if part == "head":
        _bar(c, x + BOW - 6, x + BOW + 20, top, metal)
        c.line([(x + BOW + 20, top)] + _jagged((x + BOW + 20, top), (x + BOW + 20, top + THICK), 4, 3, 1)
               + [(x + BOW + 20, top + THICK)], "ink")
    if part in ("whole", "half", "shaft"):
        start = x + BOW - 6 if part != "shaft" else x + 20
        _bar(c, start, x + BOW + SHAFT, top, metal)
        if part == "shaft":
            # The plain peg end that the bow's socket takes.
            c.rect(x + 8, top + 5, 14, THICK - 10, fill=shade(metal, -0.2), line="ink")
        if part != "whole":
            c.rect(x + BOW + SHAFT - 4, top + 6, 8, THICK - 12, fill=shade(metal, -0.2), line="ink")
    if part == "tip":
        _bar(c, x + 40, x + BOW + SHAFT, top, metal)
        c.line([(x + 40, top)] + _jagged((x + 40, top), (x + 40, top + THICK), 4, 3, 0) + [(x + 40, top + THICK)],
               "ink")
    if part in ("whole", "tip"):
        _teeth(c, x + BOW + SHAFT, top + THICK, metal)
    lines = _lines(p)
    if lines:
        _write_block(c, x + BOW + SHAFT // 2 - 6, top + (THICK - 16) // 2, lines, shade(metal, -0.75), p["where"])


def _bow(c, x, cy, metal):
    """The key's round bow with its hole (the surface shows through it)."""
    y = cy - BOW // 2
    c.ellipse(x, y, BOW, BOW, fill=metal, line="ink")
    c.d.arc([x + 3, y + 3, x + BOW - 4, y + BOW - 4], 150, 280, fill=shade(metal, 0.55), width=3)
    c.d.arc([x + 3, y + 3, x + BOW - 4, y + BOW - 4], -30, 100, fill=shade(metal, -0.3), width=3)
    hole = BOW * 2 // 5
    c.ellipse(x + (BOW - hole) // 2, cy - hole // 2, hole, hole, fill="clear", line="ink")


def _bar(c, x0, x1, top, metal):
    c.rect(x0, top, x1 - x0, THICK, fill=metal, line="ink")
    c.rect(x0 + 2, top + 2, x1 - x0 - 4, 2, fill=shade(metal, 0.5))
    c.rect(x0 + 1, top + THICK - 3, x1 - x0 - 2, 2, fill=shade(metal, -0.3))


def _teeth(c, right, under, metal):
    """The bit: teeth of different depths hanging under the shaft's far end."""
    for dx, depth in ((-44, 20), (-32, 12), (-20, 24), (-10, 16)):
        c.rect(right + dx, under - 1, 9, depth, fill=metal, line="ink")
        c.rect(right + dx + 1, under, 2, depth - 2, fill=shade(metal, 0.4))


# --- figurines ------------------------------------------------------------------

def figurine(c, p):
    """A small statue of a mark on a stepped stone base; `writing` is on the base's plaque."""
    stone = p.get("stone", "silver")
    lines = _lines(p)
    plaque_h = _block_height(lines) + 10 if lines else 16
    base_h = plaque_h + 20
    base_top = c.h - base_h
    side = min(base_top - 12, c.w // 2)
    cx = c.w // 2
    symbols.draw(c, p.get("mark", "star"), cx - side // 2, 0, side, p.get("mark_fill"))
    c.box(cx - 14, base_top - 12, 28, 13, stone)
    c.box(cx - 70, base_top, 140, 8, shade(stone, 0.15))
    c.box(cx - 62, base_top + 7, 124, plaque_h + 6, stone)
    c.box(cx - 78, c.h - 8, 156, 8, shade(stone, -0.1))
    if lines:
        width = max(c.text_size(line, 16)[0] for line in lines) + 12
        c.rect(cx - width // 2, base_top + 10, width, plaque_h, fill="yellow", line="umber")
        c.rect(cx - width // 2 + 1, base_top + 11, width - 2, 1, fill=shade("yellow", 0.5))
        _write_block(c, cx, base_top + 15, lines, "umber", p["where"])


# --- the seal and its shards --------------------------------------------------------

# Where each mark's third of the round seal lies, as (first, last) angle in degrees (0 = right,
# clockwise, as the screen's y runs down): the pieces fit along their shared edges.
THIRDS = {"sun": (150, 270), "moon": (270, 390), "star": (30, 150)}


def mark_shard(c, p):
    """Thirds of a round seal, each bearing its mark: `marks` names the thirds held. Broken
    edges are jagged; where two thirds are joined a hairline seam shows."""
    metal = p.get("fill", "silver")
    marks = p.get("marks", ["sun"])
    r = min(c.w, c.h) // 2 - 2
    cx, cy = c.w // 2, c.h // 2
    for name in marks:
        a0, a1 = THIRDS[name]
        edge0 = _radius_edge(cx, cy, r, a0)
        edge1 = _radius_edge(cx, cy, r, a1)
        rim = [(round(cx + r * math.cos(math.radians(a))), round(cy + r * math.sin(math.radians(a))))
               for a in range(a0, a1 + 1, 6)]
        c.polygon([(cx, cy)] + edge0 + rim + list(reversed(edge1)), fill=metal, line="ink")
        box = [cx - r + 6, cy - r + 6, cx + r - 6, cy + r - 6]
        c.d.arc(box, a0 + 4, a1 - 4, fill=shade(metal, -0.35), width=2)
        lit0, lit1 = max(a0, 180), min(a1, 270)  # the rim that faces the light, top left
        if lit0 < lit1:
            c.d.arc([cx - r + 2, cy - r + 2, cx + r - 2, cy + r - 2], lit0, lit1, fill=shade(metal, 0.5), width=2)
        mid = math.radians((a0 + a1) / 2)
        side = r * 2 // 3
        mx, my = cx + r * 0.5 * math.cos(mid), cy + r * 0.5 * math.sin(mid)
        symbols.draw(c, name, round(mx - side / 2), round(my - side / 2), side)
    for a in {a for name in marks for a in THIRDS[name]}:
        held = [n for n in marks if a % 360 in (THIRDS[n][0] % 360, THIRDS[n][1] % 360)]
        if len(held) == 2:
            c.line([(cx, cy)] + _radius_edge(cx, cy, r, a) + [_rim_point(cx, cy, r, a)], shade(metal, -0.5))


def _rim_point(cx, cy, r, a):
    return (round(cx + r * math.cos(math.radians(a))), round(cy + r * math.sin(math.radians(a))))


def _radius_edge(cx, cy, r, a):
    """The broken edge between two thirds, from the centre out; the same for both pieces."""
    return _jagged((cx, cy), _rim_point(cx, cy, r, a), 6, 4, a % 360 // 30)


# --- gem, candle, bottle --------------------------------------------------------

def gem(c, p):
    """A cut gem seen from its side: the crown's facets lit from the top left, the pavilion
    narrowing to its point, and the soft glow it gives off; `cut = "round"` a round polished
    stone."""
    stone = p.get("fill", "cyan")
    w, h = c.w, c.h
    gx, gy, gw, gh = w // 2 - 52, h // 2 - 44, 104, 88
    for k in range(3, 0, -1):
        c.ellipse(gx - 8 * k, gy - 6 * k, gw + 16 * k, gh + 12 * k, fill=shade(stone, 0.4)[:3] + (110 - k * 30,))
    if p.get("cut") == "round":
        # A round polished stone: dark at its rim, a pool of light under its top-left glint.
        side = min(gw, gh)
        rx, ry = w // 2 - side // 2, h // 2 - side // 2
        c.ellipse(rx, ry, side, side, fill=shade(stone, -0.45), line="ink")
        c.ellipse(rx + 4, ry + 2, side - 10, side - 10, fill=stone)
        c.ellipse(rx + 14, ry + 10, side // 2, side * 2 // 5, fill=shade(stone, 0.3))
        c.ellipse(rx + 20, ry + 14, 16, 12, fill="white")
        c.ellipse(rx + side - 30, ry + side - 28, 10, 8, fill=shade(stone, 0.45))
        return
    girdle = gy + gh * 2 // 5

    def pt(u, v):
        return (round(gx + u * gw), round(gy + v * gh))
    crown = [pt(0, 0.4), pt(0.25, 0.08), pt(0.75, 0.08), pt(1, 0.4)]
    c.polygon(crown + [pt(0.5, 1)], fill=stone, line="ink")
    facets = [([pt(0, 0.4), pt(0.25, 0.08), pt(0.33, 0.4)], 0.55),
              ([pt(0.25, 0.08), pt(0.75, 0.08), pt(0.66, 0.4), pt(0.33, 0.4)], 0.3),
              ([pt(0.75, 0.08), pt(1, 0.4), pt(0.66, 0.4)], -0.2),
              ([pt(0, 0.4), pt(0.33, 0.4), pt(0.5, 1)], 0.15),
              ([pt(0.33, 0.4), pt(0.66, 0.4), pt(0.5, 1)], -0.1),
              ([pt(0.66, 0.4), pt(1, 0.4), pt(0.5, 1)], -0.4)]
    for points, amount in facets:
        c.polygon(points, fill=shade(stone, amount), line=shade(stone, -0.5))
    c.polygon(crown + [pt(0.5, 1)], line="ink")
    c.line([pt(0, 0.4), pt(1, 0.4)], "ink")
    c.rect(gx + gw * 3 // 10, girdle - 22, 6, 3, fill="white")
    c.rect(gx + gw * 3 // 10 + 1, girdle - 25, 3, 9, fill="white")


def candle(c, p):
    """A thick candle burning in a brass holder, wax run down its top; `writing` is scratched
    into the wax."""
    wax = p.get("fill", "white")
    lines = _lines(p)
    bw = max([c.text_size(line, 16)[0] for line in lines] + [40]) + 16
    cx = c.w // 2
    dish_y = c.h - 22
    top = 52
    c.ellipse(cx - 60, dish_y, 120, 20, fill="yellow", line="ink")
    c.ellipse(cx - 52, dish_y + 3, 104, 12, fill=shade("yellow", -0.25))
    c.ellipse(cx + 52, dish_y - 2, 18, 18, fill="clear", line="ink")
    c.rect(cx - bw // 2, top, bw, dish_y + 8 - top, fill=wax, line="ink")
    c.ellipse(cx - bw // 2, top - 6, bw, 12, fill=shade(wax, -0.08), line="ink")
    for dx, length in ((-bw // 2 + 6, 18), (-6, 12), (bw // 2 - 16, 24)):
        c.d.rounded_rectangle([cx + dx, top, cx + dx + 7, top + length], radius=3, fill=shade(wax, -0.08),
                              outline=shade(wax, -0.25))
    c.rect(cx - bw // 2 + 3, top + 8, 4, dish_y - top - 6, fill="white")
    c.rect(cx + bw // 2 - 6, top + 6, 4, dish_y - top - 4, fill=shade(wax, -0.2))
    c.rect(cx - 1, top - 12, 2, 10, fill="ink")
    flame(c, cx, top - 10, 42, 22)
    if lines:
        _write_block(c, cx, top + 24, lines, shade(wax, -0.65), p["where"])


def potion(c, p):
    """A round flask, stoppered: its liquid (`fill`, "clear" for an empty bottle) and the paper
    label on its belly, bearing `writing` above its small print."""
    liquid = p.get("fill", "red")
    cx = c.w // 2
    body = min(c.h - 34, 120)
    by = c.h - body
    glass_tint = shade("cyan", 0.6)
    c.rect(cx - 12, by - 34, 24, 12, fill="brown", line="ink")
    c.rect(cx - 10, by - 32, 6, 3, fill=shade("brown", 0.4))
    c.rect(cx - 14, by - 24, 28, 28, fill=glass_tint, line="ink")
    c.ellipse(cx - body // 2 - 6, by, body + 12, body, fill=glass_tint, line="ink")
    if liquid != "clear":
        level = by + body // 3
        c.d.chord([cx - body // 2 - 4, by + 2, cx + body // 2 + 4, by + body - 3], 0, 180, fill=shade(liquid, 0))
        c.d.chord([cx - body // 2 - 4, by + 2, cx + body // 2 + 4, by + body - 3], 200, 340, fill=glass_tint)
        c.rect(cx - body // 2 + 4, level + 8, body - 8, body // 2 - 12, fill=liquid)
        c.rect(cx - body // 2 + 8, level + 8, body - 16, 2, fill=shade(liquid, 0.45))
    c.ellipse(cx - body // 2 + 4, by + 12, 12, 30, fill="white")
    label(c, cx, by + body // 2 - 4, _lines(p), p["where"])


def label(c, cx, top, lines, where):
    """A paper label: its writing in crimson, and the strokes of its small print under it."""
    width = max([c.text_size(line, 16)[0] for line in lines] + [56]) + 16
    height = _block_height(lines) + 22 if lines else 30
    left = cx - width // 2
    c.rect(left, top, width, height, fill="paper", line="ink")
    c.rect(left + 2, top + 2, width - 4, height - 4, line="tan")
    if lines:
        _write_block(c, cx, top + 6, lines, "crimson", where)
    rows = 2 if lines else 3
    first = top + height - 4 * rows - 4
    for k in range(rows):
        c.rect(left + 8, first + k * 4, width - 16 - k * 10, 1, fill="grey")


# --- tools and plain things --------------------------------------------------------

def _grip(c, x, y, w, h, wood="brown"):
    """A wooden handle lying across: lit top, grain, dark underside."""
    c.rect(x, y, w, h, fill=wood, line="ink")
    c.rect(x + 2, y + 2, w - 4, 2, fill=shade(wood, 0.35))
    c.rect(x + 1, y + h - 3, w - 2, 2, fill=shade(wood, -0.3))
    for k in range(x + 10, x + w - 10, 22):
        c.line([(k, y + h // 2), (k + 12, y + h // 2 - 1)], shade(wood, -0.2))


def hammer(c, p):
    """A hammer lying on its side: the iron head on the left, the wooden handle running right."""
    metal = p.get("fill", "silver")
    cy = c.h // 2
    _grip(c, c.w // 2 - 40, cy - 8, 130, 16)
    c.box(c.w // 2 - 86, cy - 36, 48, 72, metal)
    c.rect(c.w // 2 - 82, cy - 32, 4, 64, fill=shade(metal, 0.45))
    c.rect(c.w // 2 - 44, cy - 34, 5, 68, fill=shade(metal, -0.3))
    c.rect(c.w // 2 - 40, cy - 12, 6, 24, fill="grey", line="ink")


def handle(c, p):
    """A lever's handle, the one a lever's socket is missing: a red ball, the wooden grip bound
    with cord where the hand goes, an iron collar, and the square peg that fits the socket."""
    cy = c.h // 2
    x = c.w // 2 - 96
    _grip(c, x + 30, cy - 9, 112, 18, p.get("fill", "brown"))
    for k in range(4):
        bx = x + 50 + k * 9
        c.rect(bx, cy - 10, 5, 20, fill="tan", line="ink")
        c.rect(bx + 1, cy - 8, 1, 16, fill=shade("tan", 0.4))
    c.ellipse(x, cy - 23, 46, 46, fill="red", line="ink")
    c.ellipse(x + 26, cy - 10, 16, 28, fill=shade("red", -0.3))
    c.ellipse(x + 8, cy - 15, 14, 10, fill=shade("red", 0.5))
    c.box(x + 140, cy - 16, 12, 32, "silver")
    c.box(x + 152, cy - 11, 34, 22, "grey")
    c.rect(x + 154, cy - 9, 30, 3, fill=shade("grey", 0.45))
    c.rect(x + 183, cy - 11, 3, 22, fill=shade("grey", -0.4))


def crank(c, p):
    """A crank: the square socket, the iron arm, and a wooden grip standing up at its end."""
    metal = p.get("fill", "silver")
    cy = c.h // 2 + 16
    x = c.w // 2 - 84
    c.box(x, cy - 20, 40, 40, "grey")
    c.rect(x + 14, cy - 6, 12, 12, fill="ink")
    c.rect(x + 40, cy - 8, 110, 16, fill=metal, line="ink")
    c.rect(x + 42, cy - 6, 106, 3, fill=shade(metal, 0.5))
    c.rect(x + 134, cy - 70, 16, 70, fill=metal, line="ink")
    c.rect(x + 136, cy - 68, 3, 62, fill=shade(metal, 0.5))
    c.box(x + 124, cy - 100, 36, 34, p.get("grip", "brown"))


def stone(c, p):
    """A rough lump of stone, its facets lit from the top left; `chipped` has a piece broken
    off (the break pale and fresh), `glow` a hole through it with that glow inside."""
    rock = p.get("fill", "grey")
    cx, cy = c.w // 2, c.h // 2
    outline = [(-60, 40), (-66, -6), (-36, -44), (14, -50), (56, -26), (64, 18), (40, 48), (-20, 54)]
    if p.get("chipped"):
        outline = outline[:4] + [(22, -14), (66, -2)] + outline[5:]
    pts = [(cx + x, cy + y) for x, y in outline]
    c.polygon(pts, fill=rock, line="ink")
    c.polygon([(cx - 62, cy - 6), (cx - 36, cy - 44), (cx + 14, cy - 50), (cx - 10, cy - 14)], fill=shade(rock, 0.3))
    c.polygon([(cx + 64, cy + 18), (cx + 40, cy + 48), (cx - 20, cy + 54), (cx + 18, cy + 20)], fill=shade(rock, -0.3))
    c.polygon(pts, line="ink")
    for a, b in (((-36, 10), (-12, 24)), ((20, -30), (30, -8)), ((-6, 36), (10, 44))):
        c.line([(cx + a[0], cy + a[1]), (cx + b[0], cy + b[1])], shade(rock, -0.45))
    if p.get("chipped"):
        c.polygon([(cx + 14, cy - 50), (cx + 22, cy - 14), (cx + 66, cy - 2), (cx + 56, cy - 26)],
                  fill=shade(rock, 0.5), line="ink")
    if p.get("glow"):
        # Still warm from the fire: embers glowing round the hole through its middle.
        _smear(c, cx - 30, cy - 24, 60, 50, p["glow"])
        hole = [(cx - 14, cy - 10), (cx - 2, cy - 16), (cx + 14, cy - 8), (cx + 12, cy + 10), (cx - 4, cy + 14),
                (cx - 16, cy + 6)]
        c.polygon(hole, fill="ink", line="black")
        c.line([(cx + 12, cy + 8), (cx - 4, cy + 12), (cx - 14, cy + 5)], shade(rock, 0.2), 2)


def _smear(c, x, y, w, h, fill):
    """A checker of `fill` inside the ellipse (x, y, w, h): dirt, soot or glow on a surface."""
    rx, ry = w / 2, h / 2
    for j in range(h):
        for i in range(w):
            if (i + j) % 2 == 0 and ((i - rx) / rx) ** 2 + ((j - ry) / ry) ** 2 <= 1:
                c.pixel(x + i, y + j, fill)


def glove(c, p):
    """A work glove lying palm up: knitted cuff, a stitched seam, fingers and palm smeared
    with earth."""
    cloth = p.get("fill", "tan")
    cx, cy = c.w // 2, c.h // 2 + 10
    c.box(cx - 34, cy + 40, 68, 34, shade(cloth, -0.25))
    for x in range(cx - 28, cx + 32, 6):  # the knitted cuff's ribs
        c.rect(x, cy + 44, 2, 26, fill=shade(cloth, -0.45))
    for dx, length in ((-36, 54), (-16, 66), (4, 64), (24, 52)):
        c.d.rounded_rectangle([cx + dx, cy - 30 - length, cx + dx + 19, cy - 10], radius=9, fill=color(cloth),
                              outline=color("ink"))
    c.polygon([(cx - 40, cy + 20), (cx - 78, cy - 14), (cx - 66, cy - 28), (cx - 36, cy - 6)], fill=cloth, line="ink")
    c.d.rounded_rectangle([cx - 42, cy - 30, cx + 46, cy + 44], radius=14, fill=color(cloth), outline=color("ink"))
    c.rect(cx - 36, cy - 24, 4, 58, fill=shade(cloth, 0.35))
    for k in range(cx - 36, cx + 42, 5):  # the stitched seam across the knuckles
        c.rect(k, cy - 24, 3, 1, fill=shade(cloth, -0.45))
    _smear(c, cx - 34, cy - 26, 70, 56, "umber")
    _smear(c, cx - 16, cy - 84, 34, 40, "umber")
    for x, y, w in ((-20, -6, 24), (4, 12, 22), (-14, -60, 12), (8, -70, 10)):
        c.ellipse(cx + x, cy + y, w, w * 2 // 3, fill="umber", line="ink")


def boot(c, p):
    """A pair of boots standing side by side, seen from the side, toes to the right: a leather
    shaft with a turned-down cuff, laces up its front, the instep sloping to a round toe, a
    heel and a dark sole; the far boot a step darker."""
    for k, x in enumerate((c.w // 2 - 74, c.w // 2 - 24)):
        leather = shade(p.get("fill", "brown"), -0.15 * (1 - k))
        y = 10 + k * 8
        c.polygon([(x, y + 14), (x + 44, y + 14), (x + 48, y + 70), (x + 80, y + 84), (x + 94, y + 104),
                   (x + 94, y + 120), (x, y + 120)], fill=leather, line="ink")
        c.rect(x + 6, y + 24, 6, 84, fill=shade(leather, 0.35))
        c.polygon([(x + 52, y + 74), (x + 80, y + 86), (x + 90, y + 102), (x + 60, y + 90)], fill=shade(leather, 0.25))
        for ly in range(y + 26, y + 74, 12):
            c.line([(x + 34, ly), (x + 46, ly + 4)], "yellow", 3)
            c.line([(x + 34, ly + 4), (x + 46, ly)], shade("yellow", -0.3), 2)
        c.rect(x - 3, y, 50, 18, fill=shade(leather, 0.2), line="ink")
        c.rect(x - 1, y + 2, 46, 3, fill=shade(leather, 0.45))
        c.rect(x - 2, y + 118, 98, 9, fill="ink")
        c.rect(x, y + 106, 26, 14, fill=shade(leather, -0.45), line="ink")


def gear(c, p):
    """A cog wheel lying flat; `broken` has two teeth snapped off and a crack to the hub."""
    metal = p.get("fill", "silver")
    cx, cy, r = c.w // 2, c.h // 2, 52
    missing = {1, 2} if p.get("broken") else set()
    for k in range(10):
        a = math.radians(k * 36)
        if k in missing:
            stub = [(cx + (r + 2) * math.cos(a + d), cy + (r + 2) * math.sin(a + d)) for d in (-0.14, 0.14)]
            c.polygon([(cx + r * 0.8 * math.cos(a - 0.14), cy + r * 0.8 * math.sin(a - 0.14))] + stub +
                      [(cx + r * 0.8 * math.cos(a + 0.14), cy + r * 0.8 * math.sin(a + 0.14))], fill=metal, line="ink")
            continue
        tooth = [(cx + rr * math.cos(a + d), cy + rr * math.sin(a + d))
                 for rr, d in ((r * 0.8, -0.17), (r + 16, -0.12), (r + 16, 0.12), (r * 0.8, 0.17))]
        c.polygon(tooth, fill=metal, line="ink")
    c.ellipse(cx - r, cy - r, 2 * r, 2 * r, fill=metal, line="ink")
    c.d.arc([cx - r + 4, cy - r + 4, cx + r - 4, cy + r - 4], 160, 290, fill=shade(metal, 0.5), width=3)
    c.d.arc([cx - r + 4, cy - r + 4, cx + r - 4, cy + r - 4], -20, 110, fill=shade(metal, -0.3), width=3)
    c.ellipse(cx - 30, cy - 30, 60, 60, line=shade(metal, -0.35))
    c.ellipse(cx - 14, cy - 14, 28, 28, fill="clear", line="ink")
    if missing:
        c.line([(cx + 12, cy + 10), (cx + 24, cy + 26), (cx + 22, cy + 38), (cx + 30, cy + r + 4)], "ink", 2)


def yarn(c, p):
    """A ball of wool: strands wound round it every way, a loose end trailing off."""
    wool = p.get("fill", "pink")
    cx, cy, r = c.w // 2 - 10, c.h // 2, 56
    c.line([(cx + 40, cy + 38), (cx + 62, cy + 56), (cx + 80, cy + 50), (cx + 96, cy + 64)], "ink", 5)
    c.line([(cx + 40, cy + 38), (cx + 62, cy + 56), (cx + 80, cy + 50), (cx + 96, cy + 64)], wool, 3)
    c.ellipse(cx - r, cy - r, 2 * r, 2 * r, fill=wool, line="ink")
    for k, (w, h, a0) in enumerate(((100, 60, 200), (60, 104, 250), (90, 90, 150), (104, 40, 20), (40, 100, 60))):
        c.d.arc([cx - w // 2, cy - h // 2, cx + w // 2, cy + h // 2], a0, a0 + 150,
                fill=shade(wool, -0.3 if k % 2 else -0.18), width=2)
    c.d.arc([cx - r + 6, cy - r + 6, cx + r - 6, cy + r - 6], 190, 260, fill=shade(wool, 0.5), width=3)


def weight(c, p):
    """An iron weight: a squat cone with its lifting ring and a groove round its waist."""
    metal = p.get("fill", "slate")
    cx, base = c.w // 2, c.h - 4
    c.d.ellipse([cx - 16, base - 98, cx + 16, base - 66], outline=color("ink"), width=8)
    c.d.ellipse([cx - 14, base - 96, cx + 14, base - 68], outline=color(shade(metal, 0.25)), width=4)
    top = base - 72
    c.polygon([(cx - 30, top), (cx + 30, top), (cx + 52, base), (cx - 52, base)], fill=metal, line="ink")
    c.polygon([(cx - 24, top + 4), (cx - 14, top + 4), (cx - 30, base - 6), (cx - 42, base - 6)], fill=shade(metal, 0.3))
    c.polygon([(cx + 26, top + 4), (cx + 29, top + 4), (cx + 48, base - 4), (cx + 40, base - 4)], fill=shade(metal, -0.35))
    c.rect(cx - 44, base - 30, 88, 4, fill=shade(metal, -0.4))
    c.rect(cx - 54, base - 4, 108, 4, fill="ink")


def trowel(c, p):
    """A plasterer's trowel glowing with magic: the bright blade, its neck and wooden handle,
    sparkles round it."""
    blade = p.get("fill", "cyan")
    cx, cy = c.w // 2 - 16, c.h // 2 - 8
    c.polygon([(cx - 64, cy + 8), (cx - 8, cy - 48), (cx + 40, cy), (cx - 16, cy + 56)], fill=blade, line="ink")
    c.polygon([(cx - 56, cy + 8), (cx - 8, cy - 40), (cx - 4, cy - 34), (cx - 50, cy + 12)], fill=shade(blade, 0.6))
    c.polygon([(cx + 40, cy), (cx - 16, cy + 56), (cx - 20, cy + 50), (cx + 32, cy)], fill=shade(blade, -0.3))
    c.line([(cx + 4, cy + 12), (cx + 30, cy + 38)], "ink", 9)
    c.line([(cx + 4, cy + 12), (cx + 30, cy + 38)], "silver", 5)
    c.line([(cx + 30, cy + 38), (cx + 72, cy + 80)], "ink", 16)
    c.line([(cx + 30, cy + 38), (cx + 72, cy + 80)], "brown", 12)
    c.line([(cx + 32, cy + 36), (cx + 70, cy + 74)], shade("brown", 0.35), 2)
    for x, y, size in ((-70, -40, 8), (44, -36, 10), (60, -12, 6), (-74, 40, 6)):
        c.rect(cx + x - 1, cy + y - size, 3, 2 * size + 1, fill="white")
        c.rect(cx + x - size, cy + y - 1, 2 * size + 1, 3, fill="white")


def dial_case(c, p):
    """A small locked case seen from the front, a number dial in a window on its face for each
    line of `writing`, the dial's name on a brass plate above it (short words); three unnamed
    dials without."""
    metal = p.get("fill", "slate")
    names = _lines(p) or ["", "", ""]
    col = max([c.text_size(n, 16)[0] for n in names] + [28]) + 4
    w, h = col * len(names) + 12, 96
    x, y = (c.w - w) // 2, c.h - h
    c.box(x, y, w, 14, shade(metal, 0.15))
    c.box(x, y + 13, w, h - 13, metal)
    c.rect(x + 2, y + 15, 3, h - 19, fill=shade(metal, 0.35))
    c.rect(x + w // 2 - 8, y + 10, 16, 8, fill="yellow", line="ink")
    for k, name in enumerate(names):
        cx = x + 6 + col * k + col // 2
        if name:
            plate = c.text_size(name, 16)[0] + 8
            c.rect(cx - plate // 2, y + 21, plate, 21, fill="yellow", line="umber")
            writing.write(c, cx, y + 23, name, 16, "ink", p["where"], centred=True)
        c.rect(cx - 14, y + 44, 28, 40, fill="ink")
        c.rect(cx - 12, y + 46, 24, 36, fill="white", line="grey")
        c.rect(cx - 12, y + 46, 24, 6, fill="silver")
        c.rect(cx - 12, y + 76, 24, 6, fill="silver")
        writing.write(c, cx, y + 56, "０", 16, "ink", p["where"], centred=True)

def shard(c, p):
    """A broken piece of a tablet, its letter carved deep in its face; with `writing` it lies
    turned over (its outline mirrored, the back's rougher stone) and shows what is written on
    the back instead. It scales to its canvas: the same piece is a close-up and a board's tile
    (`size` of its writing, 32 by default)."""
    stone = p.get("fill", "tan")
    back = bool(p.get("writing"))
    size = p.get("size", 32)
    cx, cy, k = c.w // 2, c.h // 2, min(c.w, c.h) / 104
    outline = [(-44, -26), (-12, -48), (40, -40), (50, 6), (36, 46), (-26, 50), (-50, 16)]
    if back:
        outline = [(-x, y) for x, y in outline]
        stone = shade(stone, -0.12)

    def at(x, y):
        return (cx + round(x * k), cy + round(y * k))

    pts = [at(x, y) for x, y in outline]
    c.polygon(pts, fill=stone, line="ink")
    c.polygon([pts[0], pts[1], at(8 if back else -8, -30), at(30 if back else -30, -10)], fill=shade(stone, 0.3))
    c.polygon([pts[3], pts[4], pts[5], at(0, 30)], fill=shade(stone, -0.2))
    c.polygon(pts, line="ink")
    if back:
        _write_block(c, cx, cy - size // 2, _lines(p), "ink", p["where"], size=size)
        for a, b in (((-30, 20), (-18, 30)), ((24, -30), (34, -20))):
            c.line([at(*a), at(*b)], shade(stone, -0.4))
    else:
        # Carved: the groove dark, its lower edge catching the light one point below.
        letter = p.get("letter", "あ")
        writing.write(c, cx, cy - size // 2 + 1, letter, size, "paper", p["where"], centred=True,
                           decoration=True)
        writing.write(c, cx, cy - size // 2, letter, size, CARVED, p["where"], centred=True)


RECIPES = {"key": key, "key_part": key, "figurine": figurine, "mark_shard": mark_shard, "gem": gem,
           "candle": candle, "potion": potion, "hammer": hammer, "handle": handle, "crank": crank,
           "stone": stone, "glove": glove, "boot": boot, "gear": gear, "yarn": yarn, "weight": weight,
           "trowel": trowel, "dial_case": dial_case, "shard": shard}
# The looks with a place for `writing` on them.
WRITING = {"key", "key_part", "figurine", "candle", "potion", "dial_case", "shard"}
