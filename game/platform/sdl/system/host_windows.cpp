// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/system/host.h"

#include "platform/sdl/system/services.h"

#include <windows.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

namespace velmora::sdl {

namespace {

// Held from the program's start to its end: the uninstaller looks for it by name and asks the
// player to close the game first (dist/windows/installer.nsi), as Windows cannot remove a
// running program's files. Windows lets go of it whenever the process ends, however it ends.
class RunningMark {
  public:
    RunningMark() : mutex_(CreateMutexW(nullptr, FALSE, L"Velmora.Running")) {}
    ~RunningMark() {
        if (mutex_ != nullptr) {
            CloseHandle(mutex_);
        }
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

  private:
    HANDLE mutex_;
};

const RunningMark running;

} // namespace

std::vector<std::filesystem::path> installedDataDirs() {
    // The release keeps the data beside the program, as the original kept its sound folder.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) {
            return {};
        }
        if (n < buffer.size()) {
            return {std::filesystem::path(buffer.data()).parent_path()};
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool desktopAvailable() {
    return true;
}

DesktopSession desktopSession() {
    return {};
}

void endOnHangUp() {
    // No terminal to hang up: a console closed under the game ends it through the quit event.
}

void returnLargeBuffersOnFree() {
    // The Windows heap gives large blocks back by itself.
}

bool highDensityCanvas() {
    return false;
}

bool windowTakesTitleAndIcon() {
    return true;
}

SystemFace systemSansFace() {
    // Microsoft Sans Serif, which took over from the bitmap MS Sans Serif.
    std::array<wchar_t, MAX_PATH> buffer{};
    const UINT n = GetWindowsDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
    if (n == 0 || n >= buffer.size()) {
        return {};
    }
    return {std::filesystem::path(buffer.data()) / "Fonts" / "micross.ttf", "Microsoft Sans Serif"};
}

std::unique_ptr<TraceSink> openTrace() {
    return FileTrace::open(std::getenv("VELMORA_TRACE"));
}

} // namespace velmora::sdl
