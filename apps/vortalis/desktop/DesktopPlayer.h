#pragma once
// The window mode of vortalis: the game in a desktop window with sound, mouse, keys and gamepad.

#include "AssetFolder.h"

#include <optional>
#include <string>

struct DesktopOptions {
    std::string assets = AssetFolder::besideExecutable(); // where the content pack is
    std::string dataDir;                                  // the save folder ("" : the user's data folder)
    std::string logHost;                                  // overrides the build's log server ("" keeps it)
    bool logHostGiven = false;
    int frameWidth = 640; // the device the game sees, pixels
    int frameHeight = 1136;
    float zoom = 0.0f;                       // window pixels per frame pixel for this run (0: fit the screen)
    double quitAfter = 0.0;                  // leave after this many simulated seconds (0: never)
    bool testScene = false;                  // show the backend's test scene instead of the game
    bool verbose = false;                    // also note on stderr what the ad plug-ins were asked
    bool hidden = false;                     // open the window unseen (tests, benchmarks)
    std::optional<std::string> settingsFile; // none: the XDG place; "": remember nothing
};

class DesktopPlayer {
public:
    // Reads the options the player understands; false with a message for anything else.
    static bool parseOptions(int argc, char** argv, DesktopOptions& options, std::string& error);
    static const char* usage();

    static int run(const DesktopOptions& options); // opens the window and plays until it closes; the exit status
};
