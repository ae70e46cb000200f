#include "ScreenFingerprint.h"

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"

#include <cstring>
#include <string>

namespace {

// FNV-1a over the bytes of each value fed in.
class Hash {
public:
    template <typename T>
    void add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes)
            value_ = (value_ ^ byte) * 1099511628211ull;
    }
    void add(const std::string& text)
    {
        for (char c : text)
            add(c);
        add(text.size());
    }
    void add(const engine::Rect& rect)
    {
        add(rect.origin.x);
        add(rect.origin.y);
        add(rect.size.width);
        add(rect.size.height);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

void addNode(Hash& hash, const engine::Node* node)
{
    if (!node->isVisible())
        return;
    hash.add(node);
    const engine::AffineTransform world = node->getNodeToWorldTransform();
    hash.add(world.a);
    hash.add(world.b);
    hash.add(world.c);
    hash.add(world.d);
    hash.add(world.tx);
    hash.add(world.ty);
    hash.add(node->getContentSize().width);
    hash.add(node->getContentSize().height);
    hash.add(node->getDisplayedOpacity());
    hash.add(node->getDisplayedColor().r);
    hash.add(node->getDisplayedColor().g);
    hash.add(node->getDisplayedColor().b);
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
        hash.add(sprite->getTexture());
        hash.add(sprite->getTextureRect());
        hash.add(sprite->isFlippedX());
        hash.add(sprite->isFlippedY());
    } else if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
        hash.add(label->getString());
        hash.add(label->getTextColor().r);
        hash.add(label->getTextColor().g);
        hash.add(label->getTextColor().b);
        hash.add(label->getTextColor().a);
    } else if (const auto* clipper = dynamic_cast<const engine::ClippingNode*>(node)) {
        hash.add(clipper->getClippingRect());
        hash.add(clipper->isInverted());
    } else if (const auto* shapes = dynamic_cast<const engine::DrawNode*>(node)) {
        for (const engine::DrawNode::Polygon& polygon : shapes->getPolygons()) {
            for (const engine::Vec2& point : polygon.points) {
                hash.add(point.x);
                hash.add(point.y);
            }
            hash.add(polygon.fill);
            hash.add(polygon.borderWidth);
            hash.add(polygon.border);
        }
    }
    hash.add(node->getChildren().size());
    for (const engine::Node* child : node->getChildren())
        addNode(hash, child);
}

} // namespace

std::uint64_t ScreenFingerprint::of(engine::Scene* scene)
{
    Hash hash;
    if (scene)
        addNode(hash, scene);
    return hash.value();
}

bool ScreenFingerprint::changed(engine::Scene* scene)
{
    // A transition draws its scenes by its own progress, which no node holds.
    if (dynamic_cast<engine::TransitionScene*>(scene)) {
        known_ = false;
        return true;
    }
    const std::uint64_t now = of(scene);
    const bool differs = !known_ || now != last_;
    last_ = now;
    known_ = true;
    return differs;
}
