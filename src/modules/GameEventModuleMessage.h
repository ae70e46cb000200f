#pragma once
// The message window: types a message out one character at a time, 20 characters a
// second with a blip each. A tap while typing shows the rest at once; a tap on a complete
// message closes the window and moves the queue on. When another message follows, a
// bobbing arrow says so.

#include "modules/GameEventModuleAbstract.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Sprite;
}

namespace Kelo {

class GameEventModuleDelegate;

class GameEventModuleMessage : public GameEventModuleAbstract {
public:
    static constexpr int tagBg = 1;
    static constexpr int tagPrompt = 2;

    static GameEventModuleMessage* create();

    // The window's picture at its place, and one character of a message laid out in it: the
    // question that follows a message shows the message's lines the same way.
    static engine::Sprite* windowPicture();
    static engine::Label* characterLabel(const engine::Node* window, const std::string& character, int line, int column);

    GameEventModuleDelegate* delegate = nullptr; // the current floor script; not owned
    int messageId = 0;                           // the message on screen
    std::vector<std::string> lastLines;          // the lines of the message shown last, kept after it closes
    std::vector<engine::Label*> labels;          // one per character, owned by the node tree
    bool isTyping = false;                       // until the last character is shown

    bool init() override;
    void show(int floor, int messageId); // message messageId of "message_<floor>.plist"
    void showSave();                     // the fixed two-line save message
    // Lays out one line's characters, each appearing after the ones before it.
    void showLine(const std::string& line, int* characterCounter, int* lineIndex, int lineCount);
    void onMessageCompleted(engine::Node* sender); // the last character is up; the prompt shows when a message follows
    void fastForward();                            // every character at once, no more blips
    void dismiss();                                // clear the window; close it 0.01 s later
    void shown(float dt);                          // the open delay has passed: taps count
    void dismissed(float dt);                      // closes the window and moves the queue on
    void playSound(engine::Node* sender);          // the blip of one character

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

private:
    // Opens the window on these lines; `source` names where they came from when the
    // text breaks the character rule ("" for the built-in save message).
    void open(int floor, int id, const std::vector<std::string>& lines, const std::string& source,
              const std::string& missing = "");
};

} // namespace Kelo
