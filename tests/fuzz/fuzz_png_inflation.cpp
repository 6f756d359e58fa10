// SPDX-License-Identifier: GPL-3.0-or-later
// The PNG inflation bound, on any bytes: it inflates in bounded steps and must never accept image
// data that inflates beyond what the header's size needs.

#include "platform/sdl/files/png_inflation.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

std::uint32_t be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Every IDAT body in order up to IEND, as the decoder would join them.
std::vector<std::uint8_t> imageData(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out;
    std::size_t at = 8;
    while (at + 12 <= size) {
        const std::uint64_t length = be32(data + at);
        if (length > size - at - 12 || std::equal(data + at + 4, data + at + 8, "IEND")) {
            break;
        }
        if (std::equal(data + at + 4, data + at + 8, "IDAT")) {
            out.insert(out.end(), data + at + 8, data + at + 8 + length);
        }
        at += 12 + static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::sdl;
    const Checked checked = checkPngInflation(std::as_bytes(std::span(data, size)));
    if (!checked.ok() || size < 29) {
        return 0;
    }
    // Accepted: inflating the whole stream at once gives no more than the header allows.
    const std::uint64_t allowed =
        pngInflatedSize(be32(data + 16), be32(data + 20), data[24], data[25], data[28] == 1);
    const std::vector<std::uint8_t> stream = imageData(data, size);
    std::vector<std::uint8_t> out(
        static_cast<std::size_t>(std::min<std::uint64_t>(allowed, 1u << 20)) + 1);
    uLongf produced = static_cast<uLongf>(out.size());
    uLong consumed = static_cast<uLong>(stream.size());
    const int status = uncompress2(out.data(), &produced, stream.data(), &consumed);
    if (allowed < out.size() && produced > allowed) {
        std::abort();
    }
    (void)status; // a damaged stream is the decoder's to refuse; what it made still counts
    return 0;
}
