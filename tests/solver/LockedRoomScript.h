#pragma once
// A small floor for the solver's tests: a sign shows the lock's code, a shelf gives the key,
// and the lock (opened with the key held, then its code) brings out the stairs. Objects only
// some fixture floors place: a loose board that brings out the stairs by itself (a planted
// shortcut), a pit that swallows the key (a planted soft-lock), a hatch that climbs at once
// for a secret reward, a sign that crumbles as it is read and makes the floor start again,
// and a bare shelf that hands out the key on every visit. A lock whose code answers with
// branch 11 climbs the moment the code is entered.

#include "events/GameEventStageAbstract.h"

class LockedRoomScript : public Kelo::GameEventStageAbstract {
public:
    static LockedRoomScript* create(int floor);

    bool init() override { return true; }
    void load() override;
    void launch(int eventId) override;
    void launchItemDetail(int) override { executeOrReturnControl(); }
    void launchBranchEvent(int branchId) override;
    void launchHint() override;
};
