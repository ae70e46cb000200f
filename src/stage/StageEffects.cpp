// The little shows that scripts end scenes with, the hint character and gold.

#include "stage/Atlas.h"
#include "stage/Stage.h"

#include "data/ModelPlayer.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "stage/StageHeader.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

using Kelo::StagePicture;
using Kelo::StageLayout;

namespace {

// A one-off animation of picture files (not sheet frames); missing files are reported.
engine::Animate* animationOfFiles(const std::vector<std::string>& files, float delay, unsigned loops = 1)
{
    // A file that cannot be loaded is reported and left out, so the animation gets shorter instead
    // of failing. If none loads, the result has no frames, which is the case runShowBugBBA tests
    // for through the duration.
    engine::Animation* animation = engine::Animation::create();
    for (const std::string& file : files)
        if (!animation->addSpriteFrameWithFile(file))
            engine::AssetReport::missing(file);
    animation->setDelayPerUnit(delay);
    animation->setLoops(loops);
    return engine::Animate::create(animation);
}

// Both ends are included: first 1 and last 41 give 41 names, from prefix1.png to prefix41.png. A
// last below first gives an empty list.
std::vector<std::string> numberedFiles(const char* prefix, int first, int last)
{
    std::vector<std::string> files;
    for (int n = first; n <= last; ++n)
        files.push_back(prefix + std::to_string(n) + ".png");
    return files;
}

// The jump has no sideways or upward displacement, so the sprite lands exactly where it took off
// and hops can be chained without drift.
engine::FiniteTimeAction* hop(float height)
{
    return engine::JumpBy::create(0.2f, engine::Vec2(0.0f, 0.0f), height, 1);
}

} // namespace

// The meaning of objectId depends on the kind: kinds 3 and 4 use it only as a number to tag and
// find their figure, and kinds 7 and 8 ignore it. None of these effects calls moved() itself,
// unlike showBBA, hideBBA and shake. An unknown kind does nothing.
void Stage::runSpecificEffect(int kind, int objectId)
{
    switch (kind) {
    case 1: runClearEffect(objectId); break;
    case 2: runHintBBAEffect(objectId); break;
    case 3: runLoveEffect1(objectId); break;
    case 4: runLoveEffect2(objectId); break;
    case 5: runFountain1(objectId); break;
    case 6: runFountain2(objectId); break;
    case 7: runShowBugBBA(); break;
    case 8: runHideBugBBA(); break;
    default: break;
    }
}

void Stage::runClearEffect(int objectId)
{
    engine::Sprite* sprite = getObjectSprite(objectId);
    if (getLoadedGameObjectStructByObjectId(objectId).objectId == -1 || !sprite)
        return;
    std::vector<engine::SpriteFrame*> spin;
    for (int direction : {4, 2, 3, 1, 4, 2, 3, 1})
        if (engine::SpriteFrame* frame = StagePicture::frame(StagePicture::personFrame(objectId, direction, 1)))
            spin.push_back(frame);
    sprite->stopAllActions();
    sprite->runAction(engine::Sequence::create({
        engine::DelayTime::create(1.0f),
        hop(60.0f),
        engine::DelayTime::create(0.5f),
        hop(60.0f),
        engine::DelayTime::create(0.5f),
        hop(60.0f),
        engine::DelayTime::create(0.7f),
        spin.empty() ? nullptr : engine::Animate::create(engine::Animation::createWithSpriteFrames(spin, 0.05f)),
        hop(80.0f),
        engine::DelayTime::create(1.0f),
        engine::CallFunc::create([this, objectId] { walk(objectId); }),
    }));
}

void Stage::runHintBBAEffect(int objectId)
{
    engine::Sprite* person = getObjectSprite(objectId);
    if (getLoadedGameObjectStructByObjectId(objectId).objectId == -1 || !person)
        return;
    const engine::Size visible = StageLayout::visibleSize();
    const float height = person->getContentSize().height;

    // A copy drops in from above the screen while the person flies off the top.
    engine::Sprite* copy = StagePicture::fromFrame(StagePicture::personFrame(objectId, 1, 1), Kelo::Atlas::cellSize());
    copy->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // With the anchor at the bottom-left corner, this height puts the copy just above the visible
    // area, so nothing of it shows during the 2.5 s wait.
    copy->setPosition(visible.width * 0.5f - 16.0f, visible.height);
    addChild(copy, 900);
    // The person is gone after 1.1 s, well before the copy starts to fall at 2.5 s, so the two are
    // not seen together. The copy then blinks 8 times at 0.1 s each and removes itself, which is
    // why it needs no tag.
    copy->runAction(engine::Sequence::create({
        engine::DelayTime::create(2.5f),
        engine::EaseOut::create(engine::MoveBy::create(1.0f, engine::Vec2(0.0f, -(StageLayout::extraBand() + height))), 2.0f),
        engine::DelayTime::create(0.2f),
        engine::Repeat::create(engine::Sequence::create({engine::Hide::create(), engine::DelayTime::create(0.05f),
                                                         engine::Show::create(), engine::DelayTime::create(0.05f)}),
                               8),
        engine::RemoveSelf::create(),
    }));

    person->stopAllActions();
    // A short dip of 4 points, then the flight. The sprite is not removed at the end: it stays
    // parked above the screen, and the object's record is left as it was.
    person->runAction(engine::Sequence::create({
        engine::MoveBy::create(0.1f, engine::Vec2(0.0f, -4.0f)),
        engine::EaseOut::create(engine::MoveTo::create(1.0f, engine::Vec2(person->getPositionX(), visible.height + height)), 2.0f),
    }));
}

// The picture is that of person 4 whatever the number. The number only makes the tag, so 5 gives
// 1005, and runLoveEffect2 must be given the same one to find the figure, which stays on the stage
// until then.
void Stage::runLoveEffect1(int number)
{
    const engine::Size visible = StageLayout::visibleSize();
    engine::Sprite* figure = StagePicture::fromFrame(StagePicture::personFrame(4, 1, 1), Kelo::Atlas::cellSize());
    figure->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    figure->setPosition(visible.width * 0.5f, visible.height + figure->getContentSize().height);
    addChild(figure, 900, tagObjectStartFrom + number);
    figure->runAction(engine::MoveBy::create(3.5f, engine::Vec2(0.0f, -(StageLayout::extraBand() + 120.0f))));
}

void Stage::runLoveEffect2(int number)
{
    engine::Node* figure = getChildByTag(tagObjectStartFrom + number);
    if (!figure)
        return;
    // Ends a descent that may still be running; otherwise both moves would act on the figure at
    // once. The way up is as long as the whole way down, so a figure caught halfway still leaves
    // the screen.
    figure->stopAllActions();
    figure->runAction(engine::Sequence::create({
        engine::MoveBy::create(1.0f, engine::Vec2(0.0f, StageLayout::extraBand() + 120.0f)),
        engine::RemoveSelf::create(),
    }));
}

// 22 frames at 0.5 s, so the spurt lasts 11 s when every frame exists.
void Stage::runFountain1(int objectId)
{
    runFountain(objectId, {3, 4, 1, 2, 7, 8, 1, 2, 5, 6, 1, 2, 3, 4, 1, 2, 5, 6, 1, 2, 3, 4});
}

void Stage::runFountain2(int objectId)
{
    // The same pattern as the first spurt with each number raised by 8, but runFountain still
    // returns to idling on frames 1 and 2 afterwards.
    runFountain(objectId, {11, 12, 9, 10, 15, 16, 9, 10, 13, 14, 9, 10, 11, 12, 9, 10, 13, 14, 9, 10, 11, 12});
}

// Plays the frames once, then idles on frames 1 and 2; a request while it plays is ignored.
void Stage::runFountain(int objectId, const std::vector<int>& frameNumbers)
{
    engine::Sprite* sprite = getObjectSprite(objectId);
    // The tagged sequence marks a spurt in progress. The idling that follows is started without
    // that tag, so it does not block the next request.
    if (!sprite || sprite->getActionByTag(tagActionFountain))
        return;
    std::vector<engine::SpriteFrame*> frames;
    for (int number : frameNumbers)
        if (engine::SpriteFrame* frame = StagePicture::frame(StagePicture::format("object_%d_%d.png", objectId, number)))
            frames.push_back(frame);
    sprite->stopAllActions();
    engine::Action* show = engine::Sequence::create({
        frames.empty() ? nullptr : engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, 0.5f)),
        engine::CallFuncN::create([this, objectId](engine::Node* node) {
            // Clears the finished sequence together with its tag before the idling begins.
            node->stopAllActions();
            runFrames(node,
                      {StagePicture::format("object_%d_1.png", objectId), StagePicture::format("object_%d_2.png", objectId)},
                      0.5f, 0);
        }),
    });
    show->setTag(tagActionFountain);
    sprite->runAction(show);
}

// The sprite starts without a picture; the caller's animation supplies it. It hangs by its top
// edge from the bottom of the header, and its tag is how hideBBA and runHideBugBBA find it again.
engine::Sprite* Stage::createBBA()
{
    const engine::Size visible = StageLayout::visibleSize();
    engine::Sprite* bba = engine::Sprite::create();
    bba->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    bba->setPosition(visible.width * 0.5f,
                     visible.height - StageLayout::extraBand() - getHeader()->getContentHeight());
    addChild(bba, 400, tagBBA);
    return bba;
}

void Stage::showBBA()
{
    engine::Sprite* bba = createBBA();
    stopBGM();
    engine::AudioEngine::getInstance().playBackgroundMusic("bgm_29.mp3", false);
    // 41 frames at 0.05 s hold the queue for about 2 s before moved() lets it go on.
    bba->runAction(engine::Sequence::create({
        animationOfFiles(numberedFiles("stage_bba_1_", 1, 41), 0.05f),
        engine::CallFunc::create([this] { moved(); }),
    }));
}

void Stage::hideBBA()
{
    engine::Node* bba = getChildByTag(tagBBA);
    // With nothing to hide, the queue must still be released, or the script would wait forever.
    if (!bba) {
        moved();
        return;
    }
    bba->runAction(engine::Sequence::create({
        animationOfFiles(numberedFiles("stage_bba_2_", 1, 10), 0.05f),
        engine::CallFunc::create([this] {
            removeChildByTag(tagBBA);
            // Brings back the floor's music, which showBBA stopped.
            initSound();
            moved();
        }),
    }));
}

void Stage::runShowBugBBA()
{
    engine::Sprite* bba = createBBA();
    engine::Animate* first = animationOfFiles(numberedFiles("stage_bba_1_", 1, 17), 0.1f);
    engine::Animate* second = animationOfFiles(
        {"stage_bba_1_13.png", "stage_bba_1_16.png", "stage_bba_1_9.png", "stage_bba_1_11.png"}, 0.05f);
    engine::Animate* third = animationOfFiles(
        {"stage_bba_2_7.png", "stage_bba_1_7.png", "stage_bba_1_13.png", "stage_bba_2_9.png", "stage_bba_1_5.png",
         "stage_bba_1_11.png", "stage_bba_1_2.png", "stage_bba_2_8.png", "stage_bba_1_16.png", "stage_bba_1_9.png",
         "stage_bba_1_11.png", "stage_bba_2_10.png", "stage_bba_1_1.png", "stage_bba_1_8.png", "stage_bba_1_4.png"},
        0.05f);
    stopBGM();
    engine::AudioEngine::getInstance().playBackgroundMusic("bgm_29.mp3", false);
    // The music plays only under the first 17 frames, 1.7 s, and is cut before a second of
    // stillness and the glitching. If no picture of the third animation loads, its duration is
    // zero and it is not repeated.
    bba->runAction(engine::Sequence::create({
        first,
        engine::CallFunc::create([this] { stopBGM(); }),
        engine::DelayTime::create(1.0f),
        second,
        third->getDuration() > 0.0f ? engine::RepeatForever::create(third) : nullptr,
    }));
}

void Stage::runHideBugBBA()
{
    engine::Node* bba = getChildByTag(tagBBA);
    if (!bba)
        return;
    // Ends the glitching so that it no longer swaps pictures during the fade.
    bba->stopAllActions();
    std::vector<engine::FiniteTimeAction*> steps;
    // Runs from 255 down to 3 in 43 steps of 0.05 s, about 2.2 s. Zero is never set; removing the
    // sprite finishes the fade.
    for (int opacity = 255; opacity > 0; opacity -= 6) {
        steps.push_back(engine::DelayTime::create(0.05f));
        steps.push_back(engine::CallFuncN::create([opacity](engine::Node* node) {
            node->setOpacity(static_cast<std::uint8_t>(opacity));
            node->setColor(engine::Color3B(static_cast<std::uint8_t>(64 + engine::Random::range(128)),
                                           static_cast<std::uint8_t>(64 + engine::Random::range(128)),
                                           static_cast<std::uint8_t>(64 + engine::Random::range(128))));
        }));
    }
    steps.push_back(engine::CallFunc::create([this] {
        removeChildByTag(tagBBA);
        initSound();
    }));
    bba->runAction(engine::Sequence::create(steps));
}

void Stage::shake(int objectId, int times)
{
    engine::Sprite* sprite = getObjectSprite(objectId);
    if (!sprite) {
        moved();
        return;
    }
    // The moves add up to zero, so the sprite ends where it began. With times 2 the offset goes
    // -3, 3, -3, 3, -3, 0 in 0.3 s; with times 0 it only goes left and back. Other actions are not
    // stopped, so a walking pose continues meanwhile.
    std::vector<engine::FiniteTimeAction*> steps{engine::MoveBy::create(0.05f, engine::Vec2(-3.0f, 0.0f))};
    for (int shakes = 0; shakes < times; ++shakes) {
        steps.push_back(engine::MoveBy::create(0.05f, engine::Vec2(6.0f, 0.0f)));
        steps.push_back(engine::MoveBy::create(0.05f, engine::Vec2(-6.0f, 0.0f)));
    }
    steps.push_back(engine::MoveBy::create(0.05f, engine::Vec2(3.0f, 0.0f)));
    steps.push_back(engine::CallFunc::create([this] { moved(); }));
    sprite->runAction(engine::Sequence::create(steps));
}

void Stage::addGoldBy(int amount)
{
    Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    player.gold = Kelo::ModelPlayer::goldPlus(player.gold, amount);
    saveGold(player);
}

void Stage::addGoldTo(int amount)
{
    Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    player.gold = Kelo::ModelPlayer::goldPlus(amount, 0);
    saveGold(player);
}

// The header shows the gold the save holds: the new amount once it is written, what the
// file still holds when the write failed.
void Stage::saveGold(const Kelo::PlayerStruct& player)
{
    const bool saved = Kelo::ModelPlayer::save(player);
    getHeader()->showGold(saved ? player.gold : Kelo::ModelPlayer::find().gold);
}
