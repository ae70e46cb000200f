#pragma once
// A* search over MapSearchNode states with a fixed pool of nodes per search. One search object
// serves every search in turn: its pool, open list and per-cell marks are allocated once and
// made ready again when the next search starts.

#include "stage/MapSearchNode.h"
#include "stage/OpenList.h"

#include <memory>
#include <new>
#include <vector>

namespace Kelo {

class AStarSearch {
public:
    enum class State { Searching = 1,
                       Succeeded = 2,
                       Failed = 3 };

    static constexpr int poolSize = 1000;

    AStarSearch(); // allocates the node pool and the open list
    ~AStarSearch();

    AStarSearch(const AStarSearch&) = delete;
    AStarSearch& operator=(const AStarSearch&) = delete;

    // Starts a search over a width x height map: every node goes back to the pool and every
    // cell loses its mark.
    void setStartAndGoalStates(int width, int height, const MapSearchNode& start, const MapSearchNode& goal);
    State searchStep();                                   // expands one node
    inline bool addSuccessor(const MapSearchNode& state); // false when the pool is exhausted
    // The cells after the start up to the goal as indices x + y * width; empty unless succeeded.
    std::vector<int> routeIndices() const;

private:
    // The helpers below are inline so that they stay inlined in position-independent builds.
    enum class List : unsigned char { none,
                                      open,
                                      closed };

    struct Node {
        Node* parent = nullptr;
        Node* child = nullptr;
        float g = 0.0f;
        float h = 0.0f;
        float f = 0.0f;
        MapSearchNode state;
        Node* next = nullptr; // link of the free list
        List list = List::none;
    };

    inline Node* allocateNode();
    inline void freeNode(Node* node);

    inline Node*& nodeOnListAt(const MapSearchNode& cell); // the open or closed node of an in-map cell
    inline bool isInMap(const MapSearchNode& cell) const;
    inline void putOnClosed(Node* node);
    inline void pushOpen(Node* node);
    inline Node* popOpen();

    struct PoolDeleter {
        void operator()(Node* block) const;
    };
    std::unique_ptr<Node, PoolDeleter> pool_; // raw storage; nodes are built when handed out
    Node* freeList_ = nullptr;
    int untouched_ = 0; // pool nodes not handed out in this search yet

    int width_ = 0;
    int height_ = 0;
    std::vector<Node*> listed_; // per cell: its node on the open or closed list
    OpenList<Node*> open_;
    Node* successors_[4] = {};
    int successorCount_ = 0;
    Node* start_ = nullptr;
    Node* goal_ = nullptr;
    State state_ = State::Failed;
};

// Nodes come from the recycled list first, then from the part of the block not used yet in
// this search; together the two make up the pool's free list.
AStarSearch::Node* AStarSearch::allocateNode()
{
    Node* node = nullptr;
    if (freeList_) {
        node = freeList_;
        freeList_ = node->next;
    } else if (untouched_ < poolSize) {
        node = pool_.get() + untouched_++;
    } else {
        return nullptr;
    }
    return new (node) Node();
}

bool AStarSearch::addSuccessor(const MapSearchNode& state)
{
    if (successorCount_ == 4)
        return false;
    Node* node = allocateNode();
    if (!node)
        return false;
    node->state = state;
    successors_[successorCount_++] = node;
    return true;
}

} // namespace Kelo
