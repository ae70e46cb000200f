#pragma once
// The floor's last message lines, kept as the game shows them, and a panel over the scene that
// lists them: opened by the wheel or Page Up, scrolled by the wheel and the page keys, closed by
// Esc, a click, or the wheel past the newest line. A new floor starts a new history.

#include <cstddef>
#include <deque>
#include <string>

class MessageHistory {
public:
    static constexpr std::size_t kept = 50; // lines remembered per floor
    static constexpr int shownLines = 20;   // lines the panel shows at once
    static constexpr int tagPanel = 9004;   // a child of the running scene

    MessageHistory(); // listens to the game's trace of messages and scenes
    ~MessageHistory();
    MessageHistory(const MessageHistory&) = delete;
    MessageHistory& operator=(const MessageHistory&) = delete;

    void addLines(int floor, const std::deque<std::string>& lines);
    const std::deque<std::string>& lines() const { return lines_; }

    bool isOpen() const;
    void open(); // shows the newest lines
    void close();
    // Moves the panel by whole lines, toward older ones for positive counts; past the newest
    // line it closes. False when it was not open.
    bool scroll(int lines);

private:
    void draw();

    std::deque<std::string> lines_;
    int floor_ = -1;
    int fromEnd_ = 0; // lines between the newest shown and the newest kept
};
