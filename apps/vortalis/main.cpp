// vortalis: the game in a desktop window, or headless with --headless or without a display.
#include "DesktopPlayer.h"
#include "HeadlessRunner.h"
#include "RunnerOptions.h"

#include "engine/sdl/SdlWindow.h"

#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::cout << DesktopPlayer::usage() << RunnerOptions::usage();
            return 0;
        }
        headless = headless || std::strcmp(argv[i], "--headless") == 0;
    }
    // Standard output belongs to the headless runner's event lines, so the notice goes to stderr.
    if (headless) {
        std::cerr << "vortalis: running headless\n";
        return HeadlessRunner::main(argc, argv);
    }
    if (!engine::SdlWindow::displayAvailable()) {
        std::cerr << "vortalis: no display available, running headless\n";
        return HeadlessRunner::main(argc, argv);
    }

    DesktopOptions options;
    std::string error;
    if (!DesktopPlayer::parseOptions(argc, argv, options, error)) {
        std::cerr << "vortalis: " << error << "\n`vortalis --help` lists the options\n";
        return 2;
    }
    return DesktopPlayer::run(options);
}
