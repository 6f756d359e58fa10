// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths and names from outside (a data folder, a file, a face's family) go into our one-line
// reports on stderr. Written as they are, a line feed in one forges a second "velmora:" line and
// an escape or carriage return reaches the terminal as a command.

#include <string>
#include <string_view>

namespace velmora::sdl {

// The text with every control character (C0, DEL and, in UTF-8, C1) written as \n, \r, \t, \xHH or
// \u00HH; everything else, invalid UTF-8 included, as it is.
std::string printable(std::string_view text);

} // namespace velmora::sdl
