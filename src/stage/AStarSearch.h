#pragma once
// A* search over MapSearchNode states with a fixed pool of nodes per search.

#include "stage/MapSearchNode.h"

#include <memory>
#include <new>
#include <vector>

namespace Kelo {

class AStarSearch {
public:
    enum class State { Searching = 1, Succeeded = 2, Failed = 3 };

    static constexpr int poolSize = 1000;

    AStarSearch(int width, int height);                  // allocates the node pool for a width x height map
    ~AStarSearch();

    AStarSearch(const AStarSearch&) = delete;
    AStarSearch& operator=(const AStarSearch&) = delete;

    void setStartAndGoalStates(const MapSearchNode& start, const MapSearchNode& goal);
    State searchStep();                                  // expands one node
    inline bool addSuccessor(const MapSearchNode& state);   // false when the pool is exhausted
    std::vector<MapSearchNode> solution() const;         // the cells after the start up to the goal
    void freeSolutionNodes();                            // returns the route's nodes to the pool

private:
    // The helpers below are inline so that they stay inlined in position-independent builds.
    enum class List : unsigned char { none, open, closed };

    struct Node {
        Node* parent = nullptr;
        Node* child = nullptr;
        float g = 0.0f;
        float h = 0.0f;
        float f = 0.0f;
        MapSearchNode state;
        Node* next = nullptr;                            // link of the free list
        List list = List::none;
    };

    inline Node* allocateNode();
    inline void freeNode(Node* node);
    inline void freeAllOpenAndClosed();
    inline void freeOffRouteNodes();

    inline Node*& nodeOnListAt(const MapSearchNode& cell);      // the open or closed node of an in-map cell
    inline bool isInMap(const MapSearchNode& cell) const;
    inline void putOnClosed(Node* node);
    inline void pushOpen(Node* node);
    inline Node* popOpen();
    inline void rebuildOpen();

    struct PoolDeleter { void operator()(Node* block) const; };
    std::unique_ptr<Node, PoolDeleter> pool_;            // raw storage; nodes are built when first handed out
    Node* freeList_ = nullptr;
    int untouched_ = 0;                                  // pool nodes never handed out yet

    int width_;
    int height_;
    std::vector<Node*> listed_;                          // per cell: its node on the open or closed list
    std::vector<Node*> open_;                            // binary heap, smallest f on top
    std::vector<Node*> closed_;
    Node* successors_[4] = {};
    int successorCount_ = 0;
    Node* start_ = nullptr;
    Node* goal_ = nullptr;
    State state_ = State::Failed;
};

// Nodes come from the recycled list first, then from the part of the block never used;
// together the two make up the pool's free list.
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
