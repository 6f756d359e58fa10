// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the window opens on a desktop: as large as the canvas, or smaller where the screen's
// usable area (without panels) cannot hold that with the window manager's frame around it.

namespace velmora::sdl {

// A rectangle in screen pixels.
struct ScreenBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const ScreenBox&) const = default;
};

// The window manager's frame around the window's inside: title bar and borders.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The window's inside: the largest 4:3 size up to the canvas's 1024x768 whose frame fits the
// usable area, centred there with its frame; never below 320x240, so the game stays playable on
// a usable area that is tiny or reported wrong. An empty usable area (the system did not say)
// gives the canvas size at the area's corner.
ScreenBox fittedWindow(const ScreenBox& usable, const WindowFrame& frame);

// Whether the window's inside at `window`, with its frame, lies wholly in the usable area.
bool frameInside(const ScreenBox& window, const WindowFrame& frame, const ScreenBox& usable);

} // namespace velmora::sdl
