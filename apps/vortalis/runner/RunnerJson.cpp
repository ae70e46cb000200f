#include "RunnerJson.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Length of the well-formed UTF-8 sequence at text[i], or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

std::string RunnerJson::quoted(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = utf8SequenceLength(text, i);
            if (length == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

std::string RunnerJson::number(double value, bool single)
{
    if (!std::isfinite(value))
        return "null";
    char buffer[40];
    // Whole numbers print without an exponent (80, not 8e+01).
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        const double back = std::strtod(buffer, nullptr);
        if (single ? static_cast<float>(back) == static_cast<float>(value) : back == value)
            break;
    }
    return buffer;
}

void RunnerJson::append(std::string& out, const engine::Value& value)
{
    using Type = engine::Value::Type;
    switch (value.getType()) {
    case Type::NONE: out += "null"; break;
    case Type::BOOLEAN: out += value.asBool() ? "true" : "false"; break;
    case Type::INTEGER: out += std::to_string(value.asInt()); break;
    case Type::FLOAT: out += number(value.asFloat(), true); break;
    case Type::DOUBLE: out += number(value.asDouble()); break;
    case Type::STRING: out += quoted(value.asString()); break;
    case Type::VECTOR: {
        out += '[';
        bool first = true;
        for (const engine::Value& item : value.asValueVector()) {
            if (!first)
                out += ',';
            first = false;
            append(out, item);
        }
        out += ']';
        break;
    }
    case Type::MAP: {
        out += '{';
        bool first = true;
        for (const auto& [key, item] : value.asValueMap()) {
            if (!first)
                out += ',';
            first = false;
            out += quoted(key);
            out += ':';
            append(out, item);
        }
        out += '}';
        break;
    }
    }
}

std::string RunnerJson::text(const engine::Value& value)
{
    std::string out;
    append(out, value);
    return out;
}
