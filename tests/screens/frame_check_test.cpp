// No letter of any text lies on a frame or border line, in every screen state and at the window
// sizes players use. Frame lines come from the masks the asset generator writes and from the
// rectangles and lines the screens draw.

#include "drawing_kit.h"
#include "frame_masks.h"
#include "screen_states.h"
#include "text_ink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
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
    const SDL_Surface& overdrawn = canvas.draw(h.ui());
    int differing = 0;
    for (int y = 0; y < overdrawn.h; ++y) {
        for (int x = 0; x < overdrawn.w; ++x) {
            const Uint32 a = pixelAt(*composed, x, y);
            const Uint32 b = pixelAt(overdrawn, x, y);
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
    EXPECT_EQ(differing, 0) << "pixels that differ by more than the nudge";
}

INSTANTIATE_TEST_SUITE_P(EveryStateAndScale, LayerAndWindow, everyStateAndScale(),
                         stateAndScaleName);

} // namespace
} // namespace velmora::testing
