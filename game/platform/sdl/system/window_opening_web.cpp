// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/window_opening.h"

namespace velmora::sdl {

// The page sizes the canvas and shows it; the game's window follows.
Uint32 windowOpeningFlags() {
    return 0;
}

void fitWindowToDisplay(SDL_Window*) {}

void showFittedWindow(SDL_Window*) {}

} // namespace velmora::sdl
