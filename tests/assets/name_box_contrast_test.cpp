// SPDX-License-Identifier: GPL-3.0-or-later
// The hero's name is typed in ink that reads against its box, resting and lit under the mouse:
// a contrast ratio of at least 4.5:1 by relative luminance (the usual rule for body text).
#include "support/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmora::testing {
namespace {

double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(Rgb a, Rgb b) {
    const double hi = std::max(luminance(a), luminance(b));
    const double lo = std::min(luminance(a), luminance(b));
    return (hi + 0.05) / (lo + 0.05);
}

TEST(NameBox, TheTypedNameReadsOnItsBoxAtRestAndUnderTheMouse) {
    // The measure itself: black on white is 21:1, and the old olive on gold far too faint.
    EXPECT_NEAR(contrast(palette::black, palette::white), 21.0, 1e-9);
    EXPECT_LT(contrast(palette::ink, palette::gold), 4.5);

    Harness h;
    h.toMenu();
    Screen& menu = h.screen("Menu");
    const Control& resting = menu.control("Jmenopostavy");
    EXPECT_GE(contrast(resting.colour, resting.fill), 4.5);
    h.move("Menu", "Jmenopostavy");
    const Control& lit = menu.control("Jmenopostavy");
    EXPECT_EQ(lit.fill, palette::gold);
    EXPECT_GE(contrast(lit.colour, lit.fill), 4.5);
}

} // namespace
} // namespace velmora::testing
