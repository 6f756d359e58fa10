// SPDX-License-Identifier: GPL-3.0-or-later
// The step builder alone: from the screens of every state a player meets to drawing steps,
// without any renderer. What it must never do is draw something the player cannot see (a screen
// hidden under one that fills the canvas, a control outside its screen, anything in the bars of
// a letterboxed window) or let the tooltip slip into the layer.

#include "drawing_kit.h"
#include "screen_states.h"
#include "support/play_steps.h"

#include "platform/sdl/render/image_cache.h"
#include "platform/sdl/render/rects.h"
#include "platform/sdl/render/step_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velmora::testing {
namespace {

struct Output {
    const char* name;
    int w;
    int h;
};

const Output kOutputs[] = {
    {"1x", 1024, 768}, {"wide", 1500, 768}, {"tall", 800, 900}, {"three quarters", 768, 576}};

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

class StepBuilding : public ::testing::TestWithParam<ScreenState> {};

TEST_P(StepBuilding, DrawsOnlyWhatThePlayerCanSee) {
    Harness h(DrawingKit::instance().metrics());
    GetParam().reach(h);
    ASSERT_FALSE(HasFailure()) << "the state was not reached";
    sdl::ImageCache images(DrawingKit::instance().fonts(), DrawingKit::instance().assets());
    sdl::StepBuilder builder(DrawingKit::instance().fonts(), images);
    const Ui& ui = h.ui();

    // The topmost screen that covers the canvas hides everything under it.
    const auto& stack = ui.stack();
    std::size_t firstShown = 0;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const Box b = ui.screenBox(*stack[i]);
        if (b.x <= 0 && b.y <= 0 && b.x + b.w >= kCanvasWidth && b.y + b.h >= kCanvasHeight) {
            firstShown = i;
        }
    }

    for (const Output& o : kOutputs) {
        SCOPED_TRACE(o.name);
        images.beginFrame();
        const auto out = sdl::OutputScale::fit(o.w, o.h);
        const auto& steps = builder.build(ui, out, o.w, o.h);
        const SDL_Rect canvas{out.left, out.top, out.width, out.height};
        std::size_t tooltipSteps = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const sdl::Step& step = steps[i];
            const SDL_Rect reach = step.reach();
            if (step.source == builder.tooltipSource()) {
                ++tooltipSteps;
                EXPECT_TRUE(inside(reach, canvas)) << "the tooltip leaves the canvas";
                continue;
            }
            EXPECT_EQ(tooltipSteps, 0u) << "the tooltip is drawn under step " << i;
            if (step.screen == nullptr) {
                continue; // the bars and the black under a small first screen
            }
            const auto at = std::find(stack.begin(), stack.end(), step.screen);
            ASSERT_NE(at, stack.end()) << "a step of a screen not on the stack";
            EXPECT_GE(static_cast<std::size_t>(at - stack.begin()), firstShown)
                << step.screen->name() << " is hidden under a screen that fills the canvas";
            EXPECT_TRUE(step.screen->name() != "" && ui.isVisible(step.screen->name()));
            const SDL_Rect box = out.rect(sdl::rectOf(ui.screenBox(*step.screen)));
            EXPECT_TRUE(sdl::empty(reach) || inside(reach, box))
                << step.screen->name() << ": a step reaches outside its screen";
        }
        EXPECT_EQ(tooltipSteps > 0, ui.tooltip().has_value());
        // The bars around a letterboxed canvas are black, and all of the window is covered.
        long long covered = 0;
        for (const sdl::Step& step : steps) {
            if (step.screen == nullptr && step.source == nullptr) {
                EXPECT_EQ(step.colour, palette::black);
                const SDL_Rect reach = step.reach();
                if (!inside(reach, canvas)) {
                    covered += static_cast<long long>(reach.w) * reach.h;
                }
            }
        }
        EXPECT_EQ(covered, static_cast<long long>(o.w) * o.h - 1LL * canvas.w * canvas.h);
    }
}

// The tooltip's box and its text, in output pixels: the first and the last of its steps.
std::pair<SDL_Rect, SDL_Rect> tooltipAt(sdl::StepBuilder& builder, sdl::ImageCache& images,
                                        const Ui& ui, int w, int h) {
    images.beginFrame();
    const auto& steps = builder.build(ui, sdl::OutputScale::fit(w, h), w, h);
    std::vector<SDL_Rect> tip;
    for (const sdl::Step& step : steps) {
        if (step.source == builder.tooltipSource()) {
            tip.push_back(step.at);
        }
    }
    return tip.empty() ? std::pair<SDL_Rect, SDL_Rect>{} : std::pair{tip.front(), tip.back()};
}

// A tooltip is the system's: on a canvas drawn smaller it keeps its full size and its text, below
// the pointer; on a larger one it grows with the canvas, as it always did.
TEST(TooltipSize, NeverSmallerThanOnAFullSizeCanvas) {
    Harness h(DrawingKit::instance().metrics());
    createHero(h, "Ota", "valecnik", "mec2");
    const auto [x, y] = h.pointOf("Hra", "Image7"); // Hrad - Liščí nora
    h.moveAt(x, y);
    h.advance(600);
    ASSERT_TRUE(h.ui().tooltip().has_value());
    sdl::ImageCache images(DrawingKit::instance().fonts(), DrawingKit::instance().assets());
    sdl::StepBuilder builder(DrawingKit::instance().fonts(), images);
    const auto [box1, text1] = tooltipAt(builder, images, h.ui(), 1024, 768);
    for (const auto& [w, h2] : {std::pair{768, 576}, std::pair{512, 384}}) {
        const auto [box, text] = tooltipAt(builder, images, h.ui(), w, h2);
        const double scale = w / 1024.0;
        EXPECT_EQ(box.w, box1.w) << w;
        EXPECT_EQ(box.h, box1.h) << w;
        EXPECT_EQ(text.h, text1.h) << w;
        EXPECT_EQ(box.x, static_cast<int>(std::lround(x * scale))) << w;
        EXPECT_EQ(box.y, static_cast<int>(std::lround(y * scale)) +
                             static_cast<int>(std::lround(21 * scale)))
            << w;
    }
    const auto [box2, text2] = tooltipAt(builder, images, h.ui(), 2048, 1536);
    EXPECT_EQ(box2.w, 2 * box1.w);
    EXPECT_GT(text2.h, text1.h);
}

INSTANTIATE_TEST_SUITE_P(States, StepBuilding, ::testing::ValuesIn(screenStates()),
                         [](const auto& info) { return testNameOf(info.param.name); });

} // namespace
} // namespace velmora::testing
