"""Key art of the story screens: skies, ranges of hills, the tower, the monster's shadow, halls.

Every painter draws on a Canvas in design points with the game's palette, light from the top
left and three or four tones a material, and dithers only across large smooth areas (skies,
distance, light pools). The screens' recipes (art_screens.py) and the prologue's `scene` op
(art_pictures.py) compose these into pictures, so the title, the prologue, the battle and the
ending share one hand.
"""
import math

from PIL import Image, ImageDraw

from errors import SourceError
from pixels import Canvas, color, shade, rng
import art_sprites

# The 4 x 4 ordered-dither threshold map: a smooth blend of two colours in clean pixel clusters.
BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def mix(a, b, t):
    """The colour a part of the way `t` (0 to 1) from a to b."""
    ca, cb = color(a), color(b)
    return tuple(int(ca[i] + (cb[i] - ca[i]) * t) for i in range(3)) + (255,)


def gradient(c, x, y, w, h, stops):
    """Vertical bands from stops[0] at the top to stops[-1] at the bottom, each step between two
    stops dithered so the sky reads smooth but stays pixel art."""
    stops = [color(s) for s in stops]
    bands = len(stops) - 1
    px = c.img.load()
    for yy in range(max(0, y), min(c.h, y + h)):
        t = (yy - y) / max(1, h - 1) * bands
        i = min(int(t), bands - 1)
        f = (t - i) * 16
        for xx in range(max(0, x), min(c.w, x + w)):
            px[xx, yy] = stops[i + 1] if f > BAYER[yy % 4][xx % 4] + 0.5 else stops[i]


def gradient_over(c, x, y, w, h, top, bottom, limits):
    """Darkens a band of land towards its foot: from `top` at the crest to `bottom` at the
    canvas' foot, dithered, only below each column's crest (`limits`, one y a column)."""
    ct, cb = color(top), color(bottom)
    px = c.img.load()
    for xx in range(max(0, x), min(c.w, x + w)):
        crest = int(limits[xx]) + 1
        for yy in range(max(crest, y), min(c.h, y + h)):
            f = (yy - crest) / max(1, c.h - crest) * 16
            px[xx, yy] = cb if f > BAYER[yy % 4][xx % 4] + 0.5 else ct


def stars(c, x, y, w, h, seed, count, bright="white", dim="silver"):
    r = rng(seed)
    for k in range(count):
        sx, sy = x + r(w), y + r(h)
        if k % 7 == 0:
            # A few bright ones twinkle as a small cross.
            c.pixel(sx, sy, bright)
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                c.pixel(sx + dx, sy + dy, dim)
        else:
            c.pixel(sx, sy, bright if k % 3 else dim)


def moon(c, cx, cy, r, lit="paper"):
    """A full moon with a soft halo, lit from its upper left, a few darker seas on it."""
    halo(c, cx, cy, r * 3, r * 3, lit, 50)
    c.ellipse(cx - r, cy - r, 2 * r, 2 * r, fill=lit)
    c.ellipse(cx - r + r // 3, cy - r + r // 3, 2 * r - r // 3, 2 * r - r // 3, fill=shade(lit, -0.08))
    c.ellipse(cx - r + 2, cy - r + 2, r, r, fill=shade(lit, 0.4))
    for dx, dy, s in ((r // 3, r // 4, r // 3), (-r // 4, r // 2, r // 4), (r // 2, -r // 3, r // 5)):
        c.ellipse(cx + dx - s // 2, cy + dy - s // 2, max(2, s), max(2, s), fill=shade(lit, -0.15))


def halo(c, cx, cy, rx, ry, fill, strength=80, rings=5):
    """A pool of light: rings of the light's colour laid over what is there, strongest inside."""
    glow = color(fill)
    for k in range(rings, 0, -1):
        a = int(strength * (rings - k + 1) / rings / rings * 2)
        sx, sy = rx * k // rings, ry * k // rings
        layer = (glow[0], glow[1], glow[2], min(255, a))
        _blend_ellipse(c, cx - sx, cy - sy, 2 * sx, 2 * sy, layer)


def _blend_ellipse(c, x, y, w, h, rgba):
    if w <= 0 or h <= 0:
        return
    over = Image.new("RGBA", (c.w, c.h), (0, 0, 0, 0))
    ImageDraw.Draw(over).ellipse([x, y, x + w - 1, y + h - 1], fill=rgba)
    c.img.alpha_composite(over)


def shadow_ellipse(c, cx, y, w, h, strength=90):
    """A soft contact shadow on the ground, darkest in the middle, a little down and right."""
    for k, a in ((0, strength // 2), (2, strength)):
        _blend_ellipse(c, cx - w // 2 + k + 1, y - h // 2 + k // 2, w - 2 * k, h - k, (16, 14, 30, a))


def range_of_hills(c, base, height, fill, seed, width=None, light=None, jag=1.0, dither_to=None):
    """A ridge line filled down to the canvas' bottom: a sum of waves, its lit left slopes a
    tone lighter, its crest outlined one tone darker than the fill."""
    width = width or c.w
    light = light or shade(fill, 0.18)
    phase = seed * 1.7
    tops = []
    for x in range(c.w):
        t = 2 * math.pi * x / width
        wave = (0.5 * math.sin(2 * t + phase) + 0.3 * math.sin(5 * t + phase * 2.3) * jag +
                0.2 * math.sin(13 * t + phase * 0.7) * jag)
        tops.append(int(base - height * (0.5 + 0.5 * wave)))
    px = c.img.load()
    fill_c, light_c, line_c = color(fill), color(light), color(shade(fill, -0.25))
    low = color(dither_to) if dither_to else None
    for x, top in enumerate(tops):
        rising = x + 1 < len(tops) and tops[x + 1] < top  # the slope faces the light on the left
        for y in range(max(0, top), c.h):
            col = fill_c
            if y < top + 4 and (rising or y == top):
                col = light_c
            if low and y > top + (c.h - top) // 2 and (BAYER[y % 4][x % 4] < (y - top) * 16 // max(1, c.h - top)):
                col = low
            px[x, y] = col
        if 0 <= top < c.h:
            px[x, top] = line_c if not rising else light_c
    return tops


def cloud(c, cx, cy, w, fill="white", shadow_fill=None):
    """A heap of puffs: lit tops, a cooler flat underside."""
    under = shadow_fill or shade(fill, -0.2)
    h = max(6, w // 4)
    c.ellipse(cx - w // 2, cy - h // 2, w, h, fill=under)
    for k, (dx, dy, s) in enumerate(((-w // 4, -h // 2, w // 2), (w // 8, -h * 3 // 4, w // 2), (-w // 2 + 2, -h // 4, w // 3),
                                     (w // 4, -h // 3, w // 3))):
        c.ellipse(cx + dx - s // 4, cy + dy, s, s * 2 // 3, fill=fill if k % 2 == 0 else shade(fill, -0.06))
    c.rect(cx - w // 2 + 2, cy + h // 4, w - 4, 2, fill=under)


def pine(c, x, base, h, fill="teal"):
    """A dark fir in silhouette, its lit left edge a tone lighter, for framing a scene."""
    dark, lit = shade(fill, -0.35), shade(fill, -0.05)
    c.rect(x - 1, base - h // 5, 3, h // 5, fill=shade("umber", -0.3))
    for k in range(4):
        top = base - h + k * h // 5
        half = 4 + k * h // 10
        c.polygon([(x, top), (x - half, top + h // 3), (x + half, top + h // 3)], fill=dark)
        c.line([(x, top), (x - half, top + h // 3)], lit)


def tower(c, cx, base, width, top, storeys, lit=0, marked=None, roof=True, door=True):
    """The tower seen from outside: courses of stone, a lit left face and a shaded right one,
    a window on every storey (lit yellow for the first `lit` from the ground, the `marked` one
    ringed), a ledge every fifth storey, a door at the foot and a red pointed roof."""
    left, right = cx - width // 2, cx + width // 2
    stone = "grey"
    body = [shade(stone, 0.12), stone, shade(stone, -0.18), shade(stone, -0.38)]
    px = c.img.load()
    for y in range(max(0, top), min(c.h, base)):
        for x in range(left, right):
            f = (x - left) / max(1, width - 1)
            tone = 0 if f < 0.22 else 1 if f < 0.62 else 2 if f < 0.88 else 3
            course = (y - top) % 6 == 5
            joint = ((x - left) + (8 if ((y - top) // 6) % 2 else 0)) % 16 == 15
            col = body[min(3, tone + 1)] if (course or joint) else body[tone]
            if 0 <= x < c.w:
                px[x, y] = color(col)
    c.rect(left - 1, top, 1, base - top, fill="ink")
    c.rect(right, top, 1, base - top, fill="ink")
    storey_h = (base - top) / storeys
    for k in range(storeys):
        y = int(base - (k + 1) * storey_h)
        wy = y + int(storey_h * 0.25)
        wh = max(3, int(storey_h * 0.5))
        ww = max(3, width // 8)
        wx = cx - ww // 2 + (width // 5 if k % 2 else -width // 5)
        window = "yellow" if k < lit else "ink"
        if k < lit:
            halo(c, wx + ww // 2, wy + wh // 2, ww * 2, wh * 2, "orange", 40, 3)
        c.rect(wx - 1, wy - 1, ww + 2, wh + 2, fill=shade(stone, -0.45))
        c.rect(wx, wy, ww, wh, fill=window)
        if k < lit:
            c.rect(wx, wy, max(1, ww // 3), wh, fill=shade("yellow", 0.4))
        if marked is not None and k == marked:
            c.rect(wx - 3, wy - 3, ww + 6, wh + 6, line="white")
            c.rect(wx - 2, wy - 2, ww + 4, wh + 4, line="orange")
        if k % 5 == 4:
            c.rect(left - 2, y, width + 4, 2, fill=body[0])
            c.rect(left - 2, y + 2, width + 4, 1, fill=body[3])
    if door:
        _door(c, cx, base, width, storey_h)
    if roof:
        _roof(c, cx, top, left, right, width)
    return storey_h


def _door(c, cx, base, width, storey_h):
    """The tower's door at its foot, arched, with a warm light inside."""
    dw, dh = max(8, width // 4), max(10, int(storey_h * 1.4))
    c.ellipse(cx - dw // 2, base - dh, dw, dw, fill="ink")
    c.rect(cx - dw // 2, base - dh + dw // 2, dw, dh - dw // 2, fill="ink")
    c.rect(cx - dw // 2 + 2, base - dh + dw // 2 + 2, dw - 4, dh - dw // 2 - 2, fill=shade("orange", -0.45))


def _roof(c, cx, top, left, right, width):
    """A pointed roof of red tiles, lit on its left slope, with a pennant on the spire."""
    peak = top - width
    c.polygon([(left - 6, top + 1), (cx, peak), (right + 6, top + 1)], fill="red", line="ink")
    c.polygon([(cx, peak), (cx + 2, peak + 3), (right + 4, top), (cx + width // 5, top)], fill=shade("red", -0.3))
    c.line([(left - 5, top), (cx - 1, peak + 1)], shade("red", 0.3))
    for y in range(peak + 6, top, 5):
        half = (y - peak) * (width // 2 + 6) // max(1, top - peak)
        c.rect(cx - half + 2, y, 2 * half - 4, 1, fill=shade("red", -0.18))
    c.rect(cx, peak - 8, 1, 8, fill="silver")
    c.polygon([(cx + 1, peak - 8), (cx + 9, peak - 6), (cx + 1, peak - 4)], fill="yellow", line="ink")


def monster_shadow(c, cx, cy, size, eyes="red"):
    """The rumoured master of the tower: a horned, winged shape darker than the night, whose
    only light is its eyes."""
    over = Image.new("RGBA", (c.w, c.h), (0, 0, 0, 0))
    d = ImageDraw.Draw(over)
    ink = (20, 12, 34, 215)
    s = size
    for side in (-1, 1):
        wing = [(cx + side * s // 4, cy), (cx + side * s, cy - s // 2), (cx + side * s * 9 // 10, cy - s // 6),
                (cx + side * s * 3 // 4, cy + s // 12), (cx + side * s // 2, cy + s // 10), (cx + side * s // 3, cy + s // 4)]
        d.polygon(wing, fill=ink)
        d.polygon([(cx + side * s // 6, cy - s // 3), (cx + side * s // 3, cy - s * 2 // 3), (cx + side * s // 4, cy - s // 4)],
                  fill=ink)
    d.ellipse([cx - s // 3, cy - s // 2, cx + s // 3, cy + s // 3], fill=ink)
    c.img.alpha_composite(over)
    for side in (-1, 1):
        ex = cx + side * s // 8
        halo(c, ex, cy - s // 6, 5, 4, eyes, 90, 3)
        c.rect(ex - 2, cy - s // 6 - 1, 4, 2, fill=eyes)
        c.pixel(ex - side, cy - s // 6 - 1, "yellow")


def hero(facing=1, pose=1):
    """The hero's sprite at the game's one pixel size."""
    return art_sprites.person_frame({"colors": {"hair": "brown", "cloth": "blue", "pants": "umber"}, "sword": True,
                                     "cape": "red"}, facing, pose)


def place(c, sprite, x, base, shadow=True):
    """A 32-point figure standing with its feet at `base`, grounded by a shadow."""
    if shadow:
        shadow_ellipse(c, x + 17, base - 1, 22, 6)
    c.paste(sprite, x, base - sprite.h)


def stone_floor(c, x, y, w, h, fill="grey", seed=5, tile=16):
    """Flagstones in offset rows with a worn stone here and there, lit from the upper left."""
    r = rng(seed)
    for row, yy in enumerate(range(y, y + h, tile // 2)):
        offset = (row % 2) * tile // 2
        for xx in range(x - offset, x + w, tile):
            tone = shade(fill, [-0.05, 0.0, 0.05, -0.1][r(4)])
            c.rect(max(x, xx), yy, min(tile, x + w - max(x, xx)), tile // 2, fill=tone)
            c.rect(max(x, xx), yy, min(tile, x + w - max(x, xx)), 1, fill=shade(fill, 0.2))
            c.rect(max(x, xx), yy + tile // 2 - 1, min(tile, x + w - max(x, xx)), 1, fill=shade(fill, -0.35))
            if x <= xx < x + w:
                c.rect(xx, yy, 1, tile // 2, fill=shade(fill, -0.35))
            if r(9) == 0:
                c.line([(xx + 3, yy + 2), (xx + 7, yy + 5), (xx + 10, yy + 4)], shade(fill, -0.3))


def brazier(c, x, base, frame=0):
    """A standing iron bowl of fire that lights the floor round it; `frame` moves the flames."""
    halo(c, x, base - 22, 46, 34, "orange", 70)
    c.rect(x - 1, base - 14, 3, 14, fill="slate")
    c.rect(x - 5, base - 2, 11, 2, fill="slate")
    c.polygon([(x - 8, base - 20), (x + 8, base - 20), (x + 5, base - 14), (x - 5, base - 14)], fill="grey", line="ink")
    flick = (0, 2, -1)[frame % 3]
    c.polygon([(x - 6, base - 20), (x - 2 + flick, base - 34), (x, base - 26), (x + 3 - flick, base - 36), (x + 6, base - 20)],
              fill="orange")
    c.polygon([(x - 3, base - 20), (x + flick, base - 30), (x + 3, base - 20)], fill="yellow")


def banner(c, x, y, w, h, fill="red", mark="yellow"):
    """A hanging banner with a fringe and a round device, its folds in two tones."""
    c.rect(x - 2, y - 2, w + 4, 2, fill="umber")
    c.rect(x, y, w, h, fill=fill)
    for k in range(0, w, 4):
        c.rect(x + k + 2, y, 1, h, fill=shade(fill, -0.2))
    c.rect(x, y, 1, h, fill=shade(fill, 0.25))
    c.polygon([(x, y + h), (x + w // 2, y + h + w // 3), (x + w, y + h)], fill=fill)
    c.ellipse(x + w // 2 - w // 4, y + h // 3, w // 2, w // 2, fill=mark, line=shade(mark, -0.4))


def arch_window(c, x, y, w, h, sky=("night", "plum"), seed=1):
    """A tall arched window in a wall: a stone surround, the night sky with stars behind it."""
    c.ellipse(x - 3, y - 3, w + 6, w + 6, fill="slate")
    c.rect(x - 3, y + w // 2, w + 6, h - w // 2 + 3, fill="slate")
    gradient(c, x, y + w // 2, w, h - w // 2, list(sky))
    c.ellipse(x, y, w, w, fill=sky[0])
    stars(c, x + 1, y + 2, w - 2, h // 2, seed, w // 3)
    c.rect(x + w // 2, y, 1, h, fill="slate")
    c.rect(x, y + h // 2, w, 1, fill="slate")


def cast(c, spec):
    """The people a scene shows, each a catalogue look the build resolved: `at` is the left of the
    figure and the line its feet stand on."""
    for member in spec.get("cast", []):
        x, base = member["at"]
        sprite = art_sprites.person_frame(member["look"], member.get("facing", 1), member.get("pose", 1))
        place(c, sprite, x, base)


def hall_wall(c, y, h, frame=0, seed=4):
    """The back wall of the tower's top hall: dressed stone, arched windows on the night between
    red banners, a dark line where it meets the floor."""
    stone = "slate"
    c.rect(0, y, c.w, h, fill=shade(stone, 0.05))
    for row, yy in enumerate(range(y, y + h, 8)):
        off = (row % 2) * 12
        for xx in range(-off, c.w, 24):
            c.rect(xx, yy, 24, 8, line=shade(stone, -0.3))
            c.rect(xx + 1, yy + 1, 22, 1, fill=shade(stone, 0.18))
    step = c.w // 4
    for k in range(4):
        x = k * step + step // 2
        arch_window(c, x - 9, y + 8, 18, h - 18, seed=seed + k)
        if k < 3:
            banner(c, x + step // 2 - 7, y + 4, 14, h // 2, "red")
    c.rect(0, y + h - 3, c.w, 3, fill=shade(stone, -0.5))


def pillar(c, x, y, w, h, stone="grey"):
    """A square stone pillar: lit left face, shaded right, a capital and a base block."""
    c.rect(x, y, w, h, fill=stone)
    c.rect(x, y, w // 3, h, fill=shade(stone, 0.15))
    c.rect(x + w * 2 // 3, y, w - w * 2 // 3, h, fill=shade(stone, -0.2))
    for yy in range(y + 10, y + h - 8, 12):
        c.rect(x, yy, w, 1, fill=shade(stone, -0.35))
    c.rect(x - 2, y, w + 4, 6, fill=shade(stone, 0.1), line="ink")
    c.rect(x - 2, y + h - 6, w + 4, 6, fill=shade(stone, -0.1), line="ink")
    c.rect(x - 1, y, 1, h, fill="ink")
    c.rect(x + w, y, 1, h, fill="ink")


def pit(c, cx, cy, rx, ry, fill="grey"):
    """A hole broken into a flagstone floor: a ring of chipped stones lit on their upper left
    edges, earth on the inner wall, black depth, a few crumbs round the rim."""
    r = rng(cx * 7 + cy)
    c.ellipse(cx - rx - 3, cy - ry - 2, 2 * rx + 6, 2 * ry + 5, fill=(16, 14, 30, 90))
    for k in range(14):
        a = 2 * math.pi * k / 14
        sx, sy = cx + int(math.cos(a) * rx), cy + int(math.sin(a) * ry)
        s = 5 + r(3)
        tone = shade(fill, 0.15 if math.cos(a) + math.sin(a) < 0 else -0.15)
        c.rect(sx - s // 2, sy - s // 3, s, s * 2 // 3, fill=tone, line=shade(fill, -0.45))
    c.ellipse(cx - rx + 2, cy - ry + 1, 2 * rx - 4, 2 * ry - 2, fill="umber")
    c.ellipse(cx - rx + 4, cy - ry + 4, 2 * rx - 8, 2 * ry - 5, fill=shade("umber", -0.5))
    c.ellipse(cx - rx + 7, cy - ry + 7, 2 * rx - 14, 2 * ry - 10, fill="black")
    for _ in range(6):
        a = r(360) * math.pi / 180
        c.pixel(cx + int(math.cos(a) * (rx + 4 + r(4))), cy + int(math.sin(a) * (ry + 3 + r(3))), shade("umber", 0.2))


def knight_statue(c, x, y, w, h, facing="right"):
    """A stone knight on a plinth, lit from the upper left: helmet with a slit, shield on the
    arm towards the room, a sword held point down before it."""
    stone, lit, dark = "silver", shade("silver", 0.25), shade("silver", -0.35)
    plinth_h = h // 5
    c.rect(x + 1, y + h - plinth_h, w - 2, plinth_h, fill="grey", line="ink")
    c.rect(x + 2, y + h - plinth_h + 1, w - 4, 2, fill=shade("grey", 0.25))
    body_top, body_bottom = y + h // 4, y + h - plinth_h
    cx = x + w // 2
    c.rect(cx - 6, body_top, 12, body_bottom - body_top, fill=stone, line="ink")
    c.rect(cx - 5, body_top + 1, 3, body_bottom - body_top - 2, fill=lit)
    c.rect(cx + 3, body_top + 1, 2, body_bottom - body_top - 2, fill=dark)
    c.rect(cx - 4, body_bottom - 8, 3, 8, fill=dark)
    c.rect(cx + 1, body_bottom - 8, 3, 8, fill=dark)
    c.ellipse(cx - 6, y + 2, 12, 13, fill=stone, line="ink")
    c.rect(cx - 4, y + 3, 3, 4, fill=lit)
    c.rect(cx - 3, y + 8, 7, 1, fill="ink")
    c.polygon([(cx - 1, y - 1), (cx + 1, y - 1), (cx + 3, y + 4), (cx - 3, y + 4)], fill="red", line="ink")
    side = 1 if facing == "right" else -1
    sx = cx + side * 5 - (4 if side < 0 else 0)
    c.rect(sx, body_top + 3, 5, 12, fill=shade("silver", -0.15), line="ink")
    c.rect(sx + 1, body_top + 5, 3, 1, fill="red")
    bx = cx - side * 3
    c.rect(bx, body_top + 4, 1, body_bottom - body_top - 6, fill="white")
    c.rect(bx - 2, body_top + 4, 5, 1, fill="yellow")


def hall_floor(c, x, y, w, h, carpet_x=None, carpet_w=32):
    """The hall's flagstones with a red runner down the middle, its border and worn centre."""
    stone_floor(c, x, y, w, h, "grey", seed=23, tile=32)
    if carpet_x is not None:
        c.rect(carpet_x, y, carpet_w, h, fill="red")
        c.rect(carpet_x + 2, y, 2, h, fill="yellow")
        c.rect(carpet_x + carpet_w - 4, y, 2, h, fill="yellow")
        c.rect(carpet_x + 6, y, carpet_w - 12, h, fill=shade("red", -0.12))
        for yy in range(y + 8, y + h, 16):
            c.rect(carpet_x + carpet_w // 2 - 2, yy, 4, 4, fill=shade("red", 0.2))


def dragon_peering(c, frame, body="red"):
    """The father dragon leaning over the top of the screen to look down: only the lower half of
    the picture shows, so it holds the whole head (horns, brows, eyes, snout and teeth) and the
    front claws gripping the edge; the neck and the beating wings fill the hidden upper half and
    reach down at the sides. Light from the upper left; `frame` beats the wings and breathes."""
    w, h = c.w, c.h
    u = w / 160
    cx = w // 2

    def p(v):
        return int(round(v * u))

    dark, mid, light, belly = shade(body, -0.4), shade(body, -0.18), shade(body, 0.25), "yellow"
    beat = {1: 0, 2: -6, 3: 5}.get(frame, 0)
    for side in (-1, 1):
        root = (cx + side * p(20), p(30))
        tips = [(cx + side * p(78), p(10 + beat)), (cx + side * p(74), p(44 + beat // 2)), (cx + side * p(58), p(70))]
        c.polygon([root] + tips + [(cx + side * p(28), p(62))], fill=mid, line="ink")
        for tip in tips:
            c.line([root, tip], dark, 2)
        c.polygon([tips[1], tips[2], (cx + side * p(40), p(58))], fill=dark)
    c.ellipse(cx - p(20), 0, p(40), p(70), fill=body, line="ink")      # the neck coming down
    c.rect(cx - p(8), p(4), p(16), p(52), fill=belly)
    for y in range(p(8), p(56), p(6)):
        c.rect(cx - p(8), y, p(16), 1, fill=shade(belly, -0.25))
    for side in (-1, 1):                                               # horns, swept back
        base_x = cx + side * p(18)
        c.polygon([(base_x, p(70)), (cx + side * p(40), p(52)), (cx + side * p(30), p(72))], fill="paper", line="ink")
        c.line([(base_x + side, p(69)), (cx + side * p(38), p(54))], "white")
    c.ellipse(cx - p(30), p(62), p(60), p(40), fill=body, line="ink")  # the skull
    c.ellipse(cx - p(26), p(64), p(24), p(14), fill=light)             # lit upper left
    c.ellipse(cx - p(22), p(84), p(44), p(26), fill=mid, line="ink")   # the snout
    c.ellipse(cx - p(18), p(86), p(20), p(8), fill=shade(body, 0.12))
    breath = 1 if frame == 2 else 0
    for side in (-1, 1):
        ex = cx + side * p(13) - p(5)
        c.ellipse(ex, p(74), p(10), p(8), fill="yellow", line="ink")   # eyes, slit pupils
        c.rect(ex + p(4), p(75), max(1, p(2)), p(6), fill="ink")
        c.line([(cx + side * p(4), p(72)), (cx + side * p(22), p(70))], "ink", 2)
        c.rect(cx + side * p(8) - p(2), p(90) + breath, p(4), p(3), fill="ink")  # nostrils
    mouth = p(104)
    c.rect(cx - p(16), mouth, p(32), p(5), fill="ink")
    for k in range(5):
        x = cx - p(15) + k * p(7)
        c.polygon([(x, mouth), (x + p(4), mouth), (x + p(2), mouth + p(4))], fill="white")
    for side in (-1, 1):                                               # claws over the edge
        fx = cx + side * p(50)
        c.ellipse(fx - p(12), p(96), p(24), p(18), fill=body, line="ink")
        c.ellipse(fx - p(10), p(97), p(12), p(7), fill=light)
        for k in range(3):
            x = fx - p(9) + k * p(8)
            c.polygon([(x, p(110)), (x + p(5), p(110)), (x + p(3), h - 1)], fill="paper", line="ink")


def dragon_flying(c, body="red"):
    """The father dragon in flight seen from above, head at the top and tail at the bottom, wings
    spread wide: turned a quarter to the left it swoops leftwards across the screen."""
    w, h = c.w, c.h
    cx = w // 2
    u = min(w / 160, h / 120)

    def p(v):
        return int(round(v * u))

    dark, mid, light = shade(body, -0.4), shade(body, -0.18), shade(body, 0.25)
    for side in (-1, 1):
        root = (cx + side * p(10), h // 2 - p(12))
        tips = [(cx + side * p(78), h // 2 - p(40)), (cx + side * p(76), h // 2 - p(4)), (cx + side * p(52), h // 2 + p(16))]
        c.polygon([root] + tips + [(cx + side * p(12), h // 2 + p(10))], fill=mid, line="ink")
        for tip in tips:
            c.line([root, tip], dark, 2)
    c.polygon([(cx - p(6), h // 2 + p(16)), (cx + p(6), h // 2 + p(16)), (cx + p(2), h - p(10)), (cx + p(10), h - 2),
               (cx - p(2), h - p(8)), (cx - p(4), h // 2 + p(26))], fill=body, line="ink")   # the tail
    c.ellipse(cx - p(12), h // 2 - p(24), p(24), p(44), fill=body, line="ink")
    c.ellipse(cx - p(10), h // 2 - p(22), p(10), p(30), fill=light)
    c.ellipse(cx - p(10), p(8), p(20), p(26), fill=body, line="ink")   # the head, looking ahead
    for side in (-1, 1):
        c.polygon([(cx + side * p(6), p(12)), (cx + side * p(14), 0), (cx + side * p(10), p(14))], fill="paper", line="ink")
        c.rect(cx + side * p(5) - p(2), p(16), p(4), p(3), fill="yellow")
    c.rect(cx - p(4), p(30), p(8), p(3), fill=dark)


def small_dragon(c, frame, body="green"):
    """A young dragon, whole in the lower half of its picture (the half that shows at first),
    flapping with the frame: head, little wings, belly and tail."""
    w, h = c.w, c.h
    cx, cy = w // 2, h * 3 // 4
    dark, light = shade(body, -0.35), shade(body, 0.3)
    flap = {1: 0, 2: -3, 3: 2}.get(frame, 0)
    for side in (-1, 1):
        c.polygon([(cx + side * 4, cy - 2), (cx + side * 16, cy - 8 + flap), (cx + side * 13, cy + 2)], fill=dark, line="ink")
    c.ellipse(cx - 6, cy - 4, 12, 12, fill=body, line="ink")
    c.ellipse(cx - 3, cy, 6, 6, fill="yellow")
    c.ellipse(cx - 7, cy - 9, 14, 10, fill=body, line="ink")
    c.ellipse(cx - 6, cy - 8, 6, 4, fill=light)
    for side in (-1, 1):
        c.polygon([(cx + side * 3, cy - 8), (cx + side * 6, cy - 12), (cx + side * 6, cy - 7)], fill="paper", line="ink")
        c.rect(cx + side * 3 - 1, cy - 6, 2, 2, fill="ink")
    c.line([(cx + 5, cy + 6), (cx + 11, cy + 8)], body, 2)


def broken_tower(c, cx, base, width, top, seed=8):
    """The tower after the world broke: its lower storeys standing dark, the top sheared off at
    a slant with jagged stones, blocks tumbling down beside it, cracks glowing red."""
    r = rng(seed)
    # Drawn on a sheet of its own, so that the break cut out of it shows the sky behind.
    standing = Canvas(c.w, c.h)
    tower(standing, cx, base, width, top, 18, lit=0, roof=False, door=True)
    jag = [(cx - width // 2 - 2, top - 2)]
    for k in range(0, width + 5, 5):
        jag.append((cx - width // 2 + k, top + 6 + (k * 3) // 4 + (r(6) if k % 10 else 0)))
    jag.append((cx + width // 2 + 3, top - 2))
    standing.polygon(jag, fill=(0, 0, 0, 0))
    standing.line(jag[1:-1], shade("grey", -0.5), 2)
    c.img.alpha_composite(standing.img)
    for k in range(9):
        s = 4 + r(7)
        x = cx - width + r(2 * width)
        y = top - 60 + r(80)
        c.rect(x, y, s, s - 1, fill=shade("grey", -0.1 if k % 2 else -0.3), line="ink")
    for k in range(4):
        x = cx - width // 3 + r(2 * width // 3)
        y = top + 20 + r(base - top - 40)
        pts = [(x, y)]
        for _ in range(4):
            x += r(5) - 2
            y += 4 + r(4)
            pts.append((x, y))
        c.line(pts, "orange")
        halo(c, x, y, 6, 6, "red", 60, 2)


def cottage(c, x, base, w, h, roof="red", wall="paper"):
    """A village house: plastered walls lit on the left, a tiled roof, a door and a lit window."""
    c.rect(x, base - h, w, h, fill=wall, line="ink")
    c.rect(x + w * 2 // 3, base - h + 1, w - w * 2 // 3 - 1, h - 2, fill=shade(wall, -0.15))
    c.polygon([(x - 4, base - h + 1), (x + w // 2, base - h - h * 2 // 3), (x + w + 4, base - h + 1)], fill=roof, line="ink")
    c.line([(x - 3, base - h), (x + w // 2, base - h - h * 2 // 3 + 1)], shade(roof, 0.3))
    c.rect(x + w // 2 - 4, base - 12, 8, 12, fill="brown", line="ink")
    c.rect(x + 4, base - h + 6, 7, 6, fill="yellow", line="ink")


def campfire(c, x, base, frame=0):
    """Logs crossed on the ground with a fire that lights a warm circle round it."""
    halo(c, x, base - 6, 40, 22, "orange", 80)
    c.line([(x - 8, base), (x + 8, base - 3)], "umber", 3)
    c.line([(x - 8, base - 3), (x + 8, base)], "brown", 3)
    flick = (0, 2, -1)[frame % 3]
    c.polygon([(x - 6, base - 2), (x - 2 + flick, base - 16), (x, base - 9), (x + 3 - flick, base - 18), (x + 6, base - 2)],
              fill="orange")
    c.polygon([(x - 3, base - 2), (x + flick, base - 11), (x + 3, base - 2)], fill="yellow")


def scene(c, step, where):
    """A prologue backdrop by name; the page's own steps then place the people on it."""
    name = step.get("name")
    painter = SCENES.get(name)
    if painter is None:
        raise SourceError(f"{where}: scene '{name}' is unknown (scenes: {', '.join(sorted(SCENES))})")
    painter(c)


def _village(c):
    W, H = c.w, c.h
    gradient(c, 0, 0, W, H * 2 // 3, ["sky", mix("sky", "cyan", 0.5), mix("cyan", "paper", 0.5)])
    cloud(c, 60, 26, 56)
    cloud(c, 190, 40, 40)
    range_of_hills(c, H * 2 // 3 - 6, 20, mix("green", "sky", 0.45), 4)
    for x, w, roof in ((14, 40, "red"), (176, 48, "blue"), (64, 30, "orange")):
        cottage(c, x, H * 2 // 3 + 8, w, 26, roof)
    gradient(c, 0, H * 2 // 3 + 8, W, H // 3, ["green", shade("green", -0.2)])
    c.polygon([(W // 2 - 20, H * 2 // 3 + 8), (W // 2 + 20, H * 2 // 3 + 8), (W // 2 + 50, H), (W // 2 - 50, H)],
              fill=shade("tan", -0.1))


def _battle(c):
    W, H = c.w, c.h
    gradient(c, 0, 0, W, H * 2 // 3, [mix("sky", "blue", 0.4), "sky", mix("sky", "paper", 0.5)])
    range_of_hills(c, H * 2 // 3 - 4, 30, mix("teal", "sky", 0.4), 8, jag=1.5)
    for x in (20, 36, 210, 224):
        pine(c, x, H * 2 // 3 + 6, 34, mix("teal", "green", 0.4))
    gradient(c, 0, H * 2 // 3, W, H // 3, [shade("green", 0.05), shade("green", -0.25)])
    r = rng(3)
    for _ in range(60):
        c.pixel(r(W), H * 2 // 3 + 2 + r(H // 3 - 2), shade("lime", 0.1))


def _night_camp(c):
    W, H = c.w, c.h
    gradient(c, 0, 0, W, H * 2 // 3, ["ink", "night", mix("night", "plum", 0.5)])
    stars(c, 0, 0, W, H // 2, 5, 40)
    moon(c, 40, 34, 10)
    range_of_hills(c, H * 2 // 3 - 2, 22, shade("teal", -0.55), 2)
    gradient(c, 0, H * 2 // 3, W, H // 3, [shade("green", -0.6), shade("teal", -0.7)])
    campfire(c, W // 2 + 34, H * 2 // 3 + 34)


def _tower_dusk(c):
    W, H = c.w, c.h
    base = H - 22
    gradient(c, 0, 0, W, base, ["night", "plum", mix("plum", "orange", 0.6), "orange"])
    stars(c, 0, 0, W, H // 3, 9, 20)
    range_of_hills(c, base - 6, 26, shade("plum", -0.35), 5, jag=1.3)
    tower(c, W // 2, base, 40, 40, 12, lit=12)
    gradient(c, 0, base, W, H - base, [shade("green", -0.5), shade("teal", -0.6)])


def _tower_top(c):
    W, H = c.w, c.h
    gradient(c, 0, 0, W, H, ["ink", shade("plum", -0.4), "plum"])
    stars(c, 0, 0, W, H, 14, 30)
    monster_shadow(c, W // 2, 64, 88)
    tower(c, W // 2, H + 40, 56, 96, 6, lit=6, door=False)


def _entrance(c):
    W, H = c.w, c.h
    c.rect(0, 0, W, H, fill=shade("slate", -0.3))
    for row, y in enumerate(range(0, H // 2, 10)):
        off = (row % 2) * 10
        for x in range(-off, W, 20):
            c.rect(x, y, 20, 10, line=shade("slate", -0.6), fill=shade("slate", -0.15 - 0.04 * ((x + y) // 10 % 3)))
    stone_floor(c, 0, H // 2, W, H - H // 2, "grey", seed=2)
    brazier(c, 24, H // 2 + 6)
    brazier(c, W - 24, H // 2 + 6)
    c.rect(W // 2 - 18, H // 2 - 44, 36, 44, fill="ink", line="slate")
    for k in range(4):
        c.rect(W // 2 - 16 + k * 2, H // 2 - 10 - k * 10, 32 - k * 4, 10, fill=shade("grey", -0.1 * k), line="ink")


SCENES = {"village": _village, "battle": _battle, "night_camp": _night_camp, "tower_dusk": _tower_dusk,
          "tower_top": _tower_top, "entrance": _entrance}


def page_frame(c):
    """The prologue's picture frame: a dark outer line, a warm gilt moulding lit on its top and
    left edges, so each page stands out from the night behind it."""
    c.rect(0, 0, c.w, c.h, line="ink")
    c.rect(1, 1, c.w - 2, c.h - 2, line="yellow")
    c.rect(2, 2, c.w - 4, c.h - 4, line="orange")
    c.rect(3, 3, c.w - 6, c.h - 6, line=shade("orange", -0.45))
    c.rect(1, 1, c.w - 2, 1, fill=shade("yellow", 0.4))
    c.rect(1, 1, 1, c.h - 2, fill=shade("yellow", 0.4))
