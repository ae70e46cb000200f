#pragma once
// Finds what a script names on the screen: the front-most shown node that displays a picture
// (a file or a sheet frame; a button by its normal picture) or a text (a label or a text
// button), and where on the screen its centre is.

#include "engine/Geometry.h"

#include <string>

namespace engine {
class Node;
}

class RunnerFinder {
public:
    static engine::Node* picture(const std::string& name); // nullptr when nothing shown shows it
    static engine::Node* text(const std::string& text);
    static engine::Vec2 centre(const engine::Node* node);     // the middle of its content, in scene points
    static std::string pictureName(const engine::Node* node); // the file a sprite shows ("" for a sheet frame or no sprite)
};
