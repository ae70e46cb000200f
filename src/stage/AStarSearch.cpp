/*
 * Runs an A* search over grid cells, one expansion per searchStep(), with nodes from a fixed pool.
 * setStartAndGoalStates() puts the start on the open heap; a step then pops the smallest f, lets
 * that cell offer neighbours through addSuccessor() and files the useful ones as open. The
 * per-cell table listed_ mirrors both lists, so pushing, popping and freeing must keep it in step.
 * On success parent links are turned into child links, which solution() and then
 * freeSolutionNodes() follow.
 */
#include "stage/AStarSearch.h"

#include <algorithm>

namespace Kelo {

void AStarSearch::PoolDeleter::operator()(Node* block) const
{
    ::operator delete(block);
}

// The block is raw memory, so PoolDeleter returns it with the matching ::operator delete and runs
// no destructors. listed_ gets one null entry per cell, 110 for a 10 x 11 map.
AStarSearch::AStarSearch(int width, int height)
    : pool_(static_cast<Node*>(::operator new(sizeof(Node) * poolSize)))
    , width_(width)
    , height_(height)
    , listed_(static_cast<std::size_t>(width * height), nullptr)
{
    open_.reserve(64);
    closed_.reserve(128);
}

AStarSearch::~AStarSearch() = default;

// Clears the cell's table entry just when it points at this node, so another node filed for the
// same cell stays findable.
void AStarSearch::freeNode(Node* node)
{
    if (node->list != List::none && isInMap(node->state) && nodeOnListAt(node->state) == node)
        nodeOnListAt(node->state) = nullptr;
    node->list = List::none;
    node->next = freeList_;
    freeList_ = node;
}

bool AStarSearch::isInMap(const MapSearchNode& cell) const
{
    return cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_;
}

// Entries run row by row: with a width of 10, cell (3, 2) is entry 23. The cell must be in the
// map, as nothing is checked here.
AStarSearch::Node*& AStarSearch::nodeOnListAt(const MapSearchNode& cell)
{
    return listed_[static_cast<std::size_t>(cell.x + cell.y * width_)];
}

void AStarSearch::setStartAndGoalStates(const MapSearchNode& start, const MapSearchNode& goal)
{
    open_.clear();
    closed_.clear();
    start_ = allocateNode();
    // The goal node joins neither list; it holds the target cell and later becomes the last node
    // of the route.
    goal_ = allocateNode();
    start_->state = start;
    goal_->state = goal;
    start_->g = 0.0f;
    start_->h = start.GoalDistanceEstimate(goal);
    start_->f = start_->g + start_->h;
    pushOpen(start_);
    state_ = State::Searching;
}

AStarSearch::State AStarSearch::searchStep()
{
    if (state_ == State::Succeeded || state_ == State::Failed)
        return state_;

    // Everything reachable has been expanded. The start node sits on the closed list by now and is
    // freed with it, while the goal node needs its own call.
    if (open_.empty()) {
        freeAllOpenAndClosed();
        freeNode(goal_);
        state_ = State::Failed;
        return state_;
    }

    Node* n = popOpen();

    if (n->state.IsGoal(goal_->state)) {
        // goal_ replaces the popped node at the end of the route. When start and goal are the same
        // cell, n is start_, no child link is set and solution() is empty.
        goal_->parent = n->parent;
        goal_->g = n->g;
        if (n != start_) {
            freeNode(n);
            Node* child = goal_;
            Node* parent = goal_->parent;
            while (child != start_) {
                parent->child = child;
                child = parent;
                parent = parent->parent;
            }
        }
        freeOffRouteNodes();
        state_ = State::Succeeded;
        return state_;
    }

    successorCount_ = 0;
    n->state.GetSuccessors(*this, n->parent ? &n->parent->state : nullptr);

    for (int index = 0; index < successorCount_; ++index) {
        Node* s = successors_[index];
        // The price depends on the cell being left: out of a blocked start cell the first step
        // costs 9, so its neighbours get g = 9 and theirs 10.
        const float g = n->g + n->state.GetCost(s->state);

        // Successors are always cells of the map, so the per-cell table finds the node
        // that the open or the closed list holds for the same cell.
        Node* existing = nodeOnListAt(s->state);
        // On a tie the node already listed wins, and the new one goes straight back to the pool.
        if (existing && existing->g <= g) {
            freeNode(s);
            continue;
        }

        s->parent = n;
        s->g = g;
        s->h = s->state.GoalDistanceEstimate(goal_->state);
        s->f = s->g + s->h;

        if (existing && existing->list == List::closed) {
            closed_.erase(std::find(closed_.begin(), closed_.end(), existing));
            freeNode(existing);
        } else if (existing) {
            // Erasing shifts the later entries and can break the heap order that push_heap relies
            // on, hence the rebuild before pushOpen().
            open_.erase(std::find(open_.begin(), open_.end(), existing));
            freeNode(existing);
            rebuildOpen();
        }
        pushOpen(s);
    }
    successorCount_ = 0;

    putOnClosed(n);
    return state_;
}

std::vector<MapSearchNode> AStarSearch::solution() const
{
    std::vector<MapSearchNode> cells;
    if (state_ != State::Succeeded)
        return cells;
    std::size_t length = 0;
    for (Node* node = start_->child; node; node = node->child) {
        ++length;
        if (node == goal_)
            break;
    }
    cells.reserve(length);
    for (Node* node = start_->child; node; node = node->child) {
        cells.push_back(node->state);
        if (node == goal_)
            break;
    }
    return cells;
}

// Read solution() before this call: afterwards start_ and goal_ are null although the state is
// still Succeeded.
void AStarSearch::freeSolutionNodes()
{
    if (state_ != State::Succeeded)
        return;
    Node* node = start_;
    while (node && node != goal_) {
        Node* child = node->child;
        freeNode(node);
        node = child;
    }
    freeNode(goal_);
    start_ = goal_ = nullptr;
}

void AStarSearch::freeAllOpenAndClosed()
{
    for (Node* node : open_)
        freeNode(node);
    for (Node* node : closed_)
        freeNode(node);
    open_.clear();
    closed_.clear();
}

// Keeps the nodes that carry a child link (the route) and returns every other one.
void AStarSearch::freeOffRouteNodes()
{
    for (Node* node : open_)
        if (!node->child)
            freeNode(node);
    for (Node* node : closed_)
        if (!node->child)
            freeNode(node);
    open_.clear();
    closed_.clear();
}

void AStarSearch::putOnClosed(Node* node)
{
    node->list = List::closed;
    if (isInMap(node->state))
        nodeOnListAt(node->state) = node;
    closed_.push_back(node);
}

// The open list is a binary heap kept by the standard heap algorithms, smallest f on top.
// A parent moves down only past a strictly greater f, which decides among equally short routes.
namespace {
struct GreaterF {
    // A template, because the node type is private to the search and cannot be named here.
    template <class NodePointer>
    bool operator()(NodePointer a, NodePointer b) const { return a->f > b->f; }
};
} // namespace

void AStarSearch::pushOpen(Node* node)
{
    node->list = List::open;
    if (isInMap(node->state))
        nodeOnListAt(node->state) = node;
    open_.push_back(node);
    std::push_heap(open_.begin(), open_.end(), GreaterF());
}

// Needs a non-empty heap. pop_heap moves the smallest f to the back for removal; the node is then
// on no list until searchStep() files or frees it.
AStarSearch::Node* AStarSearch::popOpen()
{
    std::pop_heap(open_.begin(), open_.end(), GreaterF());
    Node* top = open_.back();
    open_.pop_back();
    top->list = List::none;
    if (isInMap(top->state))
        nodeOnListAt(top->state) = nullptr;
    return top;
}

void AStarSearch::rebuildOpen()
{
    std::make_heap(open_.begin(), open_.end(), GreaterF());
}

} // namespace Kelo
