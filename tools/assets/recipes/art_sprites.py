"""Objects, people, items and floor tiles: the 32-point sprites of the field.

Each catalogue entry names a look (a drawing recipe) and a few parameters.
People, chests, stairs, pots, torches, signs, pillars, plants and tiles are
drawn here; the other things by the recipe modules (furniture, devices,
wallart, stonework) and the items by item_sprites. All keep one style: ink
outline, flat palette fill, light from the top left.
"""
from errors import SourceError
from pixels import Canvas, shade, rng
import devices
import furniture
import grand_door
import item_sprites
import stonework
import tile_art
from sprite_parts import shadow
import wallart

TILE = 32
DOWN, UP, RIGHT, LEFT = 1, 2, 3, 4


# --- people ------------------------------------------------------------------

def _legs(c, x, y, pants, shoes, step):
    left_lift, right_lift = {1: (0, 0), 2: (1, 0), 3: (0, 1)}[step]
    for lx, lift in ((x, left_lift), (x + 7, right_lift)):
        c.rect(lx, y - lift, 5, 4, fill=pants, line="ink")
        c.rect(lx, y + 3 - lift, 5, 2, fill=shoes, line="ink")


def _arms(c, facing, body_x, y, w, cloth, skin, step):
    swing = {1: 0, 2: 1, 3: -1}[step]
    if facing in (DOWN, UP):
        c.rect(body_x - 3, y + 1 + swing, 4, 7, fill=cloth, line="ink")
        c.rect(body_x + w - 1, y + 1 - swing, 4, 7, fill=cloth, line="ink")
        c.rect(body_x - 2, y + 7 + swing, 2, 2, fill=skin)
        c.rect(body_x + w, y + 7 - swing, 2, 2, fill=skin)
    else:
        c.rect(body_x + w // 2 - 2 + swing * 2, y + 1, 4, 7, fill=cloth, line="ink")
        c.rect(body_x + w // 2 - 1 + swing * 2, y + 7, 2, 2, fill=skin)


def _head_human(c, facing, p):
    skin, hair = p["skin"], p["hair"]
    c.rect(9, 4, 14, 12, fill=skin, line="ink")
    if facing == UP:
        c.rect(9, 4, 14, 10, fill=hair, line="ink")
    elif facing == DOWN:
        c.rect(9, 4, 14, 5, fill=hair, line="ink")
        c.rect(12, 10, 2, 2, fill="ink")
        c.rect(18, 10, 2, 2, fill="ink")
        c.pixel(15, 13, shade(skin, -0.3))
        c.pixel(16, 13, shade(skin, -0.3))
    else:
        c.rect(9, 4, 14, 5, fill=hair, line="ink")
        if facing == RIGHT:
            c.rect(9, 4, 6, 10, fill=hair, line="ink")
            c.rect(19, 10, 2, 2, fill="ink")
        else:
            c.rect(17, 4, 6, 10, fill=hair, line="ink")
            c.rect(11, 10, 2, 2, fill="ink")
    hat = p.get("hat")
    if hat == "helmet":
        c.rect(8, 2, 16, 6, fill="silver", line="ink")
        c.rect(15, 0, 2, 3, fill="red")
    elif hat == "crown":
        c.polygon([(10, 5), (10, 0), (13, 3), (16, 0), (19, 3), (22, 0), (22, 5)], fill="yellow", line="ink")
    elif hat == "hood":
        c.rect(8, 2, 16, 8, fill=p["cloth"], line="ink")
    elif hat == "band":
        c.rect(9, 6, 14, 2, fill="red")
    elif hat == "cap":
        # A brimmed cap in its own colour (`headwear`), so that it never reads as bare skin.
        felt = p.get("headwear", "brown")
        c.rect(9, 1, 14, 6, fill=felt, line="ink")
        c.rect(7, 6, 18, 2, fill=shade(felt, -0.3), line="ink")
        c.rect(11, 2, 4, 1, fill=shade(felt, 0.35))


def _head_dragon(c, facing, p):
    body = p["cloth"]
    c.polygon([(10, 6), (8, 0), (13, 4)], fill="yellow", line="ink")
    c.polygon([(22, 6), (24, 0), (19, 4)], fill="yellow", line="ink")
    c.ellipse(6, 3, 20, 15, fill=body, line="ink")
    if facing == DOWN:
        c.rect(11, 8, 3, 4, fill="white", line="ink")
        c.rect(18, 8, 3, 4, fill="white", line="ink")
        c.rect(14, 14, 4, 1, fill="ink")
    elif facing in (RIGHT, LEFT):
        ex = 19 if facing == RIGHT else 10
        c.rect(ex, 8, 3, 4, fill="white", line="ink")
        snout = 24 if facing == RIGHT else 2
        c.rect(snout, 10, 6, 5, fill=body, line="ink")


def _slime(c, facing, step, p):
    """A slime: a drop of jelly with a pointed top, squashing and stretching as it hops; its
    eyes look the way it faces (none from behind)."""
    body = p["cloth"]
    stretch = {1: 0, 2: 2, 3: -1}[step]
    top = 11 - stretch
    c.polygon([(16, top - 6), (11, top + 3), (21, top + 3)], fill=body, line="ink")
    c.ellipse(5 + stretch, top, 22 - 2 * stretch, 30 - top, fill=body, line="ink")
    c.rect(13, top, 6, 3, fill=body)
    c.ellipse(9 + stretch, top + 4, 5, 4, fill=shade(body, 0.55))
    c.rect(7 + stretch, 26, 18 - 2 * stretch, 2, fill=shade(body, -0.3))
    if facing == UP:
        return
    shift = {DOWN: 0, RIGHT: 4, LEFT: -4}[facing]
    eyes = (11, 19) if facing == DOWN else (13 + shift, 19 + shift)
    for ex in eyes:
        c.rect(ex, top + 9, 2, 4, fill="ink")
        c.pixel(ex, top + 9, "white")
    c.line([(14 + shift, top + 15), (16 + shift, top + 16), (18 + shift, top + 15)], "ink")


def _cat_head(c, x, y, fur, face):
    """A cat's round head at (x, y), 13 wide, with pointed ears; `face` = front, back or a side."""
    for ear in ((x + 1, y + 4), (x + 8, y + 4)):
        ex, ey = ear
        c.polygon([(ex, ey), (ex + 2, ey - 5), (ex + 4, ey)], fill=fur, line="ink")
    c.ellipse(x, y + 1, 13, 11, fill=fur, line="ink")
    for ex in (x + 2, x + 9):
        c.pixel(ex, y + 1, "pink")
    if face == "back":
        c.rect(x + 4, y + 3, 5, 1, fill=shade(fur, -0.25))
        return
    eyes = {"front": (x + 3, x + 8), "right": (x + 6, x + 10), "left": (x + 2, x + 6)}[face]
    for ex in eyes:
        c.rect(ex, y + 5, 2, 3, fill="ink")
    nose = (eyes[0] + eyes[1]) // 2 + 1
    c.pixel(nose, y + 8, "pink")
    for side in (-1, 1):
        c.line([(nose + side * 3, y + 8), (nose + side * 6, y + 7)], "ink")


def _cat(c, facing, step, p):
    """A cat: sitting up facing the viewer or away, or walking sideways with its legs in step;
    `cloth` is its fur, `shoes` its paws."""
    fur, paws = p["cloth"], p.get("shoes", "white")
    stripe = shade(fur, -0.25)
    if facing in (DOWN, UP):
        bob = 1 if step == 2 else 0
        tail_x = 22 if facing == DOWN else 14
        c.rect(tail_x, 10 + bob, 3, 14, fill=fur, line="ink")
        c.ellipse(8, 15 + bob, 16, 14, fill=fur, line="ink")
        for y in (19, 22):
            c.rect(11, y + bob, 10, 1, fill=stripe)
        if facing == DOWN:
            c.rect(11, 26 + bob, 4, 3, fill=paws, line="ink")
            c.rect(17, 26 + bob, 4, 3, fill=paws, line="ink")
        _cat_head(c, 9, 5 + bob, fur, "front" if facing == DOWN else "back")
        return
    right = facing == RIGHT
    lift = {1: (0, 0), 2: (1, 0), 3: (0, 1)}[step]
    for k, x in enumerate((8, 12, 18, 22)):
        up = lift[k % 2]
        c.rect(x if right else 31 - x - 3, 23 - up, 3, 6, fill=fur, line="ink")
        c.rect(x if right else 31 - x - 3, 27 - up, 3, 2, fill=paws)
    tail = [(7, 18), (3, 14), (3, 8)] if right else [(24, 18), (28, 14), (28, 8)]
    c.line(tail, "ink", 4)
    c.line(tail, fur, 2)
    c.ellipse(5, 15, 21, 11, fill=fur, line="ink")
    for x in (11, 15):
        c.rect(x if right else 31 - x - 1, 16, 2, 5, fill=stripe)
    _cat_head(c, 17 if right else 2, 6, fur, "right" if right else "left")


def draw_person(c, facing, step, p):
    body = p.get("body", "human")
    if body == "slime":
        _slime(c, facing, step, p)
        return
    if body == "cat":
        _cat(c, facing, step, p)
        return
    cloth, pants, shoes = p["cloth"], p.get("pants", "umber"), p.get("shoes", "brown")
    bw = 16 if body == "big" else 12
    bx = (TILE - bw) // 2
    _legs(c, 10, 25, pants, shoes, step)
    if p.get("cape") and facing != DOWN:
        c.rect(bx - 1, 15, bw + 2, 11, fill=p["cape"], line="ink")
    if body == "dragon":
        tail_x = {DOWN: 24, UP: 24, RIGHT: 2, LEFT: 26}[facing]
        c.rect(tail_x, 20, 5, 4, fill=cloth, line="ink")
    c.rect(bx, 15, bw, 11, fill=cloth, line="ink")
    if body == "dragon" and facing != UP:
        c.rect(bx + 3, 17, bw - 6, 7, fill="yellow")
    else:
        c.rect(bx + 1, 22, bw - 2, 1, fill=shade(cloth, -0.35))
    if p.get("cape") and facing == DOWN:
        c.rect(bx - 1, 15, 2, 10, fill=p["cape"])
        c.rect(bx + bw - 1, 15, 2, 10, fill=p["cape"])
    _arms(c, facing, bx, 15, bw, cloth if body != "dragon" else cloth, p.get("skin", cloth), step)
    if body == "dragon":
        _head_dragon(c, facing, p)
    else:
        _head_human(c, facing, p)
    if p.get("boots"):
        c.rect(9, 27, 7, 4, fill=p["boots"], line="ink")
        c.rect(16, 27, 7, 4, fill=p["boots"], line="ink")
    if p.get("sword") and facing in (DOWN, RIGHT):
        c.rect(25, 12, 2, 10, fill="silver", line="ink")
        c.rect(23, 20, 6, 2, fill="brown")


INK = (26, 28, 44, 255)
COOL, WARM = (48, 36, 96), (255, 236, 196)


def _mix(colour, toward, k):
    return tuple(round(a + (b - a) * k) for a, b in zip(colour[:3], toward)) + (colour[3],)


def shade_form(c):
    """Shades a flat-filled figure by its form, lit from the top left: each colour cluster's
    right and lower edge a cooler, darker step, its left and upper edge a warmer, lighter one."""
    src = c.img.copy()
    w, h = c.w, c.h
    px = src.load()

    def fill(x, y):
        return 0 <= x < w and 0 <= y < h and px[x, y][3] == 255 and px[x, y] != INK

    out = c.img.load()
    for y in range(h):
        for x in range(w):
            if not fill(x, y):
                continue
            here = px[x, y]
            if not fill(x + 1, y) or not fill(x, y + 1) or px[x + 1, y] != here:
                out[x, y] = _mix(here, COOL, 0.32)
            elif not fill(x - 1, y) or not fill(x, y - 1):
                out[x, y] = _mix(here, WARM, 0.22)


def person_frame(look, facing, step):
    p = {"skin": "skin", "hair": "brown", "cloth": "blue"}
    p.update(look.get("colors", {}))
    for k in ("hat", "body", "cape", "boots", "sword"):
        if k in look:
            p[k] = look[k]
    c = Canvas(TILE, TILE)
    if p.get("body") != "slime":
        shadow(c, 7, 18, 27)
    else:
        shadow(c, 3, 26, 27)
    draw_person(c, facing, step, p)
    shade_form(c)
    return c


# --- things ------------------------------------------------------------------

def _chest(c, frame, p):
    wood = p.get("fill", "brown")
    shadow(c, 3, 26)
    if frame == 1:
        c.box(4, 12, 24, 16, wood)
        c.box(4, 8, 24, 7, shade(wood, 0.15))
        c.rect(14, 13, 4, 5, fill="yellow", line="ink")
    else:
        c.box(4, 14, 24, 14, wood)
        c.rect(5, 15, 22, 4, fill="ink")
        c.box(4, 4, 24, 8, shade(wood, 0.15))
    c.rect(4, 20, 24, 2, fill="yellow")


def _stairs(c, frame, p):
    """A flight of steps rising away into an opening lit from above: each tread lit, each riser
    in shade, narrowing and dimming towards the top, between two dark side walls. `ramp` is the
    steps' material, `runner` a carpet up their middle, `trim` a metal nosing on each tread."""
    stone = tile_art.ramp(p.get("ramp", "hall_block"))
    glow = tile_art.ramp("flame")
    runner = tile_art.ramp(p["runner"]) if "runner" in p else None
    trim = tile_art.ramp(p["trim"]) if "trim" in p else None
    c.rect(2, 0, 28, 32, fill=stone[0])
    c.rect(6, 0, 20, 6, fill=glow[2])
    c.rect(8, 0, 16, 3, fill=glow[3])
    for i in range(5):
        inset = (4 - i) + 1
        y = 6 + i * 5
        x, w = 3 + inset, 26 - 2 * inset
        fade = 4 - i
        c.rect(x, y, w, 2, fill=stone[3] if fade < 2 else stone[2])
        c.rect(x, y + 2, w, 3, fill=stone[1] if fade < 3 else stone[0])
        if trim:
            c.rect(x, y, w, 1, fill=trim[2 if fade < 3 else 1])
        if runner:
            rx, rw = 16 - (w // 4), 2 * (w // 4)
            c.rect(rx, y, rw, 2, fill=runner[2 if fade < 2 else 1])
            c.rect(rx, y + 2, rw, 3, fill=runner[1 if fade < 3 else 0])
        c.rect(x, y, 1, 5, fill=stone[0])
        c.rect(x + w - 1, y, 1, 5, fill=stone[0])
    c.rect(2, 0, 2, 32, fill="ink")
    c.rect(28, 0, 2, 32, fill="ink")
    c.rect(4, 0, 1, 32, fill=stone[1])
    c.rect(27, 0, 1, 32, fill=stone[0])
    c.dither(6, 6, 20, 4, glow[2], 2)


def _pot(c, frame, p):
    """A clay pot (frame 2 smashed, with what it hid when `under` = switch or note); `shape` =
    vase (tall, slim neck, flowers) or small; `metal` casts it in its colour with raised bands."""
    clay = p.get("fill", "orange")
    shape = p.get("shape")
    if frame == 1 and shape == "vase":
        shadow(c, 6, 20, 27)
        c.ellipse(8, 14, 16, 16, fill=clay, line="ink")
        c.rect(13, 7, 6, 9, fill=clay, line="ink")
        c.rect(11, 6, 10, 2, fill=clay, line="ink")
        c.rect(11, 17, 2, 8, fill=shade(clay, 0.4))
        for x, y, col in ((10, 0, "red"), (17, 1, "yellow"), (14, -1, "pink")):
            c.line([(x + 3, y + 5), (16, 7)], "green")
            c.ellipse(x, y, 6, 6, fill=col, line="ink")
    elif frame == 1:
        k = 0.7 if shape == "small" else 1.0
        shadow(c, 16 - round(12 * k), round(24 * k), 27)
        top = 32 - round(27 * k)
        w = round(22 * k)
        x = 16 - w // 2
        c.ellipse(x, top + round(5 * k), w, round(19 * k), fill=clay, line="ink")
        c.rect(16 - round(6 * k), top + 1, round(12 * k), round(6 * k), fill=clay, line="ink")
        c.rect(16 - round(7 * k), top, round(14 * k), 2, fill=shade(clay, -0.3))
        c.rect(x + 4, top + round(9 * k), 3, round(6 * k), fill=shade(clay, 0.4))
        if p.get("metal"):
            # A cast pot: raised bands round its belly and a bright glint instead of clay's.
            for y in (top + round(11 * k), top + round(18 * k)):
                c.rect(x + 1, y, w - 2, 1, fill=shade(clay, 0.45))
            c.rect(x + 4, top + round(9 * k), 2, 2, fill="white")
    else:
        found = p.get("under")
        if found == "switch":
            # The switch the pot stood on, bared among the shards.
            c.ellipse(9, 22, 14, 8, fill="grey", line="ink")
            c.ellipse(11, 22, 10, 5, fill="red", line="ink")
        c.polygon([(5, 29), (8, 20), (12, 24), (15, 17), (19, 23), (23, 18), (27, 29)] if not found
                  else [(3, 30), (4, 24), (7, 27), (9, 30)], fill=clay, line="ink")
        if found:
            c.polygon([(22, 30), (24, 22), (27, 26), (29, 30)], fill=clay, line="ink")
        if found == "note":
            # The note it held, lying on the shards.
            c.polygon([(10, 22), (21, 20), (22, 28), (11, 29)], fill="paper", line="ink")
            c.line([(12, 24), (19, 23)], "grey")
            c.line([(12, 26), (19, 25)], "grey")
        c.rect(3, 27, 4, 3, fill=clay, line="ink")
        c.rect(25, 25, 4, 3, fill=clay, line="ink")


def _torch(c, frame, p):
    c.rect(14, 14, 4, 16, fill="brown", line="ink")
    flame = ["orange", "yellow", "red"][(frame - 1) % 3]
    h = 8 + (frame % 2) * 2
    c.ellipse(11, 14 - h, 10, h + 2, fill=flame, line="ink")
    c.ellipse(14, 16 - h // 2, 4, h // 2, fill="yellow")


def _sign(c, frame, p):
    shadow(c, 8, 16, 27)
    c.rect(14, 18, 4, 12, fill="brown", line="ink")
    c.box(4, 4, 24, 15, p.get("fill", "tan"))
    for y in (8, 11, 14):
        c.rect(8, y, 16, 1, fill="umber")


def _pillar(c, frame, p):
    stone = p.get("fill", "silver")
    shadow(c, 3, 26, 27)
    c.box(6, 2, 20, 5, stone)
    c.rect(9, 7, 14, 19, fill=stone, line="ink")
    c.rect(11, 7, 2, 19, fill=shade(stone, 0.3))
    c.box(5, 25, 22, 5, stone)


def _plant(c, frame, p):
    shadow(c, 7, 18, 27)
    c.box(10, 20, 12, 10, "orange")
    for (x, y) in ((8, 8), (16, 4), (20, 10), (12, 12)):
        c.ellipse(x, y, 9, 11, fill=p.get("fill", "green"), line="ink")


# Drawn two cells tall, on its own canvas: the frame rises from the thing's cell into the one above.
TALL_DOOR = grand_door.draw
THINGS = {"grand_door": TALL_DOOR, "chest": _chest, "stairs": _stairs, "pot": _pot, "torch": _torch,
          "sign": _sign, "pillar": _pillar, "plant": _plant,
          **furniture.RECIPES, **devices.RECIPES, **wallart.RECIPES, **stonework.RECIPES}


def thing_frame(look, frame, where):
    """Frame `frame` of a thing: its look's recipe with that frame's `frame_looks` entry laid over it."""
    recipe = THINGS.get(look.get("look"))
    if recipe is None:
        raise SourceError(f"{where}: look '{look.get('look')}' is unknown (looks: {', '.join(sorted(THINGS))})")
    frames = look.get("frame_looks", [])
    params = {**look, **(frames[frame - 1] if frame - 1 < len(frames) else {})}
    if recipe is TALL_DOOR:
        return grand_door.draw(frame, params)
    c = Canvas(TILE, TILE)
    _draw(recipe, where, c, frame, params)
    return c


def _draw(recipe, where, *args):
    """Runs a recipe; a parameter it cannot draw (an unknown mark, colour or choice) names the entry."""
    try:
        recipe(*args)
    except KeyError as e:
        raise SourceError(f"{where}: {e.args[0]}") from None


# --- items -------------------------------------------------------------------

def item_frame(look, where):
    recipe = item_sprites.RECIPES.get(look.get("look"))
    if recipe is None:
        raise SourceError(f"{where}: look '{look.get('look')}' is unknown "
                          f"(looks: {', '.join(sorted(item_sprites.RECIPES))})")
    c = Canvas(TILE, TILE)
    _draw(recipe, where, c, look)
    return c


# --- tiles -------------------------------------------------------------------

SET_PIECES = {"set_floor": tile_art.floor, "set_boards": tile_art.floor, "set_wall": tile_art.wall,
              "set_wallface": tile_art.wallface, "set_rug": tile_art.rug, "water_bank": tile_art.water_bank,
              "void_bank": tile_art.void_bank, "grass_bank": tile_art.grass_bank}


def tile_picture(look, seed):
    kind = look.get("look", "floor")
    if kind in SET_PIECES:
        return SET_PIECES[kind](look, seed)
    base = look.get("fill", {"floor": "grey", "wall": "slate", "wallface": "slate", "carpet": "red",
                             "water": "blue", "grass": "green", "wood": "brown", "void": "ink"}.get(kind, "grey"))
    c = Canvas(TILE, TILE, fill=base)
    r = rng(seed)
    if kind == "floor":
        c.rect(0, 0, 32, 32, line=shade(base, -0.35))
        c.rect(0, 15, 32, 1, fill=shade(base, -0.35))
        c.rect(15, 0, 1, 15, fill=shade(base, -0.35))
        c.rect(7, 16, 1, 16, fill=shade(base, -0.35))
        for _ in range(6):
            c.pixel(r(32), r(32), shade(base, 0.25))
    elif kind == "wall":
        for y in range(0, 32, 8):
            off = 0 if (y // 8) % 2 == 0 else 8
            for x in range(-off, 32, 16):
                c.box(x, y, 16, 8, base, line=shade(base, -0.45))
    elif kind == "wallface":
        c.rect(0, 0, 32, 20, fill=shade(base, -0.2))
        for y in range(0, 20, 5):
            c.rect(0, y, 32, 1, fill=shade(base, -0.5))
        c.rect(0, 20, 32, 12, fill=shade(base, -0.55))
        c.rect(0, 28, 32, 4, fill="ink")
    elif kind == "carpet":
        c.rect(2, 0, 28, 32, fill=shade(base, 0.1))
        c.rect(4, 0, 1, 32, fill="yellow")
        c.rect(27, 0, 1, 32, fill="yellow")
    elif kind == "water":
        for _ in range(5):
            x, y = r(26), r(30)
            c.rect(x, y, 6, 1, fill="sky")
    elif kind == "grass":
        for _ in range(10):
            x, y = r(30), r(30)
            c.rect(x, y, 1, 2, fill="lime")
    elif kind == "wood":
        for y in range(0, 32, 8):
            c.rect(0, y, 32, 1, fill=shade(base, -0.4))
        c.rect(r(32), 2, 1, 4, fill=shade(base, -0.4))
    return c

