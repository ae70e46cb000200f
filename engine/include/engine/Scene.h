#pragma once
// The root of a tree the director runs; it covers the whole visible area.

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create(); // an empty scene as large as the window
    bool init() override;

public:
    Scene();
};

} // namespace engine
