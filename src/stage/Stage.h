#pragma once
// The play scene of one floor: the field of tiles with its objects and people, the header,
// the item strip and one instance of every overlay module. It hands itself to the floor's
// script as the stage the command queue drives.
//
// The stage's operations live in one file per concern: Stage.cpp (construction and
// loading), StageObjects.cpp, StageWalking.cpp, StageEffects.cpp, StageLeaving.cpp and
// StageOverlays.cpp (modules, states, sound, items and the header's requests).

#include "app/SceneAbstract.h"
#include "data/GameObjectStruct.h"
#include "events/GameEventDelegate.h"
#include "stage/InstructionDelegate.h"
#include "stage/StageHeaderDelegate.h"
#include "stage/StageItemListDelegate.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Scene;
class Sprite;
}

namespace Kelo {
class GameEventModuleAbstract;
class GameEventStageAbstract;
class StageHeader;
struct PlayerStruct;
class StageItemList;
}

class Stage : public SceneAbstract,
              public Kelo::GameEventDelegate,
              public Kelo::StageHeaderDelegate,
              public Kelo::StageItemListDelegate,
              public Kelo::InstructionDelegate {
public:
    // Children of the stage layer.
    static constexpr int tagHeader = 1;
    static constexpr int tagItemList = 2;
    static constexpr int tagFieldLayer = 3;
    static constexpr int tagBBA = 4;
    static constexpr int tagNoMap = 5; // the notice shown instead of a floor whose map or tables cannot be read
    static constexpr int tagMessage = 10;
    static constexpr int tagSimpleImage = 11;
    static constexpr int tagSimpleAnimationImage = 12;
    static constexpr int tagAccessibleImage = 13;
    static constexpr int tagConfirm = 14;
    static constexpr int tagWait = 15;
    static constexpr int tagGimicButtonOrder = 16;
    static constexpr int tagGimicCodeBreak = 17;
    static constexpr int tagGimicInteractiveButtons = 18;
    static constexpr int tagGimicPazzleTile = 19;
    static constexpr int tagShop = 20;
    static constexpr int tagAd = 21;
    // Action tags and the tags of object sprites (base + objectId).
    static constexpr int tagActionMove = 100;
    static constexpr int tagActionFountain = 999;
    static constexpr int tagObjectStartFrom = 1000;

    // Class-wide state of the floor being played; the next loadStage replaces it.
    static unsigned int stage;                          // the number of the floor being played (1 to 30)
    static std::vector<int> terrain;                    // 1 walkable, 0 blocked, index = column + row * 10
    static std::vector<Kelo::GameObjectStruct> objects; // the objects on the floor, in placement order
    static engine::Vec2 floorLayerBasePosition;         // (0, height of the band above the field)
    static int heroId;

    // --- construction and loading (Stage.cpp)
    static engine::Scene* createScene(unsigned int floor);
    static Stage* create();
    bool init() override;
    void initSound();           // the floor's music, chosen by its band of ten floors
    void initDisplay(int gold); // the ad bands, the header showing `gold`, the item strip, the field and the modules
    void loadStage();           // empties the queue, lays the tiles and objects, then lets the script restore progress
    void onEnterTransitionDidFinish() override;
    int traceFloor() const override { return static_cast<int>(stage); }
    ~Stage() override;

    // Read accessors for tests and the headless runner.
    bool isActive() const { return active_; }
    int getPendingEventId() const { return pendingEventId_; }
    Kelo::StageHeader* getHeader() const;
    Kelo::StageItemList* getItemList() const;
    engine::Node* getFieldLayer() const;
    engine::Sprite* getObjectSprite(int objectId) const;    // nullptr when the object has no sprite
    static engine::Vec2 cellPosition(engine::Vec2 address); // bottom-left corner of a cell on screen
    // Where the overlays put their pictures (and the shop its background), and the
    // question its background: just below the band above the field.
    static engine::Vec2 overlayPicturePosition();
    static engine::Vec2 overlayConfirmPosition();

    // --- objects (StageObjects.cpp)
    void putObjectWithStruct(const Kelo::GameObjectStruct& record, engine::Node* parent); // a thing on its cell
    void putPersonWithStruct(const Kelo::GameObjectStruct& record, engine::Node* parent); // a person, walking on the spot
    void putObjectWithObjectId(int objectId) override;
    void removeObjectWithObjectId(int objectId) override;
    void animateObjectWithObjectId(int objectId, std::vector<int> frames, float delay, int loops) override;
    void changeObjectFrameWithObjectId(int objectId, int frame) override;
    void changeObjectZOrderWithObjectId(int objectId, int z) override;
    void changeObjectPassibilityWithObjectId(int objectId, bool passable) override;
    void changeObjectAddressWithObjectId(int objectId, engine::Vec2 address) override;
    void jump(int objectId, float height) override;
    Kelo::GameObjectStruct getHeroStruct() override;
    // The record of a placed object; one with objectId -1 when none is placed.
    static Kelo::GameObjectStruct& getLoadedGameObjectStructByObjectId(int objectId);
    // What stands on a cell besides the hero, preferring one with an event; objectId -1 when nothing.
    static Kelo::GameObjectStruct getObjectStructAtAddress(engine::Vec2 address);

    // --- walking and touch (StageWalking.cpp)
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    static int directionBetween(engine::Vec2 from, engine::Vec2 to); // the facing of a step: 1/2 by row, 3/4 by column, 0 none
    // One step action per cell of the route, keeping the walker's depth; a person also
    // shows the walking pose of the way it goes.
    std::vector<engine::FiniteTimeAction*> createMoveSequence(const std::vector<int>& route,
                                                              const Kelo::GameObjectStruct& walker);
    // The way the walker faces at the end of the route: towards the target when it stops short of it.
    static int getMoveSequenceLastDirection(const std::vector<int>& route, engine::Vec2 target,
                                            const Kelo::GameObjectStruct& walker);
    void moveSequenceEachStepCallback(engine::Node* node); // redraws a walker at the depth of its row
    void onHeroMoved(engine::Node* node);                  // the hero's walk ended: launch the event it walked to
    void moveTo(int objectId, engine::Vec2 address) override;
    void moveBy(int objectId, engine::Vec2 delta) override;
    void walk(int objectId) override;
    void turn(int objectId, int direction) override;
    void moved(engine::Node* sender = nullptr); // lets the queue go on through a 0.001 s wait

    // --- effects and gold (StageEffects.cpp)
    void runSpecificEffect(int kind, int objectId) override;
    // The special effects, by kind 1 to 8 of runSpecificEffect.
    void runClearEffect(int objectId);   // hops, a spin and a high hop, then walks on
    void runHintBBAEffect(int objectId); // a copy drops in while the person flies off the top
    void runLoveEffect1(int number);     // a figure comes down from above the field
    void runLoveEffect2(int number);     // that figure goes back up and away
    void runFountain1(int objectId);     // the fountain's first spurt, then idling
    void runFountain2(int objectId);     // the fountain's second spurt, then idling
    void runShowBugBBA();                // the hint character appears glitching, with its music
    void runHideBugBBA();                // the glitching hint character fades out in flickering colours
    void shake(int objectId, int times) override;
    void showBBA() override;
    void hideBBA() override;
    void addGoldBy(int amount) override;
    void addGoldTo(int amount) override;

    // --- leaving the floor (StageLeaving.cpp)
    void retryCurrentStage() override;
    void txToStage(unsigned int floor) override;
    void enterNextStage() override;
    void enterBossStage() override;
    void txToTitle() override;
    void enterWhackAMole() override {}
    void enterGameOver() override {}
    void enterCredit() override {}

    // --- overlays, states, sound, items and the bars' requests (StageOverlays.cpp)
    void navigateToUrl(const char* url) override;
    void showAdFullScreen() override;
    void showAdIntersticial() override;
    void enterActiveState() override;
    void enterWaitState() override;
    int getSelectedItemId() override;
    std::vector<int> getItemIds() override;
    void assignResponder() override;
    void sortResponder() override;
    bool hasActiveResponder() override;
    void showSaveMessage() override;
    void showSaveConfirm() override;
    void setHintEnabled(bool enabled) override;
    void showMessage(int messageId) override;
    void showSimpleImage(int imageId) override;
    void showSimpleAnimationImage(int animationId) override;
    void showAccessibleImage(int imageId) override;
    void showGimicButtonOrder(int gimicId) override;
    void showGimicCodeBreak(int gimicId) override;
    void showGimicInteractiveButton(int gimicId) override;
    void showGimicPazzleTile(int gimicId, std::vector<int> pieceIds) override;
    void showConfirm(int confirmId) override;
    void showShop(int shopId) override;
    void wait(float seconds) override;
    void playSoundEffect(const char* file) override;
    void playBGM(const char* file) override;
    void stopBGM() override;
    void addItem(int itemId) override;
    void removeItem(int itemId) override;
    void requestTxToTitle() override;
    void showHint() override;
    void showInstruction() override;
    void showItemDetail(int itemId) override;
    void instructionDismissed() override;

private:
    Kelo::GameEventModuleAbstract* module(int tag) const;
    std::vector<std::string> askingMessageLines() const;           // the lines a question shows while it is asked
    engine::Vec2 shopPosition(float height);                       // the top centre of a shop box of that height
    void holdScript();                                             // takes this floor's script and retains it
    std::map<int, Kelo::GameEventModuleAbstract*> createModules(); // one per tag, reporting to the script; not yet added
    void setTerrainAt(engine::Vec2 address, int value);
    void runFrames(engine::Node* node, const std::vector<std::string>& frameNames, float delay, int loops, int tag = -1);
    void runFountain(int objectId, const std::vector<int>& frames);
    engine::Sprite* createBBA();
    void leaveForFloor(unsigned int floor);          // builds that floor once the queue has finished
    void saveGold(const Kelo::PlayerStruct& player); // saves the record and shows the gold it holds

    Kelo::GameEventStageAbstract* script_ = nullptr; // this floor's script, retained for the stage's life
    int tablesTicket_ = 0;                           // this floor's parsed tables (`FloorTables`), forgotten with the stage
    int pendingEventId_ = 0;
    bool active_ = false;
    bool leaving_ = false; // another floor is on its way in: stay inactive
    bool touchInItemList_ = false;
};
