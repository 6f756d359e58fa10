// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/window_size.h"

#include "screens/model/ui.h"

#include <algorithm>

namespace velmora::sdl {

namespace {

constexpr int kSmallestWidth = 320;

} // namespace

ScreenBox fittedWindow(const ScreenBox& usable, const WindowFrame& frame) {
    if (usable.w <= 0 || usable.h <= 0) {
        return {usable.x, usable.y, kCanvasWidth, kCanvasHeight};
    }
    const int roomW = usable.w - frame.left - frame.right;
    const int roomH = usable.h - frame.top - frame.bottom;
    // A width of whole fours keeps the height a whole three quarters of it: exactly 4:3, no bars.
    int w = std::min({kCanvasWidth, roomW, roomH * 4 / 3});
    w = std::max(kSmallestWidth, w / 4 * 4);
    const int h = w * 3 / 4;
    const int outerW = w + frame.left + frame.right;
    const int outerH = h + frame.top + frame.bottom;
    // Centred with its frame; when even the smallest size does not fit, the title bar stays on
    // the screen, where the window can be taken and moved.
    const int x = usable.x + std::max(0, (usable.w - outerW) / 2) + frame.left;
    const int y = usable.y + std::max(0, (usable.h - outerH) / 2) + frame.top;
    return {x, y, w, h};
}

bool frameInside(const ScreenBox& window, const WindowFrame& frame, const ScreenBox& usable) {
    return window.x - frame.left >= usable.x && window.y - frame.top >= usable.y &&
           window.x + window.w + frame.right <= usable.x + usable.w &&
           window.y + window.h + frame.bottom <= usable.y + usable.h;
}

} // namespace velmora::sdl
