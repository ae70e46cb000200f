// Floor 7 against a recording stage: the statue pedestals, the shop, the ad views that earn
// the secret and the hint's draws.

#include "floors/HintDraws.h"

#include "events/stages/GameEventStage7.h"

using Kelo::GameEventStage7;

class Floor7Test : public FloorScriptFixture<> {
protected:
    void SetUp() override
    {
        FloorScriptFixture::SetUp();
        enterFloor(7);
    }

    // Opens the pedestal of `eventId` and answers its picture with `branchId`.
    Strings usePedestal(int eventId, int branchId)
    {
        tap(eventId);
        return play([&] { script->launchBranchEvent(branchId); });
    }

    static Strings pedestals()
    {
        return {std::to_string(GameEventStage7::pedestralLeftStatue), std::to_string(GameEventStage7::pedestralCenterStatue),
                std::to_string(GameEventStage7::pedestralRightStatue)};
    }
};

TEST_F(Floor7Test, PedestalsShowWhatStandsOnThem)
{
    EXPECT_EQ(tap(4), (Strings{"showAccessibleImage 14", "enterActiveState"}));
    EXPECT_EQ(GameEventStage7::lastAccessObjectEventId, 4);
    usePedestal(4, 21);
    EXPECT_EQ(tap(4), (Strings{"showAccessibleImage 17", "enterActiveState"}));
    EXPECT_EQ(tap(3), (Strings{"showAccessibleImage 14", "enterActiveState"}));
}

TEST_F(Floor7Test, OnlyTheSkysArrangementBringsTheStairs)
{
    setFlags({1, 2, 3});
    EXPECT_EQ(usePedestal(3, 19), (Strings{"changeObjectFrame 23 2", "removeItem 11", "showSimpleImage 15", "showMessage 22",
                                           "sortResponder", "enterActiveState"}));
    usePedestal(4, 21);
    const Strings wrong = usePedestal(5, 20);
    EXPECT_FALSE(contains(wrong, "putObject 2")) << "star, sun, moon is not the sky's order";
    EXPECT_EQ(pedestals(), (Strings{"11", "13", "12"}));

    // Taking back empties only the pedestal tapped last.
    EXPECT_EQ(usePedestal(3, 16), (Strings{"changeObjectFrame 23 1", "showSimpleImage 11", "addItem 11", "showMessage 19",
                                           "sortResponder", "enterActiveState"}));
    EXPECT_EQ(pedestals(), (Strings{"0", "13", "12"}));
    usePedestal(5, 17);
    usePedestal(3, 20);
    const Strings right = usePedestal(5, 19);
    EXPECT_TRUE(contains(right, "putObject 2"));
    EXPECT_TRUE(flagged(4));

    for (int branchId = 16; branchId <= 18; ++branchId) {
        EXPECT_EQ(usePedestal(4, branchId), (Strings{"showMessage " + std::to_string(branchId + 9), "sortResponder", "enterActiveState"}));
    }
    EXPECT_EQ(pedestals(), (Strings{"12", "13", "11"}));
}

TEST_F(Floor7Test, ThePedestalsStartEmptyOnEveryVisitUntilTheStatuesAreInPlace)
{
    setFlags({1, 2});
    usePedestal(4, 19);
    enterFloor(7);
    EXPECT_EQ(pedestals(), (Strings{"0", "0", "0"}));
    EXPECT_EQ(play([&] { script->load(); }), (Strings{"addGoldTo 1000", "addItem 68", "addItem 3", "addItem 11", "addGoldBy -200",
                                                      "addItem 12", "addGoldBy -200", "enterActiveState"}));

    setFlags({1, 2, 3, 4});
    const Strings restored = play([&] { script->load(); });
    EXPECT_EQ(pedestals(), (Strings{"12", "13", "11"}));
    EXPECT_EQ(Strings(restored.end() - 8, restored.end()),
              (Strings{"changeObjectFrame 23 3", "changeObjectFrame 24 4", "changeObjectFrame 25 2", "removeItem 11",
                       "removeItem 12", "removeItem 13", "putObject 2", "enterActiveState"}));
}

TEST_F(Floor7Test, BuyingAStatueOnceAndTheShopMusic)
{
    const Strings bought = play([&] { script->launchBranchEvent(10); });
    EXPECT_EQ(bought, (Strings{"showMessage 4", "addItem 13", "addGoldBy -400", "showSimpleImage 13", "showMessage 21",
                               "stopBGM", "playBGM bgm_30_21.mp3", "sortResponder", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launchBranchEvent(10); }),
              (Strings{"showMessage 16", "stopBGM", "playBGM bgm_30_21.mp3", "sortResponder", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launchBranchEvent(24); }),
              (Strings{"stopBGM", "playBGM bgm_30_21.mp3", "sortResponder", "enterActiveState"}));
}

TEST_F(Floor7Test, TheFifthAdViewAndEveryLaterOneEarnTheSecret)
{
    for (int view = 1; view <= 6; ++view) {
        SCOPED_TRACE(view);
        const Strings commands = play([&] { script->launchBranchEvent(11); });
        const bool secret = view > 4;
        EXPECT_EQ(commands.front(), secret ? "showMessage 36" : "showMessage 5");
        EXPECT_EQ(contains(commands, "showMessage 14"), secret);
        EXPECT_EQ(contains(commands, "showMessage 9"), !secret);
        EXPECT_EQ(achievements.size(), static_cast<std::size_t>(secret ? view - 4 : 0));
    }
    enterFloor(7);
    EXPECT_EQ(play([&] { script->launchBranchEvent(11); }).front(), "showMessage 5") << "the count starts again";
}

TEST_F(Floor7Test, TheHintDependsOnWhatWasBought)
{
    EXPECT_EQ(hintChoices([&] { return play([&] { script->launchHint(); }); }, pickAt), (std::set<int>{43, 41}));
    setFlags({2});
    EXPECT_EQ(hintChoices([&] { return play([&] { script->launchHint(); }); }, pickAt), (std::set<int>{43, 40, 42}));
}
