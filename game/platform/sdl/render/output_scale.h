// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL_rect.h>

namespace velmora::sdl {

// Where the 1024x768 canvas lands in a window of any size: scaled to fit, centred, letterboxed.
// Shapes are mapped by their edges, so two boxes that touch on the canvas touch in the window and
// no box loses a side to rounding.
struct OutputScale {
    double scale = 1.0;
    int left = 0; // the canvas's top-left corner in output pixels
    int top = 0;
    int width = 1024; // the canvas's size in output pixels
    int height = 768;

    static OutputScale fit(int outputWidth, int outputHeight);
    friend bool operator==(const OutputScale&, const OutputScale&) = default;

    bool identity() const { return scale == 1.0 && left == 0 && top == 0; }
    int x(int canvasX) const;
    int y(int canvasY) const;
    float fx(float canvasX) const { return left + static_cast<float>(canvasX * scale); }
    float fy(float canvasY) const { return top + static_cast<float>(canvasY * scale); }
    // A box of at least one canvas pixel keeps at least one output pixel.
    SDL_Rect rect(const SDL_Rect& r) const;
    // A pen or border thickness; never thinner than one output pixel.
    int thickness(int canvasPixels) const;
};

} // namespace velmora::sdl
