#include "ScriptLine.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

bool ScriptLine::split(const std::string& text, std::vector<std::string>& words, std::string& error)
{
    words.clear();
    std::size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (i < text.size()) {
        while (i < text.size() && blank(text[i]))
            ++i;
        if (i >= text.size() || text[i] == '#')
            break;
        std::string word;
        bool quoted = false;
        while (i < text.size() && (quoted || !blank(text[i]))) {
            const char c = text[i++];
            if (c == '"') {
                quoted = !quoted;
            } else if (quoted && c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) {
                word += text[i++];
            } else {
                word += c;
            }
        }
        if (quoted) {
            error = "a quote is not closed";
            return false;
        }
        words.push_back(word);
    }
    return true;
}

bool ScriptLine::isNumber(const std::string& word, double& value)
{
    if (word.empty() || word.find_first_not_of("+-.0123456789eE") != std::string::npos)
        return false;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return end == word.c_str() + word.size() && std::isfinite(value);
}

bool ScriptLine::isInteger(const std::string& word, int& value)
{
    if (word.empty() || word.find_first_not_of("+-0123456789") != std::string::npos)
        return false;
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(word.c_str(), &end, 10);
    if (end != word.c_str() + word.size() || errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}
