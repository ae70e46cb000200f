#pragma once
// Plays one floor script's handlers under every flag state they can reach from a fresh
// floor (every event with every item selected, every item's close-up, every branch and
// the hint) and collects what they name, for the validator's script-to-content checks.

#include "ScriptIdRecorder.h"

#include "engine/Ref.h"
#include "events/GameEventStageAbstract.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

class FloorExplorer {
public:
    static constexpr int highestEventId = 64;    // event and branch ids tried: 1 to this
    static constexpr int hintDraws = 8;          // hint runs per state, for the hints drawn at random

    explicit FloorExplorer(int floor);

    bool hasScript() const { return script_ != nullptr; }
    void explore();                              // plays every handler in every reachable state
    std::string json() const;                    // the id lists in the validator's format
    std::size_t stateCount() const { return seen_.size(); }

private:
    void exploreFromFreshFloor();
    // Plays one handler from the flag state `flags` with `item` selected to the end of its
    // event; the flag state it leaves behind is queued when it is new.
    void run(uint32_t flags, int item, const std::function<void()>& handler);
    void setFlags(uint32_t flags);

    int floor_;
    engine::RefPtr<Kelo::GameEventStageAbstract> script_;
    ScriptIdRecorder recorder_;
    std::set<int> branches_;                     // branch ids whose handler appended something
    std::set<uint32_t> seen_;
    std::set<uint32_t> pending_;
    std::optional<uint32_t> flags_;              // the flag state last written, unknown at first
};
