/*
 * Looks up sprite frames and batch nodes by picture name. The const char* overloads do the work,
 * and the std::string and engine::String ones forward to them. Frames live in the engine's own
 * cache; batch nodes are kept here in names_ and nodes_, which grow together and are not emptied
 * by any method.
 */
#include "stage/SpriteCacheCenter.h"

#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"

namespace Kelo {

namespace {

// Gives the const char* overloads a real pointer even for a null object.
const char* text(const engine::String* name)
{
    return name ? name->getCString() : "";
}

} // namespace

// Defined here, where SpriteBatchNode is a complete type; the header only declares it, yet nodes_
// holds references to it.
SpriteCacheCenter::SpriteCacheCenter() = default;
SpriteCacheCenter::~SpriteCacheCenter() = default;

SpriteCacheCenter* SpriteCacheCenter::getInstance()
{
    // A local static is initialised once, on the first call. Nothing deletes the object, so its
    // nodes are not released at exit.
    static SpriteCacheCenter* instance = new SpriteCacheCenter();
    return instance;
}

void SpriteCacheCenter::registerPlist(const char* name)
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name ? name : "");
}

void SpriteCacheCenter::registerPlist(const std::string& name)
{
    registerPlist(name.c_str());
}

void SpriteCacheCenter::registerPlist(const engine::String* name)
{
    registerPlist(text(name));
}

engine::SpriteFrame* SpriteCacheCenter::getSpriteFrameWithName(const char* name)
{
    return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name ? name : "");
}

engine::SpriteFrame* SpriteCacheCenter::getSpriteFrameWithName(const std::string& name)
{
    return getSpriteFrameWithName(name.c_str());
}

engine::SpriteFrame* SpriteCacheCenter::getSpriteFrameWithName(const engine::String* name)
{
    return getSpriteFrameWithName(text(name));
}

engine::SpriteBatchNode* SpriteCacheCenter::getSpriteBatchNodeWithName(const char* name)
{
    // Building a std::string from a null pointer is undefined, hence the substitute.
    const std::string wanted = name ? name : "";
    // Scans from the front, so among several nodes for one picture the oldest wins. The caller
    // gets a plain pointer while nodes_ keeps its reference.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == wanted)
            return nodes_[i].get();
    return nullptr;
}

engine::SpriteBatchNode* SpriteCacheCenter::getSpriteBatchNodeWithName(const std::string& name)
{
    return getSpriteBatchNodeWithName(name.c_str());
}

engine::SpriteBatchNode* SpriteCacheCenter::getSpriteBatchNodeWithName(const engine::String* name)
{
    return getSpriteBatchNodeWithName(text(name));
}

// A picture that cannot be loaded registers nothing (the engine reports it once), so a later
// call tries again and the lists never hold an empty node.
engine::SpriteBatchNode* SpriteCacheCenter::createSpriteBatchNodeWithName(const char* name)
{
    const std::string picture = name ? name : "";
    if (engine::SpriteBatchNode* node = engine::SpriteBatchNode::create(picture, batchCapacity)) {
        // Both lists must grow in the same step, or names would pair with the wrong nodes.
        names_.push_back(picture);
        nodes_.emplace_back(node);
    }
    // Looks the name up instead of returning the new node: after two calls for one picture both
    // lists hold two entries, and both calls returned the first node. If loading fails, an earlier
    // node is still found.
    return getSpriteBatchNodeWithName(picture);
}

engine::SpriteBatchNode* SpriteCacheCenter::createSpriteBatchNodeWithName(const std::string& name)
{
    return createSpriteBatchNodeWithName(name.c_str());
}

engine::SpriteBatchNode* SpriteCacheCenter::createSpriteBatchNodeWithName(const engine::String* name)
{
    return createSpriteBatchNodeWithName(text(name));
}

// Looking first keeps repeated requests for a loaded picture at one node; a picture that failed is
// tried again on each call.
engine::SpriteBatchNode* SpriteCacheCenter::getOrCreateSpriteBatchNodeWithName(const char* name)
{
    if (engine::SpriteBatchNode* node = getSpriteBatchNodeWithName(name))
        return node;
    return createSpriteBatchNodeWithName(name);
}

engine::SpriteBatchNode* SpriteCacheCenter::getOrCreateSpriteBatchNodeWithName(const std::string& name)
{
    return getOrCreateSpriteBatchNodeWithName(name.c_str());
}

} // namespace Kelo
