#pragma once
// The one place through which the game reaches its pictures by name: sprite sheets
// registered into the engine's frame cache, and one batch node per picture file that
// stays loaded for the life of the process. Every operation takes a C string, a
// std::string or (except getOrCreate…) an engine string object alike.

#include "engine/Ref.h"

#include <string>
#include <vector>

namespace engine {
class SpriteFrame;
class SpriteBatchNode;
class String;
}

namespace Kelo {

class SpriteCacheCenter {
public:
    static SpriteCacheCenter* getInstance(); // created on first use, never destroyed

    void registerPlist(const char* name); // adds the frames of sheet `name` to the frame cache
    void registerPlist(const std::string& name);
    void registerPlist(const engine::String* name);

    engine::SpriteFrame* getSpriteFrameWithName(const char* name); // nullptr when no sheet defines it
    engine::SpriteFrame* getSpriteFrameWithName(const std::string& name);
    engine::SpriteFrame* getSpriteFrameWithName(const engine::String* name);

    engine::SpriteBatchNode* getSpriteBatchNodeWithName(const char* name); // first node registered for the picture
    engine::SpriteBatchNode* getSpriteBatchNodeWithName(const std::string& name);
    engine::SpriteBatchNode* getSpriteBatchNodeWithName(const engine::String* name);

    // Registers a new node for the picture (even when one exists), then returns the first one under that name.
    engine::SpriteBatchNode* createSpriteBatchNodeWithName(const char* name);
    engine::SpriteBatchNode* createSpriteBatchNodeWithName(const std::string& name);
    engine::SpriteBatchNode* createSpriteBatchNodeWithName(const engine::String* name);

    engine::SpriteBatchNode* getOrCreateSpriteBatchNodeWithName(const char* name); // the registered node, else a new one
    engine::SpriteBatchNode* getOrCreateSpriteBatchNodeWithName(const std::string& name);

    static constexpr int batchCapacity = 29;

private:
    SpriteCacheCenter();
    ~SpriteCacheCenter();

    // Index-aligned: nodes_[i] is the batch node of the picture names_[i].
    std::vector<std::string> names_;
    std::vector<engine::RefPtr<engine::SpriteBatchNode>> nodes_;
};

} // namespace Kelo
