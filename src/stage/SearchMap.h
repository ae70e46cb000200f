#pragma once
// The map that the running route search reads: the caller's grid, named for the length of one
// search. Inline, so that the search's reads of it are inlined into the search step.

#include <cstddef>
#include <vector>

namespace Kelo {

class SearchMap {
public:
    // Names grid (width x height, row by row) as the map until release.
    static void use(const std::vector<int>& grid, int width, int height)
    {
        cells_ = grid.data();
        // A grid shorter than width x height (a truncated map file) reads as blocked beyond its end.
        cellCount_ = grid.size();
        width_ = width;
        height_ = height;
    }
    static void release() { use(empty_, 0, 0); }

    // The value at (x, y); 0 outside the map.
    static int at(int x, int y)
    {
        if (x < 0 || x >= width_ || y < 0 || y >= height_)
            return 0;
        const auto index = static_cast<std::size_t>(x + y * width_);
        return index < cellCount_ ? cells_[index] : 0;
    }

private:
    static inline const std::vector<int> empty_;
    static inline const int* cells_ = nullptr;
    static inline std::size_t cellCount_ = 0;
    static inline int width_ = 0;
    static inline int height_ = 0;
};

} // namespace Kelo
