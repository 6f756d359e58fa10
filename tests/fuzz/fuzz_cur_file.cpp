// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer and icon directory parser, on any bytes.

#include "platform/sdl/files/cur_file.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::sdl;
    const auto bytes = std::as_bytes(std::span(data, size));
    if (const auto h = parseCurHeader(bytes)) {
        if (h->width < 1 || h->width > 256 || h->height < 1 || h->height > 256 || h->hotX < 0 ||
            h->hotX >= h->width || h->hotY < 0 || h->hotY >= h->height) {
            std::abort(); // a hot spot off the image makes SDL refuse the pointer
        }
    }
    checkIconDirectory(bytes, IconType::Cursor);
    checkIconDirectory(bytes, IconType::Icon);
    return 0;
}
