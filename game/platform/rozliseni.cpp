// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/rozliseni.h"

#include "platform/platform.h"

namespace velmora {

// Changes the display mode in two steps, applying it first and storing it only once that
// succeeded, then announces the new size packed into one integer: 800 x 600 gives 600 * 65536 +
// 800 = 39322400.
std::int32_t SpojSlova(std::int16_t low, std::int16_t high) {
    const auto h = static_cast<std::uint32_t>(static_cast<std::uint16_t>(high)) << 16;
    // Without the uint16_t step a negative low value would sign-extend and overwrite the high
    // half.
    const auto l = static_cast<std::uint32_t>(static_cast<std::uint16_t>(low));
    return static_cast<std::int32_t>(h | l);
}

std::int32_t ZmenRozliseni(Display& display, std::int32_t width, std::int32_t height,
                           std::int32_t depth, std::int32_t frequency) {
    using namespace rozliseni;
    DisplayMode mode;
    if (!display.readModeTemplate(mode)) {
        return 0;
    }
    // Replaces the template's own flags, so a depth or frequency of -1 stays unflagged and keeps
    // the template's value.
    mode.fields = kPelsWidthHeight;
    if (depth != -1) {
        mode.fields |= kBitsPerPel;
    }
    if (frequency != -1) {
        mode.fields |= kDisplayFrequency;
    }
    mode.height = height;
    mode.width = width;
    if (depth != -1) {
        mode.bitsPerPel = depth;
    }
    if (frequency != -1) {
        mode.frequency = frequency;
    }
    const int r = display.change(mode, kApplyOnly);
    if (r == kRestart) {
        return 1;
    }
    if (r != kSuccessful) {
        return 0;
    }
    display.change(mode, kApplyAndStore);
    display.announce(
        depth, SpojSlova(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)));
    return -1;
}

} // namespace velmora
