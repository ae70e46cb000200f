#include "EngineScene.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class SchedulerTest : public EngineScene {
protected:
    // Steps (counted from 1 after `start`) on which the callback ran.
    std::vector<int> runs;
    // Total frame count at which numbering begins. Only the table test sets it, since its cases
    // follow one another; the other tests count from frame 0.
    unsigned start = 0;
    std::function<void(float)> record()
    {
        // The total does not include the current frame while callbacks run, hence the + 1: on the
        // first step it equals start, which gives 1.
        return [this](float) { runs.push_back(static_cast<int>(director()->getTotalFrames() - start) + 1); };
    }
};

TEST_F(SchedulerTest, RunsOnTheFramesItsTimingGives)
{
    struct Case {
        const char* what;
        std::function<void(Node*, std::function<void(float)>)> schedule;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {"every frame", [](Node* n, auto cb) { n->schedule(cb, "k"); }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"every 0.05 s", [](Node* n, auto cb) { n->schedule(cb, 0.05f, "k"); }, {3, 6, 9}},
        {"every 0.07 s keeps its average", [](Node* n, auto cb) { n->schedule(cb, 0.07f, "k"); }, {5, 9}},
        {"once after 0.1 s", [](Node* n, auto cb) { n->scheduleOnce(cb, 0.1f, "k"); }, {6}},
        {"once without delay: next frame", [](Node* n, auto cb) { n->scheduleOnce(cb, 0.0f, "k"); }, {1}},
        {"delay 0.05 then every 0.1, twice more", [](Node* n, auto cb) { n->schedule(cb, 0.1f, 2, 0.05f, "k"); }, {3, 9}},
    };
    for (const Case& c : cases) {
        runs.clear();
        start = director()->getTotalFrames();
        Node* node = addNode();
        c.schedule(node, record());
        step(10);
        EXPECT_EQ(runs, c.frames) << c.what;
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, RepeatCountAndDelayOverLongerRuns)
{
    Node* node = addNode();
    node->schedule(record(), 1.0f, 2, 0.5f, "k"); // 0.5 s, 1.5 s, 2.5 s, then done
    step(300);
    EXPECT_EQ(runs, (std::vector<int>{30, 90, 150}));
    EXPECT_FALSE(node->isScheduled("k"));
}

TEST_F(SchedulerTest, OnceAfterThreeSecondsIsExact)
{
    Node* node = addNode();
    node->scheduleOnce(record(), 3.0f, "k");
    // Stops one step short of 180 to show that it is not early; the next step shows that it is not
    // late.
    step(179);
    EXPECT_TRUE(runs.empty());
    step();
    EXPECT_EQ(runs, std::vector<int>{180});
}

TEST_F(SchedulerTest, SchedulingAgainOnlyChangesTheInterval)
{
    Node* node = addNode();
    int first = 0, second = 0;
    node->schedule([&](float) { ++first; }, 0.5f, "k");
    node->schedule([&](float) { ++second; }, 0.1f, "k");
    step(60);
    // The new interval is 6 steps, so 60 steps give 10 runs; the old one would give 2.
    EXPECT_EQ(first, 10) << "the first callback stays, on the new interval";
    EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, CallbacksMayCancelThemselvesAndOthers)
{
    Node* node = addNode();
    int selfCount = 0, otherCount = 0, laterCount = 0;
    node->schedule([&](float) { ++selfCount; node->unschedule("self"); }, "self");
    // Runs before "later" in the same frame, so that one is cancelled before its first run. From
    // the second step on, the key is already gone and unscheduling it does nothing.
    node->schedule([&](float) { node->unschedule("later"); ++otherCount; }, "other");
    node->schedule([&](float) { ++laterCount; }, "later");
    step(5);
    EXPECT_EQ(selfCount, 1);
    EXPECT_EQ(otherCount, 5);
    EXPECT_EQ(laterCount, 0) << "cancelled earlier in the same frame";
}

TEST_F(SchedulerTest, ACallbackScheduledDuringAFrameStartsOnTheNext)
{
    Node* node = addNode();
    node->scheduleOnce([&](float) { node->schedule(record(), "added"); }, 0.0f, "adder");
    step(3);
    // The adder runs on step 1, so the added callback first runs on step 2.
    EXPECT_EQ(runs, (std::vector<int>{2, 3}));
}

TEST_F(SchedulerTest, PausedWithTheNodeAndGoneAfterCleanup)
{
    RefPtr<Node> outside(Node::create());
    outside->scheduleOnce(record(), 0.0f, "k");
    step(3);
    EXPECT_TRUE(runs.empty()) << "a node outside the scene waits";
    scene_->addChild(outside.get());
    step();
    // The delay of 0 was over long ago, but the callback only runs on the first step after the
    // node joins the scene.
    EXPECT_EQ(runs, std::vector<int>{4});

    RefPtr<Node> node(addNode());
    node->schedule(record(), "every");
    node->pause();
    step(2);
    EXPECT_EQ(runs.size(), 1u);
    node->resume();
    step();
    EXPECT_EQ(runs.size(), 2u);
    node->removeFromParent();
    step(2);
    EXPECT_EQ(runs.size(), 2u);
    // Removal without an argument cleans up too: the schedule is gone, not merely paused.
    EXPECT_FALSE(node->isScheduled("every"));
}

TEST_F(SchedulerTest, PassesTheTimeSinceTheLastRun)
{
    Node* node = addNode();
    std::vector<float> passed;
    node->schedule([&](float dt) { passed.push_back(dt); }, 0.1f, "k");
    step(12);
    ASSERT_EQ(passed.size(), 2u);
    // The runs fall on steps 6 and 12, and the callback gets the whole 0.1 s since the last run
    // rather than the length of one frame.
    EXPECT_NEAR(passed[0], 0.1f, 1e-4f);
    EXPECT_NEAR(passed[1], 0.1f, 1e-4f);
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameUntilUnscheduled)
{
    struct Ticker : Node {
        int ticks = 0;
        void update(float) override { ++ticks; }
    };
    auto* ticker = createAutoreleased<Ticker>();
    scene_->addChild(ticker);
    ticker->scheduleUpdate();
    step(4);
    ticker->unscheduleUpdate();
    step(4);
    // The four steps after unscheduling add nothing.
    EXPECT_EQ(ticker->ticks, 4);
}

} // namespace
