// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/wave_check.h"

#include "platform/sdl/files/byte_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace velmora::sdl {

namespace {

// Bits each sample takes in the file for the formats the mixer decodes; 0 for any other.
int storedBits(std::uint32_t format, int bits) {
    switch (format) {
    case 0x0001: // PCM
    case 0x0003: // IEEE float
    case 0xFFFE: // extensible: the sample format is in the extension, its size here
        return bits == 8 || bits == 16 || bits == 24 || bits == 32 || bits == 64 ? bits : 0;
    case 0x0006: // A-law
    case 0x0007: // mu-law
        return 8;
    case 0x0002: // Microsoft ADPCM
    case 0x0011: // IMA ADPCM
        return 4;
    default:
        return 0;
    }
}

// A length over the limit, rounded up to the millisecond, so it never reads as the limit itself.
std::string secondsText(double seconds) {
    const auto ms = static_cast<long long>(std::ceil(seconds * 1000.0));
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, ".%03lld", ms % 1000);
        text += fraction;
        while (text.back() == '0') {
            text.pop_back();
        }
    }
    return text;
}

} // namespace

WaveHeader readWaveHeader(std::span<const std::byte> bytes) {
    WaveHeader h;
    if (bytes.size() < 12 || !matchesAt(bytes, 0, "RIFF") || !matchesAt(bytes, 8, "WAVE")) {
        h.problem = bytes.empty() ? "empty" : "not a RIFF WAVE sound";
        return h;
    }
    std::uint32_t format = 0;
    bool haveFormat = false;
    std::uint64_t dataBytes = 0;
    bool haveData = false;
    // Every chunk is walked: the decoder takes the first format and the first data, so a file
    // with a second of either could be checked by one and played by another.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint64_t size = ByteReader(bytes, at + 4).le32();
        const std::size_t body = at + 8;
        const std::uint64_t inFile = std::min<std::uint64_t>(size, bytes.size() - body);
        const bool isFormat = matchesAt(bytes, at, "fmt ");
        const bool isData = matchesAt(bytes, at, "data");
        if ((isFormat && haveFormat) || (isData && haveData)) {
            h.problem = isFormat ? "two format chunks" : "two data chunks";
            return h;
        }
        if (isFormat && !haveData) {
            if (inFile < 16) {
                h.problem = "its format chunk is cut short";
                return h;
            }
            ByteReader fmt(bytes, body);
            format = fmt.le16();
            h.channels = fmt.le16();
            h.rate = static_cast<int>(std::min<std::uint32_t>(fmt.le32(), 1u << 30));
            fmt.skip(6); // bytes per second and block alignment
            h.bits = fmt.le16();
            haveFormat = true;
        } else if (isFormat) {
            h.problem = "its format chunk comes after its data";
            return h;
        } else if (isData) {
            dataBytes = inFile; // what the file holds, whatever the chunk claims
            haveData = true;
        }
        // Chunks are padded to an even size.
        at = static_cast<std::size_t>(
            std::min<std::uint64_t>(bytes.size(), body + size + (size & 1)));
    }
    if (!haveFormat || !haveData) {
        h.problem = haveFormat ? "no sound data in it" : "no format chunk before its data";
        return h;
    }
    const int bits = storedBits(format, h.bits);
    if (bits == 0) {
        h.problem = "a WAVE format the game does not play (" + std::to_string(format) + ", " +
                    std::to_string(h.bits) + " bits)";
        return h;
    }
    if (h.channels < 1 || h.channels > 8 || h.rate < 4000 || h.rate > 192000) {
        h.problem = "a WAVE of " + std::to_string(h.channels) + " channels at " +
                    std::to_string(h.rate) + " Hz";
        return h;
    }
    h.seconds = static_cast<double>(dataBytes) * 8.0 / (bits * h.channels) / h.rate;
    if (h.seconds > kMaxCueSeconds) {
        h.problem = "a cue of " + secondsText(h.seconds) + " seconds, at most " +
                    std::to_string(kMaxCueSeconds);
    }
    return h;
}

} // namespace velmora::sdl
