#include "SceneFixture.h"

#include "data/Sqlite.h"
#include "modules/GameEventModuleMessage.h"
#include "scenes/Title.h"
#include "stage/SaveNotice.h"
#include "stage/Stage.h"

#include "engine/Label.h"
#include "engine/Transition.h"

#include <fstream>

class SaveNoticeTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        Kelo::SaveNotice::install();
    }
    void TearDown() override
    {
        Kelo::ModelPlayer::setFailureNotice(nullptr);
        SceneFixture::TearDown();
    }

    static bool noticeOn(const engine::Scene* scene) { return scene && scene->getChildByTag(Kelo::SaveNotice::tag); }
    static engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }
};

// The save goes bad while the title is up; the floor the player then enters cannot save
// its start, and the player is told so on the floor, once, for a few seconds.
TEST_F(SaveNoticeTest, ASaveThatFailsWhileAFloorIsBuiltIsToldOnThatFloor)
{
    savePlayer(3, 3);
    open<Title>(Title::createScene());
    step();
    std::ofstream(Kelo::Sqlite::getInstance()->dbPath(), std::ios::trunc) << std::string(4096, 'x');
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, Stage::createScene(2)));
    stepSeconds(1.2);
    ASSERT_NE(running<Stage>(), nullptr);
    EXPECT_TRUE(noticeOn(runningScene()));
    std::size_t failures = 0;
    for (const auto& event : events)
        failures += event.kind == "save-failed";
    EXPECT_GE(failures, 1u);

    stepSeconds(Kelo::SaveNotice::seconds);
    EXPECT_FALSE(noticeOn(runningScene()));
    EXPECT_FALSE(Kelo::SaveNotice::isShowing());
}

// The home button's message says the game was saved only while saves land.
TEST_F(SaveNoticeTest, TheSaveMessageSaysSavedOnlyWhenTheLastSaveLanded)
{
    auto typed = [](Kelo::GameEventModuleMessage* window) {
        window->showSave();
        std::string text;
        for (engine::Label* label : window->labels)
            text += label->getString();
        return text;
    };
    savePlayer(3, 3);
    open<Title>(Title::createScene());
    auto* window = Kelo::GameEventModuleMessage::create();
    engine::Director::getInstance()->getRunningScene()->addChild(window);
    Kelo::ModelPlayer::save(Kelo::PlayerStruct()); // a record that was never read is never written
    EXPECT_EQ(typed(window), "セーブ　できませんでした。タイトルに　もどりますか？");
    window->removeFromParent();
    savePlayer(3, 3);
    window = Kelo::GameEventModuleMessage::create();
    engine::Director::getInstance()->getRunningScene()->addChild(window);
    EXPECT_EQ(typed(window), "セーブしました。タイトルに　もどりますか？");
}
