#include "StoryFixture.h"

#include "scenes/AfterCredit.h"
#include "scenes/BossIntro.h"
#include "scenes/Cutscene.h"
#include "scenes/Whacamole.h"

#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Menu.h"

// The whole ending, played as a player would: taps to read the messages, five hits, sparing
// the monster, then watching the credits and the epilogue to the review scene.
class Ending : public StoryFixture {
protected:
    // One frame of a patient player: reads on, hits the monster when it is out, spares it.
    void play()
    {
        // During a transition current() would already return the incoming scene, so the player
        // waits and taps nothing until it is over.
        if (inTransition()) {
            step();
            return;
        }
        if (auto* cutscene = current<Cutscene>()) {
            // The counter moves while a message is showing, which makes a tap on every 20th such
            // frame: one tap may complete a text and a later one closes it.
            if (cutscene->getMessageState() != Cutscene::messageNone && ++patience % 20 == 0) {
                tapField();
                return;
            }
        } else if (auto* fight = current<Whacamole>()) {
            if (fight->hitPoints > 0 && fight->getChildByTag(Whacamole::tagKodora)->isVisible()) {
                tap(fight->holeCentre(fight->currentHole));
                return;
            }
            if (engine::Node* choice = fight->getChildByTag(Whacamole::tagConfirmLayer))
                if (++patience % 30 == 0) {
                    // The last item of the menu is the choice that spares the monster.
                    for (engine::Node* child : choice->getChildren())
                        if (auto* menu = dynamic_cast<engine::Menu*>(child))
                            tap(menu->getChildren().back()->getPosition());
                    return;
                }
        }
        step();
    }

    int patience = 0;
};

TEST_F(Ending, PlaysFromTheIntroductionToTheReviewScene)
{
    // A fixed clock keeps the run independent of the real date.
    engine::Clock::getInstance().setSimulated(1400000000);
    start<BossIntro>(BossIntro::createScene());
    const float limit = 15 * 60.0f;
    int frames = 0;
    // The limit is 900 seconds, or 54000 calls, so a scene that gets stuck ends in a failed
    // comparison and not in an endless loop.
    while (lastScene() != "Review" && frames++ < static_cast<int>(limit * 60.0f))
        play();
    const std::vector<std::string> expected = {"BossIntro", "Whacamole", "AfterBoss", "AfterBoss2", "Credit", "AfterCredit", "Review"};
    EXPECT_EQ(scenes, expected);

    std::vector<int> story;
    for (int id : messages)
        if (id >= 1 && id <= 12)
            story.push_back(id);
    EXPECT_EQ(story.size(), 12u) << "every message of the introduction once";
    for (int id : {20, 24, 30, 35, 40, 51, 52})
        EXPECT_EQ(std::count(messages.begin(), messages.end(), id), 1) << "message " << id;
    // The text after << is evaluated when the check fails, so front() isn't called on an empty
    // list.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

class Epilogue : public StoryFixture {};

TEST_F(Epilogue, MessagesCloseThemselvesExceptTheLastUnderTheWhite)
{
    AfterCredit* epilogue = start<AfterCredit>(AfterCredit::createScene());
    EXPECT_TRUE(called("playBackgroundMusic", "bgm_epilogue_1.mp3"));
    ASSERT_TRUE(stepUntil([&] { return epilogue->getSequence() == 1; }, 10.0f));
    ASSERT_NE(epilogue->getChildByTag(AfterCredit::tagMessageLayer), nullptr);
    engine::Node* window = epilogue->getChildByTag(AfterCredit::tagMessageLayer);
    ASSERT_TRUE(stepUntil([&] {
        for (engine::Node* child : window->getChildren())
            if (dynamic_cast<engine::Label*>(child) && child->getOpacity() < 255)
                return false;
        return true;
    },
                          10.0f));
    seconds(1.45f);
    EXPECT_EQ(epilogue->getSequence(), 1);
    seconds(0.1f);
    EXPECT_EQ(epilogue->getSequence(), 2) << "1.5 s after the last character";

    tapField();
    ASSERT_TRUE(stepUntil([&] { return epilogue->getSequence() == 18; }, 200.0f));
    EXPECT_NE(epilogue->getChildByTag(AfterCredit::tagMessageLayer), nullptr) << "message 52 stays";
    EXPECT_FALSE(epilogue->getChildByTag(AfterCredit::tagMenu)->isVisible()) << "nothing is left to skip on the last screen";
    EXPECT_EQ(messages.back(), 52);
    ASSERT_TRUE(stepUntil([&] { return lastScene() == "Review"; }, 60.0f));
    EXPECT_TRUE(called("stopAllEffects"));
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getEffectsVolume(), 0.5f);
}
