// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <string>

namespace velmora {

// A face as the screens ask for it: family name, point size, weight. The layout is drawn for
// 96 dots per inch, so the pixel size is points * 96 / 72.
struct Font {
    std::string face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;

    int pixels() const { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }
    friend bool operator==(const Font&, const Font&) = default;
};

namespace fonts {
inline Font lincoln(double points, bool bold = false) {
    return Font{"Lincoln", points, bold};
}
inline Font sansSerif(double points, bool bold = false) {
    return Font{"MS Sans Serif", points, bold};
}
// What a control that sets no font of its own gets.
inline Font screenDefault() {
    return Font{"MS Sans Serif", 8.25, false};
}
} // namespace fonts

} // namespace velmora
