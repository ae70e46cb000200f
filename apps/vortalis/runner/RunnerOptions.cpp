#include "RunnerOptions.h"

#include "OptionText.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// The host goes into the log URLs as their authority, so nothing that would end it early (a
// path, a query, a fragment, user info, spaces) is taken.
bool isHostAndPort(const std::string& text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F || std::strchr("/?#@\\", c))
            return false;
    return true;
}

bool takesValue(const std::string& option)
{
    static const char* const known[] = {"--script", "--assets", "--data-dir", "--screenshots", "--frame",
                                        "--platform", "--seed", "--clock", "--tz", "--log-host"};
    for (const char* name : known)
        if (option == name)
            return true;
    return false;
}

} // namespace

const char* RunnerOptions::usage()
{
    return "usage: vortalis --headless [--script FILE|-] [--assets DIR|ZIP] [--data-dir DIR] [--frame WxH]\n"
           "                [--platform android|iphone|ipad] [--seed N] [--clock YYYY-MM-DDTHH:MM:SS]\n"
           "                [--tz ZONE] [--log-host HOST[:PORT]] [--screenshots DIR] [--events]\n";
}

bool RunnerOptions::parseClock(const std::string& text, std::tm& local)
{
    // Every field is plain digits, so no sign or space slips into a number.
    static const std::regex layout("([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})");
    std::smatch fields;
    if (!std::regex_match(text, fields, layout))
        return false;
    const auto field = [&fields](int n) { return std::stoi(fields[n].str()); };
    const int year = field(1), month = field(2), day = field(3), hour = field(4), minute = field(5), second = field(6);
    if (year < 1970 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59)
        return false;
    static const int daysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > daysIn[month - 1] || (month == 2 && day == 29 && !leap))
        return false;
    local = std::tm{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return true;
}

bool RunnerOptions::isTimeZone(const std::string& text)
{
    // A fixed offset in the POSIX form: a name of three or more letters, then hours east of it
    // negated, as TZ writes them ("JST-9", "NST+3:30"). The hours go to 24: the C library
    // would take a larger number as 24 without saying so.
    static const std::regex offset("[A-Za-z]{3,}[+-]?([01]?[0-9]|2[0-4])(:[0-5][0-9]){0,2}");
    if (std::regex_match(text, offset))
        return true;
    // A zone name is a path into the zone database, so it may not climb out of it; it names
    // a zone file (which starts "TZif"), not a folder or another file kept there.
    static const std::regex name("[A-Za-z][A-Za-z0-9_+-]*(/[A-Za-z0-9][A-Za-z0-9_+-]*)*");
    if (!std::regex_match(text, name))
        return false;
    if (text == "UTC")
        return true;
    const std::filesystem::path zone = std::filesystem::path("/usr/share/zoneinfo") / text;
    std::error_code failed;
    char magic[4] = {};
    return std::filesystem::is_regular_file(zone, failed) &&
           std::ifstream(zone, std::ios::binary).read(magic, sizeof magic) && std::string(magic, sizeof magic) == "TZif";
}

bool RunnerOptions::parse(int argc, char** argv, RunnerOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--headless")
            continue;
        if (option == "--events") {
            options.events = true;
            continue;
        }
        if (!takesValue(option)) {
            error = "unknown option " + option;
            return false;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return false;
        }
        const std::string value = argv[++i];
        long number = 0;
        if (option == "--script") {
            options.script = value;
        } else if (option == "--assets") {
            options.assets = value;
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--screenshots") {
            options.screenshots = value;
        } else if (option == "--frame") {
            if (!OptionText::frameSize(value, options.frameWidth, options.frameHeight)) {
                error = option + " wants WIDTHxHEIGHT in pixels, e.g. 640x1136";
                return false;
            }
        } else if (option == "--platform") {
            if (value == "android")
                options.platform = engine::Platform::ANDROID;
            else if (value == "iphone")
                options.platform = engine::Platform::IPHONE;
            else if (value == "ipad")
                options.platform = engine::Platform::IPAD;
            else {
                error = "--platform wants android, iphone or ipad";
                return false;
            }
        } else if (option == "--seed") {
            if (!OptionText::wholeNumber(value, 0, 4294967295L, number)) {
                error = "--seed wants a whole number from 0 to 4294967295";
                return false;
            }
            options.seed = static_cast<unsigned>(number);
        } else if (option == "--clock") {
            std::tm local{};
            if (!parseClock(value, local)) {
                error = "--clock wants a time YYYY-MM-DDTHH:MM:SS of the years 1970 to 9999";
                return false;
            }
            options.clock = local;
        } else if (option == "--tz") {
            if (!isTimeZone(value)) {
                error = "--tz wants a zone such as UTC, Asia/Tokyo or JST-9";
                return false;
            }
            options.timeZone = value;
        } else if (option == "--log-host") {
            if (!isHostAndPort(value)) {
                error = "--log-host wants HOST or HOST:PORT";
                return false;
            }
            options.logHost = value;
        } else {
            error = "unknown option " + option;
            return false;
        }
    }
    return true;
}
