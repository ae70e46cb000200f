/*
 * Opens the two closing scenes, game over and review, and checks what each does on entry and how
 * it is left. Both give way to the title through a fade of their own length and leave the saved
 * stage and gold alone. The recorded audio and system calls show the rest: music, sound,
 * achievement and store page.
 */
#include "SceneFixture.h"

#include "scenes/GameOver.h"
#include "scenes/Review.h"
#include "scenes/StoreLinks.h"

#include <functional>

class EndingScenesTest : public SceneFixture {};

TEST_F(EndingScenesTest, BothLeadToTheTitleThroughTheirFades)
{
    // The two handlers belong to different classes, so each case wraps its cast and call in a
    // function on the common node type.
    struct Case {
        std::function<engine::Scene*()> create;
        std::function<void(engine::Node*)> leave;
        float fade;
    };
    const std::vector<Case> cases = {
        {GameOver::createScene, [](engine::Node* layer) { static_cast<GameOver*>(layer)->title(nullptr); }, 1.0f},
        {Review::createScene, [](engine::Node* layer) { static_cast<Review*>(layer)->onTitle(nullptr); }, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fade);
        restart();
        events.clear();
        savePlayer(31, 30, 0, 77);
        engine::Node* layer = open<engine::Node>(c.create());
        c.leave(layer);
        step();
        ASSERT_NE(runningFade(), nullptr);
        EXPECT_FLOAT_EQ(runningFade()->getDuration(), c.fade);
        // A tenth of a second more than the fade, so rounding in the frame steps cannot leave it
        // unfinished.
        stepSeconds(c.fade + 0.1);
        EXPECT_EQ(scenes().back(), "Title");
        const Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
        EXPECT_EQ(player.currentStage, 31);
        EXPECT_EQ(player.gold, 77);
    }
}

TEST_F(EndingScenesTest, GameOverSilencesTheMusicAndSoundsItsEffectOnce)
{
    open<GameOver>(GameOver::createScene());
    std::vector<std::string> ops;
    // A call without a file keeps the joining blank, hence the blank after stopBackgroundMusic in
    // the expected list.
    for (const engine::AudioCall& call : audio->calls())
        ops.push_back(call.op + " " + call.file);
    EXPECT_EQ(ops, (std::vector<std::string>{"stopBackgroundMusic ", "playEffect se_gameover.mp3"}));
}

TEST_F(EndingScenesTest, ReviewOpensTheStorePageAndStays)
{
    Review* review = open<Review>(Review::createScene());
    // Submitted by opening the scene alone, before any button is used.
    EXPECT_EQ(osCalls("gameCenterAchievementSubmit"),
              (std::vector<engine::ValueVector>{{engine::Value("clearAll"), engine::Value(100.0)}}));
    bool music = false;
    for (const engine::AudioCall& call : audio->calls())
        music |= call.op == "playBackgroundMusic" && call.file == "bgm_review.mp3" && call.loop;
    EXPECT_TRUE(music);

    review->onReview(nullptr);
    stepSeconds(1);
    EXPECT_EQ(osCalls("openUrl"), (std::vector<engine::ValueVector>{{engine::Value(Kelo::StoreLinks::game())}}));
    EXPECT_EQ(running<Review>(), review);
}
