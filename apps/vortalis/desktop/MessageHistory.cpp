#include "MessageHistory.h"

#include "DesktopOverlay.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Trace.h"

#include <algorithm>

namespace {

constexpr const char* fontFile = "fonts/MisakiGothic.ttf";
constexpr float lineHeight = 18.0f;
constexpr float panelWidth = 300.0f;

engine::Scene* runningScene()
{
    return engine::Director::getInstance()->getRunningScene();
}

} // namespace

MessageHistory::MessageHistory()
{
    engine::Trace::setSink([this](const std::string& kind, const engine::ValueMap& fields) {
        if (kind == "message") {
            std::deque<std::string> shown;
            const auto found = fields.find("lines");
            if (found != fields.end())
                for (const engine::Value& line : found->second.asValueVector())
                    shown.push_back(line.asString());
            const auto floor = fields.find("floor");
            addLines(floor != fields.end() ? floor->second.asInt() : 0, shown);
        } else if (kind == "scene") {
            const auto floor = fields.find("floor");
            const int now = floor != fields.end() ? floor->second.asInt() : 0;
            if (now > 0 && now != floor_) {
                floor_ = now;
                lines_.clear();
            }
        }
    });
}

MessageHistory::~MessageHistory()
{
    engine::Trace::setSink(nullptr);
}

void MessageHistory::addLines(int floor, const std::deque<std::string>& lines)
{
    if (floor > 0 && floor != floor_) {
        floor_ = floor;
        lines_.clear();
    }
    for (const std::string& line : lines)
        if (!line.empty())
            lines_.push_back(line);
    while (lines_.size() > kept)
        lines_.pop_front();
}

bool MessageHistory::isOpen() const
{
    engine::Scene* scene = runningScene();
    return scene && scene->getChildByTag(tagPanel);
}

void MessageHistory::open()
{
    fromEnd_ = 0;
    draw();
}

void MessageHistory::close()
{
    if (engine::Scene* scene = runningScene())
        scene->removeChildByTag(tagPanel);
}

bool MessageHistory::scroll(int count)
{
    if (!isOpen())
        return false;
    const int oldest = std::max(0, static_cast<int>(lines_.size()) - shownLines);
    if (fromEnd_ + count < 0) {
        close();
        return true;
    }
    fromEnd_ = std::min(fromEnd_ + count, oldest);
    draw();
    return true;
}

void MessageHistory::draw()
{
    engine::Scene* scene = runningScene();
    if (!scene)
        return;
    scene->removeChildByTag(tagPanel);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Node* shade = DesktopOverlay::touchBlocker();

    const float height = lineHeight * shownLines + 40.0f;
    engine::Node* frame = DesktopOverlay::box(panelWidth, height);
    frame->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    shade->addChild(frame);
    const std::string title = lines_.empty() ? "メッセージは　まだ　ありません" : "これまでの　メッセージ";
    if (engine::Label* heading = engine::Label::createWithTTF(title, fontFile, 16)) {
        heading->setPosition(panelWidth * 0.5f, height - 16.0f);
        frame->addChild(heading);
    }
    const int last = static_cast<int>(lines_.size()) - fromEnd_;
    const int first = std::max(0, last - shownLines);
    for (int i = first; i < last; ++i) {
        engine::Label* line = engine::Label::createWithTTF(lines_[static_cast<std::size_t>(i)], fontFile, 16);
        if (!line)
            continue;
        line->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        line->setPosition(10.0f, height - 40.0f - lineHeight * static_cast<float>(i - first) - lineHeight * 0.5f);
        frame->addChild(line);
    }
    scene->addChild(shade, DesktopOverlay::overlayZ + 2, tagPanel);
}
