#pragma once
// Tells the player that the game could not be saved, with the reason: a box over whatever
// scene is showing, kept for a few seconds and carried over to the next scene when the
// failure happened while one was being built.

#include <string>

namespace Kelo {

class SaveNotice {
public:
    static constexpr int tag = 9100;       // the box, a child of the running scene
    static constexpr float seconds = 4.0f; // how long it stays

    static void install();                       // makes it the player record's failure notice
    static void show(const std::string& reason); // shows the box (replacing one that is up)
    static bool isShowing();                     // true while the box is up
};

} // namespace Kelo
