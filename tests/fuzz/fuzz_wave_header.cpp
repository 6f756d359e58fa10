// SPDX-License-Identifier: GPL-3.0-or-later
// The cue header reader, on any bytes: an accepted cue is never longer than the limit.

#include "platform/sdl/files/wave_check.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora::sdl;
    const auto h = readWaveHeader(std::as_bytes(std::span(data, size)));
    if (h.ok() && !(h.seconds >= 0.0 && h.seconds <= kMaxCueSeconds)) {
        std::abort();
    }
    return 0;
}
