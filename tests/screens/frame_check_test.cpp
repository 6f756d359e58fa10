// SPDX-License-Identifier: GPL-3.0-or-later
// No letter of any text lies on a frame or border line, in every screen state and at the window
// sizes players use. Frame lines come from the masks the asset generator writes and from the
// rectangles and lines the screens draw.

#include "drawing_kit.h"
#include "frame_masks.h"
#include "screen_states.h"
#include "text_ink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <tuple>

namespace velmora::testing {

namespace {

const std::filesystem::path kOutput = VELMORA_SCREEN_OUTPUT;
// A pixel is ink when the letters cover at least half of it.
constexpr std::uint8_t kInk = 128;

// "0_5x", "1x", "1_25x", "2x": fit for file and test names alike.
std::string scaleTag(double scale) {
    char text[16];
    std::snprintf(text, sizeof text, "%gx", scale);
    std::string tag = text;
    std::replace(tag.begin(), tag.end(), '.', '_');
    return tag;
}

using StateAndScale = std::tuple<ScreenState, double>;

// Every screen state at the window sizes players use.
auto everyStateAndScale() {
    return ::testing::Combine(::testing::ValuesIn(screenStates()),
                              ::testing::Values(0.5, 1.0, 1.25, 2.0));
}

std::string stateAndScaleName(const ::testing::TestParamInfo<StateAndScale>& info) {
    return testNameOf(std::get<0>(info.param).name) + "_" + scaleTag(std::get<1>(info.param));
}

// The frame darkened, frame lines in blue, ink in grey, ink on a line in red.
sdl::SurfacePtr overlapPicture(const SDL_Surface& frame, const std::vector<std::uint8_t>& mask,
                               const std::vector<std::uint8_t>& ink) {
    sdl::SurfacePtr out = newPicture(frame.w, frame.h);
    for (int y = 0; y < frame.h; ++y) {
        for (int x = 0; x < frame.w; ++x) {
            const auto i = static_cast<std::size_t>(y * frame.w + x);
            const Uint32 p = pixelAt(frame, x, y);
            Uint32 colour = 0xff000000u | ((p >> 2) & 0x3f3f3fu);
            if (ink[i] >= kInk && mask[i] != kNoLine) {
                colour = 0xffff2020u;
            } else if (ink[i] >= kInk) {
                colour = 0xffa0a0a0u;
            } else if (mask[i] != kNoLine) {
                colour = 0xff3060ffu;
            }
            setPixel(*out, x, y, colour);
        }
    }
    return out;
}

// The generator's masks in the build folder, or $VELMORA_FRAME_MASKS to try others.
std::filesystem::path masksDir() {
    const char* env = std::getenv("VELMORA_FRAME_MASKS");
    return env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                          : std::filesystem::path(VELMORA_FRAME_MASKS);
}

// VELMORA_KEEP_FRAME_PICTURES=1 writes the picture of every state, not only of those that fail.
bool keepingPictures() {
    const char* env = std::getenv("VELMORA_KEEP_FRAME_PICTURES");
    return env != nullptr && std::string(env) == "1";
}

class FrameCheck : public ::testing::TestWithParam<StateAndScale> {};

TEST_P(FrameCheck, NoTextOnAFrameLine) {
    const auto& [state, scale] = GetParam();
    DrawingKit& kit = DrawingKit::instance();
    Harness h(kit.metrics());
    state.reach(h);
    ASSERT_FALSE(HasFailure()) << "the state was not reached";

    OffscreenCanvas canvas(scale);
    const auto ink = textInk(canvas, h.ui());
    FrameMasks masks(masksDir(), kit.assets().root());
    SDL_Surface& frame = canvas.draw(h.ui());
    const auto mask = masks.onCanvas(h.ui(), frame.w, frame.h, scale);

    int inked = 0;
    int onPictureFrames = 0;
    int onShapes = 0;
    for (std::size_t i = 0; i < ink.size(); ++i) {
        if (ink[i] >= kInk) {
            ++inked;
            onPictureFrames += mask[i] == kPictureFrame;
            onShapes += mask[i] == kShapeLine;
        }
    }
    RecordProperty("ink_pixels", inked);
    RecordProperty("masks_used", masks.masksUsed());
    RecordProperty("on_picture_frames", onPictureFrames);
    RecordProperty("on_shapes", onShapes);
    if (onPictureFrames + onShapes > 0 || keepingPictures()) {
        savePicture(*overlapPicture(frame, mask, ink),
                    kOutput / "frame-check" / (state.name + "@" + scaleTag(scale) + ".png"));
    }
    EXPECT_EQ(onPictureFrames, 0) << "ink pixels on frame lines drawn in the pictures";
    EXPECT_EQ(onShapes, 0) << "ink pixels on the screens' rectangles and lines";
}

INSTANTIATE_TEST_SUITE_P(EveryStateAndScale, FrameCheck, everyStateAndScale(), stateAndScaleName);

// How many pixels of two frames of one size differ by more than two levels in some colour: a
// text drawn over the layer may blend a level or two apart from one composed into it.
int pixelsApart(const SDL_Surface& one, const SDL_Surface& other) {
    int differing = 0;
    for (int y = 0; y < one.h; ++y) {
        for (int x = 0; x < one.w; ++x) {
            const Uint32 a = pixelAt(one, x, y);
            const Uint32 b = pixelAt(other, x, y);
            for (int shift : {0, 8, 16}) {
                const int ca = static_cast<int>((a >> shift) & 0xffu);
                const int cb = static_cast<int>((b >> shift) & 0xffu);
                if (std::abs(ca - cb) > 2) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing;
}

// The part of a frame that stays is composed once in memory and what changes is drawn over it on
// the window: a screen must look the same either way. Texts nudged by one colour level change,
// so they and whatever lies over them go onto the window while the rest is composed anew.
class LayerAndWindow : public ::testing::TestWithParam<StateAndScale> {};

TEST_P(LayerAndWindow, DrawTheSameFrame) {
    const auto& [state, scale] = GetParam();
    Harness h(DrawingKit::instance().metrics());
    state.reach(h);
    ASSERT_FALSE(HasFailure()) << "the state was not reached";
    OffscreenCanvas canvas(scale);
    canvas.draw(h.ui());
    const sdl::SurfacePtr composed = canvas.copy();
    for (Screen* s : h.ui().stack()) {
        for (const Control& c : s->controls()) {
            if (c.kind == ControlKind::Label || c.kind == ControlKind::TextBox) {
                s->setColour(c.name, Rgb{static_cast<std::uint8_t>(c.colour.r ^ 1u), c.colour.g,
                                         c.colour.b});
            }
        }
    }
    EXPECT_EQ(pixelsApart(*composed, canvas.draw(h.ui())), 0)
        << "pixels that differ by more than the nudge";
}

INSTANTIATE_TEST_SUITE_P(EveryStateAndScale, LayerAndWindow, everyStateAndScale(),
                         stateAndScaleName);

// The journey's pictures change while its screen shows, so each is drawn over the layer, in the
// texture the one before it left. Every frame is still the one a fresh draw of it gives.
TEST(Journey, EachPictureOverTheLayerIsTheOneAFreshDrawShows) {
    const auto& states = screenStates();
    const auto start = std::find_if(states.begin(), states.end(),
                                    [](const ScreenState& s) { return s.name == "cesta-1"; });
    ASSERT_NE(start, states.end());
    for (double scale : {1.0, 1.25}) {
        SCOPED_TRACE(scaleTag(scale));
        Harness h(DrawingKit::instance().metrics());
        start->reach(h);
        OffscreenCanvas running(scale);
        running.draw(h.ui());
        sdl::SurfacePtr last = running.copy();
        for (int picture = 2; picture <= 5; ++picture) {
            SCOPED_TRACE("picture " + std::to_string(picture));
            h.advance(800);
            const SDL_Surface& frame = running.draw(h.ui());
            ASSERT_GT(pixelsApart(frame, *last), 0) << "the journey did not move on";
            OffscreenCanvas fresh(scale);
            EXPECT_EQ(pixelsApart(frame, fresh.draw(h.ui())), 0);
            last = running.copy();
        }
    }
}

// The first frame is made on another thread while the window's renderer is set up, then shown.
// Shown, it is the frame a plain draw gives; made for a window that has since changed size, or for
// a game that has since moved on, it is made again instead of shown.
class PreparedFrame : public ::testing::TestWithParam<ScreenState> {};

TEST_P(PreparedFrame, ShowsWhatAPlainDrawShows) {
    constexpr double kScale = 1.25;
    const int w = static_cast<int>(std::lround(kCanvasWidth * kScale));
    const int h = static_cast<int>(std::lround(kCanvasHeight * kScale));
    struct Case {
        const char* name;
        int preparedW;
        int preparedH;
        bool gameMovesOn;
    };
    const Case cases[] = {
        {"made on another thread", w, h, false},
        {"made for a smaller window", w / 2, h / 2, false},
        {"made before the game moved on", w, h, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness harness(DrawingKit::instance().metrics());
        GetParam().reach(harness);
        ASSERT_FALSE(HasFailure()) << "the state was not reached";
        OffscreenCanvas ahead(kScale);
        std::thread([&] { ahead.prepare(harness.ui(), c.preparedW, c.preparedH); }).join();
        if (c.gameMovesOn) {
            const auto before = harness.ui().revision();
            for (Screen* s : harness.ui().stack()) {
                for (const Control& control : s->controls()) {
                    if (control.kind == ControlKind::Label) {
                        s->setColour(control.name, Rgb{1, 2, 3});
                    }
                }
            }
            if (harness.ui().revision() == before) {
                continue; // no label to change
            }
        }
        OffscreenCanvas plain(kScale);
        EXPECT_EQ(pixelsApart(ahead.draw(harness.ui()), plain.draw(harness.ui())), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, PreparedFrame, ::testing::ValuesIn(screenStates()),
                         [](const ::testing::TestParamInfo<ScreenState>& info) {
                             return testNameOf(info.param.name);
                         });

} // namespace
} // namespace velmora::testing
