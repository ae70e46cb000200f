#pragma once
// A layer filled with one colour; its colour and opacity are the node's.

#include "engine/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();                     // transparent black, window-sized
    static LayerColor* create(const Color4B& color); // window-sized
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    Color4B getFillColor() const; // displayed colour and opacity together

public:
    LayerColor() = default;
};

} // namespace engine
