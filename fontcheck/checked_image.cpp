// SPDX-License-Identifier: GPL-3.0-or-later
#include "checked_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace glyfotest {

namespace {

// Reads a picture into memory under a byte limit and decodes it in two passes. readRegular fills
// the buffer, headerSize feeds it to a first loader to learn the dimensions, and only if those fit
// does loadCheckedImage hand the whole buffer to a second loader. Both passes use the same bytes,
// so a change on disk between them has no effect. Fd closes the descriptor on every way out of
// readRegular.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

bool readRegular(const std::filesystem::path& file, std::size_t maxBytes,
                 std::vector<guchar>& bytes, std::string& problem) {
    // O_NONBLOCK lets the open of a FIFO without a writer return, so that fstat can then refuse
    // it; O_NOCTTY keeps a terminal from becoming the controlling one.
    Fd fd{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (fd.fd < 0) {
        problem =
            errno == ENOENT ? "missing" : std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Asked of the open descriptor rather than the path, so the answer is about the very file read
    // below.
    if (fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        problem = "not a regular file";
        return false;
    }
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        problem = "too large: " + std::to_string(st.st_size) + " bytes, at most " +
                  std::to_string(maxBytes);
        return false;
    }
    // One byte of room beyond the limit reveals growth after fstat: with a limit of 1000, exactly
    // 1000 bytes pass and a 1001st is refused.
    bytes.resize(maxBytes + 1);
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = read(fd.fd, bytes.data() + have, bytes.size() - have);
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
    if (have > maxBytes) {
        problem = "grew beyond " + std::to_string(maxBytes) + " bytes while read";
        return false;
    }
    // An empty file succeeds here with no bytes and is turned down later, when no size is found.
    bytes.resize(have);
    return true;
}

struct HeaderSize {
    int width = 0;
    int height = 0;
};

void onSizePrepared(GdkPixbufLoader*, int width, int height, gpointer data) {
    auto* size = static_cast<HeaderSize*>(data);
    size->width = width;
    size->height = height;
}

// The size the header gives, from gdk-pixbuf's own loader fed only as far as the header: the
// bytes are handed over in small pieces and feeding stops as soon as the size is known.
HeaderSize headerSize(const std::vector<guchar>& bytes) {
    HeaderSize size;
    GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(onSizePrepared), &size);
    constexpr std::size_t piece = 256;
    // 600 bytes would go in as 256, 256 and 88, unless the width becomes known earlier.
    for (std::size_t at = 0; at < bytes.size() && size.width == 0; at += piece) {
        const std::size_t n = std::min(piece, bytes.size() - at);
        if (gdk_pixbuf_loader_write(loader.get(), bytes.data() + at, n, nullptr) == FALSE) {
            break;
        }
    }
    // A loader must be closed before its last reference goes. The data is usually cut short here,
    // so an error from closing is expected and ignored.
    gdk_pixbuf_loader_close(loader.get(), nullptr);
    return size;
}

} // namespace

GObjectPtr<GdkPixbuf> loadCheckedImage(const std::filesystem::path& file, std::size_t maxBytes,
                                       int maxSide, std::string& problem) {
    std::vector<guchar> bytes;
    if (!readRegular(file, maxBytes, bytes, problem)) {
        return nullptr;
    }
    const HeaderSize size = headerSize(bytes);
    if (size.width <= 0 || size.height <= 0) {
        problem = "not a picture gdk-pixbuf can read";
        return nullptr;
    }
    if (size.width > maxSide || size.height > maxSide) {
        problem = "the header claims " + std::to_string(size.width) + "x" +
                  std::to_string(size.height) + " pixels, at most " + std::to_string(maxSide) +
                  "x" + std::to_string(maxSide);
        return nullptr;
    }
    GObjectPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
    GError* raw = nullptr;
    const bool written =
        gdk_pixbuf_loader_write(loader.get(), bytes.data(), bytes.size(), &raw) != FALSE;
    GErrorPtr writeError(raw);
    // GLib wants a null error pointer on entry, and the first error already belongs to writeError.
    raw = nullptr;
    const bool closed = gdk_pixbuf_loader_close(loader.get(), &raw) != FALSE;
    GErrorPtr closeError(raw);
    GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!written || !closed || pixbuf == nullptr) {
        // The write error comes first, as it is the earlier cause.
        const GError* e = writeError ? writeError.get() : closeError.get();
        problem = e != nullptr ? e->message : "cannot be decoded";
        return nullptr;
    }
    if (gdk_pixbuf_get_width(pixbuf) > maxSide || gdk_pixbuf_get_height(pixbuf) > maxSide) {
        problem = "decoded larger than its header said";
        return nullptr;
    }
    // The loader owns the pixbuf it returns; the extra reference keeps it alive once the loader is
    // released.
    return GObjectPtr<GdkPixbuf>(GDK_PIXBUF(g_object_ref(pixbuf)));
}

} // namespace glyfotest
