#!/usr/bin/python3
"""Close-up drawing steps: text that would run off its picture or blur is refused with the
picture's name, marks inside a text are drawn as pictures, not as font glyphs, every item of the
catalogue can be drawn as a close-up of the thing where it was found, the scene recipes
(frames, glows, shadows) leave no see-through holes and refuse a step they cannot place, and
every look of a gimmick's part shows its press and an unknown look is refused."""
import os
import sys
import unittest

sys.path.insert(0, os.environ.get("VORTALIS_ASSET_TOOLS", os.path.join(os.path.dirname(__file__), "../../tools/assets")))
import tool_path  # noqa: E402,F401  (the pipeline and recipes folders)
import art_pictures  # noqa: E402
import settings  # noqa: E402
from content import Content, SourceError  # noqa: E402

CONTENT = os.path.join(os.path.dirname(__file__), "../../content")

WHERE = "pictures.toml picture 9"


def picture(*draw):
    return art_pictures.picture({"size": [120, 80], "paper": "plain", "draw": list(draw)}, None, WHERE)


class TextOnPictures(unittest.TestCase):
    def test_text_that_runs_off_is_refused(self):
        cases = [
            ("past the right edge", {"op": "text", "at": [70, 10], "text": "ながい　ことば", "size": 16}),
            ("centred wider than the picture", {"op": "text", "at": [60, 10], "text": "ながい　ながい　ことば", "size": 16,
                                                "align": "center"}),
            ("a line below the bottom", {"op": "lines", "at": [4, 40], "text": ["いち", "に", "さん"], "size": 16}),
            ("a mark past the edge", {"op": "text", "at": [110, 10], "text": "★", "size": 16}),
        ]
        for name, step in cases:
            with self.subTest(name), self.assertRaisesRegex(SourceError, f"{WHERE} draw #1: .* runs off the 120x80 picture"):
                picture(step)

    def test_sizes_off_the_font_grid_are_refused(self):
        with self.assertRaisesRegex(SourceError, "text size 12: the font draws cleanly at 8, 16, 24 or 32 only"):
            picture({"op": "text", "at": [4, 4], "text": "あ", "size": 12})

    def test_text_that_fits_is_drawn(self):
        picture({"op": "text", "at": [60, 60], "text": "ことば", "size": 16, "align": "center"},
                {"op": "lines", "at": [0, 0], "text": ["いち", "に"], "size": 16, "gap": 4})

    def test_a_sign_in_a_text_is_drawn_in_colour(self):
        plain = picture({"op": "text", "at": [4, 4], "text": "あ", "size": 32, "color": "red"})
        marked = picture({"op": "text", "at": [4, 4], "text": "▲", "size": 32, "color": "red"})
        colours = {c for _, c in marked.img.getcolors(4096)} - {c for _, c in plain.img.getcolors(4096)}
        self.assertTrue(colours, "the triangle is drawn with its outline and highlight, not typed")


class Items:
    """The item catalogue as the drawing steps see it."""

    def __init__(self, items):
        self.items = items


class OnePixelSize(unittest.TestCase):
    CONTENT = Content(CONTENT)

    def test_an_enlarged_sprite_is_refused(self):
        for name, step in (("an item", {"op": "item", "id": 11, "at": [0, 0], "scale": 2}),
                           ("an object", {"op": "object", "id": 1, "frame": 1, "at": [0, 0], "scale": 2}),
                           ("a tile", {"op": "tile", "id": 1, "at": [0, 0], "scale": 1})):
            with self.subTest(name), self.assertRaisesRegex(SourceError, f"{WHERE} draw #1: .*instead of scale"):
                art_pictures.picture({"size": [120, 80], "draw": [step]}, self.CONTENT, WHERE)

    def test_a_look_without_a_close_up_keeps_its_sprite_size(self):
        look = {"look": "book"}
        sprite = art_pictures.art_sprites.item_frame(look, WHERE).img
        box = sprite.getbbox()
        thing = settings._thing(look, {}, 200, 160, WHERE).img.getbbox()
        self.assertEqual((box[2] - box[0], box[3] - box[1]), (thing[2] - thing[0], thing[3] - thing[1]))


class FoundCloseUps(unittest.TestCase):
    ITEMS = Items({1: {"look": "hammer"}, 2: {"look": "key", "fill": "silver"}, 3: {"look": "candle"}})

    def found(self, **step):
        return art_pictures.picture({"size": [240, 200], "draw": [dict(op="found", **step)]}, self.ITEMS, WHERE)

    def test_steps_that_cannot_be_drawn_are_refused(self):
        cases = [
            ("an item not in the catalogue", {"item": 9, "on": "chest"}, "item 9 is not in the item catalogue"),
            ("an unknown surface", {"item": 1, "on": "sofa"}, "on = 'sofa' is unknown"),
            ("writing on a look with no place for it", {"item": 1, "writing": "あ"}, ".* bears no writing; use a tag"),
            ("a tag under the border", {"item": 1, "tag": {"text": "ながい　ことば", "at": [130, 20]}},
             "the tag at .* runs under the border"),
            ("writing wider than the thing", {"item": 3, "at": [60, 20, 90, 160], "writing": "ながい　ながい　ことば"},
             ".* runs off the 90x160 picture"),
        ]
        for name, step, message in cases:
            with self.subTest(name), self.assertRaisesRegex(SourceError, f"{WHERE} draw #1: {message}"):
                self.found(**step)

    def test_writing_and_tags_are_drawn_on_the_thing(self):
        bare = self.found(item=2, on="stone")
        for name, extra in (("cut into the key", {"writing": "１１／０３"}),
                            ("on a tag", {"tag": {"text": "かぎ", "at": [120, 140], "tie": [50, 100]}})):
            with self.subTest(name):
                self.assertNotEqual(bare.img.tobytes(), self.found(item=2, on="stone", **extra).img.tobytes())

    def test_every_catalogue_item_is_drawn_on_a_surface(self):
        content = Content(CONTENT)
        items = Items({int(k): v for k, v in content.items.items()})
        surfaces = sorted(settings.SURFACES)
        for n, ident in enumerate(sorted(items.items)):
            on = surfaces[n % len(surfaces)]
            with self.subTest(item=ident, on=on):
                c = art_pictures.picture({"size": [240, 200], "draw": [{"op": "found", "item": ident, "on": on}]},
                                         items, WHERE)
                middle = c.img.crop((60, 50, 180, 150))
                self.assertGreater(len(middle.getcolors(65536) or []), 4, "the item shows in the middle")


class Scenes(unittest.TestCase):
    # Every recipe that lays a shadow, a glow, tape or a cut-out over what is below it.
    TRANSLUCENT = [
        {"op": "frame", "at": [4, 4, 100, 70], "wood": "gold"},
        {"op": "drawing", "at": [10, 10, 90, 60]},
        {"op": "toy", "mark": "square", "at": [10, 40], "size": 24},
        {"op": "orb", "at": [40, 20], "size": 30},
        {"op": "constellation", "points": [[20, 20], [60, 30], [90, 20]]},
        {"op": "lantern", "at": [40, 4, 30, 70], "glow": "green"},
        {"op": "pillar_of_light", "at": [30, 0, 60, 80]},
        {"op": "emblem", "at": [30, 10, 60, 60], "half": "left"},
        {"op": "bust", "at": [30, 10, 60, 70]},
    ]

    def test_scenes_leave_the_picture_opaque(self):
        for step in self.TRANSLUCENT:
            with self.subTest(step["op"]):
                alpha = picture(step).img.getchannel("A").getextrema()
                self.assertEqual(alpha, (255, 255), "a translucent part must blend with the paper, not replace it")

    def test_a_step_it_cannot_place_is_refused_with_its_name(self):
        cases = [
            ("no place", {"op": "frame"}, "'frame' needs at"),
            ("a point for a box", {"op": "lantern", "at": [10, 10]}, r"'lantern' needs at = \[x, y, w, h\]"),
            ("a box for a point", {"op": "bloom", "at": [10, 10, 20, 20]}, r"'bloom' needs at = \[x, y\]"),
            ("an unknown choice", {"op": "toy", "at": [10, 10], "mark": "moon"}, "mark = 'moon'"),
            ("an unknown half", {"op": "emblem", "at": [10, 10, 40, 40], "half": "top"}, "half = 'top'"),
            ("a plaque off the edge", {"op": "plaque", "at": [116, 60], "text": "ながい　なまえ"}, "runs off"),
        ]
        for name, step, message in cases:
            with self.subTest(name), self.assertRaisesRegex(SourceError, f"{WHERE} draw #1: .*{message}"):
                picture(step)


class GimmickPartLooks(unittest.TestCase):
    def board(self, **part):
        return {"id": 9, "kind": "interactive_buttons", "panels": [],
                "buttons": [{"id": 1, "at": [0, 0], "size": [40, 40], "fill": "red", "changes": [], **part}]}

    def test_every_look_shows_the_press(self):
        for look in art_pictures.PART_LOOKS:
            with self.subTest(look):
                frames = art_pictures.gimmick_frames(self.board(look=look, label="１"), WHERE)
                off, on = frames["gimic_9_1_off.png"].img, frames["gimic_9_1_on.png"].img
                self.assertTrue(off.tobytes() != on.tobytes(), f"{look}: pressed looks like unpressed")

    def test_an_unknown_look_is_refused_with_its_place(self):
        for name, dev in (
            ("a button's", self.board(look="knob")),
            ("a panel's", {**self.board(), "panels": [{"id": 1, "look": "knob", "states": ["１"]}]}),
            ("a panel state's", {**self.board(), "panels": [{"id": 1, "states": [{"look": "knob"}]}]}),
        ):
            with self.subTest(name), self.assertRaisesRegex(SourceError, f"{WHERE}: look 'knob' is unknown"):
                art_pictures.gimmick_frames(dev, WHERE)


if __name__ == "__main__":
    unittest.main()
