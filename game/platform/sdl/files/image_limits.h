// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a picture file says about itself, read from its header before any pixel is decoded: a
// decoder trusts the size it finds there and allocates for it.

#include "platform/sdl/files/checked.h"

#include <cstddef>
#include <span>

namespace velmora::sdl {

// The largest picture decoded: four times the canvas each way.
inline constexpr int kMaxPictureSide = 4096;

enum class ImageFormat { Unknown, Jpeg, Gif, Png };

// ok() when the header can be trusted.
struct ImageHeader : Checked {
    ImageFormat format = ImageFormat::Unknown;
    int width = 0;
    int height = 0;
    bool complete = false; // the file runs to its format's end marker
};

// Reads the size of a JPEG (its frame header), GIF (the logical screen and every frame) or PNG
// (IHDR), refuses sizes above maxSide, and notes whether the file is cut short.
ImageHeader readImageHeader(std::span<const std::byte> bytes, int maxSide = kMaxPictureSide);

} // namespace velmora::sdl
