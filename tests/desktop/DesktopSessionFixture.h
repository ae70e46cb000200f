#pragma once
// The desktop player's real window loop on SDL's off-screen video driver: a hidden window, the
// game from its start, real SDL events pushed into SDL's queue and taken in by the loop, one
// fixed step at a time. Saves, settings and pictures go to a scratch folder.

#include "DesktopSession.h"
#include "FocusRing.h"
#include "RunnerFinder.h"
#include "RunnerProbe.h"

#include "engine/Director.h"
#include "engine/PluginRegistry.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlWindow.h"
#include "common/LeakCheckPause.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

class DesktopSessionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char pattern[] = "/tmp/vortalis-session-XXXXXX";
        folder_ = mkdtemp(pattern);
        setenv("XDG_PICTURES_DIR", (folder_ / "pictures").c_str(), 1);
        options_.assets = VORTALIS_ASSET_DIR;
        options_.dataDir = (folder_ / "data").string();
        options_.settingsFile = (folder_ / "settings.ini").string();
        options_.hidden = true;
    }
    void TearDown() override
    {
        session_.reset();
        engine::PluginRegistry::getInstance().clear();
        engine::Director::getInstance()->reset();
        std::filesystem::remove_all(folder_);
    }

    // Opens the player with options_; false (and the report in said_) when it did not open.
    bool start()
    {
        int status = 0;
        // The video and renderer drivers that SDL loads keep allocations for the life of the
        // process, some of them made at the first frame; only leaks of our own objects are of
        // interest here.
        LeakCheckPause pause;
        session_ = DesktopSession::open(options_, said_, status);
        if (session_)
            session_->window().drawNow();
        return session_ != nullptr;
    }
    bool startAndSettle()
    {
        if (!start())
            return false;
        return settle();
    }
    // Steps until the game waits for the player outside any transition, at most seconds long.
    bool settle(double seconds = 20.0)
    {
        for (int quiet = 0, step = 0; step < seconds * 60; ++step) {
            run(1);
            quiet = RunnerProbe::isWaiting() && !RunnerProbe::inTransition() ? quiet + 1 : 0;
            if (quiet >= 10)
                return true;
        }
        return false;
    }
    void run(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            session_->pump();
            session_->step();
        }
    }

    static void push(SDL_Event event)
    {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }
    static SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        event.key.keysym.mod = mod;
        return event;
    }
    // A key pressed and let go, then a few steps for the game to answer.
    void key(SDL_Keycode key, Uint16 mod = KMOD_NONE)
    {
        push(keyEvent(SDL_KEYDOWN, key, mod));
        push(keyEvent(SDL_KEYUP, key, mod));
        run(3);
    }
    void wheel(int notches, int x = 160, int y = 300)
    {
        SDL_WarpMouseInWindow(session_->window().getSdlWindow(), x, y);
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        push(event);
        run(2);
    }
    void pointer(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        push(event);
        run(2);
    }
    // The window point over a scene point, where the last frame drew it.
    SDL_Point windowPointOf(const engine::Vec2& design)
    {
        const engine::Placement& place = session_->window().getRenderer().getPlacement();
        const int height = session_->window().getRenderer().getOutputHeight();
        return SDL_Point{static_cast<int>(std::lround(place.offsetX + design.x * place.scaleX)),
                         static_cast<int>(std::lround(height - (place.offsetY + design.y * place.scaleY)))};
    }

    // Moves the focus with step until it is on the target whose key is wanted; false when it
    // never gets there.
    bool focusOn(const void* wanted, const std::function<void(const engine::Vec2&)>& towards)
    {
        for (int tries = 0; tries < 40; ++tries) {
            if (session_->controls().focus().focused() == wanted)
                return true;
            const auto all = FocusRing::targets();
            const auto target = std::find_if(all.begin(), all.end(), [&](const FocusRing::Target& t) { return t.key == wanted; });
            if (target == all.end())
                return false;
            towards(engine::Vec2(target->area.getMidX(), target->area.getMidY()));
        }
        return false;
    }
    engine::Vec2 focusCentre() const
    {
        for (const FocusRing::Target& t : FocusRing::targets())
            if (t.key == session_->controls().focus().focused())
                return engine::Vec2(t.area.getMidX(), t.area.getMidY());
        return engine::Vec2(-1, -1);
    }
    std::string scene() const { return RunnerProbe::sceneName(); }
    engine::Scene* running() const { return engine::Director::getInstance()->getRunningScene(); }

    std::filesystem::path folder_;
    DesktopOptions options_;
    std::ostringstream said_;
    std::unique_ptr<DesktopSession> session_;
};
