// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/fullscreen.h"

#include <SDL_syswm.h>

#if defined(VELMORA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace velmora::sdl {

namespace {

// A window manager answers within a few frames; without one nothing ever answers, and the player
// should not feel that wait as a hang.
constexpr Uint64 kPatienceMs = 600;
constexpr Uint32 kPollMs = 10;

bool coversDisplay(SDL_Window* window) {
    SDL_Rect bounds{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
        return false;
    }
    return realWindowSize(window) == PixelSize{bounds.w, bounds.h};
}

} // namespace

PixelSize realWindowSize(SDL_Window* window) {
#if defined(VELMORA_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
    // X11 is the one system where SDL's figure follows the request instead of the window.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0) {
            return {attributes.width, attributes.height};
        }
    }
#endif
    PixelSize size;
    SDL_GetWindowSize(window, &size.w, &size.h);
    return size;
}

bool enterDesktopFullscreen(SDL_Window* window) {
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        const Uint64 start = SDL_GetTicks64();
        for (;;) {
            SDL_PumpEvents();
            if (coversDisplay(window)) {
                return true;
            }
            if (SDL_GetTicks64() - start >= kPatienceMs) {
                break;
            }
            SDL_Delay(kPollMs);
        }
    }
    SDL_SetWindowFullscreen(window, 0);
    // Leaving full screen, SDL keeps the desktop size it assumed for the window.
    const PixelSize real = realWindowSize(window);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (real.w > 0 && real.h > 0 && real != PixelSize{w, h}) {
        SDL_SetWindowSize(window, real.w, real.h);
    }
    return false;
}

bool inDesktopFullscreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void leaveDesktopFullscreen(SDL_Window* window) {
    SDL_SetWindowFullscreen(window, 0);
}

} // namespace velmora::sdl
