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
    // The window manager's frame extents come as an event once it has framed the window, which
    // it does before mapping it: taken in here, so the fit sees the real frame before anything
    // is drawn. A manager that says nothing leaves the window as the first fit made it.
    SDL_PumpEvents();
    fitWindowToDisplay(window);
}

} // namespace velmora::sdl
