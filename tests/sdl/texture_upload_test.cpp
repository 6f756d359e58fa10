// SPDX-License-Identifier: GPL-3.0-or-later
// An opaque picture copied into its texture a band of rows at a time shows exactly what SDL's own
// conversion of the whole picture shows, whatever its format and however its rows fall into bands.

#include "platform/sdl/render/texture_upload.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace velmora::sdl {
namespace {

// One picture to upload: its name in test output, the pixel format of the source and its size in
// pixels.
struct Shape {
    const char* what;
    Uint32 format;
    int w;
    int h;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is reported by its
// description and not as raw bytes.
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.what;
}

// A picture whose every pixel differs from its neighbours.
SurfacePtr pattern(const Shape& s) {
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, s.format));
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            // Filling a one-pixel rectangle lets SDL store the value, so the same loop serves 16,
            // 24 and 32 bit formats. The casts wrap at 256: at x 40, y 0 the red value 280 becomes
            // 24.
            const SDL_Rect at{x, y, 1, 1};
            SDL_FillRect(picture.get(), &at,
                         SDL_MapRGB(picture->format, static_cast<Uint8>(x * 7 + y),
                                    static_cast<Uint8>(y * 13 + x / 3), static_cast<Uint8>(x ^ y)));
        }
    }
    return picture;
}

class BandUpload : public ::testing::TestWithParam<Shape> {};

// Two textures of the same picture, one made by SDL in a single call and one filled in bands, are
// drawn through the same renderer and the resulting bytes compared.
TEST_P(BandUpload, ShowsWhatSdlsOwnConversionShows) {
    const Shape& s = GetParam();
    // The renderer draws straight into this surface, so the surface is declared first and
    // destroyed last. The textures, declared later still, go before the renderer they belong to.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, s.w, s.h, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    SurfacePtr picture = pattern(s);
    // The band upload is only meant for pictures that pass this check, so each shape has to
    // qualify before it is compared.
    ASSERT_TRUE(isPlainOpaque(*picture));

    const auto draw = [&](SDL_Texture* texture) {
        // Clearing to a colour of its own wipes the previous drawing, so a band that was never
        // uploaded cannot pass on pixels left from the reference.
        SDL_SetRenderDrawColor(renderer.get(), 1, 2, 3, 255);
        SDL_RenderClear(renderer.get());
        SDL_RenderCopy(renderer.get(), texture, nullptr, nullptr);
        // SDL may queue drawing commands, so they are flushed before the surface's memory is read
        // directly.
        SDL_RenderFlush(renderer.get());
        const auto* p = static_cast<const Uint8*>(target->pixels);
        std::vector<Uint8> bytes;
        for (int y = 0; y < s.h; ++y) {
            // Rows can be padded, so each starts at a multiple of the pitch but only its w * 4
            // bytes of pixels are kept: 1324 for the 331 pixel picture. Padding would make equal
            // pictures compare unequal.
            bytes.insert(bytes.end(), p + static_cast<std::ptrdiff_t>(y) * target->pitch,
                         p + static_cast<std::ptrdiff_t>(y) * target->pitch + s.w * 4);
        }
        return bytes;
    };
    TexturePtr own(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
    ASSERT_TRUE(own) << SDL_GetError();
    // The bytes are a copy, because the next draw overwrites the target.
    const std::vector<Uint8> expected = draw(own.get());

    TexturePtr banded = makeOpaqueTexture(renderer.get(), s.w, s.h);
    ASSERT_TRUE(banded) << SDL_GetError();
    ASSERT_TRUE(uploadInBands(banded.get(), *picture)) << SDL_GetError();
    EXPECT_EQ(draw(banded.get()), expected);

    // Taken over from another picture of its size, the texture shows only the new one.
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGB(picture->format, 200, 100, 50));
    // The picture was repainted in place, so the earlier reference no longer applies and a new one
    // is made from it. The banded texture is kept, to show that no old row survives.
    TexturePtr plain(SDL_CreateTextureFromSurface(renderer.get(), picture.get()));
    ASSERT_TRUE(uploadInBands(banded.get(), *picture)) << SDL_GetError();
    EXPECT_EQ(draw(banded.get()), draw(plain.get()));
}

// The sizes vary how rows fall into bands: several odd heights, a single pixel, and a row of 20000
// pixels, which is 60000 bytes at three bytes each.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BandUpload,
    ::testing::Values(Shape{"a decoded JPEG", SDL_PIXELFORMAT_RGB24, 331, 97},
                      Shape{"blue first", SDL_PIXELFORMAT_BGR24, 64, 70},
                      Shape{"already the texture's format", SDL_PIXELFORMAT_RGB888, 50, 41},
                      Shape{"16 bits", SDL_PIXELFORMAT_RGB565, 33, 9},
                      Shape{"one pixel", SDL_PIXELFORMAT_RGB24, 1, 1},
                      Shape{"a row wider than a band", SDL_PIXELFORMAT_RGB24, 20000, 3}));

// An alpha channel, a palette or a colour key each rule a picture out. The keyed and the plain
// picture share size and format, so the key alone makes the difference between them.
TEST(BandUpload, OnlyPlainOpaquePicturesQualify) {
    SurfacePtr withAlpha(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr indexed(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 8, SDL_PIXELFORMAT_INDEX8));
    SurfacePtr keyed(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
    SDL_SetColorKey(keyed.get(), SDL_TRUE, SDL_MapRGB(keyed->format, 255, 0, 255));
    SurfacePtr plain(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
    EXPECT_FALSE(isPlainOpaque(*withAlpha));
    EXPECT_FALSE(isPlainOpaque(*indexed));
    EXPECT_FALSE(isPlainOpaque(*keyed));
    EXPECT_TRUE(isPlainOpaque(*plain));
}

} // namespace
} // namespace velmora::sdl
