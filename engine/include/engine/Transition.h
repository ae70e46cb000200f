#pragma once
// Scenes that show the change from the running scene to a new one over a duration.
//
// Hooks run in this order: outgoing onExitTransitionDidStart, incoming onEnter,
// (the transition plays), outgoing onExit, incoming onEnterTransitionDidFinish.
// Touches and keys are dropped while a transition plays.

#include "engine/Action.h"
#include "engine/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene); // a cut after duration
    bool initWithDuration(float duration, Scene* scene);

    Scene* getInScene() const { return inScene_.get(); }   // the scene coming in
    Scene* getOutScene() const { return outScene_.get(); } // the scene going out (nullptr if none)
    float getDuration() const { return duration_; }
    float getProgress() const;            // 0 at the start … 1 at the end
    virtual Scene* getShownScene() const; // the scene to draw now (the out scene for the first half)
    void finish();                        // hands over to the in scene (called when the time is up)

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

public:
    TransitionScene() = default;

private:
    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0.0f;
    double elapsed_ = 0.0;
    bool finished_ = false;
};

// Fades the out scene to a colour, then the in scene from it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene); // through black
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);

    const Color3B& getFadeColor() const { return fadeColor_; }
    std::uint8_t getFadeOpacity() const; // opacity of the colour over the shown scene

public:
    TransitionFade() = default;

private:
    Color3B fadeColor_ = Color3B::BLACK;
};

// Splits the out scene into columns that slide away (odd columns up, even down),
// then slides the in scene's columns back together.
class TransitionSplitCols : public TransitionScene {
public:
    static constexpr int COLUMNS = 3;

    static TransitionSplitCols* create(float duration, Scene* scene);

    int getColumnCount() const { return COLUMNS; }
    float getColumnOffset(int column) const; // vertical shift of a column of the shown scene, points

public:
    TransitionSplitCols() = default;
};

} // namespace engine
