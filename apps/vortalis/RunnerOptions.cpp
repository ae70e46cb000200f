#include "RunnerOptions.h"

#include "OptionText.h"

#include <cstdio>
#include <cstring>

namespace {

// The host goes into the log URLs as their authority, so nothing that would end it early (a
// path, a query, a fragment, user info, spaces) is taken.
bool isHostAndPort(const std::string& text)
{
    if (text.empty())
        return false;
    // The cast keeps bytes from 0x80 up from being negative, which would count them as control
    // characters. The first test also catches a zero byte before strchr, which would find it as
    // the end of its list.
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F || std::strchr("/?#@\\", c))
            return false;
    return true;
}

bool takesValue(const std::string& option)
{
    static const char* const known[] = {"--script", "--assets",    "--data-dir", "--screenshots", "--frame",
                                        "--platform", "--seed",    "--clock",    "--log-host"};
    for (const char* name : known)
        if (option == name)
            return true;
    return false;
}

} // namespace

const char* RunnerOptions::usage()
{
    return "usage: vortalis --headless [--script FILE|-] [--assets DIR] [--data-dir DIR] [--frame WxH]\n"
           "                [--platform android|iphone|ipad] [--seed N] [--clock YYYY-MM-DDTHH:MM:SS]\n"
           "                [--log-host HOST[:PORT]] [--screenshots DIR]\n";
}

bool RunnerOptions::parseClock(const std::string& text, std::tm& local)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6)
        return false;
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

bool RunnerOptions::parse(int argc, char** argv, RunnerOptions& options, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--headless")
            continue;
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
                error = "--clock wants a local time YYYY-MM-DDTHH:MM:SS";
                return false;
            }
            options.clock = local;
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
