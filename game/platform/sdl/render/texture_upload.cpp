// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/texture_upload.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velmora::sdl {

// Moves an opaque surface into a static texture through one small, reused conversion buffer. The
// surface must pass isPlainOpaque and the texture come from makeOpaqueTexture, or be an older one
// isOpaqueTextureOf accepts, before uploadInBands fills it, as that checks neither.
bool isPlainOpaque(SDL_Surface& pixels) {
    const SDL_PixelFormat& f = *pixels.format;
    // Surfaces that need locking are refused because uploadInBands reads the pixels without a
    // lock.
    return f.Amask == 0 && f.palette == nullptr && !SDL_ISPIXELFORMAT_FOURCC(f.format) &&
           !SDL_MUSTLOCK(&pixels) && SDL_HasColorKey(&pixels) == SDL_FALSE;
}

TexturePtr makeOpaqueTexture(SDL_Renderer* renderer, int w, int h) {
    TexturePtr texture(
        SDL_CreateTexture(renderer, kOpaqueTextureFormat, SDL_TEXTUREACCESS_STATIC, w, h));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    }
    return texture;
}

bool isOpaqueTextureOf(SDL_Texture* texture, int w, int h) {
    Uint32 format = 0;
    int textureW = 0;
    int textureH = 0;
    return SDL_QueryTexture(texture, &format, nullptr, &textureW, &textureH) == 0 &&
           format == kOpaqueTextureFormat && textureW == w && textureH == h;
}

bool uploadInBands(SDL_Texture* texture, const SDL_Surface& pixels) {
    constexpr int kBandBytes = 64 * 1024;
    const int rowBytes = pixels.w * 4;
    // Must come before the division by rowBytes, which is zero for an empty width.
    if (pixels.w <= 0 || pixels.h <= 0) {
        return false;
    }
    // At 1024 pixels wide a row takes 4096 bytes, so a band holds 16 rows; a row over 64 KB still
    // goes alone.
    const int rows = std::max(1, std::min(pixels.h, kBandBytes / rowBytes));
    std::vector<std::uint8_t> band(static_cast<std::size_t>(rowBytes) * rows);
    const auto* source = static_cast<const std::uint8_t*>(pixels.pixels);
    for (int y = 0; y < pixels.h; y += rows) {
        const int n = std::min(rows, pixels.h - y);
        const SDL_Rect at{0, y, pixels.w, n};
        if (SDL_ConvertPixels(pixels.w, n, pixels.format->format,
                              source + static_cast<std::ptrdiff_t>(y) * pixels.pitch, pixels.pitch,
                              kOpaqueTextureFormat, band.data(), rowBytes) != 0 ||
            SDL_UpdateTexture(texture, &at, band.data(), rowBytes) != 0) {
            // Bands already copied stay, so a failed texture may be partly filled.
            return false;
        }
    }
    return true;
}

} // namespace velmora::sdl
