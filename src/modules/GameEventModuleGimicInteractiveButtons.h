#pragma once
// Buttons that each switch several panels on by their own distances, modulo each
// panel's number of states; solved when the panels show one of the accepted patterns.

#include "data/GimicInteractiveButtonStruct.h"
#include "modules/GameEventModuleGimic.h"

namespace Kelo {

class GameEventModuleGimicInteractiveButtons : public GameEventModuleGimic {
public:
    static constexpr int tagButtonsStartFrom = 500; // + buttonId
    static constexpr int tagPanelsStartFrom = 100;  // + panelId

    static GameEventModuleGimicInteractiveButtons* create();

    GimicInteractiveButtonStruct gimic; // the open gimmick; -1 closed, 0 solved
    std::vector<int> panelStates;       // the state each panel shows, in panel order

    void show(int floor, int gimicId);                   // the floor's gimmick gimicId; a missing one lets the queue go on
    void setDynamicCodeIfNeeded(int floor, int gimicId); // a date lock's answer becomes today's date
    bool checkPattern();                                 // sets succeededEventId on a match

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

protected:
    void setRecordId(int id) override { gimic.gimicId = id; }

private:
    void press(const InteractiveButtonStruct& button, engine::Sprite* sprite);
};

} // namespace Kelo
