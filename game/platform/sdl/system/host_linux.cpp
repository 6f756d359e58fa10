// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/host.h"

#include "platform/sdl/system/services.h"

#include <csignal>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif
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

DesktopSession desktopSession() {
    return {std::getenv("DISPLAY") != nullptr, std::getenv("WAYLAND_DISPLAY") != nullptr};
}

namespace {

// SDL turns a termination request into a quit event, so the game ends through its usual path.
void hangUpAsTerminate(int) {
    std::raise(SIGTERM);
}

} // namespace

void endOnHangUp() {
    struct sigaction old {};
    if (sigaction(SIGHUP, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) {
        return;
    }
    struct sigaction act {};
    act.sa_handler = hangUpAsTerminate;
    sigemptyset(&act.sa_mask);
    sigaction(SIGHUP, &act, nullptr);
}

void returnLargeBuffersOnFree() {
#ifdef __GLIBC__
    // glibc raises its threshold for mapping a block on its own after a large one is freed;
    // pictures of a few megabytes decoded and freed screen after screen then stay in the heap,
    // scattered, and the game grows by the size of several of them. Fixed thresholds keep each
    // large block a mapping of its own, gone when it is freed.
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

bool highDensityCanvas() {
    return false;
}

bool windowTakesTitleAndIcon() {
    return true;
}

SystemFace systemSansFace() {
    return {}; // fontconfig finds every face (font_finder_linux.cpp)
}

std::unique_ptr<TraceSink> openTrace() {
    return FileTrace::open(std::getenv("VELMORA_TRACE"));
}

} // namespace velmora::sdl
