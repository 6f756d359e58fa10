#include "platform/sdl/system/host.h"

#include "platform/sdl/system/services.h"

#include <windows.h>

#include <array>
#include <cstdlib>
#include <string>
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

bool highDensityCanvas() {
    return false;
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

MappedFile::Opened MappedFile::open(const std::filesystem::path& file) {
    Opened out;
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        out.problem = "cannot be opened (error " + std::to_string(GetLastError()) + ")";
        return out;
    }
    LARGE_INTEGER size{};
    HANDLE mapping = nullptr;
    if (!GetFileSizeEx(handle, &size) || size.QuadPart <= 0) {
        out.problem = "not a file with contents";
    } else {
        mapping = CreateFileMappingW(handle, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (mapping == nullptr) {
            out.problem = "cannot be mapped (error " + std::to_string(GetLastError()) + ")";
        }
    }
    CloseHandle(handle);
    if (mapping == nullptr) {
        return out;
    }
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    if (view == nullptr) {
        out.problem = "cannot be mapped (error " + std::to_string(GetLastError()) + ")";
    }
    CloseHandle(mapping); // the view keeps the mapping
    if (view == nullptr) {
        return out;
    }
    out.file = std::make_unique<MappedFile>(Token{}, static_cast<const std::byte*>(view),
                                            static_cast<std::size_t>(size.QuadPart));
    return out;
}

MappedFile::~MappedFile() {
    UnmapViewOfFile(data_);
}

} // namespace velmora::sdl
