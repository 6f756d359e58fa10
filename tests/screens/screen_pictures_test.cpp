// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen state a player meets, drawn by the game's own renderer and compared with its
// reference picture. With VELMORA_REFRESH_REFERENCES=1 the pictures are written as the new
// references instead (tests/screens/refresh-references).

#include "drawing_kit.h"
#include "picture_difference.h"
#include "screen_states.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace velmora::testing {

namespace {

// Runs one test per entry of screenStates(): the state's reach function drives a fresh Harness,
// OffscreenCanvas draws its Ui, and the frame is either saved as the new reference or passed to
// compare with the stored one. A frame out of tolerance leaves its picture in kFailures before the
// expectations report it.
const std::filesystem::path kReferences = VELMORA_SCREEN_REFERENCES;
const std::filesystem::path kFailures = VELMORA_SCREEN_OUTPUT;
// Quality 85 keeps every reference near 100 kB and the letters' edges clear enough to compare.
constexpr int kJpegQuality = 85;

bool refreshing() {
    const char* env = std::getenv("VELMORA_REFRESH_REFERENCES");
    // Only the exact value 1 switches to writing; unset, 0 or true all compare.
    return env != nullptr && std::string(env) == "1";
}

class ScreenPictures : public ::testing::TestWithParam<ScreenState> {};

TEST_P(ScreenPictures, LooksAsItsReference) {
    const ScreenState& state = GetParam();
    Harness h(DrawingKit::instance().metrics());
    state.reach(h);
    // A fatal assertion inside reach only leaves the function it stands in, so the test has to
    // stop here itself; otherwise a wrong screen could be saved as a reference.
    ASSERT_FALSE(HasFailure()) << "the state was not reached";
    OffscreenCanvas canvas;
    SDL_Surface& frame = canvas.draw(h.ui());

    const auto reference = kReferences / (state.name + ".jpg");
    if (refreshing()) {
        savePicture(frame, reference, kJpegQuality);
        return;
    }
    const auto expected = loadPicture(reference);
    ASSERT_TRUE(expected) << "no reference picture " << reference
                          << "; tests/screens/refresh-references writes it";
    const PictureDifference d = compare(*expected, frame);
    const auto actualFile = kFailures / (state.name + "-actual.png");
    const auto differenceFile = kFailures / (state.name + "-difference.png");
    // Pictures from an earlier run go first, so a state that passes now leaves none behind;
    // removing a file that does not exist is no error.
    std::filesystem::remove(actualFile);
    std::filesystem::remove(differenceFile);
    if (!d.withinTolerance()) {
        savePicture(frame, actualFile);
        // The worst block is known only for equal sizes.
        if (d.sameSize) {
            savePicture(*differencePicture(*expected, frame, d), differenceFile);
        }
    }
    // These checks do not stop the test, so one run reports every limit exceeded and still records
    // the properties below.
    EXPECT_TRUE(d.sameSize) << "the picture is " << frame.w << "x" << frame.h << ", its reference "
                            << expected->w << "x" << expected->h;
    EXPECT_LE(d.changedPixels, PictureDifference::kMostChangedPixels)
        << "pixels changed clearly; see " << kFailures.string();
    EXPECT_LE(d.worstBlockMean, PictureDifference::kMostBlockMean)
        << "the block at " << d.worstBlockX << "," << d.worstBlockY << " changed; see "
        << kFailures.string();
    RecordProperty("changed_pixels", d.changedPixels);
    RecordProperty("worst_block_mean_x10", d.worstBlockMean);
}

// GoogleTest names take no hyphens, which the state names contain, hence testNameOf.
INSTANTIATE_TEST_SUITE_P(EveryState, ScreenPictures, ::testing::ValuesIn(screenStates()),
                         [](const auto& info) { return testNameOf(info.param.name); });

} // namespace
} // namespace velmora::testing
