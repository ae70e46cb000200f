#include "DesktopOverlay.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

#include <algorithm>

namespace {

constexpr const char* fontFile = "fonts/MisakiGothic.ttf";
const engine::Color4B edge(255, 255, 255, 255);
const engine::Color4B fill(40, 52, 108, 240);

engine::Scene* runningScene()
{
    return engine::Director::getInstance()->getRunningScene();
}

engine::Label* text(const std::string& content, float size)
{
    engine::Label* label = engine::Label::createWithTTF(content, fontFile, size);
    if (label)
        label->setAlignment(engine::TextHAlignment::CENTER);
    return label;
}

} // namespace

std::function<void()> DesktopOverlay::quit_;

engine::Node* DesktopOverlay::touchBlocker()
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), visible.width, visible.height);
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    shade->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, shade);
    return shade;
}

engine::Node* DesktopOverlay::box(float width, float height)
{
    engine::Node* frame = engine::Node::create();
    frame->setContentSize(engine::Size(width, height));
    frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    frame->addChild(engine::LayerColor::create(edge, width, height));
    engine::LayerColor* inside = engine::LayerColor::create(fill, width - 2.0f, height - 2.0f);
    inside->setPosition(1.0f, 1.0f);
    frame->addChild(inside);
    return frame;
}

void DesktopOverlay::notice(const std::string& content, bool lasting)
{
    engine::Scene* scene = runningScene();
    engine::Label* label = text(content, 16);
    if (!scene || !label)
        return;
    scene->removeChildByTag(tagNotice);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float widest = visible.width - 24.0f; // a long link wraps inside the screen
    if (label->getContentSize().width > widest)
        label->setWidth(widest);
    const engine::Size size = label->getContentSize();
    engine::Node* frame = box(size.width + 16.0f, size.height + 12.0f);
    label->setPosition(frame->getContentSize().width * 0.5f, frame->getContentSize().height * 0.5f);
    frame->addChild(label);
    // Above the banner strip at the bottom, where the game itself shows nothing that matters;
    // a long one rises so that it stays on the screen.
    frame->setPosition(visible.width * 0.5f, std::max(110.0f, frame->getContentSize().height * 0.5f + 8.0f));
    frame->setCascadeOpacityEnabled(true);
    if (!lasting)
        frame->runAction(engine::Sequence::create(
            {engine::DelayTime::create(noticeSeconds), engine::FadeOut::create(0.5f), engine::RemoveSelf::create()}));
    scene->addChild(frame, overlayZ, tagNotice);
}

bool DesktopOverlay::closeNotice()
{
    engine::Scene* scene = runningScene();
    if (!scene || !scene->getChildByTag(tagNotice))
        return false;
    scene->removeChildByTag(tagNotice);
    return true;
}

void DesktopOverlay::answerQuitQuestion(bool yes)
{
    engine::Scene* scene = runningScene();
    if (!scene || !scene->getChildByTag(tagQuitQuestion))
        return;
    scene->removeChildByTag(tagQuitQuestion);
    if (yes && quit_)
        quit_();
}

bool DesktopOverlay::isQuitQuestionOpen()
{
    engine::Scene* scene = runningScene();
    return scene && scene->getChildByTag(tagQuitQuestion);
}

void DesktopOverlay::toggleQuitQuestion(const std::function<void()>& quit)
{
    engine::Scene* scene = runningScene();
    if (!scene)
        return;
    if (scene->getChildByTag(tagQuitQuestion)) {
        scene->removeChildByTag(tagQuitQuestion);
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Node* question = touchBlocker();
    engine::Node* frame = box(224.0f, 112.0f);
    frame->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    question->addChild(frame);
    if (engine::Label* title = text("ゲームを　おわりますか？", 16)) {
        title->setPosition(112.0f, 84.0f);
        frame->addChild(title);
    }
    quit_ = quit;
    auto answer = [](bool yes) { answerQuitQuestion(yes); };
    engine::MenuItemLabel* yes = engine::MenuItemLabel::create(text("はい", 24), [answer](engine::Ref*) { answer(true); });
    engine::MenuItemLabel* no = engine::MenuItemLabel::create(text("いいえ", 24), [answer](engine::Ref*) { answer(false); });
    yes->setPosition(-52.0f, -20.0f);
    no->setPosition(52.0f, -20.0f);
    engine::Menu* menu = engine::Menu::create(yes, no, nullptr);
    menu->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    question->addChild(menu);
    scene->addChild(question, overlayZ + 1, tagQuitQuestion);
}
