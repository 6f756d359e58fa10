// SPDX-License-Identifier: GPL-3.0-or-later
// The loader's checks in front of the real decoders: whatever the bytes, a picture, pointer or
// icon either comes out at a size within its limit or is refused, and never costs more memory
// than that size allows.

#include "platform/sdl/files/image_loader.h"
#include "platform/sdl/files/wave_check.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::sdl;
    static const bool ready = [] {
        SDL_Init(0);
        IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
        return true;
    }();
    (void)ready;
    const auto bytes = std::as_bytes(std::span(data, size));
    const LoadedImage picture = decodePicture(bytes);
    if (picture.surface &&
        (picture.surface->w > kMaxPictureSide || picture.surface->h > kMaxPictureSide)) {
        std::abort();
    }
    for (const IconType type : {IconType::Cursor, IconType::Icon}) {
        const LoadedImage icon = decodeIcon(bytes, type);
        if (icon.surface && (icon.surface->w > kMaxIconSide || icon.surface->h > kMaxIconSide)) {
            std::abort();
        }
    }
    readWaveHeader(bytes);
    return 0;
}
