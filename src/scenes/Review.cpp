#include "scenes/Review.h"

#include "app/SceneFlow.h"
#include "platform/OSHandler.h"
#include "scenes/SceneMenu.h"
#include "scenes/StoreLinks.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

using Kelo::StagePicture;

namespace {

const engine::Size wideButton(192.0f, 40.0f);

} // namespace

engine::Scene* Review::createScene()
{
    return sceneWith(create());
}

Review* Review::create()
{
    return engine::createAutoreleased<Review>();
}

bool Review::init()
{
    if (!SceneAbstract::init())
        return false;
    setKeyboardEnabled(true);
    initSound();
    initDisplay();
    // Submitted on each visit to this screen, with 100 percent as the progress.
    Kelo::OSHandler::gameCenterAchievementSubmit("clearAll", 100.0);
    return true;
}

void Review::initSound()
{
    engine::AudioEngine::getInstance().preloadBackgroundMusic("bgm_review.mp3");
}

void Review::initDisplay()
{
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    const float W = visible.width;

    // The land under the tower on the morning after, so the closing scroll is not left on black.
    engine::Sprite* backdrop = StagePicture::fromFile("after_credit_review_backdrop.png", visible);
    backdrop->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    backdrop->setPosition(0.0f, 0.0f);
    addChild(backdrop, 100);

    engine::Sprite* picture = StagePicture::fromFile("after_credit_review_bg.png", engine::Size(288.0f, 280.0f));
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    picture->setPosition(W / 2, visible.height - Kelo::StageLayout::extraBand() - picture->getContentSize().height - 16.0f);
    addChild(picture, 200);

    engine::MenuItem* title = StagePicture::button(
        "after_credit_title_button_off.png", "after_credit_title_button_on.png",
        [this](engine::Ref* sender) { onTitle(sender); }, wideButton);
    Kelo::SceneMenu::place(title, engine::Vec2(0.5f, 0.0f), W / 2, picture->getPositionY() + 64.0f);
    engine::MenuItem* review = StagePicture::button(
        "after_credit_review_button_off.png", "after_credit_review_button_on.png",
        [this](engine::Ref* sender) { onReview(sender); }, wideButton);
    Kelo::SceneMenu::place(review, engine::Vec2(0.5f, 0.0f), W / 2, title->getPositionY() + title->getContentSize().height + 8.0f);
    addChild(Kelo::SceneMenu::fullScreen({title, review}), 500);
}

void Review::onEnterTransitionDidFinish()
{
    SceneAbstract::onEnterTransitionDidFinish();
    engine::AudioEngine::getInstance().playBackgroundMusic("bgm_review.mp3", true);
}

void Review::onReview(engine::Ref*)
{
    Kelo::OSHandler::openUrl(Kelo::StoreLinks::game());
}

void Review::onTitle(engine::Ref*)
{
    // Scheduled callbacks are dropped first, so none fires on this scene during the 3 s fade.
    unscheduleAllCallbacks();
    engine::AudioEngine::getInstance().stopBackgroundMusic();
    Kelo::SceneFlow::showTitle(titleFade);
}
