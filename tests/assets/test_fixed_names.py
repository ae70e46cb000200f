#!/usr/bin/python3
"""The one list of fixed-name files: names built from patterns and ranges are all there, once."""
import os
import sys
import unittest

sys.path.insert(0, os.environ.get("VORTALIS_ASSET_TOOLS", os.path.join(os.path.dirname(__file__), "../../tools/assets")))
import tool_path  # noqa: E402,F401  (the pipeline and recipes folders)
import fixed_names  # noqa: E402


class FixedNamesTest(unittest.TestCase):
    def test_pattern_ranges_are_expanded_completely(self):
        files = set(fixed_names.files())
        cases = [
            ("hint character entrance", [f"stage_bba_1_{i}.png" for i in range(1, 42)]),
            ("hint character exit", [f"stage_bba_2_{i}.png" for i in range(1, 11)]),
            ("prologue texts", [f"prologue_{i}_text.png" for i in range(1, 8)]),
            ("prologue sheets", [f"prologue_images_{i}.plist" for i in range(1, 7)]),
            ("interval stairs", [f"interval_stares_{i}.png" for i in (1, 2, 3)]),
            ("dragon frames", [f"after_credit_dragon_{i}.png" for i in (1, 2, 3, 5)]),
            ("small dragon frames", [f"after_credit_small_dragon_{i}.png" for i in (1, 2, 3)]),
            ("blue monster frames", ["boss_intro_blue_kodora_1.png", "boss_intro_blue_kodora_2.png"]),
            ("floor select sheets", [f"floor_select_images_{i}.{e}" for i in (1, 2, 3) for e in ("plist", "png")]),
            ("button pairs", ["title_button_start_off.png", "title_button_start_on.png",
                              "event_accessible_image_button_close_on.png", "instruction_navigator_off.png"]),
            ("sounds", ["bgm_30_21.mp3", "bgm_slot.mp3", "se_message.mp3", "se_whacamole.mp3"]),
            ("texts and font", ["interval_message.plist", "message_31.plist", "whacamole_lines.plist",
                                "scheme.plist", "fonts/MisakiGothic.ttf"]),
        ]
        for what, names in cases:
            with self.subTest(what):
                self.assertEqual([n for n in names if n not in files], [])

    def test_floor_select_frames_are_each_in_exactly_one_sheet(self):
        frames = fixed_names.sheet_frames()
        sheets = [frames[f"floor_select_images_{i}.plist"] for i in (1, 2, 3)]
        every = [n for s in sheets for n in s]
        wanted = [f"floor_select_{f}_{s}.png" for f in range(1, 32) for s in ("off", "on")]
        self.assertEqual(sorted(every), sorted(wanted))

    def test_scene_actors_have_every_facing_and_step(self):
        objects = set(fixed_names.sheet_frames()["object_images.plist"])
        for oid in (0, 4, 134, 191):
            for d in (1, 2, 3, 4):
                for s in (1, 2, 3):
                    self.assertIn(f"object_{oid}_{d}_{s}.png", objects)
        self.assertIn("item_68.png", fixed_names.sheet_frames()["item_images.plist"])

    def test_no_name_is_listed_twice(self):
        raw = fixed_names.pictures() + fixed_names.sounds()
        self.assertEqual(len(raw), len(set(raw)))


if __name__ == "__main__":
    unittest.main()
