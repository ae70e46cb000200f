/*
 * Makes the title scene and fades over to it; when no title scene can be made, the running scene
 * stays.
 */
#include "app/SceneFlow.h"

#include "scenes/Title.h"

#include "engine/Director.h"
#include "engine/Transition.h"

namespace Kelo {

engine::Scene* SceneFlow::createTitleScene()
{
    return Title::createScene();
}

void SceneFlow::showTitle(float fadeSeconds)
{
    if (engine::Scene* title = createTitleScene())
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(fadeSeconds, title));
}

} // namespace Kelo
