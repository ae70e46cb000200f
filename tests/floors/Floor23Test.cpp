// Floor 23: the two panel doors, the halves of the emblem, the pedestal and its old writing.

#include "floors/FloorLoadFixture.h"

#include "events/stages/GameEventStage23.h"

class Floor23Test : public FloorLoadFixture<Kelo::GameEventStage23> {
protected:
    Strings atPedestal(int branchId)
    {
        return choose([] { Queue::pushAccessibleImage(82, false); }, branchId);
    }
};

TEST_F(Floor23Test, LoadRestoresTheHalvesTheEmblemAndThePedestal)
{
    const Strings start = {"addGoldTo 200", "addItem 68", "addItem 31", "addItem 3"};
    // An opened door is drawn open again before anything else comes back.
    const Strings doors = {"changeObjectFrame 2301 2", "changeObjectFrame 2302 2"};
    const auto opened = [&](Strings rest) {
        rest.insert(rest.begin(), doors.begin(), doors.end());
        return rest;
    };
    expectLoads(start, {
                           {{}, {}},
                           {{2}, {"changeObjectFrame 2302 2"}},
                           {{1, 2}, opened({})},
                           {{1, 3}, {"changeObjectFrame 2301 2", "addItem 40"}},
                           {{1, 2, 3, 4}, opened({"addItem 40", "addItem 41"})},
                           {{1, 2, 3, 4, 5}, opened({"addItem 40", "addItem 41", "removeItem 40", "removeItem 41", "addItem 42"})},
                           {{1, 2, 3, 4, 5, 7},
                            opened({"addItem 40", "addItem 41", "removeItem 40", "removeItem 41", "addItem 42", "changeObjectFrame 23 5",
                                    "removeItem 42", "putObject 2"})},
                       });
}

TEST_F(Floor23Test, EachDoorOpensItsLockThenGivesItsHalfOnce)
{
    struct Case {
        int eventId;
        int gimic;
        int solvedBranch;
        int solvedFlag;
        int door;
        Strings taken;
    };
    const std::vector<Case> cases = {
        {1, 17, 13, 1, 2301, {"showMessage 25", "addItem 40", "showSimpleImage 79", "showMessage 3"}},
        {2, 18, 14, 2, 2302, {"showMessage 25", "addItem 41", "showSimpleImage 80", "showMessage 4"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(play([&] { script->launch(c.eventId); }),
                  (Strings{"showMessage 1", "showGimicInteractiveButton " + std::to_string(c.gimic), "enterActiveState"}));
        EXPECT_EQ(choose([&] { Queue::pushGimicInteractiveButtons(c.gimic, false); }, c.solvedBranch),
                  (Strings{"playSoundEffect se_open.mp3", "changeObjectFrame " + std::to_string(c.door) + " 2", "wait 0.5",
                           "showMessage 2", "sortResponder", "enterActiveState"}));
        EXPECT_TRUE(flagged(c.solvedFlag));
        Strings taken = c.taken;
        taken.push_back("enterActiveState");
        EXPECT_EQ(play([&] { script->launch(c.eventId); }), taken);
        EXPECT_EQ(play([&] { script->launch(c.eventId); }),
                  (Strings{"showMessage 25", "showMessage 5", "enterActiveState"}));
    }
}

TEST_F(Floor23Test, TheCrackedWallAndUnknownChoicesGiveControlStraightBack)
{
    EXPECT_EQ(play([&] { script->launch(4); }), Strings{"enterActiveState"});
    for (int branchId : {7, 22, 0, -1}) {
        stage.calls.clear();
        script->launchBranchEvent(branchId);
        EXPECT_TRUE(stage.calls.empty()) << "branch " << branchId;
        EXPECT_TRUE(Queue::branchEventSequence.empty());
    }
}

TEST_F(Floor23Test, TheOldWritingIsReadOnce)
{
    EXPECT_EQ(atPedestal(18), (Strings{"showMessage 21", "showMessage 22", "showMessage 23", "showMessage 24",
                                       "showMessage 31", "sortResponder", "enterActiveState"}));
    EXPECT_TRUE(flagged(6));
    EXPECT_EQ(atPedestal(18), (Strings{"showMessage 40", "sortResponder", "enterActiveState"}));
}

TEST_F(Floor23Test, TheEmblemInThePedestalBringsOutTheStairsAndTheQuestionOnlyAfterTheWriting)
{
    const Strings stairs = {"removeItem 42", "changeObjectFrame 23 5", "wait 0.5", "showMessage 14", "wait 0.5",
                            "playSoundEffect se_heavy.mp3", "putObject 2", "jump 7 60", "wait 0.5", "showMessage 41",
                            "turn 7 1", "stopBGM", "playSoundEffect se_clear.mp3", "runSpecificEffect 1 7", "wait 5",
                            "playBGM bgm_10_1.mp3"};
    setFlags({5});
    Strings plain = stairs;
    plain.insert(plain.end(), {"sortResponder", "enterActiveState"});
    EXPECT_EQ(atPedestal(19), plain);
    EXPECT_TRUE(flagged(7));
    EXPECT_TRUE(achievements.empty());

    setFlags({5, 6});
    Strings withQuestion = stairs;
    withQuestion.insert(withQuestion.end(), {"showMessage 32", "showMessage 33", "showMessage 34", "showConfirm 1",
                                             "showMessage 35", "showMessage 36", "showMessage 32", "sortResponder",
                                             "enterActiveState"});
    Kelo::GameEventHandler::clearEventSequence();
    Queue::pushAccessibleImage(82, false);
    script->executeSequence();
    stage.calls.clear();
    script->launchBranchEvent(19);
    // The achievement comes as the choice is made, before any of the scene plays.
    EXPECT_EQ(achievements, Strings{"secret23"});
    finish();
    Strings seen = stage.commands();
    EXPECT_EQ(seen, withQuestion);
}

TEST_F(Floor23Test, TheHalvesJoinIntoTheEmblem)
{
    setFlags({1, 2, 3, 4});
    EXPECT_EQ(choose([] { Queue::pushAccessibleImage(79, false); }, 20),
              (Strings{"showMessage 37", "removeItem 40", "removeItem 41", "addItem 42", "showSimpleImage 81",
                       "showMessage 38", "showMessage 39", "sortResponder", "enterActiveState"}));
    EXPECT_TRUE(flagged(5));
}

TEST_F(Floor23Test, TheHintFollowsTheProgress)
{
    const Strings opening = {"showBBA", "showMessage 42", "showAdFullScreen", "showMessage 43"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {
        {{}, {44, 45}},
        {{1, 3}, {44, 45}},
        {{1, 2, 3, 4}, {46}},
        {{1, 2, 3, 4, 5}, {47}},
    };
    for (const auto& c : cases) {
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(30, opening), c.messages);
    }
    setFlags({7});
    const Strings after = play([&] { script->launchHint(); });
    ASSERT_EQ(after.size(), 11u);
    EXPECT_EQ(after[1], "showMessage 48");
    EXPECT_EQ(after[8], "showMessage 55");
}
