"""The fixed-name pictures of the menus, overlays and story scenes.

content/catalog/screens.toml lists them: [button.NAME] makes NAME_off.png
and NAME_on.png, [picture.NAME] makes NAME.png with one of the recipes
below. Texts come from the entries, so wording changes need no code.
"""
from content import SourceError
import math

from pixels import Canvas, shade, rng
import art_sprites
import symbols


def button(spec, pressed):
    w, h = spec["size"]
    fill = spec.get("fill", "blue")
    c = Canvas(w, h)
    top = 2 if pressed else 0
    if not pressed:
        c.rect(1, 2, w - 1, h - 2, fill="ink")
    c.box(0, top, w - 1, h - 2, shade(fill, -0.25) if pressed else fill)
    if spec.get("icon"):
        # A sign instead of a word: what the button does, drawn, not spelt.
        size = min(w, h) * 5 // 8
        symbols.draw(c, spec["icon"], (w - 1 - size) // 2, top + (h - 2 - size) // 2, size)
    elif spec.get("label"):
        size = spec.get("label_size", 16)
        c.text_center((w - 1) // 2, top + (h - 2) // 2, spec["label"], size, "white", shadow="ink")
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
    c.text_center(c.w // 2, 38, title, 32, "yellow", shadow="orange")
    if spec.get("subtitle"):
        c.box(c.w // 2 - 100, 72, 200, 24, "red")
        c.text_center(c.w // 2, 84, spec["subtitle"], 16, "white", shadow="ink")
    c.paste(art_sprites.person_frame(_hero(), 1, 1), 8, 66)
    c.paste(art_sprites.thing_frame({"look": "stairs"}, 1, "logo"), c.w - 40, 66)


def _hero():
    return {"colors": {"hair": "brown", "cloth": "blue", "pants": "umber"}, "sword": True, "cape": "red"}


def _icon(spec, c):
    """A promoted app's icon: its mark on a coloured tile with a short label under it."""
    c.box(0, 0, c.w, c.h, spec.get("fill", "teal"))
    c.rect(2, 2, c.w - 4, c.h - 4, line=shade(spec.get("fill", "teal"), 0.35))
    label = 10 if spec.get("label") else 0
    mark = min(c.w - 12, c.h - label - 6)
    symbols.draw(c, spec.get("mark", "star"), (c.w - mark) // 2, 4, mark)
    if label:
        c.text_center(c.w // 2, c.h - 7, spec["label"], 8, "white", shadow="ink")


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
    c.text_center(cx, cy + 96, spec.get("title", ""), 24, "green")
    if spec.get("subtitle"):
        c.text_center(cx, cy + 126, spec["subtitle"], 8, "grey")


def _page(spec, c):
    """A card of text with an optional picture of the field above it."""
    c.box(0, 0, c.w, c.h, spec.get("fill", "paper"))
    c.rect(3, 3, c.w - 6, c.h - 6, line="tan")
    if spec.get("heading"):
        c.text_center(c.w // 2, 18, spec["heading"], 16, "red")
    y = 40 if spec.get("heading") else 14
    for step in spec.get("show", []):
        x, sy = step["at"]
        if step.get("object") is not None:
            c.paste(art_sprites.person_frame(_hero(), step.get("facing", 1), 1) if step["object"] == 0
                    else art_sprites.thing_frame({"look": step.get("look", "chest")}, 1, "page"), x, sy)
        if step.get("tap"):
            c.polygon([(x + 12, sy + 34), (x + 20, sy + 34), (x + 16, sy + 28)], fill="red", line="ink")
    size = spec.get("text_size", 8)
    for i, line in enumerate(spec.get("lines", [])):
        c.text(14, spec.get("text_top", y) + i * (size + 6), line, size, "ink")


def _text_page(spec, c):
    """Prologue text: white lines on nothing, shown over the prologue background."""
    size = spec.get("text_size", 16)
    for i, line in enumerate(spec.get("lines", [])):
        c.text(20, 12 + i * (size + 8) + 1, line, size, "ink")
        c.text(19, 12 + i * (size + 8), line, size, "white")


def _stairs_frame(spec, c):
    frame = spec.get("frame", 1)
    for i in range(6):
        w = 80 - i * 12
        c.box((c.w - w) // 2, c.h - 14 - i * 14, w, 14, shade("silver", -0.06 * i))
    glow = ["yellow", "orange", "white"][(frame - 1) % 3]
    c.polygon([(c.w // 2, 2), (c.w // 2 - 10, 14), (c.w // 2 + 10, 14)], fill=glow, line="ink")
    for k in range(3):
        x = 12 + ((frame * 23 + k * 31) % (c.w - 24))
        c.rect(x, 8 + (k * 17 + frame * 9) % 40, 2, 2, fill=glow)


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
    c.box(2, c.h - 12, c.w - 4, 12, "grey")
    c.ellipse(4, 4, c.w - 8, c.h - 18, fill="silver", line="ink")
    eye = 10 if spec.get("facing") == "right" else c.w - 14
    c.rect(eye, 14, 4, 4, fill="red")


def _monster(spec, c):
    """The boss creature in close-up; 'tint' colours it (blue when hurt)."""
    body = spec.get("tint", "green")
    m = Canvas(32, 32)
    art_sprites.draw_person(m, 1, spec.get("frame", 1), {"cloth": body, "body": "dragon", "skin": body})
    c.paste(m.img.resize((c.w, c.h), 0), 0, 0)
    if spec.get("hurt"):
        k = c.w / 32  # the eyes of the 32-point figure, crossed out
        for ex in (11, 18):
            x0, y0, x1, y1 = int(ex * k), int(8 * k), int((ex + 3) * k), int(11 * k)
            c.rect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, fill=body)
            c.line([(x0, y0), (x1, y1)], "ink")
            c.line([(x0, y1), (x1, y0)], "ink")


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
    c.ellipse(2, 20, c.w - 4, c.h - 24, fill="umber", line="ink")
    c.ellipse(8, 26, c.w - 16, c.h - 36, fill="ink")


def _eyes(spec, c):
    """Two round eyes peeping out of the dark: white ovals with big round pupils and a glint,
    bold enough to read when the picture is shown small in a hole."""
    for x in (1, c.w // 2 + 1):
        w = c.w // 2 - 2
        c.ellipse(x, 1, w, c.h - 2, fill="white", line="ink")
        c.ellipse(x + w // 2 - 2, 3, 5, c.h - 5, fill="ink")
        c.pixel(x + w // 2 - 1, 4, "white")


def _whac_floor(spec, c):
    c.box(0, 0, c.w, c.h, "tan")
    c.dither(2, 2, c.w - 4, c.h - 4, "brown", step=4)


def _sky(spec, c):
    """Sky, hills and ground bands; 'variant' shifts the colours for flicker frames."""
    v = spec.get("variant", 0)
    top = ["night", "plum", "slate", "blue"][v % 4]
    c.rect(0, 0, c.w, c.h, fill=top)
    r = rng(v + 3)
    for _ in range(40):
        c.pixel(r(c.w), r(c.h // 2), "white")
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
    """A band of hills for the scrolling and layered backdrops: filled to the bottom edge, its
    outline on the ridge only, the same height at both side edges."""
    band, fill = spec.get("band", 120), spec.get("fill", "green")
    off = spec.get("offset", 0)
    ridge_pts = [(x, c.h - ridge(x, c.w, band, off)) for x in range(0, c.w + 1, 4)]
    c.polygon([(0, c.h)] + ridge_pts + [(c.w, c.h)], fill=fill)
    c.dither(0, c.h - band // 2, c.w, band // 2, shade(fill, -0.15), step=4)
    c.line(ridge_pts, shade(fill, 0.3))
    c.line([(x, y - 1) for x, y in ridge_pts], "ink")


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
    """The father dragon facing the viewer, as if leaning in from above: the head, the jaw and
    the front claws fill the lower half, which is all that shows while the picture sits centred
    on the top of the scene; the horns, neck and wings fill the upper half."""
    frame = spec.get("frame", 1)
    body = spec.get("fill", "red")
    dark, light = shade(body, -0.3), shade(body, 0.3)
    w, h = c.w, c.h
    cx = w // 2
    u = w / 160  # the drawing is laid out on a 160-point width
    lift = {1: 0, 2: -8, 3: 6, 5: -14}.get(frame, 0)

    def px(v):
        return int(round(v * u))

    for side in (-1, 1):  # wings: a fan of bones with skin between, beating with the frame
        root = (cx + side * px(18), px(40))
        tips = [(cx + side * px(78), px(4) + px(lift)), (cx + side * px(76), px(34) + px(lift // 2)),
                (cx + side * px(62), px(56))]
        c.polygon([root] + tips + [(cx + side * px(24), px(60))], fill=dark, line="ink")
        for tip in tips[:2]:
            c.line([root, tip], "ink")
    c.ellipse(cx - px(26), px(14), px(52), px(56), fill=body, line="ink")  # neck and chest
    c.dither(cx - px(14), px(24), px(28), px(40), "yellow", step=3)
    for side in (-1, 1):  # horns
        c.polygon([(cx + side * px(14), px(62)), (cx + side * px(34), px(42)), (cx + side * px(22), px(66))],
                  fill="yellow", line="ink")
    c.ellipse(cx - px(30), px(58), px(60), px(44), fill=body, line="ink")  # the head
    c.ellipse(cx - px(22), px(86), px(44), px(26), fill=light, line="ink")  # the snout
    for side in (-1, 1):
        ex = cx + side * px(14) - (px(10) if side < 0 else 0)
        c.rect(ex, px(70), px(10), px(8), fill="yellow", line="ink")  # eyes
        c.rect(ex + px(4) - (1 if side < 0 else 0), px(71), px(3), px(7), fill="ink")
        c.line([(cx + side * px(6), px(68)), (cx + side * px(26), px(64))], "ink", 2)  # frowning brows
        c.rect(cx + side * px(8) - (px(4) if side < 0 else 0), px(92), px(4), px(3), fill="ink")  # nostrils
        c.polygon([(cx + side * px(40), h - px(20)), (cx + side * px(58), h - px(14)),
                   (cx + side * px(50), h - 1), (cx + side * px(34), h - px(6))], fill=body, line="ink")
        for k in range(3):  # claws on the front feet
            x = cx + side * px(38 + k * 7)
            c.polygon([(x, h - px(5)), (x + side * px(4), h - 1), (x + side * px(6), h - px(6))], fill="white", line="ink")
    mouth = px(102)
    c.rect(cx - px(16), mouth, px(32), px(6), fill="ink")
    for k in range(4):
        x = cx - px(14) + k * px(8)
        c.polygon([(x, mouth), (x + px(5), mouth), (x + px(2), mouth + px(4))], fill="white")
    if frame == 5:  # wings drawn back for the dive: smoke from the nostrils
        for k in range(3):
            c.ellipse(cx - px(30) + k * px(22), h - px(12), px(14), px(10), fill="silver", line="grey")


def _effect(spec, c):
    frame = spec.get("frame", 1)
    fill = spec.get("fill", "yellow")
    k = frame * c.w // 10
    cx, cy = c.w // 2, c.h // 2
    if spec.get("style") == "stamp":
        c.ellipse(cx - k, cy - k, 2 * k, 2 * k, line=fill)
        c.ellipse(cx - k + 2, cy - k + 2, 2 * k - 4, 2 * k - 4, line="white")
        c.text_center(cx, cy, "！", 16, fill, shadow="ink")
    else:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
            c.rect(cx + dx * k - 1, cy + dy * k - 1, 3, 3, fill=fill)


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


RECIPES = {"window": _window, "strip": _strip, "arrow": _arrow, "dot": _dot, "dungeon": _dungeon,
           "logo": _logo, "icon": _icon, "page": _page, "text_page": _text_page, "stairs": _stairs_frame,
           "field": _field, "statue": _statue, "monster": _monster, "fake": _fake, "hole": _hole,
           "eyes": _eyes, "whac_floor": _whac_floor, "sky": _sky, "layer": _layer, "dragon": _dragon,
           "effect": _effect, "bba": _bba, "floor_plate": _floor_plate, "roof": _roof, "tower_bg": _tower_bg,
           "ground": _ground, "splash": _splash}


def picture(name, spec):
    recipe = RECIPES.get(spec.get("recipe"))
    if recipe is None:
        raise SourceError(f"screens.toml picture {name}: recipe '{spec.get('recipe')}' is unknown "
                          f"(recipes: {', '.join(sorted(RECIPES))})")
    w, h = spec["size"]
    c = Canvas(w, h)
    recipe(spec, c)
    return c
