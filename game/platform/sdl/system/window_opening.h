// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the window first comes on the screen. On the desktops it is made hidden and shown once,
// with its first frame, at a size whose frame fits the display's usable area: made visible, it
// would be taken down and put up again when the GL renderer remakes it for itself, a bare frame
// flickering before the picture. In a browser the page sizes and shows the canvas.

#include <SDL.h>

namespace velmora::sdl {

// Flags the window is made with, besides its own.
Uint32 windowOpeningFlags();

// Fits the window to the display with the frame the system knows so far (Windows knows it for a
// hidden window; X11 only once the window manager has framed the shown one).
void fitWindowToDisplay(SDL_Window* window);

// Shows the window, its first frame ready, and fits it again with the frame it really got.
void showFittedWindow(SDL_Window* window);

} // namespace velmora::sdl
