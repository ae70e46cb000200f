#pragma once
// A stage stand-in for the floor solver. It keeps what the real stage keeps for a floor
// (the item strip, each object's place, frame and passability, the overlay that waits
// for a choice) and what the player sees, and it moves the queue on wherever the real
// stage would after the player taps through a message, a picture or a walk.

#include "FloorTables.h"

#include "data/GameObjectStruct.h"
#include "events/GameEventDelegate.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// One object of the field as the scripts leave it.
struct FieldObject {
    bool placed = false;
    int frame = 1;
    int column = 0;
    int row = 0;
    bool passable = false;
};

// Everything the stage holds for one moment of a floor.
struct Field {
    std::vector<int> items;                  // the item strip, in order
    std::map<int, FieldObject> objects;      // every object of the floor's table
    OverlayKind overlay = OverlayKind::none; // the overlay waiting for a choice
    int overlayId = 0;
    std::vector<int> pieces; // the pieces a sliding-piece gimmick was opened with
};

// How a run left the floor, if it did.
enum class Outcome { stays,
                     up,
                     retry,
                     jump,
                     gameOver,
                     title };

class SolverStage : public Kelo::GameEventDelegate {
public:
    explicit SolverStage(const FloorTables& tables);
    ~SolverStage();

    Field field;
    int selectedItem = 0;
    bool advancePending = false; // the player or a timer would move the queue on now
    Outcome outcome = Outcome::stays;
    std::vector<int> runSteps;                // what the run showed, gave and earned, in order
    std::map<std::string, std::set<int>> ids; // every id named, by the validator's list keys
    std::set<std::string> sounds;
    std::set<int> itemsGivenTwice; // items a script gave while the strip held them

    void resetField();          // the field as the floor loads, before its script runs
    void startRun(int item);    // forget the last run, select `item`
    int responderCalls = 0;     // commands run since the last startRun (each ends in assignResponder)
    bool playerChanged = false; // a command since the last startRun wrote flags or gold

    // The hero has a route on `field` to the object from where it stands.
    bool canWalkTo(const Field& on, int objectId) const;
    // Between moves the hero walks freely within the cells it can reach, so only that region
    // matters: the hero is stood on the region's first cell.
    void settleHero(Field& on) const;

    void navigateToUrl(const char*) override {}
    void showAdFullScreen() override { advance(); }
    void showAdIntersticial() override {}
    void txToTitle() override { outcome = Outcome::title; }
    void txToStage(unsigned int floor) override;
    void enterActiveState() override {}
    void enterWaitState() override {}
    Kelo::GameObjectStruct getHeroStruct() override;
    int getSelectedItemId() override { return selectedItem; }
    std::vector<int> getItemIds() override { return field.items; }
    void assignResponder() override;
    void sortResponder() override {}
    bool hasActiveResponder() override { return field.overlay != OverlayKind::none; }
    void showSaveMessage() override { advance(); }
    void showSaveConfirm() override { advance(); }
    void setHintEnabled(bool) override {}
    void showMessage(int id) override;
    void showSimpleImage(int id) override;
    void showSimpleAnimationImage(int id) override;
    void showAccessibleImage(int id) override { open(OverlayKind::accessibleImage, "accessibleImages", id); }
    void showGimicButtonOrder(int id) override { open(OverlayKind::buttonOrder, "gimicButtonOrder", id); }
    void showGimicCodeBreak(int id) override { open(OverlayKind::codeBreak, "gimicCodeBreak", id); }
    void showGimicInteractiveButton(int id) override
    {
        open(OverlayKind::interactiveButtons, "gimicInteractiveButtons", id);
    }
    void showGimicPazzleTile(int id, std::vector<int> pieceIds) override;
    void showConfirm(int id) override { open(OverlayKind::confirm, "confirms", id); }
    void showShop(int id) override { open(OverlayKind::shop, "shops", id); }
    void wait(float) override { advance(); }
    void jump(int objectId, float) override { note("objects", objectId); }
    void shake(int objectId, int) override;
    void moveTo(int objectId, engine::Vec2 address) override;
    void moveBy(int objectId, engine::Vec2 delta) override;
    void walk(int objectId) override { note("objects", objectId); }
    void turn(int objectId, int) override { note("objects", objectId); }
    void runSpecificEffect(int kind, int objectId) override;
    void playSoundEffect(const char* file) override { sound(file); }
    void playBGM(const char* file) override { sound(file); }
    void stopBGM() override {}
    void putObjectWithObjectId(int id) override;
    void removeObjectWithObjectId(int id) override;
    void animateObjectWithObjectId(int id, std::vector<int>, float, int) override { note("objects", id); }
    void changeObjectFrameWithObjectId(int id, int frame) override;
    void changeObjectZOrderWithObjectId(int id, int) override { note("objects", id); }
    void changeObjectPassibilityWithObjectId(int id, bool passable) override;
    void changeObjectAddressWithObjectId(int id, engine::Vec2 address) override;
    void addGoldBy(int amount) override;
    void addGoldTo(int amount) override;
    void addItem(int id) override;
    void removeItem(int id) override;
    void retryCurrentStage() override { outcome = Outcome::retry; }
    void enterNextStage() override { outcome = Outcome::up; }
    void enterBossStage() override { outcome = Outcome::up; }
    void enterWhackAMole() override { outcome = Outcome::up; }
    void enterGameOver() override { outcome = Outcome::gameOver; }
    void enterCredit() override { outcome = Outcome::up; }
    void showBBA() override { advance(); }
    void hideBBA() override { advance(); }

private:
    std::vector<int> grid(const Field& on) const; // the terrain with the objects that block it
    void advance() { advancePending = true; }
    void note(const char* kind, int id);
    void sound(const char* file);
    void open(OverlayKind kind, const char* list, int id);
    FieldObject* object(int id); // the object's record; null for an id the table lacks
    void place(int id, engine::Vec2 address);

    const FloorTables& tables_;
};
