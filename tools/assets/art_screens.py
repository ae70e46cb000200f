"""The fixed-name pictures of the menus, overlays and story scenes.

content/catalog/screens.toml lists them: [button.NAME] makes NAME_off.png
and NAME_on.png, [picture.NAME] makes NAME.png with one of the recipes
below. Texts come from the entries, so wording changes need no code.
"""
from content import SourceError
from pixels import Canvas, shade, rng
import art_sprites


def button(spec, pressed):
    w, h = spec["size"]
    fill = spec.get("fill", "blue")
    c = Canvas(w, h)
    top = 2 if pressed else 0
    if not pressed:
        c.rect(1, 2, w - 1, h - 2, fill="ink")
    c.box(0, top, w - 1, h - 2, shade(fill, -0.25) if pressed else fill)
    if spec.get("label"):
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
    size = spec.get("text_size", 8)
    x0, y0 = spec.get("text_at", [12, 12])
    for i, line in enumerate(spec.get("lines", [])):
        c.text(x0, y0 + i * (size + spec.get("gap", 6)), line, size, spec.get("ink", ink))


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
    c.box(0, 0, c.w, c.h, spec.get("fill", "teal"))
    c.text_center(c.w // 2, c.h // 2 - 6, spec.get("glyph", "？"), 24, "white", shadow="ink")
    if spec.get("label"):
        c.text_center(c.w // 2, c.h - 9, spec["label"], 8, "white")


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
        c.text_center(c.w // 2, 8, "×　×", 8, "white")


def _fake(spec, c):
    frame = spec.get("frame", 1)
    c.ellipse(4, 8 + frame, c.w - 8, c.h - 12, fill="plum", line="ink")
    c.polygon([(12, 14), (4, 0), (22, 10)], fill="yellow", line="ink")
    c.polygon([(c.w - 12, 14), (c.w - 4, 0), (c.w - 22, 10)], fill="yellow", line="ink")
    if spec.get("back"):
        c.rect(c.w // 2 - 2, 14, 4, c.h - 24, fill="white")  # the zip of a costume
    else:
        c.rect(18, 24, 8, 6, fill="red", line="ink")
        c.rect(c.w - 26, 24, 8, 6, fill="red", line="ink")
        c.rect(16, 42, c.w - 32, 4, fill="white")


def _hole(spec, c):
    c.ellipse(2, 20, c.w - 4, c.h - 24, fill="umber", line="ink")
    c.ellipse(8, 26, c.w - 16, c.h - 36, fill="ink")


def _eyes(spec, c):
    for x in (2, c.w - 10):
        c.rect(x, 2, 8, c.h - 4, fill="white", line="ink")
        c.rect(x + 3, 4, 3, c.h - 7, fill="ink")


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


def _layer(spec, c):
    """A see-through band of ground or hills for the layered epilogue backdrop."""
    band, fill = spec.get("band", 120), spec.get("fill", "green")
    off = spec.get("offset", 0)
    pts = [(0, c.h)] + [(x, c.h - band + ((x + off) * 13) % 23) for x in range(0, c.w + 8, 8)] + [(c.w, c.h)]
    c.polygon(pts, fill=fill, line="ink")


def _dragon(spec, c):
    frame = spec.get("frame", 1)
    wing = {1: 0, 2: -6, 3: 6, 5: -10}.get(frame, 0)
    body = spec.get("fill", "red")
    c.ellipse(c.w // 4, c.h // 3, c.w // 2, c.h // 2, fill=body, line="ink")
    c.polygon([(c.w // 2, c.h // 2), (4, c.h // 4 + wing), (c.w // 3, c.h // 2 + 4)], fill=shade(body, -0.2), line="ink")
    c.polygon([(c.w // 2, c.h // 2), (c.w - 4, c.h // 4 + wing), (c.w * 2 // 3, c.h // 2 + 4)],
              fill=shade(body, -0.2), line="ink")
    c.ellipse(c.w // 2 - c.w // 8, 2, c.w // 4, c.h // 3, fill=body, line="ink")
    c.rect(c.w // 2 - 4, c.h // 8, 3, 3, fill="yellow")
    c.rect(c.w // 2 + 2, c.h // 8, 3, 3, fill="yellow")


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


def _bba(spec, c):
    """The hint character: rises in on a cloud (phase 1) and sinks away (phase 2)."""
    phase, frame = spec["phase"], spec["frame"]
    total = 41 if phase == 1 else 10
    t = frame / total
    rise = int((1 - min(1.0, t * 1.6)) * c.h) if phase == 1 else int(t * c.h)
    cloud_y = c.h - 30
    for k in range(5):
        c.ellipse(8 + k * 28, cloud_y - (k % 2) * 6, 40, 28, fill="white", line="silver")
    figure = Canvas(32, 32)
    art_sprites.draw_person(figure, 1, 1 + (frame // 4) % 3 if phase == 1 else 1,
                        {"skin": "skin", "hair": "silver", "cloth": "plum", "pants": "plum", "hat": "hood"})
    big = figure.img.resize((96, 96), 0)
    c.paste(big, c.w // 2 - 48, min(c.h, 8 + rise))
    if phase == 1 and t > 0.7:
        c.box(c.w // 2 - 44, 4, 88, 20, "yellow")
        c.text_center(c.w // 2, 14, spec.get("label", "ヒント"), 16, "ink")
    for k in range(frame % 4):
        c.rect(10 + k * 40 + frame, 20 + (frame * 7 + k * 13) % 60, 3, 3, fill="yellow")


def _floor_plate(spec, c):
    floor = spec["floor"]
    lit = spec.get("lit", False)
    fill = spec.get("fill", "slate")
    c.box(0, 0, c.w, c.h, shade(fill, 0.3) if lit else fill)
    for x in range(8, c.w - 8, 24):
        c.rect(x, 8, 12, c.h - 16, fill="yellow" if lit else "ink", line="ink")
    c.box(c.w // 2 - 50, c.h // 2 - 10, 100, 20, "red" if floor == 31 else "brown")
    c.text_center(c.w // 2, c.h // 2, spec["label"], 16, "white", shadow="ink")


def _roof(spec, c):
    c.polygon([(0, c.h - 1), (c.w // 2, 0), (c.w - 1, c.h - 1)], fill="red", line="ink")
    for y in range(12, c.h, 12):
        c.rect(c.w // 2 - y * c.w // (2 * c.h), y, y * c.w // c.h, 1, fill=shade("red", -0.3))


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
           "effect": _effect, "bba": _bba, "floor_plate": _floor_plate, "roof": _roof, "tower_bg": _tower_bg}


def picture(name, spec):
    recipe = RECIPES.get(spec.get("recipe"))
    if recipe is None:
        raise SourceError(f"screens.toml picture {name}: recipe '{spec.get('recipe')}' is unknown "
                          f"(recipes: {', '.join(sorted(RECIPES))})")
    w, h = spec["size"]
    c = Canvas(w, h)
    recipe(spec, c)
    return c
