#include "EngineScene.h"
#include "QuietMisuse.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class NodeTest : public EngineScene {};

// Turns the child list into its tags, so that an order can be compared as plain numbers. Nothing
// is sorted here: the list must already be in draw order.
std::vector<int> tagsOf(const Node* parent)
{
    std::vector<int> tags;
    for (const Node* child : parent->getChildren())
        tags.push_back(child->getTag());
    return tags;
}

TEST_F(NodeTest, ChildrenKeepDrawOrderByZThenArrival)
{
    struct Add {
        int z, tag;
    };
    struct Case {
        const char* what;
        std::vector<Add> adds;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"equal z keeps insertion order", {{0, 1}, {0, 2}, {0, 3}}, {1, 2, 3}},
        {"lower z first", {{5, 1}, {-1, 2}, {0, 3}}, {2, 3, 1}},
        {"ties among many", {{1, 1}, {0, 2}, {1, 3}, {0, 4}, {1, 5}}, {2, 4, 1, 3, 5}},
    };
    for (const Case& c : cases) {
        Node* parent = addNode();
        for (const Add& a : c.adds)
            parent->addChild(Node::create(), a.z, a.tag);
        EXPECT_EQ(tagsOf(parent), c.order) << c.what;
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, ReorderingPutsTheChildLastAmongItsEquals)
{
    Node* parent = addNode();
    for (int tag = 1; tag <= 3; ++tag)
        parent->addChild(Node::create(), 0, tag);
    // The z is already 0, but setting it again still moves the child behind its equals: 1, 2, 3
    // becomes 2, 3, 1.
    parent->getChildByTag(1)->setLocalZOrder(0);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 3, 1}));
    // Only tag 3 moves, to the front; 2 and 1 keep their order.
    parent->reorderChild(parent->getChildByTag(3), -2);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{3, 2, 1}));
}

TEST_F(NodeTest, TagsAndNamesFindChildren)
{
    Node* parent = addNode();
    Node* a = Node::create();
    parent->addChild(a, 0, 1003);
    Node* b = Node::create();
    parent->addChild(b, 0, "hero");
    EXPECT_EQ(parent->getChildByTag(1003), a);
    EXPECT_EQ(parent->getChildByName("hero"), b);
    EXPECT_EQ(parent->getChildByTag(4), nullptr);
    parent->removeChildByTag(1003);
    parent->removeChildByTag(1003); // a tag no longer present does nothing
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, BoundingBoxInTheParentsSpace)
{
    struct Case {
        const char* what;
        Vec2 anchor;
        bool ignoreAnchor;
        float scaleX, scaleY, rotation;
        Rect box;
    };
    // The node is 40 by 20, placed at (100, 50). Scaled by 2 and 0.5 it measures 80 by 10, and
    // with the anchor at its centre the box starts at (100 - 40, 50 - 5) = (60, 45). Turned 90
    // degrees clockwise around its bottom-left, the 40 long side points down, so the box spans x
    // 100 to 120 and y 10 to 50.
    const Case cases[] = {
        {"anchor at the bottom-left", {0, 0}, false, 1, 1, 0, Rect(100, 50, 40, 20)},
        {"anchor at the centre", {0.5f, 0.5f}, false, 1, 1, 0, Rect(80, 40, 40, 20)},
        {"anchor ignored for positioning", {0.5f, 0.5f}, true, 1, 1, 0, Rect(100, 50, 40, 20)},
        {"scaled around the anchor", {0.5f, 0.5f}, false, 2, 0.5f, 0, Rect(60, 45, 80, 10)},
        {"turned 90 degrees clockwise around the bottom-left", {0, 0}, false, 1, 1, 90, Rect(100, 10, 20, 40)},
        {"turned 180 degrees around the centre", {0.5f, 0.5f}, false, 1, 1, 180, Rect(80, 40, 40, 20)},
    };
    for (const Case& c : cases) {
        Node* node = addNode(Size(40, 20));
        node->setAnchorPoint(c.anchor);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setPosition(100, 50);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        const Rect box = node->getBoundingBox();
        // Compared with a tolerance because the rotated corners come from rounded sines and
        // cosines.
        EXPECT_NEAR(box.getMinX(), c.box.getMinX(), 1e-3) << c.what;
        EXPECT_NEAR(box.getMinY(), c.box.getMinY(), 1e-3) << c.what;
        EXPECT_NEAR(box.size.width, c.box.size.width, 1e-3) << c.what;
        EXPECT_NEAR(box.size.height, c.box.size.height, 1e-3) << c.what;
        node->removeFromParent();
    }
}

TEST_F(NodeTest, ConvertsBetweenSceneAndNodeSpace)
{
    Node* parent = addNode(Size(100, 100));
    parent->setPosition(50, 60);
    parent->setScale(2.0f);
    Node* child = addNode(Size(10, 10), parent);
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(10, 20);
    // The child's bottom-left lies at (10 - 5, 20 - 5) = (5, 15) in the parent. Doubled and moved
    // by (50, 60) that is (60, 90).
    EXPECT_EQ(child->convertToWorldSpace(Vec2::ZERO), Vec2(60, 90));
    EXPECT_EQ(child->convertToNodeSpace(Vec2(60, 90)), Vec2::ZERO);
    // The AR variants measure from the anchor point instead of the bottom-left: (10, 20) doubled
    // plus (50, 60) is (70, 100).
    EXPECT_EQ(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(70, 100));
    EXPECT_EQ(child->convertToNodeSpaceAR(Vec2(70, 100)), Vec2::ZERO);
    parent->setRotation(90);
    // With a rotation added, only the round trip is checked: converting out and back must return
    // the starting point, within rounding.
    const Vec2 world = child->convertToWorldSpace(Vec2(3, 4));
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 3.0f, 1e-4);
    EXPECT_NEAR(back.y, 4.0f, 1e-4);
}

TEST_F(NodeTest, OpacityAndColourCascadeWhenAsked)
{
    Node* parent = addNode();
    Node* child = addNode(Size(1, 1), parent);
    child->setOpacity(128);
    child->setColor(Color3B(255, 128, 0));
    parent->setOpacity(128);
    parent->setColor(Color3B(128, 255, 255));
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "no cascade by default";
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Displayed values are the product of the child's and the parent's over 255: 128 * 128 / 255
    // is 64 in whole numbers.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    EXPECT_EQ(child->getOpacity(), 128) << "the child's own value stays";
    Node* late = addNode(Size(1, 1), parent);
    // The new child's own opacity is 255, so the parent's 128 shows unchanged. Once removed, it
    // displays its own 255 again.
    EXPECT_EQ(late->getDisplayedOpacity(), 128) << "a child added later follows too";
    parent->removeChild(late, true);
    EXPECT_EQ(late->getDisplayedOpacity(), 255) << "a child taken out no longer follows";
}

TEST_F(NodeTest, LifeCycleHooksReachEveryDescendant)
{
    struct Probe : Node {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void onEnter() override
        {
            Node::onEnter();
            log->push_back(name + ":enter");
        }
        void onEnterTransitionDidFinish() override
        {
            Node::onEnterTransitionDidFinish();
            log->push_back(name + ":finish");
        }
        void onExitTransitionDidStart() override
        {
            log->push_back(name + ":start");
            Node::onExitTransitionDidStart();
        }
        void onExit() override
        {
            log->push_back(name + ":exit");
            Node::onExit();
        }
    };
    std::vector<std::string> log;
    auto make = [&](const std::string& name) {
        auto* probe = createAutoreleased<Probe>();
        probe->log = &log;
        probe->name = name;
        return probe;
    };
    Probe* parent = make("parent");
    parent->addChild(make("child"));
    scene_->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    scene_->removeChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"child:enter", "parent:enter", "child:finish", "parent:finish",
                                             "parent:start", "child:start", "parent:exit", "child:exit"}));
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndSchedulesWithoutIt)
{
    for (bool cleanup : {true, false}) {
        // The RefPtr keeps the node alive after its parent lets go of it, so it can still be asked
        // about its actions and schedules.
        RefPtr<Node> node(addNode());
        node->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
        node->schedule([](float) {}, "tick");
        node->removeFromParentAndCleanup(cleanup);
        EXPECT_EQ(node->getNumberOfRunningActions(), cleanup ? 0u : 1u) << cleanup;
        EXPECT_EQ(node->isScheduled("tick"), !cleanup) << cleanup;
        // Without cleanup both are still there, so they are ended by hand.
        node->stopAllActions();
        node->unscheduleAllCallbacks();
    }
}

TEST_F(NodeTest, AddingTwiceOrToItselfIsRefused)
{
    QuietMisuse quiet;
    Node* parent = addNode();
    Node* child = addNode(Size(1, 1), parent);
    // The child already has a parent, so the new node is refused and the child stays where it was.
    addNode()->addChild(child);
    parent->addChild(parent);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

TEST_F(NodeTest, ATornDownSceneLeavesNoObjectsBehind)
{
    const std::size_t before = Ref::liveCount();
    {
        Scene* other = Scene::create();
        Layer* layer = LayerColor::create(Color4B::BLACK);
        other->addChild(layer);
        for (int i = 0; i < 20; ++i) {
            Sprite* sprite = Sprite::create("picture.png");
            layer->addChild(sprite, i % 3, i);
            // Neither this action nor the schedule below ends by itself, so only the teardown of
            // the scene can release them.
            sprite->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
            sprite->schedule([](float) {}, 0.5f, "spin");
        }
        layer->addChild(Menu::create(MenuItemImage::create("picture.png", "picture.png"), nullptr));
        Label* label = Label::createWithTTF("0 G", "fonts/none.ttf", 18);
        layer->addChild(label);
        director()->replaceScene(TransitionFade::create(0.5f, other));
        // Runs past the 30 steps of the fade, so that the scene is in place before it is replaced
        // in turn.
        step(40);
        director()->replaceScene(Scene::create());
        step(2);
    }
    // An upper limit, because the scene counted in before has itself been replaced. The 20 sprites
    // alone would exceed the allowance of 3 if they stayed alive.
    EXPECT_LE(Ref::liveCount(), before + 3) << "only the running scene and cached textures remain";
}

} // namespace
