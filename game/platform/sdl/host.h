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

// Makes the C library give large buffers (decoded pictures, textures of the software GL driver)
// back to the system when they are freed, instead of keeping them for reuse.
void returnLargeBuffersOnFree();

} // namespace velmora::sdl
