#pragma once
// Dials to turn to one of the accepted codes: a tap advances a dial by one face,
// wrapping from the last face to 0. A code is compared up to its own length, so the
// dials after it do not matter.

#include "data/GimicCodeBreakStruct.h"
#include "modules/GameEventModuleGimic.h"

namespace Kelo {

class GameEventModuleGimicCodeBreak : public GameEventModuleGimic {
public:
    static constexpr int tagButtonStartFrom = 100; // + the dial's buttonId

    static GameEventModuleGimicCodeBreak* create();

    GimicCodeBreakStruct gimic; // the open gimmick; -1 closed, 0 solved
    std::vector<int> dialFaces; // the face each dial shows, in dial order

    void show(int floor, int gimicId);                   // the floor's gimmick gimicId; a missing one lets the queue go on
    void setDynamicCodeIfNeeded(int floor, int gimicId); // a date lock's answer becomes today's date
    bool checkCode();                                    // sets succeededEventId on a match

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

protected:
    void setRecordId(int id) override { gimic.gimicId = id; }
};

} // namespace Kelo
