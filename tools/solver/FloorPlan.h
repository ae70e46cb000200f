#pragma once
// What the floor's content says about solving it: the chain (its key steps in their
// intended order), the secret rewards a skip may earn, the chain steps that trying a pattern
// blindly may skip by design, and the clue each gimmick solution
// or marked answer needs. The asset build writes it as floor_<n>.plist beside the pack.

#include "FloorTables.h"
#include "engine/Value.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class FloorPlan {
public:
    // Reads `path`; a missing or malformed plan leaves problems() non-empty.
    explicit FloorPlan(const std::string& path);

    const std::vector<int>& chain() const { return chain_; }
    const std::set<int>& secrets() const { return secrets_; }
    const std::set<int>& trials() const { return trials_; }       // chain steps a blind trial may skip
    const std::set<int>& clueSteps() const { return clueSteps_; } // every step some answer needs seen
    // The steps the choice needs seen first; null when the content names none for it.
    const std::vector<int>* clueFor(OverlayKind kind, int overlayId, int eventId) const;
    // Gimmick solutions of the tables that the plan names no clue for.
    std::vector<std::string> solutionsWithoutClue(const FloorTables& tables) const;
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<int> steps(const engine::ValueVector& values, const std::string& where);

    std::vector<int> chain_;
    std::set<int> secrets_;
    std::set<int> trials_;
    std::set<int> clueSteps_;
    std::map<std::tuple<std::string, int, int>, std::vector<int>> clues_;
    std::vector<std::string> problems_;
};
