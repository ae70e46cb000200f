#pragma once
// The music of each band of ten floors: the floor scene starts it, and the scripts play it
// again after a tune of their own.

namespace Kelo {

class FloorMusic {
public:
    // The tune of `floor`, or null for a number outside the floors 1 to 30.
    static constexpr const char* forFloor(int floor)
    {
        return floor >= 1 && floor <= 10    ? "bgm_30_21.mp3"
               : floor >= 11 && floor <= 20 ? "bgm_20_11.mp3"
               : floor >= 21 && floor <= 30 ? "bgm_10_1.mp3"
                                            : nullptr;
    }
};

} // namespace Kelo
