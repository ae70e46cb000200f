#pragma once
// One caption of a shop line (its goods or its price) as a button that also says when a
// finger comes onto it or leaves it, so that the shop can mark the line a tap would buy.

#include "engine/MenuItem.h"

#include <functional>

namespace Kelo {

class ShopLineItem : public engine::MenuItemLabel {
public:
    using Pressed = std::function<void(ShopLineItem* item, bool onIt)>;

    using engine::MenuItemLabel::init; // the plain one stays visible beside this one
    bool init(engine::Node* label, const Callback& callback, const Pressed& pressed);
    void selected() override;
    void unselected() override;

private:
    Pressed pressed_;
};

} // namespace Kelo
