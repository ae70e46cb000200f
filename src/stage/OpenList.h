#pragma once
// The open list of the route search: a binary heap of node pointers in one flat array, the
// smallest f on top. Equal f values leave in one fixed order whatever standard library builds
// the game: the hole left by the top moves down to the right child unless the left one is
// strictly smaller, and a node moves up only past a strictly greater f. The standard heap
// functions leave that choice to the library, and the libraries choose differently, which
// would make equally short routes differ between the desktop and a device.

#include <cstddef>
#include <vector>

namespace Kelo {

template <class NodePointer>
class OpenList {
public:
    explicit OpenList(std::size_t capacity) { items_.reserve(capacity); }

    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }

    // The caller never holds more nodes than the capacity, so the array never grows.
    void push(NodePointer node)
    {
        items_.push_back(node);
        siftUp(items_.size() - 1, 0, node);
    }

    // Takes the node with the smallest f off the heap.
    NodePointer pop()
    {
        NodePointer top = items_.front();
        const std::size_t last = items_.size() - 1;
        if (last > 0) {
            NodePointer moved = items_[last];
            items_[last] = top;
            siftDown(0, last, moved);
        }
        items_.pop_back();
        return top;
    }

    // Removes node, keeps the others in their array order and makes them a heap again.
    void erase(NodePointer node)
    {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] != node)
                continue;
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            rebuild();
            return;
        }
    }

private:
    static bool leavesAfter(NodePointer a, NodePointer b) { return a->f > b->f; }

    // Moves value up from hole toward top past every parent with a strictly greater f.
    void siftUp(std::size_t hole, std::size_t top, NodePointer value)
    {
        while (hole > top) {
            const std::size_t parent = (hole - 1) / 2;
            if (!leavesAfter(items_[parent], value))
                break;
            items_[hole] = items_[parent];
            hole = parent;
        }
        items_[hole] = value;
    }

    // Walks the hole at `hole` down to a leaf of the first `length` items, always into the
    // smaller child (the right one on a tie), then lets value rise from there.
    void siftDown(std::size_t hole, std::size_t length, NodePointer value)
    {
        const std::size_t top = hole;
        std::size_t child = hole;
        while (child < (length - 1) / 2) {
            child = 2 * (child + 1);
            if (leavesAfter(items_[child], items_[child - 1]))
                --child;
            items_[hole] = items_[child];
            hole = child;
        }
        if ((length & 1) == 0 && child == (length - 2) / 2) {
            child = 2 * (child + 1);
            items_[hole] = items_[child - 1];
            hole = child - 1;
        }
        siftUp(hole, top, value);
    }

    void rebuild()
    {
        const std::size_t length = items_.size();
        if (length < 2)
            return;
        for (std::size_t parent = (length - 2) / 2 + 1; parent-- > 0;)
            siftDown(parent, length, items_[parent]);
    }

    std::vector<NodePointer> items_;
};

} // namespace Kelo
