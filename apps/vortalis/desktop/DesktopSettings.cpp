#include "DesktopSettings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

constexpr long far = 100000; // beyond any screen, in pixels; the displays clamp further

bool readWhole(const std::string& text, long low, long high, int& out)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool readFlag(const std::string& text, bool& out)
{
    if (text != "0" && text != "1")
        return false;
    out = text == "1";
    return true;
}

bool readVolume(const std::string& text, float& out)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value >= 0.0 && value <= 1.0))
        return false;
    out = static_cast<float>(value);
    return true;
}

// One "key=value" line into settings; false when the key is unknown or the value does not fit,
// and then settings keep what they had.
bool readLine(const std::string& key, const std::string& value, DesktopSettings& s)
{
    if (key == "volume")
        return readVolume(value, s.volume);
    if (key == "muted")
        return readFlag(value, s.muted);
    if (key == "window_x")
        return readWhole(value, -far, far, s.windowX);
    if (key == "window_y")
        return readWhole(value, -far, far, s.windowY);
    if (key == "window_width")
        return readWhole(value, 0, far, s.windowWidth);
    if (key == "window_height")
        return readWhole(value, 0, far, s.windowHeight);
    if (key == "fullscreen")
        return readFlag(value, s.fullscreen);
    if (key == "whole_pixels")
        return readFlag(value, s.wholePixels);
    if (key == "trim_ad_strips")
        return readFlag(value, s.trimAdStrips);
    return false;
}

// A line as it may be printed: bytes that are not printable ASCII as \xNN, and short.
std::string printable(const std::string& line)
{
    constexpr std::size_t shown = 60;
    std::string out;
    for (std::size_t i = 0; i < line.size() && i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7f) {
            out += static_cast<char>(byte);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    return line.size() > shown ? out + "..." : out;
}

} // namespace

std::string DesktopSettings::defaultFile()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return std::string(config) + "/vortalis/settings.ini";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/vortalis/settings.ini";
    return std::string();
}

DesktopSettings::Report DesktopSettings::load(const std::string& file, DesktopSettings& settings)
{
    settings = DesktopSettings();
    Report report;
    std::error_code failed;
    const std::filesystem::file_status status = std::filesystem::status(file, failed);
    if (!std::filesystem::exists(status))
        return report;
    report.unreadable = true;
    if (!std::filesystem::is_regular_file(status)) {
        report.problems.push_back("it is not a regular file");
        return report;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        report.problems.push_back("it cannot be opened");
        return report;
    }
    // Read with a cap, so a file that grows while it is read cannot hold the start up.
    std::string text(static_cast<std::size_t>(largestFile) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        report.problems.push_back("it cannot be read");
        return report;
    }
    if (static_cast<long>(text.size()) > largestFile) {
        report.problems.push_back("it is larger than " + std::to_string(largestFile / 1024) + " KiB");
        return report;
    }
    report.unreadable = false;
    std::size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos || !readLine(line.substr(0, equals), line.substr(equals + 1), settings))
            report.problems.push_back("line " + std::to_string(number) + " is not a setting: " + printable(line));
    }
    return report;
}

DesktopSettings DesktopSettings::loadOrRepair(const std::string& file, std::ostream& report, bool& writable)
{
    DesktopSettings settings;
    const Report read = load(file, settings);
    writable = !read.unreadable;
    for (const std::string& problem : read.problems)
        report << "vortalis: the settings file " << file << ": " << problem
               << (read.unreadable ? "; it is left as it is and nothing is remembered this time\n" : "; that value is back to its default\n");
    if (!read.unreadable && !read.problems.empty())
        settings.save(file);
    return settings;
}

bool DesktopSettings::save(const std::string& file) const
{
    std::error_code failed;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), failed);
    const std::string temporary = file + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "# vortalis desktop settings, rewritten whenever they change\n"
            << "volume=" << volume << '\n'
            << "muted=" << (muted ? 1 : 0) << '\n'
            << "window_x=" << windowX << '\n'
            << "window_y=" << windowY << '\n'
            << "window_width=" << windowWidth << '\n'
            << "window_height=" << windowHeight << '\n'
            << "fullscreen=" << (fullscreen ? 1 : 0) << '\n'
            << "whole_pixels=" << (wholePixels ? 1 : 0) << '\n'
            << "trim_ad_strips=" << (trimAdStrips ? 1 : 0) << '\n';
        out.flush();
        if (!out)
            return false;
    }
    return std::rename(temporary.c_str(), file.c_str()) == 0;
}

bool DesktopSettings::operator==(const DesktopSettings& o) const
{
    return volume == o.volume && muted == o.muted && windowX == o.windowX && windowY == o.windowY &&
           windowWidth == o.windowWidth && windowHeight == o.windowHeight && fullscreen == o.fullscreen &&
           wholePixels == o.wholePixels && trimAdStrips == o.trimAdStrips;
}
