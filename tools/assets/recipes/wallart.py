"""Things hung on or set in a wall: paintings, portraits, posters, plates, windows,
calendars, banners and cracks.

Each recipe is `recipe(canvas, frame, params)` on a 32-point cell standing on
the wall's face; the frame's `frame_looks` entry is laid over the params.
"""
from pixels import Canvas, shade
from sprite_parts import choice, engraved_lines, glass, lit_box, shadow
import symbols


def _face(c, x, y, skin="skin", hair="brown", cloth="red", beard=None):
    """A head and shoulders, the subject of a portrait; `hair` = skin for a bald head, `beard`
    the colour of a moustache."""
    c.ellipse(x - 8, y + 9, 16, 10, fill=cloth, line="ink")
    c.ellipse(x - 5, y - 1, 10, 11, fill=skin, line="ink")
    if hair != skin:
        c.rect(x - 5, y - 1, 10, 3, fill=hair)
    c.pixel(x - 2, y + 4, "ink")
    c.pixel(x + 2, y + 4, "ink")
    if beard:
        c.rect(x - 3, y + 6, 6, 2, fill=beard)
    else:
        c.rect(x - 1, y + 7, 2, 1, fill=shade(skin, -0.4))


def _season(c, x, y, w, h, season):
    """A small scene of one season, with as many things in it as its close-up counts:
    three blossoms of spring, five sunflowers of summer, eight autumn leaves, one snowman."""
    sky, ground = {"spring": ("sky", "lime"), "summer": ("sky", "green"),
                   "autumn": ("yellow", "tan"), "winter": ("silver", "white")}[season]
    c.rect(x, y, w, h, fill=sky)
    c.rect(x, y + h - 4, w, 4, fill=ground)
    if season == "spring":
        for k in range(3):
            symbols.draw(c, "flower", x + k * (w - 7) // 2, y + h - 10, 7)
    elif season == "summer":
        symbols.draw(c, "sun", x + w - 6, y, 6)
        for k in range(5):
            fx = x + 1 + k * (w - 3) // 4
            c.rect(fx + 1, y + h - 7, 1, 4, fill="green")
            c.rect(fx, y + h - 9, 3, 3, fill="yellow", line="orange")
    elif season == "autumn":
        c.rect(x + w // 2 - 1, y + 4, 2, h - 7, fill="umber")
        c.line([(x + w // 2, y + 5), (x + w // 2 - 4, y + 2)], "umber")
        c.line([(x + w // 2, y + 6), (x + w // 2 + 4, y + 3)], "umber")
        for k, (lx, ly) in enumerate(((1, 1), (4, 6), (2, 10), (6, 3), (w - 4, 1), (w - 7, 6), (w - 3, 8),
                                      (w - 6, 11))):
            c.rect(x + lx, y + ly, 2, 2, fill="red" if k % 2 else "orange")
    else:
        for fx, fy in ((2, 2), (6, 5), (3, 8), (w - 4, 2), (w - 7, 7), (w - 3, 6)):
            c.pixel(x + fx, y + fy, "white")
        cx = x + w // 2
        c.ellipse(cx - 4, y + h - 10, 8, 7, fill="white", line="ink")
        c.ellipse(cx - 3, y + h - 14, 6, 5, fill="white", line="ink")
        c.pixel(cx + 1, y + h - 12, "orange")


def _doors(c, x, y, w, h):
    """A mural of two doors side by side, blue and yellow."""
    c.rect(x, y, w, h, fill="tan")
    for dx, col in ((2, "blue"), (w // 2 + 1, "yellow")):
        c.rect(x + dx, y + 3, w // 2 - 3, h - 3, fill=col, line="ink")


def _subject(c, x, y, w, h, p):
    subject = p.get("subject", "landscape")
    background = p.get("fill", "sky")
    if subject == "face":
        c.rect(x, y, w, h, fill=background)
        _face(c, x + w // 2, y + 3, hair=p.get("hair", "brown"), cloth=p.get("cloth", "red"), beard=p.get("beard"))
    elif subject in ("spring", "summer", "autumn", "winter"):
        _season(c, x, y, w, h, subject)
    elif subject == "doors":
        _doors(c, x, y, w, h)
    elif subject == "marks":
        c.rect(x, y, w, h, fill=background)
        marks = p.get("marks", ["star", "circle", "triangle", "square"])
        size = min(h - 2, (w - 2) // 2)
        for k, name in enumerate(marks[:4]):
            symbols.draw(c, name, x + 1 + (k % 2) * size, y + 1 + (k // 2) * (h // 2), min(size, h // 2 - 1))
    elif subject == "numbers":
        c.rect(x, y, w, h, fill=background)
        for k in range(5):
            c.ellipse(x + 2 + (k % 3) * 6, y + 2 + (k // 3) * 7, 5, 5, fill="yellow", line="ink")
    elif subject == "landscape":
        c.rect(x, y, w, h, fill=background)
        c.polygon([(x, y + h - 4), (x + w // 3, y + 3), (x + w * 2 // 3, y + h - 4)], fill="slate")
        c.polygon([(x + w // 3, y + h - 4), (x + w * 2 // 3, y + 6), (x + w, y + h - 4)], fill="grey")
        c.rect(x, y + h - 4, w, 4, fill="green")
    elif subject == "times":
        # Four small pictures of one scene: morning, noon, evening and night, each with the
        # fountain under its own sky.
        hw, hh = w // 2, h // 2
        skies = (("cyan", "yellow", 1), ("sky", "white", 0), ("orange", "red", 3), ("night", "yellow", 1))
        for k, (sky, orb, height) in enumerate(skies):
            qx, qy = x + (k % 2) * hw, y + (k // 2) * hh
            c.rect(qx, qy, hw, hh, fill=sky)
            c.rect(qx + 1 + 2 * k % 3, qy + height, 2, 2, fill=orb)
            c.rect(qx + hw // 2 - 2, qy + hh - 2, 5, 2, fill="silver")
            c.rect(qx + hw // 2, qy + hh - 4, 1, 2, fill="white")
        c.rect(x + hw - 1, y, 1, h, fill="ink")
        c.rect(x, y + hh - 1, w, 1, fill="ink")
    elif subject == "fountain":
        c.rect(x, y, w, h, fill=background)
        c.rect(x, y + h - 3, w, 3, fill="green")
        c.ellipse(x + 2, y + h - 7, w - 4, 6, fill="silver", line="ink")
        c.ellipse(x + 4, y + h - 6, w - 8, 3, fill="blue")
        c.rect(x + w // 2 - 1, y + 4, 2, h - 9, fill="silver", line="ink")
        c.line([(x + w // 2 - 1, y + 3), (x + 4, y + h - 6)], "white")
        c.line([(x + w // 2, y + 3), (x + w - 5, y + h - 6)], "white")
    else:
        c.rect(x, y, w, h, fill=background)
        symbols.draw(c, subject, x + (w - min(w, h) + 2) // 2, y + 1, min(w, h) - 2, p.get("mark_fill"))


def painting(c, frame, p):
    """A framed painting; `subject` is what it shows (a mark name, face, spring, summer,
    autumn, winter, landscape, marks, numbers, doors, fountain, times: four small pictures of
    morning, noon, evening and night). `frame_colour` = yellow
    for a gilt frame, `mural` paints it on the wall's plaster instead, `easel` stands it on a
    wooden easel in the room (a picture that does not hang). `state = "aside"` swings it away from
    the lock it hid."""
    tall = p.get("shape") == "tall"
    x, y, w, h = (7, 2, 18, 24) if tall else (3, 5, 26, 20)
    rim = p.get("frame_colour", "brown")
    if p.get("easel"):
        # Two splayed front legs and a back leg, grounded, with the ledge the picture rests on.
        shadow(c, 4, 24)
        wood = "brown"
        c.line([(16, 1), (16, 29)], shade(wood, -0.4), 2)
        c.line([(12, 3), (6, 30)], wood, 2)
        c.line([(20, 3), (26, 30)], shade(wood, -0.2), 2)
        c.rect(5, 20, 22, 2, fill=wood, line="ink")
        x, y, w, h = 5, 2, 22, 18
    if p.get("state") == "aside":
        c.rect(10, 9, 12, 12, fill="ink")
        c.rect(11, 10, 10, 10, fill="slate", line="grey")
        c.rect(13, 13, 6, 4, fill="white", line="ink")
        c.polygon([(20, 3), (30, 6), (30, 28), (20, 26)], fill=rim, line="ink")
        c.polygon([(22, 6), (28, 8), (28, 25), (22, 24)], fill=shade(p.get("fill", "sky"), -0.3))
        return
    if p.get("mural"):
        # Painted straight on the wall: a patch of plaster, chipped at its edges, no frame.
        plaster = "paper"
        c.polygon([(x, y + 2), (x + 3, y), (x + w - 5, y), (x + w, y + 3), (x + w, y + h - 2), (x + w - 3, y + h),
                   (x + 4, y + h), (x, y + h - 4)], fill=plaster, line=shade(plaster, -0.5))
        inside = Canvas(w - 4, h - 4)
        _subject(inside, 0, 0, w - 4, h - 4, p)
        c.paste(inside, x + 2, y + 2)
        c.line([(x + w - 6, y + 1), (x + w - 3, y + 5)], shade(plaster, -0.4))
        return
    c.rect(x, y, w, h, fill=rim, line="ink")
    c.rect(x + 1, y + 1, w - 2, 1, fill=shade(rim, 0.5))
    c.rect(x + w - 2, y + 2, 1, h - 3, fill=shade(rim, -0.35))
    # The subject is drawn on its own canvas, so that nothing of it spills over the frame.
    inside = Canvas(w - 6, h - 6)
    _subject(inside, 0, 0, w - 6, h - 6, p)
    c.paste(inside, x + 3, y + 3)
    if rim == "yellow":
        # Gilt: a bright moulding with an orange inner edge and a glint on each corner, so that
        # it never passes for light wood.
        c.rect(x + 2, y + 2, w - 4, h - 4, line="orange")
        for gx, gy in ((x + 1, y + 1), (x + w - 2, y + 1), (x + 1, y + h - 2), (x + w - 2, y + h - 2)):
            c.pixel(gx, gy, "white")
    else:
        c.rect(x + 2, y + 2, w - 4, h - 4, line=shade(rim, -0.45))


def _side_poster(c, p):
    """A sheet on the left-hand wall, seen edge-on from the room: narrow, its lines slanting."""
    paper = p.get("fill", "paper")
    c.rect(0, 0, 3, 32, fill="slate")
    c.polygon([(2, 3), (13, 7), (13, 29), (2, 27)], fill=(0, 0, 0, 70))
    c.polygon([(1, 1), (12, 5), (12, 27), (1, 25)], fill=paper, line="ink")
    c.polygon([(2, 3), (11, 6), (11, 9), (2, 6)], fill=p.get("heading", "red"))
    for k in range(4):
        c.line([(3, 10 + k * 4), (10, 12 + k * 4)], "grey")
    c.rect(1, 1, 2, 2, fill="red")
    c.rect(10, 4, 2, 2, fill="red")


def poster(c, frame, p):
    """A paper sheet pinned to the wall, with a heading and lines of text, or a chart of `stars`;
    `wall = "left"` pins it to the wall on the cell's left."""
    if p.get("wall") == "left":
        _side_poster(c, p)
        return
    paper = p.get("fill", "paper")
    c.polygon([(6, 3), (26, 3), (27, 27), (5, 28)], fill=paper, line="ink")
    c.polygon([(22, 28), (27, 27), (27, 22)], fill=shade(paper, -0.25), line="ink")
    ink = "ink" if paper not in ("night", "slate", "plum", "blue") else "white"
    if p.get("stars"):
        # A star chart hung from a rod: a paper margin round the night sky, its stars joined
        # into figures, north marked in red at the top.
        c.rect(5, 3, 22, 25, fill="paper", line="ink")
        c.rect(7, 5, 18, 21, fill=paper, line=shade("paper", -0.4))
        c.line([(9, 9), (15, 13), (20, 8)], "silver")
        c.line([(11, 19), (17, 22), (22, 18)], "silver")
        for sx, sy in ((9, 9), (20, 8), (15, 13), (11, 19), (22, 18), (17, 22)):
            symbols.draw(c, "star", sx - 2, sy - 2, 5)
        c.polygon([(16, 5), (17, 8), (15, 8)], fill="red")
        c.rect(3, 1, 26, 3, fill="brown", line="ink")
        c.rect(4, 27, 24, 3, fill="brown", line="ink")
        c.line([(12, 1), (16, 0), (20, 1)], "ink")
        return
    else:
        c.rect(9, 6, 14, 3, fill=p.get("heading", "red"))
        engraved_lines(c, 9, 12, 14, 4, ink)
    for px, py in ((7, 4), (24, 4)):
        c.rect(px, py, 2, 2, fill="red", line="ink")


def plate(c, frame, p):
    """An engraved plate fixed to the wall with four rivets (metal or stone): lines of writing,
    or the up to three `marks` its picture shows. `stand` sets it on a post, away from the wall."""
    fill = p.get("fill", "silver")
    y = 7
    if p.get("stand"):
        # A plaque tilted back on a stone plinth, as a monument's inscription stands.
        y = 2
        shadow(c, 5, 22)
        lit_box(c, 10, 19, 12, 9, "grey")
        lit_box(c, 6, 26, 20, 4, "grey")
        c.polygon([(3, y), (28, y), (26, y + 18), (5, y + 18)], fill=shade(fill, -0.5), line="ink")
        c.polygon([(4, y + 1), (27, y + 1), (25, y + 16), (6, y + 16)], fill=fill)
        c.line([(4, y + 1), (27, y + 1)], shade(fill, 0.5))
        engraved_lines(c, 8, y + 5, 16, 3, shade(fill, -0.55), gap=3)
        for x, ry in ((6, 3), (25, 3), (7, 14), (24, 14)):
            c.pixel(x, y + ry, "ink")
        return
    marks = p.get("marks")
    if marks:
        # A picture of marks instead of writing; the middle one sits higher when `rise` is set.
        for k, name in enumerate(marks[:3]):
            up = 2 if p.get("rise") and k == 1 else 0
            symbols.draw(c, name, 6 + k * 7, y + 5 - up, 7)
    else:
        engraved_lines(c, 8, y + 5, 16, 3, shade(fill, -0.5), gap=3)
    for x, ry in ((5, 1), (26, 1), (5, 16), (26, 16)):
        c.pixel(x, y + ry, "ink")
    if p.get("shine", True):
        c.line([(7, y + 15), (12, y + 10)], shade(fill, 0.6))


def window(c, frame, p):
    """A window with its sill; `view` is what shows through it: sky, garden, night (dark panes,
    stars and the moon) or clouds (a sea of clouds seen from high up)."""
    wood = p.get("fill", "brown")
    view = choice(p, "view", ("sky", "garden", "night", "clouds"), "sky")
    c.rect(4, 3, 24, 22, fill=wood, line="ink")
    pane = "night" if view == "night" else "sky"
    for x, y in ((6, 5), (17, 5), (6, 15), (17, 15)):
        glass(c, x, y, 9, 8, pane)
    if view == "garden":
        c.rect(6, 19, 20, 4, fill="green")
        c.ellipse(7, 16, 6, 5, fill="lime", line="ink")
        symbols.draw(c, "flower", 19, 17, 6)
    elif view == "night":
        symbols.draw(c, "moon", 18, 6, 6)
        for x, y in ((8, 7), (12, 10), (9, 17), (20, 18), (24, 16), (13, 20)):
            c.pixel(x, y, "white")
    elif view == "clouds":
        for x, y in ((6, 18), (17, 18)):
            c.rect(x + 1, y + 1, 7, 3, fill="white")
        for x, y, w in ((7, 17, 4), (19, 16, 5), (9, 8, 5)):
            c.ellipse(x, y, w, 3, fill="white")
    c.rect(2, 24, 28, 3, fill=shade(wood, 0.2), line="ink")


def calendar(c, frame, p):
    """A wall calendar: a red heading strip over a grid of days, one day ringed."""
    c.rect(15, 1, 2, 3, fill="ink")
    c.rect(6, 3, 20, 24, fill=p.get("fill", "paper"), line="ink")
    c.rect(7, 4, 18, 5, fill="red")
    for row in range(4):
        for col in range(5):
            c.rect(8 + col * 4, 11 + row * 4, 2, 2, fill="grey")
    c.ellipse(15, 14, 6, 6, line="red")


def banner(c, frame, p):
    """A cloth banner on a pole, in its colour, with a mark."""
    cloth = p.get("fill", "red")
    c.rect(3, 2, 26, 3, fill="brown", line="ink")
    c.polygon([(6, 4), (26, 4), (26, 28), (16, 23), (6, 28)], fill=cloth, line="ink")
    c.rect(7, 5, 2, 20, fill=shade(cloth, 0.3))
    c.rect(23, 5, 2, 20, fill=shade(cloth, -0.3))
    symbols.draw(c, p.get("mark", "crest"), 11, 8, 10, "yellow")


def wall_crack(c, frame, p):
    """Stones of the wall split by a dark crack."""
    stone = p.get("fill", "grey")
    for y in range(2, 30, 7):
        off = 0 if (y // 7) % 2 == 0 else 6
        for x in range(2 - off, 30, 12):
            c.rect(max(2, x), y, min(12, 30 - max(2, x)), 7, fill=stone, line=shade(stone, -0.45))
    c.line([(17, 2), (14, 9), (18, 14), (13, 20), (16, 25), (12, 30)], "ink", 2)
    c.line([(18, 14), (23, 17)], "ink")


def rising_wall(c, frame, p):
    """A stretch of wall that a lever lifts; `state = "raised"` shows the alcove behind and the
    picture in it: a flower, or six boxes with the `marked` ones ringed."""
    stone = p.get("fill", "slate")
    if p.get("state") == "raised":
        c.rect(2, 0, 28, 6, fill=stone, line="ink")
        c.rect(3, 6, 26, 25, fill="ink")
        c.rect(4, 6, 24, 2, fill="night")
        c.rect(8, 11, 16, 14, fill="yellow", line="ink")   # the framed picture the wall hid
        c.rect(10, 13, 12, 10, fill="paper")
        marked = p.get("marked")
        if marked:
            # A picture of six boxes, two rows of three, the `marked` ones (counted from the
            # top left) bearing a red ring.
            for k in range(6):
                bx, by = 10 + (k % 3) * 4, 14 + (k // 3) * 5
                c.rect(bx, by, 4, 4, fill="brown", line="ink")
                if k + 1 in marked:
                    c.rect(bx + 1, by + 1, 2, 2, fill="red")
        else:
            symbols.draw(c, "flower", 13, 15, 6, "red")
        return
    # Shut: a slab of dressed blocks, paler than the wall round it, between the two dark
    # grooves it slides up in, with a gap of shadow at its foot.
    slab = shade(stone, 0.2)
    for x in (0, 29):
        c.rect(x, 0, 3, 31, fill="ink")
        c.rect(x + 1, 0, 1, 31, fill=shade(stone, -0.4))
    for y in range(1, 27, 7):
        off = 0 if (y // 7) % 2 == 0 else 6
        for x in range(3 - off, 29, 12):
            c.rect(max(3, x), y, min(12, 29 - max(3, x)), 7, fill=slab, line="ink")
            c.rect(max(3, x) + 1, y + 1, min(12, 29 - max(3, x)) - 2, 1, fill=shade(slab, 0.3))
    # The gap under it, dark, with a glint of the gilt frame it hides.
    c.rect(3, 27, 26, 4, fill="ink")
    c.rect(10, 29, 8, 1, fill="yellow")


RECIPES = {"painting": painting, "poster": poster, "plate": plate, "window": window,
           "calendar": calendar, "banner": banner, "wall_crack": wall_crack, "rising_wall": rising_wall}
