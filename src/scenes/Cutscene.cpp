#include "scenes/Cutscene.h"

#include "scenes/SceneMenu.h"
#include "scenes/SceneStrips.h"
#include "scenes/StoryAnimation.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

using Kelo::StageLayout;
using Kelo::StagePicture;
using Kelo::StoryAnimation;
using Kelo::StoryMessage;

namespace {

const engine::Size actorPlaceholder(32.0f, 32.0f);
const engine::Size picturePlaceholder(64.0f, 64.0f);
const engine::Size skipPlaceholder(64.0f, 32.0f);
constexpr int stageBgZ = 100;
constexpr int fieldZ = 200;
constexpr int skipZ = 1001;
constexpr float skipY = 50.0f;
constexpr float messageWindowY = 98.0f;

} // namespace

bool Cutscene::init()
{
    if (!SceneAbstract::init())
        return false;
    setKeyboardEnabled(true);
    messageState = messageNone;
    sequence = 0;
    initSound();
    initDisplay();
    initListener();
    return true;
}

void Cutscene::onEnterTransitionDidFinish()
{
    SceneAbstract::onEnterTransitionDidFinish();
    // Called directly and not through runNextSequence(), so the counter stays 0 and the first
    // advance gives beat 1.
    runEventSequence(0);
}

// Returns the tile's bottom-left corner, hence row + 1: rows count downwards while y grows
// upwards. With the field's corner at (0, 480), column 2, row 3 gives (64, 480 - 4 * 32) = (64,
// 352). The field is looked up on each call, so add it before placing actors; without one the
// screen's top-left corner is the origin.
engine::Vec2 Cutscene::getPositionByAddress(float column, float row) const
{
    const engine::Node* field = fieldImageTag() >= 0 ? getChildByTag(fieldImageTag()) : nullptr;
    const engine::Vec2 origin = field ? field->getPosition() : engine::Vec2(0.0f, StageLayout::visibleSize().height);
    return engine::Vec2(origin.x + column * tile, origin.y - (row + 1.0f) * tile);
}

engine::Sprite* Cutscene::actor(int objectId) const
{
    // The cast also gives nullptr when a child of another type carries the tag.
    return dynamic_cast<engine::Sprite*>(getChildByTag(tagObjectStartFrom + objectId));
}

engine::Action* Cutscene::createWalkAnimate(int objectId, int facing, int loops)
{
    engine::Animation* animation = StoryAnimation::walking(objectId, facing, walkFrameSeconds);
    engine::Action* walk = nullptr;
    if (loops < 0) {
        walk = StoryAnimation::forever(animation);
    } else {
        animation->setLoops(static_cast<unsigned>(loops));
        walk = engine::Animate::create(animation);
    }
    // Endless and counted walks get the same tag, so stopActionByTag() finds either kind.
    walk->setTag(tagActionWalk);
    return walk;
}

engine::FiniteTimeAction* Cutscene::createTurnAnimate(int objectId, int facing)
{
    return engine::Animate::create(StoryAnimation::frames({StagePicture::personFrame(objectId, facing, 1)}, turnSeconds));
}

// A turn shown while the walk still runs would be overwritten at the walk's next step.
engine::FiniteTimeAction* Cutscene::face(int objectId, int facing)
{
    // CallFuncN passes the node that runs the sequence, so the walk is stopped on that node;
    // objectId merely picks the picture.
    return engine::Sequence::create({engine::CallFuncN::create([this](engine::Node* node) { stopWalkCallback(node); }),
                                     createTurnAnimate(objectId, facing)});
}

void Cutscene::animateWalk(int objectId, int facing)
{
    if (engine::Sprite* sprite = actor(objectId)) {
        // Two walks running together would both keep setting the sprite's frame, so the old one
        // goes first.
        sprite->stopActionByTag(tagActionWalk);
        sprite->runAction(createWalkAnimate(objectId, facing, -1));
    }
}

void Cutscene::stopWalkCallback(engine::Node* node)
{
    node->stopActionByTag(tagActionWalk);
}

void Cutscene::playMessage(int key)
{
    const std::vector<std::string> lines = StoryMessage::linesOf(StoryMessage::storyTable, key);
    StoryMessage::trace(key, lines);
    playMessage(lines);
}

void Cutscene::playMessage(const std::vector<std::string>& lines)
{
    messageState = messageTyping;
    closeMessage();
    labels.clear();
    StoryMessage::Pace pace = messagePace();
    pace.blip = [this] { playMessageSound(this); };
    StoryMessage::open(
        this, messageLayerTag(), messageWindowY, lines, pace, [this] { onMessageEnded(this); }, &labels);
}

void Cutscene::onMessageEnded(engine::Ref*)
{
    messageState = messageComplete;
}

void Cutscene::playMessageSound(engine::Node*)
{
    engine::AudioEngine::getInstance().playEffect("se_message.mp3");
}

void Cutscene::closeMessage()
{
    if (engine::Node* layer = getChildByTag(messageLayerTag()))
        layer->removeFromParent();
}

void Cutscene::runNextSequence(engine::Ref*)
{
    if (leaving)
        return;
    const int current = sequence;
    // The counter moves on before the beat runs, so a beat that calls runNextSequence() itself
    // gets the one after it: from 3 the counter becomes 4 and beat 4 runs, and a nested call runs
    // beat 5.
    sequence = current + 1;
    runEventSequence(current + 1);
}

StoryMessage::Pace Cutscene::messagePace() const
{
    return StoryMessage::Pace{0.05f, 0.1f, 0.1f, nullptr};
}

void Cutscene::initListener()
{
    setTouchMode(TouchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

// Never claims the touch: a tap first completes the message being typed, then closes it and
// starts the next beat; without a message it does nothing.
bool Cutscene::onTouchBegan(engine::Touch*, engine::Event*)
{
    if (messageState == messageTyping) {
        for (const engine::RefPtr<engine::Label>& label : labels) {
            // An action still running on the label could change its opacity again, so it is
            // stopped before the label is shown in full.
            label->stopAllActions();
            label->setOpacity(255);
        }
        onMessageEnded(this);
    } else if (messageState == messageComplete) {
        closeMessage();
        labels.clear();
        // Reset before the next beat starts: that beat may call playMessage(), and a later reset
        // would wipe out its typing state and make taps do nothing.
        messageState = messageNone;
        runNextSequence(this);
    }
    return false;
}

void Cutscene::addStripsAndSkip(int menuTag, int buttonTag)
{
    Kelo::SceneStrips::addBoth(this);
    engine::MenuItem* skipButton = StagePicture::button(
        "prologue_button_skip_off.png", "prologue_button_skip_on.png",
        [this](engine::Ref* sender) { skip(sender); }, skipPlaceholder);
    skipButton->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    skipButton->setPosition(Kelo::SceneMenu::edgeMargin, skipY);
    skipButton->setTag(buttonTag);
    engine::Menu* menu = engine::Menu::create(skipButton, nullptr);
    menu->setPosition(0.0f, 0.0f);
    menu->setContentSize(StageLayout::visibleSize());
    addChild(menu, skipZ, menuTag);
}

void Cutscene::addField(const std::string& picture)
{
    const engine::Size visible = StageLayout::visibleSize();
    engine::Sprite* ground = StagePicture::fromFile("stage_bg.png", engine::Size(visible.width, 352.0f));
    ground->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    ground->setPosition(0.0f, skipY);
    addChild(ground, stageBgZ);

    engine::Sprite* field = StagePicture::fromFile(picture, engine::Size(visible.width, 352.0f));
    // The top-left anchor matters: getPositionByAddress() takes the field's position as the corner
    // from which tiles are counted.
    field->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    field->setPosition(0.0f, visible.height - StageLayout::extraBand());
    addChild(field, fieldZ, fieldImageTag());
}

engine::Sprite* Cutscene::addPicture(const std::string& file, float column, float row, int z, int tag)
{
    engine::Sprite* picture = StagePicture::fromFile(file, picturePlaceholder);
    picture->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    picture->setPosition(getPositionByAddress(column, row));
    addChild(picture, z, tag);
    return picture;
}

// The tag 100 + id is what actor() searches for, so Kodora, id 134, gets 234. Other children
// should keep off these tags, or the lookup could find them instead.
engine::Sprite* Cutscene::addActor(int tagObjectId, const std::string& frame, engine::Vec2 position, int z)
{
    engine::Sprite* sprite = StagePicture::fromFrame(frame, actorPlaceholder);
    sprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    sprite->setPosition(position);
    addChild(sprite, z, tagObjectStartFrom + tagObjectId);
    return sprite;
}

engine::Sprite* Cutscene::addActor(int objectId, int facing, float column, float row, int z)
{
    return addActor(objectId, StagePicture::personFrame(objectId, facing, 1), getPositionByAddress(column, row), z);
}

void Cutscene::leave(engine::Scene* transition)
{
    // A null transition returns before the flag is set, so a later call can still leave.
    if (leaving || !transition)
        return;
    leaving = true;
    engine::Director::getInstance()->replaceScene(transition);
}
