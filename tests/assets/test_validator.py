#!/usr/bin/python3
"""The validator on the real pack and on small broken fixtures, one per rule.

Each fixture is the real pack (linked file by file) with a floor 9 of our own
added, then one file replaced by a broken version; the case names the file,
entry and reason the validator must report.
"""
import copy
import io
import json
import os
import plistlib
import shutil
import sys
import tempfile
import unittest

from PIL import Image

sys.path.insert(0, os.environ.get("VORTALIS_ASSET_TOOLS", os.path.join(os.path.dirname(__file__), "../../tools/assets")))
import tool_path  # noqa: E402,F401  (the pipeline and recipes folders)
import jobs  # noqa: E402
import readability  # noqa: E402
import validate  # noqa: E402

PACK = sys.argv.pop(1) if len(sys.argv) > 1 else "build/assets"
ROOM = {"terrain": [[0] * 10] + [[0] + [1] * 8 + [0] for _ in range(9)] + [[0] * 10],
        "image": [[1] * 10 for _ in range(11)]}


def obj(oid, x, y, event=0, kind=1, frame=1, walkable=0, initial=1):
    return {"objectId": oid, "initialize": initial, "eventId": event, "type": kind, "defaultFrame": frame,
            "passibility": walkable, "addressX": x, "addressY": y}


def sheet(frames, texture="object_images.png"):
    return {"frames": {f: {"frame": "{{0,0},{8,8}}", "rotated": False} for f in frames},
            "metadata": {"textureFileName": texture, "size": "{8,8}"}}


def board_sheet(frames):
    """A gimmick's sheet whose frames each show a picture of their own (see board_texture)."""
    return {"frames": {f: {"frame": f"{{{{{8 * i},0}},{{8,8}}}}", "rotated": False} for i, f in enumerate(frames)},
            "metadata": {"textureFileName": "fixture_board.png", "size": "{512,8}"}}


def board_texture():
    """A strip of 8 x 8 cells, each a grey of its own."""
    image = Image.new("RGBA", (512, 8))
    for i in range(64):
        image.paste((i * 4, i * 4, i * 4, 255), (8 * i, 0, 8 * i + 8, 8))
    out = io.BytesIO()
    image.save(out, "PNG")
    return out.getvalue()


def lamps(g, buttons):
    return [f"gimic_{g}_lamp_{b}.png" for b in [0, *buttons, "lit"]]


def floor9():
    """A small valid floor with one device of each gimmick kind."""
    return {
        "stage_9.plist": ROOM,
        "object_9.plist": [obj(0, 4, 8, kind=2, frame=2), obj(1, 4, 4, event=1)],
        "message_9.plist": {"1": ["たからばこだ。"], "2": ["あいた！", "やった。"]},
        "accessible_image_9.plist": [{"imageId": 1, "reactRects": [
            {"rect": "{{10,10},{40,30}}", "itemId": 0, "eventId": 3, "dismiss": 0}]}],
        "confirm_9.plist": [{"confirmId": 1,
                             "affirmative": {"label": "は　い", "eventId": 4, "dismiss": 1, "size": 24},
                             "negative": {"label": "いいえ", "eventId": 0, "dismiss": 1, "size": 24}}],
        "shop_9.plist": [{"shopId": 1, "cancelEventId": 0, "options": [
            {"optionId": 1, "label": "やくそう", "price": "１０Ｇ", "eventId": 5, "dismiss": 1, "size": 16}]}],
        "gimic_button_order_9.plist": [{"gimicId": 91, "oneWay": 0, "SE": "se_button.mp3",
                                        "buttonIdOrders": [{"eventId": 6, "buttonIdOrder": [2, 1, 2]}],
                                        "reactButtons": [{"point": "{10,10}", "buttonId": 1},
                                                         {"point": "{50,10}", "buttonId": 2}]}],
        "gimic_code_break_9.plist": [{"gimicId": 92, "SE": "", "codes": [{"eventId": 7, "code": [2, 1]}],
                                      "reactCodes": [{"point": "{10,10}", "buttonId": 1, "patterns": 3, "defaultPattern": 0},
                                                     {"point": "{50,10}", "buttonId": 2, "patterns": 3, "defaultPattern": 0}]}],
        "gimic_interactive_buttons_9.plist": [{"gimicId": 93, "SE": "", "patterns": [{"eventId": 8, "pattern": [1, 1]}],
                                               "buttons": [{"point": "{10,60}", "buttonId": 1, "panelChangeDistance": [1, 1]}],
                                               "panels": [{"point": "{10,10}", "panelId": 1, "patterns": 2, "defaultPattern": 0},
                                                          {"point": "{50,10}", "panelId": 2, "patterns": 2, "defaultPattern": 0}]}],
        "gimic_pazzle_tile_9.plist": [{"gimicId": 94, "SE": "", "patterns": [{"eventId": 9, "pattern": [2, 1, 3]}],
                                       "areas": ["{{20,20},{30,30}}", "{{60,20},{30,30}}", "{{100,20},{30,30}}"],
                                       "pieces": [{"pieceId": 1, "defaultAreaId": 1}, {"pieceId": 2, "defaultAreaId": 2},
                                                  {"pieceId": 3, "defaultAreaId": 3}]}],
        "gimic_images_91.plist": board_sheet([f"gimic_91_{b}_{s}.png" for b in (1, 2) for s in ("off", "on")] +
                                             lamps(91, (1, 2))),
        "gimic_images_92.plist": board_sheet([f"gimic_92_{d}_{k}.png" for d in (1, 2) for k in range(3)]),
        "gimic_images_93.plist": board_sheet([f"gimic_93_1_{s}.png" for s in ("off", "on")] +
                                             [f"gimic_93_{p}_{k}.png" for p in (1, 2) for k in range(2)]),
        "gimic_images_94.plist": board_sheet([f"gimic_94_{p}.png" for p in (1, 2, 3)]),
        "fixture_board.png": board_texture(),
    }


def ids9():
    return {"messages": [1, 2], "objects": [0, 1], "accessibleImages": [1], "confirms": [1], "shops": [1],
            "gimicButtonOrder": [91], "gimicCodeBreak": [92], "gimicInteractiveButtons": [93],
            "gimicPazzleTile": [94], "items": [68], "sounds": ["se_open.mp3"], "branches": [3, 4, 5, 6, 7, 8, 9]}


def change(name, edit):
    """A case that edits one table of the fixture floor."""
    def apply(files):
        files[name] = copy.deepcopy(files[name])
        edit(files[name])
    return apply


# (case, fixture change, expected "file: entry: reason" fragment)
CASES = [
    ("a character of more than 3 bytes", change("message_9.plist", lambda m: m.update({"1": ["はこ😀"]})),
     "message_9.plist: message 1 line 1: characters that are not 3 bytes"),
    ("an ASCII character", change("message_9.plist", lambda m: m.update({"1": ["はこ1"]})),
     "message_9.plist: message 1 line 1: characters that are not 3 bytes"),
    ("an empty last line", change("message_9.plist", lambda m: m.update({"2": ["あいた！", ""]})),
     "message_9.plist: message 2: last line is empty"),
    ("a line wider than the window", change("message_9.plist", lambda m: m.update({"1": ["あ" * 15]})),
     "message_9.plist: message 1 line 1: 15 characters, the window fits 14"),
    ("a missing key", change("object_9.plist", lambda t: t[1].pop("eventId")),
     "object_9.plist: entry #2 (id 1): missing key 'eventId'"),
    ("goods and price running into each other",
     change("shop_9.plist", lambda t: t[0]["options"][0].update(label="でんせつの　けん", price="９９９９９９９９Ｇ")),
     "shop_9.plist: shop 1 option 1: 'でんせつの　けん' and '９９９９９９９９Ｇ' at size 16 need 288 points"),
    ("a shop line too small to tap", change("shop_9.plist", lambda t: t[0]["options"][0].update(size=8)),
     "shop_9.plist: shop 1 option 1: size 8 is below 16: too small to read or to tap"),
    ("more shop lines than the tall box holds",
     change("shop_9.plist", lambda t: t[0]["options"].extend(dict(t[0]["options"][0], optionId=k) for k in range(2, 12))),
     "shop_9.plist: shop 1: 11 lines need 296 points; the tallest shop box holds 260"),
    ("a goods picture no sheet holds", change("shop_9.plist", lambda t: t[0]["options"][0].update(picture="item_9999.png")),
     "shop_9.plist: shop 1 option 1: picture item_9999.png is in no sprite sheet"),
    ("goods and price beside a picture",
     change("shop_9.plist", lambda t: t[0]["options"][0].update(label="でんせつの　つるぎ", price="９９９９９Ｇ",
                                                               picture="item_68.png")),
     "shop_9.plist: shop 1 option 1: 'でんせつの　つるぎ' and '９９９９９Ｇ' at size 16 need 256 points with a gap; "
     "the shop box holds 244"),
    ("a missing nested key", change("shop_9.plist", lambda t: t[0]["options"][0].pop("price")),
     "shop_9.plist: entry #1 (id 1) 'options' #1: missing key 'price'"),
    ("text where an integer belongs", change("confirm_9.plist", lambda t: t[0]["affirmative"].update(size="24")),
     "confirm_9.plist: entry #1 (id 1) 'affirmative' 'size': must be integer, is str"),
    ("a duplicate id", change("object_9.plist", lambda t: t.append(obj(1, 6, 4))),
     "object_9.plist: entry #3 (id 1): duplicate id 1"),
    ("a thing frame no sheet holds", change("object_9.plist", lambda t: t[1].update(defaultFrame=9)),
     "object_9.plist: object 1: frame object_1_9.png is not in object_images.plist"),
    ("a thing whose frames look the same",
     lambda files: files.update({"object_images.plist": sheet(["object_1_1.png", "object_1_2.png"])}),
     "object_images.plist: object 1: frames 1 and 2 look the same"),
    ("a person frame no sheet holds", change("object_9.plist", lambda t: t.append(obj(1234, 2, 2, kind=2))),
     "object_9.plist: object 1234: frame object_1234_1_1.png is not in object_images.plist"),
    ("a gimmick frame no sheet holds", change("gimic_code_break_9.plist", lambda t: t[0]["reactCodes"][0].update(patterns=4)),
     "gimic_code_break_9.plist: gimmick 92: frame gimic_92_1_3.png is not in gimic_images_92.plist"),
    ("an order board without its entry lamps",
     lambda files: files.update({"gimic_images_91.plist": board_sheet(
         [f"gimic_91_{b}_{s}.png" for b in (1, 2) for s in ("off", "on")])}),
     "gimic_button_order_9.plist: gimmick 91: frame gimic_91_lamp_0.png is not in gimic_images_91.plist"),
    ("a button whose press shows nothing",
     change("gimic_images_91.plist", lambda t: t["frames"]["gimic_91_2_on.png"].update(
         frame=t["frames"]["gimic_91_2_off.png"]["frame"])),
     "gimic_images_91.plist: button 2: frames off and on look the same"),
    ("two faces of a dial alike",
     change("gimic_images_92.plist", lambda t: t["frames"]["gimic_92_1_2.png"].update(
         frame=t["frames"]["gimic_92_1_0.png"]["frame"])),
     "gimic_images_92.plist: face 1: frames 0 and 2 look the same"),
    ("a lamp that shows no press",
     change("gimic_images_91.plist", lambda t: t["frames"]["gimic_91_lamp_1.png"].update(
         frame=t["frames"]["gimic_91_lamp_0.png"]["frame"])),
     "gimic_images_91.plist: lamps: frames 0 and 1 look the same"),
    ("a picture the pack lacks", change("accessible_image_9.plist", lambda t: t[0].update(imageId=999)),
     "accessible_image_9.plist: image 999: picture image_999.png is missing from the pack"),
    ("a tile the pack lacks", change("stage_9.plist", lambda m: m["image"][3].__setitem__(3, 9999)),
     "stage_9.plist: image row 3 column 3: tile picture field_9999.png is missing"),
    ("a tappable area outside its picture",
     change("accessible_image_9.plist", lambda t: t[0]["reactRects"][0].update(rect="{{200,10},{60,30}}")),
     "accessible_image_9.plist: image 1 area #1: {{200,10},{60,30}} lies outside the 240x200 picture"),
    ("a code no dial can show", change("gimic_code_break_9.plist", lambda t: t[0]["codes"][0].update(code=[3, 1])),
     "gimic_code_break_9.plist: gimmick 92 solution #1: cannot be reached"),
    ("panels that only move together",
     change("gimic_interactive_buttons_9.plist", lambda t: t[0]["patterns"][0].update(pattern=[1, 0])),
     "gimic_interactive_buttons_9.plist: gimmick 93 solution #1: cannot be reached"),
    ("an order that an earlier order cuts short",
     change("gimic_button_order_9.plist", lambda t: t[0]["buttonIdOrders"].insert(0, {"eventId": 10, "buttonIdOrder": [2, 1]})),
     "gimic_button_order_9.plist: gimmick 91 solution #2: cannot be reached"),
    ("a one-way order pressing a button twice", change("gimic_button_order_9.plist", lambda t: t[0].update(oneWay=1)),
     "gimic_button_order_9.plist: gimmick 91 solution #1: cannot be reached"),
    ("a piece pattern using a piece twice",
     change("gimic_pazzle_tile_9.plist", lambda t: t[0]["patterns"][0].update(pattern=[2, 2, 3])),
     "gimic_pazzle_tile_9.plist: gimmick 94 solution #1: cannot be reached"),
    ("pieces not one per area", change("gimic_pazzle_tile_9.plist", lambda t: t[0]["pieces"].pop()),
     "gimic_pazzle_tile_9.plist: gimmick 94: 2 pieces for 3 areas: one piece per area"),
    ("a piece out of area order", change("gimic_pazzle_tile_9.plist", lambda t: t[0]["pieces"][0].update(defaultAreaId=2)),
     "gimic_pazzle_tile_9.plist: gimmick 94 piece 1: defaultAreaId 2, must be 1"),
    ("an object the hero cannot reach", change("object_9.plist", lambda t: t.extend([obj(5, 1, 2, event=4), obj(6, 2, 2), obj(7, 1, 3), obj(8, 1, 1)])),
     "object_9.plist: object 5: event 4: the hero cannot walk up to it"),
    ("a floor without its hero", change("object_9.plist", lambda t: t.pop(0)),
     "object_9.plist: object 0: the hero must be placed when the floor loads"),
]

SCRIPT_CASES = [
    ("a message the script names", {"messages": [1, 2, 77]},
     "floor_9.json: message 77: named by the floor 9 script but not in message_9.plist"),
    ("a gimmick the script names", {"gimicCodeBreak": [92, 95]},
     "floor_9.json: gimicCodeBreak 95: named by the floor 9 script but not in gimic_code_break_9.plist"),
    ("an object the script names", {"objects": [0, 1, 2]},
     "floor_9.json: object 2: named by the floor 9 script but not in object_9.plist"),
    ("a sound the script names", {"sounds": ["se_nothing.mp3"]},
     "floor_9.json: sound se_nothing.mp3: named by the floor 9 script but missing from the pack"),
    ("a branch the script does not answer", {"branches": [3, 4, 5, 6, 7, 9]},
     "gimic_interactive_buttons_9.plist: gimmick 93 solution #1: branch event 8 is not one the floor 9 script answers"),
]


class ValidatorTest(unittest.TestCase):
    def make_pack(self, files, drop=()):
        tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, tmp)
        for name in os.listdir(PACK):
            if name not in files and name not in drop and not name.startswith("."):
                os.symlink(os.path.abspath(os.path.join(PACK, name)), os.path.join(tmp, name))
        for name, value in files.items():
            with open(os.path.join(tmp, name), "wb") as f:
                if isinstance(value, bytes):
                    f.write(value)
                else:
                    plistlib.dump(value, f)
        for g in (91, 92, 93, 94):
            os.symlink(os.path.abspath(os.path.join(PACK, "image_1.png")), os.path.join(tmp, f"gimic_{g}.png"))
        return tmp

    def script_ids(self, ids):
        tmp = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, tmp)
        with open(os.path.join(tmp, "floor_9.json"), "w") as f:
            json.dump(ids, f)
        return tmp

    def test_real_pack_passes(self):
        self.assertEqual(validate.validate(PACK), [])

    def test_valid_fixture_floor_passes_with_its_script_ids(self):
        pack = self.make_pack(floor9())
        self.assertEqual(validate.validate(pack, self.script_ids(ids9())), [])

    def test_each_broken_fixture_reports_its_rule(self):
        for case, edit, expected in CASES:
            with self.subTest(case):
                files = floor9()
                edit(files)
                problems = validate.validate(self.make_pack(files))
                self.assertTrue(any(expected in p for p in problems), f"expected '{expected}' in {problems}")

    def test_script_ids_are_checked_against_the_floor(self):
        pack = self.make_pack(floor9())
        for case, override, expected in SCRIPT_CASES:
            with self.subTest(case):
                problems = validate.validate(pack, self.script_ids({**ids9(), **override}))
                self.assertTrue(any(expected in p for p in problems), f"expected '{expected}' in {problems}")

    def test_decoration_on_a_cell_the_script_moves_something_to_is_reported(self):
        expected = "object_9.plist: object 200: blocking decoration stands at (2, 4), a cell the floor 9 script moves"
        cases = [  # (the decoration lets the hero through, cells the script moves things to, named objects, reported)
            (0, [4 * 10 + 2], [0, 1], True),
            (0, [2 * 10 + 4], [0, 1], False),
            (0, [4 * 10 + 2], [0, 1, 200], False),  # the script's own object, not decoration
            (1, [4 * 10 + 2], [0, 1], False),  # a mark on the floor the hero may step onto
        ]
        for walkable, cells, objects, reported in cases:
            with self.subTest(walkable=walkable, cells=cells, objects=objects):
                files = floor9()
                files["object_9.plist"] = files["object_9.plist"] + [obj(200, 2, 4, walkable=walkable)]
                problems = validate.validate(self.make_pack(files),
                                             self.script_ids({**ids9(), "cells": cells, "objects": objects}))
                self.assertEqual(any(expected in p for p in problems), reported, problems)

    def test_a_script_without_content_is_reported(self):
        ids = self.script_ids(ids9())
        os.rename(os.path.join(ids, "floor_9.json"), os.path.join(ids, "floor_12.json"))
        floor12 = [name for name in os.listdir(PACK) if name.endswith("_12.plist")]
        problems = validate.validate(self.make_pack(floor9(), drop=floor12), ids)
        self.assertTrue(any("floor_12.json: floor 12: the floor has a script but no content" in p for p in problems))

    def test_story_texts_and_fixed_files(self):
        story = plistlib.load(open(os.path.join(PACK, "message_31.plist"), "rb"))
        del story["5"]
        cases = [
            ("a story message a scene shows", {"message_31.plist": story}, (), "message_31.plist: message 5: missing"),
            ("a fixed-name sound", {}, ("se_open.mp3",), "se_open.mp3: file: missing from the pack"),
            ("a frame a scene names", {"item_images.plist": sheet(["item_1.png"], "item_images.png")}, (),
             "item_images.plist: frame item_68.png: named by a scene but not in the sheet"),
        ]
        for case, files, drop, expected in cases:
            with self.subTest(case):
                problems = validate.validate(self.make_pack(files, drop))
                self.assertTrue(any(expected in p for p in problems), f"expected '{expected}' in {problems}")


NO_CATALOG = {"objects": {}, "items": {}, "tiles": {}}


def close_up(*steps, paper="note"):
    return ("image", "900", {"picture": {"size": [240, 200], "paper": paper, "draw": list(steps)},
                             "catalog": NO_CATALOG})


def dial_board(face):
    return ("gimmick", "900", {"device": {"id": 900, "kind": "code_break", "size": [120, 80], "paper": "wood",
                                          "dials": [{"id": 1, "size": [40, 56], "faces": [face]}]},
                               "catalog": NO_CATALOG})


SMALL = "size 8 is below 16"
# (case, job drawing one picture, expected "file: entry: reason" fragment); every way content can set the
# size of a drawn text has its case.
TEXT_CASES = [
    ("a small text step", close_up({"op": "text", "at": [20, 20], "text": "かぎ", "size": 8}),
     f"image_900.png: text 'かぎ': {SMALL}"),
    ("small lines", close_up({"op": "lines", "at": [20, 20], "text": ["いち", "ぷれーと"], "size": 8}),
     f"image_900.png: text 'ぷれーと': {SMALL}"),
    ("a small dial face", dial_board({"label": "ぎ", "size": 8, "fill": "slate"}),
     f"gimic_images_900.png: text 'ぎ': {SMALL}"),
    ("a small button label", ("button", "b900", {"size": [96, 32], "fill": "blue", "label": "もどる", "label_size": 8}),
     f"b900_off.png: text 'もどる': {SMALL}"),
    ("a small card", ("picture", "p900", {"recipe": "page", "size": [200, 100], "lines": ["タップで　とじる"], "text_size": 8}),
     f"p900.png: text 'タップで　とじる': {SMALL}"),
    ("a small window text", ("picture", "w900", {"recipe": "window", "size": [200, 60], "lines": ["ポーズ"], "text_size": 8}),
     f"w900.png: text 'ポーズ': {SMALL}"),
    ("a small story page", ("picture", "t900", {"recipe": "text_page", "size": [200, 60], "lines": ["むかし"], "text_size": 8}),
     f"t900.png: text 'むかし': {SMALL}"),
    ("grey on slate", close_up({"op": "box", "at": [10, 10, 200, 40], "fill": "slate"},
                               {"op": "text", "at": [20, 20], "text": "ぼたん", "size": 16, "color": "grey"}),
     "image_900.png: text 'ぼたん': contrast 2.0:1 against #333c57 behind it is below 4.5:1"),
    ("red on a dithered stone", close_up({"op": "text", "at": [20, 20], "text": "ひだり", "size": 16, "color": "red"},
                                         paper="stone"),
     "image_900.png: text 'ひだり': contrast 1.1:1 against #566c86 behind it is below 4.5:1"),
    ("a text painted over", close_up({"op": "text", "at": [20, 20], "text": "みぎ", "size": 16},
                                     {"op": "rect", "at": [10, 10, 100, 40], "fill": "brown"}),
     "image_900.png: text 'みぎ': is hidden"),
]

READABLE = [
    ("small text marked decoration",
     close_up({"op": "text", "at": [20, 20], "text": "ほん", "size": 8, "decoration": True},
              {"op": "lines", "at": [20, 40], "text": ["え"], "size": 8, "color": "tan", "decoration": True})),
    ("ink on paper at the readable size", close_up({"op": "lines", "at": [20, 20], "text": ["ぎ", "ポ"], "size": 16})),
    ("a dark label on a light cap and a light label on a dark one",
     dial_board({"label": "ぱ", "fill": "yellow"})),
]


class TextReadabilityTest(unittest.TestCase):
    """Pictures drawn by the real build jobs into a pack of their own, then checked."""

    def problems(self, job):
        kind, name, spec = job
        out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, out)
        self.assertIsNone(jobs.run_job((kind, name, spec, out)))
        report = validate.Report()
        readability.check_texts(out, report)
        return report.problems

    def test_each_unreadable_text_is_reported(self):
        for case, job, expected in TEXT_CASES:
            with self.subTest(case):
                problems = self.problems(job)
                self.assertTrue(any(expected in p for p in problems), f"expected '{expected}' in {problems}")

    def test_readable_and_decoration_texts_pass(self):
        for case, job in READABLE:
            with self.subTest(case):
                self.assertEqual(self.problems(job), [])

    def test_a_text_list_for_a_missing_picture_is_reported(self):
        out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, out)
        os.makedirs(os.path.join(out, "texts"))
        with open(os.path.join(out, "texts", "image_1.json"), "w") as f:
            json.dump({"image_1.png": [{"text": "あ", "box": [0, 0, 32, 32], "size": 16, "color": [0, 0, 0, 255]}]}, f)
        report = validate.Report()
        readability.check_texts(out, report)
        self.assertEqual(report.problems, ["image_1.png: file: has a text list but is missing from the pack"])


if __name__ == "__main__":
    unittest.main()
