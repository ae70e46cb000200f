#pragma once
// The base of every full-screen scene of the game: a layer that receives the host
// platform's callbacks (it registers itself with OSHandler when initialised) and sends
// the back key to the exit ad. Scenes call setKeyboardEnabled(true) to take the back key.

#include "engine/Layer.h"
#include "platform/OSHandlerDelegate.h"

#include <string>

namespace engine {
class Scene;
}

class SceneAbstract : public engine::Layer, public Kelo::OSHandlerDelegate {
public:
    bool init() override;                                                   // the layer's init; on success becomes OSHandler's delegate
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override; // back key: OSHandler::onBackButtonPressed()
    void onEnter() override;                                                // also announces the scene in the "scene" trace

    // Names the scene in the "scene" trace: the class name unless overridden; the floor is 0 off the stage.
    virtual std::string traceName() const;
    virtual int traceFloor() const { return 0; }

    void onRemoteAdExists(const char* first, const char* second, const char* third) override; // three interstitial requests
    void onReviewOpened() override {}
    void onPostedTwitter() override {}
    void onPostedFacebook() override {}
    void applicationDidFinishLaunching() override {}
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

protected:
    // A new scene holding the layer; an empty scene when the layer could not be made.
    static engine::Scene* sceneWith(engine::Layer* layer);
};
