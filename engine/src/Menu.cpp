#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kDefaultPadding = 5.0f;
} // namespace

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithArray({item}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    auto* menu = new Menu();
    return autoreleasedIf(menu, menu->initWithArray(items));
}

Menu::~Menu()
{
    // Null when initWithArray failed before it reached the listener.
    if (listener_) {
        getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
    }
    if (selectedItem_)
        selectedItem_->release();
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Layer::init())
        return false;
    const Size size = Director::getInstance()->getWinSize();
    // Puts the menu's origin at the centre of the window, so item positions, including those from
    // the align methods, are offsets from the centre.
    setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    for (MenuItem* item : items)
        if (item)
            addChild(item, 0, item->getTag());

    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    listener_->onTouchCancelled = [this](Touch* touch, Event*) { touchCancelled(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

void Menu::setEnabled(bool enabled) { enabled_ = enabled; }

MenuItem* Menu::itemForTouch(const Touch* touch) const
{
    const Vec2 location = touch->getLocation();
    const auto& children = getChildren();
    // getChildren sorts by ascending z order, so walking backwards finds the topmost item first
    // where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        // Testing in the item's own space takes its rotation and scale, and those of its
        // ancestors, into account.
        const Vec2 local = item->convertToNodeSpace(location);
        if (Rect(Vec2::ZERO, item->getContentSize()).containsPoint(local))
            return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch)
{
    // While one touch is tracked the state is not WAITING, so a second finger is refused.
    if (state_ != State::WAITING || !isVisible() || !enabled_)
        return false;
    MenuItem* item = itemForTouch(touch);
    if (!item)
        return false;
    state_ = State::TRACKING;
    item->retain();
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch)
{
    if (state_ != State::TRACKING)
        return;
    // A menu disabled during the touch has no item under the finger, so the current selection is
    // dropped.
    MenuItem* item = enabled_ ? itemForTouch(touch) : nullptr;
    if (item == selectedItem_)
        return;
    if (selectedItem_) {
        selectedItem_->unselected();
        selectedItem_->release();
    }
    selectedItem_ = item;
    if (item) {
        item->retain();
        item->selected();
    }
}

void Menu::touchEnded(Touch*)
{
    if (state_ != State::TRACKING)
        return;
    RefPtr<Menu> keep(this); // the callback may remove this menu
    state_ = State::WAITING;
    MenuItem* item = selectedItem_;
    selectedItem_ = nullptr;
    if (!item)
        return;
    item->unselected();
    if (enabled_)
        item->activate();
    item->release();
}

void Menu::touchCancelled(Touch*)
{
    if (state_ != State::TRACKING)
        return;
    state_ = State::WAITING;
    if (MenuItem* item = std::exchange(selectedItem_, nullptr)) {
        item->unselected();
        item->release();
    }
}

void Menu::removeChild(Node* child, bool cleanup)
{
    // Drops the selection without leaving TRACKING, so the same touch can still slide onto another
    // item.
    if (child && child == selectedItem_) {
        selectedItem_->release();
        selectedItem_ = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::onExit()
{
    // Ends a touch in progress when the menu leaves the stage; the touch argument is not used, so
    // null will do.
    touchCancelled(nullptr);
    Layer::onExit();
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    const auto& children = getChildren();
    // Starting at minus one padding cancels the surplus one after the last item: heights 20 and 30
    // with padding 5 give 55.
    float height = -padding;
    for (Node* child : children)
        height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.0f;
    for (Node* child : children) {
        const float h = child->getContentSize().height * child->getScaleY();
        // y is the top edge of the next item, and its centre lies half a height below. In the
        // example y starts at 27.5, so the centres are 17.5 and -12.5. This relies on the middle
        // anchor that MenuItem sets.
        child->setPosition(Vec2(0.0f, y - h / 2.0f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    const auto& children = getChildren();
    float width = -padding;
    for (Node* child : children)
        width += child->getContentSize().width * child->getScaleX() + padding;
    // Widths 40 and 60 with padding 5 give 105, so x starts at -52.5 and the centres are -32.5 and
    // 22.5.
    float x = -width / 2.0f;
    for (Node* child : children) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + w / 2.0f, 0.0f));
        x += w + padding;
    }
}

} // namespace engine
