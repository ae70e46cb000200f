#include "StoryFixture.h"

#include "scenes/AfterCredit.h"
#include "scenes/Credit.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"

#include <cmath>

class CreditRoll : public StoryFixture {};

TEST_F(CreditRoll, TitlesKeepTheirOrderAndWordingWithTheNamesOfTheTable)
{
    const engine::ValueMap table = engine::FileUtils::getInstance().getValueMapFromFile(Credit::namesTable);
    const std::vector<Credit::Row> rows = Credit::rows(table, 480.0f);
    // The checks below index up to row 21, so a wrong count has to end the test here.
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows.front().title, "Producer");
    EXPECT_EQ(rows[12].title, table.at("engineTitle").asString());
    EXPECT_EQ(rows[18].title, "Tester ");
    EXPECT_EQ(rows[20].title, "and You !!");
    EXPECT_TRUE(rows[20].names.empty());
    EXPECT_EQ(rows[21].title, "Publishing");
    EXPECT_FLOAT_EQ(rows[20].gapBefore, 32.0f);
    // The gap before the last title is half the height passed in, 480 / 2, so it depends on the
    // layout, unlike the 32 above.
    EXPECT_FLOAT_EQ(rows[21].gapBefore, 240.0f);
    for (std::size_t i : {17u, 18u, 19u})
        EXPECT_EQ(rows[i].names.size(), 3u) << rows[i].title;
    EXPECT_EQ(rows[0].names.size(), 1u);
}

TEST_F(CreditRoll, AMissingNamesTableStillRollsEveryTitle)
{
    const std::vector<Credit::Row> rows = Credit::rows(engine::ValueMap(), 480.0f);
    ASSERT_EQ(rows.size(), 22u);
    // This title comes from the table and falls back to an empty text; the row itself stays, so
    // the count is still 22.
    EXPECT_EQ(rows[12].title, "");
    for (const Credit::Row& row : rows)
        EXPECT_TRUE(row.names.empty());
}

TEST_F(CreditRoll, RowsAreLoweredFortyForATitleAndTwentySixForAName)
{
    Credit* credit = start<Credit>(Credit::createScene());
    // 22 titles, 27 names and the two extra gaps.
    EXPECT_FLOAT_EQ(credit->getRollHeight(), -(22 * 40.0f + 27 * 26.0f + 32.0f + 240.0f));
    engine::Node* roll = credit->getChildByTag(Credit::tagCreditLayer);
    EXPECT_EQ(roll->getPosition(), engine::Vec2(310.0f, 0.0f));
    const std::vector<engine::Node*>& rows = roll->getChildren();
    ASSERT_EQ(rows.size(), 49u);
    EXPECT_EQ(rows[0]->getPosition(), engine::Vec2(0.0f, -40.0f));
    EXPECT_EQ(rows[1]->getPosition(), engine::Vec2(0.0f, -66.0f));
    EXPECT_EQ(rows[0]->getAnchorPoint(), engine::Vec2(1.0f, 0.5f));
    EXPECT_FLOAT_EQ(static_cast<engine::Label*>(rows[0])->getFontSize(), 20.0f);
    EXPECT_FLOAT_EQ(static_cast<engine::Label*>(rows[1])->getFontSize(), 24.0f);
}

TEST_F(CreditRoll, TheRollEndsAtTheMiddleAndFadesIntoTheEpilogue)
{
    Credit* credit = start<Credit>(Credit::createScene());
    EXPECT_TRUE(called("playBackgroundMusic", "bgm_title.mp3"));
    engine::Node* roll = credit->getChildByTag(Credit::tagCreditLayer);
    seconds(2.0f + 54.0f);
    // The roll ends at 1854 + 240 = 2094, which brings its last row, 1854 below the node, to y
    // 240, the middle of the 480 point screen.
    EXPECT_NEAR(roll->getPositionY(), -credit->getRollHeight() + 240.0f, 0.5f);
    EXPECT_EQ(credit->getChildByTag(Credit::tagFadeLayer)->getOpacity(), 0);
    seconds(2.1f);
    EXPECT_GT(credit->getChildByTag(Credit::tagFadeLayer)->getOpacity(), 0) << "the fade-out has begun";
    ASSERT_TRUE(stepUntil([&] { return lastScene() == "AfterCredit"; }, 15.0f));
}

TEST_F(CreditRoll, SkipFadesMusicAndPictureTogetherAndTheEpilogueFollowsThreeSecondsAfterBlack)
{
    Credit* credit = start<Credit>(Credit::createScene());
    seconds(1.0f);
    engine::AudioEngine& music = engine::AudioEngine::getInstance();
    engine::Node* shade = credit->getChildByTag(Credit::tagFadeLayer);
    credit->skip(nullptr);
    // The second skip must change nothing; a second fade running beside the first would lower the
    // volume twice as fast and fail the check after the loop.
    credit->skip(nullptr);
    for (int frame = 0; frame < 250; ++frame) {
        step();
        const float volume = music.getBackgroundMusicVolume();
        // The shade follows the volume: 0.5 gives opacity 0, 0.25 gives about 127 and 0 gives 255.
        // Opacity is a whole number, hence the tolerance of 1.
        EXPECT_NEAR(shade->getOpacity(), 255.0f - volume * 2.0f * 255.0f, 1.0f) << "frame " << frame;
    }
    EXPECT_NEAR(music.getBackgroundMusicVolume(), 0.25f, 0.002f) << "one thousandth a frame";
    ASSERT_TRUE(stepUntil([&] { return shade->getOpacity() == 255; }, 6.0f));
    EXPECT_TRUE(called("stopBackgroundMusic"));
    EXPECT_FLOAT_EQ(music.getBackgroundMusicVolume(), 0.5f);
    seconds(2.9f);
    EXPECT_NE(lastScene(), "AfterCredit");
    seconds(0.2f);
    EXPECT_EQ(lastScene(), "AfterCredit");
    EXPECT_EQ(shade->getOpacity(), 255) << "the picture stays black";
}

TEST_F(CreditRoll, TheBootFallsAfterThirtySecondsAndTheMonsterRunsOffWithIt)
{
    Credit* credit = start<Credit>(Credit::createScene());
    engine::Node* boot = credit->getChildByTag(Credit::tagBoot);
    engine::Node* monster = credit->getChildByTag(Credit::tagKodora);
    EXPECT_FALSE(boot->isVisible());
    EXPECT_FLOAT_EQ(boot->getRotation(), 45.0f);
    seconds(29.9f);
    EXPECT_FALSE(boot->isVisible());
    seconds(0.2f);
    EXPECT_TRUE(boot->isVisible());
    seconds(1.3f);
    EXPECT_FLOAT_EQ(boot->getRotation(), 90.0f);
    seconds(8.5f);
    EXPECT_GT(monster->getPositionX(), 320.0f) << "off the right edge with the boot";
}

TEST_F(CreditRoll, TheSceneryBandScrollsRightWithoutGaps)
{
    Credit* credit = start<Credit>(Credit::createScene());
    credit->getChildByTag(Credit::tagCreditLayer)->stopAllActions(); // stays on the credits for good
    for (int round = 0; round < 4; ++round) {
        std::vector<float> rights;
        for (int tag : {Credit::tagBgScroll1, Credit::tagBgScroll2, Credit::tagBgScroll3})
            rights.push_back(credit->getChildByTag(tag)->getPositionX());
        std::sort(rights.begin(), rights.end());
        EXPECT_FLOAT_EQ(rights[2] - rights[1], 320.0f) << "round " << round;
        EXPECT_FLOAT_EQ(rights[1] - rights[0], 320.0f) << "round " << round;
        seconds(54.0f);
    }
}

class TallCredit : public StoryFixture {
protected:
    // SetUp asks for this height when it sets the layout, so the tall screen is in place before
    // the test begins.
    float designHeight() const override { return 568.0f; }
};

TEST_F(TallCredit, OnlyTheTallLayoutHasTheIconStrip)
{
    auto strips = [](engine::Node* layer) {
        int count = 0;
        for (engine::Node* child : layer->getChildren())
            count += child->getLocalZOrder() == 1000 && dynamic_cast<engine::Sprite*>(child) != nullptr;
        // Each comparison adds 1 or 0. One sprite at depth 1000 exists in both layouts, so the
        // tall one is expected to have 2 and the short one 1.
        return count;
    };
    EXPECT_EQ(strips(start<Credit>(Credit::createScene())), 2);
    engine::Director::getInstance()->reset();
    layout(480.0f);
    EXPECT_EQ(strips(start<Credit>(Credit::createScene())), 1);
}
