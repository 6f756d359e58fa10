// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Desktop full screen, checked rather than assumed. On an X server without a window manager the
// request is taken, SDL reports the desktop's size, and the window keeps the size it had: drawing
// for the reported size puts the canvas off the window.

#include <SDL.h>

namespace velmora::sdl {

struct PixelSize {
    int w = 0;
    int h = 0;
    bool operator==(const PixelSize&) const = default;
};

// The window's size as the window system has it, not as SDL last asked for it.
PixelSize realWindowSize(SDL_Window* window);

// True when the window really covers its display within a short wait. Otherwise it is put back
// in a plain window and SDL is given the size the window really has, so the canvas is scaled for
// the window that is there.
bool enterDesktopFullscreen(SDL_Window* window);

// Whether the window covers its display now (on the web: whether the page is full screen, which
// the player may also have left with Esc).
bool inDesktopFullscreen(SDL_Window* window);
// Back to a plain window (on the web: the page in its tab).
void leaveDesktopFullscreen(SDL_Window* window);

} // namespace velmora::sdl
