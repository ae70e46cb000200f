/*
 * Drives the application object and the splash scene through launch, background, foreground, key
 * presses and activity callbacks, and checks the order of what happens. OrderedAudio writes its
 * sound calls into the same event list as the fixture's trace, so timeline() shows
 * operating-system calls, plug-in calls, sounds and scenes in one sequence. Time passes only
 * through step(), which runs the director's main loop frame by frame.
 */
#include "PlatformFixture.h"

#include "app/GameApplication.h"
#include "app/Splash.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/Scene.h"

using Kelo::GameApplication;

namespace {

// Records the sound calls that matter for the life-cycle orders into the fixture's event list.
class OrderedAudio : public engine::RecordingAudioBackend {
public:
    explicit OrderedAudio(std::vector<TraceEvent>& events) : events_(events) {}
    // These four overrides write to the event list and do not call the base class, so they do not
    // appear in calls(). Preloading and volume calls are not overridden and are read from calls().
    void pauseBackgroundMusic() override { note("pauseBackgroundMusic"); }
    void resumeBackgroundMusic() override { note("resumeBackgroundMusic"); }
    void pauseAllEffects() override { note("pauseAllEffects"); }
    void resumeAllEffects() override { note("resumeAllEffects"); }

private:
    void note(const char* op) { events_.push_back({"audio", {{"op", op}}}); }
    // Refers to the fixture's list, so the backend must not be used once the fixture is gone;
    // TearDown removes it from the audio engine.
    std::vector<TraceEvent>& events_;
};

} // namespace

class Startup : public PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        // The director is process-wide, so scenes and settings from an earlier test are cleared
        // before the view is set.
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setSearchPaths({VORTALIS_TEST_DATA_DIR});
        engine::Application::setTargetPlatform(engine::Platform::ANDROID);
        audio = std::make_shared<OrderedAudio>(events);
        engine::AudioEngine::getInstance().setBackend(audio);
        setFrame(640, 1136);
    }

    void TearDown() override
    {
        // Reset while plug-ins and delegate handling are still in place; the base class takes
        // those down last.
        engine::Director::getInstance()->reset();
        engine::AudioEngine::getInstance().setBackend(nullptr);
        engine::Application::setTargetPlatform(engine::Platform::ANDROID);
        PlatformFixture::TearDown();
    }

    void setFrame(float width, float height)
    {
        engine::GLView* view = engine::GLView::create("test");
        view->setFrameSize(width, height);
        engine::Director::getInstance()->setOpenGLView(view);
    }

    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            engine::Director::getInstance()->mainLoop();
    }

    // Each event as "kind:what": os calls, plug-in calls, sound calls and scenes.
    std::vector<std::string> timeline() const
    {
        std::vector<std::string> lines;
        for (const TraceEvent& event : events) {
            if (event.kind == "os")
                lines.push_back("os:" + event.fields.at("call").asString());
            else if (event.kind == "plugin")
                lines.push_back("plugin:" + event.fields.at("plugin").asString() + "." + event.fields.at("op").asString());
            else if (event.kind == "audio")
                lines.push_back("audio:" + event.fields.at("op").asString());
            else if (event.kind == "scene")
                lines.push_back("scene:" + event.fields.at("name").asString());
        }
        return lines;
    }

    // Looks only at the first child of the running scene. The result is null when there is no
    // scene, when it has no children or when that child is not a Splash.
    Splash* runningSplash() const
    {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildren().empty())
            return nullptr;
        return dynamic_cast<Splash*>(scene->getChildren().front());
    }

    GameApplication app;
    std::shared_ptr<OrderedAudio> audio;
};

TEST_F(Startup, ResolutionFollowsFrameAndPlatform)
{
    struct Case {
        engine::Platform platform;
        float frameWidth, frameHeight;
        float designHeight;
        engine::ResolutionPolicy policy;
    };
    // The design width is always 320. 640x1136 gives 320 * 1136 / 640 = 568 and 640x960 gives 480,
    // but shape alone does not decide: 600x1136 is narrower still and gets 480. The same 640x1136
    // frame is stretched to fit on iPhone, while Android and iPad show it all.
    const std::vector<Case> cases = {
        {engine::Platform::ANDROID, 640, 1136, 568, engine::ResolutionPolicy::SHOW_ALL},
        {engine::Platform::ANDROID, 640, 960, 480, engine::ResolutionPolicy::EXACT_FIT},
        {engine::Platform::ANDROID, 600, 1136, 480, engine::ResolutionPolicy::EXACT_FIT},
        {engine::Platform::ANDROID, 1080, 1920, 568, engine::ResolutionPolicy::SHOW_ALL},
        {engine::Platform::IPHONE, 640, 1136, 568, engine::ResolutionPolicy::EXACT_FIT},
        {engine::Platform::IPHONE, 640, 960, 480, engine::ResolutionPolicy::EXACT_FIT},
        {engine::Platform::IPHONE, 750, 1334, 568, engine::ResolutionPolicy::SHOW_ALL},
        {engine::Platform::IPAD, 640, 1136, 568, engine::ResolutionPolicy::SHOW_ALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.platform) << " " << c.frameWidth << "x" << c.frameHeight);
        engine::Application::setTargetPlatform(c.platform);
        setFrame(c.frameWidth, c.frameHeight);
        app.setResolution();

        const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        EXPECT_EQ(view->getDesignResolutionSize().width, 320.0f);
        EXPECT_EQ(view->getDesignResolutionSize().height, c.designHeight);
        EXPECT_EQ(view->getResolutionPolicy(), c.policy);
        EXPECT_EQ(engine::Director::getInstance()->getContentScaleFactor(), 2.0f);
    }
}

TEST_F(Startup, PreloadsTheTitleMusicAndTheCommonEffectsAtHalfVolume)
{
    app.preloadSound();

    std::vector<std::string> calls;
    // Each call becomes "op file volume", with a volume of 0 left out. The volume calls carry no
    // file name, which explains the two spaces in "setBackgroundMusicVolume  0.500000".
    for (const engine::AudioCall& call : audio->calls())
        calls.push_back(call.op + " " + call.file + (call.volume ? " " + std::to_string(call.volume) : ""));
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "preloadBackgroundMusic bgm_title.mp3", "preloadEffect se_clear.mp3",
                         "preloadEffect se_heavy.mp3", "preloadEffect se_message.mp3",
                         "preloadEffect se_title_select.mp3", "setBackgroundMusicVolume  0.500000",
                         "setEffectsVolume  0.500000"}));
}

TEST_F(Startup, LaunchShowsTheSplashThenConfiguresTheInterstitial)
{
    EXPECT_TRUE(app.applicationDidFinishLaunching());

    EXPECT_NE(runningSplash(), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(engine::Director::getInstance()->isDisplayStats());
    // The scene is started before the launch hook runs, and the hook only configures the
    // interstitial; no showAds is expected at launch.
    EXPECT_EQ(timeline(), (std::vector<std::string>{"scene:Splash", "os:applicationDidFinishLaunching",
                                                    "plugin:AdsAid.configDeveloperInfo"}));
    EXPECT_EQ(plugins["AdsAid"]->calls().front().params, (engine::PluginParams{{"AidID", "vortalisaid00001"}}));
    for (const TraceEvent& event : events)
        if (event.kind == "scene") {
            EXPECT_EQ(event.fields.at("floor").asInt(), 0);
        }
}

TEST_F(Startup, BackgroundStopsEverythingBeforeHidingAdsAndAsksForNoInterstitial)
{
    app.applicationDidFinishLaunching();
    events.clear();
    // Starts as true, so the check below fails if the hook is never reached.
    bool animatingAtHook = true;
    // Replaces the fixture's sink in order to sample the director at the moment of the call, and
    // still stores every event so that timeline() keeps working.
    engine::Trace::setSink([&](const std::string& kind, const engine::ValueMap& fields) {
        if (kind == "os")
            animatingAtHook = engine::Director::getInstance()->isAnimating();
        events.push_back({kind, fields});
    });

    app.applicationDidEnterBackground();

    EXPECT_FALSE(animatingAtHook);
    // Sound is paused before the hook hides the ads. A showIntersticial here would add two more
    // entries and fail the comparison.
    EXPECT_EQ(timeline(), (std::vector<std::string>{"audio:pauseBackgroundMusic", "audio:pauseAllEffects",
                                                    "os:applicationDidEnterBackground", "plugin:AdsAid.hideAds"}));
}

TEST_F(Startup, EveryReturnToTheForegroundAsksForOneInterstitial)
{
    app.applicationDidFinishLaunching();
    // Two rounds, to show that the ad is requested on each return and not just on the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        app.applicationDidEnterBackground();
        events.clear();
        bool animatingAtHook = false;
        engine::Trace::setSink([&](const std::string& kind, const engine::ValueMap& fields) {
            // Only the foreground hook is sampled. showIntersticial is traced as an "os" event too
            // and would overwrite the value with the state at a later moment.
            if (kind == "os" && fields.at("call").asString() == "applicationWillEnterForeground")
                animatingAtHook = engine::Director::getInstance()->isAnimating();
            events.push_back({kind, fields});
        });

        app.applicationWillEnterForeground();

        EXPECT_TRUE(animatingAtHook);
        // The id is configured before sound resumes, and the ad is requested last, so showAds
        // never comes ahead of its configuration.
        EXPECT_EQ(timeline(), (std::vector<std::string>{"os:applicationWillEnterForeground",
                                                        "plugin:AdsAid.configDeveloperInfo", "audio:resumeBackgroundMusic",
                                                        "audio:resumeAllEffects", "os:showIntersticial",
                                                        "plugin:AdsAid.showAds"}));
    }
}

TEST_F(Startup, SplashCentresItsPictureAndLeavesAfterThreeSeconds)
{
    engine::Director::getInstance()->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director::getInstance()->runWithScene(Splash::createScene());
    step();
    Splash* splash = runningSplash();
    ASSERT_NE(splash, nullptr);

    ASSERT_EQ(splash->getChildren().size(), 1u);
    const engine::Node* picture = splash->getChildren().front();
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The centre of the 320x568 design size set above: 320 / 2 = 160 and 568 / 2 = 284.
    EXPECT_EQ(picture->getPosition(), engine::Vec2(160.0f, 284.0f));
    EXPECT_TRUE(splash->isScheduled("txToTitle"));

    // Three seconds at 60 frames a second are 180 frames. With the first step this makes 1 + 177 =
    // 178 frames, just short of the limit; the four frames after it make 182, just past it. The
    // margin of two frames on each side allows for rounding.
    step(60 * 3 - 3);
    EXPECT_TRUE(splash->isScheduled("txToTitle"));
    step(4);
    EXPECT_FALSE(splash->isScheduled("txToTitle"));
}

TEST_F(Startup, BackKeyOnAnySceneOnlyAsksForTheExitAd)
{
    engine::Director::getInstance()->runWithScene(Splash::createScene());
    step();
    events.clear();

    // MENU is queued first to show that it has no effect: the timeline below holds the result of
    // BACK alone.
    engine::Director::getInstance()->queueKeyReleased(engine::KeyCode::MENU);
    engine::Director::getInstance()->queueKeyReleased(engine::KeyCode::BACK);
    step();

    EXPECT_EQ(timeline(), (std::vector<std::string>{"os:onBackButtonPressed", "plugin:AdsAid.showAds"}));
    EXPECT_EQ(plugins["AdsAid"]->calls().back().params, (engine::PluginParams{{"exit", "1"}}));
    // The splash is still running and its timer still pending, so the back key neither leaves the
    // scene nor ends the countdown.
    EXPECT_TRUE(runningSplash()->isScheduled("txToTitle"));
}

TEST_F(Startup, RemoteAdCallbackAsksForTheInterstitialThreeTimes)
{
    engine::Director::getInstance()->runWithScene(Splash::createScene());
    step();
    events.clear();

    // The callback is only queued here and runs during the next step. No delegate is set by hand:
    // creating the splash has already registered it.
    Kelo::OSHandler::deliverRemoteAdExists("x", "y", "z");
    step();

    // One callback gives three separate requests, and pluginCalls() leaves out the "os" events
    // that go with them.
    EXPECT_EQ(pluginCalls(), (std::vector<std::string>(3, "AdsAid.showAds")));
}

TEST_F(Startup, TheDelegateIsTheSceneInitialisedLast)
{
    Splash* first = Splash::create();
    Splash* second = Splash::create();
    // The cast gives the address of the delegate part of the object, which is what getDelegate()
    // returns.
    EXPECT_EQ(Kelo::OSHandler::getInstance()->getDelegate(), static_cast<Kelo::OSHandlerDelegate*>(second));
    EXPECT_NE(first, second);
    // The drain lets go of both scenes, which nothing else retains, and the delegate is then
    // cleared so that it does not point at one of them.
    engine::AutoreleasePool::current().drain();
    Kelo::OSHandler::getInstance()->setDelegate(nullptr);
}
