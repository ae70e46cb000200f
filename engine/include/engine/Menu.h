#pragma once
// A layer of MenuItems that takes single touches, front-most menu first, and
// swallows the touches it claims: a touch that begins on an enabled item selects
// it, moving off unselects it, and ending on it activates it.
//
// A new menu is positioned at the centre of the window; set its position as needed.

#include "engine/Layer.h"
#include "engine/MenuItem.h"

#include <initializer_list>
#include <vector>

namespace engine {

class EventListenerTouchOneByOne;

class Menu : public Layer {
public:
    static Menu* create();                                       // an empty menu
    static Menu* create(std::initializer_list<MenuItem*> items); // the non-null items, in order
    template <class... More>
    static Menu* create(MenuItem* first, More... more) // the non-null items; a trailing nullptr is fine
    {
        return createWithArray(std::vector<MenuItem*>{first, more...});
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items); // the non-null items, in order
    static Menu* createWithItem(MenuItem* item);                       // a menu of one item
    bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled); // false: touches pass through, nothing activates
    bool isEnabled() const { return enabled_; }
    void alignItemsVertically();                           // stacks the items, 5 points apart, around the centre
    void alignItemsVerticallyWithPadding(float padding);   // the same, padding points apart
    void alignItemsHorizontally();                         // lines the items up, 5 points apart, around the centre
    void alignItemsHorizontallyWithPadding(float padding); // the same, padding points apart

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

public:
    Menu() = default;

protected:
    ~Menu() override;

private:
    MenuItem* itemForTouch(const Touch* touch) const;
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

    enum class State { WAITING,
                       TRACKING };
    State state_ = State::WAITING;
    MenuItem* selectedItem_ = nullptr; // retained while tracking
    bool enabled_ = true;
    EventListenerTouchOneByOne* listener_ = nullptr; // retained
};

} // namespace engine
