#include "RunnerFinder.h"

#include "RunnerProbe.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/Transition.h"

#include <functional>

namespace {

using Match = std::function<engine::Node*(engine::Node*)>;

// Walks the shown tree in draw order; the last match is the one drawn in front.
void frontMost(engine::Node* node, const Match& match, engine::Node*& found)
{
    if (!node->isVisible())
        return;
    if (engine::Node* hit = match(node))
        found = hit;
    for (engine::Node* child : node->getChildren())
        frontMost(child, match, found);
}

engine::Node* search(const Match& match)
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
        scene = transition->getInScene();
    engine::Node* found = nullptr;
    if (scene)
        frontMost(scene, match, found);
    return found;
}

std::string baseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool shows(const engine::Sprite& sprite, const std::string& name, const engine::SpriteFrame* frame)
{
    const engine::Texture2D* texture = sprite.getTexture();
    if (!texture)
        return false;
    if (frame)
        return frame->getTexture() == texture && frame->getRect().equals(sprite.getTextureRect());
    return baseName(texture->getPath()) == name;
}

} // namespace

engine::Node* RunnerFinder::picture(const std::string& name)
{
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    return search([&](engine::Node* node) -> engine::Node* {
        if (auto* button = dynamic_cast<engine::MenuItemSprite*>(node)) {
            auto* normal = dynamic_cast<engine::Sprite*>(button->getNormalImage());
            return normal && shows(*normal, name, frame) ? button : nullptr;
        }
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!sprite || dynamic_cast<engine::MenuItemSprite*>(node->getParent()))
            return nullptr;
        return shows(*sprite, name, frame) ? sprite : nullptr;
    });
}

engine::Node* RunnerFinder::text(const std::string& text)
{
    return search([&](engine::Node* node) -> engine::Node* {
        if (auto* button = dynamic_cast<engine::MenuItemLabel*>(node)) {
            auto* label = dynamic_cast<engine::Label*>(button->getLabel());
            return label && label->getString() == text ? button : nullptr;
        }
        auto* label = dynamic_cast<engine::Label*>(node);
        if (!label || dynamic_cast<engine::MenuItemLabel*>(node->getParent()))
            return nullptr;
        return label->getString() == text ? label : nullptr;
    });
}

engine::Vec2 RunnerFinder::centre(const engine::Node* node)
{
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
}

std::string RunnerFinder::pictureName(const engine::Node* node)
{
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture())
        return std::string();
    // A sprite that shows part of its texture shows a sheet frame, whose name is not kept.
    const engine::Size whole = sprite->getTexture()->getContentSize();
    const engine::Rect rect = sprite->getTextureRect();
    if (rect.origin.x != 0 || rect.origin.y != 0 || rect.size.width != whole.width || rect.size.height != whole.height)
        return std::string();
    return baseName(sprite->getTexture()->getPath());
}
