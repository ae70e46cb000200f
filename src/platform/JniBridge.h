#pragma once
// Calls into the host's Java side: static methods of a class, looked up by its path
// ("net/vortalis/tower/DeviceInfo"). The Java VM is handed over when the library is
// loaded into it; without one (desktop builds) every call yields nothing.

#include <optional>
#include <string>

namespace Kelo {

class JniBridge {
public:
    static bool isAttached(); // true once a Java VM has loaded the library

    // Calls the static method `name` with signature "()Ljava/lang/String;"; nothing when it cannot be called.
    static std::optional<std::string> callStaticStringMethod(const char* classPath, const char* name);
    // Calls the static method `name` with signature "()F"; nothing when it cannot be called.
    static std::optional<float> callStaticFloatMethod(const char* classPath, const char* name);
};

} // namespace Kelo
