#include "modules/GameEventModuleConfirm.h"

#include "data/ModelConfirm.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "events/GameEventModuleDelegate.h"
#include "events/ScriptCall.h"
#include "modules/GameEventModuleMessage.h"
#include "modules/OverlayParts.h"
#include "stage/MessageText.h"
#include "stage/StageLayout.h"

namespace Kelo {

namespace {

const char* const shownKey = "shown";
// The save question's "は　い": it closes the question and then leaves for the title.
constexpr int titleEventId = -1;

ConfirmOptionStruct option(const char* label, int eventId)
{
    ConfirmOptionStruct choice;
    choice.label = label;
    choice.eventId = eventId;
    choice.dismiss = true;
    choice.size = 24;
    return choice;
}

} // namespace

engine::Vec2 GameEventModuleConfirm::bgPosition;

GameEventModuleConfirm* GameEventModuleConfirm::create()
{
    return engine::createAutoreleased<GameEventModuleConfirm>();
}

bool GameEventModuleConfirm::init()
{
    if (!GameEventModuleMenuAbstract::init())
        return false;
    engine::Sprite* bg = OverlayParts::picture("event_confirm_bg.png");
    bg->setAnchorPoint(engine::Vec2(1, 1));
    addChild(bg, 200, tagBg);

    engine::Menu* choices = addMenu(500, tagMenu);
    // The captions are empty here because open() writes them anew for the question at hand.
    engine::MenuItem* yes = OverlayParts::textButton("", 24, [this](engine::Ref* sender) { affirmative(sender); });
    engine::MenuItem* no = OverlayParts::textButton("", 24, [this](engine::Ref* sender) { negative(sender); });
    yes->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    no->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    choices->addChild(yes, 0, tagAffirmative);
    choices->addChild(no, 0, tagNegative);

    saveConfirm.confirmId = -1;
    saveConfirm.affirmative = option("は　い", titleEventId);
    saveConfirm.negative = option("いいえ", 0);
    setVisible(false);
    isOpen = false;
    return true;
}

void GameEventModuleConfirm::show(int floor, int id)
{
    confirmId = id;
    confirm = ModelConfirm::find(floor, id);
    if (confirm.confirmId < 0) {
        delegate->launchNextEventOrFinish();
        return;
    }
    open();
}

void GameEventModuleConfirm::showSave()
{
    // Works on a copy, so resetting the id in dismiss() leaves the stored save question intact.
    confirm = saveConfirm;
    open();
}

void GameEventModuleConfirm::open()
{
    engine::Node* bg = getChildByTag(tagBg);
    bg->setPosition(bgPosition);
    const engine::Size box = bg->getContentSize();
    const float x = bg->getPositionX() - box.width * 0.5f;
    const float y = bg->getPositionY() - box.height / 3;

    auto caption = [this](int tag, const ConfirmOptionStruct& choice, engine::Vec2 at) {
        auto* button = static_cast<engine::MenuItemLabel*>(menu()->getChildByTag(tag));
        button->setLabel(engine::Label::createWithTTF(choice.label, StageLayout::fontFile, static_cast<float>(choice.size)));
        button->setPosition(at);
    };
    // The captions sit centred in the box, one third and two thirds of the way down.
    caption(tagAffirmative, confirm.affirmative, engine::Vec2(x, y));
    caption(tagNegative, confirm.negative, engine::Vec2(x, y - box.height / 3));

    showAskingLines();
    announceOpened("Confirm", confirm.confirmId);
    scheduleOnce([this](float dt) { shown(dt); }, OverlayParts::openDelay, shownKey);
}

void GameEventModuleConfirm::showAskingLines()
{
    removeChildByTag(tagAsking);
    if (askingLines.empty())
        return;
    engine::Node* asking = engine::Node::create();
    engine::Sprite* window = GameEventModuleMessage::windowPicture();
    asking->addChild(window);
    for (std::size_t line = 0; line < askingLines.size(); ++line) {
        const std::vector<std::string> characters = MessageText::charactersOf(askingLines[line]);
        for (std::size_t column = 0; column < characters.size(); ++column)
            asking->addChild(GameEventModuleMessage::characterLabel(window, characters[column], static_cast<int>(line),
                                                                    static_cast<int>(column)));
    }
    addChild(asking, 100, tagAsking);
}

void GameEventModuleConfirm::shown(float)
{
    unschedule(shownKey);
    resume();
}

void GameEventModuleConfirm::choose(const ConfirmOptionStruct& choice)
{
    if (choice.eventId > 0) {
        if (choice.dismiss) {
            suspend();
            confirm.confirmId = 0;
        }
        ScriptCall::branch(delegate, choice.eventId);
    } else if (choice.dismiss) {
        dismiss();
    }
}

void GameEventModuleConfirm::affirmative(engine::Ref*)
{
    // The branch may reopen the question; keep the option that was chosen.
    const ConfirmOptionStruct choice = confirm.affirmative;
    choose(choice);
    // The title id is negative, so choose() starts no branch for it but closes the question and
    // moves the queue on; the transition follows after that.
    if (choice.eventId == titleEventId)
        delegate->launchTitleTransition();
}

void GameEventModuleConfirm::negative(engine::Ref*)
{
    // Copied for the same reason as in affirmative(): choose() takes a reference, and a reopened
    // question overwrites confirm.
    const ConfirmOptionStruct choice = confirm.negative;
    choose(choice);
}

void GameEventModuleConfirm::dismiss()
{
    suspend();
    // Reset before the queue moves on, or it would wipe the id of a question that the next step
    // opens.
    confirm.confirmId = 0;
    delegate->launchNextEventOrFinish();
}

} // namespace Kelo
