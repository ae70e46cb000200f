/*
 * Takes the delegate calls of a floor script without showing, moving or waiting for anything.
 * Commands that name something pass through note() or sound(), those that finish the event go
 * through end(), and the rest are only counted. The caller must use startRun() before each
 * handler, then read the call count and the two flags to judge that run. The collected ids and
 * sounds are not reset and grow over all runs.
 */
#pragma once
// A stage stand-in that plays a floor script's commands and keeps every id they name:
// messages, pictures, overlays, objects, items and sounds, each kind in its own set.

#include "data/GameObjectStruct.h"
#include "events/GameEventDelegate.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class ScriptIdRecorder : public Kelo::GameEventDelegate {
public:
    // FloorExplorer::json() writes each key as the name of a list. Reading a key with [] creates
    // it, so a kind that was only looked up appears as an empty list.
    std::map<std::string, std::set<int>> ids;   // key of the id list -> ids named
    std::set<std::string> sounds;                // effect and music files named
    // FloorExplorer passes 0 for no item selected.
    int selectedItem = 0;                        // what getSelectedItemId() answers
    // Giving control back already counts as one call through end(), so FloorExplorer takes only a
    // count above 1 as a sign that a tap played something.
    int calls = 0;                               // delegate calls since the last reset
    bool itemAsked = false;                      // the run asked which item is selected
    // Stops FloorExplorer's loop over the queued events; a command that leaves this false lets the
    // queue run on.
    bool ended = false;                          // the event gave control back or left the floor

    void startRun(int item);                     // forget the last run's calls, select `item`

    void navigateToUrl(const char*) override { ++calls; }
    void showAdFullScreen() override { ++calls; }
    void showAdIntersticial() override { ++calls; }
    void txToTitle() override { end(); }
    void txToStage(unsigned int) override { ++calls; }
    void enterActiveState() override { end(); }
    // Not counted, so a handler that only enters the wait state and gives control back still comes
    // to a single call.
    void enterWaitState() override {}
    Kelo::GameObjectStruct getHeroStruct() override;
    // Noted in its own flag and not in the call count; FloorExplorer then repeats the tap with
    // each item known so far.
    int getSelectedItemId() override
    {
        itemAsked = true;
        return selectedItem;
    }
    // Scripts see an empty bag whatever addItem() has recorded; only the selected item varies
    // between runs.
    std::vector<int> getItemIds() override { return {}; }
    void assignResponder() override { ++calls; }
    void sortResponder() override { ++calls; }
    bool hasActiveResponder() override { return false; }
    void showSaveMessage() override { ++calls; }
    void showSaveConfirm() override { ++calls; }
    void setHintEnabled(bool) override { ++calls; }
    void showMessage(int id) override { note("messages", id); }
    void showSimpleImage(int id) override { note("simpleImages", id); }
    void showSimpleAnimationImage(int id) override { note("animations", id); }
    void showAccessibleImage(int id) override { note("accessibleImages", id); }
    void showGimicButtonOrder(int id) override { note("gimicButtonOrder", id); }
    void showGimicCodeBreak(int id) override { note("gimicCodeBreak", id); }
    void showGimicInteractiveButton(int id) override { note("gimicInteractiveButtons", id); }
    void showGimicPazzleTile(int id, std::vector<int>) override { note("gimicPazzleTile", id); }
    void showConfirm(int id) override { note("confirms", id); }
    void showShop(int id) override { note("shops", id); }
    void wait(float) override { ++calls; }
    // Object id 0 can land in this set too, as it is the id getHeroStruct() gives the hero.
    void jump(int objectId, float) override { note("objects", objectId); }
    void shake(int objectId, int) override { note("objects", objectId); }
    void moveTo(int objectId, engine::Vec2) override { note("objects", objectId); }
    void moveBy(int objectId, engine::Vec2) override { note("objects", objectId); }
    void walk(int objectId) override { note("objects", objectId); }
    void turn(int objectId, int) override { note("objects", objectId); }
    // Adds one call for any effect, and note() adds a second when the kind names an object: kind 1
    // on object 7 adds two calls and records 7, while kind 3 adds one call and records nothing.
    void runSpecificEffect(int kind, int objectId) override;
    // Effects and music share one set; a null file name is counted but not stored.
    void playSoundEffect(const char* file) override { sound(file); }
    void playBGM(const char* file) override { sound(file); }
    void stopBGM() override { ++calls; }
    void putObjectWithObjectId(int id) override { note("objects", id); }
    void removeObjectWithObjectId(int id) override { note("objects", id); }
    void animateObjectWithObjectId(int id, std::vector<int>, float, int) override { note("objects", id); }
    void changeObjectFrameWithObjectId(int id, int) override { note("objects", id); }
    void changeObjectZOrderWithObjectId(int id, int) override { note("objects", id); }
    void changeObjectPassibilityWithObjectId(int id, bool) override { note("objects", id); }
    void changeObjectAddressWithObjectId(int id, engine::Vec2) override { note("objects", id); }
    void addGoldBy(int) override { ++calls; }
    void addGoldTo(int) override { ++calls; }
    void addItem(int id) override { note("items", id); }
    // Removed items join the same set as added ones, so FloorExplorer also tries selecting an item
    // that was only ever taken away.
    void removeItem(int id) override { note("items", id); }
    // Counts without ending the run, unlike the moves to another scene below, so events queued
    // after it are still played.
    void retryCurrentStage() override { ++calls; }
    void enterNextStage() override { end(); }
    void enterBossStage() override { end(); }
    void enterWhackAMole() override { end(); }
    void enterGameOver() override { end(); }
    void enterCredit() override { end(); }
    void showBBA() override { ++calls; }
    void hideBBA() override { ++calls; }

private:
    void note(const char* kind, int id);
    void sound(const char* file);
    void end();
};
