/*
 * Turns lists of frame names or picture files into engine animations and wraps them for endless
 * play. The walking helpers only build the list of names and go through frames and forever like
 * other callers.
 */
#include "scenes/StoryAnimation.h"

#include "stage/StagePicture.h"

#include "engine/Animate.h"
#include "engine/AssetReport.h"

namespace Kelo {

engine::Animation* StoryAnimation::walking(int objectId, int facing, float frameSeconds)
{
    std::vector<std::string> names;
    // Frame 1 comes back between 2 and 3, so one cycle has four steps: at 0.2 s a frame it lasts
    // 0.8 s.
    for (int step : {1, 2, 1, 3})
        names.push_back(StagePicture::personFrame(objectId, facing, step));
    return frames(names, frameSeconds);
}

engine::ActionInterval* StoryAnimation::walkForever(int objectId, int facing, float frameSeconds)
{
    return forever(walking(objectId, facing, frameSeconds));
}

engine::Animation* StoryAnimation::frames(const std::vector<std::string>& names, float frameSeconds)
{
    std::vector<engine::SpriteFrame*> found;
    for (const std::string& name : names)
        found.push_back(StagePicture::frame(name));
    return engine::Animation::createWithSpriteFrames(found, frameSeconds);
}

engine::Animation* StoryAnimation::pictures(const std::vector<std::string>& files, float frameSeconds)
{
    engine::Animation* animation = engine::Animation::create();
    for (const std::string& file : files)
        if (!animation->addSpriteFrameWithFile(file))
            engine::AssetReport::missing(file);
    animation->setDelayPerUnit(frameSeconds);
    return animation;
}

engine::ActionInterval* StoryAnimation::forever(engine::Animation* animation)
{
    return engine::RepeatForever::create(engine::Animate::create(animation));
}

} // namespace Kelo
