#include "stage/SaveNotice.h"

#include "data/ModelPlayer.h"
#include "stage/StageLayout.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Transition.h"

namespace Kelo {

namespace {

struct Shown {
    engine::RefPtr<engine::Node> box;
    float left = 0.0f; // seconds still to show
};

Shown& shown()
{
    static Shown state;
    return state;
}

const char* const updateKey = "save-notice";

engine::Node* makeBox(const std::string& reason)
{
    engine::Label* label = engine::Label::createWithTTF("セーブ　できませんでした。\n" + reason, StageLayout::fontFile, 16.0f);
    const engine::Size visible = StageLayout::visibleSize();
    label->setAlignment(engine::TextHAlignment::CENTER);
    if (label->getContentSize().width > visible.width - 24.0f)
        label->setWidth(visible.width - 24.0f);
    const engine::Size text = label->getContentSize();
    engine::LayerColor* box =
        engine::LayerColor::create(engine::Color4B(0, 0, 64, 224), text.width + 16.0f, text.height + 12.0f);
    box->setPosition((visible.width - box->getContentSize().width) * 0.5f, visible.height * 0.5f);
    label->setPosition(box->getContentSize().width * 0.5f, box->getContentSize().height * 0.5f);
    box->addChild(label);
    return box;
}

// Each frame: the box sits on the scene being shown (not on a transition between two, which
// goes away with it) until its time is up.
void follow(float dt)
{
    Shown& state = shown();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene && !dynamic_cast<engine::TransitionScene*>(scene) && state.box->getParent() != scene) {
        state.box->removeFromParent();
        scene->addChild(state.box.get(), 10000, SaveNotice::tag);
    }
    state.left -= dt;
    if (state.left > 0.0f)
        return;
    state.box->removeFromParent();
    state.box = nullptr;
    engine::Director::getInstance()->getScheduler()->unschedule(updateKey, &state);
}

} // namespace

void SaveNotice::install()
{
    ModelPlayer::setFailureNotice(show);
}

void SaveNotice::show(const std::string& reason)
{
    Shown& state = shown();
    if (state.box)
        state.box->removeFromParent();
    state.box = makeBox(reason);
    state.left = seconds;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->schedule(follow, &state, 0.0f, false, updateKey);
    follow(0.0f);
}

bool SaveNotice::isShowing()
{
    return shown().box != nullptr;
}

} // namespace Kelo
