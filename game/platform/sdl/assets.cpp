#include "platform/sdl/assets.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#ifndef VELMORA_SOURCE_ASSETS
#define VELMORA_SOURCE_ASSETS ""
#endif

namespace velmora::sdl {

namespace fs = std::filesystem;

fs::path firstExistingDir(const std::vector<fs::path>& candidates) {
    for (const auto& dir : candidates) {
        std::error_code ec;
        if (!dir.empty() && fs::is_directory(dir, ec)) {
            return dir;
        }
    }
    return {};
}

fs::path findDataDir() {
    std::vector<fs::path> candidates;
    if (const char* env = std::getenv("VELMORA_DATA_DIR"); env != nullptr && *env != '\0') {
        candidates.emplace_back(env);
    }
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        candidates.push_back(exe.parent_path() / ".." / "share" / "velmora");
        // Debian keeps games in /usr/games and their data in /usr/share/games.
        candidates.push_back(exe.parent_path() / ".." / "share" / "games" / "velmora");
    }
    candidates.emplace_back(VELMORA_SOURCE_ASSETS);
    fs::path found = firstExistingDir(candidates);
    // With nothing found the game still runs: every picture is a placeholder, every cue silent.
    return found.empty() ? fs::path(VELMORA_SOURCE_ASSETS) : found.lexically_normal();
}

fs::path Assets::file(const std::string& relative) const {
    // Paths are UTF-8 bytes on Linux; the path keeps them as they are.
    return root_ / fs::path(relative);
}

void Assets::reportMissing(const std::string& relative, const std::string& why) {
    if (reported_.insert(relative).second) {
        std::fprintf(stderr, "velmora: cannot use %s (%s)\n", file(relative).c_str(), why.c_str());
    }
}

} // namespace velmora::sdl
