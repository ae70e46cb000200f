#pragma once
// Buttons for a Menu: a callback with the item as sender, enabled/selected states.
//
// MenuItemSprite shows one of three nodes (normal, selected, disabled);
// MenuItemImage builds them from picture files; MenuItemLabel wraps a label.

#include "engine/Node.h"

#include <functional>
#include <string>

namespace engine {

class Label;
class SpriteFrame;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(const Callback& callback = nullptr); // an invisible button (size via setContentSize)
    bool initWithCallback(const Callback& callback);

    void setCallback(const Callback& callback) { callback_ = callback; }
    virtual void activate();   // runs the callback when enabled
    virtual void selected();   // the finger is on the item
    virtual void unselected(); // the finger left the item
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    Rect rect() const; // the item's area in its parent's space

public:
    MenuItem() = default;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback = nullptr);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    void setNormalImage(Node* image);   // the item's size follows the normal image
    void setSelectedImage(Node* image); // shown while the finger is on the item
    void setDisabledImage(Node* image); // shown while the item is disabled
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

public:
    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image, int tag);
    void updateImagesVisibility();

    Node* normal_ = nullptr; // children of this item
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const Callback& callback = nullptr); // nullptr when the normal picture is missing
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, const Callback& callback = nullptr);
    bool initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                             const std::string& disabledFile, const Callback& callback);

    void setNormalSpriteFrame(SpriteFrame* frame); // replaces a picture by a sprite frame
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);

public:
    MenuItemImage() = default;
};

class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const Callback& callback = nullptr); // a button made of a label node
    bool initWithLabel(Node* label, const Callback& callback);

    void setLabel(Node* label); // the item's size follows the label
    Node* getLabel() const { return label_; }
    void setString(const std::string& text); // when the label is a Label
    void setDisabledColor(const Color3B& color) { disabledColor_ = color; }
    const Color3B& getDisabledColor() const { return disabledColor_; }
    void activate() override;
    void selected() override; // zooms the label a little
    void unselected() override;
    void setEnabled(bool enabled) override;

public:
    MenuItemLabel() = default;

private:
    Node* label_ = nullptr; // child of this item
    Color3B colorBackup_ = Color3B::WHITE;
    Color3B disabledColor_ = Color3B(126, 126, 126);
    float originalScale_ = 1.0f;
};

} // namespace engine
