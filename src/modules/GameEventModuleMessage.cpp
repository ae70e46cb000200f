#include "modules/GameEventModuleMessage.h"

#include "data/ModelPlayer.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AssetReport.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Trace.h"
#include "events/GameEventModuleDelegate.h"
#include "events/GameEventSequence.h"
#include "stage/MessageText.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

namespace Kelo {

namespace {

constexpr float fontSize = 18;
const engine::Size windowPlaceholder(300.0f, 80.0f);
const engine::Size promptPlaceholder(8.0f, 8.0f);
constexpr float characterInterval = 0.05f;
constexpr float characterPitch = 20; // points between characters and between lines
constexpr float windowInset = 10;
constexpr int labelZ = 500;
constexpr float openCloseStep = 0.01f;
const char* const shownKey = "shown";
const char* const dismissedKey = "dismissed";

} // namespace

GameEventModuleMessage* GameEventModuleMessage::create()
{
    return engine::createAutoreleased<GameEventModuleMessage>();
}

// A picture missing from the pack is reported and stood in for, so messages still play.
engine::Sprite* GameEventModuleMessage::windowPicture()
{
    engine::Sprite* window = StagePicture::fromFile("event_message_bg.png", windowPlaceholder);
    window->setAnchorPoint(engine::Vec2(0.5f, 0));
    window->setPosition(engine::Director::getInstance()->getVisibleSize().width * 0.5f, 50);
    return window;
}

engine::Label* GameEventModuleMessage::characterLabel(const engine::Node* window, const std::string& character, int line,
                                                      int column)
{
    const engine::Size size = window->getContentSize();
    const float left = window->getPositionX() - size.width * 0.5f + windowInset;
    const float top = window->getPositionY() + size.height - windowInset - line * characterPitch;
    engine::Label* label = engine::Label::createWithTTF(character, StageLayout::fontFile, fontSize);
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(left + column * characterPitch, top);
    return label;
}

bool GameEventModuleMessage::init()
{
    if (!GameEventModuleAbstract::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    engine::Sprite* bg = windowPicture();
    addChild(bg, 200, tagBg);

    engine::Sprite* prompt = StagePicture::fromFile("shared_prompt_arrow.png", promptPlaceholder);
    prompt->setAnchorPoint(engine::Vec2(1, 0));
    prompt->setPosition(bg->getPositionX() + bg->getContentSize().width * 0.5f - 8, bg->getPositionY() + 10);
    prompt->setVisible(false);
    addChild(prompt, 500, tagPrompt);
    prompt->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::MoveBy::create(0, engine::Vec2(0, -2)),
        engine::DelayTime::create(0.2f),
        engine::MoveBy::create(0, engine::Vec2(0, 2)),
        engine::DelayTime::create(0.2f),
    })));

    isOpen = false;
    isTyping = false;
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(0, 0);
    setContentSize(visible);
    setVisible(false);
    return true;
}

void GameEventModuleMessage::show(int floor, int id)
{
    const std::string source = StagePicture::format("message_%d.plist", floor);
    std::vector<std::string> lines;
    std::string missing;

    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(source)) {
        missing = source;
        engine::AssetReport::missing(source);
    } else {
        const engine::ValueMap messages = files.getValueMapFromFile(source);
        const auto found = messages.find(std::to_string(id));
        if (found == messages.end()) {
            missing = source + ": message " + std::to_string(id);
            engine::AssetReport::missing(missing);
        } else {
            for (const engine::Value& line : found->second.asValueVector()) {
                lines.push_back(line.asString());
            }
        }
    }
    open(floor, id, lines, source, missing);
}

void GameEventModuleMessage::showSave()
{
    // Progress is written as it is made; the message says it was only when the last write landed.
    const char* saved = ModelPlayer::isFailing() ? "セーブ　できませんでした。" : "セーブしました。";
    open(0, 0, {saved, "タイトルに　もどりますか？"}, "");
}

void GameEventModuleMessage::open(int floor, int id, const std::vector<std::string>& lines, const std::string& source,
                                  const std::string& missing)
{
    messageId = id;
    lastLines = lines;
    isTyping = true;
    setVisible(true);
    getChildByTag(tagPrompt)->setVisible(false);

    if (engine::Trace::enabled()) {
        engine::ValueVector traced(lines.begin(), lines.end());
        engine::ValueMap fields{{"floor", floor}, {"id", id}, {"lines", std::move(traced)}};
        if (!missing.empty())
            fields.emplace("missing", missing); // the message has no text: its table or entry is not there
        engine::Trace::emit("message", std::move(fields));
    }
    announceOpened("Message", id);

    // The message completes with its last character, so the last line that has any
    // characters is the one that carries the completion, even if broken lines follow.
    int typedLines = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!MessageText::charactersOf(lines[i]).empty()) {
            typedLines = static_cast<int>(i) + 1;
        }
        if (!MessageText::isWellFormed(lines[i])) {
            engine::AssetReport::missing(source + ": message " + std::to_string(id) + " line " +
                                         std::to_string(i + 1) + " breaks the 3-byte character rule");
        }
    }
    if (!lines.empty() && lines.back().empty()) {
        engine::AssetReport::missing(source + ": message " + std::to_string(id) + " ends with an empty line");
    }

    int counter = 0;
    int lineIndex = 0;
    for (const std::string& line : lines) {
        showLine(line, &counter, &lineIndex, typedLines);
    }
    if (counter == 0) {
        // Nothing to type: the window is complete at once and a tap closes it.
        onMessageCompleted(nullptr);
    }
    scheduleOnce([this](float dt) { shown(dt); }, openCloseStep, shownKey);
}

void GameEventModuleMessage::showLine(const std::string& line, int* characterCounter, int* lineIndex, int lineCount)
{
    const engine::Node* bg = getChildByTag(tagBg);
    const std::vector<std::string> characters = MessageText::charactersOf(line);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        engine::Label* label = characterLabel(bg, characters[i], *lineIndex, static_cast<int>(i));
        label->setOpacity(0);
        labels.push_back(label);
        addChild(label, labelZ + *characterCounter);

        const bool completes = i + 1 == characters.size() && *lineIndex == lineCount - 1;
        label->runAction(engine::Sequence::create({
            engine::DelayTime::create(*characterCounter * characterInterval),
            engine::FadeTo::create(0, 255),
            engine::CallFuncN::create([this](engine::Node* sender) { playSound(sender); }),
            completes ? engine::CallFuncN::create([this](engine::Node* sender) { onMessageCompleted(sender); }) : nullptr,
        }));
        ++*characterCounter;
    }
    ++*lineIndex;
}

void GameEventModuleMessage::playSound(engine::Node*)
{
    engine::AudioEngine::getInstance().playEffect("se_message.mp3", false, 1.0f, 0.0f, 1.0f);
}

void GameEventModuleMessage::onMessageCompleted(engine::Node*)
{
    // delegate must be set before show(): a message without characters gets here from within
    // open(), before any delay.
    if (delegate->getNextEventType() == GameEventSequence::kindMessage) {
        getChildByTag(tagPrompt)->setVisible(true);
    }
    isTyping = false;
}

void GameEventModuleMessage::shown(float)
{
    unschedule(shownKey);
    resume();
}

void GameEventModuleMessage::fastForward()
{
    // Stopping the actions also drops the completing call that waits in the last label, so the
    // completion has to be made by hand after the loop.
    for (engine::Label* label : labels) {
        label->stopAllActions();
        label->setOpacity(255);
    }
    onMessageCompleted(nullptr);
}

void GameEventModuleMessage::dismiss()
{
    // The vector holds plain pointers to labels the node tree owns. Removing the labels and
    // clearing the vector belong together, or a later fastForward() would reach labels that are
    // gone.
    for (engine::Label* label : labels) {
        label->removeFromParent();
    }
    labels.clear();
    scheduleOnce([this](float dt) { dismissed(dt); }, openCloseStep, dismissedKey);
}

void GameEventModuleMessage::dismissed(float)
{
    unschedule(dismissedKey);
    // Closing comes before the launch: if the next event opens this window again, a suspend()
    // after it would close the new message.
    suspend();
    isTyping = false;
    delegate->launchNextEventOrFinish();
}

void GameEventModuleMessage::onTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*)
{
    if (!isTouchEnabled() || !isOpen) {
        return;
    }
    if (isTyping) {
        fastForward();
    } else {
        dismiss();
    }
}

} // namespace Kelo
