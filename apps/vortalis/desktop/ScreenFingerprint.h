#pragma once
// A short summary of everything that decides what a scene looks like: every visible node's place
// on the screen, size, opacity and colour, the picture a sprite shows, a label's text. Two equal
// fingerprints draw the same picture, so the window presents a frame only when the fingerprint
// moves (an animation switching its picture, a node moving), not on every step an action runs.

#include <cstdint>

namespace engine {
class Node;
class Scene;
} // namespace engine

class ScreenFingerprint {
public:
    static std::uint64_t of(engine::Scene* scene);
    bool changed(engine::Scene* scene); // true when scene differs from the last one asked about

private:
    std::uint64_t last_ = 0;
    bool known_ = false;
};
