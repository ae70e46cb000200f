#include "engine/MenuItem.h"

#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace engine {

namespace {
constexpr int kNormalTag = 1;
constexpr int kSelectedTag = 2;
constexpr int kDisabledTag = 3;
// Shared by both zoom directions, so that starting or activating can find and stop whichever one
// is running.
constexpr int kZoomActionTag = 0xC0C05002;
constexpr float kZoom = 1.2f;

template <class T, class Init>
T* build(Init init)
{
    auto* item = new T();
    // init runs first, and its result tells autoreleasedIf whether the item is usable.
    return autoreleasedIf(item, init(item));
}
} // namespace

// --- MenuItem

MenuItem* MenuItem::create(const Callback& callback)
{
    return build<MenuItem>([&](MenuItem* item) { return item->initWithCallback(callback); });
}

bool MenuItem::initWithCallback(const Callback& callback)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    callback_ = callback;
    return true;
}

void MenuItem::activate()
{
    if (!enabled_ || !callback_)
        return;
    RefPtr<MenuItem> keep(this); // the callback may remove the menu
    Callback callback = callback_;
    callback(this);
}

void MenuItem::selected() { selected_ = true; }

void MenuItem::unselected() { selected_ = false; }

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }

Rect MenuItem::rect() const { return getBoundingBox(); }

// --- MenuItemSprite

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const Callback& callback)
{
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback)
{
    return build<MenuItemSprite>(
        [&](MenuItemSprite* item) { return item->initWithNormalSprite(normal, selected, disabled, callback); });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback)
{
    // The normal picture is required, since it sets the size and stands in for the other two,
    // which may be null.
    if (!normal || !initWithCallback(callback))
        return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag)
{
    // Setting the same picture again must not remove it, as that could drop the last reference to
    // it.
    if (image == slot)
        return;
    if (slot)
        removeChild(slot, true);
    // slot refers to the member itself, so the new picture is in place before
    // updateImagesVisibility reads the members.
    slot = image;
    if (image) {
        // Aligns the picture's lower left corner with the item's origin, so it covers the item's
        // content rectangle.
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        addChild(image, 0, tag);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(normal_, image, kNormalTag);
    // Clearing the normal picture keeps the previous size.
    if (normal_)
        setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image, kSelectedTag); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image, kDisabledTag); }

void MenuItemSprite::selected()
{
    // The flag has to change first, because the visibility update reads it.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility()
{
    // Exactly one picture shows; a missing one falls back to the normal picture.
    Node* shown = normal_;
    // Disabled wins over selected: a disabled item without a disabled picture shows the normal
    // one, even while selected.
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    // Comparing pointers hides the two pictures that are not chosen; empty slots are skipped.
    for (Node* image : {normal_, selected_, disabled_})
        if (image)
            image->setVisible(image == shown);
}

// --- MenuItemImage

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const Callback& callback)
{
    return create(normalFile, selectedFile, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const Callback& callback)
{
    return build<MenuItemImage>([&](MenuItemImage* item) {
        return item->initWithNormalImage(normalFile, selectedFile, disabledFile, callback);
    });
}

bool MenuItemImage::initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                                        const std::string& disabledFile, const Callback& callback)
{
    Sprite* normal = Sprite::create(normalFile);
    // An empty file name means that there is no such picture, and the normal one is shown in that
    // state.
    Sprite* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Sprite* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    return initWithNormalSprite(normal, selected, disabled, callback);
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) { setNormalImage(Sprite::createWithSpriteFrame(frame)); }

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame)
{
    setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame)
{
    setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

// --- MenuItemLabel

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback)
{
    return build<MenuItemLabel>([&](MenuItemLabel* item) { return item->initWithLabel(label, callback); });
}

bool MenuItemLabel::initWithLabel(Node* label, const Callback& callback)
{
    if (!label || !initWithCallback(callback))
        return false;
    originalScale_ = 1.0f;
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label)
{
    if (label == label_)
        return;
    if (label_)
        removeChild(label_, true);
    label_ = label;
    if (label) {
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(Vec2::ZERO);
        addChild(label);
        // Remembers the label's own colour so that it can return when the item is enabled again
        // after being disabled.
        colorBackup_ = label->getColor();
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::setString(const std::string& text)
{
    // A wrapped node that is not a Label is left as it is. The size is taken again afterwards
    // because new text changes the touch area.
    if (auto* label = dynamic_cast<Label*>(label_)) {
        label->setString(text);
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::activate()
{
    if (!isEnabled())
        return;
    // The menu calls unselected just before this, which starts a shrinking zoom. Stopping it and
    // restoring the scale lets the callback see the item at its normal size.
    stopActionByTag(kZoomActionTag);
    setScale(originalScale_);
    MenuItem::activate();
}

void MenuItemLabel::selected()
{
    if (!isEnabled())
        return;
    // While a zoom runs, the current scale is an in-between value and must not be recorded. Saving
    // 1.1 halfway, for instance, would make the next zoom aim at 1.32 instead of 1.2, and the item
    // would grow with repeated touches.
    if (getActionByTag(kZoomActionTag))
        stopActionByTag(kZoomActionTag);
    else
        originalScale_ = getScale();
    MenuItem::selected();
    Action* zoom = ScaleTo::create(0.1f, originalScale_ * kZoom);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void MenuItemLabel::unselected()
{
    if (!isEnabled())
        return;
    MenuItem::unselected();
    // Stops a growing zoom first, so that two actions do not set the scale at once.
    stopActionByTag(kZoomActionTag);
    Action* zoom = ScaleTo::create(0.1f, originalScale_);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void MenuItemLabel::setEnabled(bool enabled)
{
    // Acts on a real change alone: disabling twice would otherwise save the disabled colour as the
    // one to restore.
    if (enabled != isEnabled() && label_) {
        if (enabled) {
            label_->setColor(colorBackup_);
        } else {
            colorBackup_ = label_->getColor();
            label_->setColor(disabledColor_);
        }
    }
    // Comes last, since the comparison above needs the old state.
    MenuItem::setEnabled(enabled);
}

} // namespace engine
