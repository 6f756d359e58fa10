// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace velmora {

class Display;
class Ui;

namespace rozliseni {
inline constexpr std::int32_t kPelsWidthHeight = 0x180000;
inline constexpr std::int32_t kBitsPerPel = 0x40000;
inline constexpr std::int32_t kDisplayFrequency = 0x400000;
inline constexpr int kApplyOnly = 4;     // apply at once, store nothing
inline constexpr int kApplyAndStore = 1; // apply and keep in the display settings
inline constexpr int kSuccessful = 0;
inline constexpr int kRestart = 1;
} // namespace rozliseni

// The high value in the high 16 bits, the low 16 bits of the low value below it.
std::int32_t SpojSlova(std::int16_t low, std::int16_t high);

// Switches the display to width x height; -1 keeps the depth or the frequency. Returns -1 when the
// mode was changed and announced, 1 when a restart is needed, 0 when nothing changed.
std::int32_t ZmenRozliseni(Display& display, std::int32_t width, std::int32_t height,
                           std::int32_t depth, std::int32_t frequency);

} // namespace velmora
