#pragma once
// The tower of floors already reached, drawn upwards from the bottom of the screen with the
// roof on top and, once floor 30 is cleared, the boss floor standing on it. The player drags
// the tower up and down and taps a floor to play it again; the hero stands beside the floor
// the player is on. The back button sits on a bar of its own at the top, clear of the tower.

#include "app/SceneAbstract.h"

#include "engine/Geometry.h"

namespace engine {
class Event;
class Ref;
class Scene;
class Touch;
}

class FloorSelect : public SceneAbstract {
public:
    static constexpr int tagScroll = 100;
    static constexpr int bossFloor = 31;
    static constexpr float scrollBase = 50.0f;  // floor 1's base stands this far above the bottom
    static constexpr float tapDistance = 20.0f; // a touch that moved further vertically is a drag
    static constexpr float topBar = 40.0f;      // the bar of the back button, over the tower's top
    static constexpr int tagHere = 1;           // the hero beside the current floor, a child of its plate

    // Where the current touch began and was last seen, screen points; (-1, -1) between touches.
    static engine::Vec2 pointTouchBegan;
    static engine::Vec2 pointTouchMoved;

    static engine::Scene* createScene();
    static FloorSelect* create();

    bool init() override;
    void initDisplay();
    void initEventListener();
    void back(engine::Ref* sender);

    bool onScrollTouchBegan(engine::Touch* touch, engine::Event* event);
    void onScrollTouchMoved(engine::Touch* touch, engine::Event* event);
    void onScrollTouchEnded(engine::Touch* touch, engine::Event* event);
    void onScrollTouchCancelled(engine::Touch* touch, engine::Event* event);

    engine::Node* getScroll() const;

private:
    void addFloor(engine::Node* scroll, int floor, float y, bool current);
    float lowestScroll() const; // the scroll's lowest position
    void chooseFloor(engine::Node* floorSprite);
    static void forgetTouch();
};
