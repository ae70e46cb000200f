#include "stage/AStarSearch.h"

#include <algorithm>

namespace Kelo {

void AStarSearch::PoolDeleter::operator()(Node* block) const
{
    ::operator delete(block);
}

AStarSearch::AStarSearch()
    : pool_(static_cast<Node*>(::operator new(sizeof(Node) * poolSize))), open_(poolSize)
{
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

// The nodes of the search before, on the route or not, all return to the pool here: a search
// always starts with the whole pool free.
void AStarSearch::setStartAndGoalStates(int width, int height, const MapSearchNode& start, const MapSearchNode& goal)
{
    width_ = width;
    height_ = height;
    listed_.resize(static_cast<std::size_t>(width * height));
    std::fill(listed_.begin(), listed_.end(), nullptr);
    open_.clear();
    freeList_ = nullptr;
    untouched_ = 0;

    start_ = allocateNode();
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

    if (open_.empty()) {
        state_ = State::Failed;
        return state_;
    }

    Node* n = popOpen();

    if (n->state.IsGoal(goal_->state)) {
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
        state_ = State::Succeeded;
        return state_;
    }

    successorCount_ = 0;
    n->state.GetSuccessors(*this, n->parent ? &n->parent->state : nullptr);

    for (int index = 0; index < successorCount_; ++index) {
        Node* s = successors_[index];
        const float g = n->g + n->state.GetCost(s->state);

        // Successors are always cells of the map, so the per-cell table finds the node
        // that the open or the closed list holds for the same cell.
        Node* existing = nodeOnListAt(s->state);
        if (existing && existing->g <= g) {
            freeNode(s);
            continue;
        }

        s->parent = n;
        s->g = g;
        s->h = s->state.GoalDistanceEstimate(goal_->state);
        s->f = s->g + s->h;

        if (existing && existing->list == List::open)
            open_.erase(existing);
        if (existing)
            freeNode(existing);
        pushOpen(s);
    }
    successorCount_ = 0;

    putOnClosed(n);
    return state_;
}

std::vector<int> AStarSearch::routeIndices() const
{
    std::vector<int> route;
    if (state_ != State::Succeeded)
        return route;
    std::size_t length = 0;
    for (Node* node = start_->child; node; node = node->child) {
        ++length;
        if (node == goal_)
            break;
    }
    route.reserve(length);
    for (Node* node = start_->child; node; node = node->child) {
        route.push_back(node->state.x + node->state.y * width_);
        if (node == goal_)
            break;
    }
    return route;
}

// The closed list is the nodes marked closed in the per-cell table; nothing walks it.
void AStarSearch::putOnClosed(Node* node)
{
    node->list = List::closed;
    if (isInMap(node->state))
        nodeOnListAt(node->state) = node;
}

void AStarSearch::pushOpen(Node* node)
{
    node->list = List::open;
    if (isInMap(node->state))
        nodeOnListAt(node->state) = node;
    open_.push(node);
}

AStarSearch::Node* AStarSearch::popOpen()
{
    Node* top = open_.pop();
    top->list = List::none;
    if (isInMap(top->state))
        nodeOnListAt(top->state) = nullptr;
    return top;
}

} // namespace Kelo
