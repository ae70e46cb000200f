#pragma once
// What the desktop player draws over the running scene by itself, in the game's look (its
// font, its dark blue boxes with a white edge): short notices that fade away, and the quit
// question the back key asks where a phone would show its exit panel.

#include <functional>
#include <string>

namespace engine {
class Node;
}

class DesktopOverlay {
public:
    static constexpr int tagNotice = 9001; // children of the running scene
    static constexpr int tagQuitQuestion = 9002;
    static constexpr float noticeSeconds = 2.5f; // shown in full, then faded out in 0.5 s
    static constexpr int overlayZ = 100000;      // over every layer the game uses

    // One notice at a time; a new one replaces the old. A lasting one stays until it is closed.
    static void notice(const std::string& text, bool lasting = false);
    static bool closeNotice(); // false when none is shown
    // Opens the question, or closes it when it is open (the back key again); yes calls quit.
    static void toggleQuitQuestion(const std::function<void()>& quit);
    static bool isQuitQuestionOpen();
    static void answerQuitQuestion(bool yes); // as its button would; nothing when it is not open
    // A shade over the whole scene that takes every touch, so nothing under it reacts.
    static engine::Node* touchBlocker();
    // A framed box of size (width, height) in design points, anchored at its centre.
    static engine::Node* box(float width, float height);

private:
    static std::function<void()> quit_; // what the open question's yes does
};
