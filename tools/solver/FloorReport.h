#pragma once
// What the search of one floor shows: the shortest way up, the chain steps some way up
// avoids, the states from which no way up remains, what no state reaches, and the reach
// as the validator's id lists.

#include "FloorSolver.h"

#include <set>
#include <string>
#include <vector>

class FloorReport {
public:
    FloorReport(const FloorSolver& solver, const FloorTables& tables, const FloorPlan& plan);

    bool flagged() const;         // a shortcut, soft-lock, unreachable or unclued solution, or an error
    std::string details() const;  // one line per finding
    std::string tableRow() const; // the floor's line of the summary table
    static std::string tableHeader();
    std::string idsJson() const; // the validator's id lists
    // What the floor lets the player reach, as lines under "floor <n>": the states, the
    // messages shown, the secret rewards a way up earns and the items given. Kept beside the
    // tests, so that a change to any floor's reach shows in review.
    std::string reachSummary() const;
    const std::vector<std::string>& secretWays() const { return secretRewards_; } // rewards some way up earns
    const std::set<int>& itemsGivenTwice() const { return solver_.stage().itemsGivenTwice; }
    const std::vector<int>& avoidedSteps() const { return avoidedSteps_; } // chain steps some way up avoids
    std::size_t softLockCount() const { return softLocks_.size(); }
    std::size_t uncluedSolutionCount() const { return uncluedSolutions_.size(); }

private:
    using Path = std::vector<const Edge*>;
    // The fewest moves from the first state to a way up, over edges `allow` accepts.
    template <class Allow>
    bool wayUp(Allow allow, bool secret, Path& path) const; // secret: ways that earn a secret reward, else the others
    Path pathTo(int state) const;                           // the fewest moves from the first state to `state`
    std::string describe(const Path& path) const;
    std::string describeState(int state) const;
    void findSoftLocks();
    void findUnreached();

    const FloorSolver& solver_;
    const FloorTables& tables_;
    const FloorPlan& plan_;
    std::size_t moveCount_ = 0;
    bool hasWayUp_ = false;
    Path shortest_;
    std::vector<std::string> secrets_;
    std::vector<std::string> secretRewards_;
    std::set<int> itemsGiven_;
    std::vector<std::string> shortcuts_;
    std::vector<std::string> trialWays_; // chain steps skipped by a blind trial the floor allows
    std::vector<int> avoidedSteps_;
    std::vector<int> softLocks_;
    std::vector<int> retryOnly_;
    std::vector<std::string> unreachedMessages_;
    std::vector<std::string> unreachedPictures_;
    std::vector<std::string> unreachedAnswers_;
    std::vector<std::string> unreachedSolutions_;
    std::vector<std::string> uncluedSolutions_;
    std::vector<int> parentState_; // the all-moves search tree from the first state
    std::vector<const Edge*> parentEdge_;
};
