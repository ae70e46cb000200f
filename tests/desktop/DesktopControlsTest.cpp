// The desktop's own controls and plug-ins on the real scenes: the wheel scrolls the item strip
// and the floor select tower within the limits dragging has, Enter taps only an open message
// window, the hint's ad panel says that there are no ads, and the focus offers the floor's things
// that answer a tap, never its furnishings.

#include "DesktopAdPlugin.h"
#include "DesktopControls.h"
#include "DesktopPlugins.h"
#include "FocusRing.h"

#include "modules/GameEventModuleAd.h"
#include "modules/GameEventModuleMessage.h"
#include "scenes/FloorSelect.h"
#include "scenes/SceneFixture.h"
#include "stage/Stage.h"
#include "stage/StageItemList.h"

#include "engine/Label.h"

#include <algorithm>

namespace {

// Adds nothing to SceneFixture; the name of its own only groups these tests.
class DesktopControlsTest : public SceneFixture {};

} // namespace

TEST_F(DesktopControlsTest, TheWheelScrollsTheItemStripBetweenItsEnds)
{
    Stage* stage = open<Stage>(Stage::createScene(1));
    auto* strip = static_cast<Kelo::StageItemList*>(stage->getChildByTag(Stage::tagItemList));
    ASSERT_NE(strip, nullptr);
    engine::Node* items =
        strip->getChildByTag(Kelo::StageItemList::tagCliper)->getChildByTag(Kelo::StageItemList::tagScroll);
    while (strip->getItemIds().size() < 4) // floor 1 may hand out its first item at once
        strip->addItem(1);
    EXPECT_TRUE(DesktopControls::scroll(-1));
    EXPECT_EQ(items->getPositionX(), 0.0f) << "four items fit: nothing to scroll";

    while (strip->getItemIds().size() < 12) // 384 points on a 320-point strip
        strip->addItem(1);
    const std::pair<float, float> wheel[] = {{-1, -32}, {-5, -64}, {1, -32}, {3, 0}};
    for (const auto& [notches, x] : wheel) {
        EXPECT_TRUE(DesktopControls::scroll(notches));
        EXPECT_EQ(items->getPositionX(), x) << notches;
    }
}

TEST_F(DesktopControlsTest, TheWheelScrollsTheTowerUpToTheRoofAndDownToFloorOne)
{
    // The height is set before the scene is opened, so that the scene is laid out for it and the
    // limit worked out below fits.
    useDesignHeight(568);
    savePlayer(1, 30);
    FloorSelect* floors = open<FloorSelect>(FloorSelect::createScene());
    engine::Node* tower = floors->getScroll();
    const float bottom = tower->getPositionY();
    // At this y the tower's upper edge meets the top of the visible area. It is negative when the
    // tower is taller than the screen.
    const float top = engine::Director::getInstance()->getVisibleSize().height - tower->getContentSize().height;
    EXPECT_TRUE(DesktopControls::scroll(1));
    // Showing higher floors means moving the tower down, so a positive notch lowers y by 48
    // points.
    EXPECT_EQ(tower->getPositionY(), bottom - 48.0f) << "up shows the floors above";
    EXPECT_TRUE(DesktopControls::scroll(-10));
    // Ten notches would raise the tower by 480 points; the lower limit holds it at 50.
    EXPECT_EQ(tower->getPositionY(), 50.0f) << "no further down than floor 1's base";
    EXPECT_TRUE(DesktopControls::scroll(1000));
    EXPECT_EQ(tower->getPositionY(), top) << "no further up than the roof";
}

TEST_F(DesktopControlsTest, TheFocusOffersTheThingsThatAnswerATapAndPassesOverFurnishings)
{
    open<Stage>(Stage::createScene(3)); // floor 1 opens on its how-to card
    step(2);
    std::vector<const void*> offered;
    for (const FocusRing::Target& t : FocusRing::targets())
        offered.push_back(t.key);
    int furnishings = 0;
    for (const Kelo::GameObjectStruct& thing : Stage::objects) {
        const bool isOffered = std::find(offered.begin(), offered.end(), &thing) != offered.end();
        furnishings += thing.objectId != 0 && thing.eventId <= 0;
        EXPECT_EQ(isOffered, thing.objectId != 0 && thing.eventId > 0) << "object " << thing.objectId;
    }
    EXPECT_GT(furnishings, 0) << "floor 3 has furnishings to pass over";
}

TEST_F(DesktopControlsTest, EnterTapsTheOpenMessageWindowOnly)
{
    Stage* stage = open<Stage>(Stage::createScene(1));
    EXPECT_FALSE(DesktopControls::tapOpenMessage()) << "no message is open";
    auto* message = static_cast<Kelo::GameEventModuleMessage*>(stage->getChildByTag(Stage::tagMessage));
    ASSERT_NE(message, nullptr);
    message->show(1, 1);
    step(2);
    // The message must still be typing before the tap, or the check after it would pass without
    // the tap having done anything.
    ASSERT_TRUE(message->isTyping);
    EXPECT_TRUE(DesktopControls::tapOpenMessage());
    step();
    EXPECT_FALSE(message->isTyping) << "the tap showed the whole message at once, as a finger's does";
}

TEST_F(DesktopControlsTest, TheHintsAdPanelSaysThereAreNoAdsUntilItCloses)
{
    Stage* stage = open<Stage>(Stage::createScene(1));
    // The plug-ins must be registered before show(), which is when the panel asks for its ad. The
    // empty function stands in for quitting the player.
    Kelo::registerDesktopPlugins([] {});
    auto* module = static_cast<Kelo::GameEventModuleAd*>(stage->getChildByTag(Stage::tagAd));
    ASSERT_NE(module, nullptr);
    engine::Node* panel = module->getChildByTag(Kelo::GameEventModuleAd::tagImage);
    module->show();
    step(2);
    engine::Node* notice = panel->getChildByTag(Kelo::DesktopAdPlugin::tagPanelNotice);
    ASSERT_NE(notice, nullptr);
    bool says = false;
    for (engine::Node* child : notice->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            says = label->getString() == Kelo::DesktopAdPlugin::noAds;
    EXPECT_TRUE(says);
    // Closing the panel must take the notice with it, or the next opening would find an old one
    // still attached.
    module->dismiss(nullptr);
    step(2);
    EXPECT_EQ(panel->getChildByTag(Kelo::DesktopAdPlugin::tagPanelNotice), nullptr);
}
