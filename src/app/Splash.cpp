#include "app/Splash.h"

#include "app/SceneFlow.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

engine::Scene* Splash::createScene()
{
    return sceneWith(create());
}

Splash* Splash::create()
{
    return engine::createAutoreleased<Splash>();
}

bool Splash::init()
{
    if (!SceneAbstract::init())
        return false;
    setKeyboardEnabled(true);
    if (engine::Sprite* picture = engine::Sprite::create("splash.png")) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        picture->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
        addChild(picture);
    }
    return true;
}

// The timer starts only once the splash is fully on screen; the layer's own handler has
// nothing for the splash to do.
void Splash::onEnterTransitionDidFinish()
{
    scheduleOnce([this](float dt) { txToTitle(dt); }, displaySeconds, "txToTitle");
}

void Splash::txToTitle(float)
{
    Kelo::SceneFlow::showTitle(fadeSeconds);
}
