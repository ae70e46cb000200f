#pragma once
// Buttons to press in one of the accepted orders. Wrong presses are never cleared: the
// gimmick is solved as soon as the latest presses form an accepted order. Presses that
// come together (two fingers, or within 0.05 s) count as one combined entry, first × 100
// + second. A one-way button stays lit and ignores further presses.
//
// Since the latest presses are the entry, a row of lamps under the buttons shows them, as
// many as the longest accepted order, oldest on the left, moving along with each press; a
// solved gimmick lights every lamp. Lamp frames: gimic_<id>_lamp_0.png dark,
// gimic_<id>_lamp_<button>.png a press of that button, gimic_<id>_lamp_lit.png solved.

#include "data/GimicButtonOrderStruct.h"
#include "modules/GameEventModuleGimic.h"

namespace Kelo {

class GameEventModuleGimicButtonOrder : public GameEventModuleGimic {
public:
    static constexpr int tagButtonStartFrom = 100;    // + buttonId
    static constexpr float tapEntryThreshold = 0.05f; // seconds within which two presses combine
    static constexpr int tagLampStartFrom = 1000;     // + the lamp's place from the left
    static constexpr float lampRowGap = 6;            // from the lowest button's bottom to the lamps
    static constexpr float lampGap = 4;               // between two lamps
    static double lastButtonTappedTime;               // wall-clock seconds of the latest press, over all openings

    static GameEventModuleGimicButtonOrder* create();

    GimicButtonOrderStruct gimic;      // the open gimmick; -1 closed, 0 solved
    std::vector<int> enteredButtonIds; // presses since the gimmick opened, oldest first

    void show(int floor, int gimicId); // the floor's gimmick gimicId; a missing one lets the queue go on
    engine::Sprite* getSpriteByPoint(engine::Vec2 point) const;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

protected:
    void setRecordId(int id) override { gimic.gimicId = id; }

private:
    void press(engine::Sprite* button, int buttonId, bool together);
    const ButtonOrderStruct* enteredOrder() const; // the first accepted order the latest presses form
    void addLamps();                               // the dark lamp row, centred under the buttons
    void showEntry(bool solved);                   // the latest presses, or every lamp lit
};

} // namespace Kelo
