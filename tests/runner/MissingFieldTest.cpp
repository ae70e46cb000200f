// An event that lacks the field a script looks at never matches: not as 0, not as "" and not
// as null, for `wait-for` and for every expectation that reads events.

#include "RunnerEvents.h"
#include "RunnerExpectations.h"
#include "RunnerProcess.h"
#include "RunnerScriptFile.h"

#include <gtest/gtest.h>

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

TEST(RunnerMissingField, ExpectationsPassOverEventsThatLackTheField)
{
    const struct {
        const char* kind;
        ValueMap fields;
        ScriptWords expectation;
        bool holds;
    } cases[] = {
        {"message", {{"floor", 1}, {"id", 12}}, {"message", "12"}, true},
        {"message", {{"floor", 1}}, {"message", "0"}, false},
        {"os", {{"call", "gameCenterAchievementSubmit"}, {"args", ValueVector{Value("clear5")}}}, {"achievement", "clear5"}, true},
        {"os", {{"call", "gameCenterAchievementSubmit"}}, {"achievement", ""}, false},
        {"os", {{"call", "gameCenterAchievementSubmit"}, {"args", ValueVector{}}}, {"achievement", ""}, false},
        {"os", {{"call", "gameCenterAchievementSubmit"}, {"args", ValueVector{Value(5)}}}, {"achievement", ""}, false},
        {"os", {{"call", "gameCenterAchievementSubmit"}}, {"no-achievement", ""}, true},
        {"sound", {{"op", "effect"}, {"file", "se_door.mp3"}}, {"sound", "se_door.mp3"}, true},
        {"sound", {{"op", "effect"}}, {"sound", ""}, false},
        {"sound", {{"op", "bgm-play"}}, {"bgm", ""}, false},
        {"http", {{"method", "GET"}, {"url", "http://host/install?x"}}, {"http", "/install?"}, true},
        {"http", {{"method", "GET"}}, {"http", ""}, false},
        {"plugin", {{"plugin", "AdsIcon"}, {"op", "showAds"}}, {"plugin", "AdsIcon", "showAds"}, true},
        {"plugin", {{"plugin", "AdsIcon"}}, {"plugin", "AdsIcon", ""}, false},
        {"plugin", {{"op", "showAds"}}, {"plugin", "", "showAds"}, false},
    };
    for (const auto& c : cases) {
        RunnerEvents events(nullptr);
        events.print(c.kind, c.fields);
        const ScriptResult result = RunnerExpectations::evaluate(c.expectation, events);
        EXPECT_EQ(result.outcome == ScriptResult::Outcome::OK, c.holds)
            << c.kind << " event, expect " << c.expectation.front() << " " << c.expectation.back();
    }
}

// An overlay opened without an id has no id to wait for or expect, not even a null one.
TEST(RunnerMissingField, AnOverlayOpenedWithoutAnIdHasNone)
{
    RunnerEvents events(nullptr);
    events.print("overlay", {{"module", "Shop"}, {"id", 2}});
    EXPECT_EQ(events.lastOverlayId("Shop"), 2);
    events.print("overlay", {{"module", "Shop"}});
    EXPECT_EQ(events.lastOverlayId("Shop"), -1);
    EXPECT_EQ(events.sinceMark().back().fields.count("id"), 0u);
    events.print("overlay", {{"id", 3}});
    EXPECT_EQ(events.sinceMark().back().fields.count("module"), 0u);
}

// The title scene comes in about three seconds after the start.
TEST(RunnerMissingField, WaitForNeverMatchesAFieldTheEventLacks)
{
    const struct {
        const char* line;
        int status;
    } cases[] = {
        {"wait-for scene name=Title within 5", 0},
        {"wait-for scene title=Title within 5", 1},
        {"wait-for scene name=Title title= within 5", 1},
        {"wait-for scene title=null within 5", 1},
        {"wait-for scene name.0=T within 5", 1},
        {"wait-for save player.currentStage=0 within 5", 0},
        {"wait-for save player.stage=0 within 5", 1},
        {"wait-for save player.currentStage.0=0 within 5", 1},
    };
    for (const auto& c : cases) {
        RunnerScriptFile script(std::string(c.line) + "\n");
        std::string output;
        EXPECT_EQ(RunnerProcess::run({"--script", script.path(), "--clock", "2024-05-01T10:00:00"}, output), c.status)
            << c.line;
    }
}

} // namespace
