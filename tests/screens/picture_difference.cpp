// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_difference.h"

#include "drawing_kit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velmora::testing {

namespace {

// JPEG keeps brightness at full resolution but colour at half, which smears the colour of every
// letter's edge: compare brightness, which is where letters and pictures show.
int luma(Uint32 p) {
    // The weights add up to 256, so the shift brings the sum back to 0-255: white gives 255 * 256
    // >> 8 = 255. The top byte plays no part.
    return static_cast<int>((77 * ((p >> 16) & 0xff) + 150 * ((p >> 8) & 0xff) + 29 * (p & 0xff)) >>
                            8);
}

int brightnessDifference(Uint32 a, Uint32 b) {
    return std::abs(luma(a) - luma(b));
}

} // namespace

PictureDifference compare(const SDL_Surface& expected, const SDL_Surface& actual) {
    PictureDifference d;
    if (expected.w != actual.w || expected.h != actual.h) {
        // The counts stay 0 here, so sameSize must be read before they mean anything.
        d.sameSize = false;
        return d;
    }
    const int k = PictureDifference::kBlock;
    // Rounded up so that a partial block at the edge is counted: a width of 1000 gives 63 blocks,
    // the last one 8 pixels wide.
    const int blocksX = (expected.w + k - 1) / k;
    const int blocksY = (expected.h + k - 1) / k;
    std::vector<long> blockSums(static_cast<std::size_t>(blocksX * blocksY), 0);
    for (int y = 0; y < expected.h; ++y) {
        for (int x = 0; x < expected.w; ++x) {
            const int diff = brightnessDifference(pixelAt(expected, x, y), pixelAt(actual, x, y));
            if (diff > PictureDifference::kPixelThreshold) {
                ++d.changedPixels;
            }
            // Differences under the pixel threshold are summed as well, so a faint change over a
            // whole block still shows in its mean.
            blockSums[static_cast<std::size_t>((y / k) * blocksX + x / k)] += diff;
        }
    }
    for (int by = 0; by < blocksY; ++by) {
        for (int bx = 0; bx < blocksX; ++bx) {
            const int w = std::min(k, expected.w - bx * k);
            const int h = std::min(k, expected.h - by * k);
            const long sum = blockSums[static_cast<std::size_t>(by * blocksX + bx)];
            // Divided by the pixels the block really has, so edge blocks are not diluted.
            // Multiplying by 10 first keeps one decimal: a sum of 2304 over 256 pixels gives 90,
            // meaning 9.0.
            const int mean = static_cast<int>(sum * 10 / (w * h));
            // On a tie the first block in reading order stays; equal pictures leave the position
            // at 0,0.
            if (mean > d.worstBlockMean) {
                d.worstBlockMean = mean;
                d.worstBlockX = bx * k;
                d.worstBlockY = by * k;
            }
        }
    }
    return d;
}

sdl::SurfacePtr differencePicture(const SDL_Surface& expected, const SDL_Surface& actual,
                                  const PictureDifference& d) {
    const int w = std::min(expected.w, actual.w);
    const int h = std::min(expected.h, actual.h);
    sdl::SurfacePtr out = newPicture(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Uint32 e = pixelAt(expected, x, y);
            const int diff = brightnessDifference(e, pixelAt(actual, x, y));
            // A quarter of the average brightness, at most 63, which leaves room for the red to
            // stand out.
            const int grey =
                static_cast<int>((((e >> 16) & 0xff) + ((e >> 8) & 0xff) + (e & 0xff)) / 3 / 4);
            // A difference of 10 on grey 63 gives red 103; from 64 upwards red is full at any
            // grey.
            const auto red = static_cast<Uint32>(std::min(255, grey + diff * 4));
            const auto dark = static_cast<Uint32>(grey);
            setPixel(*out, x, y, 0xff000000u | (red << 16) | (dark << 8) | dark);
        }
    }
    const int k = PictureDifference::kBlock;
    for (int i = 0; i < k; ++i) {
        for (auto [x, y] : {std::pair{d.worstBlockX + i, d.worstBlockY},
                            std::pair{d.worstBlockX + i, d.worstBlockY + k - 1},
                            std::pair{d.worstBlockX, d.worstBlockY + i},
                            std::pair{d.worstBlockX + k - 1, d.worstBlockY + i}}) {
            // A worst block at the right or bottom edge can reach past the picture, so its outline
            // is cut there.
            if (x < w && y < h) {
                setPixel(*out, x, y, 0xffffff00u);
            }
        }
    }
    return out;
}

} // namespace velmora::testing
