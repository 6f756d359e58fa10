// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/image_limits.h"

#include "platform/sdl/files/byte_reader.h"
#include "platform/sdl/files/png_chunks.h"
#include "platform/sdl/files/png_inflation.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::sdl {

namespace {

using Bytes = std::span<const std::byte>;

std::string sizeText(std::int64_t w, std::int64_t h) {
    return std::to_string(w) + "x" + std::to_string(h);
}

// Sets the size and refuses one the decoder should never be asked for.
void checkSize(ImageHeader& h, std::int64_t w, std::int64_t hgt, int maxSide) {
    if (w <= 0 || hgt <= 0) {
        h.problem = "the header gives a size of " + sizeText(w, hgt);
    } else if (w > maxSide || hgt > maxSide) {
        h.problem = "the header claims " + sizeText(w, hgt) + " pixels, at most " +
                    sizeText(maxSide, maxSide);
    } else {
        h.width = static_cast<int>(w);
        h.height = static_cast<int>(hgt);
    }
}

bool isFrameHeader(int marker) {
    // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

void readJpeg(Bytes b, ImageHeader& h, int maxSide) {
    constexpr int kMaxScans = 100; // the game's progressive pictures have ten
    std::size_t i = 2;
    bool sized = false;
    int scans = 0;
    while (i < b.size()) {
        if (byteAt(b, i) != 0xFF) {
            h.problem = "not a JPEG picture (bytes between its segments)";
            return;
        }
        while (i < b.size() && byteAt(b, i) == 0xFF) {
            ++i; // fill bytes
        }
        if (i >= b.size()) {
            break;
        }
        const int marker = byteAt(b, i++);
        if (marker == 0xD9) {
            h.complete = true;
            break;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            continue; // markers without a length
        }
        ByteReader segment(b, i);
        const std::size_t length = segment.be16();
        if (!segment.whole()) {
            break;
        }
        if (length < 2) {
            h.problem = "not a JPEG picture (a segment of length " + std::to_string(length) + ")";
            return;
        }
        if (isFrameHeader(marker) && !sized) {
            segment.skip(1); // sample precision
            const int height = segment.be16();
            const int width = segment.be16();
            if (!segment.whole() || length < 8) {
                break;
            }
            checkSize(h, width, height, maxSide);
            if (!h.ok()) {
                return;
            }
            // Four components are CMYK or YCCK, which the decoder hands on as if they were RGB:
            // yellow would come out cyan. (A file that ends before the count reads 0.)
            if (segment.u8() == 4) {
                h.problem = "a CMYK JPEG, whose colours the game cannot draw";
                return;
            }
            sized = true;
        }
        i += length;
        if (marker == 0xDA && ++scans > kMaxScans) {
            // Each progressive scan makes the decoder go over the whole picture again.
            h.problem = "more than " + std::to_string(kMaxScans) + " scans";
            return;
        }
        if (marker == 0xDA) {
            // Entropy-coded data runs to the next marker that is neither a stuffed 0xFF nor a
            // restart marker.
            while (i + 1 < b.size() && !(byteAt(b, i) == 0xFF && byteAt(b, i + 1) != 0x00 &&
                                         !(byteAt(b, i + 1) >= 0xD0 && byteAt(b, i + 1) <= 0xD7))) {
                ++i;
            }
            if (i + 1 >= b.size()) {
                i = b.size();
            }
        }
    }
    if (!sized && h.ok()) {
        h.problem = h.complete ? "a JPEG without a frame header" : "cut short before its size";
    }
}

// Skips GIF data sub-blocks from i; false when the file ends first.
bool skipSubBlocks(Bytes b, std::size_t& i) {
    while (i < b.size()) {
        const std::size_t n = static_cast<std::size_t>(byteAt(b, i));
        ++i;
        if (n == 0) {
            return true;
        }
        i += n;
    }
    return false;
}

enum class LzwResult { Whole, Short, Corrupt };

// Runs a frame's LZW code stream as SDL_image's decoder reads it, without keeping pixels: every
// code must be one the table can hold, and the frame must not get more pixels than it has. That
// decoder does not survive every broken stream, and where it reads a stream differently from
// the format (a code straight after a clear) the check must refuse what it would misread, or the
// two soon read different code widths and the check no longer sees what the decoder follows.
LzwResult checkLzw(const std::vector<std::uint8_t>& data, int minCodeSize, std::uint64_t pixels) {
    constexpr int kMaxCodes = 4096;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    int size = minCodeSize + 1;
    int next = clear + 2;
    int prev = -1; // the code before, -1 where the next code must be a single pixel
    std::array<std::uint16_t, kMaxCodes> length{};
    for (int c = 0; c < clear; ++c) {
        length[static_cast<std::size_t>(c)] = 1;
    }
    std::uint64_t produced = 0;
    std::uint64_t bit = 0;
    const std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    while (bit + static_cast<std::uint64_t>(size) <= bits) {
        int code = 0;
        for (int i = 0; i < size; ++i, ++bit) {
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << i;
        }
        if (prev < 0) {
            if (code == clear && produced == 0) {
                continue; // before the first pixel the decoder skips clears
            }
            // After a clear the decoder takes any code as a pixel (a clear, the end code, one
            // past the table) and builds its table on from it: codes past the table's end can
            // then make a loop it follows until it writes past its stack. An encoder only ever
            // writes a single pixel there.
            if (code >= clear) {
                return LzwResult::Corrupt;
            }
        } else if (code == clear) {
            size = minCodeSize + 1;
            next = clear + 2;
            prev = -1;
            continue;
        } else if (code == end) {
            return LzwResult::Whole; // every code before was counted against the pixels
        } else {
            if (code > next || (code == next && next >= kMaxCodes)) {
                return LzwResult::Corrupt;
            }
            if (next < kMaxCodes) {
                length[static_cast<std::size_t>(next)] = static_cast<std::uint16_t>(
                    std::min(kMaxCodes, length[static_cast<std::size_t>(prev)] + 1));
                ++next;
                if (next == (1 << size) && size < 12) {
                    ++size;
                }
            }
        }
        produced += length[static_cast<std::size_t>(code)];
        if (produced > pixels) {
            return LzwResult::Corrupt;
        }
        prev = code;
    }
    return LzwResult::Short;
}

void readGif(Bytes b, ImageHeader& h, int maxSide) {
    if (b.size() < 13) {
        h.problem = "cut short before its size";
        return;
    }
    ByteReader screen(b, 6);
    const int width = screen.le16();
    const int height = screen.le16();
    const int flags = screen.u8();
    checkSize(h, width, height, maxSide);
    if (!h.ok()) {
        return;
    }
    std::size_t i = 13;
    if ((flags & 0x80) != 0) {
        i += 3u << ((flags & 7) + 1);
    }
    int frames = 0;
    while (i < b.size()) {
        const int block = byteAt(b, i++);
        if (block == 0x3B) {
            h.complete = frames > 0;
            break;
        }
        if (block == 0x21) {
            ++i; // the extension's label
            if (!skipSubBlocks(b, i)) {
                break;
            }
        } else if (block == 0x2C) {
            ByteReader descriptor(b, i);
            descriptor.skip(4); // the frame's place on the screen
            const int frameWidth = descriptor.le16();
            const int frameHeight = descriptor.le16();
            const int local = descriptor.u8();
            if (!descriptor.whole()) {
                break;
            }
            // The decoder allocates for each frame's own size, whatever the screen says.
            ImageHeader frame;
            checkSize(frame, frameWidth, frameHeight, maxSide);
            if (!frame.ok()) {
                h.problem = "a frame: " + frame.problem;
                return;
            }
            const std::uint64_t pixels =
                static_cast<std::uint64_t>(frame.width) * static_cast<std::uint64_t>(frame.height);
            i += 9;
            if ((local & 0x80) != 0) {
                i += 3u << ((local & 7) + 1);
            }
            if (i >= b.size()) {
                break;
            }
            const int minCodeSize = byteAt(b, i++);
            if (minCodeSize < 2 || minCodeSize > 8) {
                h.problem =
                    "not a GIF picture (an LZW code size of " + std::to_string(minCodeSize) + ")";
                return;
            }
            std::vector<std::uint8_t> data;
            bool closed = false;
            while (i < b.size()) {
                const std::size_t n = static_cast<std::size_t>(byteAt(b, i++));
                if (n == 0) {
                    closed = true;
                    break;
                }
                for (std::size_t k = 0; k < n && i < b.size(); ++k) {
                    data.push_back(static_cast<std::uint8_t>(byteAt(b, i++)));
                }
            }
            const LzwResult lzw = checkLzw(data, minCodeSize, pixels);
            if (lzw == LzwResult::Corrupt) {
                h.problem = "a GIF frame's image data is corrupt";
                return;
            }
            if (!closed || lzw == LzwResult::Short) {
                break;
            }
            ++frames;
        } else {
            h.problem = "not a GIF picture (an unknown block)";
            return;
        }
    }
}

// zlib's CRC-32 of a chunk's type and data, which its stored checksum must equal.
bool intact(const PngChunk& chunk) {
    const auto& covered = chunk.typeAndData;
    return crc32_z(0, reinterpret_cast<const Bytef*>(covered.data()), covered.size()) ==
           chunk.checksum;
}

void readPng(Bytes b, ImageHeader& h, int maxSide) {
    const std::optional<PngHeader> header = readPngHeader(b);
    if (!header) {
        h.problem = "cut short before its size";
        return;
    }
    checkSize(h, header->width, header->height, maxSide);
    if (!h.ok()) {
        return;
    }
    // Every chunk whole and with its checksum, up to IEND: libpng can be kept busy for good by
    // damaged chunks, and the game's only PNG is the spare icon.
    PngChunks chunks(b);
    while (const std::optional<PngChunk> chunk = chunks.next()) {
        if (!intact(*chunk)) {
            h.problem = "a PNG chunk is damaged";
            return;
        }
        if (chunk->is("IEND")) {
            h.complete = true;
            h.failWith(checkPngInflation(b));
            return;
        }
    }
    h.problem = "cut short";
}

} // namespace

ImageHeader readImageHeader(std::span<const std::byte> bytes, int maxSide) {
    ImageHeader h;
    if (matchesAt(bytes, 0, "\xFF\xD8\xFF")) {
        h.format = ImageFormat::Jpeg;
        readJpeg(bytes, h, maxSide);
    } else if (matchesAt(bytes, 0, "GIF87a") || matchesAt(bytes, 0, "GIF89a")) {
        h.format = ImageFormat::Gif;
        readGif(bytes, h, maxSide);
    } else if (matchesAt(bytes, 0, kPngSignature)) {
        h.format = ImageFormat::Png;
        readPng(bytes, h, maxSide);
    } else {
        h.problem = bytes.empty() ? "empty" : "not a JPEG, GIF or PNG picture";
    }
    if (!h.ok()) {
        h.width = h.height = 0;
    }
    return h;
}

} // namespace velmora::sdl
