#include "EngineScene.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Frame pixels equal design points flipped: a 320 × 480 frame with y down.
TouchPoint at(float x, float y, int id = 0) { return TouchPoint{id, x, 480.0f - y}; }

class EventDispatchTest : public EngineScene {
protected:
    // Shared log of all listeners in a test. Its order is the delivery order, so whole vectors are
    // compared rather than single entries.
    std::vector<std::string> heard;

    // A one-by-one listener on node that logs "<name>:<phase>" and claims when told to.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The copy capture keeps name and claim alive after listen() returns, but it also captures
        // this, so the listener writes into the fixture's heard. The returned claim decides
        // whether later phases of that touch come back to this listener.
        listener->onTouchBegan = [=](Touch*, Event*) { heard.push_back(name + ":began"); return claim; };
        listener->onTouchMoved = [=](Touch*, Event*) { heard.push_back(name + ":moved"); };
        listener->onTouchEnded = [=](Touch*, Event*) { heard.push_back(name + ":ended"); };
        // Scene graph priority ties the listener's turn to where the node is drawn, not to when
        // the listener was added.
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // Listener that gets all fingers of a phase in one call. The count in the log, as in
    // "layer:began×2", shows how many fingers were left for it.
    void listenAll(Node* node, const std::string& name)
    {
        auto* listener = EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [=](const std::vector<Touch*>& t, Event*) {
            heard.push_back(name + ":began×" + std::to_string(t.size()));
        };
        listener->onTouchesEnded = [=](const std::vector<Touch*>& t, Event*) {
            heard.push_back(name + ":ended×" + std::to_string(t.size()));
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }

    // Each phase gets its own frame, so the effect of the began is complete before the ended is
    // queued.
    void tap(float x = 10, float y = 10)
    {
        director()->queueTouches(TouchPhase::BEGAN, {at(x, y)});
        step();
        director()->queueTouches(TouchPhase::ENDED, {at(x, y)});
        step();
    }
};

// Listeners are heard from front to back, the reverse of the draw order, with a child at negative
// z behind its parent.
TEST_F(EventDispatchTest, FrontMostNodeHearsFirst)
{
    // Draw order: back, under (front's child at z -1), front, later (same z as front, added after), top (z 5).
    Node* back = addNode();
    Node* front = addNode();
    Node* under = addNode(Size(10, 10), front);
    under->setLocalZOrder(-1);
    Node* top = addNode();
    top->setLocalZOrder(5);
    Node* sameZLater = addNode();
    // Registration order differs from the expected order, so a dispatcher that went by
    // registration would fail. None of them claims, which lets the touch travel down through all
    // five.
    listen(back, "back", false, false);
    listen(under, "under", false, false);
    listen(front, "front", false, false);
    listen(top, "top", false, false);
    listen(sameZLater, "later", false, false);
    director()->queueTouches(TouchPhase::BEGAN, {at(1, 1)});
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"top:began", "later:began", "front:began", "under:began",
                                               "back:began"}));
}

TEST_F(EventDispatchTest, ClaimingAndSwallowing)
{
    struct Case {
        const char* what;
        bool claim, swallow;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"claimed and swallowed: nobody else hears it", true, true, {"front:began", "front:ended"}},
        {"claimed, not swallowed: the others hear it too", true, false, {"front:began", "back:began", "layer:began×1", "front:ended", "layer:ended×1"}},
        {"not claimed: passes on, and the end goes to no one-by-one listener", false, true, {"front:began", "back:began", "layer:began×1", "layer:ended×1"}},
    };
    for (const Case& c : cases) {
        heard.clear();
        Layer* layer = Layer::create();
        scene_->addChild(layer);
        Node* back = addNode(Size(10, 10), layer);
        Node* front = addNode(Size(10, 10), layer);
        listenAll(layer, "layer");
        listen(back, "back", false, false);
        listen(front, "front", c.claim, c.swallow);
        tap();
        EXPECT_EQ(heard, c.expected) << c.what;
        layer->removeFromParent();
    }
}

// Covers a node hidden itself, a visible child of a hidden parent, and a node that was never added
// to the scene.
TEST_F(EventDispatchTest, HiddenOrDetachedNodesHearNothing)
{
    Node* hiddenParent = addNode();
    Node* child = addNode(Size(10, 10), hiddenParent);
    Node* hidden = addNode();
    // No parent holds this node, so the RefPtr keeps it alive across the frames of tap() and
    // releases it before teardown counts the objects.
    RefPtr<Node> detached(Node::create());
    Node* shown = addNode();
    listen(child, "child", false, false);
    listen(hidden, "hidden", false, false);
    listen(detached.get(), "detached", false, false);
    listen(shown, "shown", false, false);
    hiddenParent->setVisible(false);
    hidden->setVisible(false);
    tap();
    EXPECT_EQ(heard, std::vector<std::string>{"shown:began"});
}

// Removal takes effect within the dispatch that is under way, not just for the next touch.
TEST_F(EventDispatchTest, RemovingEveryListenerInsideAHandlerSilencesTheRest)
{
    Node* back = addNode();
    Node* front = addNode();
    listen(back, "back", false, false);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("front:began");
        // This runs while the dispatcher is going through its listeners, and it removes the
        // running one as well. The back listener would be next and must be skipped.
        director()->getEventDispatcher()->removeAllEventListeners();
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, front);
    tap();
    // The second tap shows that nothing was left registered. Either listener surviving would add
    // another entry to heard.
    tap();
    EXPECT_EQ(heard, std::vector<std::string>{"front:began"});
}

TEST_F(EventDispatchTest, SeveralFingersAtOnce)
{
    Layer* layer = Layer::create();
    scene_->addChild(layer);
    listenAll(layer, "layer");
    Node* node = addNode();
    listen(node, "one", true, true); // swallows every finger it claims
    director()->queueTouches(TouchPhase::BEGAN, {at(1, 1, 0), at(2, 2, 1)});
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"one:began", "one:began"}));
}

// Frame pixels are scaled to design points and y is flipped. With a 640 × 960 frame on a 320 × 480
// design the factor is 2, so (100, 900) becomes (100 / 2, (960 - 900) / 2) = (50, 30), and (120,
// 860) becomes (60, 50).
TEST_F(EventDispatchTest, TouchLocationsAreDesignPoints)
{
    director()->getOpenGLView()->setFrameSize(640, 960);
    director()->setDesignResolutionSize(320, 480, ResolutionPolicy::EXACT_FIT);
    Node* node = addNode();
    Vec2 began, moved, previous, start;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) { began = t->getLocation(); return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        moved = t->getLocation();
        previous = t->getPreviousLocation();
        start = t->getStartLocation();
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    director()->queueTouches(TouchPhase::BEGAN, {{3, 100, 900}});
    // Both phases are queued before a single step, so they must stay separate and in order within
    // one frame for the previous location to be the began point.
    director()->queueTouches(TouchPhase::MOVED, {{3, 120, 860}});
    step();
    EXPECT_EQ(began, Vec2(50, 30));
    EXPECT_EQ(moved, Vec2(60, 50));
    EXPECT_EQ(previous, Vec2(50, 30));
    EXPECT_EQ(start, Vec2(50, 30));
}

// Only the release of BACK is logged: the MENU press goes to a different callback, which the layer
// does not override.
TEST_F(EventDispatchTest, BackKeyReachesKeyListeners)
{
    struct KeyLayer : Layer {
        std::vector<KeyCode> released;
        void onKeyReleased(KeyCode key, Event*) override { released.push_back(key); }
    };
    auto* layer = createAutoreleased<KeyLayer>();
    scene_->addChild(layer);
    layer->setKeypadEnabled(true);
    director()->queueKeyReleased(KeyCode::BACK);
    director()->queueKeyPressed(KeyCode::MENU);
    step();
    EXPECT_EQ(layer->released, std::vector<KeyCode>{KeyCode::BACK});
    // Keypad and keyboard act on the same switch here: enabling through one and disabling through
    // the other silences the layer, and the count stays at 1.
    layer->setKeyboardEnabled(false);
    director()->queueKeyReleased(KeyCode::BACK);
    step();
    EXPECT_EQ(layer->released.size(), 1u);
}

TEST_F(EventDispatchTest, LayerTouchModes)
{
    struct TouchLayer : Layer {
        std::vector<std::string> log;
        void onTouchesBegan(const std::vector<Touch*>& t, Event*) override { log.push_back("all×" + std::to_string(t.size())); }
        bool onTouchBegan(Touch*, Event*) override
        {
            log.push_back("one");
            return true;
        }
    };
    auto* layer = createAutoreleased<TouchLayer>();
    scene_->addChild(layer);
    layer->setTouchEnabled(true);
    director()->queueTouches(TouchPhase::BEGAN, {at(1, 1, 0), at(2, 2, 1)});
    step();
    layer->setTouchMode(Layer::TouchMode::ONE_BY_ONE);
    director()->queueTouches(TouchPhase::BEGAN, {at(1, 1, 2)});
    step();
    EXPECT_EQ(layer->log, (std::vector<std::string>{"all×2", "one"}));
}

// --- menus

class MenuTest : public EventDispatchTest {
protected:
    void SetUp() override
    {
        EventDispatchTest::SetUp();
        item = MenuItemImage::create("picture.png", "picture.png", [this](Ref* sender) {
            senders.push_back(sender);
        });
        ASSERT_NE(item, nullptr);
        item->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        item->setPosition(100, 100); // 40 × 20 pixels = 40 × 20 points
        menu = Menu::create(item, nullptr);
        menu->setPosition(Vec2::ZERO);
        scene_->addChild(menu);
        Node* below = addNode();
        below->setLocalZOrder(-1);
        listen(below, "below", true, true);
    }

    void touch(TouchPhase phase, float x, float y)
    {
        director()->queueTouches(phase, {at(x, y)});
        step();
    }

public:
    // These are public because the lambdas in DisabledItemsAndMenusLetTouchesThrough reach them
    // through a MenuTest pointer, which protected access would forbid in a derived test class. The
    // scene owns the menu, and the pointers here hold no reference.
    MenuItemImage* item = nullptr;
    Menu* menu = nullptr;
    std::vector<Ref*> senders;
};

// Pressing swaps the normal image for the selected one; the callback runs on release, once, with
// the item as its argument.
TEST_F(MenuTest, TapOnAnItemActivatesItWithItselfAsSender)
{
    touch(TouchPhase::BEGAN, 110, 110);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    touch(TouchPhase::ENDED, 110, 110);
    EXPECT_EQ(senders, std::vector<Ref*>{item});
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(heard.empty()) << "the menu swallows what it claims";
}

// The selection drops as soon as the finger leaves the item, and releasing outside does not run
// the callback.
TEST_F(MenuTest, SlidingOffTheItemCancelsIt)
{
    touch(TouchPhase::BEGAN, 110, 110);
    touch(TouchPhase::MOVED, 200, 200);
    EXPECT_FALSE(item->isSelected());
    touch(TouchPhase::ENDED, 200, 200);
    EXPECT_TRUE(senders.empty());
}

// In each case the touch must reach the listener behind the menu, both began and ended, and
// activate nothing.
TEST_F(MenuTest, DisabledItemsAndMenusLetTouchesThrough)
{
    struct Case {
        const char* what;
        std::function<void(MenuTest*)> disable;
    };
    const Case cases[] = {
        {"item disabled", [](MenuTest* t) { t->item->setEnabled(false); }},
        {"menu disabled", [](MenuTest* t) { t->menu->setEnabled(false); }},
        {"menu hidden", [](MenuTest* t) { t->menu->setVisible(false); }},
        {"touch outside", [](MenuTest*) {}},
    };
    for (const Case& c : cases) {
        heard.clear();
        c.disable(this);
        // The item spans x 100 to 140 and y 100 to 120. A touch at (110, 110) hits it, while (10,
        // 110) misses on x alone.
        const float x = std::string(c.what) == "touch outside" ? 10.0f : 110.0f;
        touch(TouchPhase::BEGAN, x, 110);
        touch(TouchPhase::ENDED, x, 110);
        EXPECT_TRUE(senders.empty()) << c.what;
        EXPECT_EQ(heard, (std::vector<std::string>{"below:began", "below:ended"})) << c.what;
        // All three switches are set back because the cases share one menu; otherwise an earlier
        // case would hide a failure of a later one.
        item->setEnabled(true);
        menu->setEnabled(true);
        menu->setVisible(true);
    }
}

// The menu goes away while its own item is still being activated, so it has to stay usable until
// that call unwinds.
TEST_F(MenuTest, ACallbackMayRemoveTheMenu)
{
    item->setCallback([this](Ref*) { menu->removeFromParent(); });
    touch(TouchPhase::BEGAN, 110, 110);
    touch(TouchPhase::ENDED, 110, 110);
    // The one child left is the node placed behind the menu in SetUp.
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
}

} // namespace
