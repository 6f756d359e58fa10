// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers for SDL rectangles, shared by the renderer's parts.

#include "screens/model/screen.h"

#include <SDL.h>

namespace velmora::sdl {

// Converts boxes to SDL rectangles and clips, compares and tests them.
inline SDL_Rect rectOf(const Box& b) {
    return SDL_Rect{b.x, b.y, b.w, b.h};
}

inline SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    // On a miss SDL can leave a negative size in out, so a zero rectangle is returned instead and
    // two misses compare equal in sameRect.
    if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) {
        return SDL_Rect{0, 0, 0, 0};
    }
    return out;
}

inline bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

inline bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

inline bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b) == SDL_TRUE;
}

} // namespace velmora::sdl
