#pragma once
// The device facts that only the host platform knows: read from its device-info class
// when a Java VM is attached, otherwise the desktop values (empty and 0.0 unless set).

#include <string>

namespace Kelo {

class DeviceInfo {
public:
    static std::string uuid(); // "" when the platform cannot tell
    static float osVersion();  // 0.0 when the platform cannot tell

    // The answers used when no Java VM is attached (desktop player, tests).
    static void setDesktopFacts(std::string uuid, float osVersion);
};

} // namespace Kelo
