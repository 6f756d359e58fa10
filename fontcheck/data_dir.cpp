// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_dir.h"

#include <cstdlib>
#include <system_error>

#ifndef GLYFOTEST_SOURCE_ASSETS
// Finds the data directory by trying the environment's choice, then the installed places, then the
// source tree. The findDataDir without arguments gathers the real inputs and passes them to the
// other, which makes the choice.
#define GLYFOTEST_SOURCE_ASSETS ""
#endif

namespace glyfotest {

namespace {

bool isDir(const std::filesystem::path& path) {
    std::error_code ec;
    // With an error code, a failed lookup counts as "no directory" instead of throwing.
    return !path.empty() && std::filesystem::is_directory(path, ec);
}

} // namespace

std::optional<std::filesystem::path> findDataDir(const char* envValue,
                                                 const std::filesystem::path& executable,
                                                 const std::filesystem::path& sourceAssets) {
    // A value that names no directory falls through to the next candidate.
    if (envValue != nullptr && isDir(envValue)) {
        return std::filesystem::path(envValue);
    }
    if (!executable.empty()) {
        // share/velmora for a plain prefix, share/games/velmora beside /usr/games.
        const auto share = executable.parent_path() / ".." / "share";
        for (const auto& installed : {share / "velmora", share / "games" / "velmora"}) {
            if (isDir(installed)) {
                // For /usr/bin/x, /usr/bin/../share/velmora becomes /usr/share/velmora.
                return installed.lexically_normal();
            }
        }
    }
    if (isDir(sourceAssets)) {
        return sourceAssets;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> findDataDir() {
    std::error_code ec;
    auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        // An empty path skips the installed places only.
        executable.clear();
    }
    return findDataDir(std::getenv("VELMORA_DATA_DIR"), executable, GLYFOTEST_SOURCE_ASSETS);
}

} // namespace glyfotest
