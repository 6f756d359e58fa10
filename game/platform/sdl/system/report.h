// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the game tells the player that something went wrong, for every kind of problem: one line on
// stderr, "velmora: <what>", with every control character in it written out (printable.h), so a
// path or a library's message can neither forge a second line nor reach the terminal as a command.

#include <string_view>

namespace velmora::sdl {

void report(std::string_view what);

} // namespace velmora::sdl
