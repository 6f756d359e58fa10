// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Steps shared by the tests of character creation, notices, the level-up window, the victory
// screen and the credits.

#include "support/harness.h"
#include "support/trace_steps.h"

#include "screens/error/notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {

// Readable colours in failure messages.
inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "rgb(" << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ')';
}

} // namespace velmora

namespace velmora::testing {

// Raises a notice as one event, the way a handler of the game does.
inline void raise(Harness& h, const std::string& text,
                  const std::optional<std::string>& title = std::nullopt) {
    h.ui().dispatch([&] { raiseNotice(h.game(), text, title); });
}

// Submits a hero on Menu with real clicks: class label, item picture, the name typed into the box,
// then the arrow. An empty class or item leaves that choice alone; the start may be refused.
inline void submitHeroOnMenu(Harness& h, const std::string& classLabel, const std::string& item,
                             const std::string& name) {
    if (!classLabel.empty()) {
        h.click("Menu", classLabel);
    }
    if (!item.empty()) {
        h.click("Menu", item);
    }
    if (!name.empty()) {
        h.click("Menu", "Jmenopostavy");
        h.type(name);
    }
    h.click("Menu", "Image1");
}

} // namespace velmora::testing
