/*
 * Holds a stencil node and works out the rectangle it clips to, in this node's space or in the
 * world's. The stencil is owned but is not a child, so each enter and exit call is passed to it
 * here, and setStencil() catches up when the stencil changes on a running node.
 */
#include "engine/ClippingNode.h"

#include "engine/DrawNode.h"

namespace engine {

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

ClippingNode::~ClippingNode() = default;

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil)
{
    setStencil(stencil);
    return Node::init();
}

void ClippingNode::setStencil(Node* stencil)
{
    // Setting the same stencil again must not make it exit and re-enter.
    if (stencil == stencil_.get())
        return;
    // The stencil is not a child, so it follows this node's life cycle by hand.
    if (stencil_ && isRunning())
        stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning())
        stencil_->onEnter();
}

void ClippingNode::setInverted(bool inverted) { inverted_ = inverted; }

bool ClippingNode::hasClippingRect() const { return stencil_ != nullptr; }

// Without a stencil the result is an empty rectangle; hasClippingRect() tells that apart from a
// stencil of no size. The inverted flag does not affect the result.
Rect ClippingNode::getClippingRect() const
{
    if (!stencil_)
        return Rect::ZERO;
    const auto* shapes = dynamic_cast<const DrawNode*>(stencil_.get());
    // A DrawNode is measured by its drawn shapes, other nodes by their content size.
    const Rect local = shapes ? shapes->getShapesBoundingBox() : Rect(Vec2::ZERO, stencil_->getContentSize());
    return stencil_->getNodeToParentTransform().applyToRect(local);
}

Rect ClippingNode::getClippingRectInWorld() const { return getNodeToWorldTransform().applyToRect(getClippingRect()); }

void ClippingNode::onEnter()
{
    Node::onEnter();
    if (stencil_)
        stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (stencil_)
        stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart()
{
    if (stencil_)
        stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    // The stencil leaves before this node, the reverse of entering.
    if (stencil_)
        stencil_->onExit();
    Node::onExit();
}

} // namespace engine
