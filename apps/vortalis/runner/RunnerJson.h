#pragma once
// JSON text for the runner's event lines: values of the engine's kind, strings escaped so that
// any text a table holds (valid UTF-8 passes through; broken bytes become U+FFFD) keeps the
// line one valid JSON object.

#include "engine/Value.h"

#include <string>

class RunnerJson {
public:
    static std::string text(const engine::Value& value);              // the value as JSON
    static std::string quoted(const std::string& text);               // a JSON string literal
    static std::string number(double value, bool single = false);     // shortest form that reads back the same; null when not finite
    static void append(std::string& out, const engine::Value& value); // text(value) added to out
};
