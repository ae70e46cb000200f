/*
 * Looks an animation up by id in the floor's table and plays its frames on a sprite over the
 * dimmed stage. show() builds the picture and starts the animation; shown() resumes the module
 * after the open delay and puts the close button under the picture. The button leads to dismiss(),
 * which removes the picture, suspends the module and moves the queue on. An entry that is not
 * found leaves by suspending and moving on straight from show().
 */
#include "modules/GameEventModuleSimpleAnimationImage.h"

#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AssetReport.h"
#include "engine/FileUtils.h"
#include "engine/Menu.h"
#include "data/TableFile.h"
#include "events/GameEventModuleDelegate.h"
#include "modules/OverlayParts.h"
#include "stage/SpriteCacheCenter.h"
#include "stage/StagePicture.h"

namespace Kelo {

namespace {

const char* const shownKey = "shown";

// The first entry of the floor's table with that id; an empty map when there is none.
engine::ValueMap findAnimation(int floor, int animationId)
{
    const std::string file = StagePicture::format("animation_image_%d.plist", floor);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Entries that are not maps or lack the id key are passed over. A missing file and an id
    // without a match both end in the report below the loop.
    if (files.isFileExist(file))
        for (const engine::Value& entry : files.getValueVectorFromFile(file)) {
            if (entry.getType() != engine::Value::Type::MAP)
                continue;
            const engine::ValueMap& animation = entry.asValueMap();
            const auto id = animation.find(GameEventModuleSimpleAnimationImage::columnAnimationId);
            if (id != animation.end() && id->second.asInt() == animationId)
                return animation;
        }
    engine::AssetReport::missing(file + ": animation " + std::to_string(animationId));
    return {};
}

} // namespace

engine::Vec2 GameEventModuleSimpleAnimationImage::imagePosition;

GameEventModuleSimpleAnimationImage* GameEventModuleSimpleAnimationImage::create()
{
    return engine::createAutoreleased<GameEventModuleSimpleAnimationImage>();
}

bool GameEventModuleSimpleAnimationImage::init()
{
    if (!GameEventModuleMenuAbstract::init())
        return false;
    OverlayParts::coverScreen(this);
    // The height 0 is provisional: it depends on the picture, which does not exist yet, so shown()
    // sets the real one.
    addCloseMenu(500, tagMenu, tagClose, engine::Vec2(0.5f, 1), 0,
                 [this](engine::Ref* sender) { dismiss(sender); });
    setVisible(false);
    isOpen = false;
    return true;
}

void GameEventModuleSimpleAnimationImage::show(int floor, int id)
{
    animationId = id;
    const engine::ValueMap entry = findAnimation(floor, id);
    if (entry.empty()) {
        // Nothing to play: the queue must not wait on an overlay that never opens.
        suspend();
        delegate->launchNextEventOrFinish();
        return;
    }

    SpriteCacheCenter* cache = SpriteCacheCenter::getInstance();
    // The default frame and the animation's frames are looked up by name further down, so the
    // floor's sheet is registered first.
    cache->registerPlist(StagePicture::format("animation_images_%d.plist", floor));

    // Takes away a picture left from an earlier show(), so that tagImage names a single child.
    removeChildByTag(tagImage);
    engine::Sprite* picture = OverlayParts::frameSprite(TableFile::text(entry, columnDefaultFrame));
    OverlayParts::hang(picture, imagePosition);
    addChild(picture, 500, tagImage);
    setVisible(true);

    engine::Animation* animation = engine::Animation::create();
    animation->setDelayPerUnit(TableFile::real(entry, columnDelayPerUnit));
    animation->setRestoreOriginalFrame(TableFile::flag(entry, columnRestoreOriginalFrame));
    // Names that yield no frame are left out, and the animation plays with the rest.
    for (const engine::Value& name : TableFile::list(entry, columnFrames))
        if (engine::SpriteFrame* frame = StagePicture::frame(name.asString()))
            animation->addSpriteFrame(frame);
    const int repeat = TableFile::integer(entry, columnRepeat);
    // If no frame was found, no action is run and the picture stays as it was created; the overlay
    // still opens and can be closed.
    if (!animation->getFrames().empty()) {
        // A repeat of 3 plays the frames three times; 0 or less plays them until dismiss() stops
        // the actions.
        if (repeat > 0) {
            animation->setLoops(static_cast<unsigned>(repeat));
            picture->runAction(engine::Animate::create(animation));
        } else {
            picture->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        }
    }

    announceOpened("SimpleAnimationImage", id);
    scheduleOnce([this](float dt) { shown(dt); }, OverlayParts::openDelay, shownKey);
}

void GameEventModuleSimpleAnimationImage::shown(float)
{
    unschedule(shownKey);
    resume();
    // The button's anchor is its top centre, so its upper edge meets the lower edge of the
    // picture.
    if (engine::Node* picture = getChildByTag(tagImage))
        OverlayParts::placeUnder(menu()->getChildByTag(tagClose), picture);
}

void GameEventModuleSimpleAnimationImage::dismiss(engine::Ref*)
{
    if (engine::Node* picture = getChildByTag(tagImage)) {
        picture->stopAllActions();
        picture->removeFromParent();
    }
    suspend();
    delegate->launchNextEventOrFinish();
}

} // namespace Kelo
