// A stand-in for the headless runner: starts the game without a window, advances it for a
// fixed span of simulated time as fast as it can, and leaves.
#include "Headless.h"

#include "DesktopPlayer.h"

#include "app/GameApplication.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HeadlessLoop.h"

#include <iostream>

namespace {
constexpr unsigned stepsToRun = 10 * 60;   // ten simulated seconds
}

int runHeadless(int argc, char** argv)
{
    DesktopOptions options;
    std::string error;
    if (!DesktopPlayer::parseOptions(argc, argv, options, error)) {
        std::cerr << "vortalis: " << error << '\n' << DesktopPlayer::usage();
        return 2;
    }
    if (!DesktopPlayer::preparePaths(options))
        return 1;
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect(
        "Vortalis", engine::Rect(0, 0, static_cast<float>(options.frameWidth), static_cast<float>(options.frameHeight))));
    Kelo::GameApplication application;
    if (!application.applicationDidFinishLaunching())
        return 1;
    engine::HeadlessLoop::run(stepsToRun);
    director->end();
    return 0;
}
