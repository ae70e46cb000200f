#include "engine/ActionInstant.h"

#include "engine/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    // Lets the same action fire again when it is started again.
    done_ = false;
}

void ActionInstant::step(float)
{
    if (done_)
        return;
    done_ = true; // before update: the callback may stop us
    update(1.0f);
}

Show* Show::create() { return autoreleased(new Show()); }
void Show::update(float)
{
    if (target_)
        target_->setVisible(true);
}
Show* Show::clone() const { return create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }
void Hide::update(float)
{
    if (target_)
        target_->setVisible(false);
}
Hide* Hide::clone() const { return create(); }

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }
void ToggleVisibility::update(float)
{
    // Each update flips the node, so the result depends on update running once per start.
    if (target_)
        target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return create(); }

Place* Place::create(const Vec2& position)
{
    auto* action = new Place();
    action->position_ = position;
    return autoreleased(action);
}
void Place::update(float)
{
    if (target_)
        target_->setPosition(position_);
}
Place* Place::clone() const { return create(position_); }

CallFunc* CallFunc::create(const std::function<void()>& function)
{
    auto* action = new CallFunc();
    action->function_ = function;
    return autoreleased(action);
}
void CallFunc::update(float)
{
    if (function_) {
        RefPtr<CallFunc> keep(this); // the callback may drop the last other reference
        auto function = function_;
        function();
    }
}
CallFunc* CallFunc::clone() const { return create(function_); }

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function)
{
    auto* action = new CallFuncN();
    action->function_ = function;
    return autoreleased(action);
}
void CallFuncN::update(float)
{
    if (function_ && target_) {
        RefPtr<CallFuncN> keep(this);
        // The callback may remove the node, so it is held until the call returns.
        RefPtr<Node> node(target_);
        auto function = function_;
        function(node.get());
    }
}
CallFuncN* CallFuncN::clone() const { return create(function_); }

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    auto* action = new RemoveSelf();
    action->cleanup_ = cleanup;
    return autoreleased(action);
}
void RemoveSelf::update(float)
{
    if (!target_)
        return;
    // Removal can drop the last outside references to the node and to this action, so both are
    // held until it returns.
    RefPtr<RemoveSelf> keep(this);
    RefPtr<Node> node(target_);
    node->removeFromParentAndCleanup(cleanup_);
}
RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

} // namespace engine
