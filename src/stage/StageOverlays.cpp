// The overlay modules and who takes touches, the active and waiting states, sound, the
// item strip and the header's and the how-to-play card's requests.

#include "stage/Stage.h"

#include "engine/AudioEngine.h"
#include "events/GameEventHandler.h"
#include "events/GameEventStageAbstract.h"
#include "modules/GameEventModuleMessage.h"
#include "modules/GameEventModuleWait.h"
#include "platform/OSHandler.h"
#include "stage/Instruction.h"
#include "stage/StageHeader.h"
#include "stage/StageItemList.h"

using Kelo::GameEventModuleAbstract;

namespace {

// The modules' tags in the order in which the stage builds them.
const int moduleCreationOrder[] = {
    Stage::tagMessage, Stage::tagSimpleImage, Stage::tagSimpleAnimationImage, Stage::tagAccessibleImage,
    Stage::tagConfirm, Stage::tagWait, Stage::tagGimicButtonOrder, Stage::tagGimicCodeBreak,
    Stage::tagGimicInteractiveButtons, Stage::tagGimicPazzleTile, Stage::tagShop, Stage::tagAd,
};

// Opened modules stop taking touches after each command in this order...
const int presentOrder[] = {
    Stage::tagMessage, Stage::tagSimpleImage, Stage::tagSimpleAnimationImage, Stage::tagAccessibleImage,
    Stage::tagConfirm, Stage::tagAd, Stage::tagGimicButtonOrder, Stage::tagGimicCodeBreak,
    Stage::tagGimicPazzleTile, Stage::tagGimicInteractiveButtons, Stage::tagShop,
};

// ...and take them again, and are asked whether they are visible, in this one.
const int resignOrder[] = {
    Stage::tagMessage, Stage::tagSimpleImage, Stage::tagSimpleAnimationImage, Stage::tagAccessibleImage,
    Stage::tagConfirm, Stage::tagAd, Stage::tagGimicButtonOrder, Stage::tagGimicCodeBreak,
    Stage::tagGimicInteractiveButtons, Stage::tagGimicPazzleTile, Stage::tagShop,
};

template <class Module>
GameEventModuleAbstract* build(Kelo::GameEventModuleDelegate* delegate)
{
    Module* module = Module::create();
    if (module)
        module->delegate = delegate;
    return module;
}

// One entry per module kind that is part of this build; the others are not created.
GameEventModuleAbstract* createModule(int tag, Kelo::GameEventModuleDelegate* delegate)
{
    switch (tag) {
    case Stage::tagMessage: return build<Kelo::GameEventModuleMessage>(delegate);
    case Stage::tagWait: return build<Kelo::GameEventModuleWait>(delegate);
    default: return nullptr;
    }
}

} // namespace

std::map<int, GameEventModuleAbstract*> Stage::createModules()
{
    if (!script_) {
        script_ = Kelo::GameEventHandler::getEventInstance(static_cast<int>(stage));
        // The stage keeps its script alive for as long as its modules may report to it.
        if (script_)
            script_->retain();
    }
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

// The openers of module kinds that are not part of this build let the queue go on, so
// that an event is not stuck on an overlay that cannot open.
void Stage::showMessage(int messageId)
{
    if (auto* message = dynamic_cast<Kelo::GameEventModuleMessage*>(module(tagMessage)))
        message->show(static_cast<int>(stage), messageId);
    else
        moved();
}

void Stage::showSaveMessage()
{
    if (auto* message = dynamic_cast<Kelo::GameEventModuleMessage*>(module(tagMessage)))
        message->showSave();
    else
        moved();
}

void Stage::showSimpleImage(int)
{
    moved();
}

void Stage::showSimpleAnimationImage(int)
{
    moved();
}

void Stage::showAccessibleImage(int)
{
    moved();
}

void Stage::showConfirm(int)
{
    moved();
}

void Stage::showSaveConfirm()
{
    moved();
}

void Stage::showGimicButtonOrder(int)
{
    moved();
}

void Stage::showGimicCodeBreak(int)
{
    moved();
}

void Stage::showGimicInteractiveButton(int)
{
    moved();
}

void Stage::showGimicPazzleTile(int, std::vector<int>)
{
    moved();
}

void Stage::showShop(int)
{
    moved();
}

void Stage::showAdFullScreen()
{
    moved();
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
        script_->launchItemDetail(itemId);
}
