#!/usr/bin/python3
"""Close-up drawing steps: text that would run off its picture or blur is refused with the
picture's name, and marks inside a text are drawn as pictures, not as font glyphs."""
import os
import sys
import unittest

sys.path.insert(0, os.environ.get("VORTALIS_ASSET_TOOLS", os.path.join(os.path.dirname(__file__), "../../tools/assets")))
import art_pictures  # noqa: E402
from content import SourceError  # noqa: E402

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


if __name__ == "__main__":
    unittest.main()
