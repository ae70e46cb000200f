// Floor 15: the guardian's quiz, the store pages of the posters, the way up and the hint.

#include "common/FloorScriptFixture.h"

#include "engine/Application.h"
#include "events/stages/GameEventStage15.h"

class Floor15Test : public FloorScriptFixture<Kelo::GameEventStage15> {
protected:
    void TearDown() override
    {
        engine::Application::setTargetPlatform(engine::Platform::ANDROID);
        FloorScriptFixture::TearDown();
    }

    // Answers the question now on screen (it closes first) and plays on until the next
    // overlay opens or the event ends; what the stage saw.
    Strings answer(int branchId)
    {
        stage.calls.clear();
        script->launchBranchEvent(branchId);
        for (int step = 0; step < 50 && !ended() && !overlayOpen(); ++step) {
            script->launchNextEventOrFinish();
        }
        return stage.commands();
    }

    bool overlayOpen() const
    {
        const std::string last = stage.commands().back();
        return last.rfind("showConfirm", 0) == 0 || last.rfind("showAccessibleImage", 0) == 0;
    }
};

TEST_F(Floor15Test, TheQuizAsksEachQuestionOnceAndOnlyTheLastAnswerCounts)
{
    stage.calls.clear();
    script->launch(6);
    EXPECT_EQ(stage.commands(), (Strings{"enterWaitState", "showMessage 5"}));
    script->launchNextEventOrFinish();
    EXPECT_EQ(stage.commands().back(), "showAccessibleImage 43");

    EXPECT_EQ(answer(26), (Strings{"showMessage 7", "sortResponder", "showConfirm 1"}));
    EXPECT_EQ(answer(14), (Strings{"showMessage 30", "showMessage 31", "showMessage 32", "showMessage 33",
                                   "sortResponder", "showConfirm 2"}));
    EXPECT_EQ(answer(15), (Strings{"showMessage 34", "showMessage 35", "showMessage 36", "showMessage 37",
                                   "sortResponder", "showConfirm 3"}));
    EXPECT_EQ(answer(18), (Strings{"showMessage 38", "showMessage 39", "showMessage 40", "sortResponder",
                                   "showConfirm 4"}));
    EXPECT_EQ(answer(20), (Strings{"showMessage 10", "sortResponder", "enterActiveState"})) << "a wrong last answer";
    EXPECT_FALSE(flagged(3));
}

TEST_F(Floor15Test, TheRightLastAnswerMovesTheGuardianAside)
{
    const Strings moved = choose([] { Queue::pushConfirm(4, false); }, 19);
    EXPECT_EQ(moved, (Strings{"showMessage 8", "wait 0.5", "playSoundEffect se_switch.mp3", "wait 1", "jump 7 40",
                              "removeObject 64", "putObject 62", "playSoundEffect se_heavy.mp3", "wait 1",
                              "showMessage 9", "sortResponder", "enterActiveState"}));
    EXPECT_TRUE(flagged(3));
    EXPECT_EQ(play([&] { script->launch(6); }), (Strings{"showMessage 5", "showMessage 14", "enterActiveState"}));
    EXPECT_EQ(play([&] { script->launch(9); }),
              (Strings{"showMessage 19", "showMessage 20", "showMessage 21", "enterActiveState"}));
}

TEST_F(Floor15Test, PostersOpenTheStorePageOfTheRunningPlatform)
{
    struct Case {
        int branch;
        engine::Platform platform;
        std::string page;
        Strings achievements;
    };
    const std::vector<Case> cases = {
        {21, engine::Platform::ANDROID, "play.google.com", {"secret15_quillon"}},
        {21, engine::Platform::IPHONE, "apps.apple.com", {"secret15_quillon"}},
        {22, engine::Platform::IPAD, "apps.apple.com", {}},
        {22, engine::Platform::ANDROID, "play.google.com", {}},
        {23, engine::Platform::IPAD, "apps.apple.com", {"secret15_marrowby"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.branch);
        engine::Application::setTargetPlatform(c.platform);
        achievements.clear();
        const Strings commands = choose([] { Queue::pushAccessibleImage(44, false); }, c.branch);
        ASSERT_EQ(commands.front().rfind("navigateToUrl ", 0), 0u);
        EXPECT_NE(commands.front().find(c.page), std::string::npos) << commands.front();
        EXPECT_EQ(achievements, c.achievements);
    }
}

TEST_F(Floor15Test, TheButtonsOpenTheWayUpInsteadOfStairs)
{
    const Strings opened = choose([] { Queue::pushGimicButtonOrder(1, false); }, 28);
    EXPECT_NE(std::find(opened.begin(), opened.end(), "putObject 65"), opened.end());
    EXPECT_EQ(std::find(opened.begin(), opened.end(), "putObject 2"), opened.end());
    EXPECT_TRUE(flagged(4));
    setFlags({1, 2, 3, 4});
    EXPECT_EQ(play([&] { script->load(); }),
              (Strings{"addGoldTo 200", "addItem 68", "addItem 3", "changeObjectFrame 3 2",
                       "changeObjectPassibility 3 true", "changeObjectFrame 17 2", "removeObject 64", "putObject 62",
                       "removeObject 28", "putObject 65", "enterActiveState"}));
}

TEST_F(Floor15Test, TheButtonsStayShutOnceTheWayUpIsOpen)
{
    EXPECT_EQ(play([&] { script->launch(25); }),
              (Strings{"showMessage 17", "showGimicButtonOrder 1", "enterActiveState"}));
    setFlags({1, 2, 3, 4});
    EXPECT_EQ(play([&] { script->launch(25); }), (Strings{"showMessage 26", "enterActiveState"}));
}

TEST_F(Floor15Test, TheHintNeverNamesTheTabletBeforeTheGuardianMoves)
{
    const Strings opening = {"showBBA", "showMessage 45", "showAdFullScreen", "showMessage 46"};
    EXPECT_EQ(hintMessages(60, opening), (std::vector<int>{47, 48, 50, 51, 52, 53}));
    setFlags({3});
    EXPECT_EQ(hintMessages(60, opening), (std::vector<int>{47, 48, 49, 50, 51, 52, 53}));
    setFlags({4});
    EXPECT_EQ(play([&] { script->launchHint(); }), (Strings{"showBBA", "showMessage 54", "showMessage 55", "showMessage 56",
                                                            "showMessage 57", "hideBBA", "enterActiveState"}));
}
