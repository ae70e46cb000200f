"""The fixed-name pictures of the menus, overlays and story scenes.

content/catalog/screens.toml lists them: [button.NAME] makes NAME_off.png
and NAME_on.png, [picture.NAME] makes NAME.png with one of the recipes
below. Texts come from the entries, so wording changes need no code.
"""
from errors import SourceError
import math

from pixels import Canvas, shade, rng
from sprite_parts import label_ink
import art_sprites
import story_art
import symbols


def button(spec, pressed):
    w, h = spec["size"]
    fill = spec.get("fill", "blue")
    c = Canvas(w, h)
    top = 2 if pressed else 0
    ink = label_ink(fill)
    # Pressed, the face darkens; less under dark writing, which must still stand out from it.
    face = shade(fill, -0.25 if ink == "white" else -0.12) if pressed else fill
    if not pressed:
        c.rect(1, 2, w - 1, h - 2, fill="ink")
    c.box(0, top, w - 1, h - 2, face)
    if spec.get("icon"):
        # A sign instead of a word: what the button does, drawn, not spelt.
        size = min(w, h) * 5 // 8
        symbols.draw(c, spec["icon"], (w - 1 - size) // 2, top + (h - 2 - size) // 2, size)
    elif spec.get("label"):
        size = spec.get("label_size", 16)
        c.text_center((w - 1) // 2, top + (h - 2) // 2, spec["label"], size, ink,
                      shadow="ink" if ink == "white" else None)
    return c


# --- recipes -------------------------------------------------------------------

def _window(spec, c):
    fill = spec.get("fill", "night")
    c.box(0, 0, c.w, c.h, fill)
    c.rect(2, 2, c.w - 4, c.h - 4, line="white")
    c.rect(3, 3, c.w - 6, c.h - 6, line=shade(fill, -0.4))
    _lines(spec, c, "white")


def _lines(spec, c, ink):
    """The entry's lines from text_at; with text_align = "center" each line is centred on the picture."""
    size = spec.get("text_size", 8)
    x0, y0 = spec.get("text_at", [12, 12])
    centred = spec.get("text_align") == "center"
    for i, line in enumerate(spec.get("lines", [])):
        y = y0 + i * (size + spec.get("gap", 6))
        if centred:
            c.text_center(c.w // 2, y + size // 2, line, size, spec.get("ink", ink), shadow="ink")
        else:
            c.text(x0, y, line, size, spec.get("ink", ink))


def _strip(spec, c):
    fill = spec.get("fill", "ink")
    c.rect(0, 0, c.w, c.h, fill=fill)
    c.dither(0, 0, c.w, c.h, shade(fill, 0.12), step=4)
    c.rect(0, 0, c.w, 1, fill="slate")
    c.rect(0, c.h - 1, c.w, 1, fill="slate")


def _item_strip(spec, c):
    """The item strip's ground: a light shelf in a dark frame, so that items at half opacity
    still show their colours and outlines, as items waiting to be picked."""
    c.box(0, 0, c.w, c.h, "slate")
    c.rect(2, 2, c.w - 4, c.h - 4, fill=spec.get("fill", "silver"), line="ink")
    c.rect(3, c.h - 5, c.w - 6, 2, fill=shade(spec.get("fill", "silver"), -0.15))


def _selection(spec, c):
    """The frame round the selected item: a bright ring with dark edges, the inside clear."""
    c.rect(0, 0, c.w, c.h, line="ink")
    c.rect(1, 1, c.w - 2, c.h - 2, line=spec.get("fill", "yellow"))
    c.rect(2, 2, c.w - 4, c.h - 4, line=spec.get("fill", "yellow"))
    c.rect(3, 3, c.w - 6, c.h - 6, line="ink")


def _here(spec, c):
    """The hero standing where the player is (beside a floor of the tower)."""
    c.paste(art_sprites.person_frame(_hero(), spec.get("facing", 1), 1), (c.w - 32) // 2, (c.h - 32) // 2)


def _arrow(spec, c):
    c.polygon([(0, 0), (c.w - 1, 0), ((c.w - 1) // 2, c.h - 1)], fill=spec.get("fill", "white"), line="ink")


def _dot(spec, c):
    c.ellipse(0, 0, c.w, c.h, fill=spec.get("fill", "white"), line="ink")


def _dungeon(spec, c):
    """Stone walls with torches: the backdrop of the menus and the field."""
    fill = spec.get("fill", "slate")
    c.rect(0, 0, c.w, c.h, fill=shade(fill, -0.3))
    for y in range(0, c.h, 16):
        off = 0 if (y // 16) % 2 == 0 else 16
        for x in range(-off, c.w, 32):
            c.rect(x, y, 32, 16, line=shade(fill, -0.55), fill=shade(fill, -0.2 - 0.05 * ((x + y) // 16 % 3)))
    r = rng(len(spec.get("lines", [])) + c.h)
    for _ in range(c.w * c.h // 400):
        c.pixel(r(c.w), r(c.h), shade(fill, 0.1))
    for x in spec.get("torches", []):
        c.paste(art_sprites.thing_frame({"look": "torch"}, 1, "torch"), x, c.h // 3)
    _lines(spec, c, "white")


def _logo(spec, c):
    title = spec.get("title", "")
    c.text_center(c.w // 2 + 2, 40, title, 32, "ink")
    c.text_center(c.w // 2, 38, title, 32, "yellow", shadow="ink")
    if spec.get("subtitle"):
        c.box(c.w // 2 - 100, 72, 200, 24, "red")
        c.text_center(c.w // 2, 84, spec["subtitle"], 16, "white", shadow="ink")
    c.paste(art_sprites.person_frame(_hero(), 1, 1), 8, 66)
    c.paste(art_sprites.thing_frame({"look": "stairs"}, 1, "logo"), c.w - 40, 66)


def _hero():
    return {"colors": {"hair": "brown", "cloth": "blue", "pants": "umber"}, "sword": True, "cape": "red"}


def _icon(spec, c):
    """A promoted app's icon: its mark on a coloured tile with a short label under it. The mark
    tells what the icon is; the label is the tile's small print."""
    c.box(0, 0, c.w, c.h, spec.get("fill", "teal"))
    c.rect(2, 2, c.w - 4, c.h - 4, line=shade(spec.get("fill", "teal"), 0.35))
    label = 10 if spec.get("label") else 0
    mark = min(c.w - 12, c.h - label - 6)
    symbols.draw(c, spec.get("mark", "star"), (c.w - mark) // 2, 4, mark)
    if label:
        c.text_center(c.w // 2, c.h - 7, spec["label"], 8, "white", shadow="ink", decoration=True)


def _splash(spec, c):
    """The maker's card: a frog's face over the maker's name, centred on a plain ground."""
    c.rect(0, 0, c.w, c.h, fill=spec.get("fill", "white"))
    cx, cy = c.w // 2, c.h // 2 - 40
    c.ellipse(cx - 60, cy - 20, 120, 80, fill="green", line="ink")
    for side in (-1, 1):
        ex = cx + side * 34 - 20
        c.ellipse(ex, cy - 44, 40, 40, fill="green", line="ink")
        c.ellipse(ex + 8, cy - 36, 24, 24, fill="white", line="ink")
        c.rect(ex + 16, cy - 28, 8, 10, fill="ink")
        c.rect(ex + 16, cy - 28, 3, 3, fill="white")
    c.ellipse(cx - 50, cy + 30, 100, 22, fill="lime")
    c.line([(cx - 36, cy + 22), (cx, cy + 32), (cx + 36, cy + 22)], "ink", 2)
    for side in (-1, 1):
        c.ellipse(cx + side * 44 - 8, cy + 12, 16, 10, fill="pink")
    c.text_center(cx, cy + 96, spec.get("title", ""), 24, "teal")
    if spec.get("subtitle"):
        c.text_center(cx, cy + 126, spec["subtitle"], 16, "slate")


def _page(spec, c):
    """A card of text with an optional picture of the field above it."""
    c.box(0, 0, c.w, c.h, spec.get("fill", "paper"))
    c.rect(3, 3, c.w - 6, c.h - 6, line="tan")
    if spec.get("heading"):
        c.text_center(c.w // 2, 18, spec["heading"], 16, "crimson")
    y = 40 if spec.get("heading") else 14
    for step in spec.get("show", []):
        x, sy = step["at"]
        if step.get("object") is not None:
            c.paste(art_sprites.person_frame(_hero(), step.get("facing", 1), 1) if step["object"] == 0
                    else art_sprites.thing_frame({"look": step.get("look", "chest")}, 1, "page"), x, sy)
        if step.get("tap"):
            c.polygon([(x + 12, sy + 34), (x + 20, sy + 34), (x + 16, sy + 28)], fill="red", line="ink")
    size = spec.get("text_size", 16)
    for i, line in enumerate(spec.get("lines", [])):
        c.text(14, spec.get("text_top", y) + i * (size + 6), line, size, "ink")


def _text_page(spec, c):
    """Prologue text: white lines on nothing, shown over the prologue background."""
    size = spec.get("text_size", 16)
    for i, line in enumerate(spec.get("lines", [])):
        c.text(20, 12 + i * (size + 8) + 1, line, size, "ink")
        c.text(19, 12 + i * (size + 8), line, size, "white")


def _stairs_frame(spec, c):
    """The stairwell between two floors: stone steps rising to the upper right towards a lit
    doorway, a torch on the wall, and the hero climbing them step by step with the frames."""
    frame = spec.get("frame", 1)
    c.rect(0, 0, c.w, c.h, fill=shade("slate", -0.5))
    for y in range(0, c.h, 8):
        off = 0 if (y // 8) % 2 == 0 else 8
        for x in range(-off, c.w, 16):
            c.rect(x, y, 16, 8, line=shade("slate", -0.7), fill=shade("slate", -0.35))
    story_art.halo(c, c.w - 20, 16, 34, 26, "yellow", 70)
    c.rect(c.w - 30, 2, 20, 22, fill=shade("yellow", -0.1), line="ink")
    c.rect(c.w - 28, 4, 6, 20, fill=shade("yellow", 0.4))
    story_art.brazier(c, 14, 40, frame)
    steps = 6
    for i in range(steps):
        x = i * (c.w // steps)
        y = c.h - 12 - i * 13
        c.rect(x, y, c.w - x, c.h - y, fill=shade("grey", -0.05 * i))
        c.rect(x, y, c.w - x, 2, fill=shade("grey", 0.3))
        c.rect(x, y, 1, c.h - y, fill=shade("grey", -0.45))
    step = (frame - 1) % 3
    hero = story_art.hero(facing=3 if spec.get("facing") is None else spec["facing"], pose=(1, 2, 3)[step])
    sx = 16 + step * (c.w // steps) // 3
    story_art.place(c, hero, sx, c.h - 24 - step * 4)


def _ruin(spec, c):
    """Game over: the world broken under a blood-red sky, the tower sheared off with its stones
    falling, the ground split; the entry's first line as a large title in the sky, the others
    under it."""
    W, H = c.w, c.h
    base = spec.get("ground", 430)
    story_art.gradient(c, 0, 0, W, base + 10, ["ink", shade("plum", -0.3), "red", story_art.mix("red", "orange", 0.6)])
    r = rng(4)
    for _ in range(24):  # embers drifting up
        x, y = r(W), 80 + r(base - 80)
        c.pixel(x, y, "yellow" if r(2) else "orange")
    story_art.range_of_hills(c, base - 10, 30, shade("plum", -0.45), 3, jag=1.6)
    story_art.broken_tower(c, W // 2, base, 70, base - 150)
    story_art.gradient(c, 0, base, W, H - base, [shade("umber", -0.5), "ink"])
    crack = [(W // 2 - 60, base + 4), (W // 2 - 30, base + 20), (W // 2 - 40, base + 40), (W // 2 + 10, base + 60),
             (W // 2, H - 64)]
    c.line(crack, "black", 3)
    c.line(crack, "red", 1)
    lines = spec.get("lines", [])
    if lines:
        y = spec.get("title_at", 150)
        c.text_center(W // 2, y, lines[0], 32, "white", shadow="ink")
        for i, line in enumerate(lines[1:], 1):
            c.text_center(W // 2, y + 28 + i * 24, line, 16, "white", shadow="ink")


def _farewell(spec, c):
    """The review's backdrop: morning over the land below the tower, which stands small and
    whole in the distance, and the hero with the friends of the ending on the grass in front."""
    W, H = c.w, c.h
    base = spec.get("ground", 430)
    story_art.gradient(c, 0, 0, W, base + 10, ["sky", story_art.mix("sky", "cyan", 0.5),
                                              story_art.mix("yellow", "paper", 0.4), story_art.mix("orange", "pink", 0.5)])
    story_art.halo(c, 70, base - 40, 90, 60, "yellow", 80)
    c.ellipse(52, base - 58, 36, 36, fill=story_art.mix("yellow", "white", 0.4))
    for x, y, w in ((60, 40, 80), (250, 70, 60), (130, 110, 50)):
        story_art.cloud(c, x, y, w, "white", story_art.mix("pink", "white", 0.5))
    story_art.range_of_hills(c, base - 20, 36, story_art.mix("silver", "sky", 0.4), 6, jag=1.3)
    story_art.tower(c, 236, base - 14, 18, base - 64, 12, lit=0, door=False)
    story_art.range_of_hills(c, base - 2, 20, story_art.mix("teal", "green", 0.5), 9)
    story_art.gradient(c, 0, base, W, H - base, ["green", shade("green", -0.25), shade("teal", -0.3)])
    r = rng(12)
    for _ in range(W * (H - base) // 40):
        x, y = r(W), base + 2 + r(H - base - 2)
        c.pixel(x, y, shade("lime", 0.1) if r(3) else shade("green", -0.4))
    story_art.cast(c, spec)


def _scroll(spec, c):
    """A paper scroll with rolled ends, the entry's lines in ink on it: the review's message."""
    paper = spec.get("fill", "paper")
    c.rect(8, 10, c.w - 16, c.h - 20, fill=paper, line="ink")
    c.rect(9, 11, 3, c.h - 22, fill=shade(paper, 0.35))
    c.rect(c.w - 14, 11, 5, c.h - 22, fill=shade(paper, -0.12))
    c.rect(16, 18, c.w - 32, c.h - 36, line="tan")
    for y in (0, c.h - 14):  # the rolled ends, lit on top
        c.rect(2, y, c.w - 4, 14, fill="tan", line="ink")
        c.rect(3, y + 1, c.w - 6, 3, fill=shade("tan", 0.3))
        c.rect(3, y + 10, c.w - 6, 3, fill=shade("tan", -0.3))
        c.rect(0, y + 3, 4, 8, fill="red", line="ink")
        c.rect(c.w - 4, y + 3, 4, 8, fill="red", line="ink")
    _lines(spec, c, "ink")


def _night_land(spec, c):
    """The prologue's ground behind its pages and text: a starry night over far hills and a dark
    wood along the foot of the screen, quiet enough for white text to read on it."""
    W, H = c.w, c.h
    base = H - spec.get("ground", 120)
    story_art.gradient(c, 0, 0, W, base + 20, ["ink", "night", story_art.mix("night", "plum", 0.5)])
    story_art.stars(c, 0, 0, W, base - 40, 31, 90)
    story_art.range_of_hills(c, base, 40, story_art.mix("night", "silver", 0.25), 7, jag=1.4)
    story_art.range_of_hills(c, base + 30, 30, story_art.mix("teal", "ink", 0.55), 11)
    for x in range(6, W, 18):
        story_art.pine(c, x, H - 40 + (x * 13) % 12, 40 + (x * 7) % 24, story_art.mix("teal", "ink", 0.7))


def _night_sky(spec, c):
    """A night sky, deep overhead and plum at the foot, for white words rolling over it; stars
    only left of `stars_left_of` when given, so none sits among the words."""
    story_art.gradient(c, 0, 0, c.w, c.h, ["ink", "night", story_art.mix("night", "plum", 0.6)])
    limit = spec.get("stars_left_of", c.w)
    story_art.stars(c, 0, 0, limit, c.h, 41, limit * c.h // 600)


def _tower_progress(spec, c):
    """The tower as far as the player has climbed: floors 1 to `frame` lit, the next one ringed
    (none after the last floor, whose roof then glows)."""
    climbed = spec.get("frame", 1)
    nxt = climbed if climbed < 30 else None
    story_art.tower(c, c.w // 2, c.h - 2, 28, 40, 30, lit=climbed, marked=nxt, door=False)
    if nxt is None:
        story_art.halo(c, c.w // 2, 20, 24, 20, "yellow", 90)


def _field(spec, c):
    """A room of the tower drawn from tiles, as the story scenes see it."""
    r = rng(spec.get("seed", 7))
    for row in range(c.h // 32):
        for col in range(c.w // 32):
            edge = row == 0 or col == 0 or col == c.w // 32 - 1
            look = {"look": "wall"} if edge else ({"look": "wallface"} if row == 1 else
                                                  {"look": spec.get("floor", "floor"), "fill": spec.get("fill", "grey")})
            c.paste(art_sprites.tile_picture(look, r(1000)), col * 32, row * 32)
    if spec.get("carpet"):
        for row in range(2, c.h // 32):
            c.paste(art_sprites.tile_picture({"look": "carpet"}, row), c.w // 2 - 16, row * 32)


def _statue(spec, c):
    """A stone knight keeping watch on its plinth, turned towards the carpet."""
    story_art.knight_statue(c, 0, 2, c.w, c.h - 2, spec.get("facing", "right"))


def _hall(spec, c):
    """The top hall of the tower as the story scenes see it, cell for cell like a floor: the
    back wall with its windows and banners (rows 0 and 1), flagstones with a red runner up the
    middle, pillars at the sides and braziers lighting the floor."""
    story_art.hall_floor(c, 0, 64, c.w, c.h - 64, carpet_x=c.w // 2 - 16)
    story_art.hall_wall(c, 0, 64)
    for x in (0, c.w - 16):
        story_art.pillar(c, x + 2, 56, 12, c.h - 56)
    for x in (48, c.w - 48):
        story_art.brazier(c, x, 206)


def _rooftop(spec, c):
    """The tower's roof after the battle: a garden of grass and flowers inside a low parapet,
    the dawn sky over the edge (rows 0 and 1), warm light from the upper left."""
    story_art.gradient(c, 0, 0, c.w, 64, ["sky", story_art.mix("sky", "yellow", 0.5), story_art.mix("orange", "pink", 0.5)])
    for x, y, w in ((60, 18, 60), (220, 30, 80), (150, 8, 40)):
        story_art.cloud(c, x, y, w, "white", story_art.mix("pink", "silver", 0.5))
    c.rect(0, 56, c.w, 12, fill="grey", line="ink")
    for x in range(0, c.w, 16):
        c.rect(x, 50, 10, 8, fill="silver", line="ink")
    story_art.gradient(c, 0, 68, c.w, c.h - 68, [shade("green", 0.1), "green", shade("green", -0.2)])
    r = rng(spec.get("seed", 9))
    for _ in range(c.w * c.h // 90):
        x, y = r(c.w), 70 + r(c.h - 72)
        c.pixel(x, y, shade("lime", 0.1) if r(3) else shade("green", -0.35))
    # A flagstone path up the middle to the stairs' door, flower beds edged with stone either side.
    story_art.stone_floor(c, c.w // 2 - 24, 68, 48, c.h - 68, "silver", seed=5)
    c.rect(c.w // 2 - 25, 68, 1, c.h - 68, fill=shade("silver", -0.5))
    c.rect(c.w // 2 + 24, 68, 1, c.h - 68, fill=shade("silver", -0.5))
    for x in (24, c.w - 104):
        for y in (96, 224):
            c.rect(x, y, 80, 56, fill=shade("green", -0.35), line=shade("grey", -0.2))
            c.rect(x + 1, y + 1, 78, 2, fill=shade("grey", 0.3))
            for _ in range(90):
                fx, fy = x + 4 + r(72), y + 5 + r(46)
                c.rect(fx - 1, fy + 1, 3, 2, fill=shade("green", -0.15))
                petal = ("pink", "yellow", "white", "orange", "red")[r(5)]
                for dx, dy in ((0, -1), (-1, 0), (1, 0), (0, 1)):
                    c.pixel(fx + dx, fy + dy, petal)
                c.pixel(fx, fy, "yellow" if petal != "yellow" else "orange")
    for x, y in ((8, 170), (c.w - 24, 170), (8, 300), (c.w - 24, 300)):
        story_art.shadow_ellipse(c, x + 8, y + 16, 18, 5)
        c.rect(x + 2, y + 8, 12, 9, fill="brown", line="ink")
        c.ellipse(x, y - 6, 16, 16, fill="green", line=shade("green", -0.5))
        c.ellipse(x + 2, y - 4, 7, 6, fill=shade("green", 0.3))
    for x in (0, c.w - 6):  # the parapet down both sides
        c.rect(x, 56, 6, c.h - 56, fill="grey", line="ink")
        c.rect(x + 1, 57, 2, c.h - 58, fill=shade("grey", 0.3))
    story_art.halo(c, 40, 90, 160, 120, "yellow", 40)


def _monster(spec, c):
    """The boss creature in close-up, at the stage's pixel size and centred in its picture;
    'tint' colours it (blue when hurt)."""
    body = spec.get("tint", "green")
    m = Canvas(32, 32)
    art_sprites.draw_person(m, 1, spec.get("frame", 1), {"cloth": body, "body": "dragon", "skin": body})
    if spec.get("hurt"):  # the eyes crossed out
        for ex in (11, 18):
            m.rect(ex, 8, 4, 4, fill=body)
            m.line([(ex, 8), (ex + 3, 11)], "ink")
            m.line([(ex, 11), (ex + 3, 8)], "ink")
    c.paste(m, (c.w - m.w) // 2, (c.h - m.h) // 2)


def _fake(spec, c):
    """The boss costume: a horned head over a round body, tall and wide enough to hide the small
    monster standing inside it while it hops and while the costume shakes under the blows.
    'back' is the costume lying split open on the floor after the reveal."""
    skin, dark = "plum", shade("plum", -0.35)
    if spec.get("back"):
        c.ellipse(2, c.h - 30, c.w - 4, 26, fill=skin, line="ink")
        c.ellipse(12, c.h - 26, c.w - 24, 14, fill="ink")
        for x in range(16, c.w - 16, 6):
            c.rect(x, c.h - 20, 3, 2, fill="silver")  # the teeth of the opened zip
        c.ellipse(c.w - 30, c.h - 44, 26, 22, fill=skin, line="ink")
        c.polygon([(c.w - 26, c.h - 40), (c.w - 34, c.h - 52), (c.w - 20, c.h - 44)], fill="yellow", line="ink")
        c.rect(c.w - 20, c.h - 36, 5, 3, fill="ink")
        return
    frame = spec.get("frame", 1)
    arm = 2 if frame == 2 else 0
    c.polygon([(4, 24 + arm), (0, 40 + arm), (12, 38)], fill=skin, line="ink")
    c.polygon([(c.w - 4, 24 + arm), (c.w - 1, 40 + arm), (c.w - 12, 38)], fill=skin, line="ink")
    c.ellipse(2, 20, c.w - 4, c.h - 22, fill=skin, line="ink")
    c.ellipse(14, 38, c.w - 28, c.h - 44, fill="pink")
    c.dither(14, 38, c.w - 28, c.h - 44, shade("pink", -0.2), step=4)
    c.box(10, 0, c.w - 20, 38, skin)
    c.polygon([(12, 4), (2, 0), (8, 14)], fill="yellow", line="ink")
    c.polygon([(c.w - 12, 4), (c.w - 2, 0), (c.w - 8, 14)], fill="yellow", line="ink")
    c.rect(16, 10, 10, 8, fill="white", line="ink")
    c.rect(c.w - 26, 10, 10, 8, fill="white", line="ink")
    c.rect(20 - frame, 13, 3, 4, fill="red")
    c.rect(c.w - 22 - frame, 13, 3, 4, fill="red")
    mouth = 26 if frame == 1 else 25
    c.rect(16, mouth, c.w - 32, 8, fill="ink")
    for x in range(18, c.w - 18, 6):
        c.polygon([(x, mouth), (x + 4, mouth), (x + 2, mouth + 3)], fill="white")
    c.rect(10, 36, c.w - 20, 2, fill=dark)
    c.rect(8, c.h - 10, 18, 10, fill=dark, line="ink")
    c.rect(c.w - 26, c.h - 10, 18, 10, fill=dark, line="ink")


def _hole(spec, c):
    """A hole broken through the arena's flagstones, deep enough to hide the monster."""
    story_art.pit(c, c.w // 2, c.h // 2 + 6, c.w // 2 - 8, c.h // 4)


def _eyes(spec, c):
    """Two round eyes peeping out of the dark: white ovals with big round pupils and a glint,
    bold enough to read when the picture is shown small in a hole."""
    for x in (1, c.w // 2 + 1):
        w = c.w // 2 - 2
        c.ellipse(x, 1, w, c.h - 2, fill="white", line="ink")
        c.ellipse(x + w // 2 - 2, 3, 5, c.h - 5, fill="ink")
        c.pixel(x + w // 2 - 1, 4, "white")


def _whac_floor(spec, c):
    """The arena the holes are broken into: a raised dais of flagstones with a trim of darker
    stone, a worn ring inlaid in its middle, lit from the upper left."""
    story_art.stone_floor(c, 0, 0, c.w, c.h, "grey", seed=13, tile=32)
    story_art.halo(c, c.w // 3, c.h // 3, c.w // 2, c.h // 2, "paper", 40)
    c.ellipse(c.w // 2 - 70, c.h // 2 - 44, 140, 88, line=shade("yellow", -0.35))
    c.ellipse(c.w // 2 - 66, c.h // 2 - 41, 132, 82, line=shade("grey", -0.3))
    c.rect(0, 0, c.w, 4, fill=shade("grey", 0.25))
    c.rect(0, 0, 4, c.h, fill=shade("grey", 0.15))
    c.rect(c.w - 4, 0, 4, c.h, fill=shade("grey", -0.3))
    c.rect(0, c.h - 6, c.w, 6, fill=shade("grey", -0.4))
    c.rect(0, 0, c.w, c.h, line="ink")


def _arena(spec, c):
    """The hall at the top of the tower where the battle is fought, drawn round the dais (which
    is a picture of its own laid over the middle): the back wall with its windows and banners,
    pillars down both sides, braziers whose flames move with the frame, the companions cheering
    at the front."""
    frame = spec.get("frame", 1) - 1
    x0, y0, w, h = spec.get("dais", [32, 128, 256, 256])
    story_art.gradient(c, 0, 0, c.w, c.h, [shade("slate", -0.45), shade("plum", -0.55), "ink"])
    story_art.stone_floor(c, 0, y0, c.w, c.h - y0, "slate", seed=17)
    story_art.hall_wall(c, 40, y0 - 40, frame)
    c.rect(x0 - 4, y0 - 4, w + 8, h + 10, fill=shade("slate", -0.55))
    for x in (2, c.w - 26):
        story_art.pillar(c, x, y0 - 44, 24, h + 44)
    for x, y in ((16, y0 + h + 70), (c.w - 16, y0 + h + 70), (16, y0 + 40), (c.w - 16, y0 + 40)):
        story_art.brazier(c, x, y, frame + x // 16)
    story_art.cast(c, spec)


def _sky(spec, c):
    """Sky, hills and ground bands; 'variant' shifts the colours for flicker frames."""
    v = spec.get("variant", 0)
    top = ["night", "plum", "slate", "blue"][v % 4]
    c.rect(0, 0, c.w, c.h, fill=top)
    r = rng(v + 3)
    # `stars_left_of` keeps the stars out of a column where text rolls over the sky.
    starry = spec.get("stars_left_of", c.w)
    for _ in range(40 * starry // c.w):
        c.pixel(r(starry), r(c.h // 2), "white")
    ground = spec.get("ground", 0)
    if ground:
        c.rect(0, c.h - ground, c.w, ground, fill=spec.get("ground_fill", "green"))
        c.rect(0, c.h - ground, c.w, 2, fill="lime")
    for k, band in enumerate(spec.get("hills", [])):
        y = c.h - band
        pts = [(0, c.h)] + [(x, y + (x * (k + 3) * 7) % 17) for x in range(0, c.w + 16, 16)] + [(c.w, c.h)]
        c.polygon(pts, fill=shade(spec.get("hill_fill", "teal"), -0.15 * k))


def ridge(x, width, band, offset):
    """Height of a hill line at x: a sum of waves whose periods divide the width, so copies of
    the band laid side by side join without a step."""
    phase = 2 * math.pi * (x + offset) / width
    wave = 0.5 * math.sin(2 * phase) + 0.3 * math.sin(5 * phase + 1.3) + 0.2 * math.sin(11 * phase + 0.4)
    return band - 12 + wave * 12


def _layer(spec, c):
    """A band of land for the scrolling and layered backdrops: filled to the bottom edge, the
    same height at both side edges so copies side by side join. `style` dresses its crest:
    "peaks" (far mountains with snow, hazy), "trees" (a line of firs), "meadow" (grass, flowers
    and a worn path, the ground people walk on); nearer bands are darker and more saturated."""
    band, fill = spec.get("band", 120), spec.get("fill", "green")
    off = spec.get("offset", 0)
    style = spec.get("style")
    ridge_y = [c.h - ridge(x, c.w, band, off) for x in range(c.w + 1)]
    ridge_pts = [(x, ridge_y[x]) for x in range(0, c.w + 1, 4)]
    c.polygon([(0, c.h)] + ridge_pts + [(c.w, c.h)], fill=fill)
    low = shade(fill, -0.2)
    top = int(min(ridge_y))
    story_art.gradient_over(c, 0, top, c.w, c.h - top, fill, low, ridge_y)
    if style == "peaks":
        for x in range(0, c.w, 2):
            y = ridge_y[x]
            if y < c.h - band + 6:
                c.rect(x, int(y), 2, 3, fill=shade("white", -0.05))
        c.line(ridge_pts, shade(fill, 0.25))
        return
    if style == "trees":
        for x in range(3, c.w, 9):
            h = 10 + (x * 7) % 9
            story_art.pine(c, x, int(ridge_y[x]) + 3, h, shade(fill, -0.1))
        return
    if style == "meadow":
        r = rng(off + band)
        for _ in range(c.w * band // 30):
            x = r(c.w)
            y = int(ridge_y[x]) + 3 + r(max(1, band - 6))
            c.pixel(x, y, shade(fill, 0.25) if r(3) else shade(fill, -0.3))
        for _ in range(c.w // 6):
            x = r(c.w)
            y = int(ridge_y[x]) + 4 + r(max(1, band // 3))
            petal = ("white", "yellow", "pink")[r(3)]
            c.pixel(x, y, petal)
            c.pixel(x + 1, y, petal)
        c.line(ridge_pts, shade(fill, 0.35))
        c.line([(x, y - 1) for x, y in ridge_pts], shade(fill, -0.45))
        return
    c.line(ridge_pts, shade(fill, 0.3))
    c.line([(x, y - 1) for x, y in ridge_pts], "ink")


def _day_sky(spec, c):
    """A clear sky by day, deep blue overhead paling to the horizon, with lit heaps of cloud and
    the sun at the upper left; seamless enough to sit behind any band of land."""
    story_art.gradient(c, 0, 0, c.w, c.h, ["blue", "sky", story_art.mix("sky", "cyan", 0.6),
                                           story_art.mix("cyan", "paper", 0.6)])
    sun = spec.get("sun", [52, 96])
    story_art.halo(c, sun[0], sun[1], 60, 60, "paper", 70)
    c.ellipse(sun[0] - 12, sun[1] - 12, 24, 24, fill="paper")
    c.ellipse(sun[0] - 9, sun[1] - 10, 14, 14, fill="white")
    for x, y, w in spec.get("clouds", [[200, 120, 90], [90, 200, 70], [250, 260, 60], [40, 320, 50]]):
        story_art.cloud(c, x, y, w, "white", story_art.mix("sky", "white", 0.55))


def _ground(spec, c):
    """Flat ground seen from the side: grass along its top edge, earth below, no gaps."""
    fill = spec.get("fill", "green")
    c.rect(0, 0, c.w, c.h, fill="brown")
    c.dither(0, 6, c.w, c.h - 6, "umber", step=3)
    c.rect(0, 0, c.w, 6, fill=fill)
    c.rect(0, 0, c.w, 1, fill=shade(fill, 0.35))
    for x in range(0, c.w, 8):
        c.rect(x + 3, 6, 2, 2, fill=fill)


def _dragon(spec, c):
    """The dragons of the epilogue: the father peering down over the top edge (frames 1 to 3),
    the father in flight (frame 5), or a young one (`fill` other than red)."""
    frame = spec.get("frame", 1)
    body = spec.get("fill", "red")
    if body != "red":
        story_art.small_dragon(c, frame, body)
    elif frame == 5:
        story_art.dragon_flying(c, body)
    else:
        story_art.dragon_peering(c, frame, body)


def _effect(spec, c):
    """A hit (`style = "stamp"`): a spiked burst of light that swells and breaks up; a tap that
    finds nothing: a puff of dust kicked up off the stone, spreading and fading."""
    frame = spec.get("frame", 1)
    cx, cy = c.w // 2, c.h // 2
    if spec.get("style") == "stamp":
        fill = spec.get("fill", "orange")
        outer = 8 + frame * (c.w // 2 - 8) // 4
        inner = outer * 5 // 10
        spikes = []
        for k in range(16):
            a = math.pi * k / 8 + frame * 0.2
            rad = outer if k % 2 == 0 else inner
            spikes.append((cx + int(math.cos(a) * rad), cy + int(math.sin(a) * rad)))
        if frame < 4:
            c.polygon(spikes, fill=fill, line="ink")
            c.polygon([(cx + (x - cx) * 6 // 10, cy + (y - cy) * 6 // 10) for x, y in spikes], fill="yellow")
            c.ellipse(cx - inner // 3, cy - inner // 3, 2 * (inner // 3), 2 * (inner // 3), fill="white")
        else:
            for x, y in spikes[::2]:
                c.rect(x - 2, y - 2, 4, 4, fill=fill, line="ink")
    else:
        dust = shade("tan", 0.2)
        spread = 4 + frame * 4
        for k in range(6):
            a = math.pi * 2 * k / 6 + 0.4
            x, y = cx + int(math.cos(a) * spread), cy + int(math.sin(a) * spread * 0.6)
            s = max(2, 10 - frame * 2)
            c.ellipse(x - s // 2, y - s // 2, s, s, fill=dust if frame < 3 else shade("tan", -0.1))


CLOUD = [(120, 136, 178), (176, 192, 222), (226, 234, 246), (255, 255, 255)]
SHAWL = [(58, 30, 70), (96, 54, 108), (136, 88, 146), (178, 136, 180)]
SKIRT = [(40, 34, 62), (64, 56, 96), (90, 82, 124), (120, 112, 150)]
HAIR = [(120, 126, 150), (180, 184, 200), (226, 228, 236), (250, 250, 252)]
SKIN = [(150, 92, 84), (206, 146, 120), (240, 196, 162), (252, 226, 200)]


def _cloud(c, x, y, w):
    """A puff of cloud drawn as clusters: lit tops to the upper left, a cool shaded underside."""
    c.ellipse(x - 6, y + 12, w + 10, 9, fill=CLOUD[0])
    for dx, dy, r in ((0, 8, 10), (w // 4, 2, 13), (w // 2, 0, 15), (3 * w // 4, 4, 12), (w - 12, 9, 10)):
        c.ellipse(x + dx - r, y + dy - r + 6, 2 * r, 2 * r, fill=CLOUD[1])
    for dx, dy, r in ((w // 4, 2, 13), (w // 2, 0, 15), (3 * w // 4, 4, 12)):
        c.ellipse(x + dx - r + 2, y + dy - r + 4, 2 * r - 6, 2 * r - 8, fill=CLOUD[2])
        c.ellipse(x + dx - r + 5, y + dy - r + 6, r - 2, r // 2, fill=CLOUD[3])


def _old_woman(c, x, y, step):
    """The hint giver, an old woman at the sprites' own pixel size: a white bun, a kind
    closed-eyed smile, a shawl over a long skirt and a cane, light from the top left."""
    sway = (0, 1, 0, -1)[step % 4]
    # skirt
    c.polygon([(x + 6, y + 30), (x + 22, y + 30), (x + 25, y + 46), (x + 3, y + 46)], fill=SKIRT[2])
    c.rect(x + 18, y + 31, 6, 15, fill=SKIRT[1])
    c.rect(x + 3, y + 45, 22, 1, fill=SKIRT[0])
    c.rect(x + 7, y + 46, 5, 2, fill=(60, 40, 36))
    c.rect(x + 16, y + 46, 5, 2, fill=(60, 40, 36))
    # shawl over bent shoulders
    c.polygon([(x + 4, y + 18), (x + 24, y + 18), (x + 27, y + 32), (x + 1, y + 32)], fill=SHAWL[2])
    c.rect(x + 21, y + 19, 5, 13, fill=SHAWL[1])
    c.rect(x + 4, y + 18, 18, 1, fill=SHAWL[3])
    c.polygon([(x + 10, y + 30), (x + 14, y + 36), (x + 18, y + 30)], fill=SHAWL[1])
    for k in range(4):
        c.pixel(x + 2 + k * 7, y + 33, SHAWL[0])
    # cane in the right hand
    c.rect(x + 28 + sway, y + 24, 2, 24, fill=(110, 70, 44))
    c.rect(x + 28 + sway, y + 24, 1, 24, fill=(160, 110, 70))
    c.rect(x + 25 + sway, y + 22, 5, 2, fill=(110, 70, 44))
    c.rect(x + 25 + sway, y + 25, 4, 3, fill=SKIN[2])
    # head: face, hair parted into a bun, smile lines
    c.rect(x + 7, y + 6, 14, 13, fill=SKIN[2])
    c.rect(x + 18, y + 8, 3, 11, fill=SKIN[1])
    c.rect(x + 8, y + 7, 3, 2, fill=SKIN[3])
    c.rect(x + 6, y + 3, 16, 6, fill=HAIR[2])
    c.rect(x + 6, y + 3, 16, 1, fill=HAIR[3])
    c.rect(x + 5, y + 6, 3, 8, fill=HAIR[1])
    c.rect(x + 20, y + 6, 3, 8, fill=HAIR[1])
    c.ellipse(x + 9, y - 3, 10, 8, fill=HAIR[2])
    c.rect(x + 11, y - 2, 3, 2, fill=HAIR[3])
    c.rect(x + 13, y + 4, 1, 3, fill=HAIR[0])
    for ex in (x + 10, x + 16):
        c.rect(ex, y + 11, 3, 1, fill=(60, 36, 40))
        c.pixel(ex, y + 10, SKIN[1])
    c.rect(x + 12, y + 15, 4, 1, fill=(150, 70, 70))
    c.pixel(x + 11, y + 14, SKIN[1])
    c.pixel(x + 16, y + 14, SKIN[1])
    c.rect(x + 8, y + 13, 2, 1, fill=(236, 150, 140))
    c.rect(x + 18, y + 13, 2, 1, fill=(236, 150, 140))


def _bba(spec, c):
    """The hint character: rises in on a cloud (phase 1) and sinks away (phase 2), drawn at
    the same pixel size as the field's sprites."""
    phase, frame = spec["phase"], spec["frame"]
    total = 41 if phase == 1 else 10
    t = frame / total
    rise = int((1 - min(1.0, t * 1.6)) * c.h) if phase == 1 else int(t * c.h)
    fx, fy = c.w // 2 - 15, min(c.h, 44 + rise)
    _old_woman(c, fx, fy, frame // 4 if phase == 1 else 0)
    _cloud(c, c.w // 2 - 40, min(c.h, 84 + rise), 80)
    if phase == 1 and t > 0.7:
        c.box(c.w // 2 - 44, 4, 88, 20, "yellow")
        c.text_center(c.w // 2, 14, spec.get("label", "ヒント"), 16, "ink")
    for k in range(frame % 4):
        c.rect(10 + k * 40 + frame, 20 + (frame * 7 + k * 13) % 60, 2, 2, fill="yellow")


def _floor_plate(spec, c):
    floor = spec["floor"]
    lit = spec.get("lit", False)
    fill = spec.get("fill", "slate")
    c.box(0, 0, c.w, c.h, shade(fill, 0.3) if lit else fill)
    for x in range(8, c.w - 8, 24):
        c.rect(x, 8, 12, c.h - 16, fill="yellow" if lit else "ink", line="ink")
    # The name plate is at least 100 wide and grows with a longer label, so no letter overhangs it.
    plate = max(100, c.text_size(spec["label"], 16)[0] + 12)
    c.box(c.w // 2 - plate // 2, c.h // 2 - 10, plate, 20, "red" if floor == 31 else "brown")
    c.text_center(c.w // 2, c.h // 2, spec["label"], 16, "white", shadow="ink")


def _roof(spec, c):
    """The tower's top over the night sky, as wide as the screen so no bare edge shows beside it:
    a pointed roof over the top storey. The storey is as tall as the boss floor's plate that
    stands in it, and the roof above it at least as tall as the icon strip, so that at full
    scroll the plate is never under the strip."""
    storey = spec.get("storey", 72)
    top = c.h - storey
    _night(c, 12)
    left, right = 40, c.w - 40  # the tower's walls, as in the tiled background
    c.box(left, top, right - left, storey, "slate")
    for x in range(left + 16, right - 16, 40):
        c.rect(x, top + 16, 16, 24, fill="ink", line="grey")
        c.rect(x + 7, top + 16, 2, 24, fill="grey")
    c.polygon([(left - 16, top + 4), (c.w // 2, 0), (right + 15, top + 4)], fill="red", line="ink")
    for y in range(10, top, 10):
        half = y * (c.w // 2 - left + 16) // (top + 4)
        c.rect(c.w // 2 - half + 2, y, 2 * half - 4, 1, fill=shade("red", -0.3))
    c.rect(c.w // 2 - 1, 0, 2, 6, fill="yellow")
    c.polygon([(c.w // 2 + 1, 0), (c.w // 2 + 12, 3), (c.w // 2 + 1, 6)], fill="yellow", line="ink")


def _night(c, seed):
    c.rect(0, 0, c.w, c.h, fill="night")
    r = rng(seed)
    for _ in range(c.w * c.h // 1200):
        c.pixel(r(c.w), r(c.h), "white")


def _tower_bg(spec, c):
    c.rect(0, 0, c.w, c.h, fill="night")
    c.rect(40, 0, c.w - 80, c.h, fill="slate")
    for y in range(0, c.h, 16):
        c.rect(40, y, c.w - 80, 1, fill="ink")
    r = rng(11)
    for _ in range(16):
        x = r(36) if r(2) else c.w - 4 - r(36)
        c.pixel(x, r(c.h), "white")


def _key_art(spec, c):
    """The title's key art: the tower rising into a night sky, every storey's window lit, the
    master's horned shadow spread over its roof with its eyes aglow, and the hero on the path
    before the door, framed by dark firs; the menus' buttons sit on the ground below."""
    W, H = c.w, c.h
    base = spec.get("ground", 272)
    story_art.gradient(c, 0, 0, W, base + 20, ["ink", "ink", "night", story_art.mix("night", "plum", 0.6), "plum"])
    story_art.stars(c, 0, 0, W, base - 80, 21, 70)
    story_art.moon(c, 58, base - 70, 11)
    story_art.range_of_hills(c, base - 18, 40, story_art.mix("night", "silver", 0.35), 2, jag=1.4)
    story_art.range_of_hills(c, base - 4, 22, story_art.mix("teal", "night", 0.55), 5)
    story_art.gradient(c, 0, base, W, H - base, [shade("green", -0.55), shade("teal", -0.6), "ink"])
    # The path from the foot of the screen to the door, narrowing with distance.
    path = shade("tan", -0.45)
    c.polygon([(W // 2 - 10, base), (W // 2 + 10, base), (W // 2 + 70, H), (W // 2 - 70, H)], fill=path)
    c.line([(W // 2 - 10, base), (W // 2 - 70, H)], shade("tan", -0.25))
    c.line([(W // 2 + 10, base), (W // 2 + 70, H)], shade("tan", -0.6))
    story_art.monster_shadow(c, W // 2, spec.get("shadow_at", 86), 96)
    story_art.tower(c, W // 2, base, 56, spec.get("tower_top", 122), 30, lit=30)
    for x, h in ((14, 150), (44, 110), (W - 16, 160), (W - 46, 104)):
        story_art.pine(c, x, base + 30, h, story_art.mix("teal", "ink", 0.45))
    story_art.place(c, story_art.hero(facing=2), W // 2 - 16, base + 8)


RECIPES = {"window": _window, "strip": _strip, "item_strip": _item_strip, "selection": _selection, "here": _here,
           "arrow": _arrow, "dot": _dot, "dungeon": _dungeon,
           "logo": _logo, "icon": _icon, "page": _page, "text_page": _text_page, "stairs": _stairs_frame,
           "field": _field, "statue": _statue, "monster": _monster, "fake": _fake, "hole": _hole,
           "eyes": _eyes, "whac_floor": _whac_floor, "sky": _sky, "layer": _layer, "dragon": _dragon,
           "effect": _effect, "bba": _bba, "floor_plate": _floor_plate, "roof": _roof, "tower_bg": _tower_bg,
           "ground": _ground, "splash": _splash, "key_art": _key_art,
           "arena": _arena, "hall": _hall, "rooftop": _rooftop, "tower_progress": _tower_progress,
           "day_sky": _day_sky, "ruin": _ruin, "farewell": _farewell, "scroll": _scroll,
           "night_land": _night_land, "night_sky": _night_sky}


def picture(name, spec):
    recipe = RECIPES.get(spec.get("recipe"))
    if recipe is None:
        raise SourceError(f"screens.toml picture {name}: recipe '{spec.get('recipe')}' is unknown "
                          f"(recipes: {', '.join(sorted(RECIPES))})")
    w, h = spec["size"]
    c = Canvas(w, h)
    recipe(spec, c)
    return c
