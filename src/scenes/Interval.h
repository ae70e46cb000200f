#pragma once
// Between two floors: on black, the cleared floor's message types itself out under the
// climbing stairs; then the share buttons and Next appear. Next saves the progress and
// opens the following floor.

#include "app/SceneAbstract.h"

#include "engine/Value.h"

#include <string>
#include <vector>

namespace engine {
class Menu;
class Ref;
class Scene;
}

class Interval : public SceneAbstract {
public:
    static constexpr int tagMenu = 1;
    static constexpr int tagTwitter = 10;
    static constexpr int tagLine = 11;
    static constexpr int tagFacebook = 12;
    static constexpr int tagClimb = 13; // the tower of the floors climbed

    static constexpr const char* messageFile = "interval_message.plist";
    static constexpr float characterDelay = 0.1f; // between two characters
    static constexpr float lineDelay = 0.2f;      // extra pause at each new line
    static constexpr float buttonsDelay = 0.4f;   // from the last character to the buttons

    // One three-byte piece of the message with where and when it appears.
    struct Piece {
        std::string text;
        engine::Vec2 position; // top-left corner
        float delay = 0.0f;    // seconds after the entry transition
    };
    // Cuts the lines into three-byte pieces, 20 points apart, lines 20 points apart from `top`.
    static std::vector<Piece> layoutMessage(const engine::ValueVector& lines, float top);

    unsigned int floor = 0; // the floor just cleared

    static engine::Scene* createScene(unsigned int floor);
    static Interval* create();

    bool init() override;
    void initSound();
    void initDisplay();
    void onEnterTransitionDidFinish() override; // types the message

    void playMessageSound(engine::Ref* sender);
    void onMessageEnded(engine::Ref* sender); // shows and enables the buttons
    void social(engine::Ref* sender);
    void goNext(engine::Ref* sender); // saves floor + 1 as current and opens it

    engine::Menu* getMenu() const;

private:
    void showMessage();
    void showClimb(); // the tower with the floors cleared lit
};
