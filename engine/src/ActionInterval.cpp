/*
 * Actions that change a node's property over time. startWithTarget resets the clock and records
 * the node's starting state, step turns elapsed time into a progress of 0 to 1, and update
 * computes the property from the recorded state and that progress. Composites and eases may call
 * update directly, without step. Actions that read the node at start need a non-null target there,
 * while updates do nothing once target_ is cleared. clone copies the settings, not the progress.
 */
#include "engine/ActionInterval.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
template <class T, class... Args>
T* make(Args&&... args)
{
    T* action = new T();
    return autoreleasedIf(action, action->initWithDuration(std::forward<Args>(args)...));
}

// The difference is computed as int, so falling values work: 200 to 100 at 0.25 gives 175. The
// clamp keeps the cast in byte range if progress leaves 0 to 1.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float p)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(from + (to - from) * p, 0.0f, 255.0f)));
}
} // namespace

// --- ActionInterval

bool ActionInterval::initWithDuration(float duration)
{
    // A negative duration becomes 0, which step ends at once with progress 1.
    duration_ = std::max(0.0f, duration);
    elapsed_ = 0.0;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

// Uses the same tolerance as isDone, so the step that ends the action gives update exactly 1. A
// zero duration skips the division.
void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    float progress = 1.0f;
    if (duration_ > 0.0f && elapsed_ < duration_ - TIME_TOLERANCE)
        progress = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
    update(progress);
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_ - TIME_TOLERANCE; }

// The overshoot of the last step: duration 1 and elapsed 1.25 leave 0.25, which RepeatForever
// gives to the next round.
double ActionInterval::getUnusedTime() const
{
    const double unused = elapsed_ - duration_;
    return unused > TIME_TOLERANCE ? unused : 0.0;
}

// --- DelayTime

DelayTime* DelayTime::create(float duration) { return make<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return create(duration_); }

// --- MoveBy / MoveTo

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return make<MoveBy>(duration, delta); }

bool MoveBy::initWithDuration(float duration, const Vec2& delta)
{
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

// With start 0 and delta 100, progress 0.5 sets 50; if another action then moves the node to 60,
// start becomes 10 and progress 0.6 sets 70.
void MoveBy::update(float progress)
{
    if (!target_)
        return;
    // Moves made by others meanwhile shift our path, so simultaneous moves add up.
    start_ += target_->getPosition() - previous_;
    const Vec2 position = start_ + delta_ * progress;
    target_->setPosition(position);
    previous_ = position;
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveTo* MoveTo::create(float duration, const Vec2& position) { return make<MoveTo>(duration, position); }

bool MoveTo::initWithDuration(float duration, const Vec2& position)
{
    end_ = position;
    // The delta depends on the node's position, so it stays zero until startWithTarget.
    return MoveBy::initWithDuration(duration, Vec2::ZERO);
}

// Measures from where the node is at start, so a MoveTo later in a Sequence begins where the
// earlier actions left the node.
void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

// Copies end_ rather than delta_, which belongs to one run.
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

// --- JumpBy / JumpTo

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps)
{
    return make<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps)
{
    delta_ = delta;
    height_ = height;
    // Zero or a negative count still gives one hop.
    jumps_ = std::max(1, jumps);
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

// Adds one parabola per hop to the straight path: with 2 jumps, progress 0.25 gives hop 0.5 and a
// lift of the full height, and progress 0.5 gives hop 0 and no lift. At the end the lift is 0, so
// the node lands on the full delta. Moves by others shift start_ as in MoveBy.
void JumpBy::update(float progress)
{
    if (!target_)
        return;
    const float hop = std::fmod(progress * jumps_, 1.0f);
    const float lift = progress >= 1.0f ? 0.0f : height_ * 4.0f * hop * (1.0f - hop);
    start_ += target_->getPosition() - previous_;
    const Vec2 position = start_ + Vec2(delta_.x * progress, delta_.y * progress + lift);
    target_->setPosition(position);
    previous_ = position;
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps)
{
    return make<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps)
{
    end_ = position;
    return JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

JumpTo* JumpTo::clone() const { return create(duration_, end_, height_, jumps_); }

// --- FadeTo / FadeIn / FadeOut

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return make<FadeTo>(duration, opacity); }

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity)
{
    to_ = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float progress)
{
    if (target_)
        target_->setOpacity(lerpByte(from_, to_, progress));
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

// Fades from whatever opacity the node has at start, so a node already at 255 shows no change.
FadeIn* FadeIn::create(float duration)
{
    auto* action = new FadeIn();
    action->initWithDuration(duration, 255);
    return autoreleased(action);
}

FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float duration)
{
    auto* action = new FadeOut();
    action->initWithDuration(duration, 0);
    return autoreleased(action);
}

FadeOut* FadeOut::clone() const { return create(duration_); }

// --- RotateTo / RotateBy

RotateTo* RotateTo::create(float duration, float degrees) { return make<RotateTo>(duration, degrees); }

bool RotateTo::initWithDuration(float duration, float degrees)
{
    to_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

// Corrects the difference by one turn when it exceeds half a turn: from 350 to 10, -340 becomes 20
// and the node ends at 370, the same angle. fmod first drops whole turns, so 730 starts as 10.
void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = to_ - start_;
    if (diff_ > 180.0f)
        diff_ -= 360.0f;
    if (diff_ < -180.0f)
        diff_ += 360.0f;
}

void RotateTo::update(float progress)
{
    if (target_)
        target_->setRotation(start_ + diff_ * progress);
}

RotateTo* RotateTo::clone() const { return create(duration_, to_); }

RotateBy* RotateBy::create(float duration, float degrees) { return make<RotateBy>(duration, degrees); }

bool RotateBy::initWithDuration(float duration, float degrees)
{
    delta_ = degrees;
    return ActionInterval::initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Whole turns are kept here, so a delta of 720 turns the node twice.
    start_ = target->getRotation();
}

void RotateBy::update(float progress)
{
    if (target_)
        target_->setRotation(start_ + delta_ * progress);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

// --- ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale) { return make<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) { return make<ScaleTo>(duration, scaleX, scaleY); }

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY)
{
    endX_ = scaleX;
    endY_ = scaleY;
    return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress)
{
    if (target_)
        target_->setScale(startX_ + (endX_ - startX_) * progress, startY_ + (endY_ - startY_) * progress);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    auto* action = new ScaleBy();
    action->initWithDuration(duration, scaleX, scaleY);
    // The init above stored the factors as end scales; startWithTarget replaces those with start
    // times factor.
    action->factorX_ = scaleX;
    action->factorY_ = scaleY;
    return autoreleased(action);
}

// A scale of 2 with factor 1.5 ends at 3. Each start multiplies the present scale, so repeated
// rounds compound: 2, 3, 4.5.
void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

// --- TintTo / TintBy

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return make<TintTo>(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) { return make<TintTo>(duration, color); }

bool TintTo::initWithDuration(float duration, const Color3B& color)
{
    to_ = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float progress)
{
    if (target_)
        target_->setColor(Color3B(lerpByte(from_.r, to_.r, progress), lerpByte(from_.g, to_.g, progress),
                                  lerpByte(from_.b, to_.b, progress)));
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

TintBy* TintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue)
{
    return make<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

// Deltas are signed, so a channel can fall as well as rise.
bool TintBy::initWithDuration(float duration, short deltaRed, short deltaGreen, short deltaBlue)
{
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    return ActionInterval::initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    const Color3B& color = target->getColor();
    fromR_ = color.r;
    fromG_ = color.g;
    fromB_ = color.b;
}

void TintBy::update(float progress)
{
    if (!target_)
        return;
    // Clamps only the result: 200 with delta 100 reaches 250 halfway and stays at 255 from
    // progress 0.55 on.
    auto channel = [progress](short from, short delta) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(from + delta * progress, 0.0f, 255.0f)));
    };
    target_->setColor(Color3B(channel(fromR_, deltaR_), channel(fromG_, deltaG_), channel(fromB_, deltaB_)));
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

// --- Blink

Blink* Blink::create(float duration, int blinks) { return make<Blink>(duration, blinks); }

bool Blink::initWithDuration(float duration, int blinks)
{
    // Keeps the slice in update from dividing by 0.
    blinks_ = std::max(1, blinks);
    return ActionInterval::initWithDuration(duration);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

// Each blink is a slice, hidden for its first half and shown for its second: 2 blinks give slices
// of 0.5, the first hidden up to 0.25 and then shown until 0.5. The last update does nothing, as
// stop() restores the visibility.
void Blink::update(float progress)
{
    if (!target_ || progress >= 1.0f)
        return;
    const float slice = 1.0f / blinks_;
    target_->setVisible(std::fmod(progress, slice) > slice / 2.0f);
}

void Blink::stop()
{
    // Must run before the base stop, which clears target_; a second stop finds it null and leaves
    // the node alone.
    if (target_)
        target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const { return create(duration_, blinks_); }

} // namespace engine
