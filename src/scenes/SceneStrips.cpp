/*
 * Adds the two background strips to a layer at a shared z of 1000, which puts them above scene
 * content with a lower z.
 */
#include "scenes/SceneStrips.h"

#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

namespace Kelo {

void SceneStrips::addIconStrip(engine::Node* layer)
{
    // Without the extra band there is no room reserved at the top, so the strip would cover the
    // scene's content.
    if (StageLayout::extraBand() == 0.0f)
        return;
    const engine::Size visible = StageLayout::visibleSize();
    engine::Sprite* strip = StagePicture::fromFile("shared_icon_bg.png", engine::Size(visible.width, 64.0f));
    strip->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    strip->setPosition(0.0f, visible.height);
    layer->addChild(strip, z);
}

void SceneStrips::addBannerStrip(engine::Node* layer)
{
    engine::Sprite* strip = StagePicture::fromFile("shared_banner_bg.png", engine::Size(StageLayout::visibleSize().width, 50.0f));
    strip->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    strip->setPosition(0.0f, 0.0f);
    layer->addChild(strip, z);
}

void SceneStrips::addBoth(engine::Node* layer)
{
    addIconStrip(layer);
    addBannerStrip(layer);
}

} // namespace Kelo
