#include "DesktopPlayer.h"
#include "DesktopControls.h"
#include "DesktopPlugins.h"
#include "DesktopSettings.h"
#include "OptionText.h"

#include "app/GameApplication.h"
#include "platform/LogSender.h"

#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

constexpr const char* fontFile = "fonts/MisakiGothic.ttf";
constexpr int framePixelsPerPoint = 2;                      // the game's content scale: its art and font grid

std::string userDataFolder()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/vortalis";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/vortalis";
    return "vortalis-data";
}

bool parsePositive(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && value > 0.0;
}

// What a person sees when the backend is checked on its own: a sheet sprite turning, a label,
// and a button that plays a sound.
engine::Scene* makeTestScene()
{
    engine::Scene* scene = engine::Scene::create();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    scene->addChild(engine::LayerColor::create(engine::Color4B(24, 32, 64, 255), visible.width, visible.height));

    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("object_images.plist");
    if (engine::Sprite* hero = engine::Sprite::createWithSpriteFrameName("object_0_1_1.png")) {
        hero->setPosition(visible.width * 0.5f, visible.height * 0.6f);
        hero->setScale(2.0f);
        hero->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.0f, 360.0f)));
        scene->addChild(hero);
    }
    if (engine::Label* title = engine::Label::createWithTTF("Vortalis　テスト", fontFile, 24)) {
        title->setPosition(visible.width * 0.5f, visible.height * 0.8f);
        scene->addChild(title);
    }
    engine::Label* caption = engine::Label::createWithTTF("おとを　ならす", fontFile, 18);
    caption->setTextColor(engine::Color4B(255, 224, 96, 255));
    auto* button = engine::MenuItemLabel::create(caption, [](engine::Ref*) {
        engine::AudioEngine::getInstance().playEffect("se_title_select.mp3");
    });
    engine::Menu* menu = engine::Menu::create(button);
    menu->setPosition(visible.width * 0.5f, visible.height * 0.3f);
    scene->addChild(menu);
    if (engine::Label* hint = engine::Label::createWithTTF("Ctrl+Q: おわる　F11: ぜんがめん", fontFile, 16)) {
        hint->setPosition(visible.width * 0.5f, 24);
        scene->addChild(hint);
    }
    return scene;
}

// Save folder, log host and plug-ins; false when the save folder cannot be made.
bool preparePaths(const DesktopOptions& options)
{
    const std::string data = options.dataDir.empty() ? userDataFolder() : options.dataDir;
    std::error_code failed;
    std::filesystem::create_directories(data, failed);
    if (failed) {
        std::cerr << "vortalis: cannot make the save folder " << data << ": " << failed.message() << '\n';
        return false;
    }
    engine::FileUtils::getInstance().setWritablePath(data);
    if (options.logHostGiven)
        Kelo::LogSender::setHost(options.logHost);
    return true;
}

// The sound libraries (ALSA above all) write their own complaints on stderr while they look for
// a device; the player says in one line what came of it instead.
std::shared_ptr<engine::SdlAudioBackend> openAudio()
{
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && nowhere >= 0)
        dup2(nowhere, STDERR_FILENO);
    std::shared_ptr<engine::SdlAudioBackend> mixer = engine::SdlAudioBackend::open();
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    if (nowhere >= 0)
        close(nowhere);
    if (!mixer)
        std::cerr << "vortalis: no sound device, playing silently (" << SDL_GetError() << ")\n";
    return mixer;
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
           "  --zoom FACTOR            window pixels per screen pixel (default: the largest crisp size that fits)\n"
           "  --quit-after SECONDS     leave after this many seconds of play\n"
           "  --test-scene             show the renderer's test scene instead of the game\n"
           "  -h, --help               print this help and leave\n"
           "\n"
           "keys: Esc or Backspace back, Enter or Space next message, wheel scroll, M mute,\n"
           "      F11 full screen, F12 screenshot, Ctrl+Q quit\n"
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
    if (std::string problem; !AssetFolder::use(options.assets, problem)) {
        std::cerr << "vortalis: " << problem << '\n';
        return 2;
    }
    if (!preparePaths(options))
        return 1;
    const std::string settingsFile = DesktopSettings::defaultFile();
    DesktopSettings settings = DesktopSettings::loadOrReplace(settingsFile, std::cerr);

    engine::SdlWindow::Options look;
    look.frameWidth = options.frameWidth;
    look.frameHeight = options.frameHeight;
    look.zoom = options.zoom;
    look.x = settings.windowX;
    look.y = settings.windowY;
    look.fullscreen = settings.fullscreen;
    if (options.zoom <= 0.0f) {                             // a zoom asked for sets the size itself
        look.framePixelsPerPoint = framePixelsPerPoint;
        look.width = settings.windowWidth;
        look.height = settings.windowHeight;
    }
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::open(look);
    if (!window) {
        std::cerr << "vortalis: cannot open a window: " << SDL_GetError() << '\n';
        return 1;
    }
    window->attach();
    window->setIcon(AssetFolder::iconBesideExecutable());
    auto quit = std::make_shared<bool>(false);
    Kelo::registerDesktopPlugins([quit]() { *quit = true; });

    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    std::shared_ptr<engine::SdlAudioBackend> mixer = openAudio();
    if (mixer) {
        mixer->setBackgroundMusicVolume(audio.getBackgroundMusicVolume());
        mixer->setEffectsVolume(audio.getEffectsVolume());
        audio.setBackend(mixer);
    }
    DesktopControls controls(*window, settings, settingsFile, mixer);
    controls.applySound();
    window->setEventHook([&controls](const SDL_Event& event) { return controls.handle(event); });

    engine::Director* director = engine::Director::getInstance();
    Kelo::GameApplication application;
    if (options.testScene) {
        director->setContentScaleFactor(2.0f);
        director->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
        director->runWithScene(makeTestScene());
    } else if (!application.applicationDidFinishLaunching()) {
        std::cerr << "vortalis: the game did not start\n";
        return 1;
    }
    window->fitFrameToWindow();

    // Fixed steps paced by the wall clock; after a stall the game catches up a few steps at most.
    const double step = director->getAnimationInterval();
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double behind = 0.0;
    const auto stepsToQuit = static_cast<unsigned long>(options.quitAfter / step + 0.5);
    unsigned long steps = 0;
    while (window->pumpEvents() && !*quit && (stepsToQuit == 0 || steps < stepsToQuit)) {
        const engine::SdlWindow::Geometry place = window->getGeometry();
        settings.windowX = place.x;
        settings.windowY = place.y;
        settings.windowWidth = place.width;
        settings.windowHeight = place.height;
        settings.fullscreen = place.fullscreen;
        controls.saveSettings();
        const Uint64 now = SDL_GetPerformanceCounter();
        behind = std::min(behind + static_cast<double>(now - last) / ticksPerSecond, 4 * step);
        last = now;
        for (; behind >= step; behind -= step, ++steps)
            director->mainLoop();
        SDL_Delay(static_cast<Uint32>(std::max(0.0, (step - behind) * 1000.0)));
    }
    // Input queued with the closing still reaches the game.
    director->mainLoop();

    director->end();
    engine::AutoreleasePool::current().drain();
    audio.setBackend(nullptr);
    return 0;
}
