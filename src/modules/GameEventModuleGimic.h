#pragma once
// The shell of the four puzzle gimmicks: the gimmick's picture hanging under the header
// over a dimmed stage, its buttons, dials, panels or pieces on a layer over the picture
// (frames from the gimmick's own sheet), and a close button under the picture.
//
// Two endings: the close button gives up and moves the queue on; a solved state takes
// no more touches, waits 0.5 s, closes the gimmick and starts the branch event of the
// solution that matched.

#include "modules/GameEventModuleMenuAbstract.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace Kelo {

class GameEventModuleDelegate;

class GameEventModuleGimic : public GameEventModuleMenuAbstract {
public:
    static constexpr int tagImage = 1;
    static constexpr int tagButtonsLayer = 2;
    static constexpr int tagMenu = 3;
    static constexpr int tagClose = 10;
    static constexpr float collectDelay = 0.5f; // from the solving touch to the branch
    static engine::Vec2 imagePosition;          // where the picture hangs from its top centre; set by the stage
    static int succeededEventId;                // the matched solution's event, 0 when none

    GameEventModuleDelegate* delegate = nullptr; // the current floor script; not owned
    int gimicId = 0;                             // as asked

    bool init() override;
    void shown(float dt);              // the open delay has passed: the board takes touches
    void dismiss(engine::Ref* sender); // gives up: the queue moves on
    void onCollect(float dt);          // solved: closes, then starts the branch

protected:
    // Records the id and, for a gimmick the floor's table lacks (recordId < 0), closes at
    // once so the queue moves on; false then.
    bool begin(int gimicId, int recordId);
    // The gimmick's sound preloaded, its sheet registered, its picture shown and the
    // close button put under it.
    void showPicture(const std::string& sound);
    // Takes touches 0.01 s from now.
    void open(const char* moduleName);
    // A sprite of the gimmick's sheet on the buttons layer, its top-left corner at a point
    // of the picture ("{x, y}", y down).
    engine::Sprite* addSprite(const std::string& frameName, const std::string& point, int tag);
    engine::Sprite* addSprite(const std::string& frameName, engine::Vec2 point, int tag);
    void solved(int eventId); // no more touches; the branch follows in 0.5 s
    static void playPress(const std::string& sound);
    // Shows a button's pressed frame for 0.1 s, then its unpressed frame again.
    void flash(engine::Sprite* button, const std::string& offFrame, const std::string& onFrame);

    engine::Node* buttonsLayer() const { return getChildByTag(tagButtonsLayer); }
    engine::Sprite* buttonSprite(int tag) const;
    engine::Node* picture() const { return getChildByTag(tagImage); }
    engine::Vec2 pictureTopLeft() const;                     // the picture's top-left corner on screen
    std::string frameName(const char* pattern, int a) const; // pattern with the gimmick id and a
    std::string frameName(const char* pattern, int a, int b) const;

    // Whether the gimmick shows a solution: every element of `required` equals the element
    // of `shown` at its index; elements of `shown` past its end do not matter.
    static bool shows(const std::vector<int>& required, const std::vector<int>& shown);
    // One gimmick takes today's date as its first solution (the content validator reads these two).
    static constexpr int datedFloor = 6;
    static constexpr int datedGimicId = 2;
    static bool usesTodaysDate(int floor, int gimicId);
    static void setToTodaysDate(std::vector<int>& code); // month and day as four digits, when it has room

    virtual void setRecordId(int id) = 0; // -1 closed, 0 solved

private:
    void clear();
};

} // namespace Kelo
