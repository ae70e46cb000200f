#include "RunnerProbe.h"

#include "app/SceneAbstract.h"
#include "data/ModelPlayer.h"
#include "data/Sqlite.h"
#include "events/GameEventStageAbstract.h"
#include "modules/GameEventModuleAbstract.h"
#include "modules/GameEventModuleMessage.h"
#include "stage/Stage.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/MainThread.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <filesystem>

namespace {

engine::Scene* shownScene()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene))
        return transition->getInScene();
    return scene;
}

// Something in the tree takes a tap: a shown, enabled button or a shown layer that listens.
bool offersTap(const engine::Node* node)
{
    if (!node->isVisible())
        return false;
    if (auto* item = dynamic_cast<const engine::MenuItem*>(node)) {
        auto* menu = dynamic_cast<const engine::Menu*>(node->getParent());
        if (item->isEnabled() && menu && menu->isEnabled())
            return true;
    }
    if (auto* layer = dynamic_cast<const engine::Layer*>(node); layer && layer->isTouchEnabled())
        return true;
    for (const engine::Node* child : node->getChildren())
        if (offersTap(child))
            return true;
    return false;
}

bool stageWaits(const Stage& stage, std::string& busy)
{
    // Walks and scripted moves of people carry the move tag on their sprite in the field.
    if (const engine::Node* field = stage.getFieldLayer()) {
        for (const engine::Node* child : field->getChildren()) {
            if (!child->getActionByTag(Stage::tagActionMove))
                continue;
            const int objectId = child->getTag() - Stage::tagObjectStartFrom;
            busy = objectId == Stage::heroId ? "the hero walks" : "object " + std::to_string(objectId) + " moves";
            return false;
        }
    }
    bool parked = false;
    for (const RunnerProbe::Overlay& overlay : RunnerProbe::overlays()) {
        auto* module = dynamic_cast<Kelo::GameEventModuleAbstract*>(stage.getChildByTag(overlay.tag));
        if (!module || !RunnerProbe::takesTouches(*module))
            continue;
        if (auto* message = dynamic_cast<Kelo::GameEventModuleMessage*>(module); message && message->isTyping) {
            busy = "a message is typing";
            return false;
        }
        parked = true;
    }
    const bool idle = Kelo::GameEventStageAbstract::eventSequence.empty() &&
                      Kelo::GameEventStageAbstract::branchEventSequence.empty();
    if (!idle && !parked) {
        busy = "an event runs";
        return false;
    }
    return true;
}

} // namespace

const std::vector<RunnerProbe::Overlay>& RunnerProbe::overlays()
{
    static const std::vector<Overlay> all = {
        {"Message", Stage::tagMessage},
        {"SimpleImage", Stage::tagSimpleImage},
        {"SimpleAnimationImage", Stage::tagSimpleAnimationImage},
        {"AccessibleImage", Stage::tagAccessibleImage},
        {"Confirm", Stage::tagConfirm},
        {"Shop", Stage::tagShop},
        {"Ad", Stage::tagAd},
        {"GimicButtonOrder", Stage::tagGimicButtonOrder},
        {"GimicCodeBreak", Stage::tagGimicCodeBreak},
        {"GimicInteractiveButtons", Stage::tagGimicInteractiveButtons},
        {"GimicPazzleTile", Stage::tagGimicPazzleTile},
    };
    return all;
}

bool RunnerProbe::inTransition()
{
    return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
}

SceneAbstract* RunnerProbe::sceneLayer()
{
    engine::Scene* scene = shownScene();
    if (!scene)
        return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<SceneAbstract*>(child))
            return layer;
    return nullptr;
}

Stage* RunnerProbe::stage()
{
    return dynamic_cast<Stage*>(sceneLayer());
}

std::string RunnerProbe::sceneName()
{
    const SceneAbstract* layer = sceneLayer();
    return layer ? layer->traceName() : std::string();
}

int RunnerProbe::sceneFloor()
{
    const SceneAbstract* layer = sceneLayer();
    return layer ? layer->traceFloor() : 0;
}

const Kelo::GameObjectStruct* RunnerProbe::object(int objectId)
{
    for (const Kelo::GameObjectStruct& record : Stage::objects)
        if (record.objectId == objectId)
            return &record;
    return nullptr;
}

bool RunnerProbe::takesTouches(const Kelo::GameEventModuleAbstract& module)
{
    return module.isOpen && module.isTouchEnabled() && isShown(&module);
}

Kelo::GameEventModuleAbstract* RunnerProbe::openOverlay(const Stage& stage, const std::string& module)
{
    for (const Overlay& overlay : overlays()) {
        if (module != overlay.module)
            continue;
        auto* found = dynamic_cast<Kelo::GameEventModuleAbstract*>(stage.getChildByTag(overlay.tag));
        return found && found->isOpen ? found : nullptr;
    }
    return nullptr;
}

std::vector<std::string> RunnerProbe::openOverlays(const Stage& stage)
{
    std::vector<std::string> names;
    for (const Overlay& overlay : overlays())
        if (openOverlay(stage, overlay.module))
            names.emplace_back(overlay.module);
    return names;
}

bool RunnerProbe::isWaiting(std::string* busy)
{
    std::string what;
    bool waiting = false;
    engine::Director* director = engine::Director::getInstance();
    if (!director->getRunningScene()) {
        what = "no scene runs";
    } else if (inTransition()) {
        what = "a transition runs";
    } else if (engine::MainThread::pendingCount() > 0) {
        what = "posted work is pending";
    } else if (Stage* running = stage()) {
        waiting = stageWaits(*running, what);
    } else if (!offersTap(director->getRunningScene())) {
        what = "the scene takes no tap";
    } else {
        waiting = true;
    }
    if (busy)
        *busy = what;
    return waiting;
}

bool RunnerProbe::isShown(const engine::Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

std::optional<Kelo::PlayerStruct> RunnerProbe::player()
{
    Kelo::Sqlite* store = Kelo::Sqlite::getInstance();
    std::error_code failed;
    if (!std::filesystem::exists(store->dbPath(), failed))
        return std::nullopt;
    const engine::ValueMap columns = Kelo::ModelPlayer::scheme();
    std::string query = "SELECT ";
    for (const auto& [column, type] : columns)
        query += (query.size() > 7 ? ", " : "") + column;
    query += " FROM " + Kelo::ModelPlayer::tableName() + " LIMIT 1";
    const auto row = store->selectFirst(query, columns);
    if (!row || row->empty())
        return std::nullopt;
    return Kelo::ModelPlayer::modelize(row);
}
