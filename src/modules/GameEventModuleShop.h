#pragma once
// A shop box under the header from the floor's table: one line per option with the
// goods on the left and the price on the right, and "やめる" in the bottom-left corner.
// While a finger is on a line, a mark before it shows what a tap there would buy; goods
// with a picture show it before their name.
// The shop handles no gold: each option's branch event does.

#include "data/ShopStruct.h"
#include "modules/GameEventModuleMenuAbstract.h"

#include <functional>

namespace Kelo {

class GameEventModuleDelegate;

class GameEventModuleShop : public GameEventModuleMenuAbstract {
public:
    static constexpr int tagBg = 1;
    static constexpr int tagBgTall = 4; // the box for shops with more lines than tagBg holds
    static constexpr int tagMenu = 2;
    static constexpr int tagOptionStartFrom = 100; // + optionId, on both captions of a line
    static constexpr int tagCursor = 3;            // the mark before the line under the finger
    static constexpr int cursorRoom = 16;          // points the goods stand right of the box's inset, after the mark
    static constexpr int pictureRoom = 28;         // and this much further in a shop that shows its goods' pictures
    static constexpr int tagPictures = 5;          // the node holding the goods' pictures
    static engine::Vec2 bgPosition;                // where the box hangs from its top centre; set by the stage

    static GameEventModuleShop* create();

    GameEventModuleDelegate* delegate = nullptr; // the current floor script; not owned
    int shopId = 0;                              // as asked
    ShopStruct shop;                             // the open shop; its id is 0 once closed

    bool init() override;
    // Where a box of this height hangs from its top centre (the stage keeps the hero in view).
    using Placement = std::function<engine::Vec2(float boxHeight)>;
    // The floor's shop entry shopId, one line per option, in a box hung by `place` (bgPosition without).
    void show(int floor, int shopId, const Placement& place = nullptr);
    void onItemSelected(engine::Ref* sender);   // a line was tapped: its branch event
    void onCancelSelected(engine::Ref* sender); // "やめる": closes the shop, then its cancel branch if it has one
    void dismiss(engine::Ref* sender);          // closes the shop and moves the queue on
    void shown(float dt);                       // the open delay has passed: the lines take taps

private:
    void markLine(const engine::Node* caption, float left, bool onIt);
};

} // namespace Kelo
