// What the desktop plug-ins show in the game for the OS bridge's calls: the quit question for
// the back key's exit request, notices for ads and for links no browser opened.

#include "DesktopAdPlugin.h"
#include "DesktopOverlay.h"
#include "DesktopPlugins.h"

#include "platform/OSHandler.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/PluginRegistry.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

// Runs the plug-ins on an empty scene of its own, without any game scene, so everything found on
// the scene comes from the desktop overlay.
class DesktopFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The director is a singleton, so state left by an earlier test is dropped first. The view
        // and the resolution are set before the scene, which takes its size from them.
        director()->reset();
        engine::FileUtils::getInstance().setSearchPaths({VORTALIS_ASSET_DIR});
        // The view of 640 by 1136 is exactly twice the design size of 320 by 568, which matches
        // the content scale factor of 2 and leaves no border.
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 640, 1136)));
        director()->setContentScaleFactor(2.0f);
        director()->setDesignResolutionSize(320, 568, engine::ResolutionPolicy::SHOW_ALL);
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        // Quitting only counts here, so the test program goes on and the number of quits can be
        // checked.
        Kelo::registerDesktopPlugins([this] { ++quits_; });
    }
    void TearDown() override
    {
        // The quit function registered in SetUp points at this fixture, so the registry is emptied
        // before the fixture is destroyed.
        engine::PluginRegistry::getInstance().clear();
        director()->reset();
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    static void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            director()->mainLoop();
    }

    // The text of the notice on the running scene, "" when none is shown.
    std::string notice() const
    {
        engine::Node* frame = scene_->getChildByTag(DesktopOverlay::tagNotice);
        if (!frame)
            return std::string();
        for (engine::Node* child : frame->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                return label->getString();
        // A frame without a label gets a text of its own, so that it cannot be mistaken for "no
        // notice", which is the empty string.
        return "(a notice without text)";
    }

    // The quit question's button with this caption.
    engine::MenuItem* answer(const std::string& caption) const
    {
        engine::Node* question = scene_->getChildByTag(DesktopOverlay::tagQuitQuestion);
        // With no question open the loop runs over an empty list and the result is null. Otherwise
        // the search goes down from the question to its menu, the menu's items and the label of
        // each, and compares the whole caption.
        for (engine::Node* child : question ? question->getChildren() : std::vector<engine::Node*>{})
            if (auto* menu = dynamic_cast<engine::Menu*>(child))
                for (engine::Node* item : menu->getChildren())
                    if (auto* button = dynamic_cast<engine::MenuItemLabel*>(item))
                        if (auto* label = dynamic_cast<engine::Label*>(button->getLabel()); label && label->getString() == caption)
                            return button;
        return nullptr;
    }

    engine::Scene* scene_ = nullptr;
    // A counter rather than a flag, so that quitting twice for one answer would show.
    int quits_ = 0;
};

} // namespace

TEST_F(DesktopFeedbackTest, TheBackKeyAsksBeforeQuittingAndAgainTakesTheQuestionBack)
{
    // The same key opens and closes the question: the first press opens it, the second closes it.
    // It must then open afresh for each of the two answers below.
    Kelo::OSHandler::onBackButtonPressed();
    ASSERT_TRUE(DesktopOverlay::isQuitQuestionOpen());
    ASSERT_NE(answer("いいえ"), nullptr);
    Kelo::OSHandler::onBackButtonPressed();
    EXPECT_FALSE(DesktopOverlay::isQuitQuestionOpen()) << "back again closes the question";

    Kelo::OSHandler::onBackButtonPressed();
    // Activates the button directly, without a touch. The question must be open at this point,
    // because answer() returns null otherwise.
    answer("いいえ")->activate();
    EXPECT_FALSE(DesktopOverlay::isQuitQuestionOpen());
    EXPECT_EQ(quits_, 0);

    Kelo::OSHandler::onBackButtonPressed();
    answer("はい")->activate();
    // The count is exactly 1: neither the key presses nor the refusal before may have added to it.
    EXPECT_EQ(quits_, 1);
    EXPECT_FALSE(DesktopOverlay::isQuitQuestionOpen());
}

TEST_F(DesktopFeedbackTest, AdRequestsFromButtonsShowANoticeThatFadesAway)
{
    Kelo::OSHandler::showWall(2);
    EXPECT_EQ(notice(), Kelo::DesktopAdPlugin::noAds);
    // Steps through the notice's time at 60 frames a second plus 0.6 seconds, which is 36 more
    // frames for the fade.
    step(static_cast<int>((DesktopOverlay::noticeSeconds + 0.6f) * 60));
    EXPECT_EQ(notice(), "") << "gone after its time";

    // Requests no button made (the banner, the interstitial) show nothing.
    Kelo::OSHandler::showBannerOnBottom(2);
    Kelo::OSHandler::showIntersticial(2);
    EXPECT_EQ(notice(), "");
}

TEST_F(DesktopFeedbackTest, WithoutABrowserTheLinkOrTheShareShowsInTheGame)
{
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent", 1); // no xdg-open to start
    Kelo::OSHandler::openUrl("https://example.org/app");
    const std::string link = notice();
    Kelo::OSHandler::navigateToTwitter("たのしい", "https://example.org/app");
    const std::string twitter = notice();
    Kelo::OSHandler::navigateToLine("たのしい https://example.org/app");
    const std::string line = notice();
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(link, "https://example.org/app");
    EXPECT_EQ(twitter, "たのしい\nhttps://example.org/app");
    EXPECT_EQ(line, "たのしい https://example.org/app");
}
