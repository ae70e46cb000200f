#pragma once
// What the desktop player remembers between runs, apart from the game's save: the sound and
// the window. One small text file of "key=value" lines in the XDG config folder
// ($XDG_CONFIG_HOME/vortalis/settings.ini, or ~/.config/vortalis/settings.ini).

#include <iosfwd>
#include <string>
#include <vector>

struct DesktopSettings {
    static constexpr long largestFile = 16 * 1024; // far beyond what save() writes; more is not ours

    float volume = 1.0f; // all sound, 0 to 1
    bool muted = false;
    int windowX = -1; // -1 with windowY -1: centred on the screen
    int windowY = -1;
    int windowWidth = 0; // 0: the size the fit gives
    int windowHeight = 0;
    bool fullscreen = false;
    bool wholePixels = false; // whole window pixels per art pixel rather than filling the height
    bool trimAdStrips = true; // leave out the empty ad strips at the top and bottom

    // What reading a file found.
    struct Report {
        bool unreadable = false;           // the file exists but could not be read as ours: left alone
        std::vector<std::string> problems; // one line per value that fell back to its default
    };

    static std::string defaultFile(); // the XDG place; "" when neither variable is set
    // Reads file into settings. A missing file gives the defaults and is no problem. Every line
    // is checked on its own: a line that is no known key=value, or a value out of range, keeps
    // that value's default and is named in the report. A file that cannot be opened, is no
    // regular file or is larger than largestFile is unreadable: the defaults, nothing parsed.
    static Report load(const std::string& file, DesktopSettings& settings);
    // The settings of file, each problem said in one line on report. Broken values are written
    // back as their defaults at once, so each is reported only once; an unreadable file is left
    // in place and writable comes back false, so nothing overwrites it.
    static DesktopSettings loadOrRepair(const std::string& file, std::ostream& report, bool& writable);
    // Writes the whole file through a temporary one, so a crash never leaves half a file.
    bool save(const std::string& file) const;
    bool operator==(const DesktopSettings& other) const;
};
