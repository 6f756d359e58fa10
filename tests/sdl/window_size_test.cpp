// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/window_size.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velmora::sdl {

std::ostream& operator<<(std::ostream& out, const ScreenBox& b) {
    return out << b.w << "x" << b.h << "+" << b.x << "+" << b.y;
}

namespace {

constexpr WindowFrame kNoFrame{};
constexpr WindowFrame kOpenbox{20, 1, 5, 1};   // top, left, bottom, right
constexpr WindowFrame kWindows10{31, 8, 8, 8}; // the invisible resize borders count
constexpr WindowFrame kGnome{37, 0, 0, 0};

struct Case {
    const char* what;
    ScreenBox usable;
    WindowFrame frame;
    ScreenBox window;
};

const Case kCases[] = {
    {"room for the canvas: as designed, centred",
     {0, 0, 1920, 1080},
     kOpenbox,
     {447 + 1, 143 + 20, 1024, 768}},
    {"bare X server as large as the canvas", {0, 0, 1024, 768}, kNoFrame, {0, 0, 1024, 768}},
    {"1024x768 under a window manager", {0, 0, 1024, 768}, kOpenbox, {18, 21, 988, 741}},
    {"1366x768 laptop, panel at the bottom", {0, 0, 1366, 728}, kOpenbox, {215, 20, 936, 702}},
    {"1366x768 laptop, bar at the top", {0, 27, 1366, 741}, kGnome, {215, 65, 936, 702}},
    {"1366x768 laptop, Windows taskbar", {0, 0, 1366, 728}, kWindows10, {225, 32, 916, 687}},
    {"the second of two screens", {1920, 0, 1280, 1024}, kNoFrame, {2048, 128, 1024, 768}},
    {"tall and narrow: the width decides", {0, 0, 800, 1280}, kOpenbox, {2, 349, 796, 597}},
    {"too small for the smallest: title bar kept on the screen",
     {0, 0, 300, 200},
     kOpenbox,
     {1, 20, 320, 240}},
    {"the system did not say", {0, 0, 0, 0}, kOpenbox, {0, 0, 1024, 768}},
};

TEST(WindowSize, FitsTheUsableAreaWithItsFrame) {
    for (const Case& c : kCases) {
        EXPECT_EQ(fittedWindow(c.usable, c.frame), c.window) << c.what;
    }
}

TEST(WindowSize, IsTheLargestWholeFourByThreeThatFits) {
    for (const Case& c : kCases) {
        const ScreenBox w = fittedWindow(c.usable, c.frame);
        EXPECT_EQ(w.w * 3, w.h * 4) << c.what;
        if (c.usable.w <= 0 || w.w == 320) {
            continue; // no room to speak of: the floor holds instead
        }
        EXPECT_TRUE(frameInside(w, c.frame, c.usable)) << c.what;
        // One step larger would not fit, or would outgrow the canvas.
        const ScreenBox larger{w.x, w.y, w.w + 4, w.h + 3};
        const bool fitsSomewhere = larger.w + c.frame.left + c.frame.right <= c.usable.w &&
                                   larger.h + c.frame.top + c.frame.bottom <= c.usable.h;
        EXPECT_TRUE(w.w == 1024 || !fitsSomewhere) << c.what;
    }
}

TEST(WindowSize, FrameInsideCountsEveryEdgeOfTheFrame) {
    const ScreenBox screen{0, 0, 1024, 768};
    EXPECT_TRUE(frameInside({0, 0, 1024, 768}, kNoFrame, screen));
    // The canvas-sized window that openbox framed: the frame's bottom under the screen's edge.
    EXPECT_FALSE(frameInside({1, 20, 1024, 768}, kOpenbox, screen));
    EXPECT_FALSE(frameInside({18, 19, 988, 741}, kOpenbox, screen)); // title bar off the top
    EXPECT_FALSE(frameInside({0, 21, 988, 741}, kOpenbox, screen));  // left border off
    EXPECT_FALSE(frameInside({36, 21, 988, 741}, kOpenbox, screen)); // right border off
    EXPECT_FALSE(frameInside({18, 23, 988, 741}, kOpenbox, screen)); // bottom border off
    EXPECT_TRUE(frameInside({18, 21, 988, 741}, kOpenbox, screen));
}

} // namespace
} // namespace velmora::sdl
