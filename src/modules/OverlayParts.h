#pragma once
// Pieces the overlays share: the dimming backdrop, the close button, text buttons,
// and pictures and frames that stand in visibly for a missing asset.

#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {
class Layer;
class LayerColor;
class Node;
}

namespace Kelo {

class OverlayParts {
public:
    static constexpr float openDelay = 0.01f; // from show to taking touches

    // Translucent black over the visible size, dimming the stage under the overlay.
    static engine::LayerColor* backdrop();
    // Lays an overlay over the visible size from the bottom-left corner, on a backdrop.
    static void coverScreen(engine::Layer* overlay);
    // The close button's two pictures, anchored as asked, at (visible width × 0.5, y).
    static engine::MenuItem* closeButton(const engine::MenuItem::Callback& callback, engine::Vec2 anchor, float y);
    // A text button in the overlays' font.
    static engine::MenuItem* textButton(const std::string& text, float size, const engine::MenuItem::Callback& callback);
    static engine::Sprite* picture(const std::string& file); // a placeholder, reported, when missing
    static engine::Sprite* frameSprite(const std::string& frameName);
    static void showFrame(engine::Sprite* sprite, const std::string& frameName); // leaves a missing frame unshown, reported
    // Hangs a picture from its top centre at the given point.
    static void hang(engine::Node* picture, engine::Vec2 top);
    // Moves a node to just under a picture hanging from its top edge.
    static void placeUnder(engine::Node* node, const engine::Node* picture);
};

} // namespace Kelo
