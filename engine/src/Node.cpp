#include "engine/Node.h"

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Misuse.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
unsigned nextArrival = 0; // global insertion stamp for stable z order

std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& nodes)
{
    // The copy keeps iteration valid when children_ changes, and its references keep each node
    // alive until the walk ends.
    return std::vector<RefPtr<Node>>(nodes.begin(), nodes.end());
}

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
} // namespace

Node::Node() = default;

Node::~Node()
{
    for (Node* child : children_) {
        // A child may outlive this node through other references, so its parent pointer must not
        // be left dangling.
        child->parent_ = nullptr;
        child->release();
    }
    Director* director = Director::getInstance();
    // The three managers hold entries under this node's address, which must be gone before the
    // memory is reused.
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
}

Node* Node::create() { return createAutoreleased<Node>(); }

bool Node::init() { return true; }

// --- children

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0, child ? child->tag_ : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, int tag)
{
    // Checked before the tag is written, so a refused child stays unchanged.
    if (!canAdopt(child))
        return;
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (!canAdopt(child))
        return;
    child->name_ = name;
    insertChild(child, localZOrder);
}

bool Node::canAdopt(const Node* child) const
{
    // The null check must come first, as the next rule reads the child's parent.
    if (!Misuse::check(child != nullptr, "addChild with no child", "create the child before adding it"))
        return false;
    if (!Misuse::check(child->parent_ == nullptr, "addChild of a node that already has a parent",
                       "remove it from its parent first (removeFromParent), or add another node"))
        return false;
    bool ancestor = false;
    // The walk starts at this node itself, so adding a node to itself is caught along with adding
    // one of its ancestors. A cycle would make the recursive walks endless.
    for (const Node* node = this; node && !ancestor; node = node->parent_)
        ancestor = node == child;
    return Misuse::check(!ancestor, "addChild of a node under itself or its own descendant",
                         "a node cannot contain itself; add it under a node outside its own tree");
}

void Node::insertChild(Node* child, int localZOrder)
{
    // The parent's reference, given back in detachChild or in the destructor.
    child->retain();
    child->localZOrder_ = localZOrder;
    child->arrival_ = nextArrival++;
    child->parent_ = this;
    children_.push_back(child);
    childrenSorted_ = false;
    // 255 and white are the neutral values: a parent that does not cascade leaves the child with
    // its own opacity and colour.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // A child that joins a running parent catches up on the hooks it missed. If the parent's
    // transition is still going on, the child gets the second hook later, together with the
    // parent.
    if (running_) {
        child->onEnter();
        if (transitionFinished_)
            child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const
{
    // Goes through the sorted list, so among equal tags the child with the lowest z order wins,
    // and then the one placed earliest.
    for (Node* child : getChildren())
        if (child->tag_ == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : getChildren())
        if (child->name_ == name)
            return child;
    return nullptr;
}

const std::vector<Node*>& Node::getChildren() const
{
    // Sorting is put off until the list is read, so adding many children costs one sort. The list
    // can therefore be reordered by a const call.
    sortAllChildren();
    return children_;
}

void Node::sortAllChildren() const
{
    if (childrenSorted_)
        return;
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        // std::sort does not keep equal elements in order, so the arrival stamp decides: with the
        // same z order, stamp 3 comes before stamp 5.
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // Goes through the parent's removeChild, so that the parent drops its link and its reference;
    // a node without a parent is left alone.
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!Misuse::check(child != nullptr, "removeChild with no child", "remove a node this node holds"))
        return;
    if (!Misuse::check(child->parent_ == this, "removeChild of a node that is not a child",
                       "remove it from its own parent (removeFromParent), or ask getParent() first"))
        return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup)
{
    RefPtr<Node> keep(child); // the hooks below may drop other references
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end())
        return; // a hook already removed it
    children_.erase(it);
    child->parent_ = nullptr;
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // If a hook has already removed a later child, removeChild sees a different parent and skips
    // it.
    for (const RefPtr<Node>& child : snapshot(children_))
        removeChild(child.get(), cleanup);
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (!Misuse::check(child != nullptr && child->parent_ == this, "reorderChild of a node that is not a child",
                       "reorder a node this node holds, or set the node's own z order (setLocalZOrder)"))
        return;
    child->localZOrder_ = localZOrder;
    child->arrival_ = nextArrival++;
    childrenSorted_ = false;
}

void Node::setLocalZOrder(int z)
{
    // The parent has to know, because its list needs sorting again; without a parent the value is
    // simply stored.
    if (parent_)
        parent_->reorderChild(this, z);
    else
        localZOrder_ = z;
}

// --- geometry

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const
{
    // Turns the anchor's fractions into node units: (0.5, 0.5) on a 100 by 50 node gives (50, 25).
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }

void Node::setContentSize(const Size& size) { contentSize_ = size; }

Rect Node::getBoundingBox() const
{
    // The result is in the parent's coordinates and encloses the node's rectangle after scaling
    // and rotation.
    return getNodeToParentTransform().applyToRect(Rect(Vec2::ZERO, contentSize_));
}

void Node::setRotation(float degrees) { rotation_ = degrees; }

void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }

void Node::setScale(float scaleX, float scaleY)
{
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

// --- appearance

void Node::setVisible(bool visible) { visible_ = visible; }

void Node::setOpacity(std::uint8_t opacity)
{
    opacity_ = opacity;
    const bool inherit = parent_ && parent_->cascadeOpacity_;
    // Starts from the parent's displayed value, which already contains the share of the ancestors
    // above it.
    updateDisplayedOpacity(inherit ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    // Multiplied as int, so it cannot overflow, and rounded down: 200 under a parent at 128 gives
    // 100.
    displayedOpacity_ = static_cast<std::uint8_t>(opacity_ * parentOpacity / 255);
    // Without cascading the children do not depend on this value, so the walk stops here.
    if (cascadeOpacity_)
        for (Node* child : children_)
            child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (cascadeOpacity_ == enabled)
        return;
    cascadeOpacity_ = enabled;
    // Needed in both directions: switching off has to push the neutral 255 to the children, which
    // updateDisplayedOpacity would not do.
    updateCascadeOpacity();
}

void Node::updateCascadeOpacity()
{
    for (Node* child : children_)
        child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& color)
{
    color_ = color;
    const bool inherit = parent_ && parent_->cascadeColor_;
    updateDisplayedColor(inherit ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    // Each channel is scaled by the parent's, so white leaves the colour unchanged and black turns
    // it black.
    displayedColor_ = Color3B(static_cast<std::uint8_t>(color_.r * parentColor.r / 255),
                              static_cast<std::uint8_t>(color_.g * parentColor.g / 255),
                              static_cast<std::uint8_t>(color_.b * parentColor.b / 255));
    if (cascadeColor_)
        for (Node* child : children_)
            child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (cascadeColor_ == enabled)
        return;
    cascadeColor_ = enabled;
    // As with opacity, the children need a new value after switching off too, which here is white.
    updateCascadeColor();
}

void Node::updateCascadeColor()
{
    for (Node* child : children_)
        child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
}

// --- transforms

AffineTransform Node::getNodeToParentTransform() const
{
    // parent point = position + R(clockwise) · S · (point − anchor)
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = position_;
    // Adding the anchor offset cancels the one subtracted below, so an unscaled, unrotated node
    // has its lower left corner at position_. Rotation and scale still act about the anchor.
    if (ignoreAnchorPointForPosition_)
        position += anchor;
    const float radians = rotation_ * kDegreesToRadians;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    AffineTransform t;
    // With y pointing up, the minus sign in b makes positive angles turn clockwise: at 90 degrees
    // the point (1, 0) goes to (0, -1).
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    // Chosen so that the anchor lands exactly on position. A 100 by 50 node with a middle anchor,
    // scale 2 and position (200, 100) gets tx = 200 - 100 = 100 and ty = 100 - 50 = 50.
    t.tx = position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const
{
    // Starts with the node's own transform and then applies each ancestor's up to the root, so
    // this order matters.
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = t.concat(p->getNodeToParentTransform());
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // Makes the result relative to the anchor: the world position of the anchor itself converts to
    // (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    // The reverse of convertToNodeSpaceAR, so the anchor offset is added before the transform is
    // applied.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    // A null touch gives the origin.
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

// --- life cycle

void Node::onEnter()
{
    transitionFinished_ = false;
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this)
            child->onEnter();
    // Must be set before resume, which returns early for a node that is not running.
    running_ = true;
    // A node that was paused on purpose stays paused when it enters.
    if (!paused_)
        resume();
}

void Node::onEnterTransitionDidFinish()
{
    transitionFinished_ = true;
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this)
            child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this)
            child->onExitTransitionDidStart();
}

void Node::onExit()
{
    // pause sets paused_, but leaving the stage is not a pause requested by the caller. Restoring
    // the old value lets the next onEnter resume the node if it was active before.
    const bool wasPaused = paused_;
    pause();
    paused_ = wasPaused;
    running_ = false;
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this)
            child->onExit();
}

void Node::cleanup()
{
    // Ends actions and scheduled callbacks for this node and its descendants; event listeners are
    // not touched here.
    stopAllActions();
    unscheduleAllCallbacks();
    for (const RefPtr<Node>& child : snapshot(children_))
        child->cleanup();
}

void Node::pause()
{
    // Set even while the node is off stage, so that onEnter knows not to resume it.
    paused_ = true;
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    paused_ = false;
    if (!running_)
        return; // onEnter resumes it
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- actions

Action* Node::runAction(Action* action)
{
    getActionManager()->addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return getActionManager()->getNumberOfRunningActionsInTarget(this); }

// --- scheduling

void Node::schedule(const ScheduleCallback& callback, const std::string& key)
{
    schedule(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const ScheduleCallback& callback, float interval, const std::string& key)
{
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const ScheduleCallback& callback, float interval, unsigned repeat, float delay, const std::string& key)
{
    // The paused flag follows the same rule as in runAction, so callbacks may be scheduled before
    // the node enters the stage.
    getScheduler()->schedule(callback, this, interval, repeat, delay, !running_ || paused_, key);
}

void Node::scheduleOnce(const ScheduleCallback& callback, float delay, const std::string& key)
{
    // A repeat count of 0 means no further calls after the first, so the callback runs once when
    // the delay is over.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks()
{
    getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::scheduleUpdate()
{
    // The lambda captures this node without retaining it; the destructor's unscheduleAllForTarget
    // keeps it from being called afterwards.
    getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, 0, !running_ || paused_);
}

void Node::unscheduleUpdate()
{
    getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

// Looked up through the director on each call, so the node does not store a pointer to the
// scheduler.
Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

} // namespace engine
