#pragma once

// What the host system tells the front end: where an installed game keeps its data, and
// whether there is a desktop to open a window on.

#include <filesystem>
#include <vector>

namespace velmora::sdl {

// Data folders of an installed game, found from the program's own place.
std::vector<std::filesystem::path> installedDataDirs();

// False when no window could be seen (a Linux console without X11 or Wayland).
bool desktopAvailable();

} // namespace velmora::sdl
