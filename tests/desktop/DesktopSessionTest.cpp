// The desktop player's own behaviour through its real window loop: every key and control of the
// README, what is drawn again and what is not, the window's place, the message history, the
// save folder's and the settings' problems, and what the link opener receives.

#include "DesktopSessionFixture.h"

#include "DesktopOverlay.h"
#include "MessageHistory.h"

#include "data/ModelPlayer.h"
#include "modules/GameEventModuleGimicButtonOrder.h"
#include "modules/GameEventModuleMessage.h"
#include "stage/Stage.h"
#include "data/Sqlite.h"
#include "scenes/FloorSelect.h"
#include "scenes/Title.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Transition.h"

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class DesktopSessionTest : public DesktopSessionFixture {
protected:
    std::string noticeText() const
    {
        engine::Node* frame = running() ? running()->getChildByTag(DesktopOverlay::tagNotice) : nullptr;
        for (engine::Node* child : frame ? frame->getChildren() : std::vector<engine::Node*>())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                return label->getString();
        return std::string();
    }
    bool shown(int tag) const { return running() && running()->getChildByTag(tag); }
    void openFloorSelect()
    {
        Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
        player.currentStage = 3;
        player.completedStages = 30;
        Kelo::ModelPlayer::save(player);
        engine::Director::getInstance()->replaceScene(FloorSelect::createScene());
        ASSERT_TRUE(settle());
        ASSERT_EQ(scene(), "FloorSelect");
    }
    void enterFloor(int floor)
    {
        Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
        player.currentStage = floor;
        player.completedStages = floor;
        Kelo::ModelPlayer::save(player);
        engine::Director::getInstance()->replaceScene(Stage::createScene(static_cast<unsigned>(floor)));
        ASSERT_TRUE(settle());
        ASSERT_EQ(RunnerProbe::sceneFloor(), floor);
    }
    unsigned long frames() const { return session_->window().getFramesShown(); }
    const engine::Node* titleButton(int tag) const
    {
        auto* title = dynamic_cast<Title*>(RunnerProbe::sceneLayer());
        return title ? title->getMenu()->getChildByTag(tag) : nullptr;
    }
};

} // namespace

TEST_F(DesktopSessionTest, EveryKeyOfTheReadmeAnswers)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    const DesktopSettings& settings = session_->settings();
    struct Case {
        const char* what;
        SDL_Keycode key;
        Uint16 mod;
        std::function<bool()> holds;
    };
    const void* firstFocus = nullptr;
    const engine::SdlWindow::Geometry before = session_->window().getGeometry();
    const Case cases[] = {
        {"M mutes", SDLK_m, KMOD_NONE, [&] { return settings.muted && noticeText() == "おと：オフ"; }},
        {"M again", SDLK_m, KMOD_NONE, [&] { return !settings.muted; }},
        {"- is quieter", SDLK_MINUS, KMOD_NONE, [&] { return settings.volume == 0.9f && noticeText() == "おんりょう：90%"; }},
        {"+ is louder", SDLK_PLUS, KMOD_NONE, [&] { return settings.volume == 1.0f; }},
        {"Z whole pixels", SDLK_z, KMOD_NONE, [&] {
             const float scale = session_->window().getRenderer().getPlacement().scaleX;
             return settings.wholePixels && scale == std::floor(scale);
         }},
        {"Z fills again", SDLK_z, KMOD_NONE, [&] { return !settings.wholePixels; }},
        {"Tab focuses", SDLK_TAB, KMOD_NONE, [&] {
             firstFocus = session_->controls().focus().focused();
             return firstFocus && shown(FocusRing::tagFrame);
         }},
        {"Tab moves on", SDLK_TAB, KMOD_NONE, [&] { return session_->controls().focus().focused() != firstFocus; }},
        {"Shift+Tab moves back", SDLK_TAB, KMOD_SHIFT, [&] { return session_->controls().focus().focused() == firstFocus; }},
        {"Down moves", SDLK_DOWN, KMOD_NONE, [&] { return session_->controls().focus().focused() != firstFocus; }},
        {"Up moves back", SDLK_UP, KMOD_NONE, [&] { return session_->controls().focus().focused() == firstFocus; }},
        {"Right moves", SDLK_RIGHT, KMOD_NONE, [&] {
             firstFocus = session_->controls().focus().focused();
             return firstFocus != nullptr;
         }},
        {"Left moves", SDLK_LEFT, KMOD_NONE, [&] { return session_->controls().focus().focused() != firstFocus; }},
        {"Page Up opens the history", SDLK_PAGEUP, KMOD_NONE, [&] { return shown(MessageHistory::tagPanel); }},
        {"Page Down past the end closes it", SDLK_PAGEDOWN, KMOD_NONE, [&] { return !shown(MessageHistory::tagPanel); }},
        {"F11 full screen", SDLK_F11, KMOD_NONE, [&] { return session_->window().getGeometry().fullscreen; }},
        {"F11 back, to the same place and size", SDLK_F11, KMOD_NONE, [&] {
             const engine::SdlWindow::Geometry now = session_->window().getGeometry();
             return !now.fullscreen && now.x == before.x && now.y == before.y && now.width == before.width &&
                    now.height == before.height;
         }},
        {"F12 a picture", SDLK_F12, KMOD_NONE, [&] {
             return fs::exists(folder_ / "pictures") && !fs::is_empty(folder_ / "pictures") &&
                    noticeText().rfind("しゃしん：" + (folder_ / "pictures").string(), 0) == 0;
         }},
        {"Backspace is the back key: the quit question", SDLK_BACKSPACE, KMOD_NONE, [&] { return DesktopOverlay::isQuitQuestionOpen(); }},
        {"Esc closes it", SDLK_ESCAPE, KMOD_NONE, [&] { return !DesktopOverlay::isQuitQuestionOpen(); }},
        {"Esc closes the picture's notice", SDLK_ESCAPE, KMOD_NONE, [&] { return noticeText().empty() && !DesktopOverlay::isQuitQuestionOpen(); }},
        {"Esc on the title is the back key", SDLK_ESCAPE, KMOD_NONE, [&] { return DesktopOverlay::isQuitQuestionOpen(); }},
    };
    for (const Case& c : cases) {
        key(c.key, c.mod);
        EXPECT_TRUE(c.holds()) << c.what;
    }
    key(SDLK_RETURN);
    EXPECT_FALSE(session_->pump()) << "Enter on the quit question is its yes";
}

TEST_F(DesktopSessionTest, CtrlQQuits)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    EXPECT_TRUE(session_->pump());
    key(SDLK_q, KMOD_CTRL);
    EXPECT_FALSE(session_->pump());
}

TEST_F(DesktopSessionTest, EscClosesANoticeThenGoesBackFromFloorSelect)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    openFloorSelect();
    key(SDLK_m);
    ASSERT_FALSE(noticeText().empty());
    key(SDLK_ESCAPE);
    EXPECT_TRUE(noticeText().empty()) << "the notice on top goes first";
    EXPECT_EQ(scene(), "FloorSelect");
    key(SDLK_ESCAPE);
    settle();
    EXPECT_EQ(scene(), "Title") << "then floor select goes back one screen";
    EXPECT_FALSE(DesktopOverlay::isQuitQuestionOpen());
}

TEST_F(DesktopSessionTest, TheWheelOnFloorSelectRedrawsAtOnce)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    openFloorSelect();
    engine::Node* tower = dynamic_cast<FloorSelect*>(RunnerProbe::sceneLayer())->getScroll();
    const float before = tower->getPositionY();
    SDL_WarpMouseInWindow(session_->window().getSdlWindow(), 160, 300);
    run(60);
    const unsigned long drawn = frames();
    run(60);
    ASSERT_EQ(frames(), drawn) << "floor select at rest is still";
    wheel(1);
    EXPECT_EQ(tower->getPositionY(), before - DesktopControls::wheelPoints * 1.5f);
    EXPECT_GT(frames(), drawn) << "the moved tower is on the screen";
}

TEST_F(DesktopSessionTest, AStillScreenIsNotDrawnAgainAndAChangingOneIs)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    run(60);
    unsigned long drawn = frames();
    run(120);
    EXPECT_EQ(frames(), drawn) << "the still title";
    key(SDLK_m); // a notice appears, then fades
    drawn = frames();
    run(240);
    EXPECT_GT(frames(), drawn + 10) << "the fading notice";
    drawn = frames();
    run(120);
    EXPECT_EQ(frames(), drawn) << "still again once it is gone";
}

TEST_F(DesktopSessionTest, AFloorAtRestDrawsOnlyWhenItsIdleAnimationSwitches)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    enterFloor(2);
    run(120);
    const unsigned long drawn = frames();
    run(600);
    EXPECT_GT(frames(), drawn) << "the hero's idle picture switches";
    EXPECT_LT(frames() - drawn, 600u / 4) << "but not a frame per step";
}

TEST_F(DesktopSessionTest, TheHoverShowsTheFocus)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    run(2);
    const engine::Node* start = RunnerFinder::picture("title_button_start_off.png");
    ASSERT_TRUE(start);
    const SDL_Point over = windowPointOf(RunnerFinder::centre(start));
    pointer(SDL_MOUSEMOTION, over.x, over.y);
    const void* focused = session_->controls().focus().focused();
    EXPECT_TRUE(focused && shown(FocusRing::tagFrame));
    // The start picture is the button's normal image: the focus is the button holding it.
    EXPECT_TRUE(focused == start || focused == start->getParent());
}

TEST_F(DesktopSessionTest, TheMessageHistoryKeepsTheFloorsLastLinesAndCloses)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    MessageHistory& history = session_->controls().history();
    std::deque<std::string> many;
    for (int i = 0; i < 60; ++i)
        many.push_back("line " + std::to_string(i));
    history.addLines(4, many);
    ASSERT_EQ(history.lines().size(), MessageHistory::kept);
    EXPECT_EQ(history.lines().front(), "line 10");
    history.addLines(5, {"the next floor"});
    EXPECT_EQ(history.lines(), std::deque<std::string>{"the next floor"}) << "a new floor, a new history";

    struct Case {
        const char* what;
        std::function<void()> open, close;
    };
    const Case cases[] = {
        {"Page Up, Esc", [&] { key(SDLK_PAGEUP); }, [&] { key(SDLK_ESCAPE); }},
        {"Page Up, a click", [&] { key(SDLK_PAGEUP); }, [&] { pointer(SDL_MOUSEBUTTONDOWN, 10, 10); pointer(SDL_MOUSEBUTTONUP, 10, 10); }},
        {"Page Up, the wheel down", [&] { key(SDLK_PAGEUP); }, [&] { wheel(-1); }},
    };
    for (const Case& c : cases) {
        c.open();
        EXPECT_TRUE(shown(MessageHistory::tagPanel)) << c.what;
        c.close();
        EXPECT_FALSE(shown(MessageHistory::tagPanel)) << c.what;
        EXPECT_FALSE(DesktopOverlay::isQuitQuestionOpen()) << c.what << ": closing it was no back key";
    }
}

TEST_F(DesktopSessionTest, TheWheelUpOverTheStageOpensTheHistoryWithTheFloorsMessages)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    enterFloor(2);
    auto* message = static_cast<Kelo::GameEventModuleMessage*>(RunnerProbe::stage()->getChildByTag(Stage::tagMessage));
    message->show(2, 1);
    run(5);
    ASSERT_FALSE(session_->controls().history().lines().empty()) << "the shown message is kept";
    key(SDLK_RETURN);
    settle();
    wheel(1, 160, 100);
    EXPECT_TRUE(shown(MessageHistory::tagPanel));
    key(SDLK_ESCAPE);
    const SDL_Point strip = windowPointOf(engine::Vec2(160, 68));
    wheel(1, strip.x, strip.y);
    EXPECT_FALSE(shown(MessageHistory::tagPanel)) << "over the item strip the wheel scrolls the strip";
}

TEST_F(DesktopSessionTest, TheWindowStaysWhereItWasPutWhateverTheWindowManagerAdds)
{
    std::ofstream(*options_.settingsFile) << "window_x=100\nwindow_y=100\nwindow_width=320\nwindow_height=454\n";
    ASSERT_TRUE(start()) << said_.str();
    SDL_Window* sdl = session_->window().getSdlWindow();
    auto moved = [&](int x, int y) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_MOVED;
        event.window.windowID = SDL_GetWindowID(sdl);
        event.window.data1 = x;
        event.window.data2 = y;
        push(event);
        run(1);
    };
    // A window manager that puts the frame where the inside was asked: 30 points of title bar.
    moved(100, 130);
    int x = 0, y = 0;
    SDL_GetWindowPosition(sdl, &x, &y);
    EXPECT_EQ(y, 100) << "asked again at the same place first, now that the frame is known";
    moved(100, 130);
    SDL_GetWindowPosition(sdl, &x, &y);
    EXPECT_EQ(y, 70) << "still off: asked again, less what the window manager added";
    moved(100, 100);
    run(2);
    EXPECT_EQ(session_->window().getGeometry().x, 100);
    EXPECT_EQ(session_->window().getGeometry().y, 100);
    EXPECT_EQ(session_->settings().windowY, 100) << "so the next start opens in the same place";
}

TEST_F(DesktopSessionTest, AOneOffZoomIsNotRemembered)
{
    std::ofstream(*options_.settingsFile) << "window_width=320\nwindow_height=454\n";
    options_.zoom = 0.75f;
    ASSERT_TRUE(start()) << said_.str();
    run(3);
    int width = 0;
    SDL_GetWindowSize(session_->window().getSdlWindow(), &width, nullptr);
    EXPECT_EQ(width, 480) << "320 points at 1.5 pixels";
    EXPECT_EQ(session_->settings().windowWidth, 320);
}

TEST_F(DesktopSessionTest, AnUnwritableSaveFolderIsNamedOnScreenAndOnStderr)
{
    std::ofstream(folder_ / "a-file") << "not a folder";
    options_.dataDir = (folder_ / "a-file" / "saves").string();
    ASSERT_TRUE(startAndSettle()) << said_.str();
    EXPECT_NE(said_.str().find("the save folder " + options_.dataDir + " cannot be written"), std::string::npos) << said_.str();
    EXPECT_NE(noticeText().find(options_.dataDir), std::string::npos) << noticeText();
}

TEST_F(DesktopSessionTest, AdLinesGoToStderrOnlyWhenVerbose)
{
    for (const bool verbose : {false, true}) {
        std::ostringstream captured;
        std::streambuf* kept = std::cerr.rdbuf(captured.rdbuf());
        options_.verbose = verbose;
        const bool started = startAndSettle();
        std::cerr.rdbuf(kept);
        ASSERT_TRUE(started) << said_.str();
        EXPECT_EQ(captured.str().find("would show an ad") != std::string::npos, verbose) << captured.str();
        session_.reset();
        engine::PluginRegistry::getInstance().clear();
        engine::Director::getInstance()->reset();
    }
}

TEST_F(DesktopSessionTest, TheLinkOpenerGetsTheSharePageAsItsOneArgument)
{
    const fs::path bin = folder_ / "bin";
    fs::create_directories(bin);
    const fs::path record = folder_ / "opened";
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << record.string() << ".new\n"
                                    << "mv " << record.string() << ".new " << record.string() << "\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    ASSERT_TRUE(startAndSettle()) << said_.str();
    const engine::Node* twitter = titleButton(Title::tagTwitter);
    ASSERT_TRUE(twitter);
    ASSERT_TRUE(focusOn(twitter, [this](const engine::Vec2&) { key(SDLK_TAB); }));
    key(SDLK_RETURN);
    for (int i = 0; i < 200 && !fs::exists(record); ++i)
        SDL_Delay(10);
    setenv("PATH", path.c_str(), 1);
    std::ifstream in(record);
    const std::string opened((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(opened.rfind("https://twitter.com/intent/tweet?text=", 0), 0u) << opened;
    EXPECT_EQ(std::count(opened.begin(), opened.end(), '\n'), 1) << "one argument: " << opened;
}

TEST_F(DesktopSessionTest, TheFocusReachesABoardsButtonsAndEnterPressesThem)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    enterFloor(5);
    auto* board = static_cast<Kelo::GameEventModuleGimicButtonOrder*>(RunnerProbe::stage()->getChildByTag(Stage::tagGimicButtonOrder));
    board->show(5, 1);
    ASSERT_TRUE(settle());
    const engine::Node* button = board->getChildByTag(Kelo::GameEventModuleGimic::tagButtonsLayer)->getChildren().front();
    ASSERT_TRUE(focusOn(button, [this](const engine::Vec2&) { key(SDLK_TAB); })) << "the board's button takes the focus";
    key(SDLK_RETURN);
    EXPECT_EQ(board->enteredButtonIds.size(), 1u) << "and Enter presses it";
    key(SDLK_ESCAPE);
    settle();
    EXPECT_TRUE(RunnerProbe::openOverlays(*RunnerProbe::stage()).empty()) << "Esc is the board's close button";
}

TEST_F(DesktopSessionTest, TheWindowIsNeverSmallerThanThePictureAtOnePixelAPoint)
{
    ASSERT_TRUE(start()) << said_.str();
    SDL_Window* window = session_->window().getSdlWindow();
    SDL_SetWindowSize(window, 100, 100);
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 454) << "the design without its ad strips";
}

TEST_F(DesktopSessionTest, TheClickThatBringsTheWindowBackIsAClickToo)
{
    ASSERT_TRUE(startAndSettle()) << said_.str();
    run(2);
    const engine::Node* start = RunnerFinder::picture("title_button_start_off.png");
    ASSERT_TRUE(start);
    const engine::Scene* title = running();
    const SDL_Point over = windowPointOf(RunnerFinder::centre(start));
    auto focus = [&](Uint8 change) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = change;
        event.window.windowID = SDL_GetWindowID(session_->window().getSdlWindow());
        push(event);
    };
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    run(2);
    // The window manager hands the focus back and passes the click on, all in one pump.
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = over.x;
        event.button.y = over.y;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        push(event);
    }
    run(120);
    EXPECT_NE(running(), title);
}
