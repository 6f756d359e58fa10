#include "platform/sdl/system/host.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Files mapped the POSIX way: on Linux, and in the browser, whose file system maps a file by
// copying it.
namespace velmora::sdl {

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
