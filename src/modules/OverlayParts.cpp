/*
 * Builds the pieces the overlays share: the dark backdrop, the close and text buttons, and the
 * pictures, which come from StagePicture along with a placeholder size. The two placing helpers
 * belong together: placeUnder() relies on the top anchor that hang() gives a picture.
 */
#include "modules/OverlayParts.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

namespace Kelo {

namespace {

const engine::Size placeholderPicture(200, 200);
const engine::Size placeholderFrame(32, 32);
const engine::Size placeholderButton(64, 32);

} // namespace

engine::LayerColor* OverlayParts::backdrop()
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // An alpha of 128 out of 255 lets about half of the stage's brightness through.
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), visible.width, visible.height);
    layer->setPosition(0, 0);
    return layer;
}

void OverlayParts::coverScreen(engine::Layer* overlay)
{
    overlay->setIgnoreAnchorPointForPosition(false);
    overlay->setAnchorPoint(engine::Vec2(0, 0));
    overlay->setPosition(0, 0);
    overlay->setContentSize(engine::Director::getInstance()->getVisibleSize());
    // At z 200 the backdrop lies below the pictures and menus, which the image overlays add at
    // 500.
    overlay->addChild(backdrop(), 200);
}

engine::MenuItem* OverlayParts::closeButton(const engine::MenuItem::Callback& callback, engine::Vec2 anchor, float y)
{
    engine::MenuItem* button = StagePicture::button("event_accessible_image_button_close_off.png",
                                                    "event_accessible_image_button_close_on.png", callback,
                                                    placeholderButton);
    button->setAnchorPoint(anchor);
    button->setPosition(engine::Director::getInstance()->getVisibleSize().width * 0.5f, y);
    return button;
}

engine::MenuItem* OverlayParts::textButton(const std::string& text, float size, const engine::MenuItem::Callback& callback)
{
    return engine::MenuItemLabel::create(engine::Label::createWithTTF(text, StageLayout::fontFile, size), callback);
}

engine::Sprite* OverlayParts::picture(const std::string& file)
{
    return StagePicture::fromFile(file, placeholderPicture);
}

engine::Sprite* OverlayParts::frameSprite(const std::string& frameName)
{
    return StagePicture::fromFrame(frameName, placeholderFrame);
}

void OverlayParts::showFrame(engine::Sprite* sprite, const std::string& frameName)
{
    // A name without a frame leaves the sprite with the frame it had.
    if (engine::SpriteFrame* frame = StagePicture::frame(frameName))
        sprite->setSpriteFrame(frame);
}

void OverlayParts::hang(engine::Node* picture, engine::Vec2 top)
{
    picture->setAnchorPoint(engine::Vec2(0.5f, 1));
    picture->setPosition(top);
}

void OverlayParts::placeUnder(engine::Node* node, const engine::Node* picture)
{
    // A picture hung at height 400 and 150 tall puts the node at 250, while its x stays as it was.
    // This holds for a picture anchored at its top; with another anchor the result would not be
    // its lower edge.
    node->setPosition(node->getPositionX(), picture->getPositionY() - picture->getContentSize().height);
}

} // namespace Kelo
