// SPDX-License-Identifier: GPL-3.0-or-later
// Compares a picture with a screen reference by the screen pictures' own measure, for checks
// that take their pictures elsewhere (the web build's screenshots).
//
//   velmora-picture-compare REFERENCE ACTUAL [MOST-CHANGED-PIXELS MOST-BLOCK-MEAN]
//
// The limits default to the screen pictures' own; pictures drawn elsewhere (the browser's, whose
// text is laid out without HarfBuzz) are given wider ones by their checks. MOST-BLOCK-MEAN is in
// tenths, as the measure prints it.
// Prints the measure; exits 0 within tolerance, 1 outside it, 2 when a picture cannot be read.

#include "drawing_kit.h"
#include "picture_difference.h"

#include <cstdio>
#include <cstdlib>

using namespace velmora::testing;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmora-picture-compare REFERENCE ACTUAL [MOST-CHANGED-PIXELS "
                             "MOST-BLOCK-MEAN]\n");
        return 2;
    }
    const auto expected = loadPicture(argv[1]);
    const auto actual = loadPicture(argv[2]);
    if (!expected || !actual) {
        std::fprintf(stderr, "cannot read %s\n", !expected ? argv[1] : argv[2]);
        return 2;
    }
    const int mostChanged = argc > 3 ? std::atoi(argv[3]) : PictureDifference::kMostChangedPixels;
    const int mostBlockMean = argc > 4 ? std::atoi(argv[4]) : PictureDifference::kMostBlockMean;
    const PictureDifference d = compare(*expected, *actual);
    const bool ok =
        d.sameSize && d.changedPixels <= mostChanged && d.worstBlockMean <= mostBlockMean;
    std::printf("%s: %d pixels changed clearly, worst block %d.%d at %d,%d%s\n", argv[2],
                d.changedPixels, d.worstBlockMean / 10, d.worstBlockMean % 10, d.worstBlockX,
                d.worstBlockY, d.sameSize ? "" : ", different size");
    return ok ? 0 : 1;
}
