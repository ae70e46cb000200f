#pragma once
// Actions that take time: movement, fading, rotation, scaling, tint, blinking,
// delays and the compositions Sequence, Spawn, Repeat and RepeatForever.
//
// "To" actions read the node's state when they start; "By" actions add to it,
// so several "By" moves on one node add up.

#include "engine/Action.h"
#include "engine/Geometry.h"

#include <initializer_list>
#include <vector>

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override; // resets the elapsed time
    void step(float dt) override;                // adds dt and updates to the new progress
    bool isDone() const override;
    double getElapsed() const { return elapsed_; } // seconds since start
    double getUnusedTime() const;                  // time stepped past the end (0 while running)
    ActionInterval* clone() const override = 0;

public:
    ActionInterval() = default;

protected:
    double elapsed_ = 0.0;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration); // does nothing for duration
    void update(float) override {}
    DelayTime* clone() const override;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta); // moves by delta
    bool initWithDuration(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    MoveBy* clone() const override;

protected:
    Vec2 delta_;
    Vec2 start_;
    Vec2 previous_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position); // moves to position
    bool initWithDuration(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;

private:
    Vec2 end_;
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps); // hops along delta
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    JumpBy* clone() const override;

protected:
    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 start_;
    Vec2 previous_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps); // hops to position
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;

private:
    Vec2 end_;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity); // changes opacity to the value
    bool initWithDuration(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    FadeTo* clone() const override;

protected:
    std::uint8_t to_ = 255;
    std::uint8_t from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration); // opacity to 255
    FadeIn* clone() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration); // opacity to 0
    FadeOut* clone() const override;
};

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees); // turns the shorter way to the angle
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateTo* clone() const override;

private:
    float to_ = 0.0f;
    float start_ = 0.0f;
    float diff_ = 0.0f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees); // turns clockwise by degrees
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    RotateBy* clone() const override;

private:
    float delta_ = 0.0f;
    float start_ = 0.0f;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale); // scales both axes to scale
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    ScaleTo* clone() const override;

protected:
    float endX_ = 1.0f, endY_ = 1.0f;
    float startX_ = 1.0f, startY_ = 1.0f;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale); // multiplies both axes' scale by scale
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;

private:
    float factorX_ = 1.0f, factorY_ = 1.0f;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue); // colour to the value
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintTo* clone() const override;

private:
    Color3B to_;
    Color3B from_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short deltaRed, short deltaGreen, short deltaBlue); // colour by the deltas
    bool initWithDuration(float duration, short deltaRed, short deltaGreen, short deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    TintBy* clone() const override;

private:
    short deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
    short fromR_ = 0, fromG_ = 0, fromB_ = 0;
};

class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks); // toggles visibility blinks times; restores it at the end
    bool initWithDuration(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Blink* clone() const override;

private:
    int blinks_ = 1;
    bool originalVisible_ = true;
};

// Runs actions one after another. Time an action does not use on its last step
// goes to the next one, and instant actions run in the step that reaches them.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions); // null entries are skipped
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) // also accepts a trailing nullptr
    {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float progress) override;
    void stop() override;
    Sequence* clone() const override;
    const std::vector<RefPtr<FiniteTimeAction>>& getActions() const { return actions_; }

private:
    void updateToTime(double time);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_; // start time of each action
    int current_ = -1;           // the action last started, -1 before the first
};

// Runs actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions); // null entries are skipped
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) // also accepts a trailing nullptr
    {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Spawn* clone() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

// Runs an action a number of times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float progress) override;
    void stop() override;
    Repeat* clone() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    void updateToTime(double time);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0; // runs finished so far
};

// Runs an action again and again until stopped; it never finishes.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;
    RepeatForever* clone() const override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
};

} // namespace engine
