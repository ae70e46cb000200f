#pragma once
// Buttons to press in one of the accepted orders. Wrong presses are never cleared: the
// gimmick is solved as soon as the latest presses form an accepted order. Presses that
// come together (two fingers, or within 0.05 s) count as one combined entry, first × 100
// + second. A one-way button stays lit and ignores further presses.

#include "data/GimicButtonOrderStruct.h"
#include "modules/GameEventModuleGimic.h"

namespace Kelo {

class GameEventModuleGimicButtonOrder : public GameEventModuleGimic {
public:
    static constexpr int tagButtonStartFrom = 100;    // + buttonId
    static constexpr float tapEntryThreshold = 0.05f; // seconds within which two presses combine
    static double lastButtonTappedTime;               // wall-clock seconds of the latest press, over all openings

    static GameEventModuleGimicButtonOrder* create();

    GimicButtonOrderStruct gimic;                     // the open gimmick; -1 closed, 0 solved
    std::vector<int> enteredButtonIds;                // presses since the gimmick opened, oldest first

    void show(int floor, int gimicId);             // the floor's gimmick gimicId; a missing one lets the queue go on
    engine::Sprite* getSpriteByPoint(engine::Vec2 point) const;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

protected:
    void setRecordId(int id) override { gimic.gimicId = id; }

private:
    void press(engine::Sprite* button, int buttonId, bool together);
    const ButtonOrderStruct* enteredOrder() const;    // the first accepted order the latest presses form
};

} // namespace Kelo
