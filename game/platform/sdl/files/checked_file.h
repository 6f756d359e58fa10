// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every data file the front end reads goes through here: only regular files are opened, opening
// never blocks, and no file is read beyond the size its kind may have.

#include "platform/sdl/files/checked.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::sdl {

enum class FileKind { Picture, Pointer, Icon, Sound, Font };

// The largest file of each kind that is read at all: many times the game's own files, far below
// what would hurt.
std::uint64_t maxBytes(FileKind kind);
// "picture", "pointer", ... for messages.
const char* kindName(FileKind kind);

// An open descriptor, closed when dropped.
class FileDescriptor {
  public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    int release();
    explicit operator bool() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// A regular file opened, or why it was not.
struct OpenedFile : Checked {
    FileDescriptor fd;
    std::uint64_t size = 0;
};

// Opens path for reading if it is a regular file of at most `limit` bytes. FIFOs, devices and
// folders are refused without blocking; symbolic links are followed to what they name.
OpenedFile openRegular(const std::filesystem::path& path, std::uint64_t limit);

struct CheckedRead : Checked {
    std::vector<std::byte> bytes;
};

// The whole file, if it passes openRegular for its kind.
CheckedRead readChecked(const std::filesystem::path& path, FileKind kind);

// The first `count` bytes (all of a shorter file) of a file that passes openRegular for its kind:
// enough to refuse a file by its header before reading the whole of it.
CheckedRead readStart(const std::filesystem::path& path, FileKind kind, std::size_t count);

// Opens and checks without reading, for files a library reads by name (fonts).
Checked checkFile(const std::filesystem::path& path, FileKind kind);

// Opens a file for appending (the trace): created when it does not exist, refused unless it is a
// regular file, never blocking on a FIFO.
OpenedFile openForAppend(const std::filesystem::path& path);

} // namespace velmora::sdl
