// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PNG file as the checks read it: the signature, the header chunk that must come first, and
// the chunks in file order.

#include "platform/sdl/files/byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace velmora::sdl {

inline constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int interlace = 0;
};

// The IHDR chunk after the signature (which is not looked at); nullopt when the file ends before
// it or another chunk comes first.
inline std::optional<PngHeader> readPngHeader(std::span<const std::byte> png) {
    constexpr std::size_t kHeaderChunk = kPngSignature.size() + 8;
    if (png.size() < kHeaderChunk + 13 || !matchesAt(png, kPngSignature.size() + 4, "IHDR")) {
        return std::nullopt;
    }
    ByteReader ihdr(png, kHeaderChunk);
    PngHeader h;
    h.width = ihdr.be32();
    h.height = ihdr.be32();
    h.bitDepth = ihdr.u8();
    h.colourType = ihdr.u8();
    ihdr.skip(2); // compression and filter method
    h.interlace = ihdr.u8();
    return h;
}

struct PngChunk {
    std::span<const std::byte> typeAndData; // what its checksum covers
    std::uint32_t checksum = 0;             // as stored after the data

    bool is(std::string_view type) const { return matchesAt(typeAndData, 0, type); }
    std::span<const std::byte> data() const { return typeAndData.subspan(4); }
};

// The chunks after the signature in file order, as long as each lies whole inside the file.
class PngChunks {
  public:
    explicit PngChunks(std::span<const std::byte> png) : png_(png) {}

    // The next chunk; nullopt, from then on, at one that runs past the end of the file.
    std::optional<PngChunk> next() {
        constexpr std::size_t kFrame = 12; // length, type and checksum
        if (at_ + kFrame > png_.size()) {
            return std::nullopt;
        }
        const std::uint64_t length = ByteReader(png_, at_).be32();
        if (length > png_.size() - at_ - kFrame) {
            return std::nullopt;
        }
        const auto size = static_cast<std::size_t>(length);
        PngChunk chunk{png_.subspan(at_ + 4, size + 4), ByteReader(png_, at_ + 8 + size).be32()};
        at_ += kFrame + size;
        return chunk;
    }

  private:
    std::span<const std::byte> png_;
    std::size_t at_ = kPngSignature.size();
};

} // namespace velmora::sdl
