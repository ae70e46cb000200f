/*
 * Remembers the application object built last, and a target platform that is ANDROID until set.
 */
#include "engine/Application.h"

namespace engine {

namespace {
Application* current = nullptr;
Platform targetPlatform = Platform::ANDROID;
} // namespace

Application::Application() { current = this; }

Application::~Application()
{
    // An older object going away must not clear a newer one.
    if (current == this)
        current = nullptr;
}

Application* Application::getInstance() { return current; }

Platform Application::getTargetPlatform() { return targetPlatform; }

void Application::setTargetPlatform(Platform platform) { targetPlatform = platform; }

} // namespace engine
