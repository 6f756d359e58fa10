// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/cur_file.h"

#include <cstdint>
#include <string_view>

namespace velmora::sdl {

namespace {

int u8(std::span<const std::byte> b, std::size_t at) {
    return std::to_integer<int>(b[at]);
}

int u16(std::span<const std::byte> b, std::size_t at) {
    return u8(b, at) | (u8(b, at + 1) << 8);
}

std::uint32_t u32(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint32_t>(u16(b, at)) |
           (static_cast<std::uint32_t>(u16(b, at + 2)) << 16);
}

std::int32_t s32(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::int32_t>(u32(b, at));
}

std::uint32_t be32(std::span<const std::byte> b, std::size_t at) {
    return (static_cast<std::uint32_t>(u8(b, at)) << 24) |
           (static_cast<std::uint32_t>(u8(b, at + 1)) << 16) |
           (static_cast<std::uint32_t>(u8(b, at + 2)) << 8) |
           static_cast<std::uint32_t>(u8(b, at + 3));
}

bool isPng(std::span<const std::byte> b) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    if (b.size() < kSignature.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kSignature.size(); ++i) {
        if (u8(b, i) != static_cast<unsigned char>(kSignature[i])) {
            return false;
        }
    }
    return true;
}

std::string sizeText(long long w, long long h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// One image of the directory: `image` is exactly the bytes the entry points at.
std::string checkIconImage(std::span<const std::byte> image, int w, int h) {
    if (isPng(image)) {
        if (image.size() < 24) {
            return "an image is cut short";
        }
        const auto pw = be32(image, 16);
        const auto ph = be32(image, 20);
        if (pw != static_cast<std::uint32_t>(w) || ph != static_cast<std::uint32_t>(h)) {
            return "an image claims " + sizeText(pw, ph) + " pixels where the directory says " +
                   sizeText(w, h);
        }
        return {};
    }
    constexpr std::size_t kInfoHeader = 40;
    if (image.size() < kInfoHeader) {
        return "an image is cut short";
    }
    const std::uint32_t headerSize = u32(image, 0);
    const std::int32_t bw = s32(image, 4);
    const std::int32_t bh = s32(image, 8);
    const int planes = u16(image, 12);
    const int bits = u16(image, 14);
    if (headerSize < kInfoHeader || headerSize > image.size()) {
        return "an image has no bitmap header";
    }
    // The stored height counts the colour rows and the mask rows.
    if (bw != w || (bh != 2 * h && bh != h)) {
        return "an image claims " + sizeText(bw, bh / 2) + " pixels where the directory says " +
               sizeText(w, h);
    }
    if (planes != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        return "an image has " + std::to_string(bits) + " bits per pixel";
    }
    // The header, a palette below 24 bits, then the colour rows padded to four bytes. The mask
    // after them is left to the decoder, as some writers leave it out.
    const std::uint64_t palette = bits <= 8 ? (4ull << bits) : 0;
    const std::uint64_t colourRow = ((static_cast<std::uint64_t>(w) * bits + 31) / 32) * 4;
    const std::uint64_t needed = headerSize + palette + colourRow * static_cast<std::uint64_t>(h);
    if (needed > image.size()) {
        return "an image is cut short (" + std::to_string(image.size()) + " of " +
               std::to_string(needed) + " bytes)";
    }
    return {};
}

} // namespace

namespace {

// Why an icon directory is refused; empty when it is not.
std::string directoryProblem(std::span<const std::byte> bytes, IconType type) {
    constexpr std::size_t kDir = 6;
    constexpr std::size_t kEntry = 16;
    constexpr int kMaxImages = 64;
    const char* what = type == IconType::Cursor ? "a pointer file" : "an icon file";
    if (bytes.size() < kDir + kEntry) {
        return bytes.empty() ? "empty" : std::string("too short for ") + what;
    }
    const int count = u16(bytes, 4);
    if (u16(bytes, 0) != 0 || u16(bytes, 2) != static_cast<int>(type) || count < 1) {
        return std::string("not ") + what;
    }
    if (count > kMaxImages) {
        return "a directory of " + std::to_string(count) + " images, at most " +
               std::to_string(kMaxImages);
    }
    if (bytes.size() < kDir + kEntry * static_cast<std::size_t>(count)) {
        return "the directory is cut short";
    }
    // The decoder picks one image by its own rule: every one must be safe.
    for (int i = 0; i < count; ++i) {
        const std::size_t e = kDir + kEntry * static_cast<std::size_t>(i);
        const int w = u8(bytes, e) == 0 ? kMaxIconSide : u8(bytes, e);
        const int h = u8(bytes, e + 1) == 0 ? kMaxIconSide : u8(bytes, e + 1);
        const std::uint32_t size = u32(bytes, e + 8);
        const std::uint32_t offset = u32(bytes, e + 12);
        if (offset < kDir + kEntry * static_cast<std::uint32_t>(count) || offset > bytes.size()) {
            return "an image lies outside the file";
        }
        if (size > bytes.size() - offset) {
            return "cut short: an image needs " + std::to_string(size) + " bytes, " +
                   std::to_string(bytes.size() - offset) + " are left";
        }
        if (auto problem = checkIconImage(bytes.subspan(offset, size), w, h); !problem.empty()) {
            return problem;
        }
    }
    return {};
}

} // namespace

Checked checkIconDirectory(std::span<const std::byte> bytes, IconType type) {
    Checked out;
    out.problem = directoryProblem(bytes, type);
    return out;
}

std::optional<CurHeader> parseCurHeader(std::span<const std::byte> bytes) {
    // ICONDIR (6 bytes) then the first ICONDIRENTRY (16 bytes).
    constexpr std::size_t kDir = 6;
    constexpr std::size_t kEntry = 16;
    if (bytes.size() < kDir + kEntry) {
        return std::nullopt;
    }
    const int reserved = u16(bytes, 0);
    const int type = u16(bytes, 2);
    const int count = u16(bytes, 4);
    if (reserved != 0 || type != 2 || count < 1) {
        return std::nullopt;
    }
    CurHeader h;
    // A stored width or height of 0 means 256.
    h.width = u8(bytes, kDir) == 0 ? 256 : u8(bytes, kDir);
    h.height = u8(bytes, kDir + 1) == 0 ? 256 : u8(bytes, kDir + 1);
    h.hotX = u16(bytes, kDir + 4);
    h.hotY = u16(bytes, kDir + 6);
    const std::uint32_t size = u32(bytes, kDir + 8);
    const std::uint32_t offset = u32(bytes, kDir + 12);
    if (offset < kDir + kEntry * static_cast<std::uint32_t>(count) || offset > bytes.size() ||
        size > bytes.size() - offset) {
        return std::nullopt;
    }
    // A hot spot beyond the image would make SDL refuse the cursor; keep it on the last pixel.
    h.hotX = h.hotX < h.width ? h.hotX : h.width - 1;
    h.hotY = h.hotY < h.height ? h.hotY : h.height - 1;
    return h;
}

} // namespace velmora::sdl
