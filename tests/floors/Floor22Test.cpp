// Floor 22: the keepsakes, the calendar, the date lock and the way out with or without them.

#include "floors/FloorLoadFixture.h"

#include "events/stages/GameEventStage22.h"

class Floor22Test : public FloorLoadFixture<Kelo::GameEventStage22> {};

TEST_F(Floor22Test, LoadRestoresTheCupboardTheKeepsakesAndTheStairs)
{
    const Strings start = {"addGoldTo 200", "addItem 68", "addItem 31", "addItem 3"};
    expectLoads(start, {
                           {{}, {}},
                           {{1}, {"changeObjectFrame 17 2", "addItem 36"}},
                           {{3, 4}, {"addItem 38", "addItem 39"}},
                           {{1, 2, 3, 4, 5}, {"changeObjectFrame 17 2", "addItem 36", "addItem 37", "addItem 38", "addItem 39", "putObject 2"}},
                       });
}

TEST_F(Floor22Test, EachKeepsakeJoinsTheStripBeforeItsPictureAndIsFoundOnce)
{
    struct Case {
        int eventId;
        int flag;
        Strings first;
        Strings again;
    };
    const std::vector<Case> cases = {
        {1, 1, {"playSoundEffect se_open.mp3", "changeObjectFrame 17 2", "wait 0.5", "showMessage 2", "addItem 36", "showSimpleImage 74", "showMessage 3"}, {"showMessage 2", "showMessage 33", "showMessage 34"}},
        {2, 4, {"showMessage 10", "addItem 39", "showSimpleImage 77", "showMessage 11"}, {"showMessage 10", "showMessage 31", "showMessage 32"}},
        {5, 3, {"showMessage 7", "showMessage 8", "addItem 38", "showSimpleImage 76", "showMessage 9"}, {"showMessage 7", "showMessage 4"}},
        {6, 2, {"showMessage 5", "addItem 37", "showSimpleImage 75", "showMessage 6"}, {"showMessage 5", "showMessage 4"}},
    };
    for (const auto& c : cases) {
        Strings first = c.first;
        first.push_back("enterActiveState");
        EXPECT_EQ(play([&] { script->launch(c.eventId); }), first) << "event " << c.eventId;
        EXPECT_TRUE(flagged(c.flag));
        Strings again = c.again;
        again.push_back("enterActiveState");
        EXPECT_EQ(play([&] { script->launch(c.eventId); }), again) << "event " << c.eventId;
    }
}

TEST_F(Floor22Test, LeavingReturnsAllFourKeepsakesOrEarnsTheAchievementWithNone)
{
    const Strings returned = {"showMessage 15", "showMessage 16", "showMessage 17", "showMessage 18",
                              "removeItem 36", "removeItem 37", "removeItem 38", "removeItem 39",
                              "showMessage 19", "showMessage 20", "enterNextStage"};
    for (int keepsake = 1; keepsake <= 4; ++keepsake) {
        setFlags({keepsake, 5});
        Kelo::GameEventHandler::clearEventSequence();
        EXPECT_EQ(play([&] { script->launch(7); }), returned) << "keepsake flag " << keepsake;
    }
    EXPECT_TRUE(achievements.empty());

    setFlags({5});
    Kelo::GameEventHandler::clearEventSequence();
    EXPECT_EQ(play([&] { script->launch(7); }),
              (Strings{"showMessage 15", "showMessage 16", "showMessage 35", "showMessage 36", "showMessage 40",
                       "enterNextStage"}));
    EXPECT_EQ(achievements, Strings{"secret22"});
}

TEST_F(Floor22Test, TheDateLockOpensTheStairsAndThenStaysOpen)
{
    EXPECT_EQ(play([&] { script->launch(4); }),
              (Strings{"showMessage 12", "showGimicInteractiveButton 2", "enterActiveState"}));
    const Strings opened = choose([] { Queue::pushGimicInteractiveButtons(2, false); }, 15);
    const Strings head = {"showMessage 13", "wait 0.5", "playSoundEffect se_heavy.mp3", "putObject 2"};
    ASSERT_GE(opened.size(), head.size());
    EXPECT_EQ(Strings(opened.begin(), opened.begin() + 4), head);
    EXPECT_TRUE(flagged(5));
    EXPECT_EQ(play([&] { script->launch(4); }), (Strings{"showMessage 39", "enterActiveState"}));
}

TEST_F(Floor22Test, TheHintNamesTheKeepsakesStillLyingAbout)
{
    const Strings opening = {"showBBA", "showMessage 41", "showAdFullScreen", "showMessage 56"};
    struct Case {
        std::vector<int> flags;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {
        {{}, {43, 44, 45, 46}},
        {{1, 3}, {44, 46}},
        {{1, 2, 3}, {46}},
        {{1, 2, 3, 4}, {42, 47, 48, 49}},
    };
    for (const auto& c : cases) {
        setFlags(c.flags);
        EXPECT_EQ(hintMessages(40, opening), c.messages);
    }
    setFlags({5});
    const Strings after = play([&] { script->launchHint(); });
    EXPECT_EQ(after, (Strings{"showBBA", "showMessage 50", "showMessage 51", "showMessage 52", "showMessage 53",
                              "showMessage 54", "showMessage 55", "hideBBA", "enterActiveState"}));
}
