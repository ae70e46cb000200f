#pragma once
// A full-screen node that can take touches and keys through overridable handlers.
//
// Layers place their bottom-left corner at their position (the anchor point is
// ignored for positioning) and are as large as the window.

#include "engine/Node.h"

#include <vector>

namespace engine {

class Event;
class EventListener;
class Touch;
enum class KeyCode;

class Layer : public Node {
public:
    enum class TouchMode { ALL_AT_ONCE,
                           ONE_BY_ONE };

    static Layer* create(); // an empty layer as large as the window
    bool init() override;

    void setTouchEnabled(bool enabled); // routes touches to the handlers below
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode); // all touches at once (default) or one by one
    TouchMode getTouchMode() const { return touchMode_; }
    void setSwallowsTouches(bool swallow);                               // one-by-one mode: claimed touches go no further
    void setKeyboardEnabled(bool enabled);                               // routes key events to onKeyPressed/onKeyReleased
    void setKeypadEnabled(bool enabled) { setKeyboardEnabled(enabled); } // same, for the back key
    bool isKeyboardEnabled() const { return keyboardEnabled_; }

    virtual bool onTouchBegan(Touch* touch, Event* event); // one-by-one: return true to claim the touch
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event); // all-at-once handlers
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);
    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

public:
    Layer();

protected:
    ~Layer() override;

private:
    void installTouchListener();
    void removeTouchListener();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::ALL_AT_ONCE;
    bool swallowsTouches_ = true;
    bool keyboardEnabled_ = false;
    EventListener* touchListener_ = nullptr;    // retained while installed
    EventListener* keyboardListener_ = nullptr; // retained while installed
};

} // namespace engine
