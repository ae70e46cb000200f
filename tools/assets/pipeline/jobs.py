"""One generated group of the pack per job; run in worker processes by build."""
import json
import os
import traceback

import art_pictures
import art_screens
import art_sprites
import pixels
import sheets
import sound
import story_art
from content import SourceError, resolve_look


class CatalogView:
    """The object, item and tile catalogues as drawings need them (ids as numbers)."""

    def __init__(self, cat):
        self.objects = {int(k): v for k, v in cat["objects"].items()}
        self.items = {int(k): v for k, v in cat.get("items", {}).items()}
        self.tiles = {int(k): v for k, v in cat.get("tiles", {}).items()}

    def object_look(self, oid):
        return resolve_look(self.objects, oid)


def object_frames(cat):
    frames = {}
    for oid in sorted(cat.objects):
        look = cat.object_look(oid)
        where = f"objects.toml object {oid}"
        if look["kind"] == "person":
            for facing in (1, 2, 3, 4):
                for step in (1, 2, 3):
                    frames[f"object_{oid}_{facing}_{step}.png"] = art_sprites.person_frame(look, facing, step)
        else:
            for frame in range(1, int(look.get("frames", 1)) + 1):
                frames[f"object_{oid}_{frame}.png"] = art_sprites.thing_frame(look, frame, where)
    return frames


def _numbered(spec):
    """Frame or file name -> picture for a numbered series of one recipe."""
    out = {}
    names = spec.get("names", [spec.get("file")])
    variants = spec.get("variants", [{}] * len(names))
    for k in spec["frames"]:
        for pattern, variant in zip(names, variants):
            params = {**spec, **variant, "frame": k, "floor": k}
            params["size"] = spec.get(f"size_{k}", spec["size"])
            if "label" in spec:
                params["label"] = spec.get("labels", {}).get(str(k), spec["label"]).replace("%d", _wide(k))
            out[pattern % k] = art_screens.picture(pattern % k, params)
    return out


def _wide(n):
    """A number in full-width digits, the way the game's texts write numbers."""
    return str(n).translate(str.maketrans("0123456789", "０１２３４５６７８９"))


# Where each art job lists the texts it drew, for the validator (the game never reads it).
TEXTS_FOLDER = "texts"


def texts_file(kind, name):
    return os.path.join(TEXTS_FOLDER, f"{kind}_{name}.json")


def run_job(args):
    kind, name, spec, out = args
    pixels.saved_texts.clear()
    try:
        if kind == "button":
            art_screens.button(spec, False).save(os.path.join(out, f"{name}_off.png"))
            art_screens.button(spec, True).save(os.path.join(out, f"{name}_on.png"))
        elif kind == "picture":
            art_screens.picture(name, spec).save(os.path.join(out, f"{name}.png"))
        elif kind == "series":
            for file_name, pic in _numbered(spec).items():
                pic.save(os.path.join(out, file_name))
        elif kind == "sheet":
            sheets.write_sheet(out, name, _numbered(spec))
        elif kind == "prologue":
            cat = CatalogView(spec["catalog"])
            page = spec["page"]
            frames = {}
            for k in (1, 2, 3):
                moved = {**page, "draw": page.get("draw", []) + _shifted(page.get("move", []), k)}
                page_picture = art_pictures.picture(moved, cat, f"prologue picture {spec['number']}")
                story_art.page_frame(page_picture)
                frames[f"prologue_{spec['number']}_{k}.png"] = page_picture
            sheets.write_sheet(out, name, frames)
        elif kind == "objects":
            sheets.write_sheet(out, name, object_frames(CatalogView(spec)))
        elif kind == "items":
            frames = {f"item_{iid}.png": art_sprites.item_frame(look, f"items.toml item {iid}")
                      for iid, look in spec["items"].items()}
            sheets.write_sheet(out, name, frames)
        elif kind == "tile":
            art_sprites.tile_picture(spec, int(name)).save(os.path.join(out, f"field_{name}.png"))
        elif kind == "image":
            art_pictures.picture(spec["picture"], CatalogView(spec["catalog"]),
                                 f"pictures.toml picture {name}").save(os.path.join(out, f"image_{name}.png"))
        elif kind == "gimmick":
            dev, where = spec["device"], f"gimmicks.toml gimmick {name}"
            art_pictures.gimmick_board(dev, CatalogView(spec["catalog"]), where).save(
                os.path.join(out, f"gimic_{name}.png"))
            sheets.write_sheet(out, f"gimic_images_{name}", art_pictures.gimmick_frames(dev, where))
        elif kind == "animation":
            cat = CatalogView(spec["catalog"])
            frames = {f"animation_{spec['floor']}_{n}.png": art_pictures.picture(f, cat, f"animations.toml frame {n}")
                      for n, f in spec["frames"].items()}
            sheets.write_sheet(out, f"animation_images_{name}", frames)
        elif kind == "sound":
            sound.make(name, spec, os.path.join(out, name + ".mp3"))
        else:
            return f"unknown job kind {kind}"
        if kind != "sound":
            os.makedirs(os.path.join(out, TEXTS_FOLDER), exist_ok=True)
            with open(os.path.join(out, texts_file(kind, name)), "w", encoding="utf-8") as f:
                json.dump(pixels.saved_texts, f, ensure_ascii=False, sort_keys=True, indent=0)
    except SourceError as e:
        return str(e)
    except Exception:  # a generator bug: report it with its trace, keep the other jobs going
        return traceback.format_exc()
    return None


def _shifted(steps, frame):
    """Drawing steps moved up by two points per animation frame after the first."""
    out = []
    for s in steps:
        s = dict(s)
        if "at" in s:
            at = list(s["at"])
            at[1] -= 2 * (frame - 1) if frame != 3 else 1
            s["at"] = at
        out.append(s)
    return out
