/*
 * Ties a full-screen layer to the host platform and to the trace. A scene registers for
 * OSHandler's callbacks in init, and announces itself each time it is entered.
 */
#include "app/SceneAbstract.h"

#include "platform/OSHandler.h"

#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/Trace.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

engine::Scene* SceneAbstract::sceneWith(engine::Layer* layer)
{
    engine::Scene* scene = engine::Scene::create();
    if (layer)
        scene->addChild(layer);
    return scene;
}

bool SceneAbstract::init()
{
    if (!Layer::init())
        return false;
    // Registered only after the base init succeeds, so a layer that failed to initialise is not
    // set as the delegate.
    Kelo::OSHandler::getInstance()->setDelegate(this);
    return true;
}

void SceneAbstract::onKeyReleased(engine::KeyCode key, engine::Event*)
{
    if (key == engine::KeyCode::BACK)
        Kelo::OSHandler::onBackButtonPressed();
}

void SceneAbstract::onEnter()
{
    Layer::onEnter();
    if (engine::Trace::enabled())
        engine::Trace::emit("scene", {{"name", traceName()}, {"floor", traceFloor()}});
}

std::string SceneAbstract::traceName() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. On failure the
    // mangled name is returned instead; on success "6Splash" becomes "Splash".
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

void SceneAbstract::onRemoteAdExists(const char*, const char*, const char*)
{
    for (int request = 0; request < 3; ++request)
        Kelo::OSHandler::showIntersticial(2);
}
