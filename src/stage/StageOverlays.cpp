// The overlay modules and who takes touches, the active and waiting states, sound, the
// item strip and the header's and the how-to-play card's requests.

#include "stage/Stage.h"

#include "engine/AudioEngine.h"
#include "events/GameEventHandler.h"
#include "events/GameEventStageAbstract.h"
#include "events/ScriptCall.h"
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
#include "platform/OSHandler.h"
#include "stage/Atlas.h"
#include "stage/Instruction.h"
#include "stage/StageHeader.h"
#include "stage/StageItemList.h"

#include <cmath>

using Kelo::GameEventModuleAbstract;

namespace {

// The modules' tags in the order in which the stage builds them.
const int moduleCreationOrder[] = {
    Stage::tagMessage,
    Stage::tagSimpleImage,
    Stage::tagSimpleAnimationImage,
    Stage::tagAccessibleImage,
    Stage::tagConfirm,
    Stage::tagWait,
    Stage::tagGimicButtonOrder,
    Stage::tagGimicCodeBreak,
    Stage::tagGimicInteractiveButtons,
    Stage::tagGimicPazzleTile,
    Stage::tagShop,
    Stage::tagAd,
};

// Opened modules stop taking touches after each command in this order, and take them again
// (and are asked whether they are visible) in the next one. The two differ only in where the
// panel-switch and sliding-piece gimmicks come; only one gimmick is open at a time, so the swap
// changes nothing a player sees, and both keep the order the floors were made with.
const int presentOrder[] = {
    Stage::tagMessage,
    Stage::tagSimpleImage,
    Stage::tagSimpleAnimationImage,
    Stage::tagAccessibleImage,
    Stage::tagConfirm,
    Stage::tagAd,
    Stage::tagGimicButtonOrder,
    Stage::tagGimicCodeBreak,
    Stage::tagGimicPazzleTile,
    Stage::tagGimicInteractiveButtons,
    Stage::tagShop,
};

const int resignOrder[] = {
    Stage::tagMessage,
    Stage::tagSimpleImage,
    Stage::tagSimpleAnimationImage,
    Stage::tagAccessibleImage,
    Stage::tagConfirm,
    Stage::tagAd,
    Stage::tagGimicButtonOrder,
    Stage::tagGimicCodeBreak,
    Stage::tagGimicInteractiveButtons,
    Stage::tagGimicPazzleTile,
    Stage::tagShop,
};

template <class Module>
GameEventModuleAbstract* build(Kelo::GameEventModuleDelegate* delegate)
{
    Module* module = Module::create();
    if (module)
        module->delegate = delegate;
    return module;
}

// A new module of the kind the tag names, reporting to the floor's script.
GameEventModuleAbstract* createModule(int tag, Kelo::GameEventModuleDelegate* delegate)
{
    switch (tag) {
    case Stage::tagMessage: return build<Kelo::GameEventModuleMessage>(delegate);
    case Stage::tagSimpleImage: return build<Kelo::GameEventModuleSimpleImage>(delegate);
    case Stage::tagSimpleAnimationImage: return build<Kelo::GameEventModuleSimpleAnimationImage>(delegate);
    case Stage::tagAccessibleImage: return build<Kelo::GameEventModuleAccessibleImage>(delegate);
    case Stage::tagConfirm: return build<Kelo::GameEventModuleConfirm>(delegate);
    case Stage::tagWait: return build<Kelo::GameEventModuleWait>(delegate);
    case Stage::tagGimicButtonOrder: return build<Kelo::GameEventModuleGimicButtonOrder>(delegate);
    case Stage::tagGimicCodeBreak: return build<Kelo::GameEventModuleGimicCodeBreak>(delegate);
    case Stage::tagGimicInteractiveButtons: return build<Kelo::GameEventModuleGimicInteractiveButtons>(delegate);
    case Stage::tagGimicPazzleTile: return build<Kelo::GameEventModuleGimicPazzleTile>(delegate);
    case Stage::tagShop: return build<Kelo::GameEventModuleShop>(delegate);
    case Stage::tagAd: return build<Kelo::GameEventModuleAd>(delegate);
    default: return nullptr;
    }
}

// Opens an overlay when its module is there; else lets the queue go on, so that an
// event is not stuck on an overlay that cannot open. The opened module goes last among the
// stage's children of its depth, so a picture opened from inside another open picture (a
// close-up's branch) is drawn above it rather than hidden under it.
template <class Module, class Open>
void openOr(GameEventModuleAbstract* overlay, Stage* stage, Open open)
{
    if (auto* found = dynamic_cast<Module*>(overlay)) {
        stage->reorderChild(found, found->getLocalZOrder());
        open(found);
    } else {
        stage->moved();
    }
}

} // namespace

// The stage keeps its script alive for as long as its modules may report to it.
void Stage::holdScript()
{
    if (script_)
        return;
    script_ = Kelo::GameEventHandler::getEventInstance(static_cast<int>(stage));
    if (script_)
        script_->retain();
}

std::map<int, GameEventModuleAbstract*> Stage::createModules()
{
    std::map<int, GameEventModuleAbstract*> modules;
    for (int tag : moduleCreationOrder)
        if (GameEventModuleAbstract* module = createModule(tag, script_))
            modules[tag] = module;
    return modules;
}

GameEventModuleAbstract* Stage::module(int tag) const
{
    return dynamic_cast<GameEventModuleAbstract*>(getChildByTag(tag));
}

void Stage::showMessage(int messageId)
{
    openOr<Kelo::GameEventModuleMessage>(module(tagMessage), this,
                                         [&](auto* m) { m->show(static_cast<int>(stage), messageId); });
}

void Stage::showSaveMessage()
{
    openOr<Kelo::GameEventModuleMessage>(module(tagMessage), this,
                                         [](auto* m) { m->showSave(); });
}

void Stage::showSimpleImage(int imageId)
{
    openOr<Kelo::GameEventModuleSimpleImage>(module(tagSimpleImage), this,
                                             [&](auto* m) { m->show(imageId); });
}

void Stage::showSimpleAnimationImage(int animationId)
{
    openOr<Kelo::GameEventModuleSimpleAnimationImage>(module(tagSimpleAnimationImage), this,
                                                      [&](auto* m) { m->show(static_cast<int>(stage), animationId); });
}

void Stage::showAccessibleImage(int imageId)
{
    openOr<Kelo::GameEventModuleAccessibleImage>(module(tagAccessibleImage), this,
                                                 [&](auto* m) { m->show(static_cast<int>(stage), imageId); });
}

void Stage::showConfirm(int confirmId)
{
    openOr<Kelo::GameEventModuleConfirm>(module(tagConfirm), this, [&](auto* m) {
        m->askingLines = askingMessageLines();
        m->show(static_cast<int>(stage), confirmId);
    });
}

void Stage::showSaveConfirm()
{
    openOr<Kelo::GameEventModuleConfirm>(module(tagConfirm), this, [&](auto* m) {
        m->askingLines = askingMessageLines();
        m->showSave();
    });
}

std::vector<std::string> Stage::askingMessageLines() const
{
    // Every question is asked by the message shown just before it.
    auto* message = dynamic_cast<Kelo::GameEventModuleMessage*>(module(tagMessage));
    return message ? message->lastLines : std::vector<std::string>{};
}

void Stage::showGimicButtonOrder(int gimicId)
{
    openOr<Kelo::GameEventModuleGimicButtonOrder>(module(tagGimicButtonOrder), this,
                                                  [&](auto* m) { m->show(static_cast<int>(stage), gimicId); });
}

void Stage::showGimicCodeBreak(int gimicId)
{
    openOr<Kelo::GameEventModuleGimicCodeBreak>(module(tagGimicCodeBreak), this,
                                                [&](auto* m) { m->show(static_cast<int>(stage), gimicId); });
}

void Stage::showGimicInteractiveButton(int gimicId)
{
    openOr<Kelo::GameEventModuleGimicInteractiveButtons>(module(tagGimicInteractiveButtons), this,
                                                         [&](auto* m) { m->show(static_cast<int>(stage), gimicId); });
}

void Stage::showGimicPazzleTile(int gimicId, std::vector<int> pieceIds)
{
    openOr<Kelo::GameEventModuleGimicPazzleTile>(module(tagGimicPazzleTile), this,
                                                 [&](auto* m) { m->show(static_cast<int>(stage), gimicId, pieceIds); });
}

void Stage::showShop(int shopId)
{
    openOr<Kelo::GameEventModuleShop>(module(tagShop), this, [&](auto* m) {
        m->show(static_cast<int>(stage), shopId, [this](float height) { return shopPosition(height); });
    });
}

// The shop hangs under the band above the field, unless it would hide the hero or the one he
// talks to (a row above him); then it stands on the field's bottom edge instead.
engine::Vec2 Stage::shopPosition(float height)
{
    const engine::Vec2 top = overlayPicturePosition();
    const float cell = Kelo::Atlas::cellPoints;
    const int rowsHidden = static_cast<int>(std::ceil(height / cell));
    if (static_cast<int>(getHeroStruct().address.y) - 1 >= rowsHidden)
        return top;
    return engine::Vec2(top.x, top.y - static_cast<float>(Kelo::Atlas::rows) * cell + height);
}

void Stage::showAdFullScreen()
{
    openOr<Kelo::GameEventModuleAd>(module(tagAd), this,
                                    [](auto* m) { m->show(); });
}

void Stage::wait(float seconds)
{
    if (auto* waiting = dynamic_cast<Kelo::GameEventModuleWait*>(module(tagWait)))
        waiting->wait(seconds);
}

void Stage::assignResponder()
{
    for (int tag : presentOrder)
        if (GameEventModuleAbstract* overlay = module(tag))
            overlay->presentBranch();
}

// Lets the open overlays take touches again once a branch has run out (the name is the interface's).
void Stage::sortResponder()
{
    for (int tag : resignOrder)
        if (GameEventModuleAbstract* overlay = module(tag))
            overlay->resignBranch();
}

bool Stage::hasActiveResponder()
{
    for (int tag : resignOrder)
        if (GameEventModuleAbstract* overlay = module(tag))
            if (overlay->isVisible())
                return true;
    return false;
}

void Stage::enterActiveState()
{
    if (leaving_)
        return;
    active_ = true;
    getHeader()->setMenuEnabled(true);
}

void Stage::enterWaitState()
{
    active_ = false;
    getHeader()->setMenuEnabled(false);
}

void Stage::setHintEnabled(bool enabled)
{
    getHeader()->setHintEnabled(enabled);
}

void Stage::showAdIntersticial()
{
    Kelo::OSHandler::showIntersticial(2);
}

void Stage::navigateToUrl(const char* url)
{
    Kelo::OSHandler::openUrl(url);
}

void Stage::playSoundEffect(const char* file)
{
    if (file)
        engine::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void Stage::playBGM(const char* file)
{
    if (file)
        engine::AudioEngine::getInstance().playBackgroundMusic(file, true);
}

void Stage::stopBGM()
{
    engine::AudioEngine::getInstance().stopBackgroundMusic(false);
}

void Stage::addItem(int itemId)
{
    getItemList()->addItem(itemId);
}

void Stage::removeItem(int itemId)
{
    getItemList()->removeItem(itemId);
}

int Stage::getSelectedItemId()
{
    return getItemList()->getSelectedItemId();
}

std::vector<int> Stage::getItemIds()
{
    return getItemList()->getItemIds();
}

void Stage::requestTxToTitle()
{
    if (script_)
        script_->launchSave();
}

void Stage::showHint()
{
    if (script_)
        script_->launchHint();
}

void Stage::showInstruction()
{
    if (!active_)
        return;
    enterWaitState();
    Kelo::Instruction* card = Kelo::Instruction::create();
    card->delegate = this;
    addChild(card, 1000);
}

void Stage::instructionDismissed()
{
    enterActiveState();
}

void Stage::showItemDetail(int itemId)
{
    if (active_ && script_)
        Kelo::ScriptCall::item(script_, itemId);
}
