#pragma once
// Screen measures and the font shared by the stage's pieces and the story scenes.

#include "engine/Director.h"

namespace Kelo {

class StageLayout {
public:
    static constexpr const char* fontFile = "fonts/MisakiGothic.ttf"; // every caption and message
    // The clear font, the pictures' own: the credits' Latin names (Misaki's four-dot-wide capitals
    // cannot tell M, N, W and K apart) and the numbers of gold and prices (Misaki slashes its
    // zero), so that every number in the game has one style and a zero that reads as zero.
    static constexpr const char* clearFontFile = "fonts/DotGothic16.ttf";

    static engine::Size visibleSize() { return engine::Director::getInstance()->getVisibleSize(); }

    // The band for icon ads at the top of the tall layout; content moves down by it.
    static float extraBand() { return engine::Director::getInstance()->getWinSize().height > 480.0f ? 64.0f : 0.0f; }
};

} // namespace Kelo
