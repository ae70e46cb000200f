#include "DesktopSession.h"

#include "DesktopAdPlugin.h"
#include "DesktopOverlay.h"
#include "DesktopPlugins.h"
#include "RunnerProbe.h"
#include "WindowFit.h"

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
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <vector>

namespace {

constexpr const char* fontFile = "fonts/MisakiGothic.ttf";
constexpr int framePixelsPerPoint = 2; // the game's content scale: its art and font grid
constexpr float bottomStrip = 50.0f;   // the banner band of the design, points
constexpr float topStrip = 64.0f;      // the icon band of the tall design
constexpr float tallDesign = 480.0f;   // designs taller than this have the icon band

std::string userDataFolder()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/vortalis";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/vortalis";
    return "vortalis-data";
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

// The save folder made and tried with a file of our own; "" when it can be written, else why not.
std::string prepareSaveFolder(const std::string& folder)
{
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    if (failed)
        return failed.message();
    const std::string probe = folder + "/.vortalis-write-check";
    const int file = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return std::strerror(errno);
    ::close(file);
    ::unlink(probe.c_str());
    return std::string();
}

// The sound libraries (ALSA above all) write their own complaints on stderr while they look for
// a device; the player says in one line what came of it instead.
std::shared_ptr<engine::SdlAudioBackend> openAudio(std::ostream& report)
{
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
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
        report << "vortalis: no sound device, playing silently (" << SDL_GetError() << ")\n";
    return mixer;
}

std::vector<ScreenArea> usableScreens()
{
    std::vector<ScreenArea> screens;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0)
            screens.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    return screens;
}

// The design points the window shows: all of them, or without the empty ad strips.
engine::Rect shownDesign(const DesktopOptions& options, bool trim)
{
    const float width = static_cast<float>(options.frameWidth) / framePixelsPerPoint;
    const float height = static_cast<float>(options.frameHeight) / framePixelsPerPoint;
    if (!trim)
        return engine::Rect(0, 0, width, height);
    const float top = height > tallDesign ? topStrip : 0.0f;
    return engine::Rect(0, bottomStrip, width, height - bottomStrip - top);
}

} // namespace

std::unique_ptr<DesktopSession> DesktopSession::open(const DesktopOptions& options, std::ostream& report, int& status)
{
    status = 0;
    if (std::string problem; !AssetFolder::use(options.assets, problem)) {
        report << "vortalis: " << problem << '\n';
        status = 2;
        return nullptr;
    }
    std::unique_ptr<DesktopSession> session(new DesktopSession());
    session->options_ = options;
    const std::string data = options.dataDir.empty() ? userDataFolder() : options.dataDir;
    if (const std::string why = prepareSaveFolder(data); !why.empty()) {
        // The game still starts, so the player can look, and the screen says why nothing is kept.
        report << "vortalis: the save folder " << data << " cannot be written (" << why << "); nothing will be saved\n";
        session->saveProblem_ = "セーブできません：\n" + data;
    }
    engine::FileUtils::getInstance().setWritablePath(data);
    if (options.logHostGiven)
        Kelo::LogSender::setHost(options.logHost);
    Kelo::DesktopAdPlugin::verbose = options.verbose;

    session->settingsFile_ = options.settingsFile.value_or(DesktopSettings::defaultFile());
    bool writable = true;
    session->settings_ = DesktopSettings::loadOrRepair(session->settingsFile_, report, writable);
    DesktopSettings& settings = session->settings_;

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        report << "vortalis: cannot open a window: " << SDL_GetError() << '\n';
        status = 1;
        return nullptr;
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    const std::vector<ScreenArea> screens = usableScreens();
    const engine::Rect shown = shownDesign(options, settings.trimAdStrips);
    const int minimumWidth = static_cast<int>(shown.size.width), minimumHeight = static_cast<int>(shown.size.height);
    WindowPlace place = WindowFit::fitted(screens, shown.size.width, shown.size.height, settings.wholePixels);
    if (options.zoom > 0.0f) { // this run's own size, not remembered
        place.width = static_cast<int>(std::lround(shown.size.width * options.zoom * framePixelsPerPoint));
        place.height = static_cast<int>(std::lround(shown.size.height * options.zoom * framePixelsPerPoint));
    } else if (settings.windowWidth > 0 && settings.windowHeight > 0) {
        place.width = settings.windowWidth;
        place.height = settings.windowHeight;
    }
    place.x = settings.windowX;
    place.y = settings.windowY;
    place = WindowFit::clamp(screens, place, minimumWidth, minimumHeight);

    engine::SdlWindow::Options look;
    look.frameWidth = options.frameWidth;
    look.frameHeight = options.frameHeight;
    look.width = place.width;
    look.height = place.height;
    look.zoom = static_cast<float>(place.height) / (shown.size.height * framePixelsPerPoint);
    look.x = place.x;
    look.y = place.y;
    look.fullscreen = settings.fullscreen;
    look.hidden = options.hidden;
    look.shown = shown;
    look.fill = !settings.wholePixels;
    look.framePixelsPerPoint = settings.wholePixels ? framePixelsPerPoint : 0;
    look.minimumWidth = std::min(minimumWidth, place.width);
    look.minimumHeight = std::min(minimumHeight, place.height);
    session->window_ = engine::SdlWindow::open(look);
    if (!session->window_) {
        report << "vortalis: cannot open a window: " << SDL_GetError() << '\n';
        status = 1;
        return nullptr;
    }
    engine::SdlWindow& window = *session->window_;
    window.attach();
    window.setIcon(AssetFolder::iconBesideExecutable());
    Kelo::registerDesktopPlugins([quit = session->quit_]() { *quit = true; });

    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    session->mixer_ = openAudio(report);
    if (session->mixer_) {
        session->mixer_->setBackgroundMusicVolume(audio.getBackgroundMusicVolume());
        session->mixer_->setEffectsVolume(audio.getEffectsVolume());
        audio.setBackend(session->mixer_);
    }
    session->controls_ = std::make_unique<DesktopControls>(window, settings, session->settingsFile_, session->mixer_);
    session->controls_->setSettingsWritable(writable);
    session->controls_->applySound();
    DesktopControls& controls = *session->controls_;
    window.setEventHook([&controls](const SDL_Event& event) { return controls.handle(event); });
    DesktopSession* self = session.get();
    window.setChangeTest([self](engine::Scene* scene) { return self->fingerprint_.changed(scene); });

    engine::Director* director = engine::Director::getInstance();
    session->application_ = std::make_unique<Kelo::GameApplication>();
    if (options.testScene) {
        director->setContentScaleFactor(2.0f);
        director->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
        director->runWithScene(makeTestScene());
    } else if (!session->application_->applicationDidFinishLaunching()) {
        report << "vortalis: the game did not start\n";
        status = 1;
        return nullptr;
    }
    window.fitFrameToWindow();
    return session;
}

DesktopSession::~DesktopSession()
{
    engine::Director* director = engine::Director::getInstance();
    if (window_) {
        // Input queued with the closing still reaches the game.
        director->mainLoop();
        director->end();
        engine::AutoreleasePool::current().drain();
    }
    engine::AudioEngine::getInstance().setBackend(nullptr);
    controls_.reset();
    window_.reset();
    application_.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopSession::pump()
{
    const bool open = window_->pumpEvents() && !*quit_;
    rememberPlace();
    return open;
}

void DesktopSession::rememberPlace()
{
    const engine::SdlWindow::Geometry place = window_->getGeometry();
    settings_.windowX = place.x;
    settings_.windowY = place.y;
    if (options_.zoom <= 0.0f) {
        settings_.windowWidth = place.width;
        settings_.windowHeight = place.height;
    }
    settings_.fullscreen = place.fullscreen;
    controls_->saveSettings();
}

void DesktopSession::showSaveProblem()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (saveProblem_.empty() || !scene || scene == saveProblemShownOn_ || RunnerProbe::inTransition())
        return;
    DesktopOverlay::notice(saveProblem_, true);
    saveProblemShownOn_ = scene;
}

void DesktopSession::step()
{
    showSaveProblem();
    controls_->update();
    engine::Director::getInstance()->mainLoop();
    ++steps_;
}

int DesktopSession::run(double seconds)
{
    // Fixed steps paced by the wall clock; after a stall the game catches up a few steps at most.
    engine::Director* director = engine::Director::getInstance();
    const double interval = director->getAnimationInterval();
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double behind = 0.0;
    const unsigned long stepsToQuit =
        seconds > 0.0 ? steps_ + static_cast<unsigned long>(seconds / interval + 0.5)
                      : static_cast<unsigned long>(options_.quitAfter / interval + 0.5);
    while (pump() && (stepsToQuit == 0 || steps_ < stepsToQuit)) {
        const Uint64 now = SDL_GetPerformanceCounter();
        behind = std::min(behind + static_cast<double>(now - last) / ticksPerSecond, 4 * interval);
        last = now;
        for (; behind >= interval; behind -= interval)
            step();
        SDL_Delay(static_cast<Uint32>(std::max(0.0, (interval - behind) * 1000.0)));
    }
    return 0;
}
