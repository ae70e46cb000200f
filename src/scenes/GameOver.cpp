#include "scenes/GameOver.h"

#include "app/SceneFlow.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneStrips.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

using Kelo::StagePicture;

engine::Scene* GameOver::createScene()
{
    return sceneWith(create());
}

GameOver* GameOver::create()
{
    return engine::createAutoreleased<GameOver>();
}

bool GameOver::init()
{
    if (!SceneAbstract::init())
        return false;
    setKeyboardEnabled(true);
    initDisplay();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    // The music is stopped first, so the effect is not played over it.
    audio.stopBackgroundMusic();
    audio.playEffect("se_gameover.mp3");
    return true;
}

void GameOver::initDisplay()
{
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    Kelo::SceneStrips::addBoth(this);

    engine::Sprite* background = StagePicture::fromFile("gameover_bg.png", visible);
    background->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    background->setPosition(0.0f, 0.0f);
    addChild(background, 200);

    engine::MenuItem* button = StagePicture::button(
        "gameover_button_title_off.png", "gameover_button_title_on.png",
        [this](engine::Ref* sender) { title(sender); }, engine::Size(128.0f, 40.0f));
    Kelo::SceneMenu::place(button, engine::Vec2(1.0f, 0.0f), visible.width - Kelo::SceneMenu::edgeMargin, 50.0f);
    addChild(Kelo::SceneMenu::fullScreen({button}), 500);
}

void GameOver::title(engine::Ref*)
{
    engine::AudioEngine::getInstance().playEffect("se_title_select.mp3");
    Kelo::SceneFlow::showTitle(1.0f);
}
