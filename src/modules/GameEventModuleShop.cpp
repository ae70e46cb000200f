#include "modules/GameEventModuleShop.h"

#include "data/ModelShop.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "events/GameEventModuleDelegate.h"
#include "events/ScriptCall.h"
#include "modules/OverlayParts.h"
#include "modules/ShopLineItem.h"
#include "stage/StageLayout.h"

#include <algorithm>

namespace Kelo {

namespace {

const char* const shownKey = "shown";
constexpr float inset = 8;
constexpr float lineSpacing = 1.5f; // lines are this many font sizes apart
constexpr int cancelSizeWithoutOptions = 22;
const char* const cursorMark = "▶";

} // namespace

engine::Vec2 GameEventModuleShop::bgPosition;

GameEventModuleShop* GameEventModuleShop::create()
{
    return engine::createAutoreleased<GameEventModuleShop>();
}

bool GameEventModuleShop::init()
{
    if (!GameEventModuleMenuAbstract::init())
        return false;
    for (const auto& [file, tag] : {std::pair<const char*, int>{"event_shop_bg.png", tagBg}, {"event_shop_bg_tall.png", tagBgTall}}) {
        engine::Sprite* bg = OverlayParts::picture(file);
        bg->setAnchorPoint(engine::Vec2(0.5f, 1));
        addChild(bg, 200, tag);
    }
    addMenu(500, tagMenu);
    addChild(engine::Node::create(), 550, tagPictures);
    engine::Label* cursor = engine::Label::createWithTTF(cursorMark, StageLayout::fontFile, 16.0f);
    cursor->setAnchorPoint(engine::Vec2(1, 0.5f));
    cursor->setVisible(false);
    addChild(cursor, 600, tagCursor);
    setVisible(false);
    isOpen = false;
    return true;
}

void GameEventModuleShop::show(int floor, int id, const Placement& place)
{
    shopId = id;
    shop = ModelShop::find(floor, id);
    menu()->removeAllChildren();

    // The tall box when the lines and "やめる" under them need more room than the usual one has.
    float needed = 2 * inset + static_cast<float>(shop.options.empty() ? cancelSizeWithoutOptions : shop.options.back().size);
    for (const ShopOptionStruct& option : shop.options)
        needed += static_cast<float>(option.size) * lineSpacing;
    engine::Node* usual = getChildByTag(tagBg);
    const bool tall = needed > usual->getContentSize().height;
    usual->setVisible(!tall);
    getChildByTag(tagBgTall)->setVisible(tall);
    engine::Node* bg = getChildByTag(tall ? tagBgTall : tagBg);
    bg->setPosition(place ? place(bg->getContentSize().height) : bgPosition);
    const engine::Size box = bg->getContentSize();
    const float left = bg->getPositionX() - box.width * 0.5f;
    const float right = bg->getPositionX() + box.width * 0.5f;
    const float top = bg->getPositionY();

    int cancelSize = cancelSizeWithoutOptions;
    getChildByTag(tagCursor)->setVisible(false);
    const auto selected = [this](engine::Ref* sender) { onItemSelected(sender); };
    const auto pressed = [this, left](ShopLineItem* item, bool onIt) { markLine(item, left, onIt); };
    auto caption = [&](const std::string& text, const char* font, float size) {
        return engine::createAutoreleased<ShopLineItem>(engine::Label::createWithTTF(text, font, size), selected, pressed);
    };
    engine::Node* pictures = getChildByTag(tagPictures);
    pictures->removeAllChildren();
    const bool illustrated = std::any_of(shop.options.begin(), shop.options.end(),
                                         [](const ShopOptionStruct& option) { return !option.picture.empty(); });
    const float goodsLeft = left + inset + static_cast<float>(cursorRoom + (illustrated ? pictureRoom : 0));
    for (std::size_t i = 0; i < shop.options.size(); ++i) {
        const ShopOptionStruct& option = shop.options[i];
        const float size = static_cast<float>(option.size);
        // Goods and price centred on the line's middle: their two fonts stand differently in their boxes.
        const float y = top - inset - static_cast<float>(i) * size * lineSpacing - size * 0.5f;
        engine::MenuItem* goods = caption(option.label, StageLayout::fontFile, size);
        goods->setAnchorPoint(engine::Vec2(0, 0.5f));
        goods->setPosition(goodsLeft, y);
        if (!option.picture.empty()) {
            engine::Sprite* picture = OverlayParts::frameSprite(option.picture);
            // As tall as the line's pitch, so that neighbouring pictures never overlap.
            const float side = std::max(picture->getContentSize().height, 1.0f);
            picture->setScale(size * lineSpacing / side);
            picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            picture->setPosition(goodsLeft - static_cast<float>(pictureRoom) * 0.5f, y);
            pictures->addChild(picture);
        }
        engine::MenuItem* price = caption(option.price, StageLayout::clearFontFile, size); // the game's numerals
        price->setAnchorPoint(engine::Vec2(1, 0.5f));
        price->setPosition(right - inset, y);
        menu()->addChild(goods, 0, tagOptionStartFrom + option.optionId);
        menu()->addChild(price, 0, tagOptionStartFrom + option.optionId);
        cancelSize = option.size;
    }
    engine::MenuItem* cancel = OverlayParts::textButton("やめる", static_cast<float>(cancelSize),
                                                        [this](engine::Ref* sender) { onCancelSelected(sender); });
    cancel->setAnchorPoint(engine::Vec2(0, 0));
    cancel->setPosition(left + inset, top - box.height + inset);
    menu()->addChild(cancel);

    announceOpened("Shop", id);
    scheduleOnce([this](float dt) { shown(dt); }, OverlayParts::openDelay, shownKey);
}

void GameEventModuleShop::markLine(const engine::Node* caption, float left, bool onIt)
{
    engine::Node* cursor = getChildByTag(tagCursor);
    cursor->setVisible(onIt);
    cursor->setPosition(left + inset + static_cast<float>(cursorRoom), caption->getPositionY());
}

void GameEventModuleShop::shown(float)
{
    unschedule(shownKey);
    resume();
}

void GameEventModuleShop::onItemSelected(engine::Ref* sender)
{
    const int optionId = static_cast<engine::Node*>(sender)->getTag() - tagOptionStartFrom;
    for (const ShopOptionStruct& option : shop.options) {
        if (option.optionId != optionId)
            continue;
        // The branch may reopen the shop; keep what was chosen.
        const ShopOptionStruct chosen = option;
        if (chosen.eventId > 0) {
            if (chosen.dismiss) {
                suspend();
                shop.shopId = 0;
            }
            ScriptCall::branch(delegate, chosen.eventId);
        } else if (chosen.dismiss) {
            dismiss(sender);
        }
        return;
    }
}

void GameEventModuleShop::onCancelSelected(engine::Ref* sender)
{
    if (shop.cancelEventId != 0) {
        suspend();
        shop.shopId = 0;
        ScriptCall::branch(delegate, shop.cancelEventId);
    } else {
        dismiss(sender);
    }
}

void GameEventModuleShop::dismiss(engine::Ref*)
{
    suspend();
    shop.shopId = 0;
    delegate->launchNextEventOrFinish();
}

} // namespace Kelo
