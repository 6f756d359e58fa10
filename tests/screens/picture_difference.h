// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How far a drawn screen is from its reference picture. References are stored lossy, so a
// difference is judged twice: how many pixels changed clearly anywhere, and how much the worst
// small block changed, so that a short local change (one word, one swapped picture) fails as
// surely as a large one.

#include <SDL.h>

#include "platform/sdl/handles.h"

namespace velmora::testing {

struct PictureDifference {
    bool sameSize = true;
    int changedPixels = 0;  // pixels whose brightness changed by more than kPixelThreshold
    int worstBlockMean = 0; // mean brightness change over the worst block, 0-255, times 10
    int worstBlockX = 0, worstBlockY = 0;

    static constexpr int kPixelThreshold = 64;
    static constexpr int kBlock = 16;
    // Measured between fresh frames and their JPEG references at quality 85, over every state:
    // no pixel changed by more than the threshold and no block by more than 5.1 on average. One
    // letter changed in a 12 pt caption ("Útoku" to "Útoky") changes 23 pixels and one block by
    // 13.5; a swapped 194x306 picture changes thousands.
    static constexpr int kMostChangedPixels = 10;
    static constexpr int kMostBlockMean = 90; // 9.0

    bool withinTolerance() const {
        return sameSize && changedPixels <= kMostChangedPixels && worstBlockMean <= kMostBlockMean;
    }
};

PictureDifference compare(const SDL_Surface& expected, const SDL_Surface& actual);

// A picture of the difference: the expected picture darkened, changed pixels in red by how much
// they changed, the worst block outlined in yellow.
sdl::SurfacePtr differencePicture(const SDL_Surface& expected, const SDL_Surface& actual,
                                  const PictureDifference& d);

} // namespace velmora::testing
