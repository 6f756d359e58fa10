// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace glyfotest {

// Where the icon and the sample pictures live. The first candidate that is an
// existing directory wins: $VELMORA_DATA_DIR, <executable dir>/../share/velmora,
// <executable dir>/../share/games/velmora, then the source tree's assets folder (so a
// fresh build runs in place; a packaged build has none).
std::optional<std::filesystem::path> findDataDir();

// The same choice with every input given, for tests.
std::optional<std::filesystem::path> findDataDir(const char* envValue,
                                                 const std::filesystem::path& executable,
                                                 const std::filesystem::path& sourceAssets);

} // namespace glyfotest
