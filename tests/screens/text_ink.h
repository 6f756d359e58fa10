// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing_kit.h"

#include <cstdint>
#include <vector>

namespace velmora::testing {

// How much of each pixel of a frame the letters cover, 0-255. The frame is drawn twice, every
// label and text box written once in white and once in black; nothing else differs between the
// two, so their difference is exactly the ink's coverage, whatever lies beneath. The texts'
// own colours are put back afterwards.
std::vector<std::uint8_t> textInk(OffscreenCanvas& canvas, const Ui& ui);

} // namespace velmora::testing
