"""The drawings of the tile sets' pieces and of the banked water, grass and chasm.

Every material is a ramp of four hue-shifted tones, darkest (cool) to lightest
(warm): 0 the gaps and shadows, 1 the shaded side, 2 the face, 3 the lit edge.
Light falls from the top left: top and left edges take tone 3, bottom and
right edges tone 1. A piece's open sides (a mask: 1 north, 2 east, 4 south,
8 west) are the sides where its material ends: a rug's border and fringe, a
wall's capstone, a pool's bank.
"""
import math

from pixels import Canvas, rng

# The eight directions a light can stand in from a lit cell, and the cell itself (index 8).
AROUND = ((-1, -1), (-1, 0), (-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (0, 0))

TILE = 32
N, E, S, W = 1, 2, 4, 8

RAMPS = {
    "keep_stone": [(44, 48, 72), (74, 84, 112), (98, 110, 136), (140, 146, 150)],
    "keep_block": [(30, 32, 50), (56, 60, 86), (80, 86, 112), (120, 120, 130)],
    "keep_face": [(34, 36, 56), (66, 72, 100), (90, 96, 122), (126, 128, 138)],
    "keep_planks": [(52, 32, 34), (92, 58, 42), (124, 84, 54), (164, 120, 76)],
    "red_cloth": [(92, 26, 52), (146, 42, 64), (188, 72, 78), (222, 118, 98)],
    "gold": [(120, 76, 34), (184, 130, 52), (226, 180, 82), (252, 226, 150)],
    "moss": [(34, 70, 56), (56, 106, 66), (92, 140, 72), (140, 170, 90)],
    "manor_tile": [(110, 76, 66), (176, 136, 106), (218, 196, 160), (240, 228, 198)],
    "manor_plaster": [(62, 40, 48), (104, 70, 70), (138, 100, 88), (176, 140, 112)],
    "wallpaper": [(28, 54, 56), (44, 82, 72), (62, 108, 86), (106, 148, 108)],
    "honey_wood": [(84, 44, 34), (136, 80, 48), (178, 118, 66), (216, 164, 98)],
    "wainscot": [(56, 30, 30), (92, 54, 42), (124, 78, 54), (162, 112, 76)],
    "navy_cloth": [(28, 30, 74), (44, 56, 122), (66, 86, 160), (112, 132, 190)],
    "cream": [(150, 128, 104), (196, 176, 140), (228, 214, 178), (248, 240, 214)],
    "marble": [(104, 110, 142), (150, 156, 180), (196, 198, 212), (234, 230, 224)],
    "hall_block": [(70, 74, 104), (108, 114, 140), (144, 148, 168), (182, 182, 190)],
    "hall_face": [(84, 88, 120), (124, 128, 156), (160, 164, 184), (204, 202, 206)],
    "pale_oak": [(100, 70, 62), (150, 114, 84), (190, 154, 110), (224, 196, 148)],
    "teal_cloth": [(18, 56, 72), (30, 92, 104), (50, 128, 130), (96, 170, 156)],
    "violet_cloth": [(54, 28, 78), (88, 46, 114), (124, 74, 146), (168, 118, 172)],
    "obsidian": [(20, 14, 34), (40, 28, 60), (60, 44, 86), (92, 74, 114)],
    "dark_block": [(16, 12, 28), (34, 24, 52), (54, 40, 78), (84, 66, 104)],
    "dark_face": [(24, 18, 40), (46, 34, 70), (66, 50, 94), (98, 80, 122)],
    "ebony": [(30, 20, 28), (52, 34, 42), (76, 52, 58), (108, 80, 78)],
    "crimson_cloth": [(76, 14, 38), (126, 26, 50), (172, 50, 62), (214, 96, 86)],
    "water": [(18, 30, 82), (32, 62, 140), (52, 112, 196), (132, 206, 236)],
    "grass": [(24, 70, 58), (40, 110, 64), (76, 150, 70), (150, 196, 92)],
    "rock": [(22, 18, 30), (58, 50, 62), (90, 80, 86), (130, 118, 112)],
    "glass": [(34, 60, 120), (60, 118, 196), (120, 186, 232), (220, 240, 246)],
    "flame": [(168, 50, 40), (236, 120, 60), (252, 196, 96), (255, 244, 190)],
}
GLOW = (255, 196, 112)


def ramp(name):
    if name not in RAMPS:
        raise KeyError(f"ramp '{name}' is unknown (ramps: {', '.join(sorted(RAMPS))})")
    return RAMPS[name]


def _lit_block(c, x, y, w, h, t, gap=True):
    """A block of a ramp: face, lit top-left edges, shaded bottom-right edges, a dark gap."""
    c.rect(x, y, w, h, fill=t[2])
    c.rect(x, y, w, 1, fill=t[3])
    c.rect(x, y, 1, h, fill=t[3])
    c.rect(x, y + h - 1, w, 1, fill=t[1])
    c.rect(x + w - 1, y, 1, h, fill=t[1])
    if gap:
        c.rect(x + w - 1, y + h - 1, 1, 1, fill=t[0])


def _speckle(c, r, t, count, x=0, y=0, w=TILE, h=TILE):
    for _ in range(count):
        px, py = x + 1 + r(max(1, w - 3)), y + 1 + r(max(1, h - 3))
        c.rect(px, py, 2, 1, fill=t[1] if r(2) else t[3])


# --- floors --------------------------------------------------------------------

def _flagstone(c, t, r, variant):
    """Flagstones of uneven widths in three courses; each variant lays them out differently
    so that neighbouring cells do not repeat."""
    c.rect(0, 0, TILE, TILE, fill=t[0])
    layouts = (((0, 11, 0), (11, 10, 9), (21, 11, 4)), ((0, 10, 6), (10, 12, 1), (22, 10, 10)),
               ((0, 12, 3), (12, 9, 12), (21, 11, 7)), ((0, 11, 10), (11, 11, 5), (22, 10, 0)))
    widths = ((13, 11, 14, 12), (15, 10, 12, 13), (11, 14, 12, 15), (12, 13, 15, 10))[variant % 4]
    for y, h, off in layouts[variant % 4]:
        x = -off
        k = 0
        while x < TILE:
            w = widths[(k + y) % 4]
            _lit_block(c, x, y, w, h, t)
            k += 1
            x += w
    _speckle(c, r, t, 5)
    if variant == 1:
        c.line([(6, 3), (9, 7), (8, 10), (12, 14), (13, 18)], t[0])
        c.pixel(9, 8, t[3])
    elif variant == 2:
        m = ramp("moss")
        for x, y in ((12, 10), (25, 20), (3, 21)):
            c.rect(x, y, 4, 1, fill=m[1])
            c.rect(x + 1, y - 1, 2, 1, fill=m[2])
            c.pixel(x + 1, y + 1, m[0])
    elif variant == 3:
        c.rect(14, 12, 12, 8, fill=t[1])
        c.rect(14, 12, 12, 1, fill=t[2])
        c.rect(16, 15, 3, 1, fill=t[0])


def _chequer(c, t, r, variant):
    """Square tiles set on the diagonal: light and dark alternating, a thin grout."""
    for y in range(TILE):
        for x in range(TILE):
            u, v = (x + y) % 32, (x - y) % 32
            dark = (u < 16) != (v < 16)
            edge = u in (0, 16) or v in (0, 16)
            col = t[0] if edge else (t[1] if dark else t[2])
            if not edge and not dark and (u in (1, 17) or v in (1, 17)):
                col = t[3]
            c.pixel(x, y, col)
    if variant == 1:
        c.line([(20, 6), (23, 10), (22, 13)], t[0])
    elif variant == 2:
        c.rect(5, 20, 5, 2, fill=t[1])
        c.rect(6, 22, 3, 1, fill=t[1])
    elif variant == 3:
        # A chipped corner on one light tile.
        c.polygon([(13, 3), (17, 3), (15, 6)], fill=t[1])


def _marble(c, t, r, variant):
    """Large polished slabs in a chequer of two stones, veined, with a bright sheen."""
    for k, (x, y) in enumerate(((0, 0), (16, 0), (0, 16), (16, 16))):
        light = k in (0, 3)
        base = (t[2], t[3]) if light else (t[1], t[2])
        c.rect(x, y, 16, 16, fill=base[0])
        c.rect(x, y, 16, 1, fill=base[1])
        c.rect(x, y, 1, 16, fill=base[1])
        c.rect(x, y + 15, 16, 1, fill=t[0])
        c.rect(x + 15, y, 1, 16, fill=t[0])
        if (k + variant) % 2 == 0:
            vy = y + 2 + r(6)
            c.line([(x + 2, vy), (x + 6, vy + 2), (x + 9, vy + 6), (x + 13, vy + 7)], t[1] if light else t[0])
    if variant == 1:
        c.rect(3, 3, 2, 1, fill=(255, 255, 255))
        c.rect(4, 4, 1, 1, fill=(255, 255, 255))
    elif variant == 2:
        # A small dark stone set where the four slabs meet.
        c.rect(13, 13, 6, 6, fill=t[0])
        c.rect(14, 14, 4, 4, fill=t[1])
        c.rect(14, 14, 2, 1, fill=t[2])
    elif variant == 3:
        c.line([(20, 18), (24, 22), (23, 27), (28, 30)], t[0])


def _inlay(c, t, r, variant):
    """Dark polished slabs, each with a sunk centre; a gold stud where four slabs meet."""
    g = ramp("gold")
    for x, y in ((0, 0), (16, 0), (0, 16), (16, 16)):
        _lit_block(c, x, y, 16, 16, t)
        c.rect(x + 3, y + 3, 10, 10, fill=t[1])
        c.rect(x + 4, y + 4, 8, 8, fill=t[2])
    c.rect(0, 15, TILE, 1, fill=t[0])
    c.rect(15, 0, 1, TILE, fill=t[0])
    c.rect(14, 14, 3, 3, fill=g[1])
    c.pixel(14, 14, g[3])
    if variant == 1:
        # A gold star let into one slab.
        c.rect(23, 20, 1, 7, fill=g[1])
        c.rect(20, 23, 7, 1, fill=g[1])
        c.pixel(23, 23, g[3])
    elif variant == 2:
        c.line([(18, 20), (22, 24), (21, 29)], t[0])
        c.line([(19, 20), (23, 24)], t[3])
    elif variant == 3:
        c.rect(4, 4, 8, 8, fill=t[1])


def _planks(c, t, r, variant, wide=False):
    """Boards running across, each with grain, staggered joints and a dark gap between."""
    h = 8 if wide else 6
    y = 0
    k = 0
    while y < TILE:
        tone = t if (k + variant) % 3 else [t[0], t[1], t[1], t[2]]
        c.rect(0, y, TILE, h, fill=tone[2])
        c.rect(0, y, TILE, 1, fill=tone[3])
        c.rect(0, y + h - 1, TILE, 1, fill=t[0])
        joint = (7 + k * 13 + variant * 9) % 28 + 2
        c.rect(joint, y, 1, h, fill=t[0])
        c.pixel(joint + 1, y + 1, tone[3])
        gx = (joint + 9) % 26 + 3
        c.rect(gx, y + h // 2, 6, 1, fill=tone[1])
        y += h
        k += 1
    if variant == 1:
        c.ellipse(18, 9, 4, 3, fill=t[1])
        c.pixel(19, 10, t[0])
    elif variant == 2:
        c.rect(5, 2 + h, 10, 1, fill=t[3])
    elif variant == 3:
        c.rect(22, 2 * h + 2, 2, 1, fill=t[0])
        c.rect(8, 3 * h + 3, 2, 1, fill=t[0])


FLOOR_PATTERNS = {"flagstone": _flagstone, "chequer": _chequer, "marble": _marble, "inlay": _inlay,
                  "planks": _planks, "wide_planks": lambda c, t, r, v: _planks(c, t, r, v, wide=True)}


def _light_pool(c, where):
    """Warm light dithered over the floor, brightest towards the light at `where` (an
    AROUND index: the light's direction from this cell, 8 for a light standing on it)."""
    dr, dc = AROUND[where]
    cx, cy = 16 + dc * 30, 16 + dr * 30
    reach = 34 if where == 8 else 40
    pool = Canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            d = math.hypot(x - cx, y - cy) / reach
            if d < 0.5:
                a = 92
            elif d < 0.75:
                a = 62
            elif d < 1.0:
                a = 62 if (x + y) % 2 == 0 else 0
            else:
                continue
            if a:
                pool.pixel(x, y, GLOW + (a,))
    c.paste(pool, 0, 0)


def floor(spec, seed):
    pattern = spec.get("pattern", "flagstone")
    if pattern not in FLOOR_PATTERNS:
        raise KeyError(f"pattern '{pattern}' is unknown (patterns: {', '.join(sorted(FLOOR_PATTERNS))})")
    c = Canvas(TILE, TILE)
    FLOOR_PATTERNS[pattern](c, ramp(spec["ramp"]), rng(seed), spec.get("variant", 0))
    if "light" in spec:
        _light_pool(c, spec["light"])
    return c


# --- walls ---------------------------------------------------------------------

def wall(spec, seed):
    """The top of the wall mass seen from above: small blocks, and a capstone with a lit edge
    and a shadowed drop where the wall ends (its open sides)."""
    t = ramp(spec["ramp"])
    trim = ramp(spec.get("trim", spec["ramp"]))
    c = Canvas(TILE, TILE, fill=t[0])
    for y in range(0, TILE, 8):
        off = 0 if (y // 8) % 2 == 0 else 5
        for x in range(-off, TILE, 10):
            _lit_block(c, x, y, 10, 8, t)
    mask = spec["open"]
    if mask & S:
        c.rect(0, 25, TILE, 5, fill=trim[2])
        c.rect(0, 25, TILE, 1, fill=trim[3])
        c.rect(0, 29, TILE, 1, fill=trim[1])
        c.rect(0, 30, TILE, 2, fill=t[0])
    if mask & N:
        c.rect(0, 0, TILE, 4, fill=trim[2])
        c.rect(0, 0, TILE, 1, fill=trim[3])
        c.rect(0, 4, TILE, 1, fill=t[0])
    if mask & E:
        c.rect(26, 0, 4, TILE, fill=trim[2])
        c.rect(26, 0, 1, TILE, fill=trim[3])
        c.rect(30, 0, 2, TILE, fill=t[0])
    if mask & W:
        c.rect(0, 0, 2, TILE, fill=t[0])
        c.rect(2, 0, 4, TILE, fill=trim[2])
        c.rect(2, 0, 1, TILE, fill=trim[3])
        c.rect(5, 0, 1, TILE, fill=trim[1])
    return c


def _ashlar(c, t, top, bottom, course=6):
    for y in range(top, bottom, course):
        off = 0 if ((y - top) // course) % 2 == 0 else 7
        for x in range(-off, TILE, 14):
            _lit_block(c, x, y, 14, min(course, bottom - y), t)


def _wallpaper(c, t, top, bottom):
    c.rect(0, top, TILE, bottom - top, fill=t[1])
    for x in (0, 16):
        c.rect(x + 7, top, 2, bottom - top, fill=t[2])
    for y in range(top + 2, bottom - 2, 8):
        for x in (0, 16):
            cx = x + 8 + (4 if (y // 8) % 2 else -4) % 16 - 4
            c.rect(cx - 1, y, 3, 3, fill=t[3])
            c.pixel(cx, y + 1, t[2])
    c.rect(0, top, TILE, 1, fill=t[0])


def _panels(c, t, top, bottom):
    c.rect(0, top, TILE, bottom - top, fill=t[1])
    for x in (2, 18):
        c.rect(x, top + 2, 12, bottom - top - 4, fill=t[2])
        c.rect(x, top + 2, 12, 1, fill=t[0])
        c.rect(x, top + 2, 1, bottom - top - 4, fill=t[0])
        c.rect(x + 1, bottom - 3, 11, 1, fill=t[3])
        c.rect(x + 11, top + 3, 1, bottom - top - 5, fill=t[3])


def wallface(spec, seed):
    """The back wall's face: an upper wall (ashlar or wallpaper), a dado (a plinth of stone or
    wainscot panels) and a dark skirting where it meets the floor; its decoration on top."""
    c = Canvas(TILE, TILE)
    upper = ramp(spec["ramp"])
    lower = ramp(spec.get("dado_ramp", spec["ramp"]))
    body = spec.get("body", "ashlar")
    if spec.get("upper"):
        # The upper part of a tall wall: the body all the way down, a cornice on top.
        (_wallpaper if body == "wallpaper" else _ashlar)(c, upper, 0, TILE)
        c.rect(0, 0, TILE, 2, fill=(0, 0, 0, 255))
        c.rect(0, 2, TILE, 1, fill=upper[0])
        _decorate(c, spec)
        return c
    (_wallpaper if body == "wallpaper" else _ashlar)(c, upper, 0, 20)
    if spec.get("dado", "plinth") == "panels":
        _panels(c, lower, 20, 30)
    else:
        c.rect(0, 20, TILE, 10, fill=lower[1])
        for x in range(0, TILE, 16):
            _lit_block(c, x, 20, 16, 10, [lower[0], lower[0], lower[1], lower[2]])
    rail = ramp(spec.get("rail", "gold" if body == "wallpaper" else spec["ramp"]))
    c.rect(0, 19, TILE, 2, fill=rail[2])
    c.rect(0, 19, TILE, 1, fill=rail[3])
    c.rect(0, 30, TILE, 2, fill=upper[0])
    c.rect(0, 0, TILE, 2, fill=(0, 0, 0, 255))
    c.rect(0, 2, TILE, 1, fill=upper[0])
    _decorate(c, spec)
    return c


def _decorate(c, spec):
    decor = spec.get("decor")
    if decor:
        if decor not in DECOR:
            raise KeyError(f"decor '{decor}' is unknown (decorations: {', '.join(sorted(DECOR))})")
        DECOR[decor](c, spec)


def _banner(c, spec):
    cloth = ramp(spec.get("banner", "red_cloth"))
    g = ramp("gold")
    c.rect(7, 3, 18, 2, fill=g[1])
    c.rect(7, 3, 18, 1, fill=g[3])
    c.polygon([(9, 5), (22, 5), (22, 24), (15, 20), (9, 24)], fill=cloth[2])
    c.rect(20, 5, 2, 18, fill=cloth[1])
    c.rect(9, 5, 1, 18, fill=cloth[3])
    c.rect(9, 6, 13, 1, fill=cloth[0])
    c.rect(11, 8, 9, 1, fill=g[2])
    c.polygon([(15, 10), (18, 13), (15, 16), (12, 13)], fill=g[2])
    c.pixel(14, 12, g[3])
    c.line([(9, 24), (15, 20), (22, 24)], cloth[0])


def _slit(c, spec):
    """An arrow slit: a round-headed opening in dressed stone, a sliver of sky, a lit sill."""
    t = ramp(spec["ramp"])
    s = ramp("glass")
    c.rect(11, 6, 10, 14, fill=t[3])
    c.ellipse(11, 2, 10, 9, fill=t[3])
    c.rect(13, 7, 6, 12, fill=t[0])
    c.ellipse(13, 4, 6, 6, fill=t[0])
    c.rect(14, 7, 4, 11, fill=s[1])
    c.ellipse(14, 5, 4, 5, fill=s[2])
    c.rect(14, 7, 1, 10, fill=s[3])
    c.rect(10, 19, 12, 2, fill=t[3])
    c.rect(10, 20, 12, 1, fill=t[1])


def _shield(c, spec):
    m = ramp(spec.get("banner", "red_cloth"))
    g = ramp("gold")
    c.polygon([(9, 5), (23, 5), (23, 12), (16, 19), (9, 12)], fill=m[2], line=g[1])
    c.rect(10, 6, 13, 1, fill=m[3])
    c.rect(15, 6, 2, 11, fill=g[2])
    c.rect(10, 10, 12, 2, fill=g[2])
    c.line([(6, 7), (26, 17)], (150, 156, 170))
    c.line([(26, 7), (6, 17)], (110, 116, 132))


def _crack(c, spec):
    t = ramp(spec["ramp"])
    m = ramp("moss")
    c.line([(20, 3), (18, 8), (21, 12), (17, 17), (19, 22)], t[0])
    c.pixel(19, 9, t[3])
    c.rect(3, 26, 6, 2, fill=m[1])
    c.rect(4, 25, 3, 1, fill=m[2])
    c.rect(24, 28, 5, 2, fill=m[1])


def _window(c, spec):
    """A window with a sky, two panes, a stone sill and curtains drawn aside."""
    s = ramp("glass")
    wood = ramp(spec.get("frame_ramp", "wainscot"))
    cloth = ramp(spec.get("banner", "red_cloth"))
    c.rect(8, 4, 16, 15, fill=wood[0])
    c.rect(9, 5, 14, 13, fill=s[1])
    c.rect(9, 5, 14, 5, fill=s[2])
    c.line([(10, 16), (16, 6)], s[3])
    c.rect(15, 5, 2, 13, fill=wood[2])
    c.rect(9, 11, 14, 1, fill=wood[2])
    c.rect(7, 18, 18, 2, fill=wood[3])
    for x in (4, 23):
        c.rect(x, 3, 5, 18, fill=cloth[2])
        c.rect(x + (3 if x < 16 else 0), 3, 2, 18, fill=cloth[1])
        c.rect(x, 3, 1, 18, fill=cloth[3])
    c.rect(4, 2, 24, 2, fill=ramp("gold")[1])


def _arch(c, spec):
    """A tall arched window of the upper halls, its light falling in."""
    s = ramp("glass")
    t = ramp(spec["ramp"])
    c.rect(10, 8, 12, 14, fill=t[0])
    c.ellipse(10, 3, 12, 12, fill=t[0])
    c.rect(11, 9, 10, 12, fill=s[1])
    c.ellipse(11, 4, 10, 10, fill=s[2])
    c.rect(11, 9, 10, 4, fill=s[2])
    c.rect(15, 4, 2, 17, fill=t[3])
    c.line([(12, 18), (18, 8)], s[3])
    c.rect(9, 21, 14, 2, fill=t[3])


def _stained(c, spec):
    """A stained-glass rose window glowing in the dark wall."""
    t = ramp(spec["ramp"])
    g = ramp("gold")
    c.ellipse(7, 2, 18, 18, fill=g[1])
    panes = ((255, 120, 90), (120, 190, 255), (250, 220, 110), (190, 110, 220))
    for k in range(8):
        a = k * math.pi / 4
        x, y = 16 + round(5 * math.cos(a)), 11 + round(5 * math.sin(a))
        c.rect(x - 2, y - 2, 4, 4, fill=panes[k % 4])
    c.ellipse(13, 8, 6, 6, fill=g[3])
    c.ellipse(7, 2, 18, 18, line=t[0])


def _sconce(c, spec):
    """A brass candle sconce with its flame and a warm halo on the wall."""
    g = ramp("gold")
    f = ramp("flame")
    halo = Canvas(TILE, TILE)
    for y in range(0, 22):
        for x in range(4, 28):
            d = math.hypot(x - 16, y - 8)
            if d < 7 or (d < 11 and (x + y) % 2 == 0):
                halo.pixel(x, y, GLOW + (60,))
    c.paste(halo, 0, 0)
    c.rect(15, 10, 2, 6, fill=(236, 226, 200))
    c.rect(15, 10, 1, 6, fill=(255, 250, 230))
    c.rect(11, 16, 10, 2, fill=g[2])
    c.rect(11, 16, 10, 1, fill=g[3])
    c.rect(15, 18, 2, 4, fill=g[1])
    c.rect(13, 21, 6, 1, fill=g[0])
    c.polygon([(15, 9), (16, 4), (17, 9)], fill=f[1])
    c.rect(16, 7, 1, 2, fill=f[3])


def _brazier(c, spec):
    """A wall brazier: an iron bowl on a bracket with a tall fire and its glow."""
    f = ramp("flame")
    halo = Canvas(TILE, TILE)
    for y in range(0, 24):
        for x in range(2, 30):
            d = math.hypot(x - 16, y - 9)
            if d < 8 or (d < 13 and (x + y) % 2 == 0):
                halo.pixel(x, y, GLOW + (70,))
    c.paste(halo, 0, 0)
    c.polygon([(10, 13), (22, 13), (19, 18), (13, 18)], fill=(40, 36, 48))
    c.rect(10, 13, 12, 1, fill=(120, 110, 120))
    c.rect(15, 18, 2, 5, fill=(40, 36, 48))
    c.polygon([(11, 13), (13, 6), (15, 9), (16, 3), (18, 8), (19, 6), (21, 13)], fill=f[1])
    c.polygon([(13, 13), (16, 6), (19, 13)], fill=f[2])
    c.rect(15, 10, 2, 3, fill=f[3])


def _shelf(c, spec):
    """A small wall shelf on brackets with jars and a book or two."""
    wood = ramp(spec.get("frame_ramp", "wainscot"))
    c.rect(5, 15, 22, 2, fill=wood[2])
    c.rect(5, 15, 22, 1, fill=wood[3])
    c.rect(7, 17, 2, 3, fill=wood[1])
    c.rect(23, 17, 2, 3, fill=wood[1])
    jar = ramp("glass")
    c.rect(7, 9, 5, 6, fill=jar[1])
    c.rect(7, 8, 5, 1, fill=(170, 120, 80))
    c.rect(8, 10, 1, 3, fill=jar[3])
    for x, col in ((14, (150, 50, 60)), (17, (60, 90, 150)), (20, (70, 120, 70))):
        c.rect(x, 7, 3, 8, fill=col)
        c.rect(x, 7, 1, 8, fill=tuple(min(255, v + 50) for v in col))
    c.rect(23, 11, 3, 4, fill=(230, 220, 190))


def _niche(c, spec):
    """A round-headed niche in the wall holding an urn."""
    t = ramp(spec["ramp"])
    c.rect(10, 8, 12, 12, fill=t[0])
    c.ellipse(10, 3, 12, 11, fill=t[0])
    c.rect(11, 9, 10, 10, fill=t[1])
    c.ellipse(11, 4, 10, 9, fill=t[1])
    u = ramp("keep_planks") if spec.get("urn") == "clay" else ramp("cream")
    c.ellipse(12, 10, 8, 8, fill=u[2])
    c.rect(14, 8, 4, 3, fill=u[2])
    c.rect(13, 11, 2, 4, fill=u[3])
    c.rect(10, 19, 12, 2, fill=t[3])


def _pilaster(c, spec):
    t = ramp(spec["ramp"])
    c.rect(11, 3, 10, 17, fill=t[2])
    c.rect(11, 3, 2, 17, fill=t[3])
    c.rect(19, 3, 2, 17, fill=t[1])
    for x in (14, 17):
        c.rect(x, 6, 1, 12, fill=t[1])
    c.rect(9, 3, 14, 3, fill=t[3])
    c.rect(9, 5, 14, 1, fill=t[1])


DECOR = {"banner": _banner, "slit": _slit, "shield": _shield, "crack": _crack, "window": _window,
         "arch": _arch, "stained": _stained, "sconce": _sconce, "brazier": _brazier, "shelf": _shelf,
         "niche": _niche, "pilaster": _pilaster}
# Decorations that let daylight in: the floor below them gets a pool of light.
WINDOWS = ("slit", "window", "arch", "stained")


# --- rugs ----------------------------------------------------------------------

def rug(spec, seed):
    """A piece of a rug: its field with a lattice of diamonds; a border where it ends at a side,
    a fringe at its two ends (north and south)."""
    t = ramp(spec["ramp"])
    b = ramp(spec.get("border", "gold"))
    mask = spec["open"]
    c = Canvas(TILE, TILE)
    c.rect(0, 0, TILE, TILE, fill=t[1])
    for y in range(TILE):
        for x in range(TILE):
            u, v = (x + y) % 16, (x - y) % 16
            if u == 8 or v == 8:
                c.pixel(x, y, t[2])
    for x, y in ((8, 8), (24, 24), (8, 24), (24, 8)):
        c.rect(x - 1, y - 1, 3, 3, fill=b[2])
    fringe = b[3]
    if mask & W:
        c.rect(0, 0, 5, TILE, fill=b[1])
        c.rect(1, 0, 1, TILE, fill=b[3])
        c.rect(3, 0, 1, TILE, fill=t[0])
    if mask & E:
        c.rect(27, 0, 5, TILE, fill=b[1])
        c.rect(28, 0, 1, TILE, fill=t[0])
        c.rect(30, 0, 1, TILE, fill=b[2])
    if mask & N:
        c.rect(0, 0, TILE, 3, fill=t[0])
        for x in range(0, TILE, 2):
            c.rect(x, 0, 1, 3, fill=fringe)
        c.rect(0, 3, TILE, 3, fill=b[1])
        c.rect(0, 3, TILE, 1, fill=b[3])
    if mask & S:
        c.rect(0, 29, TILE, 3, fill=t[0])
        for x in range(0, TILE, 2):
            c.rect(x, 29, 1, 3, fill=fringe)
        c.rect(0, 26, TILE, 3, fill=b[1])
        c.rect(0, 28, TILE, 1, fill=t[0])
    return c


# --- banked water, grass and chasm ------------------------------------------------

def water_bank(spec, seed):
    """Water with depth: darker far from the light, a stone lip and its shadow where it meets
    the floor to the north, a bright edge where it laps the near bank."""
    t = ramp("water")
    st = ramp("keep_stone")
    mask = spec["open"]
    r = rng(seed)
    c = Canvas(TILE, TILE, fill=t[1])
    c.dither(0, 16, TILE, 16, t[0], 3)
    for _ in range(4):
        x, y = r(24), 4 + r(24)
        c.rect(x, y, 5, 1, fill=t[3])
        c.rect(x + 1, y + 1, 3, 1, fill=t[2])
    if mask & N:
        c.rect(0, 0, TILE, 4, fill=st[2])
        c.rect(0, 0, TILE, 1, fill=st[3])
        c.rect(0, 4, TILE, 3, fill=t[0])
    if mask & S:
        c.rect(0, 29, TILE, 3, fill=t[3])
        c.rect(0, 28, TILE, 1, fill=t[2])
    if mask & W:
        c.rect(0, 0, 3, TILE, fill=st[2])
        c.rect(3, 0, 2, TILE, fill=t[0])
    if mask & E:
        c.rect(29, 0, 3, TILE, fill=st[1])
        c.rect(28, 0, 1, TILE, fill=t[2])
    return c


def void_bank(spec, seed):
    """A chasm: the far cliff's strata falling away into the dark, the near lip lit."""
    t = ramp("rock")
    mask = spec["open"]
    c = Canvas(TILE, TILE, fill=(8, 6, 16))
    if mask & N:
        for y, tone in ((0, 3), (3, 2), (7, 1), (12, 0)):
            c.rect(0, y, TILE, 5, fill=t[tone])
        for x in (5, 14, 25):
            c.rect(x, 3, 1, 8, fill=t[0])
        c.dither(0, 16, TILE, 6, t[0], 2)
    else:
        c.dither(0, 0, TILE, TILE, (16, 12, 26), 3)
    if mask & W:
        c.rect(0, 0, 3, TILE, fill=t[2])
        c.rect(3, 0, 1, TILE, fill=t[0])
    if mask & E:
        c.rect(29, 0, 3, TILE, fill=t[1])
    if mask & S:
        c.rect(0, 29, TILE, 3, fill=t[3])
        c.rect(0, 28, TILE, 1, fill=t[1])
    return c


def grass_bank(spec, seed):
    t = ramp("grass")
    mask = spec["open"]
    r = rng(seed)
    c = Canvas(TILE, TILE, fill=t[1])
    for _ in range(14):
        x, y = r(30), r(30)
        c.rect(x, y, 1, 2, fill=t[2])
        c.pixel(x + 1, y, t[3])
    for _ in range(4):
        c.rect(r(28), r(28), 3, 2, fill=t[0])
    soil = (96, 64, 44)
    for bit, rect in ((N, (0, 0, TILE, 2)), (S, (0, 30, TILE, 2)), (W, (0, 0, 2, TILE)), (E, (30, 0, 2, TILE))):
        if mask & bit:
            c.rect(*rect, fill=soil)
    return c
