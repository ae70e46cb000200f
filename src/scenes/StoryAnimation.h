#pragma once
// Frame animations of the story scenes: people walking on the spot, frames from the sheets
// and pictures from files shown in turn.

#include "engine/ActionInterval.h"
#include "engine/Animation.h"

#include <string>
#include <vector>

namespace Kelo {

class StoryAnimation {
public:
    // Frames 1, 2, 1, 3 of a person's facing (StagePicture::personFrame).
    static engine::Animation* walking(int objectId, int facing, float frameSeconds);
    static engine::ActionInterval* walkForever(int objectId, int facing, float frameSeconds);
    // Sheet frames by name, `frameSeconds` each; a missing frame is reported and left out.
    static engine::Animation* frames(const std::vector<std::string>& names, float frameSeconds);
    // Whole pictures by file name, `frameSeconds` each.
    static engine::Animation* pictures(const std::vector<std::string>& files, float frameSeconds);
    static engine::ActionInterval* forever(engine::Animation* animation);
};

} // namespace Kelo
