#include "platform/sdl/assets.h"

#include "platform/sdl/host.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#ifndef VELMORA_SOURCE_ASSETS
#define VELMORA_SOURCE_ASSETS ""
#endif

namespace velmora::sdl {

namespace fs = std::filesystem;

std::string utf8Path(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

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
    for (auto& dir : installedDataDirs()) {
        candidates.push_back(std::move(dir));
    }
    candidates.emplace_back(VELMORA_SOURCE_ASSETS);
    fs::path found = firstExistingDir(candidates);
    // With nothing found the game still runs: every picture is a placeholder, every cue silent.
    return found.empty() ? fs::path(VELMORA_SOURCE_ASSETS) : found.lexically_normal();
}

fs::path Assets::file(const std::string& relative) const {
    // The names are UTF-8; said so, they also reach Windows intact, not through its code page.
    return root_ / fs::path(std::u8string(relative.begin(), relative.end()));
}

void Assets::reportMissing(const std::string& relative, const std::string& why) {
    if (reported_.insert(relative).second) {
        std::fprintf(stderr, "velmora: cannot use %s (%s)\n", utf8Path(file(relative)).c_str(),
                     why.c_str());
    }
}

} // namespace velmora::sdl
