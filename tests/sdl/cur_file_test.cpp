// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/cur_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace velmora::sdl {
namespace {

// A cursor file: directory, one entry, then `payload` bytes of image data.
std::vector<std::byte> curFile(int type, int w, int h, int hotX, int hotY, std::uint32_t payload,
                               std::uint32_t offset = 22) {
    // The directory takes 6 bytes and the entry 16, so the image data starts at byte 22, which is
    // the default `offset`. Width and height get one byte each, so 256 has to be passed as 0.
    std::vector<std::uint8_t> b{0, 0, static_cast<std::uint8_t>(type), 0,
                                1, 0, static_cast<std::uint8_t>(w),    static_cast<std::uint8_t>(h),
                                0, 0};
    // Numbers go low byte first: a hot spot of 300 (0x012C) is written as 2C 01.
    auto put16 = [&](int v) {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    };
    auto put32 = [&](std::uint32_t v) {
        put16(static_cast<int>(v & 0xFFFF));
        put16(static_cast<int>(v >> 16));
    };
    put16(hotX);
    put16(hotY);
    put32(payload);
    put32(offset);
    // The file holds exactly the payload its entry claims, so a mismatch has to come from another
    // `offset` or from resizing the result.
    b.resize(b.size() + payload, 0xAB);
    std::vector<std::byte> out;
    for (auto v : b) {
        out.push_back(static_cast<std::byte>(v));
    }
    return out;
}

TEST(CurHeader, ReadsSizeAndHotSpotOfTheFirstImage) {
    struct Case {
        int w, h, hotX, hotY;
        int wantW, wantH, wantX, wantY;
    };
    // The fourth case clamps each axis by itself: 300 becomes 31 in a width of 32, and 20 becomes
    // 15 in a height of 16. The last one needs 0 turned into 256 before clamping, or its hot spot
    // could not stay at 128, 200.
    const Case cases[] = {
        {48, 48, 3, 44, 48, 48, 3, 44},       // arrow tip in the lower left
        {64, 64, 0, 0, 64, 64, 0, 0},         // top-left corner
        {64, 64, 63, 63, 64, 64, 63, 63},     // last pixel
        {32, 16, 300, 20, 32, 16, 31, 15},    // a hot spot beyond the image stays on it
        {0, 0, 128, 200, 256, 256, 128, 200}, // 0 stands for 256
    };
    for (const auto& c : cases) {
        const auto file = curFile(2, c.w, c.h, c.hotX, c.hotY, 40);
        const auto h = parseCurHeader(file);
        ASSERT_TRUE(h.has_value()) << c.w << "x" << c.h;
        EXPECT_EQ(h->width, c.wantW);
        EXPECT_EQ(h->height, c.wantH);
        EXPECT_EQ(h->hotX, c.wantX) << c.w << "x" << c.h << " hot " << c.hotX;
        EXPECT_EQ(h->hotY, c.wantY) << c.w << "x" << c.h << " hot " << c.hotY;
    }
}

TEST(CurHeader, RefusesWhatIsNoCursorFile) {
    EXPECT_FALSE(parseCurHeader(curFile(1, 48, 48, 3, 3, 40))) << "an icon has no hot spot";
    // The file is 22 + 40 = 62 bytes long, so an image at 200 starts past its end.
    EXPECT_FALSE(parseCurHeader(curFile(2, 48, 48, 3, 3, 40, 200))) << "image beyond the end";
    EXPECT_FALSE(parseCurHeader(curFile(2, 48, 48, 3, 3, 40, 10))) << "image inside the header";
    auto truncated = curFile(2, 48, 48, 3, 3, 40);
    // The entry still claims 40 bytes from byte 22 on, but 8 are left.
    truncated.resize(30);
    EXPECT_FALSE(parseCurHeader(truncated)) << "image data cut short";
    // Twelve bytes hold the directory and 6 of the entry's 16 bytes.
    truncated.resize(12);
    EXPECT_FALSE(parseCurHeader(truncated)) << "header cut short";
    EXPECT_FALSE(parseCurHeader({}));
    auto noImages = curFile(2, 48, 48, 3, 3, 40);
    // Byte 4 is the low byte of the image count and the high byte is already 0, so the directory
    // now lists no images although an entry follows.
    noImages[4] = std::byte{0};
    EXPECT_FALSE(parseCurHeader(noImages));
}

} // namespace
} // namespace velmora::sdl
