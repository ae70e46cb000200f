#pragma once
// The node tree: every visible thing is a Node with children.
//
// Sections: construction · children · geometry · appearance · transforms ·
// life cycle · actions · scheduling.
//
// Children are kept in draw order: by local z, ties in the order they were added.
// A parent retains its children. The tree is never changed while it is walked:
// the engine walks copies, so callbacks may add or remove nodes freely.

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Scheduler;
class Touch;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    using ScheduleCallback = std::function<void(float dt)>;

    // --- construction
    static Node* create(); // an empty node, autoreleased
    virtual bool init();   // true when the node is ready

    // --- children
    virtual void addChild(Node* child);                                           // adds child at its own local z
    virtual void addChild(Node* child, int localZOrder);                          // adds child at z
    virtual void addChild(Node* child, int localZOrder, int tag);                 // adds child at z with tag
    virtual void addChild(Node* child, int localZOrder, const std::string& name); // adds child at z with name
    Node* getChildByTag(int tag) const;                                           // first child with tag, or nullptr
    Node* getChildByName(const std::string& name) const;                          // first child with name, or nullptr
    const std::vector<Node*>& getChildren() const;                                // children in draw order
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void removeFromParent();                                      // removes this node from its parent, with cleanup
    virtual void removeFromParentAndCleanup(bool cleanup);                // removes this node; cleanup stops its actions and schedules
    virtual void removeChild(Node* child, bool cleanup = true);           // removes child if it is one
    void removeChildByTag(int tag, bool cleanup = true);                  // removes the first child with tag
    void removeChildByName(const std::string& name, bool cleanup = true); // removes the first child with name
    virtual void removeAllChildren();                                     // removes every child, with cleanup
    virtual void removeAllChildrenWithCleanup(bool cleanup);              // removes every child
    virtual void reorderChild(Node* child, int localZOrder);              // moves child to z (it goes last among equals)
    void sortAllChildren() const;                                         // puts children in draw order (done lazily)

    // --- identity
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setLocalZOrder(int z); // z among siblings; re-sorts the parent's children
    int getLocalZOrder() const { return localZOrder_; }

    // --- geometry (in the parent's space, design points)
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor); // (0,0) bottom-left … (1,1) top-right of the content
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;               // anchor point times content size
    void setIgnoreAnchorPointForPosition(bool ignore); // true: the position places the bottom-left corner
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    Rect getBoundingBox() const;             // the content rectangle in the parent's space
    virtual void setRotation(float degrees); // clockwise
    float getRotation() const { return rotation_; }
    virtual void setScale(float scale); // both axes
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; } // the x scale (equal to y unless set apart)
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // --- appearance
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    virtual void setOpacity(std::uint8_t opacity); // 0 transparent … 255 opaque
    std::uint8_t getOpacity() const { return opacity_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; } // own opacity times the cascaded parents'
    void setCascadeOpacityEnabled(bool enabled);                           // true: children's displayed opacity follows this node's
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color); // tint multiplied into the picture (white: none)
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; } // own colour times the cascaded parents'
    void setCascadeColorEnabled(bool enabled);                           // true: children's displayed colour follows this node's
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity); // recomputes the displayed opacity from the parent's
    virtual void updateDisplayedColor(const Color3B& parentColor);   // recomputes the displayed colour from the parent's

    // --- transforms
    AffineTransform getNodeToParentTransform() const;        // node space -> parent space
    AffineTransform getParentToNodeTransform() const;        // parent space -> node space
    AffineTransform getNodeToWorldTransform() const;         // node space -> scene space
    AffineTransform getWorldToNodeTransform() const;         // scene space -> node space
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;   // scene point -> this node's space
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;   // this node's point -> scene space
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const; // as convertToNodeSpace, relative to the anchor point
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const; // as convertToWorldSpace, relative to the anchor point
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;  // a touch's location in this node's space

    // --- life cycle (the director calls these as scenes come and go; overrides must call the base)
    virtual void onEnter();                    // the node joined the running scene; resumes it
    virtual void onEnterTransitionDidFinish(); // the transition that brought the node in ended
    virtual void onExitTransitionDidStart();   // a transition that takes the node away began
    virtual void onExit();                     // the node left the running scene; pauses it
    virtual void cleanup();                    // stops actions and schedules here and below
    bool isRunning() const { return running_; }
    virtual void pause();  // pauses this node's actions, schedules and listeners
    virtual void resume(); // resumes them

    // --- actions
    Action* runAction(Action* action);             // starts action on this node; returns it
    void stopAction(Action* action);               // stops one action
    void stopActionByTag(int tag);                 // stops the first action with tag
    void stopAllActionsByTag(int tag);             // stops every action with tag
    void stopAllActions();                         // stops every action of this node
    Action* getActionByTag(int tag) const;         // the first running action with tag, or nullptr
    std::size_t getNumberOfRunningActions() const; // actions not yet finished

    // --- scheduling (callbacks keyed by name; paused with the node, removed by cleanup)
    void schedule(const ScheduleCallback& callback, const std::string& key);                 // every frame
    void schedule(const ScheduleCallback& callback, float interval, const std::string& key); // every interval s
    void schedule(const ScheduleCallback& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);                                                    // runs 1 + repeat times, first after delay (or interval)
    void scheduleOnce(const ScheduleCallback& callback, float delay, const std::string& key); // once after delay
    void unschedule(const std::string& key);                                                  // cancels one callback
    void unscheduleAllCallbacks();                                                            // cancels every callback and the update
    bool isScheduled(const std::string& key) const;
    void scheduleUpdate(); // calls update(dt) every frame
    void unscheduleUpdate();
    virtual void update(float dt); // per-frame hook for scheduleUpdate

    // --- engine services this node uses
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

public:
    Node();

protected:
    ~Node() override;

    bool canAdopt(const Node* child) const; // reports a child that cannot be added here
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void childOrderChanged() { childrenSorted_ = false; }

private:
    void updateCascadeOpacity();
    void updateCascadeColor();

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenSorted_ = true;
    unsigned arrival_ = 0; // insertion stamp; breaks ties in z
    int localZOrder_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float rotation_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    Color3B displayedColor_;
    bool cascadeColor_ = false;

    bool running_ = false;
    bool paused_ = false; // pause() without a matching resume()
    bool transitionFinished_ = false;
};

} // namespace engine
