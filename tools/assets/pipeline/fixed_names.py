"""Every asset the game reads under a fixed name, in one place.

Names the game builds from a pattern and a range are expanded here, so the
pack test can check that a fresh build holds each one. Per-floor tables and
the pictures a floor's tables name are checked by the validator instead.
"""


def _pair(name):
    return [f"{name}_off.png", f"{name}_on.png"]


BUTTONS = [
    "title_button_continue", "title_button_start", "title_button_floor", "title_button_instruction",
    "title_button_twitter", "title_button_facebook", "title_button_line", "title_button_inbox",
    "floor_select_back", "interval_button_next", "gameover_button_title",
    "after_credit_review_button", "after_credit_title_button", "prologue_button_skip",
    "stageheader_menu_hint", "stageheader_menu_wall", "stageheader_menu_instruction", "stageheader_menu_home",
    "instruction_close", "event_accessible_image_button_close", "instruction_navigator",
]

PICTURES = [
    "splash", "title_bg", "title_logo", "title_button_icon_left", "title_button_icon_right",
    "shared_banner_bg", "shared_icon_bg", "shared_prompt_arrow",
    "stage_bg", "stageheader_bg", "stage_itemlist_bg", "stage_itemlist_selection",
    "event_message_bg", "event_confirm_bg", "event_shop_bg", "event_shop_bg_tall", "event_ad_bg",
    "instruction_bg", "instruction_page_1", "instruction_page_2",
    "floor_select_bg", "floor_select_bg_top", "floor_select_bar", "floor_select_here",
    "interval_stares_1", "interval_stares_2", "interval_stares_3",
    "gameover_bg", "after_credit_review_bg", "after_credit_review_backdrop", "prologue_bg",
    "boss_intro_bg", "boss_intro_statue_left", "boss_intro_statue_right", "boss_intro_fake_1",
    "boss_intro_fake_2", "boss_intro_fake_back", "boss_intro_kodora", "boss_intro_blue_kodora_1",
    "boss_intro_blue_kodora_2", "after_boss2_bg",
    "whacamole_bg_1", "whacamole_bg_2", "whacamole_bg_3", "whacamole_floor", "whacamole_hole", "whacamole_eyes",
    "credit_bg", "credit_ground", "credit_bg_scroll",
    "after_credit_bg_1", "after_credit_bg_2", "after_credit_bg_2_1", "after_credit_bg_2_2", "after_credit_bg_2_3",
    "after_credit_dragon_1", "after_credit_dragon_2", "after_credit_dragon_3", "after_credit_dragon_5",
    "after_credit_small_dragon_1", "after_credit_small_dragon_2", "after_credit_small_dragon_3",
] + [f"prologue_{i}_text" for i in range(1, 8)] \
  + [f"stage_bba_1_{i}" for i in range(1, 42)] + [f"stage_bba_2_{i}" for i in range(1, 11)] \
  + [f"interval_tower_{i}" for i in range(1, 31)]

# sheet name -> the frames it must hold
SHEETS = {
    "floor_select_images_1": [n for f in range(1, 11) for n in _pair(f"floor_select_{f}")],
    "floor_select_images_2": [n for f in range(11, 21) for n in _pair(f"floor_select_{f}")],
    "floor_select_images_3": [n for f in range(21, 32) for n in _pair(f"floor_select_{f}")],
    **{f"prologue_images_{p}": [f"prologue_{p}_{k}.png" for k in (1, 2, 3)] for p in range(1, 7)},
    "whacamole_effect_tap": [f"whacamole_effect_tap_{k}.png" for k in range(1, 5)],
    "whacamole_effect_stamp": [f"whacamole_effect_stamp_{k}.png" for k in range(1, 5)],
}

# frames that the scenes name in the object and item sheets
PERSON_OBJECTS = [0, 4, 134, 135, 189, 190, 191]
STORY_ITEMS = [68]

TEXTS = ["interval_message.plist", "message_31.plist", "whacamole_lines.plist", "scheme.plist",
         "object_images.plist", "item_images.plist"]

FONTS = ["fonts/MisakiGothic.ttf", "fonts/DotGothic16.ttf"]

MUSIC = ["bgm_0", "bgm_10_1", "bgm_20_11", "bgm_29", "bgm_30_21", "bgm_after_boss", "bgm_boss",
         "bgm_epilogue_1", "bgm_epilogue_2", "bgm_prologue", "bgm_review", "bgm_shop_item",
         "bgm_shop_weapon", "bgm_slot", "bgm_title"]

EFFECTS = ["se_button", "se_clear", "se_damage", "se_drag", "se_failure", "se_fire", "se_gameover",
           "se_heavy", "se_message", "se_open", "se_powerdown", "se_slot_success", "se_stares",
           "se_switch", "se_thunder", "se_title_select", "se_whacamole"]


def sounds():
    return [n + ".mp3" for n in MUSIC + EFFECTS]


def pictures():
    return [n + ".png" for n in PICTURES] + [f for b in BUTTONS for f in _pair(b)]


def sheet_frames():
    """Sheet plist -> frames it must hold, including the scenes' object and item frames."""
    frames = {name + ".plist": list(names) for name, names in SHEETS.items()}
    frames["object_images.plist"] = [f"object_{o}_{d}_{s}.png" for o in PERSON_OBJECTS
                                     for d in (1, 2, 3, 4) for s in (1, 2, 3)]
    frames["item_images.plist"] = [f"item_{i}.png" for i in STORY_ITEMS]
    return frames


def files():
    """Every fixed-name file of the pack, as paths relative to the pack's root."""
    out = pictures() + sounds() + TEXTS + FONTS
    out += [s + ".plist" for s in SHEETS] + [s + ".png" for s in SHEETS]
    out += ["object_images.png", "item_images.png"]
    return sorted(set(out))
