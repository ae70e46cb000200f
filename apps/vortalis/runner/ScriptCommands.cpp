#include "ScriptCommands.h"

#include "RunnerDump.h"
#include "RunnerExpectations.h"
#include "RunnerFinder.h"
#include "RunnerJson.h"
#include "RunnerProbe.h"
#include "ScriptLine.h"

#include "data/ModelPlayer.h"
#include "data/Sqlite.h"
#include "modules/GameEventModuleAccessibleImage.h"
#include "modules/GameEventModuleGimic.h"
#include "modules/GameEventModuleGimicButtonOrder.h"
#include "modules/GameEventModuleGimicCodeBreak.h"
#include "modules/GameEventModuleGimicInteractiveButtons.h"
#include "modules/GameEventModuleGimicPazzleTile.h"
#include "modules/GameEventModuleMessage.h"
#include "platform/OSHandler.h"
#include "stage/Atlas.h"
#include "stage/Stage.h"
#include "stage/StageExits.h"
#include "stage/StageItemList.h"

#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Renderer.h"
#include "engine/TextForms.h"
#include "engine/Transition.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace {

using Outcome = ScriptResult::Outcome;

std::string none(const ScriptWords& args)
{
    return ScriptCommands::count(args, 0, 0);
}

std::string secondsOrNone(const ScriptWords& args)
{
    std::string problem = ScriptCommands::count(args, 0, 1);
    return problem.empty() && !args.empty() ? ScriptCommands::seconds(args[0]) : problem;
}

std::string someSeconds(const ScriptWords& args)
{
    std::string problem = ScriptCommands::count(args, 1, 1);
    return problem.empty() ? ScriptCommands::seconds(args[0]) : problem;
}

constexpr int mostTaps = 1000;

std::string tapsOrNone(const ScriptWords& args)
{
    std::string problem = ScriptCommands::count(args, 0, 1);
    int taps = 0;
    if (problem.empty() && !args.empty() && (!ScriptLine::isInteger(args[0], taps) || taps < 0 || taps > mostTaps))
        problem = "wants a number of taps from 0 to " + std::to_string(mostTaps) + ", not " + args[0];
    return problem;
}

// Design points, with room to spare around any screen.
constexpr double farthestPoint = 10000.0;

std::string point(const ScriptWords& args)
{
    std::string problem = ScriptCommands::count(args, 2, 2);
    if (problem.empty())
        problem = ScriptCommands::numbers(args, 0, 2);
    if (problem.empty() && (ScriptCommands::number(args[0]) > farthestPoint || ScriptCommands::number(args[1]) > farthestPoint))
        problem = "points are 0 to " + std::to_string(static_cast<int>(farthestPoint));
    return problem;
}

template <std::size_t N>
std::string wholeNumbers(const ScriptWords& args)
{
    std::string problem = ScriptCommands::count(args, N, N);
    return problem.empty() ? ScriptCommands::integers(args, 0, N) : problem;
}

std::string oneWord(const ScriptWords& args)
{
    return ScriptCommands::count(args, 1, 1);
}

std::string someWords(const ScriptWords& args)
{
    return ScriptCommands::count(args, 1, 64);
}

engine::Vec2 pointOf(const ScriptWords& args)
{
    return engine::Vec2(static_cast<float>(ScriptCommands::number(args[0])), static_cast<float>(ScriptCommands::number(args[1])));
}

std::string joinedWords(const ScriptWords& args)
{
    std::string text;
    for (const std::string& word : args)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

ScriptResult notOnStage()
{
    return ScriptResult::fail("a stage to run", RunnerProbe::sceneName());
}

// --- time
ScriptResult advance(ScriptRunner& runner, const ScriptWords& args)
{
    runner.step(runner.framesFor(ScriptCommands::number(args[0])));
    return ScriptResult::ok();
}

ScriptResult settle(ScriptRunner& runner, const ScriptWords& args)
{
    return runner.settle(args.empty() ? ScriptRunner::defaultSettleSeconds : ScriptCommands::number(args[0]));
}

// wait-for KIND [FIELD=VALUE ...] [within SECONDS]; a FIELD may be a path into the event ("player.gold").
std::string checkWaitFor(const ScriptWords& args)
{
    if (args.empty())
        return "wants an event kind";
    std::size_t end = args.size();
    if (end >= 3 && args[end - 2] == "within") {
        const std::string problem = ScriptCommands::seconds(args[end - 1]);
        if (!problem.empty())
            return "within " + problem;
        end -= 2;
    }
    for (std::size_t i = 1; i < end; ++i)
        if (args[i].find('=') == std::string::npos || args[i].front() == '=')
            return "wants FIELD=VALUE, not " + args[i];
    return std::string();
}

const engine::Value* fieldAt(const engine::ValueMap& fields, const std::string& path)
{
    const engine::Value* value = nullptr;
    const engine::ValueMap* map = &fields;
    const engine::ValueVector* vector = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t dot = std::min(path.find('.', start), path.size());
        const std::string part = path.substr(start, dot - start);
        int index = 0;
        if (map) {
            const auto found = map->find(part);
            if (found == map->end())
                return nullptr;
            value = &found->second;
        } else if (vector && ScriptLine::isInteger(part, index) && index >= 0 && static_cast<std::size_t>(index) < vector->size()) {
            value = &(*vector)[static_cast<std::size_t>(index)];
        } else {
            return nullptr;
        }
        map = value->isMap() ? &value->asValueMap() : nullptr;
        vector = value->isVector() ? &value->asValueVector() : nullptr;
        start = dot + 1;
    }
    return value;
}

// Texts compare as they are; anything else as its JSON text (3, true, null, [1,2]).
std::string comparable(const engine::Value& value)
{
    return value.isString() ? value.asString() : RunnerJson::text(value);
}

ScriptResult waitFor(ScriptRunner& runner, const ScriptWords& args)
{
    std::size_t end = args.size();
    double within = ScriptRunner::defaultWaitSeconds;
    if (end >= 3 && args[end - 2] == "within") {
        within = ScriptCommands::number(args[end - 1]);
        end -= 2;
    }
    const std::string kind = args[0];
    std::vector<std::pair<std::string, std::string>> wanted;
    for (std::size_t i = 1; i < end; ++i) {
        const auto equals = args[i].find('=');
        wanted.emplace_back(args[i].substr(0, equals), args[i].substr(equals + 1));
    }
    auto matches = [kind, wanted](const RunnerEvent& event) {
        if (event.kind != kind)
            return false;
        for (const auto& [path, value] : wanted) {
            const engine::Value* found = fieldAt(event.fields, path);
            if (!found || comparable(*found) != value)
                return false;
        }
        return true;
    };
    return runner.waitFor(matches, within, "wait-for " + joinedWords(args));
}

// --- touches
constexpr double transitionWaitSeconds = 10.0;

// The game takes no touch while one scene gives way to the next, so a finger aimed at what
// the screen shows waits, as a person would, until the new scene is in.
bool waitOutTransition(ScriptRunner& runner, ScriptResult& failed)
{
    if (runner.waitOutTransition(transitionWaitSeconds))
        return true;
    failed = ScriptResult::fail("the running transition to end", "still in transition");
    return false;
}

ScriptResult tap(ScriptRunner& runner, const ScriptWords& args)
{
    runner.tap(pointOf(args));
    return ScriptResult::ok();
}

template <engine::TouchPhase Phase>
ScriptResult touch(ScriptRunner& runner, const ScriptWords& args)
{
    runner.touch(Phase, {pointOf(args)});
    return ScriptResult::ok();
}

engine::Vec2 cellCentre(int column, int row)
{
    return Stage::cellPosition(engine::Vec2(static_cast<float>(column), static_cast<float>(row))) + engine::Vec2(16.0f, 16.0f);
}

std::string checkCell(const ScriptWords& args)
{
    std::string problem = wholeNumbers<2>(args);
    using Kelo::Atlas;
    const engine::Vec2 cell(static_cast<float>(ScriptCommands::integer(args[0])), static_cast<float>(ScriptCommands::integer(args[1])));
    if (problem.empty() && !Atlas::isInside(cell))
        problem = "cells are columns 0 to " + std::to_string(Atlas::columns - 1) + " and rows 0 to " + std::to_string(Atlas::rows - 1);
    return problem;
}

ScriptResult tapCell(ScriptRunner& runner, const ScriptWords& args)
{
    if (ScriptResult failed; !waitOutTransition(runner, failed))
        return failed;
    if (!RunnerProbe::stage())
        return notOnStage();
    runner.tap(cellCentre(ScriptCommands::integer(args[0]), ScriptCommands::integer(args[1])));
    return ScriptResult::ok();
}

ScriptResult tapObject(ScriptRunner& runner, const ScriptWords& args)
{
    if (ScriptResult failed; !waitOutTransition(runner, failed))
        return failed;
    if (!RunnerProbe::stage())
        return notOnStage();
    const Kelo::GameObjectStruct* record = RunnerProbe::object(ScriptCommands::integer(args[0]));
    if (!record)
        return ScriptResult::fail("object " + args[0] + " on the stage", "no such object");
    runner.tap(cellCentre(static_cast<int>(record->address.x), static_cast<int>(record->address.y)));
    return ScriptResult::ok();
}

// The item's sprite in the strip, where its centre is and whether a finger can reach it there.
struct ItemSpot {
    engine::Node* sprite = nullptr;
    engine::Vec2 centre;
    bool reachable = false;
};

ItemSpot itemSpot(Stage& stage, int itemId)
{
    ItemSpot spot;
    Kelo::StageItemList* strip = stage.getItemList();
    engine::Node* scroll = strip->getChildByTag(Kelo::StageItemList::tagCliper)->getChildByTag(Kelo::StageItemList::tagScroll);
    spot.sprite = scroll->getChildByTag(Kelo::StageItemList::tagItemSpriteStartFrom + itemId);
    if (!spot.sprite)
        return spot;
    spot.centre = RunnerFinder::centre(spot.sprite);
    const engine::Rect area = strip->getContentBoundingBox();
    spot.reachable = spot.centre.x >= area.getMinX() && spot.centre.x <= area.getMaxX() &&
                     spot.centre.x >= 0 && spot.centre.x <= engine::Director::getInstance()->getVisibleSize().width;
    return spot;
}

ScriptResult tapItem(ScriptRunner& runner, const ScriptWords& args)
{
    Stage* stage = RunnerProbe::stage();
    if (!stage)
        return notOnStage();
    const int itemId = ScriptCommands::integer(args[0]);
    const std::vector<int> held = stage->getItemList()->getItemIds();
    ItemSpot spot = itemSpot(*stage, itemId);
    if (!spot.sprite)
        return ScriptResult::fail("item " + args[0] + " in the strip", engine::ValueVector(held.begin(), held.end()));
    if (!spot.reachable) {
        // Drag the strip by an item in view until the wanted one is in the middle, then lift the
        // finger above the strip so that the drag selects nothing.
        ItemSpot grip;
        for (int other : held)
            if ((grip = itemSpot(*stage, other)).reachable)
                break;
        if (!grip.reachable)
            return ScriptResult::fail("an item in view to drag the strip by", "none");
        const float middle = engine::Director::getInstance()->getVisibleSize().width * 0.5f;
        const engine::Vec2 dragged(grip.centre.x + (middle - spot.centre.x), grip.centre.y);
        const engine::Vec2 lifted(dragged.x, stage->getItemList()->getContentBoundingBox().getMaxY() + 16.0f);
        runner.touch(engine::TouchPhase::BEGAN, {grip.centre});
        runner.touch(engine::TouchPhase::MOVED, {dragged});
        runner.touch(engine::TouchPhase::MOVED, {lifted});
        runner.touch(engine::TouchPhase::ENDED, {lifted});
        spot = itemSpot(*stage, itemId);
        if (!spot.reachable)
            return ScriptResult::fail("item " + args[0] + " scrolled into view", "still out of view");
    }
    runner.tap(spot.centre);
    return ScriptResult::ok();
}

ScriptResult tapPicture(ScriptRunner& runner, const ScriptWords& args)
{
    if (ScriptResult failed; !waitOutTransition(runner, failed))
        return failed;
    engine::Node* node = RunnerFinder::picture(args[0]);
    if (!node)
        return ScriptResult::fail("a shown picture " + args[0], "none");
    runner.tap(RunnerFinder::centre(node));
    return ScriptResult::ok();
}

ScriptResult tapText(ScriptRunner& runner, const ScriptWords& args)
{
    if (ScriptResult failed; !waitOutTransition(runner, failed))
        return failed;
    const std::string text = joinedWords(args);
    engine::Node* node = RunnerFinder::text(text);
    if (!node)
        return ScriptResult::fail("a shown text " + text, "none");
    runner.tap(RunnerFinder::centre(node));
    return ScriptResult::ok();
}

// The open overlay of this module on the running stage, or nullptr.
template <class Module>
Module* openOverlay(const std::string& module)
{
    Stage* stage = RunnerProbe::stage();
    return stage ? dynamic_cast<Module*>(RunnerProbe::openOverlay(*stage, module)) : nullptr;
}

ScriptResult tapThrough(ScriptRunner& runner, const ScriptWords& args)
{
    const int most = args.empty() ? 100 : ScriptCommands::integer(args[0]);
    for (int taps = 0;; ++taps) {
        ScriptResult settled = runner.settle(ScriptRunner::defaultSettleSeconds);
        if (settled.outcome != Outcome::OK)
            return settled;
        auto* message = openOverlay<Kelo::GameEventModuleMessage>("Message");
        if (!message)
            return ScriptResult::ok();
        if (taps >= most)
            return ScriptResult::fail("no message open after " + std::to_string(most) + " taps",
                                      engine::ValueMap{{"message", message->messageId}});
        engine::Node* window = message->getChildByTag(Kelo::GameEventModuleMessage::tagBg);
        runner.tap(RunnerFinder::centre(window ? window : message));
    }
}

std::string openOverlayNames()
{
    const Stage* stage = RunnerProbe::stage();
    const std::string names = stage ? joinedWords(RunnerProbe::openOverlays(*stage)) : std::string();
    return names.empty() ? "none" : names;
}

ScriptResult tapArea(ScriptRunner& runner, const ScriptWords& args)
{
    auto* picture = openOverlay<Kelo::GameEventModuleAccessibleImage>("AccessibleImage");
    const engine::Node* image = picture ? picture->getChildByTag(Kelo::GameEventModuleAccessibleImage::tagImage) : nullptr;
    if (!image)
        return ScriptResult::fail("an open tappable picture", openOverlayNames());
    const int area = ScriptCommands::integer(args[0]);
    if (area < 1 || static_cast<std::size_t>(area) > picture->reactRects.size())
        return ScriptResult::fail("area " + args[0] + " of tappable picture " + std::to_string(picture->imageId),
                                  static_cast<int>(picture->reactRects.size()));
    // Areas are in picture pixels from its top-left corner, y down; the picture hangs from its top centre.
    const engine::Rect rect = engine::rectFromString(picture->reactRects[static_cast<std::size_t>(area - 1)].rect);
    const engine::Vec2 topLeft(Kelo::GameEventModuleAccessibleImage::imagePosition.x - image->getContentSize().width * 0.5f,
                               Kelo::GameEventModuleAccessibleImage::imagePosition.y);
    runner.tap(engine::Vec2(topLeft.x + rect.getMidX(), topLeft.y - rect.getMidY()));
    return ScriptResult::ok();
}

// The gimmicks whose buttons, dials or panels are pressed, and the tags those carry.
struct Pressable {
    const char* module;
    int tagBase;
};

constexpr double pressSeconds = 0.1;

const Pressable pressables[] = {
    {"GimicButtonOrder", Kelo::GameEventModuleGimicButtonOrder::tagButtonStartFrom},
    {"GimicCodeBreak", Kelo::GameEventModuleGimicCodeBreak::tagButtonStartFrom},
    {"GimicInteractiveButtons", Kelo::GameEventModuleGimicInteractiveButtons::tagButtonsStartFrom},
};

ScriptResult press(ScriptRunner& runner, const ScriptWords& args)
{
    for (const Pressable& kind : pressables) {
        auto* gimmick = openOverlay<Kelo::GameEventModuleAbstract>(kind.module);
        engine::Node* layer = gimmick ? gimmick->getChildByTag(Kelo::GameEventModuleGimic::tagButtonsLayer) : nullptr;
        if (!layer)
            continue;
        std::vector<engine::Vec2> points;
        for (const std::string& id : args) {
            engine::Node* button = layer->getChildByTag(kind.tagBase + ScriptCommands::integer(id));
            if (!button)
                return ScriptResult::fail(std::string(kind.module) + " button " + id, "no such button");
            points.push_back(RunnerFinder::centre(button));
        }
        // Several ids are several fingers in one touch event. A press takes as long as a
        // quick finger's, so presses one after another stay apart (the button-order
        // gimmick joins presses that come within 0.05 s of each other).
        runner.touch(engine::TouchPhase::BEGAN, points);
        runner.touch(engine::TouchPhase::ENDED, points);
        runner.step(runner.framesFor(pressSeconds) - 2);
        return ScriptResult::ok();
    }
    return ScriptResult::fail("an open gimmick with buttons, dials or panels", openOverlayNames());
}

ScriptResult slide(ScriptRunner& runner, const ScriptWords& args)
{
    auto* board = openOverlay<Kelo::GameEventModuleGimicPazzleTile>("GimicPazzleTile");
    engine::Node* pieces = board ? board->getChildByTag(Kelo::GameEventModuleGimicPazzleTile::tagPiecesLayer) : nullptr;
    if (!pieces)
        return ScriptResult::fail("an open sliding-piece gimmick", openOverlayNames());
    engine::Node* piece = pieces->getChildByTag(Kelo::GameEventModuleGimicPazzleTile::tagPieceStartFrom + ScriptCommands::integer(args[0]));
    if (!piece)
        return ScriptResult::fail("piece " + args[0] + " on the board", "no such piece");
    const int area = ScriptCommands::integer(args[1]);
    if (area < 1 || static_cast<std::size_t>(area) > board->gimic.areas.size())
        return ScriptResult::fail("area " + args[1] + " of the board", static_cast<int>(board->gimic.areas.size()));
    // The piece rides half its height above the finger, so the finger stops that far below
    // the area's resting point.
    const engine::Vec2 resting = board->getAbsolutePosition(board->gimic.areas[static_cast<std::size_t>(area - 1)].origin);
    const engine::Vec2 finger(resting.x, resting.y - piece->getContentSize().height * 0.5f);
    runner.touch(engine::TouchPhase::BEGAN, {RunnerFinder::centre(piece)});
    runner.touch(engine::TouchPhase::MOVED, {finger});
    runner.touch(engine::TouchPhase::ENDED, {finger});
    return ScriptResult::ok();
}

// --- keys, life cycle and the host's callbacks
std::string checkKey(const ScriptWords& args)
{
    std::string problem = ScriptCommands::count(args, 1, 1);
    return problem.empty() && args[0] != "back" ? "the only key is back" : problem;
}

ScriptResult key(ScriptRunner& runner, const ScriptWords&)
{
    engine::Director* director = engine::Director::getInstance();
    director->queueKeyPressed(engine::KeyCode::BACK);
    director->queueKeyReleased(engine::KeyCode::BACK);
    runner.step();
    return ScriptResult::ok();
}

ScriptResult background(ScriptRunner&, const ScriptWords&)
{
    engine::Application::getInstance()->applicationDidEnterBackground();
    return ScriptResult::ok();
}

ScriptResult foreground(ScriptRunner&, const ScriptWords&)
{
    engine::Application::getInstance()->applicationWillEnterForeground();
    return ScriptResult::ok();
}

std::string checkCallback(const ScriptWords& args)
{
    if (args.empty())
        return "wants a callback name";
    const std::size_t wanted = args[0] == "onRemoteAdExists" ? 3 : 0;
    if (args[0] != "onRemoteAdExists" && args[0] != "onReviewOpened" && args[0] != "onPostedTwitter" &&
        args[0] != "onPostedFacebook")
        return "unknown callback " + args[0];
    return ScriptCommands::count(ScriptWords(args.begin() + 1, args.end()), wanted, wanted);
}

// The host calls these from its own thread; they reach the game on the next frame.
ScriptResult callback(ScriptRunner& runner, const ScriptWords& args)
{
    std::thread host([&args] {
        if (args[0] == "onRemoteAdExists")
            Kelo::OSHandler::deliverRemoteAdExists(args[1], args[2], args[3]);
        else if (args[0] == "onReviewOpened")
            Kelo::OSHandler::deliverReviewOpened();
        else if (args[0] == "onPostedTwitter")
            Kelo::OSHandler::deliverPostedTwitter();
        else
            Kelo::OSHandler::deliverPostedFacebook();
    });
    host.join();
    runner.step();
    return ScriptResult::ok();
}

// --- floors and the saved record
std::string checkFloor(const ScriptWords& args)
{
    std::string problem = wholeNumbers<1>(args);
    if (problem.empty() && (ScriptCommands::integer(args[0]) < 1 || ScriptCommands::integer(args[0]) > 31))
        problem = "floors are 1 to 31";
    return problem;
}

constexpr int bossFloor = 31;

// The title makes the save database and the player record before any floor can be chosen;
// a script that skips the title gets them here, or the floor's progress would go nowhere.
Kelo::PlayerStruct ensureSaveData()
{
    Kelo::Sqlite::getInstance()->initDbIfNeeded();
    return Kelo::ModelPlayer::find();
}

// As floor select leaves for a floor: its sound, the music stops, a 1 s fade to the floor's
// stage (the boss introduction for the boss floor).
ScriptResult startFloor(ScriptRunner& runner, const ScriptWords& args)
{
    const int floor = ScriptCommands::integer(args[0]);
    // A player can only choose a floor on a scene that is fully in; a scene change asked for
    // during a transition would be overtaken by the transition's own.
    if (!runner.waitOutTransition(transitionWaitSeconds))
        return ScriptResult::fail("start-floor after the running transition", "still in transition");
    ensureSaveData();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playEffect("se_title_select.mp3");
    audio.stopBackgroundMusic();
    engine::Scene* next = floor == bossFloor ? Kelo::StageExits::bossIntro() : Stage::createScene(static_cast<unsigned>(floor));
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, next));
    runner.step();
    return ScriptResult::ok();
}

const char* const writablePlayerFields[] = {"currentStage", "completedStages", "currentFlags", "gold"};

std::string checkSetPlayer(const ScriptWords& args)
{
    std::string problem = ScriptCommands::count(args, 2, 2);
    if (problem.empty())
        problem = ScriptCommands::integers(args, 1, 2);
    if (problem.empty() && std::find(std::begin(writablePlayerFields), std::end(writablePlayerFields), args[0]) ==
                               std::end(writablePlayerFields))
        problem = "the fields are currentStage, completedStages, currentFlags and gold";
    return problem;
}

ScriptResult setPlayer(ScriptRunner&, const ScriptWords& args)
{
    Kelo::PlayerStruct player = ensureSaveData();
    const int value = ScriptCommands::integer(args[1]);
    int* field = args[0] == "currentStage"      ? &player.currentStage
                 : args[0] == "completedStages" ? &player.completedStages
                 : args[0] == "currentFlags"    ? &player.currentFlags
                                                : &player.gold;
    *field = value;
    Kelo::ModelPlayer::save(player);
    const engine::Value written = RunnerDump::player();
    if (written.isNull() || written.asValueMap().at(args[0]).asInt() != value)
        return ScriptResult::fail("set-player " + args[0] + " " + args[1], written);
    return ScriptResult::ok();
}

// --- looking
std::string checkDump(const ScriptWords& args)
{
    std::string problem = ScriptCommands::count(args, 1, 1);
    return problem.empty() && !RunnerDump::isPart(args[0]) ? "dump player, stage, scene or overlay" : problem;
}

ScriptResult dump(ScriptRunner& runner, const ScriptWords& args)
{
    runner.events().print("dump", RunnerDump::of(args[0], runner.events()));
    return ScriptResult::ok();
}

ScriptResult mark(ScriptRunner& runner, const ScriptWords&)
{
    runner.events().mark();
    return ScriptResult::ok();
}

ScriptResult expect(ScriptRunner& runner, const ScriptWords& args)
{
    return RunnerExpectations::evaluate(args, runner.events());
}

// The name becomes a file name in the screenshot folder, so it may not reach outside it.
std::string checkScreenshot(const ScriptWords& args)
{
    std::string problem = ScriptCommands::count(args, 1, 1);
    if (problem.empty() && (args[0].front() == '.' || args[0].find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                                                "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-") !=
                                                          std::string::npos))
        problem = "names are letters, digits, '.', '_' and '-', not starting with '.'";
    return problem;
}

ScriptResult screenshot(ScriptRunner& runner, const ScriptWords& args)
{
    const std::filesystem::path folder = runner.options().screenshots;
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    const std::string path = (folder / (args[0] + ".png")).string();
    if (!engine::Renderer::screenshot(path))
        return ScriptResult::fail("screenshot " + path, "not written");
    return ScriptResult::ok();
}

ScriptResult quit(ScriptRunner&, const ScriptWords&)
{
    return ScriptResult::quit();
}

const ScriptCommand commands[] = {
    {"advance", someSeconds, advance},
    {"settle", secondsOrNone, settle},
    {"wait-for", checkWaitFor, waitFor},
    {"tap", point, tap},
    {"touch-down", point, touch<engine::TouchPhase::BEGAN>},
    {"touch-move", point, touch<engine::TouchPhase::MOVED>},
    {"touch-up", point, touch<engine::TouchPhase::ENDED>},
    {"tap-cell", checkCell, tapCell},
    {"tap-object", wholeNumbers<1>, tapObject},
    {"tap-item", wholeNumbers<1>, tapItem},
    {"tap-picture", oneWord, tapPicture},
    {"tap-text", someWords, tapText},
    {"tap-through", tapsOrNone, tapThrough},
    {"tap-area", wholeNumbers<1>, tapArea},
    {"press", wholeNumbers<1>, press},
    {"press-together", wholeNumbers<2>, press},
    {"slide", wholeNumbers<2>, slide},
    {"key", checkKey, key},
    {"background", none, background},
    {"foreground", none, foreground},
    {"callback", checkCallback, callback},
    {"start-floor", checkFloor, startFloor},
    {"set-player", checkSetPlayer, setPlayer},
    {"dump", checkDump, dump},
    {"mark", none, mark},
    {"expect", RunnerExpectations::check, expect},
    {"screenshot", checkScreenshot, screenshot},
    {"quit", none, quit},
};

} // namespace

const ScriptCommand* ScriptCommands::find(const std::string& name)
{
    for (const ScriptCommand& command : commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

namespace {

// Single-byte insertions, deletions and substitutions that turn one word into the other.
std::size_t editDistance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::vector<std::string> ScriptCommands::names()
{
    std::vector<std::string> all;
    for (const ScriptCommand& command : commands)
        all.push_back(command.name);
    return all;
}

std::string ScriptCommands::nearest(const std::string& name)
{
    // A third of the name may be wrong, at least one byte: near enough for a typo, too far
    // for a different word.
    std::size_t best = std::max<std::size_t>(1, name.size() / 3) + 1;
    std::string found;
    for (const ScriptCommand& command : commands) {
        const std::size_t distance = editDistance(name, command.name);
        if (distance < best) {
            best = distance;
            found = command.name;
        }
    }
    return found;
}

std::string ScriptCommands::count(const ScriptWords& args, std::size_t least, std::size_t most)
{
    if (args.size() >= least && args.size() <= most)
        return std::string();
    if (least == most)
        return "wants " + std::to_string(least) + (least == 1 ? " argument" : " arguments");
    return "wants " + std::to_string(least) + " to " + std::to_string(most) + " arguments";
}

std::string ScriptCommands::numbers(const ScriptWords& args, std::size_t from, std::size_t to)
{
    double value = 0;
    for (std::size_t i = from; i < to && i < args.size(); ++i)
        if (!ScriptLine::isNumber(args[i], value) || value < 0)
            return "not a number >= 0: " + args[i];
    return std::string();
}

std::string ScriptCommands::integers(const ScriptWords& args, std::size_t from, std::size_t to)
{
    int value = 0;
    for (std::size_t i = from; i < to && i < args.size(); ++i)
        if (!ScriptLine::isInteger(args[i], value))
            return "not a whole number: " + args[i];
    return std::string();
}

std::string ScriptCommands::seconds(const std::string& word)
{
    double value = 0;
    if (!ScriptLine::isNumber(word, value) || value < 0 || value > maxSeconds)
        return "wants seconds from 0 to " + std::to_string(static_cast<int>(maxSeconds)) + ", not " + word;
    return std::string();
}

double ScriptCommands::number(const std::string& word)
{
    double value = 0;
    ScriptLine::isNumber(word, value);
    return value;
}

int ScriptCommands::integer(const std::string& word)
{
    int value = 0;
    ScriptLine::isInteger(word, value);
    return value;
}
