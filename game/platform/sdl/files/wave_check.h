// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cue files are RIFF WAVE whatever their extension. What a decoder would make of one is
// read from its header first: the mixer converts a whole cue to the device's format in memory.

#include "platform/sdl/files/checked.h"

#include <cstddef>
#include <span>

namespace velmora::sdl {

// The longest cue played: the game's longest runs 20 seconds.
inline constexpr int kMaxCueSeconds = 180;

// ok() when the mixer may decode it.
struct WaveHeader : Checked {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    double seconds = 0.0; // of the data actually in the file
};

WaveHeader readWaveHeader(std::span<const std::byte> bytes);

} // namespace velmora::sdl
