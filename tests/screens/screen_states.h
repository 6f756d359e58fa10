// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every screen state a player meets, each reached from a fresh game through real clicks and the
// virtual clock.

#include "support/harness.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::testing {

struct ScreenState {
    std::string name; // also the reference picture's file name
    std::function<void(Harness&)> reach;
};

const std::vector<ScreenState>& screenStates();

inline void PrintTo(const ScreenState& s, std::ostream* os) {
    *os << s.name;
}

// The name as a test name takes it: letters, digits and underscores.
std::string testNameOf(const std::string& stateName);

} // namespace velmora::testing
