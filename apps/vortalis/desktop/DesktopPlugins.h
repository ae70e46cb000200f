#pragma once
// Registers the desktop player's ad and share plug-ins under the names the game loads.

#include <functional>

namespace Kelo {

void registerDesktopPlugins(const std::function<void()>& quit); // quit: what the quit question's "yes" does

} // namespace Kelo
