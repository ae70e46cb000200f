/*
 * Creates a batch node that holds one texture and a capacity, fetching the texture from the shared
 * cache when a file name is given.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileName, std::size_t capacity)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, std::size_t capacity)
{
    // A null texture needs no check here because initWithTexture refuses it.
    auto* batch = new SpriteBatchNode();
    return autoreleasedIf(batch, batch->initWithTexture(texture, capacity));
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, std::size_t capacity)
{
    if (!texture || !Node::init())
        return false;
    texture_ = texture;
    capacity_ = capacity;
    return true;
}

} // namespace engine
