#pragma once
// The screen the game opens on and returns to: start or continue, floor select, how to
// play, sharing, the ad wall and two promoted apps. Building it creates the save data on
// the first run (with the install log) and sends the access log every time.

#include "app/SceneAbstract.h"
#include "stage/InstructionDelegate.h"

#include <functional>

namespace engine {
class Menu;
class Ref;
class Scene;
}

class Title : public SceneAbstract, public Kelo::InstructionDelegate {
public:
    static constexpr int tagMenu = 1;
    static constexpr int tagTwitter = 10;
    static constexpr int tagFacebook = 11;
    static constexpr int tagLine = 12;
    static constexpr int tagBrasq = 13;
    static constexpr int tagFennick = 14;
    static constexpr int tagNotice = 20;  // the line saying the save cannot be read
    static constexpr int tagWaiting = 21; // the line saying the title waits for the save another program holds
    static constexpr int tagBackground = 22;

    static engine::Scene* createScene();
    static Title* create();

    bool init() override;
    void initDbIfNeeded(); // first run: default player record, then the install log
    void initSound();
    void initBackdrop(); // strips, background and logo
    void initButtons();  // the menu, which depends on the save
    void initAds();      // icon ads (tall layout) and the bottom banner
    void onEnterTransitionDidFinish() override;

    void start(engine::Ref* sender); // the prologue for a new game, else the saved floor
    void selectFloor(engine::Ref* sender);
    void social(engine::Ref* sender);
    void wall(engine::Ref* sender);
    void ourApp(engine::Ref* sender);
    void instruction(engine::Ref* sender); // opens the how-to-play card over a disabled menu
    void instructionDismissed() override;

    engine::Menu* getMenu() const;

private:
    void openSave(bool withSound);
    void waitForTheSave(const std::function<void()>& then); // then() now, or once the save is free, never blocking
    void proceed();
    void playSelectSound();
    void showUnreadableSave();
};
