#pragma once
// The ids that mean the same on every floor, written once: the items of the item strip (one
// numbering for the whole game, content/catalog/items.toml), the objects every floor shares
// (content/catalog/objects.toml), the directions a figure faces and the stage's effects.

namespace Kelo {

// Objects.
constexpr int objectIdHero = 0;
constexpr int objectIdBox = 1;    // the chest: frame 1 closed, 2 open
constexpr int objectIdStairs = 2; // every floor's up-stairs
constexpr int objectIdPod = 3;    // a pot: frame 1 whole, 2 broken
constexpr int objectIdCupboard = 17;

// The frame a box, a pot or a door shows once opened or broken.
constexpr int frameOpen = 2;

// The directions a person faces (an object's frame when it is a person).
constexpr int directionDown = 1;
constexpr int directionUp = 2;
constexpr int directionRight = 3;
constexpr int directionLeft = 4;

// The stage's effects (`pushSpecificEffect`).
constexpr int effectClear = 1;
constexpr int effectHelperFliesUp = 2;
constexpr int effectFountain = 5;
constexpr int effectDarken = 7;
constexpr int effectBrighten = 8;

// Items.
constexpr int itemNote = 1;
constexpr int itemPotion = 2;
constexpr int itemHammer = 3;
constexpr int itemTriangleCard = 4;
constexpr int itemCircleCard = 5;
constexpr int itemSquareCard = 6;
constexpr int itemCalendar = 9;
constexpr int itemStarFigurine = 11;
constexpr int itemMoonFigurine = 12;
constexpr int itemSunFigurine = 13;
constexpr int itemMysteryKey = 14;
constexpr int itemOldNote = 15;
constexpr int itemBlackStone = 16;
constexpr int itemTrowel = 17;
constexpr int itemWeight = 18;
constexpr int itemPlate = 19;
constexpr int itemKeyBit = 20;
constexpr int itemKeyShaft = 21;
constexpr int itemKeyBow = 22;
constexpr int itemKeyHalf = 23; // bow and shaft fitted together
constexpr int itemCaseKey = 24;
constexpr int itemLetterLeftHalf = 25;
constexpr int itemLetterRightHalf = 26;
constexpr int itemLetter = 27;
constexpr int itemGoldMedal = 28;
constexpr int itemSilverMedal = 29;
constexpr int itemSmallSilverKey = 30;
constexpr int itemHandle = 31; // the lever's handle
constexpr int itemSmallKey = 32;
constexpr int itemPuzzleBox = 33;
constexpr int itemEmptyBottle = 34;
constexpr int itemWaterBottle = 35;
constexpr int itemRing = 36;
constexpr int itemKeepsakeLetter = 37;
constexpr int itemPhoto = 38;
constexpr int itemRibbon = 39;
constexpr int itemEmblemLeftHalf = 40;
constexpr int itemEmblemRightHalf = 41;
constexpr int itemEmblem = 42;
constexpr int itemTornMap = 43;
constexpr int itemGlove = 44;
constexpr int itemMendedMap = 45;
constexpr int itemMarkedMap = 46;
constexpr int itemDiaryPage = 47;
constexpr int itemDiary = 48;
constexpr int itemSilverKeyShaft = 49;
constexpr int itemSilverKeyHead = 50;
constexpr int itemDateKey = 51;
constexpr int itemHearthStone = 52;
constexpr int itemChippedStone = 53;
constexpr int itemBoxKey = 54;
constexpr int itemYarn = 55;
constexpr int itemDialCase = 56;
constexpr int itemGear = 57;
constexpr int itemCrank = 58;
constexpr int itemGem = 59;
constexpr int itemSunShard = 60;
constexpr int itemMoonShard = 61;
constexpr int itemStarShard = 62;
constexpr int itemSunMoon = 63;
constexpr int itemMoonStar = 64;
constexpr int itemSeal = 65; // sun, moon and star in one
constexpr int itemScroll = 66;
constexpr int itemCandle = 67;
constexpr int itemBoots = 68;   // the hero's, carried on every floor
constexpr int itemShardKe = 69; // the five word-board pieces, 69 to 73
constexpr int itemShardMa = 70;
constexpr int itemShardHi = 71;
constexpr int itemShardRa = 72;
constexpr int itemShardGo = 73;

} // namespace Kelo
