// The taps, items and branches a floor does not know give control straight back, and are
// traced when the stage or an overlay asks through ScriptCall.

#include "common/FloorScriptFixture.h"

#include "events/ScriptCall.h"

class UnknownIdsTest : public FloorScriptFixture<> {};

TEST_F(UnknownIdsTest, UnknownEventsItemsAndBranchesAppendNothing)
{
    for (int floor : {2, 3, 4, 5}) {
        SCOPED_TRACE(floor);
        enterFloor(floor);
        EXPECT_EQ(tap(40), Strings{"enterActiveState"});
        EXPECT_EQ(play([&] { script->launchItemDetail(99); }), Strings{"enterActiveState"});
        EXPECT_EQ(play([&] { script->launchItemDetail(68); }), (Strings{"showAccessibleImage 124", "enterActiveState"}));
        stage.calls.clear();
        script->launchBranchEvent(40);
        EXPECT_TRUE(stage.calls.empty());
    }
}

TEST_F(UnknownIdsTest, IdsAFloorHasNothingForAreTracedWithTheCallAndFloor)
{
    using Kelo::ScriptCall;
    struct Case {
        const char* call;
        int id;
        bool traced;
    };
    const std::vector<Case> cases = {
        {"event", 1, false},
        {"event", 9, true},
        {"item", 1, false},
        {"item", 5, true},
        {"branch", 3, false},
        {"branch", 7, true},
    };
    const bool tracedBefore = ScriptCall::traces();
    ScriptCall::setTraces(true);
    std::vector<engine::ValueMap> traced;
    engine::Trace::setSink([&traced](const std::string& kind, const engine::ValueMap& fields) {
        if (kind == "script-unknown-id")
            traced.push_back(fields);
    });
    enterFloor(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.id));
        traced.clear();
        const std::string call = c.call;
        play([&] {
            if (call == "event")
                ScriptCall::event(script.get(), c.id);
            else if (call == "item")
                ScriptCall::item(script.get(), c.id);
            else
                ScriptCall::branch(script.get(), c.id);
        });
        ASSERT_EQ(traced.size(), c.traced ? 1u : 0u);
        if (c.traced) {
            EXPECT_EQ(traced[0].at("floor").asInt(), 1);
            EXPECT_EQ(traced[0].at("call").asString(), c.call);
            EXPECT_EQ(traced[0].at("id").asInt(), c.id);
        }
    }

    // Called directly, as the scripts' own tests do, nothing is traced.
    traced.clear();
    tap(9);
    EXPECT_TRUE(traced.empty());
    ScriptCall::setTraces(tracedBefore);
}
