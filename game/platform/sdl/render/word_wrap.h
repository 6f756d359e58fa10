// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::sdl {

// Width in pixels of one line of text.
using MeasureLine = std::function<int(std::string_view)>;

// Breaks text into lines at most `width` wide, at spaces, as a word-wrapping label does: the
// spaces at a break are dropped, leading spaces of the text indent its first line, a line feed
// starts a new line, and a word wider than the line is split between letters.
std::vector<std::string> wrapWords(std::string_view text, int width, const MeasureLine& measure);

} // namespace velmora::sdl
