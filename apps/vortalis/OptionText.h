#pragma once
// Readers for the values of command-line options, shared by the window and headless modes.

#include <string>

struct OptionText {
    // A whole number of plain digits from low to high; false for anything else.
    static bool wholeNumber(const std::string& text, long low, long high, long& value);
    // "WIDTHxHEIGHT" in pixels, each from 16 to 8192; false for anything else.
    static bool frameSize(const std::string& text, int& width, int& height);
};
