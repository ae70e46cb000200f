#include "app/GameApplication.h"

#include "app/SceneFlow.h"
#include "app/Splash.h"
#include "platform/OSHandler.h"
#include "stage/SaveNotice.h"
#include "stage/SpriteCacheCenter.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GLView.h"

namespace Kelo {

namespace {

bool isApplePlatform()
{
    const engine::Platform platform = engine::Application::getTargetPlatform();
    return platform == engine::Platform::IPHONE || platform == engine::Platform::IPAD;
}

} // namespace

bool GameApplication::applicationDidFinishLaunching()
{
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView())
        director->setOpenGLView(engine::GLView::create("Vortalis"));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);

    setResolution();
    SaveNotice::install();
    preloadSound();
    preloadPlist();

    // Apple players start on the title; everyone else sees the splash first.
    engine::Scene* first = isApplePlatform() ? SceneFlow::createTitleScene() : nullptr;
    director->runWithScene(first ? first : Splash::createScene());

    OSHandler::applicationDidFinishLaunching();
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.pauseBackgroundMusic();
    audio.pauseAllEffects();
    OSHandler::applicationDidEnterBackground();
}

void GameApplication::applicationWillEnterForeground()
{
    engine::Director::getInstance()->startAnimation();
    OSHandler::applicationWillEnterForeground();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.resumeBackgroundMusic();
    audio.resumeAllEffects();
    OSHandler::showIntersticial(2);
}

void GameApplication::setResolution()
{
    engine::Director* director = engine::Director::getInstance();
    director->setContentScaleFactor(contentScaleFactor);
    const engine::Size frame = director->getOpenGLView()->getFrameSize();

    // The order of the tests matters: an iPhone frame of 640x1136 meets the second test too, but
    // must take EXACT_FIT here. A 1080x1920 frame goes on to SHOW_ALL, while 640x960 fails both
    // and gets the 320x480 design. So does 600x1200, which is tall enough but narrower than 640.
    if (engine::Application::getTargetPlatform() == engine::Platform::IPHONE && frame.height == tallFrameHeight)
        director->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::EXACT_FIT);
    else if (frame.height >= tallFrameHeight && frame.width >= tallFrameMinWidth)
        director->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
    else
        director->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::EXACT_FIT);
}

void GameApplication::preloadSound()
{
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.preloadBackgroundMusic("bgm_title.mp3");
    for (const char* effect : {"se_clear.mp3", "se_heavy.mp3", "se_message.mp3", "se_title_select.mp3"})
        audio.preloadEffect(effect);
    audio.setBackgroundMusicVolume(0.5f);
    audio.setEffectsVolume(0.5f);
}

void GameApplication::preloadPlist()
{
    SpriteCacheCenter::getInstance()->registerPlist("object_images.plist");
    SpriteCacheCenter::getInstance()->registerPlist("item_images.plist");
}

} // namespace Kelo
