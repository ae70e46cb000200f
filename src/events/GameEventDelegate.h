#pragma once
// What the stage scene offers to the command queue. The order of the operations is
// fixed; the stage implements every one of them.

#include "engine/Geometry.h"

#include <vector>

namespace Kelo {

struct GameObjectStruct;

class GameEventDelegate {
public:
    virtual void navigateToUrl(const char* url) = 0;                              // open a link in the browser
    virtual void showAdFullScreen() = 0;                                          // open the full-screen ad overlay
    virtual void showAdIntersticial() = 0;                                        // ask the OS bridge for an interstitial ad
    virtual void txToTitle() = 0;                                                 // leave for the title scene
    virtual void txToStage(unsigned int floor) = 0;                               // leave for another floor
    virtual void enterActiveState() = 0;                                          // taps on the field count again
    virtual void enterWaitState() = 0;                                            // an event runs: taps on the field are ignored
    virtual GameObjectStruct getHeroStruct() = 0;                                 // a copy of the hero's object record
    virtual int getSelectedItemId() = 0;                                          // the selected item, 0 when none
    virtual std::vector<int> getItemIds() = 0;                                    // the items held, in strip order
    virtual void assignResponder() = 0;                                           // open overlays stop taking touches
    virtual void sortResponder() = 0;                                             // open overlays take touches again
    virtual bool hasActiveResponder() = 0;                                        // whether any overlay is visible
    virtual void showSaveMessage() = 0;                                           // the fixed save message
    virtual void showSaveConfirm() = 0;                                           // the save question
    virtual void setHintEnabled(bool enabled) = 0;                                // show or hide the hint button
    virtual void showMessage(int messageId) = 0;                                  // message window
    virtual void showSimpleImage(int imageId) = 0;                                // still picture
    virtual void showSimpleAnimationImage(int animationId) = 0;                   // animated picture
    virtual void showAccessibleImage(int imageId) = 0;                            // tappable picture
    virtual void showGimicButtonOrder(int gimicId) = 0;                           // button-order gimmick
    virtual void showGimicCodeBreak(int gimicId) = 0;                             // code-break gimmick
    virtual void showGimicInteractiveButton(int gimicId) = 0;                     // panel-switch gimmick
    virtual void showGimicPazzleTile(int gimicId, std::vector<int> pieceIds) = 0; // sliding-piece gimmick
    virtual void showConfirm(int confirmId) = 0;                                  // question
    virtual void showShop(int shopId) = 0;                                        // shop
    virtual void wait(float seconds) = 0;                                         // the wait module moves the queue on later
    virtual void jump(int objectId, float height) = 0;                            // an object jumps (the queue does not wait)
    virtual void shake(int objectId, int times) = 0;                              // an object shakes
    virtual void moveTo(int objectId, engine::Vec2 address) = 0;                  // an object walks to a grid address
    virtual void moveBy(int objectId, engine::Vec2 delta) = 0;                    // an object walks by a grid offset
    virtual void walk(int objectId) = 0;                                          // a person steps on the spot
    virtual void turn(int objectId, int direction) = 0;                           // a person faces a direction
    virtual void runSpecificEffect(int kind, int objectId) = 0;                   // a numbered stage effect
    virtual void playSoundEffect(const char* file) = 0;                           // one sound effect
    virtual void playBGM(const char* file) = 0;                                   // looping background music
    virtual void stopBGM() = 0;                                                   // stop the background music
    virtual void putObjectWithObjectId(int objectId) = 0;                         // place an object on the field
    virtual void removeObjectWithObjectId(int objectId) = 0;                      // take an object off the field
    virtual void animateObjectWithObjectId(int objectId, std::vector<int> frames, float delay, int loops) = 0;
    virtual void changeObjectFrameWithObjectId(int objectId, int frame) = 0;
    virtual void changeObjectZOrderWithObjectId(int objectId, int z) = 0;
    virtual void changeObjectPassibilityWithObjectId(int objectId, bool passable) = 0;
    virtual void changeObjectAddressWithObjectId(int objectId, engine::Vec2 address) = 0;
    virtual void addGoldBy(int amount) = 0;  // gold += amount, saved
    virtual void addGoldTo(int amount) = 0;  // gold := amount, saved
    virtual void addItem(int itemId) = 0;    // into the item strip
    virtual void removeItem(int itemId) = 0; // out of the item strip
    virtual void retryCurrentStage() = 0;    // reload this floor from scratch
    virtual void enterNextStage() = 0;       // climb the stairs
    virtual void enterBossStage() = 0;       // leave for the boss
    virtual void enterWhackAMole() = 0;
    virtual void enterGameOver() = 0;
    virtual void enterCredit() = 0;
    virtual void showBBA() = 0; // the hint character comes in
    virtual void hideBBA() = 0; // the hint character leaves

protected:
    ~GameEventDelegate() = default;
};

} // namespace Kelo
