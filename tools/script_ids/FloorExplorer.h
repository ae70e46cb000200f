#pragma once
// Plays one floor script's handlers under the flag states they reach from a fresh floor
// (every event with every item selected, every item's close-up, every branch and the hint)
// and collects what they name, for the validator's script-to-content checks.
//
// States are taken nearest first, up to a budget: the first few try every id, the rest
// only the ids that have answered with something, which keeps floors with many
// independent flags (crates, pots) to seconds.

#include "ScriptIdRecorder.h"

#include "engine/Ref.h"
#include "events/GameEventStageAbstract.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class FloorExplorer {
public:
    static constexpr int highestEventId = 64;            // event and branch ids tried: 1 to this
    static constexpr std::size_t fullRangeStates = 8;    // states in which every id is tried
    static constexpr std::size_t stateLimit = 128;       // states explored at most
    static constexpr int hintDraws = 12;                 // hint runs per state at most
    static constexpr int quietHintDraws = 3;             // hint runs that add nothing before stopping

    explicit FloorExplorer(int floor);

    bool hasScript() const { return script_ != nullptr; }
    void explore();                              // plays every handler in every reachable state
    std::string json() const;                    // the id lists in the validator's format
    std::size_t stateCount() const { return seen_.size(); }

private:
    void exploreFromFreshFloor();                // every state nearest first, up to the budget
    std::vector<int> idsToTry(const std::set<int>& live) const;
    // Plays one handler from the flag state `flags` with `item` selected to the end of its
    // event; the flag state it leaves behind is queued when it is new.
    void run(uint32_t flags, int item, const std::function<void()>& handler);
    void setFlags(uint32_t flags);

    int floor_;
    engine::RefPtr<Kelo::GameEventStageAbstract> script_;
    ScriptIdRecorder recorder_;
    std::set<int> branches_;                     // branch ids whose handler appended something
    std::set<uint32_t> seen_;
    std::deque<uint32_t> pending_;               // states still to explore, nearest first
    std::set<uint32_t> queued_;                  // every state ever queued
    std::set<int> liveEvents_;                   // event ids that answered with something
    std::set<int> itemEvents_;                   // event ids that asked for the selected item
    std::optional<uint32_t> flags_;              // the flag state last written, unknown at first
};
