// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/output_scale.h"

#include <algorithm>
#include <cmath>

namespace velmora::sdl {

namespace {
// Fits the canvas into an output by the smaller of the two axis ratios, then maps points through
// that one scale and offset. An output of 1920x1080 gives scale 1.40625, a canvas of 1440x1080,
// left 240 and top 0. Sizes in rect come from the distance between rounded edges.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
} // namespace

OutputScale OutputScale::fit(int outputWidth, int outputHeight) {
    OutputScale o;
    if (outputWidth <= 0 || outputHeight <= 0) {
        return o;
    }
    o.scale = std::min(static_cast<double>(outputWidth) / kWidth,
                       static_cast<double>(outputHeight) / kHeight);
    o.width = static_cast<int>(std::lround(kWidth * o.scale));
    o.height = static_cast<int>(std::lround(kHeight * o.scale));
    o.left = (outputWidth - o.width) / 2;
    o.top = (outputHeight - o.height) / 2;
    return o;
}

int OutputScale::x(int canvasX) const {
    return left + static_cast<int>(std::lround(canvasX * scale));
}

int OutputScale::y(int canvasY) const {
    return top + static_cast<int>(std::lround(canvasY * scale));
}

SDL_Rect OutputScale::rect(const SDL_Rect& r) const {
    const int x0 = x(r.x);
    const int y0 = y(r.y);
    int x1 = x(r.x + r.w);
    int y1 = y(r.y + r.h);
    // At scale 0.5 a box one pixel wide at x 1 has both edges rounded to 1, so its right edge
    // moves out by one.
    if (r.w > 0 && x1 == x0) {
        x1 = x0 + 1;
    }
    if (r.h > 0 && y1 == y0) {
        y1 = y0 + 1;
    }
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

int OutputScale::thickness(int canvasPixels) const {
    return std::max(1, static_cast<int>(std::lround(canvasPixels * scale)));
}

} // namespace velmora::sdl
