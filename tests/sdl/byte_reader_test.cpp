// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/byte_reader.h"
#include "platform/sdl/files/png_chunks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::sdl {
namespace {

// Feeds small hand-built byte vectors to the byte reader, the tag matcher and the PNG chunk
// walker, mostly to pin down what happens at the end of the data. Reads past the end give zero and
// leave a lasting mark on the reader, while the chunk walk simply stops. Each vector is a named
// local that stays alive while a reader works on it.
std::vector<std::byte> bytesOf(std::initializer_list<int> values) {
    std::vector<std::byte> out;
    for (int v : values) {
        out.push_back(static_cast<std::byte>(v));
    }
    return out;
}

TEST(ByteReader, ReadsFieldsInOrderInEitherByteOrder) {
    const auto bytes = bytesOf(
        {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0xFE});
    // The fields take 2 + 2 + 4 + 4 bytes, the skip passes 0x0D, and u8 takes the fourteenth and
    // last byte. Ending exactly at the end still counts as whole.
    ByteReader r(bytes);
    EXPECT_EQ(r.le16(), 0x0201);
    EXPECT_EQ(r.be16(), 0x0304);
    EXPECT_EQ(r.le32(), 0x08070605u);
    EXPECT_EQ(r.be32(), 0x090A0B0Cu);
    r.skip(1);
    EXPECT_EQ(r.u8(), 0xFE);
    EXPECT_TRUE(r.whole());
    EXPECT_EQ(ByteReader(bytes, 10).be32(), 0x0B0C0DFEu); // the last four bytes
}

TEST(ByteReader, AFieldPastTheEndReadsZeroAndSoDoesEveryOneAfter) {
    const auto bytes = bytesOf({0xAA, 0xBB, 0xCC});
    struct Case {
        const char* what;
        std::size_t at;
        int skip;
    };
    const Case cases[] = {
        {"a 32-bit field one byte too long", 0, 0},
        {"a field after a skip past the end", 0, 4},
        {"a reader that starts at the end", 3, 0},
        {"a reader that starts beyond the end", 1000, 0},
    };
    for (const Case& c : cases) {
        ByteReader r(bytes, c.at);
        r.skip(static_cast<std::size_t>(c.skip));
        // In the first case three bytes remain for a four-byte field, and the result is 0, not a
        // value built from those three. The u8 after it is 0 as well, although 0xAA was never
        // consumed.
        EXPECT_EQ(r.le32(), 0u) << c.what;
        EXPECT_EQ(r.u8(), 0) << c.what;
        EXPECT_FALSE(r.whole()) << c.what;
    }
    EXPECT_EQ(byteAt(bytes, 2), 0xCC);
    EXPECT_EQ(byteAt(bytes, 3), 0);
}

TEST(ByteReader, MatchesATagOnlyWhenItIsWholeInTheFile) {
    const auto bytes = bytesOf({'R', 'I', 'F', 'F', 0x89, 'P'});
    EXPECT_TRUE(matchesAt(bytes, 0, "RIFF"));
    EXPECT_TRUE(matchesAt(bytes, 4, "\x89P"));
    EXPECT_FALSE(matchesAt(bytes, 4, "\x89PN")); // the file ends inside the tag
    EXPECT_FALSE(matchesAt(bytes, 1, "RIFF"));
    EXPECT_FALSE(matchesAt(bytes, 7, ""));
}

// A PNG signature, then chunks given as type and data with any stored checksum.
std::vector<std::byte> pngWith(std::initializer_list<std::pair<std::string_view, int>> chunks,
                               std::uint32_t lastLength) {
    std::vector<std::byte> out;
    for (char c : kPngSignature) {
        out.push_back(static_cast<std::byte>(c));
    }
    // PNG stores its integers with the most significant byte first, hence the shifts from 24 down
    // to 0.
    const auto put32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.push_back(static_cast<std::byte>((v >> shift) & 0xFF));
        }
    };
    for (const auto& [type, length] : chunks) {
        put32(static_cast<std::uint32_t>(length));
        for (char c : type) {
            out.push_back(static_cast<std::byte>(c));
        }
        out.resize(out.size() + static_cast<std::size_t>(length), std::byte{0x55});
        // This checksum is not computed from the chunk, so the walker has to pass on the stored
        // value without rejecting it.
        put32(0xC0FFEEu);
    }
    put32(lastLength); // a chunk whose length runs past the end of the file
    // Eight bytes follow the last length, but even a length of 1 needs nine: four of type, one of
    // data and four of checksum.
    out.resize(out.size() + 8, std::byte{0});
    return out;
}

TEST(PngChunks, WalksWholeChunksAndStopsAtOneThatRunsPastTheEnd) {
    // The largest length guards against wrap-around: 0xFFFFFFFF + 8 is 7 in 32 bits, which would
    // seem to fit in the eight bytes left.
    for (const std::uint32_t lastLength : {1u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        const auto png = pngWith({{"IHDR", 13}, {"IDAT", 0}, {"tEXt", 5}}, lastLength);
        PngChunks chunks(png);
        std::vector<std::string_view> seen;
        while (const auto chunk = chunks.next()) {
            EXPECT_EQ(chunk->checksum, 0xC0FFEEu);
            seen.push_back(chunk->is("IHDR") ? "IHDR" : chunk->is("IDAT") ? "IDAT" : "other");
            // typeAndData begins with the four type bytes, so the empty IDAT has 4 bytes there and
            // none in data().
            EXPECT_EQ(chunk->data().size(), chunk->typeAndData.size() - 4);
        }
        EXPECT_EQ(seen, (std::vector<std::string_view>{"IHDR", "IDAT", "other"})) << lastLength;
        EXPECT_FALSE(chunks.next().has_value()) << "the walk stays at its end";
    }
}

} // namespace
} // namespace velmora::sdl
