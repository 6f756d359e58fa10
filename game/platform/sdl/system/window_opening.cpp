// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/window_opening.h"

#include "platform/sdl/system/window_size.h"

namespace velmora::sdl {

Uint32 windowOpeningFlags() {
    return SDL_WINDOW_HIDDEN;
}

void fitWindowToDisplay(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect area{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) {
        return;
    }
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) !=
        0) {
        frame = {};
    }
    const ScreenBox usable{area.x, area.y, area.w, area.h};
    ScreenBox now;
    SDL_GetWindowPosition(window, &now.x, &now.y);
    SDL_GetWindowSize(window, &now.w, &now.h);
    const ScreenBox wanted = fittedWindow(usable, frame);
    // A window that fits is left where it is: on a screen with room for the canvas, that is
    // every window.
    if (now.w == wanted.w && now.h == wanted.h && frameInside(now, frame, usable)) {
        return;
    }
    SDL_SetWindowSize(window, wanted.w, wanted.h);
    SDL_SetWindowPosition(window, wanted.x, wanted.y);
}

void showFittedWindow(SDL_Window* window) {
    SDL_ShowWindow(window);
    // On X11 the frame is known only once the window manager has framed the window, which it
    // does before mapping it; its extents wait in the event queue, taken in here. No guess is
    // made before: a guess that is wrong costs the same correction, and a bare X server has no
    // frame at all. The correction comes before the first picture; a window that fits (every
    // window on a screen with room for the canvas) is not touched.
    SDL_PumpEvents();
    fitWindowToDisplay(window);
}

} // namespace velmora::sdl
