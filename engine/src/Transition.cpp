#include "engine/Transition.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const std::string kTransitionTimer = "transition";
} // namespace

// --- TransitionScene

TransitionScene* TransitionScene::create(float duration, Scene* scene)
{
    auto* transition = new TransitionScene();
    return autoreleasedIf(transition, transition->initWithDuration(duration, scene));
}

bool TransitionScene::initWithDuration(float duration, Scene* scene)
{
    if (!scene || !Scene::init())
        return false;
    duration_ = std::max(0.0f, duration);
    inScene_ = scene;
    outScene_ = Director::getInstance()->getRunningScene();
    if (outScene_.get() == scene)
        outScene_.reset(); // replacing a scene by itself: nothing goes out
    return true;
}

float TransitionScene::getProgress() const
{
    // A transition without duration counts as complete, which also avoids dividing by zero.
    if (duration_ <= 0.0f)
        return 1.0f;
    return static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
}

Scene* TransitionScene::getShownScene() const
{
    // The picture changes at the halfway point: at 0.49 the outgoing scene is shown, at 0.5 the
    // incoming one. With nothing going out, the incoming scene shows from the start.
    if (getProgress() < 0.5f && outScene_)
        return outScene_.get();
    return inScene_.get();
}

void TransitionScene::finish()
{
    // A second call does nothing, so the Director is asked to replace the scene only once.
    if (finished_)
        return;
    finished_ = true;
    unschedule(kTransitionTimer);
    Director::getInstance()->replaceScene(inScene_.get());
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    getEventDispatcher()->setEnabled(false); // no input until the new scene is in place
    if (outScene_)
        outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    elapsed_ = 0.0;
    schedule(
        [this](float dt) {
            elapsed_ += dt;
            if (elapsed_ >= duration_ - Action::TIME_TOLERANCE)
                finish();
        },
        kTransitionTimer);
}

void TransitionScene::onEnterTransitionDidFinish() { Scene::onEnterTransitionDidFinish(); }

void TransitionScene::onExitTransitionDidStart() { Scene::onExitTransitionDidStart(); }

void TransitionScene::onExit()
{
    Scene::onExit();
    // Lifts the input block set in onEnter(), before the incoming scene is told that the
    // transition has finished.
    getEventDispatcher()->setEnabled(true);
    if (outScene_)
        outScene_->onExit();
    inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    // Only the outgoing scene is cleaned up, since the incoming one is what finish() hands to the
    // Director.
    if (outScene_)
        outScene_->cleanup();
}

// --- TransitionFade

TransitionFade* TransitionFade::create(float duration, Scene* scene) { return create(duration, scene, Color3B::BLACK); }

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    auto* transition = new TransitionFade();
    return autoreleasedIf(transition, transition->initWithDuration(duration, scene, color));
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color)
{
    fadeColor_ = color;
    return TransitionScene::initWithDuration(duration, scene);
}

std::uint8_t TransitionFade::getFadeOpacity() const
{
    // Rises to opaque over the first half, falls back over the second.
    const float p = getProgress();
    // Progress 0.25 and 0.75 both give a cover of 0.5, which rounds to 128; progress 0.5 gives the
    // full 255.
    const float cover = p < 0.5f ? p * 2.0f : (1.0f - p) * 2.0f;
    return static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255.0f));
}

// --- TransitionSplitCols

TransitionSplitCols* TransitionSplitCols::create(float duration, Scene* scene)
{
    auto* transition = new TransitionSplitCols();
    return autoreleasedIf(transition, transition->initWithDuration(duration, scene));
}

float TransitionSplitCols::getColumnOffset(int column) const
{
    // The shown scene's columns are pushed off by up to one screen height: outwards in
    // the first half, back home in the second.
    const float p = getProgress();
    const float away = p < 0.5f ? p * 2.0f : (1.0f - p) * 2.0f;
    const float height = Director::getInstance()->getWinSize().height;
    // Neighbouring columns move in opposite directions. With a height of 600 and progress 0.25,
    // column 0 is at 300 and column 1 at -300.
    const float direction = column % 2 == 0 ? 1.0f : -1.0f;
    return direction * away * height;
}

} // namespace engine
