// SPDX-License-Identifier: GPL-3.0-or-later
// The picture header reader, on any bytes: it must never accept a size beyond the limit.

#include "platform/sdl/files/image_limits.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::sdl;
    const auto h = readImageHeader(std::as_bytes(std::span(data, size)));
    if (h.ok() &&
        (h.width < 1 || h.height < 1 || h.width > kMaxPictureSide || h.height > kMaxPictureSide)) {
        std::abort();
    }
    return 0;
}
