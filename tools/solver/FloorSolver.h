#pragma once
// Searches every state the player can reach on one floor by playing the floor's real script
// against a SolverStage: each tap with nothing or each held item selected, each item's
// close-up, the hint, and in an open overlay each area, answer, shop line or gimmick
// solution the tables offer. A gimmick solution, or an answer the plan marks, is entered
// only once its clue has been seen. States are told apart by FloorState::key, so each is
// expanded once.

#include "FloorPlan.h"
#include "FloorState.h"
#include "FloorTables.h"
#include "SolverStage.h"

#include "data/PlayerStruct.h"
#include "engine/Ref.h"
#include "events/GameEventStageAbstract.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// One thing the player does.
struct Move {
    enum Kind { tap,
                detail,
                hint,
                close,
                area,
                choice,
                cancel,
                solution } kind;
    int target = 0; // event of the tapped object, item, hint draw, area index, or branch event
    int item = 0;   // the item selected, 0 for none
    std::string text(const FloorTables& tables) const;
};

// Where a move led: another state, or off the floor.
struct Edge {
    static constexpr int up = -1; // the run climbed the stairs (or left for the boss)
    int to = 0;                   // a state index, or up
    Move move;
    Outcome outcome = Outcome::stays; // retry and jump lead `to` a fresh start
    bool secret = false;              // the way up earned one of the floor's secret rewards
    std::vector<int> steps;           // the chain steps and landmarks (Step::isLandmark) the run performed
};

class FloorSolver {
public:
    static constexpr std::size_t stateLimit = 30000; // a floor past this is reported as not searched through
    static constexpr int queueStepLimit = 5000;      // queue steps of one run at most
    static constexpr int hintDraws = 8;              // hint runs per idle state, each with its own seed

    // `script` plays the floor; the solver keeps it and points its delegate at the stage.
    FloorSolver(Kelo::GameEventStageAbstract* script, const FloorTables& tables, const FloorPlan& plan);

    void solve();

    const std::vector<FloorState>& states() const { return states_; }
    const std::vector<std::vector<Edge>>& edges() const { return edges_; }
    const SolverStage& stage() const { return stage_; }
    const std::set<int>& branches() const { return branches_; } // branch ids the script answers
    const std::set<std::tuple<OverlayKind, int, int>>& choicesTaken() const { return choicesTaken_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool truncated() const { return truncated_; }

private:
    std::vector<Move> movesFrom(const FloorState& state);
    std::vector<int> selectable(const FloorState& state) const; // none, then each distinct item held
    void overlayMoves(const FloorState& state, std::vector<Move>& moves) const;
    bool clueAllows(const FloorState& state, OverlayKind kind, int overlayId, int eventId) const;
    void play(const FloorState& from, const Move& move);
    void chooseBranch(OverlayKind kind, int overlayId, int eventId);
    void drain();
    FloorState capture(const FloorState& from) const;
    void restore(const FloorState& state);
    FloorState freshStart(const FloorState& from);
    int intern(FloorState state);
    void probeBranches();

    engine::RefPtr<Kelo::GameEventStageAbstract> script_;
    const FloorTables& tables_;
    const FloorPlan& plan_;
    SolverStage stage_;
    std::vector<FloorState> states_;
    std::vector<std::vector<Edge>> edges_;
    std::unordered_map<std::string, int> index_;
    std::set<int> branches_;
    std::set<std::tuple<OverlayKind, int, int>> choicesTaken_;
    std::set<int> chainSteps_;
    std::set<std::pair<int, std::vector<int>>> hinted_; // (flags, statics) whose hint draws were tried
    std::vector<std::string> errors_;
    bool truncated_ = false;
    void readSavedPlayer();
    static void dropRepeatedShows(std::vector<Kelo::GameEventSequence>& commands);
    Kelo::PlayerStruct saved_; // the save database's player row as last read or written
    int savedFlags_ = -1;      // its flags and gold, -1 when a probe may have changed them
    int savedGold_ = -1;
};
