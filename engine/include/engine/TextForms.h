#pragma once
// Reads points, sizes and rectangles written as text in property lists ("{x,y}", "{w,h}",
// "{{x,y},{w,h}}"). Malformed text yields zero values.

#include <string>

#include "engine/Geometry.h"

namespace engine {

Vec2 pointFromString(const std::string& text); // "{x,y}" as a point
Size sizeFromString(const std::string& text);  // "{w,h}" as a size
Rect rectFromString(const std::string& text);  // "{{x,y},{w,h}}" as a rectangle

} // namespace engine
