#pragma once
// The screen the game opens on and returns to: start or continue, floor select, how to
// play, sharing, the ad wall and two promoted apps. Building it creates the save data on
// the first run (with the install log) and sends the access log every time.

#include "app/SceneAbstract.h"
#include "stage/InstructionDelegate.h"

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
    static constexpr int tagNotice = 20;       // the line saying the save cannot be read

    static engine::Scene* createScene();
    static Title* create();

    bool init() override;
    void initDbIfNeeded();                     // first run: default player record, then the install log
    void initSound();
    void initDisplay();
    void initAds();                            // icon ads (tall layout) and the bottom banner
    void onEnterTransitionDidFinish() override;

    void start(engine::Ref* sender);           // the prologue for a new game, else the saved floor
    void selectFloor(engine::Ref* sender);
    void social(engine::Ref* sender);
    void wall(engine::Ref* sender);
    void ourApp(engine::Ref* sender);
    void instruction(engine::Ref* sender);     // opens the how-to-play card over a disabled menu
    void instructionDismissed() override;

    engine::Menu* getMenu() const;

private:
    void playSelectSound();
    void showUnreadableSave();
};
