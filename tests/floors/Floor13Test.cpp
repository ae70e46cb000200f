// Floor 13: the weapon shop's music, its goods before and after the stairs, and the hint.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage13.h"

class Floor13Test : public FloorScriptFixture<Kelo::GameEventStage13> {
protected:
    Strings pickInShop(int branchId)
    {
        return choose([] { Queue::pushShop(2, false); }, branchId);
    }
};

TEST_F(Floor13Test, TheShopPlaysItsOwnTuneAndEveryWayOutBringsTheFloorsBack)
{
    EXPECT_EQ(play([&] { script->launch(1); }),
              (Strings{"showMessage 1", "stopBGM", "playBGM bgm_shop_weapon.mp3", "showShop 2", "enterActiveState"}));
    const Strings floorMusic = {"stopBGM", "playBGM bgm_20_11.mp3", "sortResponder", "enterActiveState"};
    EXPECT_EQ(pickInShop(13), floorMusic) << "cancel";
    for (int goods = 6; goods <= 9; ++goods) {
        SCOPED_TRACE(goods);
        const Strings commands = pickInShop(goods);
        EXPECT_EQ(commands.front(), "showSimpleImage " + std::to_string(goods + 32));
        EXPECT_TRUE(std::equal(floorMusic.begin(), floorMusic.end(), commands.end() - 4));
    }
}

TEST_F(Floor13Test, TheGoodsSpeakDifferentlyAfterTheStairsAndTheSwordKeepsASecret)
{
    EXPECT_EQ(pickInShop(7)[1], "showMessage 2");
    EXPECT_EQ(pickInShop(9), (Strings{"showSimpleImage 41", "showMessage 3", "stopBGM", "playBGM bgm_20_11.mp3",
                                      "sortResponder", "enterActiveState"}));
    EXPECT_TRUE(achievements.empty());

    setFlags({1});
    EXPECT_EQ(pickInShop(7)[1], "showMessage 9");
    EXPECT_EQ(pickInShop(9), (Strings{"showSimpleImage 41", "showMessage 3", "showMessage 4", "showMessage 5",
                                      "showMessage 6", "showMessage 7", "showMessage 8", "stopBGM",
                                      "playBGM bgm_20_11.mp3", "sortResponder", "enterActiveState"}));
    EXPECT_EQ(achievements, Strings{"secret13"});
}

TEST_F(Floor13Test, TheSwitchBringsOutTheStairsOnce)
{
    EXPECT_EQ(play([&] { script->launch(2); }),
              (Strings{"showMessage 11", "showGimicInteractiveButton 2", "enterActiveState"}));
    const Strings stairs = choose([] { Queue::pushGimicInteractiveButtons(2, false); }, 5);
    EXPECT_EQ(stairs[0], "showMessage 15");
    EXPECT_NE(std::find(stairs.begin(), stairs.end(), "putObject 2"), stairs.end());
    EXPECT_TRUE(flagged(1));
    EXPECT_EQ(play([&] { script->launch(2); }), (Strings{"showMessage 18", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "putObject 2", "enterActiveState"}));
}

TEST_F(Floor13Test, TheHintDrawsOneOfThreeTips)
{
    const Strings opening = {"showBBA", "showMessage 19", "showAdFullScreen", "showMessage 20"};
    EXPECT_EQ(hintMessages(40, opening), (std::vector<int>{21, 22, 23}));
    setFlags({1});
    EXPECT_EQ(play([&] { script->launchHint(); }), (Strings{"showBBA", "showMessage 24", "showMessage 25",
                                                            "showMessage 26", "hideBBA", "enterActiveState"}));
}
