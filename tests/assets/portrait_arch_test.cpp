// SPDX-License-Identifier: GPL-3.0-or-later
// The speakers' and the classes' portraits stay inside their arched windows. Beyond the arch's
// gilt moulding a portrait is only its leather surround, every pixel a lighter or darker shade of
// the leather in its top-left corner; a coat, a feather, a crown or a hat that spills over the
// frame breaks that. The moulding itself runs unbroken: nothing dark lies across its middle.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The window's edges, as the pictures are drawn: 14 px in from each side, a half circle on top.
constexpr double kInset = 14;
// The moulding and its dark outer line reach 7.5 px beyond the window; past 9 px only leather.
constexpr double kMouldingReach = 9;
// The gilt band is 5 px wide, centred 3 px beyond the window; its middle pixel is never darker
// than this (bare, it is about 115; under a silhouette, about 20).
constexpr double kMouldingMiddle = 3;
constexpr double kGiltLuma = 80;
// Measured on the shipped portraits: JPEG ringing off the moulding moves a leather pixel by
// at most 17 levels from its shade of the corner's leather; spilled clothes move it by 45 and
// more.
constexpr double kLeatherTolerance = 24;

// How far the pixel's centre lies outside the arched window (0 inside it).
double outsideArch(int x, int y, int w, int h) {
    const double px = x + 0.5;
    const double py = y + 0.5;
    const double dx = std::max({kInset - px, px - (w - kInset), 0.0});
    const double dy = std::max({kInset - py, py - (h - kInset), 0.0});
    // The bottom corners are square (the moulding is stroked with mitred joins).
    double d = std::max(dx, dy);
    const double radius = (w - 2 * kInset) / 2;
    const double cy = kInset + radius;
    if (py < cy) {
        d = std::max(d, std::hypot(px - w / 2.0, py - cy) - radius);
    }
    return d;
}

using Rgb = std::array<double, 3>;

double luma(const Rgb& c) {
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
}

Surface loadRgb(const char* name) {
    const std::string path = std::string(VELMORA_ASSET_DIR) + "/" + name;
    const Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
}

Rgb pixel(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s.pixels) + y * s.pitch + x * 3;
    return Rgb{double(p[0]), double(p[1]), double(p[2])};
}

class PortraitArch : public ::testing::TestWithParam<const char*> {};

TEST_P(PortraitArch, NothingOfThePortraitLiesOutsideItsArch) {
    const Surface rgb = loadRgb(GetParam());
    ASSERT_TRUE(rgb) << IMG_GetError();
    const int w = rgb->w;
    const int h = rgb->h;
    auto at = [&](int x, int y) { return pixel(*rgb, x, y); };

    Rgb leather{0, 0, 0};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            for (int c = 0; c < 3; ++c) {
                leather[c] += at(x, y)[c] / 64.0;
            }
        }
    }

    int strays = 0;
    std::string first;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (outsideArch(x, y, w, h) <= kMouldingReach) {
                continue;
            }
            const Rgb p = at(x, y);
            const double shade = luma(p) / luma(leather);
            double off = 0;
            for (int c = 0; c < 3; ++c) {
                off = std::max(off, std::abs(p[c] - shade * leather[c]));
            }
            if (shade < 0.3 || shade > 1.6 || off > kLeatherTolerance) {
                if (strays++ == 0) {
                    first = std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
    }
    EXPECT_EQ(strays, 0) << "pixels drawn outside the arch, the first at " << first;
}

TEST_P(PortraitArch, TheMouldingRunsUnbroken) {
    const Surface rgb = loadRgb(GetParam());
    ASSERT_TRUE(rgb) << IMG_GetError();
    int covered = 0;
    std::string first;
    for (int y = 0; y < rgb->h; ++y) {
        for (int x = 0; x < rgb->w; ++x) {
            if (std::abs(outsideArch(x, y, rgb->w, rgb->h) - kMouldingMiddle) > 0.5) {
                continue;
            }
            if (luma(pixel(*rgb, x, y)) < kGiltLuma && covered++ == 0) {
                first = std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    EXPECT_EQ(covered, 0) << "dark pixels across the moulding, the first at " << first;
}

std::string pictureName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    name = name.substr(name.find('/') + 1);
    return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Speakers, PortraitArch,
                         ::testing::Values("info/mlad1.jpg", "info/mlad2.jpg", "info/mlad3.jpg",
                                           "info/mlad4.jpg", "info/mlad5.jpg", "info/star1.jpg",
                                           "info/star2.jpg", "info/kral.jpg"),
                         pictureName);
INSTANTIATE_TEST_SUITE_P(Classes, PortraitArch,
                         ::testing::Values("Menu/picvalecnik.jpg", "Menu/pickouzelnik.jpg",
                                           "Menu/picobchodnik.jpg"),
                         pictureName);

} // namespace
