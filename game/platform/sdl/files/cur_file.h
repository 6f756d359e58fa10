// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sdl/files/checked.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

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

enum class IconType { Icon = 1, Cursor = 2 };

// The largest pointer or icon image the format can describe.
inline constexpr int kMaxIconSide = 256;

// Checks every image of an .ico or .cur file before a decoder sees it: each lies inside the file,
// and the size in its own header (bitmap or PNG) is the one its directory entry gives, at most
// 256x256. ok() when the file can be decoded safely.
Checked checkIconDirectory(std::span<const std::byte> bytes, IconType type);

} // namespace velmora::sdl
