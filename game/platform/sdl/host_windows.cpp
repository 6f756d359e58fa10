#include "platform/sdl/host.h"

#include <windows.h>

#include <vector>

namespace velmora::sdl {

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

void returnLargeBuffersOnFree() {
    // The Windows heap gives large blocks back by itself.
}

} // namespace velmora::sdl
