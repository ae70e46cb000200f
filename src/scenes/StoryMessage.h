#pragma once
// The message window of the story scenes: a layer with the window picture and one hidden
// label per character that appear one after another, each with the message blip. The
// scenes differ only in the window's height, the pace and what happens at the end.

#include "engine/Label.h"
#include "engine/Layer.h"

#include <functional>
#include <string>
#include <vector>

namespace Kelo {

class StoryMessage {
public:
    static constexpr const char* storyTable = "message_31.plist";
    static constexpr float fontSize = 18.0f;
    static constexpr float pitch = 20.0f; // points between characters and between lines
    static constexpr int layerZ = 800;

    struct Pace {
        float perCharacter = 0.05f; // delay added by each earlier character
        float perLine = 0.1f;       // delay added by each earlier line
        float afterLast = 0.1f;     // from the last character to the end
        std::function<void()> blip; // called as each character appears (the message sound)
    };

    // The lines of entry `key` of a message table; a missing table or entry is reported once
    // and gives no lines.
    static std::vector<std::string> linesOf(const std::string& table, int key);

    // Adds the window to `parent` under `tag` with its picture's bottom at `windowY` and starts
    // typing; `onEnded` runs `pace.afterLast` after the last character (after that delay alone
    // when there is nothing to type). The labels are appended to `labels` when given.
    static engine::Layer* open(engine::Node* parent, int tag, float windowY, const std::vector<std::string>& lines,
                               const Pace& pace, const std::function<void()>& onEnded,
                               std::vector<engine::RefPtr<engine::Label>>* labels = nullptr);

    // Announces a story message in the "message" trace (floor 31, the entry's key or 0).
    static void trace(int key, const std::vector<std::string>& lines);
};

} // namespace Kelo
