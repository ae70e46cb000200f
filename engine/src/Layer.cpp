/*
 * Gives a node the size of the window and optional touch and keyboard input. Turning an input on
 * creates a listener whose callbacks forward to the layer's own handlers, and registers it with
 * the event dispatcher under the layer's place in the scene graph. Turning it off unregisters and
 * releases the listener. The layer holds one reference to each installed listener, and a null
 * pointer means that none is installed.
 */
#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"

namespace engine {

Layer::Layer()
{
    // With the anchor ignored for positioning, the layer's position means its lower left corner,
    // while scaling and rotation still turn about the middle.
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

Layer::~Layer()
{
    // The listener callbacks capture this layer, so both listeners must leave the dispatcher
    // before the layer is gone.
    removeTouchListener();
    if (keyboardListener_) {
        getEventDispatcher()->removeEventListener(keyboardListener_);
        keyboardListener_->release();
    }
}

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return Node::init();
}

void Layer::setTouchEnabled(bool enabled)
{
    // Without this check a repeated enable would install a second listener and lose the pointer to
    // the first.
    if (touchEnabled_ == enabled)
        return;
    touchEnabled_ = enabled;
    if (enabled)
        installTouchListener();
    else
        removeTouchListener();
}

void Layer::setTouchMode(TouchMode mode)
{
    if (touchMode_ == mode)
        return;
    touchMode_ = mode;
    // The two modes use different listener classes, so a live listener has to be replaced. While
    // touch is disabled the mode is merely stored for the next install.
    if (touchEnabled_) {
        removeTouchListener();
        installTouchListener();
    }
}

void Layer::setSwallowsTouches(bool swallow)
{
    swallowsTouches_ = swallow;
    // The cast yields null both when no listener is installed and in all-at-once mode; the stored
    // flag is then applied when a one-by-one listener is next created.
    if (auto* single = dynamic_cast<EventListenerTouchOneByOne*>(touchListener_))
        single->setSwallowTouches(swallow);
}

void Layer::installTouchListener()
{
    if (touchMode_ == TouchMode::ALL_AT_ONCE) {
        auto* listener = EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
        listener->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
        listener->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
        listener->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) { onTouchesCancelled(t, e); };
        touchListener_ = listener;
    } else {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallowsTouches_);
        listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        touchListener_ = listener;
    }
    // This reference is given back in removeTouchListener, which keeps touchListener_ usable until
    // then.
    touchListener_->retain();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void Layer::removeTouchListener()
{
    if (!touchListener_)
        return;
    getEventDispatcher()->removeEventListener(touchListener_);
    touchListener_->release();
    // Clearing the pointer lets a second call, such as the one from the destructor, return early.
    touchListener_ = nullptr;
}

void Layer::setKeyboardEnabled(bool enabled)
{
    if (keyboardEnabled_ == enabled)
        return;
    keyboardEnabled_ = enabled;
    if (enabled) {
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyPressed = [this](KeyCode key, Event* e) { onKeyPressed(key, e); };
        listener->onKeyReleased = [this](KeyCode key, Event* e) { onKeyReleased(key, e); };
        keyboardListener_ = listener;
        // Paired with the release in the disabling branch below or in the destructor.
        keyboardListener_->retain();
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboardListener_, this);
    } else if (keyboardListener_) {
        getEventDispatcher()->removeEventListener(keyboardListener_);
        keyboardListener_->release();
        keyboardListener_ = nullptr;
    }
}

// The default accepts the touch, so a subclass that wants to refuse some touches has to return
// false itself.
bool Layer::onTouchBegan(Touch*, Event*) { return true; }
void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}
void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}
void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

} // namespace engine
