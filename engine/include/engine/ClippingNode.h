#pragma once
// A node whose children are drawn only inside its stencil.
//
// The stencil is a node (usually a DrawNode with one rectangle) in this node's
// space; its shapes' bounding box is the clipping rectangle.

#include "engine/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create(); // no stencil: nothing is clipped
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    void setStencil(Node* stencil); // retains stencil
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted); // true: children draw only outside the stencil
    bool isInverted() const { return inverted_; }
    bool hasClippingRect() const;        // true when a stencil gives a rectangle
    Rect getClippingRect() const;        // the stencil's rectangle in this node's space
    Rect getClippingRectInWorld() const; // the same in scene space

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

public:
    ClippingNode() = default;

protected:
    ~ClippingNode() override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
};

} // namespace engine
