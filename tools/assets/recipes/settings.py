"""Item close-ups: the thing lying where it was found, one family of pictures.

The `found` op draws the whole picture: the surface the item was found on (`on`: the inside of
a chest, pot shards, a desk top, a shelf, a workbench, floorboards, a stone floor, a cloth, the
ash of a hearth, live or cold, the inside of a barrel, an open hand), the item large in the middle with a
soft shadow under it, light from the top left, an optional paper tag tied to it, and the
family's border (a dark frame with a brass line), which sets these apart from notes and tablets.
"""
import math

from PIL import Image, ImageFilter

from errors import SourceError
from pixels import Canvas, color, moved, rng, shade
import art_sprites
import item_closeups
import writing

BORDER = 7


def found(c, step, content, where):
    ident = step.get("item")
    if ident not in content.items:
        raise SourceError(f"{where}: item {ident} is not in the item catalogue")
    on = step.get("on", "cloth")
    if on not in SURFACES:
        raise SourceError(f"{where}: on = '{on}' is unknown (surfaces: {', '.join(sorted(SURFACES))})")
    SURFACES[on](c, step.get("fill"))
    _light(c)
    x, y, w, h = step.get("at", [BORDER + 6, BORDER + 6, c.w - 2 * BORDER - 12, c.h - 2 * BORDER - 12])
    thing = _thing(content.items[ident], step, w, h, where, standing=on in STANDING)
    _shadow(c, thing, x, y)
    c.paste(thing, x, y)
    if "tag" in step:
        tag(c, step["tag"], where)
    border(c)


def _thing(look, step, w, h, where, standing=False):
    """The item drawn into a w x h box, centred: by its close-up recipe, else its strip sprite at
    the stage's own pixel size (never enlarged, so that no close-up shows bigger pixels).
    A thing `standing` rests on the bottom of its box instead."""
    if "writing" in step and look.get("look") not in item_closeups.WRITING:
        raise SourceError(f"{where}: look '{look.get('look')}' bears no writing; use a tag")
    recipe = item_closeups.RECIPES.get(look.get("look"))
    if recipe:
        full = Canvas(w, h)
        params = dict(look, where=where)
        if "writing" in step:
            params["writing"] = step["writing"]
        try:
            recipe(full, params)
        except KeyError as e:
            raise SourceError(f"{where}: {e}")
        img, texts = full.img, full.texts
    else:
        img, texts = art_sprites.item_frame(look, where).img, []
    box = img.getbbox() or (0, 0, 1, 1)
    img = img.crop(box)
    out = Canvas(w, h)
    x, y = (w - img.width) // 2, h - img.height if standing else (h - img.height) // 2
    out.paste(img, x, y)
    out.texts = moved(texts, x - box[0], y - box[1])
    return out


def _shadow(c, thing, x, y):
    """A soft shadow down and to the right of the thing, as light falls from the top left."""
    solid = thing.img.getchannel("A").point(lambda a: 255 if a > 200 else 0)
    soft = solid.filter(ImageFilter.GaussianBlur(3)).point(lambda a: a * 110 // 255)
    layer = Image.new("RGBA", thing.img.size, color("ink"))
    layer.putalpha(soft)
    c.img.alpha_composite(layer, (int(x) + 5, int(y) + 6))


def _light(c):
    """Light from the top left: the lower right of the surface a little darker."""
    dark = Image.new("RGBA", (c.w, c.h), color("ink"))
    ramp = Image.new("L", (c.w, c.h))
    ramp.putdata([max(0, x / c.w + y / c.h - 1) * 60 for y in range(c.h) for x in range(c.w)])
    dark.putalpha(ramp)
    c.img.alpha_composite(dark)


def border(c):
    w, h = c.w, c.h
    for k in range(BORDER):
        c.rect(k, k, w - 2 * k, h - 2 * k, line=shade("night", -0.25 + k * 0.04))
    c.rect(0, 0, w, h, line="ink")
    c.rect(BORDER - 2, BORDER - 2, w - 2 * BORDER + 4, h - 2 * BORDER + 4, line="yellow")
    c.rect(BORDER - 1, BORDER - 1, w - 2 * BORDER + 2, h - 2 * BORDER + 2, line="ink")
    for cx, cy in ((1, 1), (w - 7, 1), (1, h - 7), (w - 7, h - 7)):
        c.rect(cx, cy, 6, 6, fill="yellow", line="ink")
        c.pixel(cx + 2, cy + 2, shade("yellow", 0.6))


def tag(c, spec, where):
    """A paper tag on a string: `text` (a line or lines, written at 16), `at` its top-left
    corner, `tie` the point on the thing the string is tied to."""
    lines = [spec["text"]] if isinstance(spec["text"], str) else spec["text"]
    x, y = spec["at"]
    width = max(c.text_size(line, 16)[0] for line in lines) + 24
    height = len(lines) * 20 + 8
    hole = (x + 8, y + height // 2)
    if x < BORDER or y < BORDER or x + width > c.w - BORDER or y + height > c.h - BORDER:
        raise SourceError(f"{where}: the tag at {spec['at']} ({width}x{height}) runs under the border")
    if "tie" in spec:
        tx, ty = spec["tie"]
        c.line([(tx, ty), ((tx + hole[0]) // 2, max(ty, hole[1]) + 8), hole], "ink", 3)
        c.line([(tx, ty), ((tx + hole[0]) // 2, max(ty, hole[1]) + 8), hole], "paper", 1)
    c.polygon([(x, y + 6), (x + 6, y), (x + width, y), (x + width, y + height), (x + 6, y + height),
               (x, y + height - 6)], fill="paper", line="ink")
    c.line([(x + width - 1, y + 1), (x + width - 1, y + height - 1)], shade("paper", -0.25))
    c.ellipse(hole[0] - 3, hole[1] - 3, 6, 6, fill="tan", line="ink")
    for k, line in enumerate(lines):
        writing.write(c, x + 16, y + 6 + k * 20, line, 16, "ink", where)


# --- surfaces ----------------------------------------------------------------------

def chest_inside(c, fill):
    """Looking down into an open chest: its wooden walls slanting in, a cloth lining."""
    wood, lining = "brown", fill or "red"
    w, h = c.w, c.h
    c.rect(0, 0, w, h, fill=wood)
    for y in range(10, h, 14):
        c.rect(0, y, w, 1, fill=shade(wood, -0.3))
    inset = 24
    c.polygon([(0, 0), (w, 0), (w - inset, inset), (inset, inset)], fill=shade(wood, -0.35))
    c.polygon([(0, 0), (inset, inset), (inset, h - inset), (0, h)], fill=shade(wood, -0.2))
    c.polygon([(w, 0), (w, h), (w - inset, h - inset), (w - inset, inset)], fill=shade(wood, 0.1))
    c.polygon([(0, h), (inset, h - inset), (w - inset, h - inset), (w, h)], fill=shade(wood, 0.2))
    c.rect(inset, inset, w - 2 * inset, h - 2 * inset, fill=lining, line="ink")
    _folds(c, inset + 1, inset + 1, w - 2 * inset - 2, h - 2 * inset - 2, lining)
    for a, b in (((0, 0), (inset, inset)), ((w, 0), (w - inset, inset)), ((0, h), (inset, h - inset)),
                 ((w, h), (w - inset, h - inset))):
        c.line([a, b], "ink")


def cloth(c, fill):
    """A cloth laid out (a shop's counter, the velvet of a case)."""
    stuff = fill or "plum"
    c.rect(0, 0, c.w, c.h, fill=stuff)
    _folds(c, 0, 0, c.w, c.h, stuff)


def _folds(c, x, y, w, h, stuff):
    """Soft folds across a cloth: a lit crest and a shaded trough, and a fine weave."""
    c.dither(x, y, w, h, shade(stuff, -0.12), step=4)
    for k, fy in enumerate(range(y + 18, y + h, 34)):
        wave = [(xx, fy + (6 if (xx // 40 + k) % 2 else 0)) for xx in range(x, x + w + 40, 40)]
        c.line(wave, shade(stuff, 0.25), 2)
        c.line([(px, py + 4) for px, py in wave], shade(stuff, -0.3), 2)


def pot_shards(c, fill):
    """A stone floor strewn with the shards of the smashed pot."""
    stone_floor(c, None)
    clay = fill or "orange"
    draw = rng(7)
    for cx, cy in ((28, 30), (200, 40), (30, 160), (205, 150), (120, 172), (60, 100), (185, 95)):
        if cx > c.w - 10 or cy > c.h - 10:
            continue
        s = 14 + draw(12)
        pts = [(cx - s, cy + draw(6)), (cx - draw(6), cy - s), (cx + s, cy - draw(8)), (cx + draw(5), cy + s // 2)]
        c.polygon(pts, fill=clay, line="ink")
        c.line([pts[0], pts[1]], shade(clay, 0.4))
        c.line([(cx - s // 2, cy - 2), (cx + s // 2, cy - 4)], shade(clay, -0.35))


def stone_floor(c, fill):
    """Flagstones in offset rows."""
    rock = fill or "grey"
    c.rect(0, 0, c.w, c.h, fill=rock)
    c.dither(0, 0, c.w, c.h, shade(rock, -0.1), step=3)
    for row, y in enumerate(range(0, c.h, 40)):
        c.rect(0, y, c.w, 2, fill=shade(rock, -0.4))
        c.rect(0, y + 2, c.w, 1, fill=shade(rock, 0.2))
        for x in range((row % 2) * 30 - 30, c.w, 60):
            c.rect(x, y, 2, 40, fill=shade(rock, -0.4))
            c.rect(x + 2, y + 2, 1, 38, fill=shade(rock, 0.2))


def _boards(c, wood, width, grain=True):
    """Boards running across, each with its seam, lit edge and a few grain streaks."""
    c.rect(0, 0, c.w, c.h, fill=wood)
    draw = rng(width)
    for y in range(0, c.h, width):
        c.rect(0, y, c.w, 2, fill=shade(wood, -0.4))
        c.rect(0, y + 2, c.w, 1, fill=shade(wood, 0.25))
        if grain:
            for _ in range(4):
                gx, gy = draw(c.w), y + 6 + draw(max(1, width - 10))
                c.rect(gx, gy, 20 + draw(40), 1, fill=shade(wood, -0.18))


def desk_top(c, fill):
    """A polished desk top: wide boards, a sheet of paper and an ink pot at the edges."""
    _boards(c, fill or "brown", 46)
    x, h = c.w - 90, c.h
    c.polygon([(x, 14), (x + 76, 8), (x + 82, 58), (x + 8, 64)], fill="paper", line="ink")
    for k in range(4):
        c.line([(x + 14, 24 + k * 9), (x + 68, 20 + k * 9)], "grey")
    c.ellipse(16, h - 50, 26, 22, fill="ink", line="slate")
    c.rect(23, h - 55, 12, 7, fill="slate", line="ink")


def shelf_plank(c, fill):
    """A shelf seen from the front: the back panel behind, the plank the thing stands on."""
    wood = fill or "brown"
    c.rect(0, 0, c.w, c.h, fill=shade(wood, -0.45))
    for x in range(0, c.w, 30):
        c.rect(x, 0, 1, c.h, fill=shade(wood, -0.6))
    plank = c.h * 2 // 3
    c.rect(0, plank, c.w, c.h - plank, fill=wood)
    c.rect(0, plank, c.w, 3, fill=shade(wood, 0.3))
    c.rect(0, plank + 16, c.w, 2, fill=shade(wood, -0.35))
    c.rect(0, plank - 3, c.w, 3, fill=shade(wood, -0.7))


def workbench(c, fill):
    """A workbench: thick pale planks, sawdust and filings, a nail or two."""
    wood = fill or "tan"
    _boards(c, wood, 34)
    draw = rng(3)
    for _ in range(60):
        c.pixel(draw(c.w), draw(c.h), shade(wood, 0.45))
    for _ in range(30):
        c.pixel(draw(c.w), draw(c.h), "silver")
    for x, y in ((24, 24), (214, 176), (210, 28)):
        c.rect(x, y, 4, 4, fill="grey", line="ink")


def floorboards(c, fill):
    """Narrow floorboards under a coat rack, with its foot in a corner."""
    _boards(c, fill or "umber", 24)
    c.ellipse(c.w - 70, -20, 90, 50, fill="brown", line="ink")
    c.rect(c.w - 40, 0, 14, 20, fill=shade("brown", -0.2), line="ink")


def hearth_ash(c, fill, embers=True):
    """The floor of a fireplace: grey ash, charred ends and, unless the fire died long ago, a few
    embers."""
    ash = fill or "slate"
    c.rect(0, 0, c.w, c.h, fill=ash)
    speck = rng(5)
    for _ in range(c.w * c.h // 12):
        c.pixel(speck(c.w), speck(c.h), shade(ash, 0.25) if speck(3) else "grey")
    for x, y, w in ((20, 30, 60), (c.w - 80, c.h - 50, 64), (30, c.h - 40, 40)):
        c.d.rounded_rectangle([x, y, x + w - 1, y + 11], radius=5, fill=color("black"), outline=color("ink"))
        c.rect(x + 6, y + 2, w - 16, 2, fill=shade("slate", 0.1))
        if embers:
            c.rect(x + w - 8, y + 3, 5, 6, fill="orange")
    if not embers:
        return
    draw = rng(11)
    for _ in range(24):
        x, y = draw(c.w), draw(c.h)
        c.rect(x, y, 2, 2, fill="orange" if draw(3) else "yellow")


def cold_hearth(c, fill):
    """A fireplace long out: ash and charred ends, nothing glowing."""
    hearth_ash(c, fill, embers=False)


def barrel_inside(c, fill):
    """Looking down into a barrel: staves round a dark bottom, a hoop at the rim."""
    wood = fill or "brown"
    c.rect(0, 0, c.w, c.h, fill=shade(wood, -0.5))
    cx, cy = c.w // 2, c.h // 2
    c.ellipse(-20, -20, c.w + 40, c.h + 40, fill=wood, line="ink")
    c.ellipse(24, 20, c.w - 48, c.h - 40, fill=shade(wood, -0.55), line="ink")
    for k in range(12):
        a = k * math.pi / 6
        c.line([(cx + (c.w // 2 - 24) * math.cos(a), cy + (c.h // 2 - 20) * math.sin(a)),
                (cx + (c.w // 2 + 20) * math.cos(a), cy + (c.h // 2 + 20) * math.sin(a))], shade(wood, -0.4), 2)
    c.dither(40, 36, c.w - 80, c.h - 72, shade(wood, -0.35), step=4)


def open_hand(c, fill):
    """An open hand, palm up (the hero's, or `fill = "silver"` an armour's gauntlet), against
    the dark of the room, holding the thing on its palm."""
    skin = fill or "skin"
    c.rect(0, 0, c.w, c.h, fill="slate")
    c.dither(0, 0, c.w, c.h, shade("slate", -0.3), step=3)
    cx, cy = c.w // 2, c.h // 2 + 16
    c.rect(cx - 44, cy + 40, 88, c.h - cy - 40, fill=skin, line="ink")
    c.rect(cx - 40, cy + 40, 6, c.h - cy - 40, fill=shade(skin, 0.3))
    for dx, length in ((-70, 70), (-36, 92), (-2, 98), (32, 86)):
        _rounded(c, cx + dx, cy - 30 - length, 32, length + 40, 15, skin)
        c.rect(cx + dx + 5, cy - 22 - length, 4, length - 10, fill=shade(skin, 0.35))
        c.line([(cx + dx + 8, cy - 30 - length * 2 // 5), (cx + dx + 24, cy - 30 - length * 2 // 5)], shade(skin, -0.3))
    c.polygon([(cx - 60, cy + 34), (cx - 112, cy - 8), (cx - 100, cy - 26), (cx - 52, cy - 6)], fill=skin, line="ink")
    c.line([(cx - 106, cy - 12), (cx - 98, cy - 22)], shade(skin, 0.35), 2)
    _rounded(c, cx - 74, cy - 44, 148, 104, 40, skin)
    c.ellipse(cx - 56, cy - 30, 104, 70, fill=shade(skin, 0.12))
    c.line([(cx - 54, cy + 20), (cx + 4, cy + 38), (cx + 56, cy + 24)], shade(skin, -0.25), 2)


def _rounded(c, x, y, w, h, radius, fill):
    c.d.rounded_rectangle([x, y, x + w - 1, y + h - 1], radius=radius, fill=color(fill), outline=color("ink"))


# Surfaces a thing stands on rather than lies on, seen from the front.
STANDING = {"shelf"}

SURFACES = {"chest": chest_inside, "cloth": cloth, "pot": pot_shards, "stone": stone_floor,
            "desk": desk_top, "shelf": shelf_plank, "workbench": workbench, "boards": floorboards,
            "hearth": hearth_ash, "cold_hearth": cold_hearth, "barrel": barrel_inside, "hand": open_hand}
