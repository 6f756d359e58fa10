#include "platform/sdl/system/host.h"

#include <windows.h>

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

std::unique_ptr<MappedFile> MappedFile::open(const std::filesystem::path& file,
                                             std::string& problem) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        problem = "cannot be opened (error " + std::to_string(GetLastError()) + ")";
        return nullptr;
    }
    LARGE_INTEGER size{};
    HANDLE mapping = nullptr;
    if (!GetFileSizeEx(handle, &size) || size.QuadPart <= 0) {
        problem = "not a file with contents";
    } else {
        mapping = CreateFileMappingW(handle, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (mapping == nullptr) {
            problem = "cannot be mapped (error " + std::to_string(GetLastError()) + ")";
        }
    }
    CloseHandle(handle);
    if (mapping == nullptr) {
        return nullptr;
    }
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    if (view == nullptr) {
        problem = "cannot be mapped (error " + std::to_string(GetLastError()) + ")";
    }
    CloseHandle(mapping); // the view keeps the mapping
    if (view == nullptr) {
        return nullptr;
    }
    return std::make_unique<MappedFile>(Token{}, static_cast<const std::byte*>(view),
                                        static_cast<std::size_t>(size.QuadPart));
}

MappedFile::~MappedFile() {
    UnmapViewOfFile(data_);
}

} // namespace velmora::sdl
