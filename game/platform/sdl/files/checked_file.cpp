// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/checked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#ifdef _WIN32
// Windows has no FIFOs to block on and no terminals to adopt; file names are UTF-16 there.
#define O_NONBLOCK 0
#define O_NOCTTY 0
#define O_CLOEXEC _O_NOINHERIT
#ifndef S_ISFIFO
#define S_ISFIFO(m) false
#endif
#ifndef S_ISBLK
#define S_ISBLK(m) false
#endif
#ifndef S_ISSOCK
#define S_ISSOCK(m) false
#endif
#endif

namespace velmora::sdl {

namespace {

int openFile(const std::filesystem::path& path, int flags, int mode = 0) {
#ifdef _WIN32
    return ::_wopen(path.c_str(), flags | _O_BINARY, mode);
#else
    return ::open(path.c_str(), flags, mode);
#endif
}

constexpr std::uint64_t kMiB = 1024 * 1024;

std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "a socket, not a file";
    }
    return "not a regular file";
}

std::string openFailure(int err) {
    if (err == ENXIO) {
        return "a pipe nobody reads, not a file";
    }
    return std::string("cannot be opened: ") + std::strerror(err);
}

} // namespace

std::uint64_t maxBytes(FileKind kind) {
    switch (kind) {
    case FileKind::Picture:
        return 8 * kMiB; // the largest picture is 120 KB
    case FileKind::Pointer:
    case FileKind::Icon:
        return 1 * kMiB; // 256x256 at 32 bits with its mask is 330 KB
    case FileKind::Sound:
        return 16 * kMiB; // the longest cue is under 1 MB
    case FileKind::Font:
        return 64 * kMiB; // the largest system collections run to 30 MB
    }
    return 0;
}

const char* kindName(FileKind kind) {
    switch (kind) {
    case FileKind::Picture:
        return "picture";
    case FileKind::Pointer:
        return "pointer";
    case FileKind::Icon:
        return "icon";
    case FileKind::Sound:
        return "sound";
    case FileKind::Font:
        return "font";
    }
    return "file";
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.release();
    }
    return *this;
}

int FileDescriptor::release() {
    return std::exchange(fd_, -1);
}

namespace {

// The size of an open file, or why it is not a regular one (a FIFO, a device, a folder).
bool sizeOfRegular(const FileDescriptor& fd, OpenedFile& out) {
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        out.problem = std::string("cannot be examined: ") + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        out.problem = notAFile(st.st_mode);
        return false;
    }
    out.size = static_cast<std::uint64_t>(st.st_size);
    return true;
}

} // namespace

OpenedFile openRegular(const std::filesystem::path& path, std::uint64_t limit) {
    OpenedFile out;
    // O_NONBLOCK: opening a FIFO with no writer, or a tty, returns at once instead of waiting.
    FileDescriptor fd(openFile(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        const int err = errno;
        out.missing = err == ENOENT || err == ENOTDIR;
        out.problem = out.missing ? "missing" : openFailure(err);
        return out;
    }
    if (!sizeOfRegular(fd, out)) {
        return out;
    }
    if (out.size > limit) {
        out.problem =
            "too large: " + std::to_string(out.size) + " bytes, at most " + std::to_string(limit);
        return out;
    }
    out.fd = std::move(fd);
    return out;
}

namespace {

// openRegular with the limit of a kind, a file over it named by that kind.
OpenedFile openKind(const std::filesystem::path& path, FileKind kind) {
    OpenedFile file = openRegular(path, maxBytes(kind));
    if (!file.ok() && file.problem.rfind("too large", 0) == 0) {
        file.problem += std::string(" for a ") + kindName(kind);
    }
    return file;
}

// Reads on from `have` until `bytes` is full or the file ends, counting in `have`. False, with
// the reason in `problem`, when a read fails.
bool fill(int fd, std::vector<std::byte>& bytes, std::size_t& have, std::string& problem) {
    while (have < bytes.size()) {
        const auto got =
            ::read(fd, bytes.data() + have,
                   static_cast<unsigned>(std::min<std::size_t>(bytes.size() - have, 1u << 30)));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            problem = std::string("cannot be read: ") + std::strerror(errno);
            return false;
        }
        if (got == 0) {
            break;
        }
        have += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

CheckedRead readChecked(const std::filesystem::path& path, FileKind kind) {
    CheckedRead out;
    const std::uint64_t limit = maxBytes(kind);
    OpenedFile file = openKind(path, kind);
    if (!file.ok()) {
        out.failWith(file);
        return out;
    }
    // Read to the end rather than trusting the size: the file may change under us. One byte more
    // than the limit tells a file that grew past it.
    out.bytes.resize(static_cast<std::size_t>(file.size) + 1);
    std::size_t have = 0;
    while (fill(file.fd.get(), out.bytes, have, out.problem) && have == out.bytes.size() &&
           have <= limit) {
        out.bytes.resize(std::min<std::uint64_t>(limit + 1, have * 2 + 4096));
    }
    if (out.ok() && have > limit) {
        out.problem = "grew beyond " + std::to_string(limit) + " bytes while read";
    }
    out.bytes.resize(out.ok() ? have : 0);
    return out;
}

CheckedRead readStart(const std::filesystem::path& path, FileKind kind, std::size_t count) {
    CheckedRead out;
    OpenedFile file = openKind(path, kind);
    if (!file.ok()) {
        out.failWith(file);
        return out;
    }
    out.bytes.resize(count);
    std::size_t have = 0;
    fill(file.fd.get(), out.bytes, have, out.problem);
    out.bytes.resize(out.ok() ? have : 0);
    return out;
}

Checked checkFile(const std::filesystem::path& path, FileKind kind) {
    Checked out;
    out.failWith(openKind(path, kind));
    return out;
}

OpenedFile openForAppend(const std::filesystem::path& path) {
    OpenedFile out;
    // A FIFO nobody reads fails with ENXIO instead of blocking; one somebody reads is refused
    // below, as is any device: the trace goes to a file.
    FileDescriptor fd(
        openFile(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!fd) {
        out.problem = openFailure(errno);
        return out;
    }
    if (!sizeOfRegular(fd, out)) {
        return out;
    }
#ifndef _WIN32
    // A regular file never blocks anyway; writes go back to the ordinary mode.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    }
#endif
    out.fd = std::move(fd);
    return out;
}

} // namespace velmora::sdl
