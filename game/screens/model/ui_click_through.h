// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/model/time.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace velmora {

// How near and how soon a press must follow a click to belong to it. 4 canvas pixels is the
// slack of a hand resting on the mouse between two presses (the square Windows allows a double
// click); a player who aims at something moves farther. 1.5 s covers a player clicking through,
// well past the desktop's double-click time (0.4-0.5 s), which let a slower second click through.
inline constexpr int kClickThroughSlack = 4;
inline constexpr Millis kClickThroughTime = 1500;

// A press at the resting pointer soon after a click belongs to that click. When that click closed
// its screen, what came up beneath must not take the press: the map's "Konec" lies under the
// conversation's OK, and a player clicking through lost the whole run.
class ClickThrough {
  public:
    // True when a press at (x, y) on `screen` ("" for none) at `now` is a stray one, which
    // clicks nothing. Any other press is the click later presses are measured against.
    bool stray(const std::string& screen, int x, int y, Millis now) {
        if (last_ && near(x, y) && now - last_->at <= kClickThroughTime &&
            screen != last_->screen) {
            return true;
        }
        last_ = Click{screen, x, y, now};
        return false;
    }
    // The pointer moved: once it has left the last click's spot, the next press is aimed anew,
    // even back at the same spot.
    void moved(int x, int y) {
        if (last_ && !near(x, y)) {
            last_.reset();
        }
    }

  private:
    bool near(int x, int y) const {
        return std::abs(x - last_->x) <= kClickThroughSlack &&
               std::abs(y - last_->y) <= kClickThroughSlack;
    }
    struct Click {
        std::string screen;
        int x = 0, y = 0;
        Millis at = 0;
    };
    std::optional<Click> last_;
};

} // namespace velmora
