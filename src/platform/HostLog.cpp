#include "platform/HostLog.h"

#ifdef __ANDROID__
#include <android/log.h>
#else
#include <cstdio>
#endif

namespace Kelo {

namespace {

#ifdef __ANDROID__
void write(int priority, const std::string& line)
{
    __android_log_write(priority, "vortalis", line.c_str());
}
constexpr int infoLevel = ANDROID_LOG_INFO;
constexpr int errorLevel = ANDROID_LOG_ERROR;
#else
void write(const char* level, const std::string& line)
{
    std::fprintf(stderr, "vortalis: %s%s\n", level, line.c_str());
}
constexpr const char* infoLevel = "";
constexpr const char* errorLevel = "error: ";
#endif

} // namespace

void HostLog::info(const std::string& line)
{
    write(infoLevel, line);
}

void HostLog::error(const std::string& line)
{
    write(errorLevel, line);
}

} // namespace Kelo
