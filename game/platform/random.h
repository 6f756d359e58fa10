// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace velmora {

class RandomSource;

// floor(2 * r + 1) of one fresh draw: 1 or 2 with even chance.
int drawOneOrTwo(RandomSource& random);

} // namespace velmora
