#pragma once
// Sprites and buttons made from pictures and sheet frames by name. A missing picture or
// frame is reported once and shown as a magenta square of the expected size, so a data
// error is visible instead of crashing or leaving a silent gap.

#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <string>

namespace Kelo {

class StagePicture {
public:
    static engine::Sprite* fromFile(const std::string& file, engine::Size placeholderSize);
    static engine::Sprite* fromFrame(const std::string& frameName, engine::Size placeholderSize);
    static engine::SpriteFrame* frame(const std::string& frameName); // nullptr (reported) when absent
    // A button from an unpressed and a pressed picture.
    static engine::MenuItem* button(const std::string& offFile, const std::string& onFile,
                                    const engine::MenuItem::Callback& callback, engine::Size placeholderSize);
    static engine::Sprite* placeholder(engine::Size size);
    // A person's frame for a facing and a step of its walk: "object_<id>_<facing>_<step>.png".
    static std::string personFrame(int objectId, int facing, int step);
    static std::string format(const char* pattern, int a);
    static std::string format(const char* pattern, int a, int b);
    static std::string format(const char* pattern, int a, int b, int c);
};

} // namespace Kelo
