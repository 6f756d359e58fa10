#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace velmora::sdl {

// What the header of a Windows .cur file says about its first image.
struct CurHeader {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
};

// Reads the hot spot and size of the first image; nullopt when the bytes are no cursor file.
// The image itself is left to SDL_image, which ignores the hot spot.
std::optional<CurHeader> parseCurHeader(std::span<const std::byte> bytes);

} // namespace velmora::sdl
