#include "EngineScene.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class ActionTest : public EngineScene {};

// Frames until an action finishes, starting from the first step after runAction.
struct TimingCase {
    const char* what;
    std::function<Action*()> make;
    // The exact frame and not an upper limit: the action must still run one frame earlier.
    int frames;
};

// Equal short moves for one sequence. They show whether the time left over in a frame is passed to
// the next action or lost each time.
std::vector<FiniteTimeAction*> moves(int count, float seconds)
{
    std::vector<FiniteTimeAction*> list;
    for (int i = 0; i < count; ++i)
        list.push_back(MoveBy::create(seconds, Vec2(1, 0)));
    return list;
}

TEST_F(ActionTest, FinishesOnTheFrameItsDurationReaches)
{
    const TimingCase cases[] = {
        {"one second", [] { return MoveBy::create(1.0f, Vec2(60, 0)); }, 60},
        {"a tenth (not a float's worth more)", [] { return FadeTo::create(0.1f, 0); }, 6},
        {"0.07 s rounds up to the 5th frame", [] { return DelayTime::create(0.07f); }, 5},
        {"zero duration", [] { return MoveTo::create(0.0f, Vec2(5, 5)); }, 1},
        {"instant", [] { return Hide::create(); }, 1},
        {"ten 0.07 s moves hand on their spare time", [] { return Sequence::create(moves(10, 0.07f)); }, 42},
        {"repeat hands on spare time too", [] { return Repeat::create(MoveBy::create(0.07f, Vec2(1, 0)), 10); }, 42},
        {"thirty tenths stay exact", [] { return Sequence::create(moves(30, 0.1f)); }, 180},
        {"spawn lasts as long as its longest", [] {
             return Spawn::create(MoveBy::create(0.5f, Vec2(1, 0)), FadeOut::create(1.0f), nullptr);
         },
         60},
        {"ease keeps the duration", [] { return EaseInOut::create(MoveBy::create(0.5f, Vec2(9, 0)), 2.0f); }, 30},
        {"animation of 3 frames × 0.1 s × 2 loops", [] {
             Texture2D* texture = Texture2D::createWithSize("anim", 48, 16);
             std::vector<SpriteFrame*> frames;
             for (int i = 0; i < 3; ++i)
                 frames.push_back(SpriteFrame::createWithTexture(texture, Rect(i * 16.0f, 0, 16, 16)));
             return Animate::create(Animation::createWithSpriteFrames(frames, 0.1f, 2));
         },
         36},
    };
    for (const TimingCase& c : cases) {
        Node* node = Sprite::create();
        scene_->addChild(node);
        node->runAction(c.make());
        step(c.frames - 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << c.what << ": finished early";
        step();
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.what << ": not finished on frame " << c.frames;
        node->removeFromParent();
    }
}

TEST_F(ActionTest, EndValuesAreExact)
{
    struct Case {
        const char* what;
        std::function<Action*()> make;
        // Compares with == and no tolerance, so the last step has to land on the end value itself,
        // whatever rounding the steps before it gathered.
        std::function<bool(Node*)> holds;
    };
    // Every node starts at (10, 10), so moving by (33, -7) ends at (43, 3). A jump of (20, 0) ends
    // at (30, 10), because its height counts only on the way. Turning from 0 to 350 takes the
    // short way and ends at -10. A new node is white, so a tint of (-55, -255, 0) gives (200, 0,
    // 255).
    const Case cases[] = {
        {"move by", [] { return MoveBy::create(0.7f, Vec2(33, -7)); },
         [](Node* n) { return n->getPosition() == Vec2(43, 3); }},
        {"move to", [] { return MoveTo::create(0.3f, Vec2(-4, 100)); },
         [](Node* n) { return n->getPosition() == Vec2(-4, 100); }},
        {"jump by lands", [] { return JumpBy::create(0.5f, Vec2(20, 0), 30, 2); },
         [](Node* n) { return n->getPosition() == Vec2(30, 10); }},
        {"jump to lands", [] { return JumpTo::create(0.5f, Vec2(1, 2), 30, 3); },
         [](Node* n) { return n->getPosition() == Vec2(1, 2); }},
        {"fade out", [] { return FadeOut::create(0.2f); }, [](Node* n) { return n->getOpacity() == 0; }},
        {"fade to", [] { return FadeTo::create(0.2f, 77); }, [](Node* n) { return n->getOpacity() == 77; }},
        {"rotate by", [] { return RotateBy::create(0.2f, 450); }, [](Node* n) { return n->getRotation() == 450; }},
        {"rotate to takes the short way", [] { return RotateTo::create(0.2f, 350); },
         [](Node* n) { return n->getRotation() == -10; }},
        {"scale to", [] { return ScaleTo::create(0.2f, 2.0f, 0.5f); },
         [](Node* n) { return n->getScaleX() == 2.0f && n->getScaleY() == 0.5f; }},
        {"scale by", [] { return ScaleBy::create(0.2f, 3.0f); }, [](Node* n) { return n->getScale() == 3.0f; }},
        {"tint to", [] { return TintTo::create(0.2f, 10, 20, 30); },
         [](Node* n) { return n->getColor() == Color3B(10, 20, 30); }},
        {"tint by", [] { return TintBy::create(0.2f, -55, -255, 0); },
         [](Node* n) { return n->getColor() == Color3B(200, 0, 255); }},
        {"blink restores visibility", [] { return Blink::create(0.5f, 3); }, [](Node* n) { return n->isVisible(); }},
        {"place", [] { return Place::create(Vec2(7, 8)); }, [](Node* n) { return n->getPosition() == Vec2(7, 8); }},
        {"hide", [] { return Hide::create(); }, [](Node* n) { return !n->isVisible(); }},
        {"ease in ends at the end", [] { return EaseIn::create(MoveBy::create(1.0f, Vec2(100, 0)), 3.0f); },
         [](Node* n) { return n->getPosition() == Vec2(110, 10); }},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        node->setPosition(10, 10);
        node->runAction(c.make());
        // The longest case lasts 1 second or 60 frames; the extra frame shows that a finished
        // action no longer changes its node.
        step(61);
        EXPECT_TRUE(c.holds(node)) << c.what;
        node->removeFromParent();
    }
}

TEST_F(ActionTest, EasingCurvesAtHalfTime)
{
    struct Case {
        const char* what;
        std::function<Action*(ActionInterval*)> wrap;
        float expectedX;
    };
    const Case cases[] = {
        {"ease in, rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 25.0f},
        {"ease out, rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); }, 70.71f},
        {"ease in-out, rate 2", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); }, 50.0f},
        {"ease over a sequence", [](ActionInterval* a) {
             return EaseIn::create(Sequence::create(a, DelayTime::create(0.0f), nullptr), 2.0f);
         },
         25.0f},
    };
    for (const Case& c : cases) {
        Node* node = addNode();
        node->runAction(c.wrap(MoveBy::create(1.0f, Vec2(100, 0))));
        step(30);
        EXPECT_NEAR(node->getPositionX(), c.expectedX, 0.05f) << c.what;
        node->removeFromParent();
    }
}

TEST_F(ActionTest, InstantActionsInASequenceRunInTheStepThatReachesThem)
{
    std::vector<unsigned> calls;
    Node* node = addNode();
    auto record = CallFunc::create([&] { calls.push_back(director()->getTotalFrames()); });
    // The callback stands in the list once itself and twice as a clone, so that no action object
    // occurs twice in the sequence.
    node->runAction(Sequence::create({CallFunc::create([&] { calls.push_back(director()->getTotalFrames()); }),
                                      DelayTime::create(0.1f), record, record->clone(),
                                      MoveBy::create(0.05f, Vec2(1, 0)), record->clone()}));
    step(10);
    // getTotalFrames counts finished steps, so the step that runs a callback reads one less.
    EXPECT_EQ(calls, (std::vector<unsigned>{0, 5, 5, 8}));
}

TEST_F(ActionTest, CallbacksMayChangeTheTreeWhileActionsRun)
{
    struct Case {
        const char* what;
        std::function<void(Node* self, Node* other)> callback;
    };
    // Each callback runs from inside the update of the actions, so the engine must bear nodes and
    // actions being removed or added while it goes through them.
    const Case cases[] = {
        {"removes its own node", [](Node* self, Node*) { self->removeFromParent(); }},
        {"stops its own node's actions", [](Node* self, Node*) { self->stopAllActions(); }},
        {"removes another node mid-action", [](Node*, Node* other) { other->removeFromParent(); }},
        {"removes the whole scene content", [](Node* self, Node*) { self->getParent()->removeAllChildren(); }},
        {"re-runs an action on itself", [](Node* self, Node*) { self->runAction(MoveBy::create(0.1f, Vec2(1, 0))); }},
    };
    for (const Case& c : cases) {
        Node* self = addNode();
        Node* other = addNode();
        // The node arrives as the callback's argument. The lambda refers to the loop's variables,
        // which is sound only because step() below runs it within the same round.
        self->runAction(Sequence::create(DelayTime::create(0.05f), CallFuncN::create([&](Node* n) {
                                             c.callback(n, other);
                                         }),
                                         MoveBy::create(0.1f, Vec2(5, 0)), nullptr));
        // This move lasts 30 frames and the callback comes after 3, so the other node is removed
        // in the middle of its action. Forty steps then outlast both.
        other->runAction(MoveBy::create(0.5f, Vec2(1, 1)));
        step(40);
        scene_->removeAllChildren();
        // The scene is empty by now, so a count above zero would mean that the manager still holds
        // an action whose node is gone.
        EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u) << c.what;
    }
}

TEST_F(ActionTest, RemoveSelfTakesTheNodeOutAtTheEnd)
{
    Node* node = addNode();
    // The extra reference keeps the node alive after its parent lets go of it; without it the
    // checks below could read a deleted object.
    RefPtr<Node> watch(node);
    node->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create(), nullptr));
    // The fade takes 6 frames, so after 5 the node is still in the scene. The sixth step ends the
    // fade and also runs the removal, as an instant action needs no frame of its own in a
    // sequence.
    step(5);
    EXPECT_EQ(watch->getParent(), scene_);
    step();
    EXPECT_EQ(watch->getParent(), nullptr);
    EXPECT_EQ(watch->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TagsFindAndStopActions)
{
    Node* node = addNode();
    // Sets the tag and hands the action back, so that it can be passed on to runAction in the same
    // expression.
    auto tagged = [](Action* a, int tag) { a->setTag(tag); return a; };
    Action* walk = node->runAction(tagged(RepeatForever::create(MoveBy::create(0.1f, Vec2(1, 0))), 999));
    node->runAction(tagged(FadeOut::create(1.0f), 7));
    node->runAction(tagged(RotateBy::create(1.0f, 90), 7));
    EXPECT_EQ(node->getActionByTag(999), walk);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    // Two actions share tag 7. Stopping by tag takes out one of them and leaves 2 running; the
    // call for all actions with the tag takes the other and leaves only the endless walk.
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(3);
    node->stopAction(walk);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The position is read after the stop, so any change during the next ten frames could only
    // come from an action that is still at work.
    const float x = node->getPositionX();
    step(10);
    EXPECT_EQ(node->getPositionX(), x);
}

TEST_F(ActionTest, ActionsLiveAndPauseWithTheirNode)
{
    Node* detached = Node::create();
    // The action is accepted while the node is outside the scene, but its time stands still. The
    // ten frames before addChild do not count: 3 of its 6 frames then give x = 3, the pause holds
    // it there, and 3 more frames complete the 6 points.
    detached->runAction(MoveBy::create(0.1f, Vec2(6, 0)));
    step(10);
    EXPECT_EQ(detached->getPositionX(), 0.0f) << "a node outside the scene does not move";
    scene_->addChild(detached);
    step(3);
    EXPECT_EQ(detached->getPositionX(), 3.0f);
    detached->pause();
    step(10);
    EXPECT_EQ(detached->getPositionX(), 3.0f);
    detached->resume();
    step(3);
    EXPECT_EQ(detached->getPositionX(), 6.0f);
}

TEST_F(ActionTest, SimultaneousMovesAddUp)
{
    Node* node = addNode();
    // Both moves change the same position. Each must add its own share per step; if one wrote a
    // position worked out from its start alone, it would wipe out the other's progress.
    node->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, 20)));
    step(30);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
}

TEST_F(ActionTest, RepeatForeverRunsRoundsBackToBack)
{
    int rounds = 0;
    Node* node = addNode();
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.07f), CallFunc::create([&] { ++rounds; }), nullptr)));
    // 42 frames are 0.7 seconds, which is ten rounds of 0.07. If every round began on a new frame,
    // each would take 5 frames and only 8 would be complete.
    step(42);
    EXPECT_EQ(rounds, 10);
}

TEST_F(ActionTest, CloneRunsIndependently)
{
    Action* original = Sequence::create(MoveBy::create(0.1f, Vec2(2, 0)), MoveBy::create(0.1f, Vec2(0, 2)), nullptr);
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(original);
    // A running action keeps its target and progress, so a second node needs a copy. Both
    // sequences last 0.2 seconds, or 12 frames, and must end alike without disturbing each other.
    b->runAction(original->clone());
    step(12);
    EXPECT_EQ(a->getPosition(), Vec2(2, 2));
    EXPECT_EQ(b->getPosition(), Vec2(2, 2));
}

} // namespace
