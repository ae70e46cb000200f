#include "RunnerDump.h"

#include "RunnerEvents.h"
#include "RunnerFinder.h"
#include "RunnerProbe.h"

#include "data/ModelPlayer.h"
#include "modules/GameEventModuleAbstract.h"
#include "modules/GameEventModuleMessage.h"
#include "stage/Stage.h"
#include "stage/StageItemList.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"

#include <cmath>

namespace {

int whole(float value)
{
    return static_cast<int>(std::lround(value));
}

engine::ValueVector integers(const std::vector<int>& values)
{
    return engine::ValueVector(values.begin(), values.end());
}

engine::ValueMap objectOf(const Stage& stage, const Kelo::GameObjectStruct& record)
{
    const engine::Sprite* sprite = stage.getObjectSprite(record.objectId);
    return {
        {"id", record.objectId},
        {"eventId", record.eventId},
        {"type", record.type},
        {"frame", record.currentFrame},
        {"passable", record.passibility},
        {"x", whole(record.address.x)},
        {"y", whole(record.address.y)},
        {"z", sprite ? engine::Value(sprite->getLocalZOrder()) : engine::Value()},
    };
}

// The shown buttons and texts of the running scene, so a script writer sees what can be tapped.
void collectTappable(const engine::Node* node, engine::ValueVector& buttons, engine::ValueVector& texts)
{
    if (!node->isVisible())
        return;
    const engine::Vec2 at = RunnerFinder::centre(node);
    if (auto* item = dynamic_cast<const engine::MenuItem*>(node)) {
        engine::ValueMap button{{"x", whole(at.x)}, {"y", whole(at.y)}, {"enabled", item->isEnabled()}};
        if (auto* sprite = dynamic_cast<const engine::MenuItemSprite*>(item))
            button.emplace("picture", RunnerFinder::pictureName(sprite->getNormalImage()));
        if (auto* label = dynamic_cast<const engine::MenuItemLabel*>(item))
            if (auto* text = dynamic_cast<const engine::Label*>(label->getLabel()))
                button.emplace("text", text->getString());
        buttons.emplace_back(std::move(button));
        return;
    }
    if (auto* label = dynamic_cast<const engine::Label*>(node))
        texts.emplace_back(engine::ValueMap{{"text", label->getString()}, {"x", whole(at.x)}, {"y", whole(at.y)}});
    for (const engine::Node* child : node->getChildren())
        collectTappable(child, buttons, texts);
}

// The picture files shown inside an overlay, front-most last, for tap-picture.
void collectPictures(const engine::Node* node, engine::ValueVector& pictures)
{
    if (!node->isVisible())
        return;
    const std::string name = RunnerFinder::pictureName(node);
    if (!name.empty())
        pictures.emplace_back(name);
    for (const engine::Node* child : node->getChildren())
        collectPictures(child, pictures);
}

} // namespace

bool RunnerDump::isPart(const std::string& part)
{
    return part == "player" || part == "stage" || part == "scene" || part == "overlay";
}

engine::ValueMap RunnerDump::of(const std::string& part, const RunnerEvents& events)
{
    engine::ValueMap fields{{"of", part}};
    if (part == "player") {
        fields.emplace("player", player());
    } else if (part == "stage") {
        engine::ValueMap state = stage();
        if (state.empty())
            fields.emplace("stage", engine::Value());
        for (auto& [key, value] : state)
            fields.emplace(key, std::move(value));
    } else if (part == "scene") {
        for (auto& [key, value] : scene())
            fields.emplace(key, std::move(value));
    } else {
        fields.emplace("overlays", overlays(events));
    }
    return fields;
}

engine::Value RunnerDump::player()
{
    const auto record = RunnerProbe::player();
    if (!record)
        return engine::Value();
    using Kelo::ModelPlayer;
    return engine::ValueMap{
        {ModelPlayer::columnId, record->id},
        {ModelPlayer::columnName, record->name},
        {ModelPlayer::columnCurrentStage, record->currentStage},
        {ModelPlayer::columnCompletedStages, record->completedStages},
        {ModelPlayer::columnCurrentFlags, record->currentFlags},
        {ModelPlayer::columnGold, record->gold},
        {ModelPlayer::columnCreatedAt, record->createdAt},
    };
}

engine::ValueMap RunnerDump::stage()
{
    Stage* stage = RunnerProbe::stage();
    if (!stage)
        return {};
    const Kelo::GameObjectStruct hero = stage->getHeroStruct();
    engine::ValueVector objects;
    for (const Kelo::GameObjectStruct& record : Stage::objects)
        objects.emplace_back(objectOf(*stage, record));
    const Kelo::StageItemList* items = stage->getItemList();
    return {
        {"floor", static_cast<int>(Stage::stage)},
        {"active", stage->isActive()},
        {"hero", hero.objectId == -1 ? engine::Value()
                                     : engine::Value(engine::ValueMap{{"x", whole(hero.address.x)},
                                                                      {"y", whole(hero.address.y)},
                                                                      {"facing", hero.currentFrame}})},
        {"terrain", integers(Stage::terrain)},
        {"objects", std::move(objects)},
        {"items", items ? integers(items->getItemIds()) : engine::ValueVector()},
        {"selectedItem", items ? items->getSelectedItemId() : -1},
        {"pendingEvent", stage->getPendingEventId()},
    };
}

engine::ValueMap RunnerDump::scene()
{
    std::string busy;
    const bool waiting = RunnerProbe::isWaiting(&busy);
    engine::ValueMap fields{
        {"name", RunnerProbe::sceneName()},
        {"floor", RunnerProbe::sceneFloor()},
        {"transition", RunnerProbe::inTransition()},
        {"waiting", waiting},
    };
    if (!waiting)
        fields.emplace("busy", busy);
    engine::ValueVector buttons;
    engine::ValueVector texts;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(running))
        running = transition->getInScene();
    if (running)
        collectTappable(running, buttons, texts);
    fields.emplace("buttons", std::move(buttons));
    fields.emplace("texts", std::move(texts));
    return fields;
}

engine::ValueVector RunnerDump::overlays(const RunnerEvents& events)
{
    engine::ValueVector open;
    const Stage* stage = RunnerProbe::stage();
    if (!stage)
        return open;
    for (const std::string& name : RunnerProbe::openOverlays(*stage)) {
        const Kelo::GameEventModuleAbstract* module = RunnerProbe::openOverlay(*stage, name);
        engine::ValueMap overlay{{"module", name},
                                 {"id", events.lastOverlayId(name)},
                                 {"takesTouches", RunnerProbe::takesTouches(*module)}};
        if (auto* message = dynamic_cast<const Kelo::GameEventModuleMessage*>(module))
            overlay.emplace("typing", message->isTyping);
        engine::ValueVector pictures;
        collectPictures(module, pictures);
        overlay.emplace("pictures", std::move(pictures));
        open.emplace_back(std::move(overlay));
    }
    return open;
}
