#include "stage/Instruction.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Menu.h"
#include "stage/InstructionDelegate.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

namespace Kelo {

namespace {

const engine::Size cardPlaceholder(300.0f, 360.0f);
const engine::Size dotPlaceholder(8.0f, 8.0f);

// With the anchor at the middle of the lower edge, x is the sprite's centre line and y its bottom.
engine::Sprite* bottomCentred(const char* file, engine::Size placeholderSize, float x, float y)
{
    engine::Sprite* sprite = StagePicture::fromFile(file, placeholderSize);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    sprite->setPosition(x, y);
    return sprite;
}

} // namespace

Instruction* Instruction::create()
{
    return engine::createAutoreleased<Instruction>();
}

bool Instruction::init()
{
    if (!engine::Layer::init())
        return false;

    page_ = 1;
    const engine::Size visible = StageLayout::visibleSize();
    const float middle = visible.width * 0.5f;

    engine::Sprite* background = bottomCentred("instruction_bg.png", cardPlaceholder, middle, 62.0f);
    addChild(background, 200);
    const float bottom = background->getPositionY();
    const engine::Size card = background->getContentSize();

    // The "off" covers lie over the "on" dots; hiding a cover shows the dot of the page.
    addChild(bottomCentred("instruction_navigator_on.png", dotPlaceholder, middle - 12.0f, bottom + 36.0f), 500);
    addChild(bottomCentred("instruction_navigator_on.png", dotPlaceholder, middle + 12.0f, bottom + 36.0f), 500);
    addChild(bottomCentred("instruction_navigator_off.png", dotPlaceholder, middle - 12.0f, bottom + 36.0f), 500,
             tagNavigator1);
    engine::Sprite* rightCover =
        bottomCentred("instruction_navigator_off.png", dotPlaceholder, middle + 12.0f, bottom + 36.0f);
    rightCover->setVisible(false);
    addChild(rightCover, 500, tagNavigator2);

    engine::Sprite* arrow = bottomCentred("shared_prompt_arrow.png", dotPlaceholder, middle, bottom + 24.0f);
    arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(0.0f, engine::Vec2(0.0f, -4.0f)), engine::DelayTime::create(0.4f),
        engine::MoveBy::create(0.0f, engine::Vec2(0.0f, 4.0f)), engine::DelayTime::create(0.4f))));
    addChild(arrow, 500);

    engine::MenuItem* close = StagePicture::button(
        "instruction_close_off.png", "instruction_close_on.png",
        [this](engine::Ref* sender) { dismiss(sender); },
        engine::Size(32.0f, 32.0f));
    close->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    close->setPosition(middle + card.width * 0.5f - 18.0f, bottom + card.height - 18.0f);

    auto page = [&](const char* file, int tag) {
        engine::MenuItem* item = StagePicture::button(
            file, file, [this](engine::Ref* sender) { next(sender); },
            engine::Size(card.width - 40.0f, card.height - 100.0f));
        item->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        item->setPosition(middle, bottom + 48.0f);
        item->setTag(tag);
        return item;
    };
    engine::MenuItem* page1 = page("instruction_page_1.png", tagPage1);
    engine::MenuItem* page2 = page("instruction_page_2.png", tagPage2);
    page2->setVisible(false);

    engine::Menu* menu = engine::Menu::create({close, page1, page2});
    menu->setIgnoreAnchorPointForPosition(false);
    menu->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    menu->setContentSize(visible);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu, 800, tagMenu);
    return true;
}

void Instruction::next(engine::Ref* sender)
{
    if (page_ != 1) {
        dismiss(sender);
        return;
    }
    // The pages are children of the menu, but the dot covers are children of this layer, so the
    // two pairs are looked up in different places.
    engine::Node* menu = getChildByTag(tagMenu);
    menu->getChildByTag(tagPage1)->setVisible(false);
    menu->getChildByTag(tagPage2)->setVisible(true);
    getChildByTag(tagNavigator1)->setVisible(false);
    getChildByTag(tagNavigator2)->setVisible(true);
    page_ = 2;
}

void Instruction::dismiss(engine::Ref*)
{
    if (delegate)
        delegate->instructionDismissed();
    // Comes last, after the delegate has been told: leaving the parent may drop the last reference
    // to this layer, so no member may be used afterwards.
    removeFromParent();
}

} // namespace Kelo
