#include "engine/sdl/SdlWindow.h"

#include "engine/Application.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "sdl/SdlHandles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Room left for the window frame and panels when fitting the window to the screen.
constexpr int screenMargin = 48;

bool isBackKey(SDL_Keycode key)
{
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}
} // namespace

struct SdlWindow::Handle {
    sdl::WindowPtr window;
};

bool SdlWindow::displayAvailable()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // Without any of these there is nothing to show a window on; asking SDL would only make
    // the display libraries complain on stderr.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // The dummy and off-screen drivers open no window anyone can see.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool real = driver && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options)
{
    if (options.frameWidth <= 0 || options.frameHeight <= 0)
        return nullptr;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");          // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return nullptr;

    float zoom = options.zoom;
    if (zoom <= 0.0f) {
        zoom = 1.0f;
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
            zoom = std::min({1.0f, static_cast<float>(usable.w - screenMargin) / options.frameWidth,
                             static_cast<float>(usable.h - screenMargin) / options.frameHeight});
        zoom = std::max(zoom, 0.1f);
    }
    const int width = std::max(1, static_cast<int>(std::lround(options.frameWidth * zoom)));
    const int height = std::max(1, static_cast<int>(std::lround(options.frameHeight * zoom)));
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);

    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->window_ = std::make_unique<Handle>();
    window->window_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                   SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!window->window_->window)
        return nullptr;
    window->renderer_ = Renderer::createForWindow(window->window_->window.get());
    if (!window->renderer_)
        return nullptr;
    // On high-density screens the drawable has more pixels than the window has points.
    window->zoom_ = static_cast<float>(window->renderer_->getOutputWidth()) / options.frameWidth;
    window->frameWidth_ = options.frameWidth;
    window->frameHeight_ = options.frameHeight;
    return window;
}

SdlWindow::~SdlWindow()
{
    Director* director = Director::getInstance();
    director->setRenderHook(nullptr);
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

SDL_Window* SdlWindow::getSdlWindow() const
{
    return window_->window.get();
}

void SdlWindow::attach()
{
    Director* director = Director::getInstance();
    if (GLView* view = director->getOpenGLView())
        view->setFrameSize(static_cast<float>(frameWidth_), static_cast<float>(frameHeight_));
    else
        director->setOpenGLView(GLView::createWithRect("Vortalis", Rect(0, 0, frameWidth_, frameHeight_)));
    director->setRenderHook([this](Scene* scene) { drawIfChanged(scene); });
}

void SdlWindow::drawIfChanged(Scene* scene)
{
    if (!redraw_ && !Director::getInstance()->hasDrawingChanged())
        return;
    draw(scene);
}

void SdlWindow::draw(Scene* scene)
{
    redraw_ = false;
    if (const GLView* view = Director::getInstance()->getOpenGLView())
        renderer_->setPlacement(Placement::fromView(*view, renderer_->getOutputWidth(), renderer_->getOutputHeight()));
    renderer_->render(scene);
    renderer_->present();
}

void SdlWindow::drawNow()
{
    draw(Director::getInstance()->getRunningScene());
}

bool SdlWindow::pumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
    flushTouches();
    return !quit_;
}

void SdlWindow::handleEvent(const SDL_Event& event)
{
    Director* director = Director::getInstance();
    switch (event.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        redraw_ = true;                                     // shown, uncovered, resized or moved between screens
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // A stopped director draws nothing, so an uncovered window is repainted here.
            if (!director->isAnimating())
                drawNow();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            goBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!(SDL_GetWindowFlags(window_->window.get()) & SDL_WINDOW_MINIMIZED))
                goForeground();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat)
            break;
        if (event.key.keysym.sym == SDLK_F11)
            toggleFullscreen();
        else if (isBackKey(event.key.keysym.sym))
            director->queueKeyPressed(KeyCode::BACK);
        break;
    case SDL_KEYUP:
        if (isBackKey(event.key.keysym.sym))
            director->queueKeyReleased(KeyCode::BACK);
        // Esc is also the desktop's way out, as the back key ends the app on a phone.
        if (event.key.keysym.sym == SDLK_ESCAPE)
            quit_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !held_.count(0))
            addTouch(TouchPhase::BEGAN, framePointFromWindow(0, event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && held_.count(0))
            addTouch(TouchPhase::MOVED, framePointFromWindow(0, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && held_.count(0))
            addTouch(TouchPhase::ENDED, framePointFromWindow(0, event.button.x, event.button.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const bool down = event.type == SDL_FINGERDOWN;
        const int id = touchIdForFinger(event.tfinger.fingerId, down);
        if (id < 0)
            break;
        TouchPoint point{id, event.tfinger.x * static_cast<float>(frameWidth()),
                         event.tfinger.y * static_cast<float>(frameHeight())};
        if (event.type == SDL_FINGERUP) {
            fingers_.erase(event.tfinger.fingerId);
            addTouch(TouchPhase::ENDED, point);
        } else {
            addTouch(down ? TouchPhase::BEGAN : TouchPhase::MOVED, point);
        }
        break;
    }
    default:
        break;
    }
}

int SdlWindow::touchIdForFinger(std::int64_t finger, bool create)
{
    auto found = fingers_.find(finger);
    if (found != fingers_.end())
        return found->second;
    if (!create)
        return -1;
    // The smallest id no other finger holds; 0 stays the mouse's.
    int id = 1;
    for (bool taken = true; taken; ++id)
        taken = std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; });
    --id;
    fingers_.emplace(finger, id);
    return id;
}

// Touches of the same phase that arrive together reach the listeners as one event, so that
// all-at-once listeners see every finger; a finger that moves twice keeps its last place.
void SdlWindow::addTouch(TouchPhase phase, const TouchPoint& point)
{
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED)
        held_.erase(point.id);
    else
        held_[point.id] = point;
    if (pendingPhase_ != static_cast<int>(phase))
        flushTouches();
    pendingPhase_ = static_cast<int>(phase);
    auto same = std::find_if(pending_.begin(), pending_.end(), [&](const TouchPoint& p) { return p.id == point.id; });
    if (same != pending_.end() && phase == TouchPhase::MOVED)
        *same = point;
    else if (same != pending_.end()) {
        flushTouches();
        pendingPhase_ = static_cast<int>(phase);
        pending_.push_back(point);
    } else
        pending_.push_back(point);
}

void SdlWindow::flushTouches()
{
    if (!pending_.empty())
        Director::getInstance()->queueTouches(static_cast<TouchPhase>(pendingPhase_), pending_);
    pending_.clear();
    pendingPhase_ = -1;
}

TouchPoint SdlWindow::framePointFromWindow(int id, int x, int y) const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window_->window.get(), &width, &height);
    const float fx = width > 0 ? static_cast<float>(x) * frameWidth() / width : 0.0f;
    const float fy = height > 0 ? static_cast<float>(y) * frameHeight() / height : 0.0f;
    return TouchPoint{id, fx, fy};
}

float SdlWindow::frameWidth() const
{
    const GLView* view = Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize().width : static_cast<float>(frameWidth_);
}

float SdlWindow::frameHeight() const
{
    const GLView* view = Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize().height : static_cast<float>(frameHeight_);
}

void SdlWindow::resized()
{
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view || zoom_ <= 0.0f)
        return;
    view->setFrameSize(std::round(renderer_->getOutputWidth() / zoom_), std::round(renderer_->getOutputHeight() / zoom_));
}

void SdlWindow::toggleFullscreen()
{
    SDL_Window* window = window_->window.get();
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::goBackground()
{
    if (background_)
        return;
    background_ = true;
    // Fingers and the mouse button are lost with the window: their touches end as cancelled.
    flushTouches();
    const std::map<int, TouchPoint> held = held_;
    for (const auto& touch : held)
        addTouch(TouchPhase::CANCELLED, touch.second);
    flushTouches();
    fingers_.clear();
    if (Application* application = Application::getInstance())
        application->applicationDidEnterBackground();
}

void SdlWindow::goForeground()
{
    if (!background_)
        return;
    background_ = false;
    if (Application* application = Application::getInstance())
        application->applicationWillEnterForeground();
}

} // namespace engine
