#include "RunnerExpectations.h"

#include "RunnerDump.h"
#include "RunnerProbe.h"
#include "ScriptCommands.h"

#include "data/ModelPlayer.h"
#include "stage/Stage.h"
#include "stage/StageItemList.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using Events = std::vector<RunnerEvent>;

struct Form {
    const char* name;
    std::size_t least; // arguments after the form's name
    std::size_t most;
    std::size_t wholeFrom; // the arguments from this one on are whole numbers
    ScriptResult (*evaluate)(const ScriptWords& args, const RunnerEvents& events);
};

const char* const playerFields[] = {"id", "name", "currentStage", "completedStages", "currentFlags", "gold", "createdAt"};

std::string joined(const ScriptWords& args)
{
    std::string text = "expect";
    for (const std::string& word : args)
        text += " " + word;
    return text;
}

ScriptResult verdict(bool holds, const ScriptWords& args, engine::Value got)
{
    return holds ? ScriptResult::ok() : ScriptResult::fail(joined(args), std::move(got));
}

engine::Value addressOf(const Kelo::GameObjectStruct& record)
{
    return engine::ValueMap{{"x", static_cast<int>(std::lround(record.address.x))},
                            {"y", static_cast<int>(std::lround(record.address.y))},
                            {"frame", record.currentFrame}};
}

bool at(const Kelo::GameObjectStruct& record, int column, int row)
{
    return std::lround(record.address.x) == column && std::lround(record.address.y) == row;
}

// --- events since the mark: what the events of one kind carry, and whether one matches.
// `shown` gives null for an event that lacks the field looked at; such an event is passed
// over, so that a missing id never reads as 0 nor a missing name as "".
engine::ValueVector collect(const Events& events, const std::string& kind,
                            const std::function<bool(const engine::ValueMap&)>& keep,
                            const std::function<engine::Value(const engine::ValueMap&)>& shown)
{
    engine::ValueVector found;
    for (const RunnerEvent& event : events) {
        if (event.kind != kind || !keep(event.fields))
            continue;
        engine::Value value = shown(event.fields);
        if (!value.isNull())
            found.push_back(std::move(value));
    }
    return found;
}

bool contains(const engine::ValueVector& values, const engine::Value& wanted)
{
    return std::find(values.begin(), values.end(), wanted) != values.end();
}

engine::Value field(const engine::ValueMap& fields, const char* key)
{
    const auto found = fields.find(key);
    return found == fields.end() ? engine::Value() : found->second;
}

// The field as a text, or null when the event lacks it or holds something else there.
engine::Value text(const engine::ValueMap& fields, const char* key)
{
    const engine::Value value = field(fields, key);
    return value.isString() ? value : engine::Value();
}

engine::ValueVector achievements(const RunnerEvents& events)
{
    return collect(
        events.sinceMark(), "os", [](const engine::ValueMap& f) { return field(f, "call").asString() == "gameCenterAchievementSubmit"; },
        [](const engine::ValueMap& f) {
            const engine::Value args = field(f, "args");
            const bool named = args.isVector() && !args.asValueVector().empty() && args.asValueVector().front().isString();
            return named ? args.asValueVector().front() : engine::Value();
        });
}

engine::ValueVector sounds(const RunnerEvents& events, const char* op)
{
    return collect(
        events.sinceMark(), "sound", [op](const engine::ValueMap& f) { return field(f, "op").asString() == op; },
        [](const engine::ValueMap& f) { return text(f, "file"); });
}

// --- the forms
ScriptResult scene(const ScriptWords& args, const RunnerEvents&)
{
    const std::string name = RunnerProbe::sceneName();
    const int floor = RunnerProbe::sceneFloor();
    const bool holds = name == args[1] && (args.size() < 3 || floor == ScriptCommands::integer(args[2]));
    return verdict(holds, args, engine::ValueMap{{"name", name}, {"floor", floor}});
}

ScriptResult active(const ScriptWords& args, const RunnerEvents&)
{
    Stage* stage = RunnerProbe::stage();
    return verdict(stage && stage->isActive(), args, stage ? "the stage waits" : "no stage runs");
}

ScriptResult waiting(const ScriptWords& args, const RunnerEvents&)
{
    std::string busy;
    const bool holds = RunnerProbe::isWaiting(&busy);
    return verdict(holds, args, busy);
}

ScriptResult flag(const ScriptWords& args, const RunnerEvents&)
{
    const auto player = RunnerProbe::player();
    const bool set = player && Kelo::ModelPlayer::isFlaged(*player, ScriptCommands::integer(args[1]));
    const bool wanted = args[0] == "flag";
    return verdict(set == wanted, args,
                   player ? engine::ValueMap{{"currentFlags", player->currentFlags}} : engine::Value("no player record"));
}

ScriptResult player(const ScriptWords& args, const RunnerEvents&)
{
    const engine::Value record = RunnerDump::player();
    if (record.isNull())
        return ScriptResult::fail(joined(args), "no player record");
    const engine::Value value = field(record.asValueMap(), args[1].c_str());
    return verdict(value.asString() == args[2], args, value);
}

ScriptResult item(const ScriptWords& args, const RunnerEvents&)
{
    Stage* stage = RunnerProbe::stage();
    if (!stage)
        return ScriptResult::fail(joined(args), "no stage runs");
    const std::vector<int> items = stage->getItemList()->getItemIds();
    const bool held = std::find(items.begin(), items.end(), ScriptCommands::integer(args[1])) != items.end();
    return verdict(held == (args[0] == "item"), args, engine::ValueVector(items.begin(), items.end()));
}

ScriptResult hero(const ScriptWords& args, const RunnerEvents&)
{
    Stage* stage = RunnerProbe::stage();
    if (!stage)
        return ScriptResult::fail(joined(args), "no stage runs");
    const Kelo::GameObjectStruct record = stage->getHeroStruct();
    if (record.objectId == -1)
        return ScriptResult::fail(joined(args), "no hero");
    const bool holds = at(record, ScriptCommands::integer(args[1]), ScriptCommands::integer(args[2])) &&
                       (args.size() < 4 || record.currentFrame == ScriptCommands::integer(args[3]));
    return verdict(holds, args, addressOf(record));
}

ScriptResult object(const ScriptWords& args, const RunnerEvents&)
{
    if (!RunnerProbe::stage())
        return ScriptResult::fail(joined(args), "no stage runs");
    const Kelo::GameObjectStruct* record = RunnerProbe::object(ScriptCommands::integer(args[1]));
    if (args[0] == "no-object")
        return verdict(!record, args, record ? addressOf(*record) : engine::Value());
    if (!record)
        return ScriptResult::fail(joined(args), "no such object");
    const bool holds = args[0] == "object" ? at(*record, ScriptCommands::integer(args[2]), ScriptCommands::integer(args[3]))
                                           : record->currentFrame == ScriptCommands::integer(args[2]);
    return verdict(holds, args, addressOf(*record));
}

ScriptResult overlay(const ScriptWords& args, const RunnerEvents& events)
{
    Stage* stage = RunnerProbe::stage();
    const engine::ValueVector open = stage ? RunnerDump::overlays(events) : engine::ValueVector();
    if (args[0] == "no-overlay")
        return verdict(open.empty(), args, open);
    if (!stage)
        return ScriptResult::fail(joined(args), "no stage runs");
    const bool holds = RunnerProbe::openOverlay(*stage, args[1]) &&
                       (args.size() < 3 || events.lastOverlayId(args[1]) == ScriptCommands::integer(args[2]));
    return verdict(holds, args, open);
}

ScriptResult achievement(const ScriptWords& args, const RunnerEvents& events)
{
    const engine::ValueVector found = achievements(events);
    return verdict(contains(found, engine::Value(args[1])) == (args[0] == "achievement"), args, found);
}

ScriptResult sound(const ScriptWords& args, const RunnerEvents& events)
{
    const engine::ValueVector found = sounds(events, args[0] == "sound" ? "effect" : "bgm-play");
    return verdict(contains(found, engine::Value(args[1])), args, found);
}

ScriptResult message(const ScriptWords& args, const RunnerEvents& events)
{
    const engine::ValueVector found = collect(
        events.sinceMark(), "message", [](const engine::ValueMap&) { return true; },
        [](const engine::ValueMap& f) {
            const engine::Value id = field(f, "id");
            return id.isNumber() ? engine::Value(id.asInt()) : engine::Value();
        });
    return verdict(contains(found, engine::Value(ScriptCommands::integer(args[1]))), args, found);
}

ScriptResult http(const ScriptWords& args, const RunnerEvents& events)
{
    const engine::ValueVector found = collect(
        events.sinceMark(), "http", [](const engine::ValueMap&) { return true; },
        [](const engine::ValueMap& f) { return text(f, "url"); });
    const bool holds = std::any_of(found.begin(), found.end(),
                                   [&](const engine::Value& url) { return url.asString().find(args[1]) != std::string::npos; });
    return verdict(holds, args, found);
}

ScriptResult plugin(const ScriptWords& args, const RunnerEvents& events)
{
    const engine::ValueVector found = collect(
        events.sinceMark(), "plugin", [](const engine::ValueMap&) { return true; },
        [](const engine::ValueMap& f) {
            const engine::Value plugin = text(f, "plugin");
            const engine::Value op = text(f, "op");
            return plugin.isNull() || op.isNull() ? engine::Value() : engine::Value(plugin.asString() + " " + op.asString());
        });
    return verdict(contains(found, engine::Value(args[1] + " " + args[2])), args, found);
}

const Form forms[] = {
    {"scene", 1, 2, 1, scene},
    {"active", 0, 0, 0, active},
    {"waiting", 0, 0, 0, waiting},
    {"flag", 1, 1, 0, flag},
    {"no-flag", 1, 1, 0, flag},
    {"player", 2, 2, 2, player},
    {"item", 1, 1, 0, item},
    {"no-item", 1, 1, 0, item},
    {"hero", 2, 3, 0, hero},
    {"object", 3, 3, 0, object},
    {"no-object", 1, 1, 0, object},
    {"frame", 2, 2, 0, object},
    {"overlay", 1, 2, 1, overlay},
    {"no-overlay", 0, 0, 0, overlay},
    {"achievement", 1, 1, 1, achievement},
    {"no-achievement", 1, 1, 1, achievement},
    {"sound", 1, 1, 1, sound},
    {"bgm", 1, 1, 1, sound},
    {"message", 1, 1, 0, message},
    {"http", 1, 1, 1, http},
    {"plugin", 2, 2, 2, plugin},
};

const Form* formNamed(const std::string& name)
{
    for (const Form& form : forms)
        if (name == form.name)
            return &form;
    return nullptr;
}

} // namespace

std::string RunnerExpectations::check(const ScriptWords& args)
{
    if (args.empty())
        return "wants what to expect";
    const Form* form = formNamed(args[0]);
    if (!form)
        return "unknown expectation " + args[0];
    const ScriptWords rest(args.begin() + 1, args.end());
    std::string problem = ScriptCommands::count(rest, form->least, form->most);
    if (problem.empty())
        problem = ScriptCommands::integers(rest, form->wholeFrom, rest.size());
    if (!problem.empty())
        return args[0] + ": " + problem;
    if (args[0] == "player" && std::find(std::begin(playerFields), std::end(playerFields), args[1]) == std::end(playerFields))
        return "player: no field " + args[1];
    if (args[0] == "overlay") {
        const auto& all = RunnerProbe::overlays();
        if (std::none_of(all.begin(), all.end(), [&](const RunnerProbe::Overlay& o) { return args[1] == o.module; }))
            return "overlay: no module " + args[1];
    }
    if ((args[0] == "flag" || args[0] == "no-flag") && (ScriptCommands::integer(args[1]) < 0 || ScriptCommands::integer(args[1]) > 31))
        return args[0] + ": flags are 0 to 31";
    return std::string();
}

ScriptResult RunnerExpectations::evaluate(const ScriptWords& args, const RunnerEvents& events)
{
    return formNamed(args[0])->evaluate(args, events);
}

std::vector<std::string> RunnerExpectations::names()
{
    std::vector<std::string> all;
    for (const Form& form : forms)
        all.push_back(form.name);
    return all;
}
