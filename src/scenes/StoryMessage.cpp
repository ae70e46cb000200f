/*
 * Reads a message's lines from a table and types them into a window. open creates all the labels
 * at once, hidden, and gives each a sequence whose delay is worked out from its place in the text,
 * so no timer drives the typing. The sequence of the very last character also carries the end
 * callback; with nothing to type, the layer runs that callback itself.
 */
#include "scenes/StoryMessage.h"

#include "stage/MessageText.h"
#include "stage/StageLayout.h"
#include "stage/StagePicture.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/AssetReport.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Trace.h"

namespace Kelo {

namespace {

const engine::Size windowPlaceholder(300.0f, 80.0f);
constexpr float windowInset = 10.0f;
constexpr int windowZ = 200;
// Labels count up from here, above the window picture at 200.
constexpr int firstLabelZ = 500;

} // namespace

std::vector<std::string> StoryMessage::linesOf(const std::string& table, int key)
{
    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isFileExist(table)) {
        engine::AssetReport::missing(table);
        return {};
    }
    const engine::ValueMap entries = files.getValueMapFromFile(table);
    const auto found = entries.find(std::to_string(key));
    // An entry that is not a list is treated like a missing one, since its value could not be read
    // as lines.
    if (found == entries.end() || found->second.getType() != engine::Value::Type::VECTOR) {
        engine::AssetReport::missing(table + ": message " + std::to_string(key));
        return {};
    }
    std::vector<std::string> lines;
    for (const engine::Value& line : found->second.asValueVector())
        lines.push_back(line.asString());
    return lines;
}

engine::Layer* StoryMessage::open(engine::Node* parent, int tag, float windowY, const std::vector<std::string>& lines,
                                  const Pace& pace, const std::function<void()>& onEnded,
                                  std::vector<engine::RefPtr<engine::Label>>* labels)
{
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Layer* layer = engine::Layer::create();
    layer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    layer->setPosition(0.0f, 0.0f);
    layer->setContentSize(visible);
    parent->addChild(layer, layerZ, tag);

    engine::Sprite* window = StagePicture::fromFile("event_message_bg.png", windowPlaceholder);
    window->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    window->setPosition(visible.width / 2, windowY);
    layer->addChild(window, windowZ);
    const engine::Size windowSize = window->getContentSize();
    // The window is anchored at the middle of its bottom edge, so the left edge is half a width to
    // the left and the top a full height up. The text starts 10 points inside both.
    const float left = window->getPositionX() - windowSize.width / 2 + windowInset;
    const float top = window->getPositionY() + windowSize.height - windowInset;

    std::vector<std::vector<std::string>> characters;
    // Split into whole characters first, because one character can take several bytes and each
    // needs its own label.
    for (const std::string& line : lines)
        characters.push_back(MessageText::charactersOf(line));
    // The last line that has any character carries the end, so broken or empty trailing
    // lines cannot leave the message open for ever.
    int lastLine = -1;
    for (int i = 0; i < static_cast<int>(characters.size()); ++i)
        if (!characters[i].empty())
            lastLine = i;
    // Nothing to type still has to end the message, or a scene waiting for onEnded would never go
    // on.
    if (lastLine < 0) {
        layer->runAction(engine::Sequence::create({engine::DelayTime::create(pace.afterLast), engine::CallFunc::create(onEnded)}));
        return layer;
    }

    // Runs on across lines and serves both as the z offset and as the number of earlier characters
    // in the delay.
    int count = 0;
    // An empty line in between types nothing but keeps its row and its pause, because both are
    // worked out from i.
    for (int i = 0; i <= lastLine; ++i) {
        for (std::size_t d = 0; d < characters[i].size(); ++d, ++count) {
            engine::Label* label = engine::Label::createWithTTF(characters[i][d], StageLayout::fontFile, fontSize);
            label->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            label->setPosition(left + static_cast<float>(d) * pitch, top - static_cast<float>(i) * pitch);
            label->setOpacity(0);
            layer->addChild(label, firstLabelZ + count);
            // The RefPtr holds a reference of its own, so a caller's labels stay valid even after
            // the layer is gone.
            if (labels)
                labels->emplace_back(label);

            std::vector<engine::FiniteTimeAction*> steps = {
                engine::DelayTime::create(static_cast<float>(count) * pace.perCharacter + static_cast<float>(i) * pace.perLine),
                engine::FadeTo::create(0.0f, 255),
            };
            if (pace.blip)
                steps.push_back(engine::CallFunc::create(pace.blip));
            // Exactly one label meets this condition, so onEnded is called once per message.
            if (i == lastLine && d + 1 == characters[i].size()) {
                steps.push_back(engine::DelayTime::create(pace.afterLast));
                steps.push_back(engine::CallFunc::create(onEnded));
            }
            label->runAction(engine::Sequence::create(steps));
        }
    }
    return layer;
}

void StoryMessage::trace(int key, const std::vector<std::string>& lines)
{
    // Leaves before the lines are copied, so a run without tracing pays nothing for it.
    if (!engine::Trace::enabled())
        return;
    engine::ValueVector traced(lines.begin(), lines.end());
    engine::Trace::emit("message", engine::ValueMap{{"floor", 31}, {"id", key}, {"lines", std::move(traced)}});
}

} // namespace Kelo
