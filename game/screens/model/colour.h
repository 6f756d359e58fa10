// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace velmora {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The game's palette, used by these names everywhere.
namespace palette {
inline constexpr Rgb gold{224, 187, 61};
inline constexpr Rgb amber{202, 141, 60};
inline constexpr Rgb bronze{190, 148, 50};
inline constexpr Rgb sand{230, 200, 159};
inline constexpr Rgb umber{82, 50, 7};
inline constexpr Rgb cream{253, 216, 153};
inline constexpr Rgb ink{134, 98, 36};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb yellow{255, 255, 0};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb white{255, 255, 255};
} // namespace palette

} // namespace velmora
