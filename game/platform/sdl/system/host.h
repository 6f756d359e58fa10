// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the host system tells the front end: where an installed game keeps its data, whether
// there is a desktop to open a window on, how its canvas meets the screen's pixels, its own sans
// face, where the trace goes.

#include "screens/model/trace.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace velmora::sdl {

// Data folders of an installed game, found from the program's own place.
std::vector<std::filesystem::path> installedDataDirs();

// False when no window could be seen (a Linux console without X11 or Wayland).
bool desktopAvailable();

// The desktop sessions the environment names: only their drivers are asked for a window, so
// when they fail their reason is the one told. None on Windows or in a browser, whatever a Wine
// session's environment holds: there the system's own driver is the only one.
struct DesktopSession {
    bool x11 = false;
    bool wayland = false;
};
DesktopSession desktopSession();

// A hang-up (the terminal closed) ends the game as a termination request does, unless it is
// ignored on purpose (nohup). Only where there are terminals to hang up.
void endOnHangUp();

// Whether the window's canvas is made at the screen's pixel density (a browser's
// devicePixelRatio), so text stays crisp at any zoom; the desktops scale the window themselves.
bool highDensityCanvas();

// Whether the window takes the program's title and icon; a page keeps its own title and icons.
bool windowTakesTitleAndIcon();

// The system's own sans face for texts not set in the game's faces; empty where there is none.
struct SystemFace {
    std::filesystem::path file;
    std::string family;
};
SystemFace systemSansFace();

// Where the trace goes when the player asks for one ($VELMORA_TRACE on the desktops); null
// without.
std::unique_ptr<TraceSink> openTrace();

// Makes the C library give large buffers (decoded pictures, textures of the software GL driver)
// back to the system when they are freed, instead of keeping them for reuse.
void returnLargeBuffersOnFree();

} // namespace velmora::sdl
