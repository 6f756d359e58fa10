// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A face file's table directory, checked before fontconfig or FreeType sees it: fontconfig scans
// every face of a collection when it is registered, and FreeType reads a table cut short by the
// end of the file as missing, so a face quietly loses its name or its metrics.

#include "platform/sdl/files/checked_file.h"

#include <cstddef>
#include <filesystem>
#include <span>

namespace velmora::sdl {

// The game draws with single faces; a collection of more than this many is refused.
inline constexpr int kMaxCollectionFaces = 16;

// Checks that every table of every face lies inside the file and that a collection holds at most
// kMaxCollectionFaces faces. Files in other formats than TrueType and OpenType are left to the
// font library.
Checked checkFontTables(std::span<const std::byte> bytes);

// A face file read whole, if it passes the checks of its kind and checkFontTables. Its bytes stay
// the same whatever later happens to the file.
CheckedRead readFontFile(const std::filesystem::path& path);

} // namespace velmora::sdl
