// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped picture, pointer, icon and sound: present, in its format, at its size.
// The checks read each file's own header bytes, so a picture saved in the wrong format or
// size, a pointer without its mask or an empty sound fails here and not on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs one test for each row of a table and hands the file's bytes to the checker for its format,
// which compares header fields with the row's numbers. Format picks the checker and also the
// variant it expects, such as baseline or progressive, cursor or icon. The checkers share a few
// small byte readers that use at(), so a read past the end throws and fails the test. The extra
// tests compare whole files with each other and look for files that have no row.
enum class Format { jpeg, progressive_jpeg, gif, cursor8, cursor24, icon8, png, wave };

// One row of the table. The two numbers change meaning with the format: {35, 50} on a sound
// accepts 3.5 to 5 seconds.
struct Entry {
    const char* path;
    Format format;
    int width;  // pictures; for sounds the shortest length in tenths of a second
    int height; // pictures; for sounds the longest length in tenths of a second
};

// gtest names a failing entry by its path.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.path;
}

// Baseline and progressive are kept apart because check_picture wants the exact kind; saving a
// picture again in the other kind fails its row.
constexpr Format J = Format::jpeg;
constexpr Format P = Format::progressive_jpeg;

// The whole catalogue: path under assets/, format, image width and height.
const Entry catalogue[] = {
    {"Hra/background.jpg", J, 1024, 768},
    {"Hra/mapa.jpg", J, 757, 670},
    {"Hra/picvesnice.jpg", P, 67, 50},
    {"Hra/picles.jpg", P, 65, 46},
    {"Hra/picles2.jpg", P, 59, 54},
    {"Hra/picjeskine.jpg", P, 43, 44},
    {"Hra/pichrad1.jpg", P, 73, 58},
    {"Hra/pichrad2.jpg", P, 65, 69},
    {"Hra/pichrad3.jpg", P, 82, 59},
    {"Hra/pichrad4.jpg", P, 71, 56},
    {"Hra/pichrad5.jpg", P, 82, 61},
    {"Hra/pichrad6.jpg", J, 71, 50},
    {"Hra/pichrad7.jpg", P, 89, 58},
    {"Hra/pichrad8.jpg", P, 88, 50},
    {"Hra/Picture1.jpg", J, 217, 229},
    {"Hra/mec.jpg", J, 87, 138},
    {"Hra/mec2.jpg", J, 87, 138},
    {"Hra/mec3.jpg", J, 87, 138},
    {"Hra/stit.jpg", J, 87, 138},
    {"Hra/stit2.jpg", J, 87, 138},
    {"Hra/stit3.jpg", J, 87, 138},
    {"Hra/piczdravi.jpg", J, 68, 68},
    {"Hra/picmana.jpg", J, 68, 68},
    {"Menu/background.jpg", J, 1024, 768},
    {"Menu/picvalecnik.jpg", J, 354, 554},
    {"Menu/pickouzelnik.jpg", J, 354, 554},
    {"Menu/picobchodnik.jpg", J, 354, 554},
    {"Menu/biovalecnik.jpg", J, 209, 178},
    {"Menu/biokouzelnik.jpg", J, 208, 177},
    {"Menu/biocizinec.jpg", P, 208, 177},
    {"Menu/mec.jpg", J, 195, 306},
    {"Menu/mec2.jpg", J, 195, 306},
    {"Menu/stit.jpg", J, 195, 306},
    {"Menu/stit2.jpg", J, 195, 306},
    {"boj/background.jpg", J, 862, 686},
    {"boj/rytirsek.jpg", J, 316, 400},
    {"boj/rytirkop.jpg", P, 287, 374},
    {"boj/rytirau.jpg", P, 247, 385},
    {"boj/mogbulsek.jpg", P, 274, 377},
    {"boj/mogbulkop.jpg", P, 207, 382},
    {"boj/mogbulau.jpg", P, 215, 377},
    {"boj/mogbuloslabeni.gif", Format::gif, 194, 377},
    {"boj/pichnev.jpg", J, 107, 91},
    {"info/background.jpg", J, 1024, 768},
    {"info/mlad1.jpg", J, 316, 418},
    {"info/mlad2.jpg", J, 316, 418},
    {"info/mlad3.jpg", J, 316, 418},
    {"info/mlad4.jpg", J, 316, 418},
    {"info/mlad5.jpg", J, 316, 418},
    {"info/star1.jpg", J, 316, 418},
    {"info/star2.jpg", J, 316, 418},
    {"info/kral.jpg", J, 316, 418},
    {"cesta/pic1.jpg", J, 1024, 768},
    {"cesta/pic2.jpg", J, 1024, 768},
    {"cesta/pic3.jpg", J, 1024, 768},
    {"cesta/pic4.jpg", J, 1024, 768},
    {"cesta/pic5.jpg", J, 1024, 768},
    {"Intro/background.jpg", J, 1024, 768},
    {"Pribeh/background.jpg", J, 1024, 768},
    {"start/background.jpg", J, 386, 279},
    {"error/background.jpg", J, 343, 242},
    {"win/background.jpg", J, 386, 266},
    {"oknolevel/background.jpg", P, 343, 242},
    {"oknolevel/Picture1.jpg", J, 68, 68},
    {"oknolevel/Picture2.jpg", J, 68, 68},
    {"oknolevel/Picture3.jpg", J, 68, 68},
    {"about/background.jpg", J, 386, 530},
    {"about/Picture1.jpg", J, 128, 325},
    {"about/Picture2.jpg", J, 128, 57},
    {"Glyfotest/Picture1.jpg", J, 192, 55},
    {"Glyfotest/Picture2.jpg", J, 192, 55},
    {"pointers/screen.cur", Format::cursor8, 48, 48},
    {"pointers/place.cur", Format::cursor24, 64, 64},
    {"pointers/spell.cur", Format::cursor24, 64, 64},
    {"pointers/weapon.cur", Format::cursor24, 64, 64},
    {"pointers/potion.cur", Format::cursor24, 64, 64},
    {"icon/velmora.ico", Format::icon8, 48, 48},
    {"icon/velmora.png", Format::png, 48, 48},
    {"icon/velmora-16.png", Format::png, 16, 16},
    {"icon/velmora-24.png", Format::png, 24, 24},
    {"icon/velmora-32.png", Format::png, 32, 32},
    {"icon/velmora-64.png", Format::png, 64, 64},
    {"icon/velmora-128.png", Format::png, 128, 128},
    {"icon/velmora-192.png", Format::png, 192, 192},
    {"icon/velmora-256.png", Format::png, 256, 256},
    {"icon/velmora-512.png", Format::png, 512, 512},
    {"sound/klik.dat", Format::wave, 0, 5},
    {"sound/intro.dat", Format::wave, 35, 50},
    {"sound/příběh.dat", Format::wave, 150, 300},
    {"sound/boj.dat", Format::wave, 80, 150},
    {"sound/win1.dat", Format::wave, 20, 50},
    {"sound/win2.dat", Format::wave, 20, 50},
    {"sound/died.dat", Format::wave, 20, 50},
    {"sound/about.dat", Format::wave, 100, 250},
};

fs::path asset_dir() {
    return fs::path(VELMORA_ASSET_DIR);
}

// The catalogue's paths are UTF-8; said so, "příběh" survives on Windows too.
fs::path entry_path(const char* utf8) {
    const std::string_view text(utf8);
    // A char8_t string tells fs::path that the bytes are UTF-8; plain char would be taken in the
    // platform's own narrow encoding.
    return fs::path(std::u8string(text.begin(), text.end()));
}

// A file that cannot be opened gives an empty vector, not an error. Binary mode keeps Windows from
// changing line-end bytes.
std::vector<std::uint8_t> read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Low byte first, as GIF, ICO and WAV store numbers: 34 12 gives 0x1234.
unsigned u16le(const std::vector<std::uint8_t>& b, size_t at) {
    return b.at(at) | (b.at(at + 1) << 8);
}
std::uint32_t u32le(const std::vector<std::uint8_t>& b, size_t at) {
    return u16le(b, at) | (static_cast<std::uint32_t>(u16le(b, at + 2)) << 16);
}
// High byte first, as JPEG and PNG store numbers: 04 00 gives 1024.
unsigned u16be(const std::vector<std::uint8_t>& b, size_t at) {
    return (b.at(at) << 8) | b.at(at + 1);
}

struct FrameInfo {
    std::uint8_t marker; // 0xC0 baseline, 0xC2 progressive, ...
    int width;
    int height;
};

// Walks the JPEG segments up to the first start-of-frame.
std::optional<FrameInfo> jpeg_frame(const std::vector<std::uint8_t>& b) {
    // A JPEG starts with the marker FF D8, which has no length field, so the walk begins right
    // after it at 2.
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        return std::nullopt;
    }
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t m = b[at + 1];
        const unsigned len = u16be(b, at + 2);
        // Frame headers lie in C0 to CF, except C4, C8 and CC, which mark Huffman tables, a
        // reserved code and arithmetic coding settings.
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            // Marker, length and one precision byte take five bytes; the height comes next and the
            // width after it.
            return FrameInfo{m, static_cast<int>(u16be(b, at + 7)),
                             static_cast<int>(u16be(b, at + 5))};
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // ends at 20.
        at += 2 + len;
    }
    return std::nullopt;
}

struct GifInfo {
    int width;
    int height;
    bool transparent;
};

GifInfo gif_info(const std::vector<std::uint8_t>& b) {
    GifInfo info{static_cast<int>(u16le(b, 6)), static_cast<int>(u16le(b, 8)), false};
    // The signature takes 6 bytes and the screen descriptor 7, so what follows starts at 13.
    size_t at = 13;
    if (b.at(10) & 0x80) {
        // A global colour table comes first when the top bit is set. Its low three bits give the
        // size: 7 means 256 colours of three bytes, 768 in all.
        at += 3u * (1u << ((b[10] & 7) + 1));
    }
    // Extensions before the first image; a graphic control block may flag a transparent colour.
    while (at < b.size() && b[at] == 0x21) {
        if (b.at(at + 1) == 0xF9 && (b.at(at + 3) & 1)) {
            info.transparent = true;
        }
        // Skip the introducer and the label, then hop over the sub-blocks, each led by its length,
        // up to the zero that ends them. A graphic control block has 4 data bytes, so it takes 2 +
        // 5 + 1 = 8.
        at += 2;
        while (at < b.size() && b[at] != 0) {
            at += b[at] + 1;
        }
        ++at;
    }
    return info;
}

// The check functions return void because the ASSERT macros need it. A failed ASSERT leaves only
// the function it stands in.
void check_picture(const Entry& e, const std::vector<std::uint8_t>& b) {
    const auto frame = jpeg_frame(b);
    ASSERT_TRUE(frame.has_value()) << "not a JPEG";
    EXPECT_EQ(frame->marker, e.format == Format::progressive_jpeg ? 0xC2 : 0xC0)
        << (e.format == Format::progressive_jpeg ? "expected progressive (SOF2)"
                                                 : "expected baseline (SOF0)");
    EXPECT_EQ(frame->width, e.width);
    EXPECT_EQ(frame->height, e.height);
}

void check_icon(const Entry& e, const std::vector<std::uint8_t>& b) {
    // 6 bytes of file header, 16 for one directory entry and 40 for the bitmap header, so the
    // fixed fields below can be read.
    ASSERT_GE(b.size(), 22u + 40u);
    const bool cursor = e.format == Format::cursor8 || e.format == Format::cursor24;
    const int bits = (e.format == Format::cursor24) ? 24 : 8;
    EXPECT_EQ(u16le(b, 0), 0u);
    EXPECT_EQ(u16le(b, 2), cursor ? 2u : 1u) << "ICO type 1, CUR type 2";
    ASSERT_EQ(u16le(b, 4), 1u) << "one image per file";
    // The directory keeps each side in one byte, and the format writes 256 as 0, so this
    // comparison suits sides up to 255.
    EXPECT_EQ(b[6], e.width);
    EXPECT_EQ(b[7], e.height);
    const std::uint32_t size = u32le(b, 14);
    const std::uint32_t offset = u32le(b, 18);
    ASSERT_EQ(offset + size, b.size());
    EXPECT_EQ(u32le(b, offset), 40u) << "BMP info header";
    EXPECT_EQ(static_cast<int>(u32le(b, offset + 4)), e.width);
    // The bitmap header counts the colour rows and the mask rows together: a 48-pixel icon states
    // 96.
    EXPECT_EQ(static_cast<int>(u32le(b, offset + 8)), 2 * e.height) << "colours and mask";
    EXPECT_EQ(static_cast<int>(u16le(b, offset + 14)), bits);
    const size_t palette = bits == 8 ? 256 * 4 : 0;
    // Rows are padded to four bytes: 64 pixels at 24 bits take 192 bytes, and a 48-pixel mask row
    // takes 8, not 6.
    const size_t xor_stride = ((e.width * bits + 31) / 32) * 4;
    const size_t and_stride = ((e.width + 31) / 32) * 4;
    const size_t mask_at = offset + 40 + palette + xor_stride * e.height;
    // The parts must fill the file exactly. For 48 by 48 at 8 bits with offset 22 that is 22 + 40
    // + 1024 + 2304 + 384 = 3774 bytes. The mask is indexed without bounds checks below, so this
    // has to hold first.
    ASSERT_EQ(mask_at + and_stride * e.height, b.size());
    // The one-bit mask must hide the rim and show the drawing.
    int hidden = 0;
    for (int y = 0; y < e.height; ++y) {
        for (int x = 0; x < e.width; ++x) {
            // The leftmost pixel is the highest bit: x = 10 is bit 5 of the second byte. A set bit
            // means transparent.
            hidden += (b[mask_at + y * and_stride + x / 8] >> (7 - x % 8)) & 1;
        }
    }
    EXPECT_GT(hidden, 0) << "nothing transparent";
    EXPECT_LT(hidden, e.width * e.height) << "nothing drawn";
    // A cursor's directory entry holds the hot spot in these bytes, where an icon's holds planes
    // and bit depth, so icons skip this part.
    if (cursor) {
        const unsigned hx = u16le(b, 10);
        const unsigned hy = u16le(b, 12);
        ASSERT_LT(hx, static_cast<unsigned>(e.width));
        ASSERT_LT(hy, static_cast<unsigned>(e.height));
        const size_t row = e.height - 1 - hy; // rows are stored bottom-up
        const int bit = (b[mask_at + row * and_stride + hx / 8] >> (7 - hx % 8)) & 1;
        EXPECT_EQ(bit, 0) << "hot spot on a transparent pixel";
    }
}

void check_wave(const Entry& e, const std::vector<std::uint8_t>& b) {
    ASSERT_GE(b.size(), 44u);
    ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, eight bytes.
    EXPECT_EQ(u32le(b, 4), b.size() - 8);
    ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
    size_t at = 12;
    unsigned channels = 0;
    unsigned bits = 0;
    std::uint32_t rate = 0;
    size_t data_at = 0;
    std::uint32_t data_size = 0;
    // Walks the chunks in whatever order they come and passes over kinds it does not need; each
    // has a four-letter name and a length ahead of its data.
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const std::uint32_t len = u32le(b, at + 4);
        if (id == "fmt ") {
            EXPECT_EQ(u16le(b, at + 8), 1u) << "PCM";
            channels = u16le(b, at + 10);
            rate = u32le(b, at + 12);
            bits = u16le(b, at + 22);
        } else if (id == "data") {
            data_at = at + 8;
            data_size = len;
        }
        // Chunks start on even offsets, so an odd length is followed by a pad byte: length 5 moves
        // on by 8 + 5 + 1 = 14.
        at += 8 + len + (len & 1);
    }
    // Channels and rate go into the divisor below, so neither may be zero.
    ASSERT_GT(channels, 0u);
    ASSERT_GT(rate, 0u);
    EXPECT_EQ(bits, 16u);
    ASSERT_GT(data_size, 0u);
    ASSERT_LE(data_at + data_size, b.size());
    // Data bytes divided by bytes per second: 88200 bytes at 44100 Hz, mono, 16 bits, last one
    // second.
    const double seconds = static_cast<double>(data_size) / (rate * channels * bits / 8);
    EXPECT_GE(seconds * 10, e.width) << "too short: " << seconds << " s";
    EXPECT_LE(seconds * 10, e.height) << "too long: " << seconds << " s";
    int loudest = 0;
    for (size_t i = data_at; i + 1 < data_at + data_size; i += 2) {
        // The step through int16_t restores the sign, so FFFF counts as -1. Widening to int before
        // abs leaves room for 32768.
        loudest =
            std::max(loudest, std::abs(static_cast<int>(static_cast<std::int16_t>(u16le(b, i)))));
    }
    // Full scale is 32768, so the loudest sample has to pass about a tenth of it.
    EXPECT_GT(loudest, 3000) << "silent";
}

class Catalogue : public ::testing::TestWithParam<Entry> {};

TEST_P(Catalogue, FileHasItsFormatAndSize) {
    const Entry& e = GetParam();
    const fs::path p = asset_dir() / entry_path(e.path);
    ASSERT_TRUE(fs::is_regular_file(p)) << p;
    const auto bytes = read_file(p);
    switch (e.format) {
    case Format::jpeg:
    case Format::progressive_jpeg:
        check_picture(e, bytes);
        break;
    case Format::gif: {
        ASSERT_GE(bytes.size(), 13u);
        // The transparent colour comes from the graphic control block, which GIF87a does not have.
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
        const GifInfo g = gif_info(bytes);
        EXPECT_EQ(g.width, e.width);
        EXPECT_EQ(g.height, e.height);
        EXPECT_TRUE(g.transparent) << "no transparent colour";
        break;
    }
    case Format::cursor8:
    case Format::cursor24:
    case Format::icon8:
        check_icon(e, bytes);
        break;
    case Format::png: {
        // The signature takes 8 bytes and the first chunk's length and type 8 more, which puts the
        // width at 16 and the height at 20.
        ASSERT_GE(bytes.size(), 24u);
        const std::uint8_t sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        EXPECT_TRUE(std::equal(std::begin(sig), std::end(sig), bytes.begin()));
        auto be32 = [&](size_t at) { return (u16be(bytes, at) << 16) | u16be(bytes, at + 2); };
        EXPECT_EQ(static_cast<int>(be32(16)), e.width);
        EXPECT_EQ(static_cast<int>(be32(20)), e.height);
        break;
    }
    case Format::wave:
        check_wave(e, bytes);
        break;
    }
}

// Test names may hold only letters, digits and underscores: "Hra/mec.jpg" becomes "Hra_mec_jpg".
// They must also be unique, so two paths may not differ in punctuation alone.
std::string entry_name(const ::testing::TestParamInfo<Entry>& info) {
    std::string name;
    for (const char* c = info.param.path; *c; ++c) {
        const auto ch = static_cast<unsigned char>(*c);
        name += std::isalnum(ch) ? static_cast<char>(ch) : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Assets, Catalogue, ::testing::ValuesIn(catalogue), entry_name);

// Compared byte for byte, so a redrawn belt potion has to be copied to the level-up window as
// well.
TEST(CatalogueExtras, LevelUpPotionsAreTheBeltPotions) {
    const fs::path d = asset_dir();
    EXPECT_EQ(read_file(d / "oknolevel/Picture2.jpg"), read_file(d / "Hra/picmana.jpg"));
    EXPECT_EQ(read_file(d / "oknolevel/Picture3.jpg"), read_file(d / "Hra/piczdravi.jpg"));
    // And the attack bonus is a picture of its own.
    EXPECT_NE(read_file(d / "oknolevel/Picture1.jpg"), read_file(d / "Hra/picmana.jpg"));
}

TEST(CatalogueExtras, FontSamplesAreDrawnFromTwoFaces) {
    const fs::path d = asset_dir();
    EXPECT_NE(read_file(d / "Glyfotest/Picture1.jpg"), read_file(d / "Glyfotest/Picture2.jpg"));
}

// The opposite direction to the table test: that one finds rows without a file, this one finds
// files without a row.
TEST(CatalogueExtras, NoStrayFilesBesideTheCatalogue) {
    std::set<fs::path> known;
    for (const Entry& e : catalogue) {
        known.insert(entry_path(e.path));
    }
    for (const auto& f : fs::recursive_directory_iterator(asset_dir())) {
        if (!f.is_regular_file()) {
            continue;
        }
        const fs::path rel = fs::relative(f.path(), asset_dir());
        // Compares the first folder of the relative path, so everything under fonts is left out
        // and needs no row.
        if (*rel.begin() == "fonts") {
            continue;
        }
        EXPECT_TRUE(known.count(rel)) << "not in the catalogue: " << rel;
    }
}

} // namespace
