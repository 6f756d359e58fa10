// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/image_limits.h"

#include "platform/sdl/files/png_inflation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora::sdl {

namespace {

using Bytes = std::span<const std::byte>;

int at(Bytes b, std::size_t i) {
    return std::to_integer<int>(b[i]);
}

int be16(Bytes b, std::size_t i) {
    return (at(b, i) << 8) | at(b, i + 1);
}

int le16(Bytes b, std::size_t i) {
    return at(b, i) | (at(b, i + 1) << 8);
}

std::uint32_t be32(Bytes b, std::size_t i) {
    return (static_cast<std::uint32_t>(be16(b, i)) << 16) |
           static_cast<std::uint32_t>(be16(b, i + 2));
}

bool startsWith(Bytes b, std::string_view magic) {
    if (b.size() < magic.size()) {
        return false;
    }
    for (std::size_t i = 0; i < magic.size(); ++i) {
        if (at(b, i) != static_cast<unsigned char>(magic[i])) {
            return false;
        }
    }
    return true;
}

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
        if (at(b, i) != 0xFF) {
            h.problem = "not a JPEG picture (bytes between its segments)";
            return;
        }
        while (i < b.size() && at(b, i) == 0xFF) {
            ++i; // fill bytes
        }
        if (i >= b.size()) {
            break;
        }
        const int marker = at(b, i++);
        if (marker == 0xD9) {
            h.complete = true;
            break;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            continue; // markers without a length
        }
        if (i + 2 > b.size()) {
            break;
        }
        const std::size_t length = static_cast<std::size_t>(be16(b, i));
        if (length < 2) {
            h.problem = "not a JPEG picture (a segment of length " + std::to_string(length) + ")";
            return;
        }
        if (isFrameHeader(marker) && !sized) {
            if (i + 7 > b.size() || length < 8) {
                break;
            }
            checkSize(h, be16(b, i + 5), be16(b, i + 3), maxSide);
            if (!h.ok()) {
                return;
            }
            // Four components are CMYK or YCCK, which the decoder hands on as if they were RGB:
            // yellow would come out cyan.
            if (i + 8 <= b.size() && at(b, i + 7) == 4) {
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
            while (i + 1 < b.size() && !(at(b, i) == 0xFF && at(b, i + 1) != 0x00 &&
                                         !(at(b, i + 1) >= 0xD0 && at(b, i + 1) <= 0xD7))) {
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
        const std::size_t n = static_cast<std::size_t>(at(b, i));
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
    checkSize(h, le16(b, 6), le16(b, 8), maxSide);
    if (!h.ok()) {
        return;
    }
    std::size_t i = 13;
    const int flags = at(b, 10);
    if ((flags & 0x80) != 0) {
        i += 3u << ((flags & 7) + 1);
    }
    int frames = 0;
    while (i < b.size()) {
        const int block = at(b, i++);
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
            if (i + 9 > b.size()) {
                break;
            }
            // The decoder allocates for each frame's own size, whatever the screen says.
            ImageHeader frame;
            checkSize(frame, le16(b, i + 4), le16(b, i + 6), maxSide);
            if (!frame.ok()) {
                h.problem = "a frame: " + frame.problem;
                return;
            }
            const int local = at(b, i + 8);
            const std::uint64_t pixels =
                static_cast<std::uint64_t>(frame.width) * static_cast<std::uint64_t>(frame.height);
            i += 9;
            if ((local & 0x80) != 0) {
                i += 3u << ((local & 7) + 1);
            }
            if (i >= b.size()) {
                break;
            }
            const int minCodeSize = at(b, i++);
            if (minCodeSize < 2 || minCodeSize > 8) {
                h.problem =
                    "not a GIF picture (an LZW code size of " + std::to_string(minCodeSize) + ")";
                return;
            }
            std::vector<std::uint8_t> data;
            bool closed = false;
            while (i < b.size()) {
                const std::size_t n = static_cast<std::size_t>(at(b, i++));
                if (n == 0) {
                    closed = true;
                    break;
                }
                for (std::size_t k = 0; k < n && i < b.size(); ++k) {
                    data.push_back(static_cast<std::uint8_t>(at(b, i++)));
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

std::uint32_t crc32(Bytes b) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const std::byte x : b) {
        c = table[(c ^ std::to_integer<std::uint32_t>(x)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

void readPng(Bytes b, ImageHeader& h, int maxSide) {
    constexpr std::size_t kSignature = 8;
    if (b.size() < kSignature + 8 + 13 || !startsWith(b.subspan(kSignature + 4), "IHDR")) {
        h.problem = "cut short before its size";
        return;
    }
    checkSize(h, be32(b, 16), be32(b, 20), maxSide);
    if (!h.ok()) {
        return;
    }
    // Every chunk whole and with its checksum, up to IEND: libpng can be kept busy for good by
    // damaged chunks, and the game's only PNG is the spare icon.
    std::size_t i = kSignature;
    while (i + 12 <= b.size()) {
        const std::uint64_t length = be32(b, i);
        if (length > b.size() - i - 12) {
            break;
        }
        const auto body = b.subspan(i + 4, static_cast<std::size_t>(length) + 4);
        if (crc32(body) != be32(b, i + 8 + static_cast<std::size_t>(length))) {
            h.problem = "a PNG chunk is damaged";
            return;
        }
        if (startsWith(body, "IEND")) {
            h.complete = true;
            h.failWith(checkPngInflation(b));
            return;
        }
        i += 12 + static_cast<std::size_t>(length);
    }
    h.problem = "cut short";
}

} // namespace

ImageHeader readImageHeader(std::span<const std::byte> bytes, int maxSide) {
    ImageHeader h;
    if (bytes.size() >= 3 && at(bytes, 0) == 0xFF && at(bytes, 1) == 0xD8 && at(bytes, 2) == 0xFF) {
        h.format = ImageFormat::Jpeg;
        readJpeg(bytes, h, maxSide);
    } else if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) {
        h.format = ImageFormat::Gif;
        readGif(bytes, h, maxSide);
    } else if (startsWith(bytes, "\x89PNG\r\n\x1a\n")) {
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
