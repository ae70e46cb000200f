#pragma once
// The boss battle: the monster's eyes jump between seven holes and now and then it pops out;
// tapping its hole while it is out hits it. Five hits win; then it begs for mercy and the
// player either spares it (on to AfterBoss) or finishes it off (GameOver). Missing only
// earns a taunt.

#include "app/SceneAbstract.h"

#include "engine/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
class Ref;
class Scene;
}

class Whacamole : public SceneAbstract {
public:
    static constexpr float minFaintDuration = 0.2f;
    static constexpr int tagHero = 1;
    static constexpr int tagEyes = 2;
    static constexpr int tagKodora = 3;
    static constexpr int tagBlueKodora = 4;
    static constexpr int tagMessageLayer = 5;
    static constexpr int tagConfirmLayer = 6;
    static constexpr int tagWhite = 7;
    static constexpr int tagHoleStartFrom = 100;
    static constexpr int tagActionLeap = 1;
    static constexpr int tagActionStrike = 2;
    static constexpr int startHitPoints = 5;
    static constexpr const char* tauntTable = "whacamole_lines.plist";

    // (column, row) of each hole, in index order.
    static constexpr std::array<engine::Vec2, 7> holeAddresses = {
        engine::Vec2(2, 5),
        engine::Vec2(4, 5),
        engine::Vec2(6, 5),
        engine::Vec2(1, 7),
        engine::Vec2(3, 7),
        engine::Vec2(5, 7),
        engine::Vec2(7, 7),
    };

    static engine::Scene* createScene();
    static Whacamole* create();

    bool init() override;
    void initSound();
    void initDisplay();
    void onEnterTransitionDidFinish() override; // the rules, then the eyes start moving

    float top() const;                       // the visible height less the ad band
    engine::Vec2 holeCentre(int hole) const; // where eyes, monster and effects go
    float eyeMoveInterval() const;           // faster with each hit

    void moveEyes(float dt);
    void popKodora();
    void hideKodora(engine::Ref* sender); // the monster got away
    void attack(engine::Node* hole);
    void hit();
    void hitEffectFinished(float dt);
    void playHitMessage();
    void playMissMessage();
    void playMessage(const std::vector<std::string>& lines, int key = 0);
    void onMessageEnded(engine::Ref* sender);
    void volumeFadeOut(float dt);

    void killKodora(float dt);
    void killKodora2();
    void killKodora3();
    void killKodora4();
    void killKodora5();
    void killKodora6(); // the choice: finish it or spare it
    void killKodora7(); // spare
    void killKodora7_1();
    void killKodora8(); // finish
    void killKodora8_1();
    void killKodora8_2(float dt);
    void killKodora8_3();
    void killKodora8_4(engine::Ref* sender);
    void playMessageSound();
    void playOpenSound();
    void removeFromParentCallback(engine::Node* node);

    int phase = 0; // 0 fighting; then the step of the ending
    int hitPoints = startHitPoints;
    int currentHole = 0;
    int escapeCount = 0;       // pops since the last hit that got away
    unsigned eyeMoveCount = 0; // eye moves since the last pop

private:
    void playEffect(const std::string& frame, engine::Vec2 at); // four frames, then gone
    void closeMessage();
    void leave(engine::Scene* transition);
    bool leaving = false;
};
