// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PNG's image data is a zlib stream that a decoder inflates in full, however far it goes past
// what the picture needs: a few megabytes of file can stand for gigabytes of zeros. It is inflated
// here first, in small steps into a buffer that is dropped, and refused as soon as it runs past
// the size its header allows.

#include "platform/sdl/files/checked.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmora::sdl {

// The bytes the image data inflates to for a picture of this header: one filter byte and the
// packed pixels per row, for each of the seven passes of an interlaced picture. 0 when the
// colour type and bit depth form no PNG format.
std::uint64_t pngInflatedSize(std::uint32_t width, std::uint32_t height, int bitDepth,
                              int colourType, bool interlaced);

// Walks a PNG's chunks and inflates its IDAT data. Fails when it inflates beyond
// pngInflatedSize, when image data follows the end of its stream, or when the header describes no
// PNG format; a stream that ends early or is damaged is left to the decoder, which draws what it
// can.
Checked checkPngInflation(std::span<const std::byte> png);

} // namespace velmora::sdl
