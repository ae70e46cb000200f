#pragma once
// One moment of a floor as the player can reach it: the saved flags and gold, the scripts'
// statics, the field, the clues seen so far and what is left of a running event.
// Two states with the same key behave alike for every move.

#include "SolverStage.h"

#include "events/GameEventSequence.h"

#include <string>
#include <vector>

struct FloorState {
    int flags = 0;
    int gold = 0;
    std::vector<int> statics;
    Field field;
    std::vector<int> knowledge;                          // clue steps seen, sorted
    std::vector<Kelo::GameEventSequence> mainSequence;   // from the running command on
    std::vector<Kelo::GameEventSequence> branchSequence; // from the running branch command on

    bool idle() const { return field.overlay == OverlayKind::none && mainSequence.empty() && branchSequence.empty(); }
    bool knows(const std::vector<int>& clues) const;
    void learn(const std::vector<int>& steps, const std::set<int>& clueSteps);
    std::string key() const;
};
