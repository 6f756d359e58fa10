// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/model/hover.h"

namespace velmora {

bool Hover::move(const std::string& screen, const std::string& control, int x, int y, Millis now) {
    const bool left = screen != screen_ || control != control_;
    if (left) {
        screen_ = screen;
        control_ = control;
        tip_ = Tip::Waiting;
    }
    if (tip_ == Tip::Waiting) {
        // Still moving: the rest starts again here. A tip once shown stays where it appeared.
        restingSince_ = now;
        x_ = x;
        y_ = y;
    }
    return left;
}

bool Hover::dueBy(Millis now) const {
    return tip_ == Tip::Waiting && !control_.empty() && now >= restingSince_ + kTooltipDelay;
}

std::optional<Millis> Hover::waitingUntil() const {
    if (tip_ != Tip::Waiting || control_.empty()) {
        return std::nullopt;
    }
    return restingSince_ + kTooltipDelay;
}

} // namespace velmora
