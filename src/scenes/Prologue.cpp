#include "scenes/Prologue.h"

#include "scenes/SceneMenu.h"
#include "scenes/SceneStrips.h"
#include "stage/SpriteCacheCenter.h"
#include "stage/Stage.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <vector>

using Kelo::StagePicture;

namespace {

const engine::Size picturePlaceholder(240.0f, 180.0f);
const engine::Size textPlaceholder(336.0f, 200.0f);

} // namespace

engine::Scene* Prologue::createScene()
{
    return sceneWith(create());
}

Prologue* Prologue::create()
{
    return engine::createAutoreleased<Prologue>();
}

bool Prologue::init()
{
    if (!SceneAbstract::init())
        return false;
    setKeyboardEnabled(true);
    initSound();
    initDisplay();
    return true;
}

void Prologue::initSound()
{
    engine::AudioEngine::getInstance().playBackgroundMusic("bgm_prologue.mp3", true);
}

void Prologue::initDisplay()
{
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    Kelo::SceneStrips::addBoth(this);

    for (int sheet = 1; sheet <= imagePages; ++sheet)
        Kelo::SpriteCacheCenter::getInstance()->registerPlist(StagePicture::format("prologue_images_%d.plist", sheet));

    engine::Sprite* background = StagePicture::fromFile("prologue_bg.png", visible);
    background->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    background->setPosition(visible.width / 2, 0.0f);
    addChild(background, 200, tagBg);

    engine::MenuItem* skipButton = StagePicture::button(
        "prologue_button_skip_off.png", "prologue_button_skip_on.png",
        [this](engine::Ref* sender) { skip(sender); }, engine::Size(80.0f, 32.0f));
    Kelo::SceneMenu::place(skipButton, engine::Vec2(1.0f, 0.0f), visible.width - Kelo::SceneMenu::edgeMargin, 50.0f);
    addChild(Kelo::SceneMenu::fullScreen({skipButton}), 800);
}

float Prologue::pageStart(int page)
{
    // A page takes a fade in, its hold and a fade out, 0.5 + 8 + 0.5 = 9 s, and the next one
    // starts when it is gone. Page 1 starts at 0 s, page 2 at 9 s and page 7 at 54 s.
    return (2 * fadeDuration + delayPerPage) * static_cast<float>(page - 1);
}

void Prologue::onEnterTransitionDidFinish()
{
    SceneAbstract::onEnterTransitionDidFinish();
    const float hangHeight = Kelo::StageLayout::extraBand() > 0.0f ? 502.0f : 490.0f;
    // Needs the background that initDisplay added under tagBg; the result is used without a null
    // check.
    const float backgroundY = getChildByTag(tagBg)->getPositionY();
    for (int page = 1; page <= imagePages; ++page)
        addImagePage(page, backgroundY, hangHeight);
    for (int page = 1; page <= textPages; ++page)
        addTextPage(page);
}

void Prologue::addImagePage(int page, float backgroundY, float hangHeight)
{
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    engine::Sprite* picture = StagePicture::fromFrame(StagePicture::format("prologue_%d_1.png", page), picturePlaceholder);
    picture->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    picture->setPosition(visible.width / 2, backgroundY + hangHeight);
    picture->setOpacity(0);
    addChild(picture, 500);

    // The bobbing loop: 2, 3, 2, 1, 0.4 s each, for as long as the page lives.
    std::vector<engine::SpriteFrame*> frames;
    // Frames that cannot be found are skipped, so the loop gets shorter instead of holding a null
    // frame.
    for (int frame : {2, 3, 2, 1})
        if (engine::SpriteFrame* found = StagePicture::frame(StagePicture::format("prologue_%d_%d.png", page, frame)))
            frames.push_back(found);
    // With no frame at all the picture simply stays still. The loop is an action of its own, so it
    // keeps running beside the fades below.
    if (!frames.empty())
        picture->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, 0.4f))));

    std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(pageStart(page)),
                                                    engine::FadeTo::create(fadeDuration, 255)};
    // The last picture stays under the last text page to the end.
    if (page < imagePages) {
        // Pictures 1 to 5 hold and fade out. Picture 6 fades in at 45 s and, with nothing more to
        // do, is still there when text page 7 appears at 54 s.
        steps.push_back(engine::DelayTime::create(delayPerPage));
        steps.push_back(engine::FadeTo::create(fadeDuration, 0));
    }
    picture->runAction(engine::Sequence::create(steps));
}

void Prologue::addTextPage(int page)
{
    engine::Sprite* text = StagePicture::fromFile(StagePicture::format("prologue_%d_text.png", page), textPlaceholder);
    text->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    text->setPosition(-8.0f, 284.0f);
    text->setOpacity(0);
    addChild(text, 500);

    std::vector<engine::FiniteTimeAction*> steps = {engine::DelayTime::create(pageStart(page)),
                                                    engine::FadeTo::create(fadeDuration, 255),
                                                    engine::DelayTime::create(delayPerPage)};
    // The last text does not fade out; it calls the end after its hold, at 54 + 0.5 + 8 = 62.5 s,
    // and stays visible under the scene's own fade.
    if (page == textPages)
        steps.push_back(engine::CallFunc::create([this] { onPrologueFinished(this); }));
    else
        steps.push_back(engine::FadeTo::create(fadeDuration, 0));
    text->runAction(engine::Sequence::create(steps));
}

void Prologue::skip(engine::Ref*)
{
    // Freezes the pages as they stand for the fade into floor 1. The pages are direct children, so
    // stopping the children's actions reaches the page timings too, including the pending call at
    // the end of the last text.
    for (engine::Node* child : getChildren())
        child->stopAllActions();
    onPrologueFinished(this);
}

// Two presses of skip handled in the same step would each ask for a scene change; only the
// first one counts.
void Prologue::onPrologueFinished(engine::Ref*)
{
    if (finished_)
        return;
    finished_ = true;
    engine::AudioEngine::getInstance().stopBackgroundMusic();
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(finishFade, Stage::createScene(1)));
}
