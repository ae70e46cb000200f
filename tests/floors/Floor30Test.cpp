// Floor 30: the holder laid and emptied in both orders, the reload after it, the shards and
// their joins, the door, the exit to the boss and the voice that answers the hint.

#include "common/FloorScriptFixture.h"

#include "events/stages/GameEventStage30.h"

class Floor30Test : public FloorScriptFixture<Kelo::GameEventStage30> {
protected:
    Strings tapHolderWith(int item)
    {
        stage.selectedItem = item;
        return play([&] { script->launch(33); });
    }
};

TEST_F(Floor30Test, LayingTheHandleThenTheGemBringsOutTheLight)
{
    setFlags({12});
    EXPECT_EQ(tapHolderWith(31), (Strings{"changeObjectFrame 131 2", "removeItem 31", "showMessage 31", "enterActiveState"}));
    const Strings both = tapHolderWith(59);
    EXPECT_EQ(both.front(), "changeObjectFrame 131 4");
    EXPECT_TRUE(contains(both, "putObject 174"));
    EXPECT_TRUE(flagged(13) && flagged(14) && flagged(15));
}

TEST_F(Floor30Test, LayingTheGemFirstShowsItAlone)
{
    setFlags({12});
    EXPECT_EQ(tapHolderWith(59).front(), "changeObjectFrame 131 3");
    EXPECT_FALSE(flagged(15));
    EXPECT_EQ(tapHolderWith(0), (Strings{"showMessage 29", "showMessage 30", "enterActiveState"}));
    EXPECT_EQ(tapHolderWith(31).front(), "changeObjectFrame 131 4");
    EXPECT_TRUE(flagged(15));
}

TEST_F(Floor30Test, TakingBothBackSinksTheHolderAndAReloadKeepsItSunk)
{
    setFlags({12, 13, 14, 15});
    const Strings gem = tapHolderWith(0);
    EXPECT_EQ(gem.front(), "addItem 59");
    EXPECT_FALSE(contains(gem, "removeObject 131"));
    const Strings handle = tapHolderWith(0);
    EXPECT_EQ(handle.front(), "addItem 31");
    EXPECT_TRUE(contains(handle, "removeObject 131"));
    EXPECT_TRUE(contains(handle, "removeObject 64"));
    EXPECT_FALSE(flagged(13) || flagged(14));

    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 59", "addItem 31", "addItem 3", "changeObjectFrame 129 2",
                       "removeItem 65", "putObject 131", "putObject 64", "putObject 174", "removeObject 131",
                       "removeObject 64", "enterActiveState"}));
}

TEST_F(Floor30Test, ReloadShowsWhatLiesOnTheHolder)
{
    struct Case {
        std::vector<int> flags;
        std::string frame;
    };
    const std::vector<Case> cases = {
        {{12, 13}, "changeObjectFrame 131 3"}, {{12, 14}, "changeObjectFrame 131 2"}, {{12, 13, 14, 15}, "changeObjectFrame 131 4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        setFlags(c.flags);
        const Strings load = play([&] { script->load(); });
        const auto lastFrame = std::find_if(load.rbegin(), load.rend(),
                                            [](const std::string& command) { return command.rfind("changeObjectFrame 131", 0) == 0; });
        ASSERT_NE(lastFrame, load.rend());
        EXPECT_EQ(*lastFrame, c.frame);
        EXPECT_FALSE(contains(load, "removeObject 131"));
    }
}

TEST_F(Floor30Test, TheShardChainReloadsInOrder)
{
    setFlags({3, 4, 5, 6, 7, 8, 9, 11, 16});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 59", "addItem 31", "addItem 3", "changeObjectFrame 130 2",
                       "changeObjectPassibility 130 false", "changeObjectFrame 17 2", "addItem 66", "addItem 67",
                       "addItem 60", "addItem 61", "addItem 62", "removeItem 61", "removeItem 60", "addItem 63",
                       "removeItem 62", "removeItem 60", "removeItem 63", "removeItem 64", "addItem 65",
                       "changeObjectFrame 132 2", "enterActiveState"}));
}

TEST_F(Floor30Test, TheLocksGiveTheirShardsOnceOpened)
{
    struct Case {
        int event;
        int openFlag;
        std::string gimic;
        std::string item;
        int takenFlag;
    };
    for (const Case& c : {Case{1, 1, "showGimicCodeBreak 6", "addItem 60", 6}, Case{4, 2, "showGimicCodeBreak 4", "addItem 61", 7}}) {
        SCOPED_TRACE(c.event);
        setFlags({});
        EXPECT_EQ(play([&] { script->launch(c.event); }), (Strings{"showMessage 4", c.gimic, "enterActiveState"}));
        setFlags({c.openFlag});
        EXPECT_TRUE(contains(play([&] { script->launch(c.event); }), c.item));
        EXPECT_TRUE(flagged(c.takenFlag));
        EXPECT_EQ(play([&] { script->launch(c.event); }), (Strings{"showMessage 6", "showMessage 9", "enterActiveState"}));
    }
}

TEST_F(Floor30Test, ThePanelBreaksButStaysInTheWay)
{
    stage.selectedItem = 3;
    const Strings broken = play([&] { script->launch(7); });
    EXPECT_EQ(broken.front(), "moveTo 7 6 4");
    EXPECT_TRUE(contains(broken, "changeObjectPassibility 130 false"));
    EXPECT_EQ(play([&] { script->launch(7); }), (Strings{"showAccessibleImage 146", "enterActiveState"}));
    const Strings star = choose([&] { Queue::pushAccessibleImage(146, false); }, 40);
    EXPECT_TRUE(contains(star, "addItem 62"));
    EXPECT_EQ(play([&] { script->launch(7); }), (Strings{"showAccessibleImage 147", "enterActiveState"}));
}

TEST_F(Floor30Test, TheDoorLeadsToTheBossOnlyOnceOpen)
{
    EXPECT_EQ(play([&] { script->launch(34); }), (Strings{"showMessage 67", "enterActiveState"}));
    const Strings opened = choose([&] { Queue::pushGimicButtonOrder(26, false); }, 29);
    EXPECT_TRUE(contains(opened, "changeObjectFrame 132 2"));
    EXPECT_TRUE(contains(opened, "playBGM bgm_10_1.mp3"));
    EXPECT_TRUE(flagged(16));
    Kelo::GameEventHandler::clearEventSequence();
    stage.calls.clear();
    script->launch(34);
    EXPECT_EQ(stage.commands(), (Strings{"enterWaitState", "enterBossStage"}));
    Kelo::GameEventHandler::clearEventSequence();
    setFlags({4, 16});
    stage.calls.clear();
    script->launch(34);
    for (int step = 0; step < 10 && stage.commands().back() != "enterBossStage"; ++step) {
        script->launchNextEventOrFinish();
    }
    EXPECT_EQ(stage.commands(), (Strings{"enterWaitState", "showMessage 68", "showMessage 69", "removeItem 66", "removeItem 67",
                                         "showMessage 70", "showMessage 71", "enterBossStage"}));
}

TEST_F(Floor30Test, TheVoiceAnswersTheHintAndTheSecretComesEveryTimeAfterTheDoor)
{
    EXPECT_EQ(play([&] { script->launchHint(); }),
              (Strings{"runSpecificEffect 7 0", "wait 2", "showMessage 72", "showMessage 73", "showMessage 74", "showMessage 75",
                       "showMessage 76", "runSpecificEffect 8 0", "wait 3", "showMessage 77", "showMessage 78",
                       "enterActiveState"}));
    EXPECT_TRUE(achievements.empty());
    setFlags({16});
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(play([&] { script->launchHint(); }),
                  (Strings{"runSpecificEffect 7 0", "wait 2", "showMessage 79", "showMessage 80", "runSpecificEffect 8 0",
                           "wait 3", "enterActiveState"}));
    }
    EXPECT_EQ(achievements, (Strings{"secret30", "secret30"}));
}

TEST_F(Floor30Test, OnlyBranchesElevenToFortyOneAppendAndTheQuietEventsSayNothing)
{
    for (int branch : {10, 42}) {
        stage.calls.clear();
        script->launchBranchEvent(branch);
        EXPECT_TRUE(stage.calls.empty());
    }
    for (int event : {10, 20, 31, 35}) {
        EXPECT_EQ(play([&] { script->launch(event); }), Strings{"enterActiveState"});
    }
}

// A lock plate whose dial has opened it is drawn unlocked, at once and again on a reload.
TEST_F(Floor30Test, AnOpenedLockPlateShowsItselfUnlocked)
{
    struct Case {
        int branch;
        int flag;
        const char* frame;
    };
    for (const Case& c : {Case{27, 1, "changeObjectFrame 3001 2"}, Case{28, 2, "changeObjectFrame 3004 2"}}) {
        SCOPED_TRACE(c.branch);
        setFlags({});
        EXPECT_TRUE(contains(choose([&] { Queue::pushGimicCodeBreak(c.branch == 27 ? 6 : 4, false); }, c.branch), c.frame));
        EXPECT_TRUE(flagged(c.flag));
        EXPECT_TRUE(contains(play([&] { script->load(); }), c.frame));
    }
}
