// The stage holds one of each overlay module and its openers reach them.

#include "stage/StageFixture.h"

#include "modules/GameEventModuleAccessibleImage.h"
#include "modules/GameEventModuleAd.h"
#include "modules/GameEventModuleConfirm.h"
#include "modules/GameEventModuleGimicButtonOrder.h"
#include "modules/GameEventModuleGimicCodeBreak.h"
#include "modules/GameEventModuleGimicInteractiveButtons.h"
#include "modules/GameEventModuleGimicPazzleTile.h"
#include "modules/GameEventModuleMessage.h"
#include "modules/GameEventModuleShop.h"
#include "modules/GameEventModuleSimpleAnimationImage.h"
#include "modules/GameEventModuleSimpleImage.h"
#include "modules/GameEventModuleWait.h"

#include <functional>
#include <typeinfo>

namespace {

class StageModules : public StageFixture {};

TEST_F(StageModules, EveryModuleSitsAtItsTagAndDepth)
{
    open();
    struct Child {
        int tag;
        int z;
        const std::type_info& type;
    };
    const Child children[] = {
        {Stage::tagMessage, 600, typeid(Kelo::GameEventModuleMessage)},
        {Stage::tagSimpleImage, 400, typeid(Kelo::GameEventModuleSimpleImage)},
        {Stage::tagSimpleAnimationImage, 400, typeid(Kelo::GameEventModuleSimpleAnimationImage)},
        {Stage::tagAccessibleImage, 400, typeid(Kelo::GameEventModuleAccessibleImage)},
        {Stage::tagConfirm, 600, typeid(Kelo::GameEventModuleConfirm)},
        {Stage::tagWait, 0, typeid(Kelo::GameEventModuleWait)},
        {Stage::tagGimicButtonOrder, 400, typeid(Kelo::GameEventModuleGimicButtonOrder)},
        {Stage::tagGimicCodeBreak, 400, typeid(Kelo::GameEventModuleGimicCodeBreak)},
        {Stage::tagGimicInteractiveButtons, 400, typeid(Kelo::GameEventModuleGimicInteractiveButtons)},
        {Stage::tagGimicPazzleTile, 400, typeid(Kelo::GameEventModuleGimicPazzleTile)},
        {Stage::tagShop, 600, typeid(Kelo::GameEventModuleShop)},
        {Stage::tagAd, 1000, typeid(Kelo::GameEventModuleAd)},
    };
    for (const Child& child : children) {
        SCOPED_TRACE(child.tag);
        engine::Node* node = stage->getChildByTag(child.tag);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(typeid(*node), child.type);
        EXPECT_EQ(node->getLocalZOrder(), child.z);
        if (child.tag != Stage::tagWait) { // the timer draws nothing and takes no part in responding
            EXPECT_FALSE(node->isVisible());
        }
    }
    EXPECT_EQ(Kelo::GameEventModuleSimpleImage::imagePosition, Stage::overlayPicturePosition());
    EXPECT_EQ(Kelo::GameEventModuleAccessibleImage::imagePosition, Stage::overlayPicturePosition());
    EXPECT_EQ(Kelo::GameEventModuleGimicPazzleTile::imagePosition, Stage::overlayPicturePosition());
    EXPECT_EQ(Kelo::GameEventModuleShop::bgPosition, Stage::overlayPicturePosition());
    EXPECT_EQ(Kelo::GameEventModuleConfirm::bgPosition, Stage::overlayConfirmPosition());
}

TEST_F(StageModules, OpenersShowTheirModulesOverlayByOverlay)
{
    open();
    struct Opener {
        const char* what;
        int tag;
        std::function<void(Stage&)> call;
    };
    // Question and save question share one tag, so the second of them also shows that the module
    // can be opened again after being suspended.
    const Opener openers[] = {
        {"still picture", Stage::tagSimpleImage, [](Stage& s) { s.showSimpleImage(1); }},
        {"animation", Stage::tagSimpleAnimationImage, [](Stage& s) { s.showSimpleAnimationImage(1); }},
        {"tappable picture", Stage::tagAccessibleImage, [](Stage& s) { s.showAccessibleImage(1); }},
        {"question", Stage::tagConfirm, [](Stage& s) { s.showConfirm(1); }},
        {"save question", Stage::tagConfirm, [](Stage& s) { s.showSaveConfirm(); }},
        {"button order", Stage::tagGimicButtonOrder, [](Stage& s) { s.showGimicButtonOrder(1); }},
        {"code", Stage::tagGimicCodeBreak, [](Stage& s) { s.showGimicCodeBreak(5); }},
        {"panel switch", Stage::tagGimicInteractiveButtons, [](Stage& s) { s.showGimicInteractiveButton(7); }},
        {"sliding pieces", Stage::tagGimicPazzleTile, [](Stage& s) { s.showGimicPazzleTile(9, {2, 4}); }},
        {"shop", Stage::tagShop, [](Stage& s) { s.showShop(1); }},
        {"ad", Stage::tagAd, [](Stage& s) { s.showAdFullScreen(); }},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.what);
        // An unchecked cast, which relies on every tag in the table belonging to an overlay
        // module, as the test above establishes.
        auto* module = static_cast<Kelo::GameEventModuleAbstract*>(stage->getChildByTag(opener.tag));
        opener.call(*stage);
        // isOpen turns true after the opening time has run, not inside the opener.
        step();
        EXPECT_TRUE(module->isOpen);
        EXPECT_TRUE(module->isVisible());
        EXPECT_TRUE(stage->hasActiveResponder());
        // Puts the overlay away before the next row, so that each row's answer from
        // hasActiveResponder comes from its own module.
        module->suspend();
    }
    auto* board = static_cast<Kelo::GameEventModuleGimicPazzleTile*>(stage->getChildByTag(Stage::tagGimicPazzleTile));
    // Piece n goes to index n - 1 and 0 marks an empty place: pieces 2 and 4 fill indexes 1 and 3
    // of five. The board was suspended in the loop, so its contents outlast that.
    EXPECT_EQ(board->areaContents, (std::vector<int>{0, 2, 0, 4, 0}));
}

TEST_F(StageModules, TheShopStandsLowWhenItWouldHideTheHero)
{
    open();
    const engine::Vec2 top = Stage::overlayPicturePosition();
    const float low = top.y - 11 * 32.0f + 150.0f; // the 150-point box on the field's bottom edge
    struct Case {
        int heroRow;
        float boxTop;
    };
    // The box hides rows 0 to 4; the hero and the one he faces above him stay clear of it.
    for (const Case& c : {Case{1, low}, Case{5, low}, Case{6, top.y}, Case{9, top.y}}) {
        SCOPED_TRACE(c.heroRow);
        stage->moveTo(0, engine::Vec2(4, static_cast<float>(c.heroRow)));
        stage->showShop(1);
        step();
        auto* shop = static_cast<Kelo::GameEventModuleAbstract*>(stage->getChildByTag(Stage::tagShop));
        EXPECT_FLOAT_EQ(shop->getChildByTag(Kelo::GameEventModuleShop::tagBg)->getPositionY(), c.boxTop);
        shop->suspend();
    }
}

} // namespace
