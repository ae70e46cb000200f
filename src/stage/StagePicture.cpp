#include "stage/StagePicture.h"

#include "engine/AssetReport.h"
#include "engine/LayerColor.h"
#include "stage/SpriteCacheCenter.h"

#include <initializer_list>
#include <string>

namespace Kelo {

namespace {

// Each "%d" of the pattern takes the next number. A floor names every tile, object and
// picture it shows this way, and printf's machinery costs more than the names' parts.
std::string fill(const char* pattern, std::initializer_list<int> numbers)
{
    std::string text;
    const int* next = numbers.begin();
    for (const char* c = pattern; *c; ++c) {
        if (c[0] == '%' && c[1] == 'd' && next != numbers.end()) {
            text += std::to_string(*next++);
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}

} // namespace

engine::Sprite* StagePicture::placeholder(engine::Size size)
{
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setContentSize(size);
    engine::LayerColor* fill = engine::LayerColor::create(engine::Color4B(255, 0, 255, 255), size.width, size.height);
    sprite->addChild(fill);
    // The colour is a child node, so without cascading a fade run on the sprite would leave the
    // square fully opaque.
    sprite->setCascadeOpacityEnabled(true);
    return sprite;
}

engine::Sprite* StagePicture::fromFile(const std::string& file, engine::Size placeholderSize)
{
    if (engine::Sprite* sprite = engine::Sprite::create(file))
        return sprite;
    engine::AssetReport::missing(file);
    return placeholder(placeholderSize);
}

engine::SpriteFrame* StagePicture::frame(const std::string& frameName)
{
    engine::SpriteFrame* found = SpriteCacheCenter::getInstance()->getSpriteFrameWithName(frameName);
    if (!found)
        engine::AssetReport::missing(frameName);
    return found;
}

engine::Sprite* StagePicture::fromFrame(const std::string& frameName, engine::Size placeholderSize)
{
    // frame() has already reported an absent name, so no second report is made here.
    if (engine::SpriteFrame* found = frame(frameName))
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(found))
            return sprite;
    return placeholder(placeholderSize);
}

engine::MenuItem* StagePicture::button(const std::string& offFile, const std::string& onFile,
                                       const engine::MenuItem::Callback& callback, engine::Size placeholderSize)
{
    if (engine::MenuItem* item = engine::MenuItemImage::create(offFile, onFile, callback))
        return item;
    engine::AssetReport::missing(offFile);
    // The two states get a placeholder each, since a node can have only one parent.
    return engine::MenuItemSprite::create(placeholder(placeholderSize), placeholder(placeholderSize), callback);
}

std::string StagePicture::personFrame(int objectId, int facing, int step)
{
    return format("object_%d_%d_%d.png", objectId, facing, step);
}

std::string StagePicture::format(const char* pattern, int a)
{
    return fill(pattern, {a});
}

std::string StagePicture::format(const char* pattern, int a, int b)
{
    return fill(pattern, {a, b});
}

std::string StagePicture::format(const char* pattern, int a, int b, int c)
{
    return fill(pattern, {a, b, c});
}

} // namespace Kelo
