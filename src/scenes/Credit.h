#pragma once
// The staff credits: the names roll up along the right edge while the hero and the monster
// play out the story of the boot along the ground. Skip, or the end of the roll, fades music
// and picture out together, then the epilogue follows.

#include "app/SceneAbstract.h"

#include "engine/Value.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class Ref;
class Scene;
}

class Credit : public SceneAbstract {
public:
    static constexpr int tagHero = 1;
    static constexpr int tagKodora = 2;
    static constexpr int tagCreditLayer = 3;
    static constexpr int tagBgScroll1 = 4;
    static constexpr int tagBgScroll2 = 5;
    static constexpr int tagBgScroll3 = 6;
    static constexpr int tagFadeLayer = 7;
    static constexpr int tagBoot = 8;
    static constexpr const char* namesTable = "credit_names.plist";
    static constexpr float rollSeconds = 54.0f;
    static constexpr float rollPause = 2.0f;    // before and after the roll
    static constexpr float bootSeconds = 30.0f; // when the boot falls in

    // A row of the roll: a role title with the names that follow it.
    struct Row {
        std::string title;
        std::vector<std::string> names;
        float gapBefore = 0.0f; // extra space above the title
    };
    // The titles in their fixed order with the names and the engine's wording of the table.
    static std::vector<Row> rows(const engine::ValueMap& namesTable, float visibleHeight);

    static engine::Scene* createScene();
    static Credit* create();

    bool init() override;
    void initDisplay();
    void initSound();
    void onEnterTransitionDidFinish() override; // music and the roll

    float createTitleLabel(engine::Node* layer, const std::string& text, float y); // returns the lowered y
    float createNameLabel(engine::Node* layer, const std::string& text, float y);

    void skip(engine::Ref* sender); // starts the fade-out
    void skipFadeOut(float dt);
    void replaceSceneToTeaser(float dt);
    void runKodoraAction(engine::Node* node);  // the monster takes the boot and runs
    void runKodoraAction2(engine::Node* node); // it comes back wearing it
    void runKodoraAction3(engine::Node* node); // the hero chases it

    float getRollHeight() const { return rollHeight; }

private:
    void addScrollingBackground();
    void fallingBoot();
    float rollHeight = 0.0f; // negative: where the last row ended
    bool fading = false;
};
