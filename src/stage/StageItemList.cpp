#include "stage/StageItemList.h"

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "stage/StageItemListDelegate.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include <algorithm>

namespace Kelo {

namespace {

const engine::Size backgroundPlaceholder(320.0f, 48.0f);

bool isSelected(const engine::Node* sprite)
{
    // The constant gets the same cast to a byte as when the opacity is set, so an exact comparison
    // works.
    return sprite->getOpacity() == static_cast<std::uint8_t>(StageItemList::selectedOpacity);
}

// The item a sprite of the strip shows, from its tag.
int itemIdOf(const engine::Node* sprite)
{
    // Undoes the offset added in refresh: tag 1007 is item 7.
    return sprite->getTag() - StageItemList::tagItemSpriteStartFrom;
}

} // namespace

StageItemList* StageItemList::create()
{
    return engine::createAutoreleased<StageItemList>();
}

bool StageItemList::init()
{
    if (!engine::Layer::init())
        return false;

    const engine::Size visible = StageLayout::visibleSize();

    engine::Sprite* background = StagePicture::fromFile("stage_itemlist_bg.png", backgroundPlaceholder);
    background->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    background->setPosition(visible.width * 0.5f, 50.0f);
    const float height = background->getContentSize().height;

    engine::DrawNode* stencil = engine::DrawNode::create();
    // The stencil marks the area in which items show, the full visible width by the background's
    // height; its colour is not drawn.
    stencil->drawSolidRect(engine::Vec2(0.0f, 0.0f), engine::Vec2(visible.width, height),
                           engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    engine::ClippingNode* cliper = engine::ClippingNode::create(stencil);
    cliper->setInverted(false);
    // Sharing the background's anchor, position and size puts the clipper's origin at the
    // background's lower left corner, so y 0 inside it is y 50 in this layer.
    cliper->setAnchorPoint(background->getAnchorPoint());
    cliper->setPosition(background->getPosition());
    cliper->setContentSize(background->getContentSize());

    engine::Layer* scroll = engine::Layer::create();
    scroll->setIgnoreAnchorPointForPosition(false);
    scroll->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    scroll->setPosition(0.0f, 0.0f);
    // The width starts at zero because nothing is held yet. The height is set for good here:
    // refresh reads it back to centre the sprites.
    scroll->setContentSize(engine::Size(0.0f, height));
    cliper->addChild(scroll, 0, tagScroll);

    addChild(background, 200, tagBg);
    addChild(cliper, 500, tagCliper);
    return true;
}

engine::Node* StageItemList::scrollLayer() const
{
    return getChildByTag(tagCliper)->getChildByTag(tagScroll);
}

void StageItemList::addItem(int itemId)
{
    // Ids are not checked for duplicates, so an id added twice gets two places in the strip.
    items_.push_back(itemId);
    refresh();
}

void StageItemList::removeItem(int itemId)
{
    auto held = std::find(items_.begin(), items_.end(), itemId);
    // Erases one entry at most: removing 3 from 3, 5, 3 leaves 5, 3.
    if (held != items_.end())
        items_.erase(held);
    refresh();
}

void StageItemList::refresh()
{
    engine::Node* scroll = scrollLayer();
    scroll->removeAllChildren();
    const float height = scroll->getContentSize().height;
    for (std::size_t k = 0; k < items_.size(); ++k) {
        const int itemId = items_[k];
        engine::Sprite* sprite = StagePicture::fromFrame(StagePicture::format("item_%d.png", itemId),
                                                         engine::Size(itemWidth, itemWidth));
        sprite->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        // Slot k starts at k * 32, and the sprite is centred vertically: a height of 48 and a
        // sprite of 32 give y 8.
        sprite->setPosition(static_cast<float>(k) * itemWidth, (height - sprite->getContentSize().height) * 0.5f);
        scroll->addChild(sprite, 0, tagItemSpriteStartFrom + itemId);
    }
    // The width follows the number of items, 12 of them making 384; onTouchesMoved compares it
    // with the screen to decide whether the strip can scroll.
    scroll->setContentSize(engine::Size(static_cast<float>(items_.size()) * itemWidth, height));
    scroll->setPosition(0.0f, 0.0f);
    // New sprites start out opaque, which here means selected, so without this call every item
    // would count as selected.
    deselectAll();
}

void StageItemList::deselectAll()
{
    for (engine::Node* sprite : scrollLayer()->getChildren()) {
        sprite->setOpacity(static_cast<std::uint8_t>(deselectOpacity));
        sprite->removeChildByTag(tagSelectionFrame);
    }
}

engine::Node* StageItemList::itemSprite(int itemId) const
{
    return scrollLayer()->getChildByTag(tagItemSpriteStartFrom + itemId);
}

void StageItemList::toggle(int itemId)
{
    engine::Node* sprite = itemSprite(itemId);
    if (!sprite)
        return;
    if (!isSelected(sprite)) {
        deselectAll();
        sprite->setOpacity(static_cast<std::uint8_t>(selectedOpacity));
        engine::Sprite* frame = StagePicture::fromFile("stage_itemlist_selection.png", engine::Size(itemWidth, itemWidth));
        frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        frame->setPosition(sprite->getContentSize().width * 0.5f, sprite->getContentSize().height * 0.5f);
        sprite->addChild(frame, 1, tagSelectionFrame);
        return;
    }
    if (delegate)
        delegate->showItemDetail(itemId);
    deselectAll();
}

int StageItemList::getSelectedItemId() const
{
    for (engine::Node* sprite : scrollLayer()->getChildren())
        if (isSelected(sprite))
            return itemIdOf(sprite);
    return -1;
}

std::vector<int> StageItemList::getItemIds() const
{
    std::vector<int> ids;
    // All sprites have the same depth, so the children stay in the order in which refresh added
    // them.
    for (engine::Node* sprite : scrollLayer()->getChildren())
        ids.push_back(itemIdOf(sprite));
    return ids;
}

engine::Rect StageItemList::getContentBoundingBox() const
{
    const engine::Node* background = getChildByTag(tagBg);
    const engine::Size size = background->getContentSize();
    // The background is anchored at its bottom centre, so only x needs shifting: 320 wide at x 160
    // starts at 0.
    return engine::Rect(background->getPositionX() - size.width * 0.5f, background->getPositionY(),
                        size.width, size.height);
}

float StageItemList::getContentHeight() const
{
    const engine::Node* background = getChildByTag(tagBg);
    return background ? background->getContentSize().height : 0.0f;
}

engine::Node* StageItemList::itemSpriteAt(engine::Vec2 scenePoint) const
{
    const engine::Node* scroll = scrollLayer();
    // Turns the point into the scroll layer's coordinates, in which the sprites' boxes are given.
    // With the layer scrolled to -64, a tap at x 10 becomes 74 and falls in the third slot, 64 to
    // 96.
    const engine::Vec2 local(scenePoint.x - scroll->getPositionX(),
                             scenePoint.y - getChildByTag(tagCliper)->getPositionY());
    for (engine::Node* sprite : scroll->getChildren())
        if (sprite->getBoundingBox().containsPoint(local))
            return sprite;
    return nullptr;
}

void StageItemList::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    if (touches.empty())
        return;
    lastTouchPoint_ = touches.front()->getLocation();
    if (engine::Node* sprite = itemSpriteAt(lastTouchPoint_))
        touchedItemId_ = itemIdOf(sprite);
}

void StageItemList::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    engine::Node* scroll = scrollLayer();
    const float width = scroll->getContentSize().width;
    const float visibleWidth = StageLayout::visibleSize().width;
    // A strip no wider than the screen stays put: ten items make 320 and do not scroll on a screen
    // 320 wide.
    if (touches.empty() || touchedItemId_ < 0 || width <= visibleWidth)
        return;
    const engine::Vec2 point = touches.front()->getLocation();
    const float x = scroll->getPositionX() + (point.x - lastTouchPoint_.x);
    // Keeps the strip from leaving a gap at either end: 384 of items on a 320 screen may move
    // between -64 and 0.
    scroll->setPositionX(std::max(-(width - visibleWidth), std::min(0.0f, x)));
    // Updated even when the strip is held at an end, so dragging back moves it at once.
    lastTouchPoint_ = point;
}

void StageItemList::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*)
{
    const int touched = touchedItemId_;
    // Reset before any return, so a finished touch leaves no item behind; the comparison below
    // uses the copy.
    touchedItemId_ = -1;
    if (touches.empty())
        return;
    engine::Node* sprite = itemSpriteAt(touches.front()->getLocation());
    // Lifting the finger over another item or over none changes nothing.
    if (sprite && itemIdOf(sprite) == touched)
        toggle(touched);
}

void StageItemList::onTouchesCancelled(const std::vector<engine::Touch*>&, engine::Event*)
{
    // A cancelled touch is dropped without a toggle, and the selection stays as it was.
    touchedItemId_ = -1;
}

} // namespace Kelo
