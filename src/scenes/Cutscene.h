#pragma once
// What the story's cutscenes share: actors on a field picture who walk, turn and jump, a
// message window typed from "message_31.plist", a chain of numbered beats started one after
// another by runNextSequence(), and a skip button. BossIntro, AfterBoss and AfterBoss2 move
// on by taps (the first completes a message, the second closes it and starts the next beat);
// AfterCredit's messages move on by themselves.

#include "app/SceneAbstract.h"
#include "data/GameIds.h"
#include "scenes/StoryMessage.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "stage/Atlas.h"

#include <string>
#include <vector>

namespace engine {
class Action;
class FiniteTimeAction;
class Scene;
class Touch;
}

class Cutscene : public SceneAbstract {
public:
    static constexpr int tagObjectStartFrom = 100; // an actor's tag is this plus its object id
    static constexpr int tagActionWalk = 1;        // the walk animation, so a new walk replaces it
    static constexpr int tagSkipMenu = 999;

    static constexpr int objectIdHero = Kelo::objectIdHero;
    static constexpr int objectIdKodora = 134;
    static constexpr int objectIdChoro = 135;
    static constexpr int objectIdMaccho1 = 189;
    static constexpr int objectIdMaccho2 = 190;

    static constexpr int facingDown = Kelo::directionDown;
    static constexpr int facingUp = Kelo::directionUp;
    static constexpr int facingRight = Kelo::directionRight;
    static constexpr int facingLeft = Kelo::directionLeft;

    static constexpr int messageNone = 0;
    static constexpr int messageTyping = 1;
    static constexpr int messageComplete = 2;

    static constexpr float walkFrameSeconds = 0.5f;
    static constexpr float turnSeconds = 0.01f;
    static constexpr float tile = Kelo::Atlas::cellPoints;

    bool init() override;                       // base, back key, state 0, counter 0, then the scene's parts
    void onEnterTransitionDidFinish() override; // plays the opening beat

    int getMessageState() const { return messageState; }
    int getSequence() const { return sequence; }
    bool isLeaving() const { return leaving; }

    // The point of a field address: 32-point tiles from the field picture's top-left, rows downwards.
    engine::Vec2 getPositionByAddress(float column, float row) const;
    engine::Sprite* actor(int objectId) const; // the actor's sprite, nullptr once removed

    engine::Action* createWalkAnimate(int objectId, int facing, int loops); // frames 1, 2, 1, 3; loops -1 for ever
    engine::FiniteTimeAction* createTurnAnimate(int objectId, int facing);  // frame 1 of the facing, briefly
    engine::FiniteTimeAction* face(int objectId, int facing);               // stops walking, then turns
    void animateWalk(int objectId, int facing);                             // replaces the actor's walk with an endless one
    void stopWalkCallback(engine::Node* node);

    void playMessage(int key); // entry `key` of the story table
    void playMessage(const std::vector<std::string>& lines);
    virtual void onMessageEnded(engine::Ref* sender); // the tap-driven scenes wait for the closing tap
    void playMessageSound(engine::Node* sender);
    void closeMessage(); // removes the window, if any

    void runNextSequence(engine::Ref* sender);       // runs beat counter + 1
    virtual void runEventSequence(int sequence) = 0; // beat 0 is the opening, played on entry
    virtual void skip(engine::Ref* sender) = 0;

protected:
    virtual void initSound() {}
    virtual void initDisplay() = 0;
    virtual void initListener(); // the tap handling of the tap-driven scenes
    virtual int fieldImageTag() const = 0;
    virtual int messageLayerTag() const = 0;
    virtual Kelo::StoryMessage::Pace messagePace() const;

    // Display parts common to the cutscenes.
    void addStripsAndSkip(int menuTag = tagSkipMenu, int buttonTag = -1);
    void addField(const std::string& picture); // "stage_bg.png" and the field picture
    engine::Sprite* addPicture(const std::string& file, float column, float row, int z, int tag = -1);
    // An actor showing `frame`, anchored at its bottom-left corner, tagged by `tagObjectId`.
    engine::Sprite* addActor(int tagObjectId, const std::string& frame, engine::Vec2 position, int z);
    engine::Sprite* addActor(int objectId, int facing, float column, float row, int z);

    // Replaces the scene through `transition`, once: beats or skips after that do nothing.
    void leave(engine::Scene* transition);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int messageState = messageNone;
    int sequence = 0;
    std::vector<engine::RefPtr<engine::Label>> labels; // of the message on screen
    bool leaving = false;
};
