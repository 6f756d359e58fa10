// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Walking the pointer over a screen and checking the hover colours it leaves behind.

#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::testing {

// Moves over a control of the screen, or over its bare background when the target is empty.
inline void hoverOver(UiDriver& h, const std::string& screen, const std::string& target) {
    if (target.empty()) {
        h.moveToBackground(screen);
    } else {
        h.move(screen, target);
    }
}

struct HoverStep {
    std::string target; // a control, or "" for the background
    Rgb colour;         // the watched control's colour after the move
};

// Walks the steps in order and checks the watched control's colour after each.
inline void expectHoverColours(UiDriver& h, const std::string& screen, const std::string& watched,
                               const std::vector<HoverStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        hoverOver(h, screen, steps[i].target);
        EXPECT_EQ(h.screen(screen).colour(watched), steps[i].colour)
            << "step " << i << " over "
            << (steps[i].target.empty() ? "the background" : steps[i].target);
    }
}

} // namespace velmora::testing
