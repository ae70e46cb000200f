/*
 * Answers each query from the Java device-info class or from one process-wide record, chosen anew
 * at every call by whether a VM is attached. With a VM attached the record is not consulted, so a
 * failed Java call gives "" or 0.0 and not the desktop value.
 */
#include "platform/DeviceInfo.h"

#include "platform/JniBridge.h"

#include <utility>

namespace Kelo {

namespace {

struct DesktopFacts {
    std::string uuid;
    float osVersion = 0.0f;
};

DesktopFacts& desktopFacts()
{
    static DesktopFacts facts;
    return facts;
}

} // namespace

std::string DeviceInfo::uuid()
{
    if (!JniBridge::isAttached())
        return desktopFacts().uuid;
    return JniBridge::callStaticStringMethod(VORTALIS_ANDROID_DEVICE_INFO_CLASS, "getUUID").value_or("");
}

float DeviceInfo::osVersion()
{
    if (!JniBridge::isAttached())
        return desktopFacts().osVersion;
    return JniBridge::callStaticFloatMethod(VORTALIS_ANDROID_DEVICE_INFO_CLASS, "getOSVersion").value_or(0.0f);
}

void DeviceInfo::setDesktopFacts(std::string uuid, float osVersion)
{
    desktopFacts() = {std::move(uuid), osVersion};
}

} // namespace Kelo
