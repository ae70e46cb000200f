#pragma once
// Buttons that each switch several panels on by their own distances, modulo each
// panel's number of states; solved when the panels show one of the accepted patterns.

#include "data/GimicInteractiveButtonStruct.h"
#include "modules/GameEventModuleGimic.h"

namespace Kelo {

class GameEventModuleGimicInteractiveButtons : public GameEventModuleGimic {
public:
    static constexpr int tagButtonsStartFrom = 500;   // + buttonId
    static constexpr int tagPanelsStartFrom = 100;    // + panelId

    static GameEventModuleGimicInteractiveButtons* create();

    GimicInteractiveButtonStruct gimic;               // the open gimmick; -1 closed, 0 solved
    std::vector<int> panelStates;                     // the state each panel shows, in panel order

    void show(int floor, int gimicId);
    void setDynamicCodeIfNeeded(int floor, int gimicId);
    bool checkPattern();                              // sets succeededEventId on a match

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

protected:
    void setRecordId(int id) override { gimic.gimicId = id; }

private:
    void press(const InteractiveButtonStruct& button, engine::Sprite* sprite);
};

} // namespace Kelo
