#pragma once
// The options of `vortalis --headless`.

#include "AssetFolder.h"

#include "engine/Application.h"

#include <ctime>
#include <optional>
#include <string>

struct RunnerOptions {
    std::string script;                                   // commands to run; "-" standard input; "" the demo
    std::string assets = AssetFolder::besideExecutable(); // the content pack
    std::string dataDir;                                  // the save folder; "" a fresh temporary one
    int frameWidth = 640;                                 // the device frame, pixels
    int frameHeight = 1136;
    engine::Platform platform = engine::Platform::ANDROID;
    unsigned seed = 1;
    std::optional<std::tm> clock;       // wall time at start in timeZone; none: the real time
    std::string timeZone = "UTC";       // the zone the game's calendar runs in, as TZ takes it
    bool events = false;                // the demo prints its JSON stream instead of progress lines
    std::optional<std::string> logHost; // host[:port] of the log server
    std::string screenshots = ".";      // where `screenshot` writes

    // Reads the options; false with a message for anything unknown or malformed.
    static bool parse(int argc, char** argv, RunnerOptions& options, std::string& error);
    static const char* usage();
    // "YYYY-MM-DDTHH:MM:SS" (years 1970 to 9999) as a local calendar time; false when it is not one.
    static bool parseClock(const std::string& text, std::tm& local);
    // A zone name from the system's zone database ("Asia/Tokyo") or a fixed offset ("JST-9").
    static bool isTimeZone(const std::string& text);
};
