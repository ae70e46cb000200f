#pragma once
// Events handed to listeners: touches and keys.

#include "engine/Ref.h"

#include <vector>

namespace engine {

class Node;
class Touch;

// Keys the game reacts to; BACK is the Android back key (Esc/Backspace on the desktop).
enum class KeyCode {
    NONE,
    BACK,
    MENU,
    ENTER,
    SPACE,
    ESCAPE,
    BACKSPACE,
    TAB,
    LEFT_ARROW,
    RIGHT_ARROW,
    UP_ARROW,
    DOWN_ARROW,
    F11,
};

class Event : public Ref {
public:
    enum class Type { TOUCH,
                      KEYBOARD,
                      CUSTOM };

    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; } // no later listener gets this event
    bool isStopped() const { return stopped_; }
    Node* getCurrentTarget() const { return currentTarget_; } // node of the listener being called
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN,
                           MOVED,
                           ENDED,
                           CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode code) { code_ = code; }
    const std::vector<Touch*>& getTouches() const { return touches_; }
    void setTouches(const std::vector<Touch*>& touches) { touches_ = touches; }

private:
    EventCode code_ = EventCode::BEGAN;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    using KeyCode = engine::KeyCode;

    EventKeyboard(KeyCode key, bool pressed) : Event(Type::KEYBOARD), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

} // namespace engine
