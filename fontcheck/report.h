// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths from outside (the data folder, a sample's file) go into our one-line reports on stderr.
// Written as they are, a line feed in one forges a second "Glyfotest:" line and an escape or
// carriage return reaches the terminal as a command.

#include <cstdio>
#include <string>
#include <string_view>

namespace glyfotest {

// The text with every control character (C0, DEL and C1) written as \n, \r, \t, \xHH or \u00HH,
// and every byte that is not part of valid UTF-8 as \xHH; everything else as it is.
std::string printable(std::string_view text);

// Writes "Glyfotest: <message>" as one line, the message made printable.
void report(std::string_view message, std::FILE* to = stderr);

} // namespace glyfotest
