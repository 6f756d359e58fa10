// SPDX-License-Identifier: GPL-3.0-or-later
// Files that must never be trusted: each one is refused with a reason before anything big is
// allocated, and nothing blocks. The good file beside them still loads.

#include "platform/sdl/files/checked_file.h"
#include "platform/sdl/files/cur_file.h"
#include "platform/sdl/files/image_loader.h"

#include "support/temp_files.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velmora::sdl {
namespace {

namespace fs = std::filesystem;
using velmora::testing::slurp;
using velmora::testing::spit;
using velmora::testing::TempDir;

std::string asset(const char* relative) {
    return slurp(fs::path(VELMORA_TEST_ASSETS) / relative);
}

// Little-endian 32-bit values written over a copy, as a hex editor would.
std::string patched32(std::string bytes, std::size_t at, std::uint32_t a, std::uint32_t b) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((a >> (8 * i)) & 0xFF);
        bytes[at + 4 + i] = static_cast<char>((b >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// The first JPEG frame header's height and width set to h x w.
std::string jpegClaiming(std::string bytes, int w, int h) {
    std::size_t i = 2;
    for (;;) {
        const int marker = static_cast<unsigned char>(bytes[i + 1]);
        const std::size_t length = (static_cast<unsigned char>(bytes[i + 2]) << 8) |
                                   static_cast<unsigned char>(bytes[i + 3]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            bytes[i + 5] = static_cast<char>(h >> 8);
            bytes[i + 6] = static_cast<char>(h & 0xFF);
            bytes[i + 7] = static_cast<char>(w >> 8);
            bytes[i + 8] = static_cast<char>(w & 0xFF);
            return bytes;
        }
        i += 2 + length;
    }
}

// The first JPEG frame header's number of components set to n (4: CMYK or YCCK).
std::string jpegWithComponents(std::string bytes, int n) {
    std::size_t i = 2;
    for (;;) {
        const int marker = static_cast<unsigned char>(bytes[i + 1]);
        const std::size_t length = (static_cast<unsigned char>(bytes[i + 2]) << 8) |
                                   static_cast<unsigned char>(bytes[i + 3]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            bytes[i + 9] = static_cast<char>(n);
            return bytes;
        }
        i += 2 + length;
    }
}

struct LzwCode {
    int code;
    int width; // in bits
};

// A 16x16 GIF of one frame whose LZW codes (least significant bit first) are the given ones.
std::string gifWithStream(int minCodeSize, const std::vector<LzwCode>& codes) {
    std::string data;
    std::uint32_t acc = 0;
    int bits = 0;
    for (const auto& [code, width] : codes) {
        acc |= static_cast<std::uint32_t>(code) << bits;
        for (bits += width; bits >= 8; bits -= 8, acc >>= 8) {
            data += static_cast<char>(acc & 0xFF);
        }
    }
    if (bits > 0) {
        data += static_cast<char>(acc & 0xFF);
    }
    std::string out("GIF89a\x10\x00\x10\x00\xF7\x00\x00", 13);
    out += std::string(768, '\x40');
    out += std::string(",\0\0\0\0\x10\0\x10\0\0", 10);
    out += static_cast<char>(minCodeSize);
    out += static_cast<char>(data.size());
    out += data;
    out += std::string("\0;", 2);
    return out;
}

// The same with 8-bit pixels, whose first codes are 9 bits wide.
std::string gifWithCodes(const std::vector<int>& codes) {
    std::vector<LzwCode> stream;
    for (const int code : codes) {
        stream.push_back({code, 9});
    }
    return gifWithStream(8, stream);
}

std::string pngChunk(const char* tag, const std::string& body) {
    std::string out;
    for (int i = 3; i >= 0; --i) {
        out += static_cast<char>((body.size() >> (8 * i)) & 0xFF);
    }
    const std::string typed = tag + body;
    const uLong crc =
        crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    out += typed;
    for (int i = 3; i >= 0; --i) {
        out += static_cast<char>((crc >> (8 * i)) & 0xFF);
    }
    return out;
}

// A PNG's signature and header for w x h RGBA pixels.
std::string pngHeader(int w, int h) {
    const std::string ihdr = {0,
                              0,
                              static_cast<char>(w >> 8),
                              static_cast<char>(w & 0xFF),
                              0,
                              0,
                              static_cast<char>(h >> 8),
                              static_cast<char>(h & 0xFF),
                              8,
                              6,
                              0,
                              0,
                              0};
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", ihdr);
}

// A whole, well-formed PNG of w x h RGBA pixels whose image data is `raw` deflated, followed by
// `more` image data.
std::string pngInflatingTo(int w, int h, std::size_t raw, const std::string& more = "") {
    const std::string zeros(raw, '\0');
    std::string packed(compressBound(static_cast<uLong>(raw)), '\0');
    uLongf size = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uLong>(raw));
    packed.resize(size);
    std::string out = pngHeader(w, h) + pngChunk("IDAT", packed);
    if (!more.empty()) {
        out += pngChunk("IDAT", more);
    }
    return out + pngChunk("IEND", "");
}

// A PNG of w x h RGBA pixels whose image data inflates to 64 KB in its first IDAT, ending with
// its input exactly where the checker's 64 KB sink fills, then to `raw` zeros more in a second.
std::string pngSplitAtSink(int w, int h, std::size_t raw) {
    std::string first = "\x78\x01";
    // Two stored blocks, 65535 bytes and 1: a stored block copies its bytes as they are.
    first += std::string("\x00\xFF\xFF\x00\x00", 5) + std::string(65535, '\0');
    first += std::string("\x00\x01\x00\xFE\xFF", 5) + std::string(1, '\0');
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string zeros(raw, '\0');
    std::string second(deflateBound(&z, static_cast<uLong>(raw)), '\0');
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(raw);
    z.next_out = reinterpret_cast<Bytef*>(second.data());
    z.avail_out = static_cast<uInt>(second.size());
    deflate(&z, Z_FINISH);
    second.resize(z.total_out);
    deflateEnd(&z);
    return pngHeader(w, h) + pngChunk("IDAT", first) + pngChunk("IDAT", second) +
           pngChunk("IEND", "");
}

struct BadFile {
    const char* name;
    FileKind kind;
    const char* reason; // a part of the one line that names it
};

// One folder of every kind of bad file beside good copies.
struct BadFolder {
    BadFolder() {
        const fs::path& d = dir.path;
        spit(d / "good.cur", asset("pointers/screen.cur"));
        spit(d / "good.jpg", asset("Hra/picmana.jpg"));
        spit(d / "good.dat", asset("sound/klik.dat"));
        EXPECT_EQ(mkfifo((d / "fifo.cur").c_str(), 0600), 0);
        fs::create_directory(d / "folder.jpg");
        fs::create_symlink("/dev/zero", d / "zero.cur");
        fs::create_symlink("/dev/null", d / "null.dat");
        fs::create_symlink(d / "nowhere", d / "dangling.jpg");
        // Holes cost no disk: the size is what counts.
        std::ofstream(d / "huge.dat", std::ios::binary).close();
        fs::resize_file(d / "huge.dat", 600'000'000);
        std::ofstream(d / "huge.jpg", std::ios::binary).close();
        fs::resize_file(d / "huge.jpg", 9'000'000);
        spit(d / "lying.cur", patched32(asset("pointers/screen.cur"), 26, 30000, 60000));
        spit(d / "lying.ico", patched32(asset("icon/velmora.ico"), 26, 30000, 60000));
        spit(d / "lying.jpg", jpegClaiming(asset("start/background.jpg"), 30000, 30000));
        const std::string cur = asset("pointers/place.cur");
        spit(d / "cut.cur", cur.substr(0, cur.size() / 2));
        spit(d / "empty.jpg", "");
        // Eight bytes of the fight's GIF changed inside its image data: SDL_image 2.6 frees a
        // wild pointer decoding this one.
        std::string gif = asset("boj/mogbuloslabeni.gif");
        gif.replace(823, 8, "\xB6\x4E\x5D\x3A\x74\xE7\xCC\x95");
        spit(d / "broken.gif", gif);
        // Clear, end, then codes past the table: SDL_image 2.6 takes the end code as a pixel and
        // builds 259 -> 260 -> 259, which its decoder follows until it writes over the heap.
        spit(d / "looping.gif", gifWithCodes({256, 257, 260, 259, 0, 259, 257}));
        // 2-bit pixels (clear 4, end 5): clear, 0, clear, then a second clear, which SDL_image
        // takes as a pixel. Its table is then one code ahead, it reads 4-bit codes one code
        // sooner, and there 10, 9, 0, 9 make 9 -> 10 -> 9, followed for ever. Read as the format
        // has it, the same bits are valid codes.
        spit(
            d / "clear-clear.gif",
            gifWithStream(
                2,
                {{4, 3}, {0, 3}, {4, 3}, {4, 3}, {0, 3}, {0, 3}, {10, 4}, {9, 4}, {0, 4}, {9, 4}}));
        // A PNG whose chunks run past the end: libpng read on for good over such a one.
        const std::string png = asset("icon/velmora.png");
        spit(d / "cut.png", png.substr(0, png.size() - 20));
        // 64x64 RGBA needs 64 x (1 + 256) bytes of image data; these run to 4 MB, and on.
        spit(d / "inflating.png", pngInflatingTo(64, 64, 4 << 20));
        spit(d / "trailing.png", pngInflatingTo(64, 64, 64 * 257, "more"));
        // 256x256 RGBA needs 262400 bytes: the second IDAT alone runs to 4 MB.
        spit(d / "split.png", pngSplitAtSink(256, 256, 4 << 20));
        spit(d / "cmyk.jpg", jpegWithComponents(asset("start/background.jpg"), 4));
        // A JPEG's start and 257x257 frame header, its segment running past the end (and no
        // zero byte), then an SVG of the same size: SDL_image, asked for a JPEG, drew the SVG.
        spit(d / "svg.jpg", "\xFF\xD8\xFF\xC0\x30\x30\x08\x01\x01\x01\x01\x03"
                            "<svg xmlns='http://www.w3.org/2000/svg' width='257' height='257'>"
                            "<rect width='257' height='257' fill='red'/></svg>");
    }
    TempDir dir;
};

TEST(BadFiles, EachIsRefusedWithItsReasonAndNothingBlocks) {
    BadFolder folder;
    const BadFile cases[] = {
        {"fifo.cur", FileKind::Pointer, "a pipe"},
        {"folder.jpg", FileKind::Picture, "a folder"},
        {"zero.cur", FileKind::Pointer, "a device"},
        {"null.dat", FileKind::Sound, "a device"},
        {"dangling.jpg", FileKind::Picture, "missing"},
        {"nothing.dat", FileKind::Sound, "missing"},
        {"huge.dat", FileKind::Sound, "too large: 600000000 bytes"},
        {"huge.jpg", FileKind::Picture, "too large: 9000000 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckedRead read = readChecked(folder.dir.path / c.name, c.kind);
        EXPECT_FALSE(read.ok());
        EXPECT_NE(read.problem.find(c.reason), std::string::npos) << read.problem;
        EXPECT_TRUE(read.bytes.empty());
        EXPECT_EQ(read.missing, std::string(c.reason) == "missing");
        EXPECT_EQ(read.problem.find('\n'), std::string::npos) << "one line";
    }
    for (const char* good : {"good.cur", "good.jpg", "good.dat"}) {
        const CheckedRead read = readChecked(folder.dir.path / good, FileKind::Pointer);
        EXPECT_TRUE(read.ok()) << good << ": " << read.problem;
        EXPECT_EQ(read.bytes.size(), fs::file_size(folder.dir.path / good));
    }
}

TEST(BadFiles, AnUnreadableFileIsNotCalledMissing) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    BadFolder folder;
    const fs::path locked = folder.dir.path / "locked.cur";
    spit(locked, asset("pointers/screen.cur"));
    fs::permissions(locked, fs::perms::none);
    const CheckedRead read = readChecked(locked, FileKind::Pointer);
    EXPECT_FALSE(read.missing);
    EXPECT_NE(read.problem.find("Permission denied"), std::string::npos) << read.problem;
}

// A header that lies about the size is caught before any pixel is decoded: the decoder would
// allocate for the lie (7 GB for the pointer, all memory for the icon).
TEST(BadFiles, ImagesWhoseHeaderLiesAreRefusedBeforeDecoding) {
    BadFolder folder;
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"lying.cur", "30000x30000 pixels where the directory says 48x48"},
        {"lying.ico", "30000x30000 pixels where the directory says 48x48"},
        {"lying.jpg", "claims 30000x30000 pixels, at most 4096x4096"},
        {"cut.cur", "cut short"},
        {"empty.jpg", "empty"},
        {"broken.gif", "image data is corrupt"},
        {"looping.gif", "image data is corrupt"},
        {"clear-clear.gif", "image data is corrupt"},
        {"cut.png", "cut short"},
        {"inflating.png", "its image data inflates beyond the 16448 bytes its size needs"},
        {"trailing.png", "its image data goes on after the picture's end"},
        {"split.png", "its image data inflates beyond the 262400 bytes its size needs"},
        {"cmyk.jpg", "a CMYK JPEG"},
        {"svg.jpg", "cannot be decoded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = slurp(folder.dir.path / c.name);
        const auto span = std::as_bytes(std::span(bytes));
        LoadedImage image;
        const std::string name = c.name;
        if (name.ends_with(".cur")) {
            image = decodeIcon(span, IconType::Cursor);
        } else if (name.ends_with(".ico")) {
            image = decodeIcon(span, IconType::Icon);
        } else {
            image = decodePicture(span);
        }
        EXPECT_EQ(image.surface, nullptr);
        EXPECT_NE(image.problem.find(c.reason), std::string::npos) << image.problem;
    }
}

TEST(BadFiles, TheGameOwnImagesPassEveryCheck) {
    for (const char* cur : {"pointers/screen.cur", "pointers/place.cur", "pointers/spell.cur",
                            "pointers/weapon.cur", "pointers/potion.cur"}) {
        const std::string bytes = asset(cur);
        const LoadedImage image = decodeIcon(std::as_bytes(std::span(bytes)), IconType::Cursor);
        EXPECT_NE(image.surface, nullptr) << cur << ": " << image.problem;
    }
    const std::string ico = asset("icon/velmora.ico");
    EXPECT_NE(decodeIcon(std::as_bytes(std::span(ico)), IconType::Icon).surface, nullptr);
    for (const auto& entry : fs::recursive_directory_iterator(VELMORA_TEST_ASSETS)) {
        const auto ext = entry.path().extension();
        if (ext != ".jpg" && ext != ".gif" && ext != ".png") {
            continue;
        }
        const LoadedImage image = loadPicture(entry.path());
        EXPECT_NE(image.surface, nullptr) << entry.path() << ": " << image.problem;
        EXPECT_EQ(image.warning, "") << entry.path();
    }
}

// A picture cut in half still draws what there is, but says so.
TEST(BadFiles, APictureWhoseDataFitsItsSizeIsDrawn) {
    const std::string png = pngInflatingTo(64, 64, 64 * 257);
    const LoadedImage image = decodePicture(std::as_bytes(std::span(png)));
    ASSERT_NE(image.surface, nullptr) << image.problem;
    EXPECT_EQ(image.surface->w, 64);
    EXPECT_EQ(image.warning, "");
}

TEST(BadFiles, AHalfLengthPictureIsDrawnWithAWarning) {
    const std::string jpeg = asset("start/background.jpg");
    const std::string half = jpeg.substr(0, jpeg.size() / 2);
    const LoadedImage image = decodePicture(std::as_bytes(std::span(half)));
    ASSERT_NE(image.surface, nullptr) << image.problem;
    EXPECT_NE(image.warning.find("cut short"), std::string::npos);
}

TEST(BadFiles, TheTraceIsNeverAPipeOrADevice) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir.path / "fifo").c_str(), 0600), 0);
    // Nobody reads the FIFO: opening it for writing would wait forever without O_NONBLOCK.
    const OpenedFile fifo = openForAppend(dir.path / "fifo");
    EXPECT_FALSE(fifo.ok() || fifo.fd);
    EXPECT_NE(fifo.problem.find("pipe"), std::string::npos) << fifo.problem;
    const OpenedFile device = openForAppend("/dev/null");
    EXPECT_FALSE(device.ok() || device.fd);
    EXPECT_NE(device.problem.find("a device"), std::string::npos) << device.problem;
    const OpenedFile trace = openForAppend(dir.path / "trace.txt");
    EXPECT_TRUE(trace.ok() && trace.fd) << trace.problem;
    EXPECT_TRUE(fs::is_regular_file(dir.path / "trace.txt"));
}

} // namespace
} // namespace velmora::sdl
