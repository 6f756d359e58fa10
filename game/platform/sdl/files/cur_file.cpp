// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/cur_file.h"

#include "platform/sdl/files/byte_reader.h"
#include "platform/sdl/files/png_chunks.h"

#include <cstdint>
#include <string>

namespace velmora::sdl {

namespace {

using Bytes = std::span<const std::byte>;

// The directory (reserved, type, count), then one entry of 16 bytes per image.
constexpr std::size_t kDir = 6;
constexpr std::size_t kEntry = 16;

// How many images the directory lists; 0 when the bytes are no directory of this type.
int imageCount(Bytes bytes, IconType type) {
    ByteReader dir(bytes);
    const int reserved = dir.le16();
    const int stored = dir.le16();
    const int count = dir.le16();
    return reserved == 0 && stored == static_cast<int>(type) ? count : 0;
}

struct IconEntry {
    int width = 0;
    int height = 0;
    int hotX = 0; // an icon's colour planes
    int hotY = 0; // an icon's bits per pixel
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

IconEntry readEntry(Bytes bytes, int index) {
    ByteReader entry(bytes, kDir + kEntry * static_cast<std::size_t>(index));
    // A stored width or height of 0 means 256.
    const auto side = [](int stored) { return stored == 0 ? kMaxIconSide : stored; };
    IconEntry e;
    e.width = side(entry.u8());
    e.height = side(entry.u8());
    entry.skip(2); // palette size and a reserved byte
    e.hotX = entry.le16();
    e.hotY = entry.le16();
    e.size = entry.le32();
    e.offset = entry.le32();
    return e;
}

std::string sizeText(long long w, long long h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// One image of the directory: `image` is exactly the bytes the entry points at.
std::string checkIconImage(Bytes image, int w, int h) {
    if (matchesAt(image, 0, kPngSignature)) {
        if (image.size() < 24) {
            return "an image is cut short";
        }
        ByteReader ihdr(image, 16);
        const std::uint32_t pw = ihdr.be32();
        const std::uint32_t ph = ihdr.be32();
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
    ByteReader info(image);
    const std::uint32_t headerSize = info.le32();
    const auto bw = static_cast<std::int32_t>(info.le32());
    const auto bh = static_cast<std::int32_t>(info.le32());
    const int planes = info.le16();
    const int bits = info.le16();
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

// Why an icon directory is refused; empty when it is not.
std::string directoryProblem(Bytes bytes, IconType type) {
    constexpr int kMaxImages = 64;
    const char* what = type == IconType::Cursor ? "a pointer file" : "an icon file";
    if (bytes.size() < kDir + kEntry) {
        return bytes.empty() ? "empty" : std::string("too short for ") + what;
    }
    const int count = imageCount(bytes, type);
    if (count < 1) {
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
        const IconEntry e = readEntry(bytes, i);
        if (e.offset < kDir + kEntry * static_cast<std::uint32_t>(count) ||
            e.offset > bytes.size()) {
            return "an image lies outside the file";
        }
        if (e.size > bytes.size() - e.offset) {
            return "cut short: an image needs " + std::to_string(e.size) + " bytes, " +
                   std::to_string(bytes.size() - e.offset) + " are left";
        }
        if (auto problem = checkIconImage(bytes.subspan(e.offset, e.size), e.width, e.height);
            !problem.empty()) {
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
    if (bytes.size() < kDir + kEntry) {
        return std::nullopt;
    }
    const int count = imageCount(bytes, IconType::Cursor);
    if (count < 1) {
        return std::nullopt;
    }
    const IconEntry first = readEntry(bytes, 0);
    if (first.offset < kDir + kEntry * static_cast<std::uint32_t>(count) ||
        first.offset > bytes.size() || first.size > bytes.size() - first.offset) {
        return std::nullopt;
    }
    CurHeader h;
    h.width = first.width;
    h.height = first.height;
    // A hot spot beyond the image would make SDL refuse the cursor; keep it on the last pixel.
    h.hotX = first.hotX < h.width ? first.hotX : h.width - 1;
    h.hotY = first.hotY < h.height ? first.hotY : h.height - 1;
    return h;
}

} // namespace velmora::sdl
