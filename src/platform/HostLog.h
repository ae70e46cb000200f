#pragma once
// Lines about the host that the library reports while it is loaded: on Android to the system
// log (where stderr goes nowhere), elsewhere to stderr.

#include <string>

namespace Kelo {

class HostLog {
public:
    static void info(const std::string& line);
    static void error(const std::string& line);
};

} // namespace Kelo
