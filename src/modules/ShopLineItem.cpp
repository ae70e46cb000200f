#include "modules/ShopLineItem.h"

namespace Kelo {

bool ShopLineItem::init(engine::Node* label, const Callback& callback, const Pressed& pressed)
{
    pressed_ = pressed;
    return initWithLabel(label, callback);
}

void ShopLineItem::selected()
{
    engine::MenuItemLabel::selected();
    if (pressed_)
        pressed_(this, true);
}

void ShopLineItem::unselected()
{
    engine::MenuItemLabel::unselected();
    if (pressed_)
        pressed_(this, false);
}

} // namespace Kelo
