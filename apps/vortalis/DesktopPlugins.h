#pragma once
// Registers the desktop player's ad and share plug-ins under the names the game loads.

namespace Kelo {

void registerDesktopPlugins();

} // namespace Kelo
