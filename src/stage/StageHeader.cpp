#include "stage/StageHeader.h"

#include "engine/Label.h"
#include "engine/Menu.h"
#include "platform/OSHandler.h"
#include "stage/MessageText.h"
#include "stage/StageHeaderDelegate.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

namespace Kelo {

namespace {

const engine::Size buttonPlaceholder(40.0f, 40.0f);
const engine::Size backgroundPlaceholder(320.0f, 50.0f);

// Places item with its top-right corner 4 points left of `right`'s top-left corner.
void placeLeftOf(engine::MenuItem* item, const engine::MenuItem* right)
{
    // This holds only while both items are anchored at their top-right corner, since a position is
    // then a right edge. With right at x 316 and 40 wide, item lands at 316 - 40 - 4 = 272.
    item->setPosition(right->getPositionX() - right->getContentSize().width - 4.0f, right->getPositionY());
}

// The purse as the shops price their goods: "１２Ｇ".
std::string goldText(int gold)
{
    return MessageText::fullWidthNumber(gold) + "Ｇ";
}

} // namespace

StageHeader* StageHeader::create()
{
    return engine::createAutoreleased<StageHeader>();
}

bool StageHeader::init()
{
    if (!engine::Layer::init())
        return false;

    const engine::Size visible = StageLayout::visibleSize();
    const float extra = StageLayout::extraBand();

    // The icon ads are laid out once and kept hidden until a scene shows them.
    OSHandler::showSpotIcon(80.0f, extra + 140.0f, 1, false);
    OSHandler::showSpotIcon(180.0f, extra + 140.0f, 2, false);
    OSHandler::showSpotIcon(80.0f, extra + 220.0f, 3, false);
    OSHandler::showSpotIcon(180.0f, extra + 220.0f, 4, true);
    for (int tag = 1; tag <= 4; ++tag)
        OSHandler::hideSpotIcon(tag);

    engine::Sprite* background = StagePicture::fromFile("stageheader_bg.png", backgroundPlaceholder);
    background->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    background->setPosition(visible.width * 0.5f, visible.height - extra);

    auto tell = [this](void (StageHeaderDelegate::*request)()) {
        return [this, request](engine::Ref*) {
            if (delegate)
                (delegate->*request)();
        };
    };
    engine::MenuItem* hint = StagePicture::button("stageheader_menu_hint_off.png", "stageheader_menu_hint_on.png",
                                                  tell(&StageHeaderDelegate::showHint), buttonPlaceholder);
    engine::MenuItem* wall = StagePicture::button(
        "stageheader_menu_wall_off.png", "stageheader_menu_wall_on.png",
        [](engine::Ref*) { OSHandler::showWall(2); }, buttonPlaceholder);
    engine::MenuItem* instruction = StagePicture::button(
        "stageheader_menu_instruction_off.png", "stageheader_menu_instruction_on.png",
        tell(&StageHeaderDelegate::showInstruction), buttonPlaceholder);
    engine::MenuItem* home = StagePicture::button("stageheader_menu_home_off.png", "stageheader_menu_home_on.png",
                                                  tell(&StageHeaderDelegate::requestTxToTitle), buttonPlaceholder);

    const float backgroundRight = visible.width - (visible.width - background->getContentSize().width) * 0.5f;
    const float backgroundTop = background->getPositionY();
    for (engine::MenuItem* item : {hint, wall, instruction, home})
        item->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    home->setPosition(backgroundRight - 4.0f, backgroundTop - 4.0f);
    placeLeftOf(instruction, home);
    placeLeftOf(wall, instruction);
    placeLeftOf(hint, wall);
    hint->setTag(tagHint);
    wall->setTag(tagWall);
    instruction->setTag(tagInstruction);
    home->setTag(tagHome);

    engine::Menu* buttons = engine::Menu::create({hint, wall, instruction, home});
    buttons->setIgnoreAnchorPointForPosition(false);
    buttons->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    buttons->setContentSize(visible);
    buttons->setPosition(0.0f, 0.0f);

    engine::Label* gold = engine::Label::createWithTTF(goldText(0), StageLayout::clearFontFile, 16.0f);
    gold->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    gold->setPosition(hint->getPositionX() - hint->getContentSize().width - 8.0f, hint->getPositionY() - 4.0f);

    addChild(background, 200, tagBg);
    addChild(buttons, 500, tagMenu);
    addChild(gold, 500, tagLabel);
    return true;
}

void StageHeader::showGold(int gold)
{
    auto* label = static_cast<engine::Label*>(getChildByTag(tagLabel));
    label->setString(goldText(gold));
}

engine::Menu* StageHeader::menu() const
{
    return static_cast<engine::Menu*>(getChildByTag(tagMenu));
}

engine::MenuItem* StageHeader::hintButton() const
{
    // The buttons are children of the menu, not of this layer, so the lookup has to go through the
    // menu.
    return static_cast<engine::MenuItem*>(menu()->getChildByTag(tagHint));
}

void StageHeader::setMenuEnabled(bool enabled)
{
    // This switches the menu as a whole; the hint button's own visible and enabled flags are set
    // apart from it, in setHintEnabled.
    menu()->setEnabled(enabled);
}

void StageHeader::setHintEnabled(bool enabled)
{
    hintButton()->setVisible(enabled);
    hintButton()->setEnabled(enabled);
}

float StageHeader::getContentHeight() const
{
    return getChildByTag(tagBg)->getContentSize().height;
}

} // namespace Kelo
