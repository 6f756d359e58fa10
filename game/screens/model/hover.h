// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/model/time.h"

#include <optional>
#include <string>

namespace velmora {

// How long the pointer must rest on a control before its tooltip shows.
inline constexpr Millis kTooltipDelay = 500;

// Which control the pointer is over, since when it rests there, and whether its tooltip shows.
class Hover {
  public:
    // The pointer moved to (x, y) over a control (empty names: over none). True when it left the
    // control it was over.
    bool move(const std::string& screen, const std::string& control, int x, int y, Millis now);
    // A click hides the tip until the pointer reaches another control.
    void dismiss() { tip_ = Tip::Dismissed; }
    // A tip still waiting shows once the pointer has rested long enough.
    bool dueBy(Millis now) const;
    void showTip() { tip_ = Tip::Shown; }
    // When a waiting tip becomes due.
    std::optional<Millis> waitingUntil() const;
    bool tipShown() const { return tip_ == Tip::Shown; }

    const std::string& screen() const { return screen_; }
    const std::string& control() const { return control_; }
    // Where the pointer came to rest.
    int x() const { return x_; }
    int y() const { return y_; }

  private:
    enum class Tip { Waiting, Shown, Dismissed };
    std::string screen_, control_;
    Millis restingSince_ = 0;
    int x_ = 0, y_ = 0;
    Tip tip_ = Tip::Waiting;
};

} // namespace velmora
