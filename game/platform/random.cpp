// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"

#include "platform/platform.h"

#include <algorithm>
#include <cmath>

namespace velmora {

int drawOneOrTwo(RandomSource& random) {
    const double r = random.draw();
    // Clamped so that a source that breaks its own contract still gives one of the two answers.
    return std::clamp(static_cast<int>(std::floor(2.0 * r + 1.0)), 1, 2);
}

} // namespace velmora
