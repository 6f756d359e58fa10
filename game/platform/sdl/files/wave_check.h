#pragma once

// The cue files are RIFF WAVE whatever their extension. What a decoder would make of one is
// read from its header first: the mixer converts a whole cue to the device's format in memory.

#include <cstddef>
#include <span>
#include <string>

namespace velmora::sdl {

// The longest cue played: the game's longest runs 20 seconds.
inline constexpr int kMaxCueSeconds = 180;

struct WaveHeader {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0.0; // of the data actually in the file
    std::string problem;  // empty when the mixer may decode it
};

WaveHeader readWaveHeader(std::span<const std::byte> bytes);

} // namespace velmora::sdl
