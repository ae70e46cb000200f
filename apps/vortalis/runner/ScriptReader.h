#pragma once
// Reads runner scripts with bounds: a line or a script too long to be a script (an endless
// stream, a device, a file of another kind) is refused with a message instead of read on.

#include <istream>
#include <string>
#include <vector>

class ScriptReader {
public:
    static constexpr std::size_t maxLineBytes = 64 * 1024;
    static constexpr std::size_t maxScriptBytes = 4 * 1024 * 1024;

    enum class Read { LINE,
                      END,
                      FAILED };
    // The next line of in without its line end; FAILED with a message when it is too long or the
    // stream cannot be read.
    static Read nextLine(std::istream& in, std::string& line, std::string& problem);
    // Every line of a script file; false with a message when it is no readable file of a
    // script's size.
    static bool readFile(const std::string& path, std::vector<std::string>& lines, std::string& problem);
    // The text with its control bytes written as \xNN, safe to show on a terminal.
    static std::string printable(const std::string& text);

private:
    static Read readLine(std::istream& in, std::string& line, std::string& problem);
};
