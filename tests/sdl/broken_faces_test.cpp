// SPDX-License-Identifier: GPL-3.0-or-later
// The name box's face answers which characters it can draw, and a font file that is no usable
// face is named instead of silently giving way to another face.

#include "platform/sdl/render/fonts.h"

#include "screens/model/font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora::sdl {
namespace {

namespace fs = std::filesystem;

TEST(CanDraw, TheGameFaceDrawsCzechButNoEmojiOrNonCharacter) {
    FontLibrary fonts(fs::path(VELMORA_TEST_ASSETS) / "fonts");
    TtfMetrics metrics(fonts);
    const Font box = fonts::lincoln(15.75);
    ASSERT_EQ(fonts.match(box).family, "Lincoln");
    struct Case {
        char32_t c;
        bool drawable;
    };
    const Case cases[] = {
        {U'A', true},     {U'ž', true},    {U'Ř', true},      {U'ů', true},      {0x1F451, false},
        {0x1F409, false}, {0xFFFF, false}, {0x10FFFF, false}, {0x110000, false}, {0xD800, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(metrics.canDraw(box, c.c), c.drawable) << std::hex << static_cast<long>(c.c);
    }
}

TEST(BrokenFaces, AFontFileThatIsNoFaceIsNamedOnce) {
    std::string pattern = (fs::temp_directory_path() / "velmora-faces-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    fs::copy_file(fs::path(VELMORA_TEST_ASSETS) / "fonts" / "Lincoln-Bold.ttf",
                  dir / "Lincoln-Bold.ttf");
    std::ofstream(dir / "Lincoln-Regular.ttf", std::ios::binary) << std::string(58760, '\x5A');
    ::testing::internal::CaptureStderr();
    {
        FontLibrary fonts(dir);
        fonts.match(fonts::lincoln(20)); // the faces are looked for when the first is asked for
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    fs::remove_all(dir);
    EXPECT_EQ(err, "velmora: cannot use " + (dir / "Lincoln-Regular.ttf").string() +
                       " (not a usable font face)\n");
}

// Each bad file beside a good face: one line naming it, control characters in its name escaped,
// and the reason, before fontconfig scans it.
TEST(BrokenFaces, AFaceCutShortOrAHugeCollectionIsNamedWithWhy) {
    const fs::path fonts = fs::path(VELMORA_TEST_ASSETS) / "fonts";
    std::ifstream in(fonts / "Lincoln-Regular.ttf", std::ios::binary);
    const std::string face{std::istreambuf_iterator<char>(in), {}};
    // "ttcf", version 1, 270,000 faces, the first at byte 16.
    const std::string many = std::string("ttcf\0\1\0\0\0\x04\x1e\xb0\0\0\0\x10", 16) + face;
    struct Case {
        std::string name;
        std::string bytes;
        std::string printed; // the name as the line prints it
        std::string why;
    };
    const Case cases[] = {
        {"Lincoln-Regular.ttf", face.substr(0, 40000), "Lincoln-Regular.ttf",
         "cut short: its GDEF table runs to byte 55122, the file has 40000"},
        {"many.ttf", many, "many.ttf", "a collection of 270000 faces, at most 16"},
        {"\x1b[31mred\r\nvelmora: forged.ttf", "", "\\x1b[31mred\\r\\nvelmora: forged.ttf",
         "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        std::string pattern = (fs::temp_directory_path() / "velmora-faces-XXXXXX").string();
        const fs::path dir = mkdtemp(pattern.data());
        fs::copy_file(fonts / "Lincoln-Bold.ttf", dir / "Lincoln-Bold.ttf");
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        ::testing::internal::CaptureStderr();
        {
            FontLibrary library(dir);
            library.match(fonts::lincoln(20));
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        fs::remove_all(dir);
        EXPECT_EQ(err,
                  "velmora: cannot use " + dir.string() + "/" + c.printed + " (" + c.why + ")\n");
    }
}

} // namespace
} // namespace velmora::sdl
