#include "DesktopControls.h"

#include "DesktopOverlay.h"
#include "RunnerFinder.h"
#include "RunnerProbe.h"

#include "modules/GameEventModuleMessage.h"
#include "scenes/FloorSelect.h"
#include "stage/Stage.h"
#include "stage/StageItemList.h"

#include "engine/Director.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

void tapAt(const engine::Vec2& point)
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 frame = director->convertToUI(point);
    // An id of its own, so a held mouse button is not disturbed.
    const std::vector<engine::TouchPoint> touch = {{7, frame.x, frame.y}};
    director->queueTouches(engine::TouchPhase::BEGAN, touch);
    director->queueTouches(engine::TouchPhase::ENDED, touch);
}

bool scrollItemStrip(Stage& stage, float points)
{
    engine::Node* strip = stage.getChildByTag(Stage::tagItemList);
    engine::Node* cliper = strip ? strip->getChildByTag(Kelo::StageItemList::tagCliper) : nullptr;
    engine::Node* items = cliper ? cliper->getChildByTag(Kelo::StageItemList::tagScroll) : nullptr;
    if (!items)
        return false;
    const float visible = engine::Director::getInstance()->getVisibleSize().width;
    const float width = items->getContentSize().width;
    if (width <= visible)
        return true;
    items->setPositionX(std::clamp(items->getPositionX() + points, -(width - visible), 0.0f));
    return true;
}

bool scrollTower(FloorSelect& floors, float points)
{
    engine::Node* tower = floors.getChildByTag(FloorSelect::tagScroll);
    if (!tower)
        return false;
    const float visible = engine::Director::getInstance()->getVisibleSize().height;
    const float lowest = visible - tower->getContentSize().height;
    // As dragging does: the top limit first, so a short tower stays at its bottom place.
    float y = tower->getPositionY() - points;
    y = std::min(y, 50.0f);
    y = std::max(y, lowest);
    tower->setPositionY(y);
    return true;
}

// The value of VARIABLE in ~/.config/user-dirs.dirs ("$HOME/Pictures"), "" when it is not set.
std::string userDir(const std::string& variable, const std::string& home)
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string file = (config && *config ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(variable + "=\"", 0) != 0 || line.back() != '"')
            continue;
        std::string value = line.substr(variable.size() + 2, line.size() - variable.size() - 3);
        if (value.rfind("$HOME", 0) == 0)
            value = home + value.substr(5);
        return value.empty() || value[0] != '/' ? std::string() : value;
    }
    return std::string();
}

} // namespace

DesktopControls::DesktopControls(engine::SdlWindow& window, DesktopSettings& settings, std::string settingsFile,
                                 std::shared_ptr<engine::SdlAudioBackend> audio)
    : window_(window), settings_(settings), saved_(settings), settingsFile_(std::move(settingsFile)),
      audio_(std::move(audio))
{
}

bool DesktopControls::handle(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEWHEEL) {
        const float notches = static_cast<float>(event.wheel.y != 0 ? event.wheel.y : -event.wheel.x);
        return scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
    }
    if (event.type != SDL_KEYDOWN || event.key.repeat || (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)))
        return false;
    switch (event.key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        return tapOpenMessage();
    case SDLK_m:
        changeSound(settings_.volume, !settings_.muted);
        DesktopOverlay::notice(settings_.muted ? "おと：オフ" : "おと：オン");
        return true;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS: {
        const bool louder = event.key.keysym.sym != SDLK_MINUS && event.key.keysym.sym != SDLK_KP_MINUS;
        const float volume = std::clamp(std::round(settings_.volume * 10.0f + (louder ? 1.0f : -1.0f)) / 10.0f, 0.0f, 1.0f);
        changeSound(volume, false);
        DesktopOverlay::notice("おんりょう：" + std::to_string(static_cast<int>(std::lround(volume * 100))) + "%");
        return true;
    }
    case SDLK_F12: {
        std::string where;
        DesktopOverlay::notice(saveScreenshot(where) ? "しゃしん：" + where : "しゃしんを　ほぞんできません：" + where);
        return true;
    }
    default:
        return false;
    }
}

void DesktopControls::changeSound(float volume, bool muted)
{
    settings_.volume = volume;
    settings_.muted = muted;
    applySound();
    saveSettings();
}

void DesktopControls::applySound()
{
    if (audio_)
        audio_->setMasterVolume(settings_.muted ? 0.0f : settings_.volume);
}

void DesktopControls::saveSettings()
{
    if (settings_ == saved_ || settingsFile_.empty())
        return;
    if (settings_.save(settingsFile_))
        saved_ = settings_;
}

bool DesktopControls::tapOpenMessage()
{
    Stage* stage = RunnerProbe::stage();
    auto* message = stage ? RunnerProbe::openOverlay(*stage, "Message") : nullptr;
    if (!message || !RunnerProbe::takesTouches(*message) || DesktopOverlay::isQuitQuestionOpen())
        return false;
    engine::Node* window = message->getChildByTag(Kelo::GameEventModuleMessage::tagBg);
    tapAt(RunnerFinder::centre(window ? window : message));
    return true;
}

bool DesktopControls::scroll(float notches)
{
    if (DesktopOverlay::isQuitQuestionOpen() || RunnerProbe::inTransition())
        return false;
    SceneAbstract* layer = RunnerProbe::sceneLayer();
    if (auto* stage = dynamic_cast<Stage*>(layer))
        return scrollItemStrip(*stage, notches * wheelPoints);
    if (auto* floors = dynamic_cast<FloorSelect*>(layer))
        return scrollTower(*floors, notches * wheelPoints * 1.5f);
    return false;
}

std::string DesktopControls::picturesFolder()
{
    const char* homeVariable = std::getenv("HOME");
    const std::string home = homeVariable && *homeVariable ? homeVariable : ".";
    const std::string configured = userDir("XDG_PICTURES_DIR", home);
    return configured.empty() ? home + "/Pictures" : configured;
}

bool DesktopControls::saveScreenshot(std::string& where)
{
    const std::filesystem::path folder = picturesFolder();
    std::error_code failed;
    std::filesystem::create_directories(folder, failed);
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::filesystem::path file = folder / ("vortalis-" + std::string(stamp) + ".png");
    for (int n = 2; std::filesystem::exists(file, failed); ++n)
        file = folder / ("vortalis-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    where = file.string();
    return window_.saveScreenshot(where);
}
