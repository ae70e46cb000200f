#include "DesktopSettings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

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

// One "key=value" line into settings; false when the key is unknown or the value does not fit.
bool readLine(const std::string& key, const std::string& value, DesktopSettings& s)
{
    constexpr long far = 100000;                            // beyond any screen, in pixels
    if (key == "volume")
        return readVolume(value, s.volume);
    if (key == "muted")
        return readFlag(value, s.muted);
    if (key == "window_x")
        return readWhole(value, -1, far, s.windowX);
    if (key == "window_y")
        return readWhole(value, -1, far, s.windowY);
    if (key == "window_width")
        return readWhole(value, 0, far, s.windowWidth);
    if (key == "window_height")
        return readWhole(value, 0, far, s.windowHeight);
    if (key == "fullscreen")
        return readFlag(value, s.fullscreen);
    return false;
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

bool DesktopSettings::load(const std::string& file, DesktopSettings& settings, std::string& problem)
{
    settings = DesktopSettings();
    std::ifstream in(file);
    if (!in)
        return true;
    DesktopSettings read;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos || !readLine(line.substr(0, equals), line.substr(equals + 1), read)) {
            problem = "line " + std::to_string(number) + " is not a setting: " + line.substr(0, 60);
            return false;
        }
    }
    settings = read;
    return true;
}

DesktopSettings DesktopSettings::loadOrReplace(const std::string& file, std::ostream& report)
{
    DesktopSettings settings;
    if (std::string problem; !load(file, settings, problem)) {
        report << "vortalis: the settings file " << file << " was broken (" << problem << "); it now holds the defaults\n";
        settings.save(file);
    }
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
            << "fullscreen=" << (fullscreen ? 1 : 0) << '\n';
        out.flush();
        if (!out)
            return false;
    }
    return std::rename(temporary.c_str(), file.c_str()) == 0;
}

bool DesktopSettings::operator==(const DesktopSettings& o) const
{
    return volume == o.volume && muted == o.muted && windowX == o.windowX && windowY == o.windowY &&
           windowWidth == o.windowWidth && windowHeight == o.windowHeight && fullscreen == o.fullscreen;
}
