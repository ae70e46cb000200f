#pragma once
// A tap as a finger would make it, at a point of the scene, for keys and buttons that press what
// the screen shows; it goes through the director's queue like any touch.

#include "engine/Geometry.h"

class DesktopTap {
public:
    static constexpr int touchId = 7; // an id of its own, so a held mouse button is not disturbed
    static void at(const engine::Vec2& point);
};
