#pragma once
// A node over one texture whose children are sprites of that texture, drawn together.
// Children are meant to be sprites of that texture; other nodes are kept and drawn as usual.

#include "engine/Node.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class SpriteBatchNode : public Node {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 29;

    static SpriteBatchNode* create(const std::string& fileName, std::size_t capacity = DEFAULT_CAPACITY); // nullptr when the file is missing
    static SpriteBatchNode* createWithTexture(Texture2D* texture, std::size_t capacity = DEFAULT_CAPACITY);
    bool initWithTexture(Texture2D* texture, std::size_t capacity);

    Texture2D* getTexture() const { return texture_.get(); }
    std::size_t getCapacity() const { return capacity_; } // the room asked for (children may exceed it)

public:
    SpriteBatchNode() = default;

private:
    RefPtr<Texture2D> texture_;
    std::size_t capacity_ = DEFAULT_CAPACITY;
};

} // namespace engine
