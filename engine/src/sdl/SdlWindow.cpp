#include "engine/sdl/SdlWindow.h"

#include "engine/Application.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "sdl/SdlHandles.h"
#include "sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Room left for the window frame and panels when fitting the window to the screen.
constexpr int screenMargin = 48;
// Pumps after a place we asked for during which the window manager may still answer.
constexpr int pumpsToWatch = 90;
// Whole points are sharp; they are used while they fill this much of what smooth scaling would.
constexpr float wellFilled = 0.9f;

bool isBackKey(SDL_Keycode key)
{
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}
} // namespace

struct SdlWindow::Handle {
    sdl::WindowPtr window;
};

struct SdlWindow::Target {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    ~Target()
    {
        if (texture)
            SDL_DestroyTexture(texture);
    }
};

bool SdlWindow::displayAvailable()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // Without any of these there is nothing to show a window on; asking SDL would only make
    // the display libraries complain on stderr.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        return false;
    // Video is started just to learn which driver SDL picks, and stopped again below so that the
    // start and quit calls stay balanced.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // The dummy and off-screen drivers open no window anyone can see.
    const char* driver = SDL_GetCurrentVideoDriver();
    // Compared before the subsystem is stopped, while the driver that owns the name is still
    // running.
    const bool real = driver && SDL_strcmp(driver, "dummy") != 0 && SDL_strcmp(driver, "offscreen") != 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

float SdlWindow::sharpScale(float fits, bool wholeOnly)
{
    const float whole = std::floor(fits + 0.001f);
    return whole >= 1.0f && (wholeOnly || whole >= wellFilled * fits) ? whole : fits;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options)
{
    if (options.frameWidth <= 0 || options.frameHeight <= 0)
        return nullptr;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"); // the click that brings the window forward is a click too
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return nullptr;

    float zoom = options.zoom;
    if (zoom <= 0.0f) {
        zoom = 1.0f;
        SDL_Rect usable{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
            zoom = std::min({1.0f, static_cast<float>(usable.w - screenMargin) / options.frameWidth,
                             static_cast<float>(usable.h - screenMargin) / options.frameHeight});
        // Crisp: the largest whole number of window pixels per design point that fits.
        const float points = zoom * static_cast<float>(options.framePixelsPerPoint);
        if (options.framePixelsPerPoint > 0 && points >= 1.0f)
            zoom = std::floor(points) / static_cast<float>(options.framePixelsPerPoint);
        zoom = std::max(zoom, 0.1f);
    }
    const int width = options.width > 0 ? options.width : std::max(1, static_cast<int>(std::lround(options.frameWidth * zoom)));
    const int height = options.height > 0 ? options.height : std::max(1, static_cast<int>(std::lround(options.frameHeight * zoom)));
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    const int x = options.x >= 0 ? options.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = options.y >= 0 ? options.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);

    std::unique_ptr<SdlWindow> window(new SdlWindow());
    window->window_ = std::make_unique<Handle>();
    window->window_->window.reset(SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags));
    if (!window->window_->window)
        return nullptr;
    window->renderer_ = Renderer::createForWindow(window->window_->window.get());
    if (!window->renderer_)
        return nullptr;
    // On high-density screens the drawable has more pixels than the window has points.
    int pointsWide = 0;
    SDL_GetWindowSize(window->window_->window.get(), &pointsWide, nullptr);
    window->zoom_ = zoom * static_cast<float>(window->renderer_->getOutputWidth()) / static_cast<float>(std::max(1, pointsWide));
    window->crisp_ = options.framePixelsPerPoint > 0;
    window->fill_ = options.fill;
    window->shown_ = options.shown;
    if (options.minimumWidth > 0 && options.minimumHeight > 0)
        SDL_SetWindowMinimumSize(window->window_->window.get(), options.minimumWidth, options.minimumHeight);
    window->frameWidth_ = options.frameWidth;
    window->frameHeight_ = options.frameHeight;
    window->remember();
    if (options.x >= 0 && options.y >= 0)
        window->settleOn(options.x, options.y, options.x, options.y);
    if (options.fullscreen)
        window->toggleFullscreen();
    return window;
}

SdlWindow::~SdlWindow()
{
    Director* director = Director::getInstance();
    // The hook holds a pointer to this window, so it is removed before anything it uses is
    // destroyed. The renderer then goes before the window it draws to.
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
    // An existing view is resized and kept, otherwise one is created with the frame size asked for
    // in open.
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
    // The test looks at every step the director marks, so it keeps its own picture current.
    const bool changed = !changeTest_ || changeTest_(scene);
    if (redraw_ || changed)
        draw(scene);
}

void SdlWindow::draw(Scene* scene)
{
    redraw_ = false;
    const Placement onWindow = placement();
    if (fill_ && onWindow.scaleX != std::floor(onWindow.scaleX) && onWindow.designArea.width > 0.0f)
        drawSmooth(scene, onWindow);
    else {
        renderer_->setPlacement(onWindow);
        renderer_->render(scene);
    }
    renderer_->present();
    ++framesShown_;
}

// Nearest-neighbour drawing at a fraction of a point would double some rows of the pixel art and
// drop others, so the picture is drawn at the next whole number of pixels per point into a
// texture and that is scaled down smoothly.
void SdlWindow::drawSmooth(Scene* scene, const Placement& onWindow)
{
    SDL_Renderer* sdl = renderer_->getSdlRenderer();
    const float whole = std::ceil(onWindow.scaleX);
    const int width = static_cast<int>(std::lround(onWindow.designArea.width * whole));
    const int height = static_cast<int>(std::lround(onWindow.designArea.height * whole));
    if (!target_ || target_->width != width || target_->height != height) {
        target_ = std::make_unique<Target>();
        target_->texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        target_->width = width;
        target_->height = height;
        if (target_->texture)
            SDL_SetTextureScaleMode(target_->texture, SDL_ScaleModeLinear);
    }
    if (!target_->texture || SDL_SetRenderTarget(sdl, target_->texture) != 0) {
        renderer_->setPlacement(onWindow); // no render targets: nearest neighbour it is
        renderer_->render(scene);
        return;
    }
    // The renderer flips rows by the window's height, which it also uses while a target is set.
    Placement inside = onWindow;
    inside.scaleX = inside.scaleY = whole;
    inside.offsetX = 0.0f;
    inside.offsetY = static_cast<float>(renderer_->getOutputHeight() - height);
    renderer_->setPlacement(inside);
    renderer_->render(scene);
    SDL_SetRenderTarget(sdl, nullptr);
    renderer_->setPlacement(onWindow);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    const float shownWidth = onWindow.designArea.width * onWindow.scaleX;
    const float shownHeight = onWindow.designArea.height * onWindow.scaleY;
    const SDL_FRect onto{onWindow.offsetX, static_cast<float>(renderer_->getOutputHeight()) - onWindow.offsetY - shownHeight,
                         shownWidth, shownHeight};
    SDL_RenderCopyF(sdl, target_->texture, nullptr, &onto);
}

Placement SdlWindow::placement() const
{
    const GLView* view = Director::getInstance()->getOpenGLView();
    const int width = renderer_->getOutputWidth(), height = renderer_->getOutputHeight();
    if (!view)
        return Placement();
    Placement placement = Placement::fromView(*view, width, height);
    if (placement.designArea.width <= 0.0f || placement.designArea.height <= 0.0f)
        return placement;
    const bool part = shown_.size.width > 0.0f && shown_.size.height > 0.0f;
    if (!crisp_ && !fill_ && !part)
        return placement;
    const Rect area = part ? shown_ : Rect(Vec2::ZERO, placement.designArea);
    const float scale = sharpScale(
        std::min(static_cast<float>(width) / area.size.width, static_cast<float>(height) / area.size.height), crisp_);
    placement.scaleX = placement.scaleY = scale;
    placement.offsetX = std::round((static_cast<float>(width) - area.size.width * scale) * 0.5f - area.origin.x * scale);
    placement.offsetY = std::round((static_cast<float>(height) - area.size.height * scale) * 0.5f - area.origin.y * scale);
    return placement;
}

bool SdlWindow::saveScreenshot(const std::string& pngFile)
{
    redraw_ = true;
    const Placement onWindow = placement();
    Scene* scene = Director::getInstance()->getRunningScene();
    if (fill_ && onWindow.scaleX != std::floor(onWindow.scaleX) && onWindow.designArea.width > 0.0f)
        drawSmooth(scene, onWindow);
    else {
        renderer_->setPlacement(onWindow);
        renderer_->render(scene);
    }
    return renderer_->savePng(pngFile);
}

bool SdlWindow::setIcon(const std::string& pngFile)
{
    if (!sdl::SdlLibraries::ensureImages())
        return false;
    sdl::SurfacePtr icon(IMG_Load(pngFile.c_str()));
    if (!icon)
        return false;
    // SDL makes its own copy of the icon, so the surface can be freed on return.
    SDL_SetWindowIcon(window_->window.get(), icon.get());
    return true;
}

void SdlWindow::drawNow()
{
    draw(Director::getInstance()->getRunningScene());
}

bool SdlWindow::pumpEvents()
{
    if (pumpsLeft_ > 0 && !windowed_.fullscreen) {
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_->window.get(), &x, &y);
        settle(x, y);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
    flushTouches();
    if (pumpsLeft_ > 0 && --pumpsLeft_ == 0) {
        if (settler_.left == Settler::corrections && !windowed_.fullscreen) // nobody answered
            SDL_SetWindowPosition(window_->window.get(), settler_.meantX, settler_.meantY);
        remember(); // settled or not, where the window really is from now on
    }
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
        redraw_ = true; // shown, uncovered, resized or moved between screens
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            fitFrameToWindow();
            remember();
            break;
        case SDL_WINDOWEVENT_MOVED:
            noteMove(event.window.data1, event.window.data2);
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
    case SDL_KEYUP:
        handleKey(event);
        break;
    case SDL_MOUSEWHEEL:
        if (hook_ && hook_(event))
            redraw_ = true;
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        if (hook_ && hook_(event))
            redraw_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (hook_ && event.button.which != SDL_TOUCH_MOUSEID && hook_(event)) {
            redraw_ = true;
            break;
        }
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && !held_.count(0))
            addTouch(TouchPhase::BEGAN, framePointFromWindow(0, event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (hook_ && event.motion.which != SDL_TOUCH_MOUSEID && hook_(event))
            redraw_ = true;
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
        int width = 0, height = 0;
        SDL_GetWindowSize(window_->window.get(), &width, &height);
        const TouchPoint point = framePointFromWindow(id, static_cast<int>(std::lround(event.tfinger.x * width)),
                                                      static_cast<int>(std::lround(event.tfinger.y * height)));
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

void SdlWindow::handleKey(const SDL_Event& event)
{
    if (hook_ && hook_(event)) {
        redraw_ = true;
        return;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    Director* director = Director::getInstance();
    if (event.type == SDL_KEYUP) {
        if (isBackKey(key))
            director->queueKeyReleased(KeyCode::BACK);
        return;
    }
    if (event.key.repeat)
        return;
    if (key == SDLK_F11)
        toggleFullscreen();
    else if (isBackKey(key))
        director->queueKeyPressed(KeyCode::BACK);
    else if (key == SDLK_q && (event.key.keysym.mod & KMOD_CTRL))
        quit_ = true;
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
    // With ids 1 and 3 in use, the loop stops after finding 2 free, but its step has already moved
    // on to 3, hence the decrement below.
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
    // A change of phase sends the waiting batch first, which keeps the order: two fingers down and
    // then a move give one BEGAN event with both, followed by a MOVED event.
    if (pendingPhase_ != static_cast<int>(phase))
        flushTouches();
    pendingPhase_ = static_cast<int>(phase);
    auto same = std::find_if(pending_.begin(), pending_.end(), [&](const TouchPoint& p) { return p.id == point.id; });
    if (same != pending_.end() && phase == TouchPhase::MOVED)
        *same = point;
    else if (same != pending_.end()) {
        // The same touch twice in a phase other than MOVED cannot be merged without losing an
        // event, so the second starts a new batch.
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
    // No phase has the value -1, so the next touch sets a fresh one.
    pendingPhase_ = -1;
}

// Window points to drawable pixels, through the placement to design points, then to the frame
// pixel the director expects, so touches land where the picture is drawn.
TouchPoint SdlWindow::framePointFromWindow(int id, int x, int y) const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(window_->window.get(), &width, &height);
    // With a window of 400 points and a drawable of 800 pixels, x = 100 becomes pixel 200; an
    // offset of 20 and a scale of 2 then give design x 90.
    const float px = width > 0 ? static_cast<float>(x) * renderer_->getOutputWidth() / width : 0.0f;
    const float py = height > 0 ? static_cast<float>(y) * renderer_->getOutputHeight() / height : 0.0f;
    const Placement place = placement();
    if (place.scaleX <= 0.0f || place.scaleY <= 0.0f)
        return TouchPoint{id, px, py};
    // Window y runs down and design y runs up, so y is measured from the bottom edge before the
    // offset is taken off.
    const Vec2 design((px - place.offsetX) / place.scaleX,
                      (static_cast<float>(renderer_->getOutputHeight()) - py - place.offsetY) / place.scaleY);
    const Vec2 frame = Director::getInstance()->convertToUI(design);
    return TouchPoint{id, frame.x, frame.y};
}

Vec2 SdlWindow::designPointFromWindow(int x, int y) const
{
    const TouchPoint frame = framePointFromWindow(0, x, y);
    return Director::getInstance()->convertToGL(Vec2(frame.x, frame.y));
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

void SdlWindow::fitFrameToWindow()
{
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view || zoom_ <= 0.0f)
        return;
    // The zoom stays fixed and the frame follows the window: at 0.8, a drawable 800 pixels wide
    // gives a frame of 1000, and one of 1600 gives 2000.
    view->setFrameSize(std::round(renderer_->getOutputWidth() / zoom_), std::round(renderer_->getOutputHeight() / zoom_));
}

void SdlWindow::toggleFullscreen()
{
    SDL_Window* window = window_->window.get();
    redraw_ = true;
    if (windowed_.fullscreen) {
        windowed_.fullscreen = false;
        SDL_SetWindowFullscreen(window, 0);
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        if (width != windowed_.width || height != windowed_.height)
            SDL_SetWindowSize(window, windowed_.width, windowed_.height);
        // A window manager puts the window back by itself, and one asked at once may add its
        // frame; the place is asked for only where the window comes back elsewhere, or not at all.
        int nowX = 0, nowY = 0;
        SDL_GetWindowPosition(window, &nowX, &nowY);
        settleOn(windowed_.x, windowed_.y, nowX, nowY);
    } else {
        remember();
        pumpsLeft_ = 0;
        windowed_.fullscreen = true;
        // Without a window manager nobody moves the window onto the screen it fills, so it is
        // placed over the whole display before it switches.
        SDL_Rect screen{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &screen) == 0) {
            SDL_SetWindowPosition(window, screen.x, screen.y);
            SDL_SetWindowSize(window, screen.w, screen.h);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    fitFrameToWindow();
}

void SdlWindow::Settler::begin(int x, int y, int nowX, int nowY)
{
    meantX = askX = x;
    meantY = askY = y;
    seenX = nowX;
    seenY = nowY;
    left = corrections;
}

bool SdlWindow::Settler::see(int x, int y)
{
    // Before the first answer the window may still stand where it was; once it has been asked
    // again, a place that stays off is an answer too.
    if (left <= 0 || (left == corrections && x == seenX && y == seenY))
        return false;
    seenX = x;
    seenY = y;
    if (x == meantX && y == meantY)
        return false;
    // The first answer may come from before the frame was known (where the window opened): the
    // same place is asked again first, and only a place still off is corrected by its distance.
    if (left < corrections) {
        askX -= x - meantX;
        askY -= y - meantY;
    }
    --left;
    return true;
}

void SdlWindow::settleOn(int x, int y, int nowX, int nowY)
{
    settler_.begin(x, y, nowX, nowY);
    pumpsLeft_ = pumpsToWatch;
    windowed_.x = x;
    windowed_.y = y;
}

void SdlWindow::settle(int x, int y)
{
    if (settler_.see(x, y))
        SDL_SetWindowPosition(window_->window.get(), settler_.askX, settler_.askY);
}

// A move while a place we asked for settles is the window manager's answer; any other is the
// player's, and is remembered.
void SdlWindow::noteMove(int x, int y)
{
    if (windowed_.fullscreen)
        return;
    if (pumpsLeft_ > 0) {
        settle(x, y);
        return;
    }
    windowed_.x = x;
    windowed_.y = y;
    SDL_GetWindowSize(window_->window.get(), &windowed_.width, &windowed_.height);
}

void SdlWindow::remember()
{
    if (windowed_.fullscreen)
        return;
    SDL_Window* window = window_->window.get();
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.width, &windowed_.height);
    if (pumpsLeft_ > 0) { // still on its way to the place we asked for
        windowed_.x = settler_.meantX;
        windowed_.y = settler_.meantY;
    }
}

SdlWindow::Geometry SdlWindow::getGeometry() const
{
    return windowed_;
}

void SdlWindow::goBackground()
{
    if (background_)
        return;
    background_ = true;
    // Fingers and the mouse button are lost with the window: their touches end as cancelled.
    flushTouches();
    // Iterates over a copy because addTouch erases each cancelled touch from held_.
    const std::map<int, TouchPoint> held = held_;
    for (const auto& touch : held)
        addTouch(TouchPhase::CANCELLED, touch.second);
    // The cancellations are queued before the application hears that it is in the background.
    flushTouches();
    fingers_.clear();
    if (Application* application = Application::getInstance())
        application->applicationDidEnterBackground();
}

void SdlWindow::goForeground()
{
    // Runs only after goBackground, so the application gets its two notices in alternation.
    if (!background_)
        return;
    background_ = false;
    if (Application* application = Application::getInstance())
        application->applicationWillEnterForeground();
}

} // namespace engine
