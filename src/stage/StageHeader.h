#pragma once
// The bar above the field: the player's gold and the hint, ad wall, how-to-play and home buttons.

#include "engine/Layer.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
}

namespace Kelo {

class StageHeaderDelegate;

class StageHeader : public engine::Layer {
public:
    static constexpr int tagBg = 1;
    static constexpr int tagLabel = 2;
    static constexpr int tagMenu = 3;
    static constexpr int tagHint = 10;
    static constexpr int tagWall = 11;
    static constexpr int tagInstruction = 12;
    static constexpr int tagHome = 13;

    StageHeaderDelegate* delegate = nullptr; // not owned; set by the stage

    static StageHeader* create();
    bool init() override;

    void showGold(int gold);           // the gold label shows `gold`
    void setMenuEnabled(bool enabled); // all four buttons
    void setHintEnabled(bool enabled); // shows and enables, or hides and disables, the hint button
    float getContentHeight() const;    // the background's height

private:
    engine::Menu* menu() const;
    engine::MenuItem* hintButton() const;
};

} // namespace Kelo
