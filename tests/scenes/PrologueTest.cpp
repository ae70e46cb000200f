#include "SceneFixture.h"

#include "scenes/Prologue.h"

#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace {

constexpr double frame = 1.0 / 60.0;

// The six picture pages hang from their top centre; the seven text pages from their top left.
std::vector<engine::Node*> pages(const Prologue* prologue, engine::Vec2 anchor)
{
    // Anchors are compared exactly, and pages are found in the order they were added, so index 0
    // is the first page.
    std::vector<engine::Node*> found;
    for (engine::Node* child : prologue->getChildren())
        if (child->getLocalZOrder() == 500 && child->getAnchorPoint() == anchor)
            found.push_back(child);
    return found;
}

engine::Node* skipButton(const Prologue* prologue)
{
    for (engine::Node* child : prologue->getChildren())
        if (auto* menu = dynamic_cast<engine::Menu*>(child))
            return menu->getChildren().front();
    return nullptr;
}

} // namespace

class PrologueTest : public SceneFixture {
protected:
    void SetUp() override
    {
        // The base has to be set up before a player can be saved. Stage 0 stands for a player who
        // is on no floor yet.
        SceneFixture::SetUp();
        savePlayer(0);
    }

    // The audio operations on background music, in order.
    std::vector<std::string> musicOps() const
    {
        // Sound effects are left out, and the file name is added only when there is one, so a stop
        // has no blank at its end.
        std::vector<std::string> ops;
        for (const engine::AudioCall& call : audio->calls())
            if (call.op == "playBackgroundMusic" || call.op == "stopBackgroundMusic")
                ops.push_back(call.op + (call.file.empty() ? "" : " " + call.file));
        return ops;
    }
};

TEST_F(PrologueTest, PlaysSixtyTwoAndAHalfSecondsThenFadesIntoFloorOne)
{
    Prologue* prologue = open<Prologue>(Prologue::createScene());
    const std::vector<engine::Node*> texts = pages(prologue, engine::Vec2(0, 1));
    const std::vector<engine::Node*> pictures = pages(prologue, engine::Vec2(0.5f, 1));
    ASSERT_EQ(texts.size(), 7u);
    ASSERT_EQ(pictures.size(), 6u);

    int frames = 0;
    while (!runningFade() && frames < 70 * 60) {
        step();
        ++frames;
        if (frames == static_cast<int>(9.5 * 60) + 1) { // page 2 fully in, page 1 gone
            EXPECT_EQ(texts[1]->getOpacity(), 255);
            EXPECT_EQ(texts[0]->getOpacity(), 0);
            EXPECT_EQ(pictures[1]->getOpacity(), 255);
        }
    }
    EXPECT_NEAR(frames * frame, 62.5, 1.5 * frame);
    EXPECT_EQ(pictures[5]->getOpacity(), 255); // the last picture stays under the last text
    EXPECT_EQ(texts[6]->getOpacity(), 255);
    EXPECT_FLOAT_EQ(runningFade()->getDuration(), 2.0f);
    stepSeconds(2.1);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"Prologue", "Stage 1"}));
    EXPECT_EQ(musicOps(), (std::vector<std::string>{"playBackgroundMusic bgm_prologue.mp3", "stopBackgroundMusic",
                                                    "playBackgroundMusic bgm_30_21.mp3"}));
}

TEST_F(PrologueTest, SkipAtAnyMomentReachesFloorOneOnce)
{
    // From the very first moment to 62.4 s, a tenth of a second before the prologue ends by itself
    // at 62.5 s. There the skip comes just ahead of the automatic end, and both must not start
    // floor 1.
    for (double at : {0.0, 10.3, 44.9, 62.4}) {
        SCOPED_TRACE(at);
        restart();
        events.clear();
        audio->clear();
        Prologue* prologue = open<Prologue>(Prologue::createScene());
        stepSeconds(at);
        engine::Node* skip = skipButton(prologue);
        ASSERT_NE(skip, nullptr);
        tap(skip->convertToWorldSpace(engine::Vec2(skip->getContentSize().width / 2, skip->getContentSize().height / 2)));
        ASSERT_NE(runningFade(), nullptr);
        // The music stops before floor 1 starts its own.
        const std::vector<std::string> music = musicOps();
        // Only the last two operations are compared. No time has passed since the tap, so floor 1
        // starts its music while the fade is still running.
        EXPECT_EQ(std::vector<std::string>(music.end() - 2, music.end()),
                  (std::vector<std::string>{"stopBackgroundMusic", "playBackgroundMusic bgm_30_21.mp3"}));
        // Longer than the whole prologue, so an end still scheduled after the skip would show up
        // as a second stage.
        stepSeconds(70);
        EXPECT_EQ(scenes(), (std::vector<std::string>{"Prologue", "Stage 1"}));
    }
}

TEST_F(PrologueTest, PicturesHangFromTheBackgroundByTheDesignHeight)
{
    struct Case {
        float height, hang;
    };
    for (const Case& c : {Case{480, 490}, Case{568, 502}}) {
        SCOPED_TRACE(c.height);
        restart();
        useDesignHeight(c.height);
        Prologue* prologue = open<Prologue>(Prologue::createScene());
        for (engine::Node* picture : pages(prologue, engine::Vec2(0.5f, 1)))
            EXPECT_EQ(picture->getPosition(), engine::Vec2(160, c.hang));
        const engine::Node* skip = skipButton(prologue);
        EXPECT_FLOAT_EQ(skip->getBoundingBox().getMaxX(), 312) << "a margin from the screen's edge";
        EXPECT_FLOAT_EQ(skip->getBoundingBox().getMinY(), 50);
    }
}
