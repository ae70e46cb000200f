#pragma once
// What the desktop player remembers between runs, apart from the game's save: the sound and
// the window. One small text file of "key=value" lines in the XDG config folder
// ($XDG_CONFIG_HOME/vortalis/settings.ini, or ~/.config/vortalis/settings.ini).

#include <iosfwd>
#include <string>

struct DesktopSettings {
    float volume = 1.0f;                                    // all sound, 0 to 1
    bool muted = false;
    int windowX = -1;                                       // -1: centred on the screen
    int windowY = -1;
    int windowWidth = 0;                                    // 0: the size the zoom gives
    int windowHeight = 0;
    bool fullscreen = false;

    static std::string defaultFile();                       // the XDG place; "" when neither variable is set
    // Reads file into settings. A missing file leaves the defaults and is no problem; a broken
    // one (a line that is no known key=value, a value out of range) leaves the defaults and
    // says what is wrong in problem. False only for a broken file.
    static bool load(const std::string& file, DesktopSettings& settings, std::string& problem);
    // The settings of file; a broken file is said in one line on report and replaced by the
    // defaults at once, so it is reported only once.
    static DesktopSettings loadOrReplace(const std::string& file, std::ostream& report);
    // Writes the whole file through a temporary one, so a crash never leaves half a file.
    bool save(const std::string& file) const;
    bool operator==(const DesktopSettings& other) const;
};
