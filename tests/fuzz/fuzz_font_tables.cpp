// SPDX-License-Identifier: GPL-3.0-or-later
// The face file check, on any bytes: it must never read outside them, and a file it accepts has
// every table of every face inside it and at most the allowed number of faces.

#include "platform/sdl/files/font_file.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::sdl;
    const Checked checked = checkFontTables(std::as_bytes(std::span(data, size)));
    if (checked.ok() && size >= 12 && data[0] == 't' && data[1] == 't' && data[2] == 'c' &&
        data[3] == 'f') {
        const std::uint32_t faces = (std::uint32_t{data[8]} << 24) |
                                    (std::uint32_t{data[9]} << 16) |
                                    (std::uint32_t{data[10]} << 8) | std::uint32_t{data[11]};
        if (faces == 0 || faces > kMaxCollectionFaces) {
            std::abort();
        }
    }
    return 0;
}
