#include "DesktopControls.h"

#include "DesktopOverlay.h"
#include "DesktopTap.h"
#include "RunnerFinder.h"
#include "RunnerProbe.h"

#include "modules/GameEventModuleAbstract.h"
#include "modules/GameEventModuleGimic.h"
#include "modules/GameEventModuleMessage.h"
#include "scenes/FloorSelect.h"
#include "stage/Instruction.h"
#include "stage/Stage.h"
#include "stage/StageItemList.h"

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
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

engine::Node* itemStrip(Stage& stage)
{
    return stage.getChildByTag(Stage::tagItemList);
}

bool scrollItemStrip(Stage& stage, float points)
{
    engine::Node* strip = itemStrip(stage);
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

Kelo::Instruction* shownInstruction(engine::Node* root)
{
    if (!root->isVisible())
        return nullptr;
    if (auto* card = dynamic_cast<Kelo::Instruction*>(root))
        return card;
    for (engine::Node* child : root->getChildren())
        if (Kelo::Instruction* found = shownInstruction(child))
            return found;
    return nullptr;
}

// The open overlay drawn on top of the stage, nullptr when none is open.
Kelo::GameEventModuleAbstract* topOverlay(Stage& stage)
{
    Kelo::GameEventModuleAbstract* top = nullptr;
    for (const RunnerProbe::Overlay& overlay : RunnerProbe::overlays()) {
        auto* module = dynamic_cast<Kelo::GameEventModuleAbstract*>(stage.getChildByTag(overlay.tag));
        if (module && module->isOpen && RunnerProbe::isShown(module) &&
            (!top || module->getLocalZOrder() >= top->getLocalZOrder()))
            top = module;
    }
    return top;
}

// The close button of the top overlay, if it has one.
engine::Node* closeButton(Kelo::GameEventModuleAbstract& overlay)
{
    for (engine::Node* child : overlay.getChildren())
        if (engine::Node* button = child->getChildByTag(Kelo::GameEventModuleGimic::tagClose))
            if (auto* item = dynamic_cast<engine::MenuItem*>(button); item && item->isEnabled() && RunnerProbe::isShown(item))
                return item;
    return nullptr;
}

} // namespace

DesktopControls::DesktopControls(engine::SdlWindow& window, DesktopSettings& settings, std::string settingsFile,
                                 std::shared_ptr<engine::SdlAudioBackend> audio)
    : window_(window), settings_(settings), saved_(settings), settingsFile_(std::move(settingsFile)),
      audio_(std::move(audio))
{
}

DesktopControls::~DesktopControls()
{
    for (const auto& [id, pad] : gamepads_)
        SDL_GameControllerClose(pad);
}

bool DesktopControls::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEWHEEL:
        return handleWheel(event);
    case SDL_MOUSEMOTION:
        return focus_.hover(window_.designPointFromWindow(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        // A click anywhere puts the history away and reaches nothing under it.
        if (history_.isOpen()) {
            history_.close();
            return true;
        }
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION:
        return handleGamepad(event);
    default:
        return false;
    }
}

bool DesktopControls::handleWheel(const SDL_Event& event)
{
    float notches = static_cast<float>(event.wheel.y != 0 ? event.wheel.y : -event.wheel.x);
    if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        notches = -notches;
    if (history_.isOpen())
        return history_.scroll(notches > 0 ? 1 : -1);
    if (Stage* stage = RunnerProbe::stage(); stage && event.wheel.y > 0 && !DesktopOverlay::isQuitQuestionOpen()) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        engine::Node* strip = itemStrip(*stage);
        auto* cliper = strip ? dynamic_cast<engine::ClippingNode*>(strip->getChildByTag(Kelo::StageItemList::tagCliper)) : nullptr;
        const engine::Rect stripArea = cliper ? cliper->getClippingRectInWorld() : engine::Rect();
        if (!stripArea.containsPoint(window_.designPointFromWindow(x, y))) {
            history_.open();
            return true;
        }
    }
    return scroll(notches);
}

bool DesktopControls::handleKey(const SDL_Event& event)
{
    const SDL_Keycode key = event.key.keysym.sym;
    if (event.type == SDL_KEYUP) {
        if (key == SDLK_ESCAPE && escapeUsed_) {
            escapeUsed_ = false;
            return true;
        }
        return false;
    }
    if (event.key.repeat && key != SDLK_UP && key != SDLK_DOWN && key != SDLK_LEFT && key != SDLK_RIGHT && key != SDLK_TAB)
        return false;
    if (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))
        return false;
    switch (key) {
    case SDLK_ESCAPE:
        escapeUsed_ = closeTop();
        return escapeUsed_;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        return press();
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT:
        return move(key == SDLK_UP     ? FocusRing::Way::Up
                    : key == SDLK_DOWN ? FocusRing::Way::Down
                    : key == SDLK_LEFT ? FocusRing::Way::Left
                                       : FocusRing::Way::Right);
    case SDLK_TAB:
        return focus_.next((event.key.keysym.mod & KMOD_SHIFT) != 0);
    case SDLK_PAGEUP:
        if (!history_.scroll(MessageHistory::shownLines))
            history_.open();
        return true;
    case SDLK_PAGEDOWN:
        return history_.scroll(-MessageHistory::shownLines);
    case SDLK_m:
        changeSound(settings_.volume, !settings_.muted);
        DesktopOverlay::notice(settings_.muted ? "おと：オフ" : "おと：オン");
        return true;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS: {
        const bool louder = key != SDLK_MINUS && key != SDLK_KP_MINUS;
        const float volume = std::clamp(std::round(settings_.volume * 10.0f + (louder ? 1.0f : -1.0f)) / 10.0f, 0.0f, 1.0f);
        changeSound(volume, false);
        DesktopOverlay::notice("おんりょう：" + std::to_string(static_cast<int>(std::lround(volume * 100))) + "%");
        return true;
    }
    case SDLK_z:
        settings_.wholePixels = !settings_.wholePixels;
        window_.setWholePixels(settings_.wholePixels);
        saveSettings();
        DesktopOverlay::notice(settings_.wholePixels ? "がめん：ドットを　そのまま" : "がめん：いっぱいに");
        return true;
    case SDLK_F12: {
        std::string where;
        DesktopOverlay::notice(saveScreenshot(where) ? "しゃしん：" + where : "しゃしんを　ほぞんできません：" + where);
        return true;
    }
    default:
        return false;
    }
}

bool DesktopControls::handleGamepad(const SDL_Event& event)
{
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (gamepads_.count(id))
                SDL_GameControllerClose(pad); // already open: SDL reports pads present at start twice
            else
                gamepads_[id] = pad;
        }
        return false;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (auto found = gamepads_.find(event.cdevice.which); found != gamepads_.end()) {
            SDL_GameControllerClose(found->second);
            gamepads_.erase(found);
        }
        return false;
    }
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        const int axis = event.caxis.axis;
        if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY)
            return false;
        const int push = event.caxis.value > stickDeadZone ? 1 : event.caxis.value < -stickDeadZone ? -1
                                                                                                    : 0;
        int& last = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
        if (push == last)
            return false;
        last = push;
        if (push == 0)
            return false;
        // SDL's y axis grows downwards.
        return move(axis == SDL_CONTROLLER_AXIS_LEFTX ? (push > 0 ? FocusRing::Way::Right : FocusRing::Way::Left)
                                                      : (push > 0 ? FocusRing::Way::Down : FocusRing::Way::Up));
    }
    switch (event.cbutton.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return move(FocusRing::Way::Up);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return move(FocusRing::Way::Down);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return move(FocusRing::Way::Left);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return move(FocusRing::Way::Right);
    case SDL_CONTROLLER_BUTTON_A:
        return press();
    case SDL_CONTROLLER_BUTTON_B:
        if (!closeTop())
            backKey();
        return true;
    case SDL_CONTROLLER_BUTTON_START:
        backKey();
        return true;
    default:
        return false;
    }
}

// Up and down scroll the open history by a line; otherwise every way moves the focus.
bool DesktopControls::move(FocusRing::Way way)
{
    if (way == FocusRing::Way::Up || way == FocusRing::Way::Down)
        if (history_.scroll(way == FocusRing::Way::Up ? 1 : -1))
            return true;
    return focus_.move(way);
}

void DesktopControls::backKey()
{
    engine::Director* director = engine::Director::getInstance();
    director->queueKeyPressed(engine::KeyCode::BACK);
    director->queueKeyReleased(engine::KeyCode::BACK);
}

bool DesktopControls::closeTop()
{
    if (history_.isOpen()) {
        history_.close();
        return true;
    }
    if (DesktopOverlay::isQuitQuestionOpen()) {
        DesktopOverlay::answerQuitQuestion(false);
        return true;
    }
    if (RunnerProbe::inTransition())
        return false;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (Kelo::Instruction* card = scene ? shownInstruction(scene) : nullptr) {
        card->dismiss(nullptr);
        return true;
    }
    if (Stage* stage = RunnerProbe::stage()) {
        Kelo::GameEventModuleAbstract* top = topOverlay(*stage);
        if (engine::Node* button = top && RunnerProbe::takesTouches(*top) ? closeButton(*top) : nullptr) {
            DesktopTap::at(RunnerFinder::centre(button));
            return true;
        }
    }
    if (DesktopOverlay::closeNotice())
        return true;
    if (auto* floors = dynamic_cast<FloorSelect*>(RunnerProbe::sceneLayer())) {
        floors->back(nullptr);
        return true;
    }
    return false;
}

bool DesktopControls::press()
{
    if (history_.isOpen()) {
        history_.close();
        return true;
    }
    if (RunnerProbe::inTransition())
        return false;
    if (focus_.hasFocus() && focus_.press())
        return true;
    if (DesktopOverlay::isQuitQuestionOpen()) {
        DesktopOverlay::answerQuitQuestion(true);
        return true;
    }
    if (tapOpenMessage())
        return true;
    if (focus_.press())
        return true;
    const bool buttons = !FocusRing::targets().empty();
    Stage* stage = RunnerProbe::stage();
    Kelo::GameEventModuleAbstract* top = stage ? topOverlay(*stage) : nullptr;
    // Several buttons of a screen or an overlay and none focused: the focus shows on the first,
    // and the next press is its. (A stage without overlays has its things, walked to by choice.)
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (buttons && (!stage || top || (scene && shownInstruction(scene))))
        return focus_.next(false);
    if (buttons)
        return false;
    // No buttons: an open picture that any tap puts away, or a story page that goes on.
    if (top && RunnerProbe::takesTouches(*top)) {
        DesktopTap::at(RunnerFinder::centre(top));
        return true;
    }
    if (stage)
        return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    DesktopTap::at(engine::Vec2(visible.width * 0.5f, visible.height * 0.5f));
    return true;
}

void DesktopControls::update()
{
    if (focus_.hasFocus())
        focus_.update();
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
    if (settings_ == saved_ || settingsFile_.empty() || !writable_)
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
    DesktopTap::at(RunnerFinder::centre(window ? window : message));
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
    // The variable, when the session exports it, wins over the file, as xdg-user-dir has it.
    if (const char* exported = std::getenv("XDG_PICTURES_DIR"); exported && exported[0] == '/')
        return exported;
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
