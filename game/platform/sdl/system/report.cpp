// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/report.h"

#include "platform/sdl/files/printable.h"

#include <cstdio>
#include <string>

namespace velmora::sdl {

void report(std::string_view what) {
    // Written in one piece, so a line from another thread cannot land inside it.
    const std::string line = "velmora: " + printable(what) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace velmora::sdl
