#pragma once
// A stage stand-in for the queue: records every GameEventDelegate call as one line of
// text ("showMessage 9", "wait 0.5") and answers the three questions it is asked.

#include "data/GameObjectStruct.h"
#include "events/GameEventDelegate.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

class RecordingStage : public Kelo::GameEventDelegate {
public:
    std::vector<std::string> calls;
    bool activeResponder = false; // what hasActiveResponder() answers
    int heroId = 0;               // the hero's object id in getHeroStruct()
    int selectedItem = 0;
    std::vector<int> items;
    std::function<void(const std::string&)> onCall; // runs after each recorded call

    // The calls without the responder bookkeeping, which follows every command.
    std::vector<std::string> commands() const
    {
        // Builds a new list and leaves calls untouched, so it can be asked for repeatedly while an
        // event runs. For example, "showMessage 1", "assignResponder", "wait 0.5" gives
        // "showMessage 1", "wait 0.5".
        std::vector<std::string> result;
        for (const auto& call : calls) {
            if (call != "assignResponder") {
                result.push_back(call);
            }
        }
        return result;
    }

    void navigateToUrl(const char* url) override { record("navigateToUrl", url); }
    void showAdFullScreen() override { record("showAdFullScreen"); }
    void showAdIntersticial() override { record("showAdIntersticial"); }
    void txToTitle() override { record("txToTitle"); }
    void txToStage(unsigned int floor) override { record("txToStage", floor); }
    void enterActiveState() override { record("enterActiveState"); }
    void enterWaitState() override { record("enterWaitState"); }
    Kelo::GameObjectStruct getHeroStruct() override
    {
        // Only objectId is filled in from the test; the other fields stay as GameObjectStruct's
        // own construction leaves them.
        Kelo::GameObjectStruct hero;
        hero.objectId = heroId;
        return hero;
    }
    int getSelectedItemId() override { return selectedItem; }
    std::vector<int> getItemIds() override { return items; }
    void assignResponder() override { record("assignResponder"); }
    void sortResponder() override { record("sortResponder"); }
    bool hasActiveResponder() override { return activeResponder; }
    void showSaveMessage() override { record("showSaveMessage"); }
    void showSaveConfirm() override { record("showSaveConfirm"); }
    // Written as a word, "setHintEnabled true", because record switches on boolalpha.
    void setHintEnabled(bool enabled) override { record("setHintEnabled", enabled); }
    void showMessage(int id) override { record("showMessage", id); }
    void showSimpleImage(int id) override { record("showSimpleImage", id); }
    void showSimpleAnimationImage(int id) override { record("showSimpleAnimationImage", id); }
    void showAccessibleImage(int id) override { record("showAccessibleImage", id); }
    void showGimicButtonOrder(int id) override { record("showGimicButtonOrder", id); }
    void showGimicCodeBreak(int id) override { record("showGimicCodeBreak", id); }
    void showGimicInteractiveButton(int id) override { record("showGimicInteractiveButton", id); }
    // The pieces become one bracketed word, so the line still splits at its spaces into name, id
    // and list.
    void showGimicPazzleTile(int id, std::vector<int> pieces) override { record("showGimicPazzleTile", id, list(pieces)); }
    void showConfirm(int id) override { record("showConfirm", id); }
    void showShop(int id) override { record("showShop", id); }
    void wait(float seconds) override { record("wait", seconds); }
    void jump(int objectId, float height) override { record("jump", objectId, height); }
    void shake(int objectId, int times) override { record("shake", objectId, times); }
    // A point is written as two numbers, x before y: object 7 sent to (3, 4) reads "moveTo 7 3 4".
    void moveTo(int objectId, engine::Vec2 a) override { record("moveTo", objectId, a.x, a.y); }
    void moveBy(int objectId, engine::Vec2 d) override { record("moveBy", objectId, d.x, d.y); }
    void walk(int objectId) override { record("walk", objectId); }
    void turn(int objectId, int direction) override { record("turn", objectId, direction); }
    void runSpecificEffect(int kind, int objectId) override { record("runSpecificEffect", kind, objectId); }
    void playSoundEffect(const char* file) override { record("playSoundEffect", file); }
    void playBGM(const char* file) override { record("playBGM", file); }
    void stopBGM() override { record("stopBGM"); }
    // The line drops the "WithObjectId" of the method's name, as do the other object calls below;
    // expected lists must use the short form.
    void putObjectWithObjectId(int id) override { record("putObject", id); }
    void removeObjectWithObjectId(int id) override { record("removeObject", id); }
    void animateObjectWithObjectId(int id, std::vector<int> frames, float delay, int loops) override
    {
        // Frames 1 and 2 on object 3 with delay 0.5 and 4 loops read "animateObject 3 [1,2] 0.5
        // 4".
        record("animateObject", id, list(frames), delay, loops);
    }
    void changeObjectFrameWithObjectId(int id, int frame) override { record("changeObjectFrame", id, frame); }
    void changeObjectZOrderWithObjectId(int id, int z) override { record("changeObjectZOrder", id, z); }
    void changeObjectPassibilityWithObjectId(int id, bool passable) override { record("changeObjectPassibility", id, passable); }
    void changeObjectAddressWithObjectId(int id, engine::Vec2 a) override { record("changeObjectAddress", id, a.x, a.y); }
    void addGoldBy(int amount) override { record("addGoldBy", amount); }
    void addGoldTo(int amount) override { record("addGoldTo", amount); }
    void addItem(int id) override { record("addItem", id); }
    void removeItem(int id) override { record("removeItem", id); }
    void retryCurrentStage() override { record("retryCurrentStage"); }
    void enterNextStage() override { record("enterNextStage"); }
    void enterBossStage() override { record("enterBossStage"); }
    void enterWhackAMole() override { record("enterWhackAMole"); }
    void enterGameOver() override { record("enterGameOver"); }
    void enterCredit() override { record("enterCredit"); }
    void showBBA() override { record("showBBA"); }
    void hideBBA() override { record("hideBBA"); }

private:
    // Joins the values with commas and no spaces: {4, 5} gives "[4,5]", and an empty list gives
    // "[]".
    static std::string list(const std::vector<int>& values)
    {
        std::string text = "[";
        for (std::size_t i = 0; i < values.size(); ++i) {
            text += (i ? "," : "") + std::to_string(values[i]);
        }
        return text + "]";
    }

    // Takes any number of arguments of any streamable type and puts one space before each, so a
    // call without arguments is the bare name. Floats use the stream's default format, which drops
    // trailing zeros: a height of 60.0f is written "60", and expected strings must match that.
    template <class... Args>
    void record(const char* name, const Args&... args)
    {
        std::ostringstream line;
        line << std::boolalpha << name;
        ((line << ' ' << args), ...);
        // The line is stored before onCall runs, so a callback that looks at the stage already
        // finds the current command there. If it makes the stage record more, those lines come
        // after this one.
        calls.push_back(line.str());
        if (onCall) {
            onCall(calls.back());
        }
    }
};
