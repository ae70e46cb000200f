#pragma once
// The music fades of the story scenes: each step lowers the music's volume a little; the
// step that reaches silence stops the music and puts the volume back to the usual 0.5 for
// whatever plays next.

namespace Kelo {

class StoryMusic {
public:
    static constexpr float usualVolume = 0.5f;

    static bool fadeStep(float by); // true when the music has stopped
};

} // namespace Kelo
