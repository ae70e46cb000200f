#include "scenes/Interval.h"

#include "data/ModelPlayer.h"
#include "platform/OSHandler.h"
#include "scenes/SceneMenu.h"
#include "scenes/SceneStrips.h"
#include "scenes/SocialShare.h"
#include "stage/Stage.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <algorithm>
#include <string>

using Kelo::StagePicture;

namespace {

const engine::Size nextButton(160.0f, 40.0f);
const engine::Size shareButton(48.0f, 48.0f);
constexpr std::size_t pieceBytes = 3;
// The tower beside the stairs has one picture per floor cleared.
const engine::Size towerPicture(48.0f, 184.0f);
constexpr int towerFloors = 30;

} // namespace

std::vector<Interval::Piece> Interval::layoutMessage(const engine::ValueVector& lines, float top)
{
    std::vector<Piece> pieces;
    int counter = 0;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::string text = lines[line].asString();
        // The counter runs on across lines, so the text is typed in reading order: lines of 6 and
        // 9 bytes get the counters 0, 1 and 2, 3, 4. At the end of a line substr() returns the one
        // or two bytes that are left.
        for (std::size_t offset = 0; offset < text.size(); offset += pieceBytes, ++counter) {
            Piece piece;
            piece.text = text.substr(offset, pieceBytes);
            piece.position = engine::Vec2(static_cast<float>(offset / pieceBytes) * 20.0f + 10.0f,
                                          top - static_cast<float>(line) * 20.0f);
            piece.delay = static_cast<float>(counter) * characterDelay + static_cast<float>(line) * lineDelay;
            pieces.push_back(piece);
        }
    }
    return pieces;
}

engine::Scene* Interval::createScene(unsigned int floor)
{
    engine::Scene* scene = engine::Scene::create();
    if (Interval* layer = create()) {
        layer->floor = floor;
        layer->showClimb();
        scene->addChild(layer);
    }
    return scene;
}

// The climb so far: the tower with every floor cleared lit and the next one ringed, level with
// the stairs and clear of the message above and the buttons below. It needs the floor, which
// the scene learns only after the layer's own set-up.
void Interval::showClimb()
{
    const int climbed = std::clamp(static_cast<int>(floor), 1, towerFloors);
    engine::Sprite* tower = StagePicture::fromFile(StagePicture::format("interval_tower_%d.png", climbed), towerPicture);
    tower->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    tower->setPosition(Kelo::StageLayout::visibleSize().width * 0.82f, Kelo::StageLayout::extraBand() > 0.0f ? 164.0f : 142.0f);
    addChild(tower, 550, tagClimb);
}

Interval* Interval::create()
{
    return engine::createAutoreleased<Interval>();
}

bool Interval::init()
{
    if (!SceneAbstract::init())
        return false;
    setKeyboardEnabled(true);
    initSound();
    initDisplay();
    return true;
}

void Interval::initSound()
{
    engine::AudioEngine::getInstance().stopBackgroundMusic();
}

void Interval::initDisplay()
{
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    const float W = visible.width;
    const bool tall = Kelo::StageLayout::extraBand() > 0.0f;

    Kelo::SceneStrips::addBoth(this);
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), W, visible.height), 100);

    // Created without a picture; the animation supplies it.
    engine::Sprite* stairs = engine::Sprite::create();
    stairs->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    stairs->setPosition(W / 2, tall ? 184.0f : 162.0f);
    engine::Animation* climbing = engine::Animation::create();
    for (int frame = 1; frame <= 3; ++frame) {
        const std::string file = StagePicture::format("interval_stares_%d.png", frame);
        if (!climbing->addSpriteFrameWithFile(file))
            engine::AssetReport::missing(file);
    }
    climbing->setDelayPerUnit(0.1f);
    // A missing frame is reported and skipped, and with none loaded no animation is started.
    if (!climbing->getFrames().empty())
        stairs->runAction(engine::RepeatForever::create(engine::Animate::create(climbing)));
    addChild(stairs, 600);

    // Wraps a member function in a callback bound to this scene, so each button can simply name
    // its handler.
    auto call = [this](void (Interval::*handler)(engine::Ref*)) {
        return [this, handler](engine::Ref* sender) { (this->*handler)(sender); };
    };
    const engine::Vec2 bottomCentre(0.5f, 0.0f);
    using Kelo::SceneMenu;
    engine::MenuItem* next = SceneMenu::place(StagePicture::button("interval_button_next_off.png", "interval_button_next_on.png",
                                                                   call(&Interval::goNext), nextButton),
                                              bottomCentre, W / 2, 58.0f);
    // The sharing row sits 8 points above the next button, so that button has to be placed first:
    // at a height of 40 the row starts at 58 + 40 + 8 = 106.
    const float shareY = next->getPositionY() + next->getContentSize().height + 8.0f;
    engine::MenuItem* twitter = SceneMenu::place(StagePicture::button("title_button_twitter_off.png", "title_button_twitter_on.png",
                                                                      call(&Interval::social), shareButton),
                                                 bottomCentre, W / 4, shareY, tagTwitter);
    engine::MenuItem* line = SceneMenu::place(StagePicture::button("title_button_line_off.png", "title_button_line_on.png",
                                                                   call(&Interval::social), shareButton),
                                              bottomCentre, W / 2, shareY, tagLine);
    engine::MenuItem* facebook = SceneMenu::place(StagePicture::button("title_button_facebook_off.png",
                                                                       "title_button_facebook_on.png", call(&Interval::social),
                                                                       shareButton),
                                                  bottomCentre, 3 * W / 4, shareY, tagFacebook);

    engine::Menu* menu = SceneMenu::fullScreen({twitter, line, facebook, next});
    menu->setTag(tagMenu);
    // Hidden and disabled until onMessageEnded(), so that goNext() cannot be tapped while the
    // message is being typed.
    menu->setVisible(false);
    menu->setEnabled(false);
    addChild(menu, 500);
}

void Interval::onEnterTransitionDidFinish()
{
    SceneAbstract::onEnterTransitionDidFinish();
    showMessage();
}

// The buttons follow the last piece of the whole message, so a floor without a message, an
// empty last line or a line cut off inside a character still lets the player go on.
void Interval::showMessage()
{
    const engine::Size visible = Kelo::StageLayout::visibleSize();
    const engine::ValueMap table = engine::FileUtils::getInstance().getValueMapFromFile(messageFile);
    // Entries are keyed by the floor number as decimal text, such as "7". A missing entry, or one
    // that is not a list, leaves lines empty.
    const auto entry = table.find(std::to_string(floor));
    engine::ValueVector lines;
    if (entry != table.end() && entry->second.isVector())
        lines = entry->second.asValueVector();

    const std::vector<Piece> pieces = layoutMessage(lines, visible.height - Kelo::StageLayout::extraBand() - 20.0f);
    if (pieces.empty()) {
        // With no label to carry the actions, the layer itself waits and then shows the buttons.
        runAction(engine::Sequence::create(engine::DelayTime::create(buttonsDelay),
                                           engine::CallFunc::create([this] { onMessageEnded(this); })));
        return;
    }
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Piece& piece = pieces[index];
        engine::Label* label = engine::Label::createWithTTF(piece.text, Kelo::StageLayout::fontFile, 18);
        label->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        label->setPosition(piece.position);
        label->setOpacity(0);
        addChild(label, 500 + static_cast<int>(index));

        // The label stays transparent for its delay, then a fade of zero length shows it at once
        // and the sound follows. The callbacks capture this and not the piece, because the local
        // vector is gone by the time they run.
        std::vector<engine::FiniteTimeAction*> steps = {
            engine::DelayTime::create(piece.delay),
            engine::FadeTo::create(0.0f, 255),
            engine::CallFuncN::create([this](engine::Node* sender) { playMessageSound(sender); }),
        };
        // The last piece has the highest counter and line, so its delay is the one to which the
        // wait for the buttons is added.
        if (index + 1 == pieces.size()) {
            steps.push_back(engine::DelayTime::create(buttonsDelay));
            steps.push_back(engine::CallFuncN::create([this](engine::Node* sender) { onMessageEnded(sender); }));
        }
        label->runAction(engine::Sequence::create(steps));
    }
}

void Interval::playMessageSound(engine::Ref*)
{
    engine::AudioEngine::getInstance().playEffect("se_message.mp3");
}

void Interval::onMessageEnded(engine::Ref*)
{
    engine::Menu* menu = getMenu();
    menu->setVisible(true);
    menu->setEnabled(true);
}

engine::Menu* Interval::getMenu() const
{
    // The unchecked cast relies on tagMenu belonging to the menu alone, and onMessageEnded() uses
    // the result without a test, so initDisplay() must have added it.
    return static_cast<engine::Menu*>(getChildByTag(tagMenu));
}

void Interval::social(engine::Ref* sender)
{
    using Network = Kelo::SocialShare::Network;
    // The three sharing buttons use this one handler and are told apart by tag, so the sender must
    // be a node; any other tag shares nothing.
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == tagLine)
        Kelo::SocialShare::share(Network::Line, "interval");
    else if (tag == tagTwitter)
        Kelo::SocialShare::share(Network::Twitter, "interval");
    else if (tag == tagFacebook)
        Kelo::SocialShare::share(Network::Facebook, "interval");
}

void Interval::goNext(engine::Ref*)
{
    Kelo::PlayerStruct player = Kelo::ModelPlayer::find();
    player.currentStage = static_cast<int>(floor) + 1;
    // Replaying a lower floor must not take progress away: after floor 3 with 12 completed, the
    // count stays 12 while the current stage becomes 4.
    player.completedStages = std::max(player.completedStages, static_cast<int>(floor));
    player.currentFlags = 0;
    // Saved before the next stage is created, so a stage that reads the record finds the new floor
    // in it.
    Kelo::ModelPlayer::save(player);

    // Floors 1 to 30 report an achievement, with names from "clear1" to "clear30".
    if (floor >= 1 && floor <= 30)
        Kelo::OSHandler::gameCenterAchievementSubmit(("clear" + std::to_string(floor)).c_str(), 100.0);

    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1.0f, Stage::createScene(floor + 1)));
}
