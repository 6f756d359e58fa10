#include "platform/sdl/system/host.h"

#include "platform/sdl/system/services.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

SystemFace systemSansFace() {
    return {}; // fontconfig finds every face (font_finder_linux.cpp)
}

std::unique_ptr<TraceSink> openTrace() {
    return FileTrace::open(std::getenv("VELMORA_TRACE"));
}

MappedFile::Opened MappedFile::open(const std::filesystem::path& file) {
    Opened out;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        out.problem = std::strerror(errno);
        return out;
    }
    struct stat st {};
    void* data = MAP_FAILED;
    if (fstat(fd, &st) != 0) {
        out.problem = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode) || st.st_size <= 0) {
        out.problem = "not a file with contents";
    } else {
        data = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) {
            out.problem = std::strerror(errno);
        }
    }
    ::close(fd); // the mapping stays
    if (data == MAP_FAILED) {
        return out;
    }
    out.file = std::make_unique<MappedFile>(Token{}, static_cast<const std::byte*>(data),
                                            static_cast<std::size_t>(st.st_size));
    return out;
}

MappedFile::~MappedFile() {
    munmap(const_cast<std::byte*>(data_), size_);
}

} // namespace velmora::sdl
