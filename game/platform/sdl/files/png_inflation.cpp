// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/png_inflation.h"

#include "platform/sdl/files/png_chunks.h"

#include <zlib.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora::sdl {

namespace {

int samplesPerPixel(int colourType) {
    switch (colourType) {
    case 0: // grey
    case 3: // palette
        return 1;
    case 4: // grey and alpha
        return 2;
    case 2: // RGB
        return 3;
    case 6: // RGBA
        return 4;
    default:
        return 0;
    }
}

bool depthAllowed(int colourType, int bitDepth) {
    switch (colourType) {
    case 0:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case 2:
    case 4:
    case 6:
        return bitDepth == 8 || bitDepth == 16;
    default:
        return false;
    }
}

std::uint64_t passSize(std::uint64_t w, std::uint64_t h, std::uint64_t bitsPerPixel) {
    if (w == 0 || h == 0) {
        return 0; // an empty pass has no filter bytes either
    }
    return h * (1 + (w * bitsPerPixel + 7) / 8);
}

// A zlib stream kept in a z_stream, ended when dropped.
class Inflater {
  public:
    Inflater() { ready_ = inflateInit(&stream_) == Z_OK; }
    ~Inflater() {
        if (ready_) {
            inflateEnd(&stream_);
        }
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool ready() const { return ready_; }
    z_stream& stream() { return stream_; }

  private:
    z_stream stream_{};
    bool ready_ = false;
};

} // namespace

std::uint64_t pngInflatedSize(std::uint32_t width, std::uint32_t height, int bitDepth,
                              int colourType, bool interlaced) {
    if (!depthAllowed(colourType, bitDepth)) {
        return 0;
    }
    const std::uint64_t bits = static_cast<std::uint64_t>(samplesPerPixel(colourType)) *
                               static_cast<std::uint64_t>(bitDepth);
    const std::uint64_t w = width;
    const std::uint64_t h = height;
    if (!interlaced) {
        return passSize(w, h, bits);
    }
    // Adam7: each pass takes every n-th pixel from a starting column and row.
    struct Pass {
        std::uint64_t x0, dx, y0, dy;
    };
    constexpr std::array<Pass, 7> kPasses{{
        {0, 8, 0, 8},
        {4, 8, 0, 8},
        {0, 4, 4, 8},
        {2, 4, 0, 4},
        {0, 2, 2, 4},
        {1, 2, 0, 2},
        {0, 1, 1, 2},
    }};
    std::uint64_t total = 0;
    for (const Pass& p : kPasses) {
        const std::uint64_t pw = w > p.x0 ? (w - p.x0 + p.dx - 1) / p.dx : 0;
        const std::uint64_t ph = h > p.y0 ? (h - p.y0 + p.dy - 1) / p.dy : 0;
        total += passSize(pw, ph, bits);
    }
    return total;
}

Checked checkPngInflation(std::span<const std::byte> png) {
    Checked out;
    const std::optional<PngHeader> header = readPngHeader(png);
    if (!header) {
        out.problem = "cut short before its size";
        return out;
    }
    const auto [width, height, bitDepth, colourType, interlace] = *header;
    const std::uint64_t allowed =
        interlace > 1 ? 0 : pngInflatedSize(width, height, bitDepth, colourType, interlace == 1);
    if (allowed == 0) {
        out.problem = "not a PNG format (colour type " + std::to_string(colourType) + ", " +
                      std::to_string(bitDepth) + " bits, interlace " + std::to_string(interlace) +
                      ")";
        return out;
    }
    Inflater inflater;
    if (!inflater.ready()) {
        return out; // no memory for the check: the decoder will find none either
    }
    z_stream& z = inflater.stream();
    // Off the stack: 64 KB is a large part of a small thread stack.
    std::vector<Bytef> sink(64 * 1024);
    std::uint64_t inflated = 0;
    bool ended = false;
    PngChunks chunks(png);
    while (const std::optional<PngChunk> chunk = chunks.next()) {
        if (chunk->is("IEND")) {
            break;
        }
        if (chunk->is("IDAT") && !chunk->data().empty()) {
            if (ended) {
                // libpng would say "Too much image data" on stderr, without naming the file.
                out.problem = "its image data goes on after the picture's end";
                return out;
            }
            const std::span<const std::byte> data = chunk->data();
            z.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(data.data()));
            z.avail_in = static_cast<uInt>(data.size());
            // A full sink may hide more output: inflate again until it makes none.
            do {
                z.next_out = sink.data();
                z.avail_out = static_cast<uInt>(sink.size());
                const int status = inflate(&z, Z_NO_FLUSH);
                inflated += sink.size() - z.avail_out;
                if (inflated > allowed) {
                    out.problem = "its image data inflates beyond the " + std::to_string(allowed) +
                                  " bytes its size needs";
                    return out;
                }
                if (status == Z_STREAM_END) {
                    ended = true;
                    if (z.avail_in > 0) {
                        out.problem = "its image data goes on after the picture's end";
                        return out;
                    }
                    break;
                }
                if (status == Z_BUF_ERROR) {
                    break; // this chunk is used up with the sink full: the stream goes on
                }
                if (status != Z_OK) {
                    return out; // damaged: the decoder draws what it can, or refuses
                }
            } while (z.avail_in > 0 || z.avail_out == 0);
        }
    }
    return out;
}

} // namespace velmora::sdl
