// Misuse of the engine's API is reported with the rule broken, and the call changes nothing.

#include "EngineScene.h"
#include "QuietMisuse.h"
#include "TraceCapture.h"

#include "engine/ActionInterval.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

class MisuseTest : public EngineScene {
protected:
    // The rules of the misuse traces seen so far.
    std::vector<std::string> rules() const
    {
        std::vector<std::string> seen;
        // Other kinds of trace event are skipped, so an empty result means that no misuse was
        // reported, not that nothing was traced.
        for (const auto& [kind, fields] : trace.events)
            if (kind == "misuse")
                seen.push_back(fields.at("rule").asString());
        return seen;
    }

    // Lives as long as the fixture, so the whole test body runs with fatal reports off and the
    // earlier setting returns afterwards.
    QuietMisuse quiet;
    TraceCapture trace;
};

TEST_F(MisuseTest, AddingAChildThatCannotGoThereLeavesTheTreeAsItWas)
{
    Node* parent = addNode();
    Node* child = addNode(Size(10, 10), parent);
    Node* grandchild = addNode(Size(10, 10), child);
    Node* root = Node::create(); // a tree not in the scene
    Node* leaf = addNode(Size(10, 10), root);
    struct Case {
        const char* rule;
        Node* under;
        Node* child;
    };
    const Case cases[] = {
        {"addChild with no child", parent, nullptr},
        {"addChild of a node that already has a parent", scene_, child},
        {"addChild of a node that already has a parent", parent, child},
        {"addChild of a node under itself or its own descendant", leaf, root},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        trace.events.clear();
        c.under->addChild(c.child);
        EXPECT_EQ(rules(), std::vector<std::string>{c.rule});
    }
    Node* self = Node::create();
    trace.events.clear();
    self->addChild(self);
    EXPECT_EQ(rules(), std::vector<std::string>{"addChild of a node under itself or its own descendant"});
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(parent->getParent(), scene_);
    EXPECT_EQ(grandchild->getChildrenCount(), 0u);
    EXPECT_EQ(leaf->getChildrenCount(), 0u);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(trace.events.front().second.at("advice").asString().empty(), false);
}

TEST_F(MisuseTest, CallsOnWhatIsNotThereAreReportedAndChangeNothing)
{
    Node* parent = addNode();
    Node* child = addNode(Size(10, 10), parent);
    Node* stranger = addNode();
    struct Case {
        const char* rule;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"removeChild with no child", [&] { parent->removeChild(nullptr); }},
        {"removeChild of a node that is not a child", [&] { parent->removeChild(stranger); }},
        {"removeChild of a node that is not a child", [&] { child->removeChild(parent); }},
        {"reorderChild of a node that is not a child", [&] { parent->reorderChild(stranger, 5); }},
        {"reorderChild of a node that is not a child", [&] { parent->reorderChild(nullptr, 5); }},
        {"runAction with no action", [&] { child->runAction(nullptr); }},
        {"schedule with no callback", [&] { child->schedule(Node::ScheduleCallback(), "tick"); }},
        {"runWithScene with no scene", [&] { director()->runWithScene(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        trace.events.clear();
        c.call();
        EXPECT_EQ(rules(), std::vector<std::string>{c.rule});
    }
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(stranger->getParent(), scene_);
    EXPECT_EQ(stranger->getLocalZOrder(), 0);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_EQ(director()->getRunningScene(), scene_);

    // Removing by a tag or name that is not there stays a plain no-op.
    trace.events.clear();
    parent->removeChildByTag(404);
    parent->removeChildByName("nobody");
    EXPECT_TRUE(rules().empty());
}

TEST_F(MisuseTest, AnActionRunsOnOneNodeAtATime)
{
    Node* first = addNode();
    Node* second = addNode();
    Action* move = MoveBy::create(1.0f, Vec2(60, 0));
    first->runAction(move);
    second->runAction(move);
    EXPECT_EQ(rules(), std::vector<std::string>{"runAction of an action that runs on another node"});
    // At 60 steps a second, 61 steps take the one-second move to its end. The first node gets the
    // full 60 and the second none, so the refused call neither took the action over nor ran it
    // twice.
    step(61);
    EXPECT_EQ(first->getPosition(), Vec2(60, 0));
    EXPECT_EQ(second->getPosition(), Vec2(0, 0));
}

TEST_F(MisuseTest, ReplacingTheSceneWhileATransitionPlays)
{
    director()->replaceScene(TransitionFade::create(1.0f, Scene::create()));
    // Gets the fade playing, so that the next replacement is the one refused.
    step(2);
    EXPECT_TRUE(rules().empty());
    director()->replaceScene(Scene::create());
    EXPECT_EQ(rules(), std::vector<std::string>{"replaceScene while a transition plays"});
    trace.events.clear();
    // The fade is still playing, yet the report names the missing scene: that rule takes
    // precedence.
    director()->replaceScene(nullptr);
    EXPECT_EQ(rules(), std::vector<std::string>{"replaceScene with no scene"});
    // Outlasts the 60 steps of the fade, so it ends within the test.
    step(70);
}

TEST_F(MisuseTest, ATransitionHandsOverWithoutAReport)
{
    director()->replaceScene(TransitionFade::create(0.5f, Scene::create()));
    // The fade takes 30 steps, so 40 include the moment when the transition gives way to its
    // target scene. That change of scene must not count as a replacement during a transition.
    step(40);
    EXPECT_TRUE(rules().empty());
}

} // namespace
