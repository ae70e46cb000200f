#pragma once
// The strip of carried items near the bottom: scrolls sideways, selects by a first tap
// and asks for an item's detail by a second. An item is selected exactly when its
// sprite is fully opaque; a frame round it shows the choice at once, and the others stand
// at half opacity on the strip's light ground. The strip does not listen for touches
// itself: the stage passes it those that begin inside its bounding box.

#include "engine/Layer.h"

#include <vector>

namespace Kelo {

class StageItemListDelegate;

class StageItemList : public engine::Layer {
public:
    static constexpr int tagBg = 1;
    static constexpr int tagCliper = 2;
    static constexpr int tagScroll = 10;
    static constexpr int tagItemSpriteStartFrom = 1000;
    static constexpr int tagSelectionFrame = 1; // a child of the selected item's sprite
    static constexpr float itemWidth = 32.0f;
    static constexpr float selectedOpacity = 255.0f;
    static constexpr float deselectOpacity = 128.0f;

    StageItemListDelegate* delegate = nullptr; // not owned; set by the stage

    static StageItemList* create();
    bool init() override;

    void addItem(int itemId);
    void removeItem(int itemId); // the first one held; refreshes even when none is
    void refresh();              // rebuilds the sprites, scrolls back, clears the selection
    void toggle(int itemId);     // selects, or asks for the detail of the selected item
    void deselectAll();
    int getSelectedItemId() const;              // -1 when none
    std::vector<int> getItemIds() const;        // in strip order
    engine::Rect getContentBoundingBox() const; // the strip's area on screen
    float getContentHeight() const;

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

private:
    engine::Node* scrollLayer() const;
    engine::Node* itemSpriteAt(engine::Vec2 scenePoint) const; // first sprite under the point
    engine::Node* itemSprite(int itemId) const;

    std::vector<int> items_;
    engine::Vec2 lastTouchPoint_;
    int touchedItemId_ = 0;
};

} // namespace Kelo
