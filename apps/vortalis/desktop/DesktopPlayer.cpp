#include "DesktopPlayer.h"
#include "DesktopSession.h"
#include "OptionText.h"

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

bool parsePositive(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && value > 0.0;
}

} // namespace

const char* DesktopPlayer::usage()
{
    return "usage: vortalis [window options]       the game in a window\n"
           "       vortalis --headless [runner options]  the game without a window, driven by a script\n"
           "       (without a display, vortalis runs headless)\n"
           "\n"
           "window options:\n"
           "  --assets DIR|ZIP         the content pack, a folder or its zip (default: the one installed with vortalis)\n"
           "  --data-dir DIR           the save folder (default: $XDG_DATA_HOME/vortalis)\n"
           "  --log-host HOST[:PORT]   the install and access log server (\"\" sends nothing)\n"
           "  --size WIDTHxHEIGHT      the phone screen the game sees, in pixels (default 640x1136)\n"
           "  --zoom FACTOR            window pixels per screen pixel for this run only (default: fill the screen's height)\n"
           "  --quit-after SECONDS     leave after this many seconds of play\n"
           "  --test-scene             show the renderer's test scene instead of the game\n"
           "  --verbose                also note on stderr what the game asked the ad plug-ins\n"
           "  -h, --help               print this help and leave\n"
           "\n"
           "keys and controls:\n"
           "  mouse, touch             tap; the pointer's hover shows the focus\n"
           "  arrow keys, Tab, Shift+Tab  move the focus over the buttons\n"
           "  Enter, Space             press the focused or only button, next message line, yes on the quit question\n"
           "  Esc                      close what is on top or go back one screen, else the back key\n"
           "  Backspace                the back key\n"
           "  mouse wheel              scroll the item strip and floor select; up over the stage: the message history\n"
           "  Page Up, Page Down       open and page the message history (Esc, a click or the wheel past the end close it)\n"
           "  M, -, +                  mute, quieter, louder\n"
           "  Z                        fill the screen's height, or whole pixels only\n"
           "  F11                      full screen\n"
           "  F12                      screenshot into the pictures folder\n"
           "  Ctrl+Q, closing the window  quit\n"
           "  gamepad                  d-pad or left stick move the focus, A press, B as Esc, Start the back key\n"
           "\n";
}

bool DesktopPlayer::parseOptions(int argc, char** argv, DesktopOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = option + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (option == "--test-scene") {
            options.testScene = true;
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option == "--assets") {
            if (!value(options.assets))
                return false;
        } else if (option == "--data-dir") {
            if (!value(options.dataDir))
                return false;
        } else if (option == "--log-host") {
            if (!value(options.logHost))
                return false;
            options.logHostGiven = true;
        } else if (option == "--size") {
            if (!value(text))
                return false;
            if (!OptionText::frameSize(text, options.frameWidth, options.frameHeight)) {
                error = "--size wants WIDTHxHEIGHT in pixels, e.g. 640x1136";
                return false;
            }
        } else if (option == "--zoom" || option == "--quit-after") {
            double number = 0.0;
            if (!value(text))
                return false;
            if (!parsePositive(text, number)) {
                error = option + " wants a positive number";
                return false;
            }
            if (option == "--zoom")
                options.zoom = static_cast<float>(number);
            else
                options.quitAfter = number;
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    return true;
}

int DesktopPlayer::run(const DesktopOptions& options)
{
    int status = 0;
    std::unique_ptr<DesktopSession> session = DesktopSession::open(options, std::cerr, status);
    return session ? session->run() : status;
}
