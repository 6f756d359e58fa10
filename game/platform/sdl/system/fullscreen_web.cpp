// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/fullscreen.h"

#include <emscripten.h>

namespace velmora::sdl {

namespace {

// The whole page goes full screen; the canvas fills it and the game is letterboxed inside.
// Browsers grant it only within the player's click, and say so at once when they will not.
// clang-format off
EM_JS(int, requestPageFullscreen, (), {
    const page = document.documentElement;
    if (document.fullscreenElement) {
        return 1;
    }
    if (!document.fullscreenEnabled || !page.requestFullscreen) {
        console.warn('velmora: this browser offers no full screen here');
        return 0;
    }
    if (navigator.userActivation && !navigator.userActivation.isActive) {
        console.warn('velmora: full screen needs a click');
        return 0;
    }
    page.requestFullscreen({navigationUI : 'hide'})
        .catch((e) => console.warn('velmora: full screen refused: ' + e.message));
    return 1;
});

EM_JS(int, pageIsFullscreen, (), {
    return document.fullscreenElement ? 1 : 0;
});

// Leaving needs no click: a page may always give the screen back.
EM_JS(void, exitPageFullscreen, (), {
    if (document.fullscreenElement && document.exitFullscreen) {
        document.exitFullscreen().catch((e) => console.warn('velmora: ' + e.message));
    }
});
// clang-format on

} // namespace

PixelSize realWindowSize(SDL_Window* window) {
    PixelSize size;
    SDL_GetWindowSize(window, &size.w, &size.h);
    return size;
}

bool enterDesktopFullscreen(SDL_Window*) {
    return requestPageFullscreen() != 0;
}

bool inDesktopFullscreen(SDL_Window*) {
    return pageIsFullscreen() != 0;
}

void leaveDesktopFullscreen(SDL_Window*) {
    exitPageFullscreen();
}

} // namespace velmora::sdl
