// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/output_scale.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmora::sdl {
namespace {

struct Window {
    int w, h;
};
// Half, the design size, a quarter more, full screens of other shapes, double.
constexpr Window kWindows[] = {{512, 384},  {1024, 768},  {1280, 960}, {1280, 1024},
                               {1366, 768}, {2048, 1536}, {333, 1000}, {1025, 769}};

TEST(OutputScale, CanvasFillsTheWindowCentredWithinIt) {
    for (const auto& win : kWindows) {
        const OutputScale o = OutputScale::fit(win.w, win.h);
        const SDL_Rect canvas = o.rect(SDL_Rect{0, 0, 1024, 768});
        EXPECT_EQ(canvas.x, o.left) << win.w << "x" << win.h;
        EXPECT_EQ(canvas.y, o.top);
        EXPECT_EQ(canvas.w, o.width);
        EXPECT_EQ(canvas.h, o.height);
        EXPECT_GE(canvas.x, 0);
        EXPECT_GE(canvas.y, 0);
        EXPECT_LE(canvas.x + canvas.w, win.w);
        EXPECT_LE(canvas.y + canvas.h, win.h);
        // One side touches the window: letterboxed, not shrunk further.
        EXPECT_TRUE(canvas.w >= win.w - 1 || canvas.h >= win.h - 1);
        EXPECT_LE(std::abs(canvas.x - (win.w - canvas.x - canvas.w)), 1);
    }
}

TEST(OutputScale, BoxesThatTouchOnTheCanvasStillTouchAndNoneVanishes) {
    // Answer boxes, thin borders and one-pixel marks at awkward positions.
    const SDL_Rect boxes[] = {
        {37, 101, 1, 1}, {38, 101, 275, 19}, {313, 101, 3, 2}, {0, 0, 1, 768}, {1023, 767, 1, 1}};
    for (const auto& win : kWindows) {
        const OutputScale o = OutputScale::fit(win.w, win.h);
        for (const SDL_Rect& b : boxes) {
            const SDL_Rect r = o.rect(b);
            EXPECT_GE(r.w, 1) << win.w << "x" << win.h << " box at " << b.x;
            EXPECT_GE(r.h, 1) << win.w << "x" << win.h << " box at " << b.x;
            // The box's right neighbour starts where it ends (unless a one-pixel box was widened).
            const SDL_Rect next = o.rect(SDL_Rect{b.x + b.w, b.y, 5, b.h});
            EXPECT_GE(next.x, r.x + r.w - 1);
            EXPECT_LE(next.x, r.x + r.w);
        }
        EXPECT_GE(o.thickness(1), 1);
        EXPECT_GE(o.thickness(2), 1);
    }
}

TEST(OutputScale, DesignSizeIsTheIdentity) {
    const OutputScale o = OutputScale::fit(1024, 768);
    EXPECT_TRUE(o.identity());
    const SDL_Rect r = o.rect(SDL_Rect{13, 27, 100, 50});
    EXPECT_EQ(r.x, 13);
    EXPECT_EQ(r.y, 27);
    EXPECT_EQ(r.w, 100);
    EXPECT_EQ(r.h, 50);
    EXPECT_EQ(o.thickness(3), 3);
}

} // namespace
} // namespace velmora::sdl
