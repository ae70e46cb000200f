#include "StoryFixture.h"

#include "scenes/AfterBoss.h"
#include "scenes/AfterBoss2.h"
#include "scenes/AfterCredit.h"
#include "scenes/BossIntro.h"
#include "scenes/Credit.h"

#include "engine/Menu.h"

namespace {

// Where the skip button of a cutscene is: its menu item's middle.
engine::Vec2 skipButton(engine::Node* layer, int menuTag)
{
    auto* menu = static_cast<engine::Menu*>(layer->getChildByTag(menuTag));
    // The bounding box is in the menu's own coordinates, so the result serves as a screen point as
    // long as the menu sits at the origin. The 8 points lead from the item's lower left corner to
    // its inside.
    return menu->getChildren().front()->getBoundingBox().origin + engine::Vec2(8.0f, 8.0f);
}

} // namespace

class CutsceneTaps : public StoryFixture {};

TEST_F(CutsceneTaps, AMessageIsCompletedByOneTapAndClosedByTheNextWhichStartsTheNextBeat)
{
    BossIntro* intro = start<BossIntro>(BossIntro::createScene());
    ASSERT_NE(intro, nullptr);

    tapField();
    EXPECT_EQ(intro->getSequence(), 0) << "a tap without a message does nothing";
    ASSERT_TRUE(stepUntil([&] { return intro->getMessageState() == Cutscene::messageTyping; }, 10.0f));
    EXPECT_EQ(intro->getSequence(), 1);
    EXPECT_EQ(messages.back(), 1);
    step(2);

    // Each character is a label of its own, so counting the fully opaque ones tells how much has
    // been typed. The layer is looked up on each call and is gone once the message closes, so this
    // must not be called after that.
    auto opaque = [&] {
        int count = 0;
        for (engine::Node* child : intro->getChildByTag(BossIntro::tagMessageLayer)->getChildren())
            if (dynamic_cast<engine::Label*>(child))
                count += child->getOpacity() == 255;
        return count;
    };
    const int typedSoFar = opaque();
    tapField();
    EXPECT_EQ(intro->getMessageState(), Cutscene::messageComplete);
    EXPECT_GT(opaque(), typedSoFar);
    EXPECT_EQ(opaque(), 22) << "both lines of message 1 at once";
    seconds(2.0f);
    EXPECT_EQ(intro->getSequence(), 1) << "a complete message waits for the tap";

    tapField();
    EXPECT_EQ(intro->getMessageState(), Cutscene::messageNone);
    EXPECT_EQ(intro->getChildByTag(BossIntro::tagMessageLayer), nullptr);
    EXPECT_EQ(intro->getSequence(), 2);
}

TEST_F(CutsceneTaps, AMessageThatFinishesTypingWaitsForOneTap)
{
    BossIntro* intro = start<BossIntro>(BossIntro::createScene());
    ASSERT_TRUE(stepUntil([&] { return intro->getMessageState() == Cutscene::messageTyping; }, 10.0f));
    // Sounds already recorded are subtracted, so that the 22 belong to the rest of this message's
    // typing.
    const int blipsBefore = effects("se_message.mp3");
    ASSERT_TRUE(stepUntil([&] { return intro->getMessageState() == Cutscene::messageComplete; }, 3.0f));
    EXPECT_EQ(effects("se_message.mp3") - blipsBefore, 22) << "one blip per character";
    tapField();
    EXPECT_EQ(intro->getSequence(), 2);
}

TEST_F(CutsceneTaps, SkipOpensTheNextSceneOnceWhateverTheBeat)
{
    struct Case {
        std::function<engine::Scene*()> create;
        int menuTag;
        std::string next;
        float transition;
    };
    const Case cases[] = {
        {BossIntro::createScene, Cutscene::tagSkipMenu, "Whacamole", 1.0f},
        {AfterBoss::createScene, Cutscene::tagSkipMenu, "AfterBoss2", 1.0f},
        {AfterBoss2::createScene, Cutscene::tagSkipMenu, "Credit", 8.0f},
        {AfterCredit::createScene, AfterCredit::tagMenu, "Review", 4.0f},
    };
    for (const Case& c : cases) {
        engine::Director::getInstance()->reset();
        layout(480.0f);
        Kelo::SpriteCacheCenter::getInstance()->registerPlist("object_images.plist");
        scenes.clear();
        auto* scene = start<Cutscene>(c.create());
        ASSERT_NE(scene, nullptr) << c.next;
        seconds(1.0f);
        tap(skipButton(scene, c.menuTag));
        EXPECT_TRUE(scene->isLeaving()) << c.next;
        tap(skipButton(scene, c.menuTag));
        ASSERT_EQ(lastScene(), c.next);
        EXPECT_EQ(std::count(scenes.begin(), scenes.end(), c.next), 1) << "one scene only for two taps";
        ASSERT_TRUE(inTransition());
        EXPECT_FLOAT_EQ(static_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene())->getDuration(),
                        c.transition)
            << c.next;
    }
}

TEST_F(CutsceneTaps, SkippingTheIntroductionThundersIntoTheBattleThroughSplitColumns)
{
    BossIntro* intro = start<BossIntro>(BossIntro::createScene());
    EXPECT_TRUE(called("playBackgroundMusic", "bgm_0.mp3"));
    // Dropping the calls made at the start leaves those caused by the skip.
    audio->clear();
    intro->skip(nullptr);
    step();
    EXPECT_TRUE(called("stopBackgroundMusic"));
    EXPECT_EQ(effects("se_thunder.mp3"), 1);
    EXPECT_NE(dynamic_cast<engine::TransitionSplitCols*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(CutsceneTaps, SkippingTheFarewellFadesTheMusicOutInFourSecondsDuringTheEightSecondFade)
{
    AfterBoss2* farewell = start<AfterBoss2>(AfterBoss2::createScene());
    engine::AudioEngine& music = engine::AudioEngine::getInstance();
    music.setBackgroundMusicVolume(0.5f);
    farewell->skip(nullptr);
    seconds(2.0f);
    // Falling from 0.5 to 0 in four seconds, the volume is at half its value after two. Once the
    // music has stopped the volume is raised again, so the credits don't begin silent.
    EXPECT_NEAR(music.getBackgroundMusicVolume(), 0.25f, 0.02f);
    EXPECT_FALSE(called("stopBackgroundMusic"));
    seconds(2.1f);
    EXPECT_TRUE(called("stopBackgroundMusic"));
    EXPECT_FLOAT_EQ(music.getBackgroundMusicVolume(), 0.5f) << "back to the usual volume for what follows";
    EXPECT_TRUE(inTransition()) << "the credits are still fading in";
    seconds(4.0f);
    EXPECT_FALSE(inTransition());
    // During a transition current() already returns the incoming layer, so the check before this
    // one is what proves that the fade is over.
    EXPECT_NE(current<Credit>(), nullptr);
}

TEST_F(CutsceneTaps, ActorsStandOnTheFieldsTilesAndAreTaggedByObjectId)
{
    AfterBoss* after = start<AfterBoss>(AfterBoss::createScene());
    const engine::Node* field = after->getChildByTag(AfterBoss::tagFieldImage);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPosition(), engine::Vec2(0.0f, 480.0f));
    // An address gives the lower edge of its row: x is 4.5 * 32 = 144, and y is the field's top
    // less (4 + 1) * 32 = 160.
    EXPECT_EQ(after->getPositionByAddress(4.5f, 4.0f), engine::Vec2(144.0f, 480.0f - 160.0f));
    ASSERT_NE(after->actor(Cutscene::objectIdKodora), nullptr);
    EXPECT_EQ(after->actor(Cutscene::objectIdKodora)->getTag(), 234);
    EXPECT_EQ(after->actor(Cutscene::objectIdHero)->getPosition(), after->getPositionByAddress(4.5f, 5.0f));
    EXPECT_NE(after->actor(Cutscene::objectIdHero)->getActionByTag(Cutscene::tagActionWalk), nullptr);
}

class TallCutscene : public StoryFixture {
protected:
    float designHeight() const override { return 568.0f; }
};

TEST_F(TallCutscene, TheFieldStartsBelowTheIconBand)
{
    AfterBoss* after = start<AfterBoss>(AfterBoss::createScene());
    EXPECT_EQ(after->getChildByTag(AfterBoss::tagFieldImage)->getPosition(), engine::Vec2(0.0f, 568.0f - 64.0f));
    // The field's top drops by 64 to 504, and the lower edge of row 0 is 32 below that, at 472.
    EXPECT_EQ(after->getPositionByAddress(0.0f, 0.0f), engine::Vec2(0.0f, 568.0f - 64.0f - 32.0f));
}
