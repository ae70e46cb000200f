#pragma once
// One line of a runner script split into words: blanks separate words, "#" at the start of a
// word begins a comment, and double quotes keep blanks inside a word ("\"" and "\\" escape).

#include <string>
#include <vector>

class ScriptLine {
public:
    // The words of text; false with a message when a quote is left open.
    static bool split(const std::string& text, std::vector<std::string>& words, std::string& error);

    static bool isNumber(const std::string& word, double& value); // a finite decimal number
    static bool isInteger(const std::string& word, int& value);   // a whole number that fits an int
};
