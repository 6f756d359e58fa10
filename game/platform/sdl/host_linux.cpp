#include "platform/sdl/host.h"

#include <cstdlib>
#include <system_error>

namespace velmora::sdl {

std::vector<std::filesystem::path> installedDataDirs() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    // Debian keeps games in /usr/games and their data in /usr/share/games.
    return {exe.parent_path() / ".." / "share" / "velmora",
            exe.parent_path() / ".." / "share" / "games" / "velmora"};
}

bool desktopAvailable() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

} // namespace velmora::sdl
