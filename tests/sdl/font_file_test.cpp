// SPDX-License-Identifier: GPL-3.0-or-later
// A face file is read whole and checked before any font library sees it: its bytes stay what they
// were whatever later happens to the file, and a face cut short or a collection of thousands of
// faces is refused with the reason.

#include "platform/sdl/files/font_file.h"
#include "platform/sdl/render/fonts.h"
#include "screens/model/font.h"

#include "support/temp_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace velmora::sdl {
namespace {

namespace fs = std::filesystem;
using velmora::testing::slurp;
using velmora::testing::spit;
using velmora::testing::TempDir;

std::string lincoln() {
    return slurp(fs::path(VELMORA_TEST_ASSETS) / "fonts" / "Lincoln-Regular.ttf");
}

// A collection header listing `faces` faces, each at `offset`.
std::string collection(std::uint32_t faces, std::uint32_t offset) {
    std::string b = "ttcf";
    auto put = [&](std::uint32_t v) {
        for (int i = 3; i >= 0; --i) {
            b += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    };
    put(0x00010000);
    put(faces);
    for (std::uint32_t i = 0; i < faces && i < 4; ++i) {
        put(offset);
    }
    return b;
}

TEST(FontFile, TablesOutsideTheFileAndHugeCollectionsAreRefused) {
    const std::string face = lincoln();
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem; // empty: accepted
    };
    const std::string pair = collection(2, 20);
    const Case cases[] = {
        {"the game's face", face, ""},
        {"a collection of two faces", pair + face, ""},
        {"cut inside its glyph data", face.substr(0, 40000),
         "cut short: its GDEF table runs to byte 55122, the file has 40000"},
        {"cut inside its table directory", face.substr(0, 100), "inside its table directory"},
        {"a collection of 270,000 faces", collection(270000, 20) + face,
         "a collection of 270000 faces, at most 16"},
        {"a collection whose face is cut", pair + face.substr(0, 30000), "face 0: cut short"},
        {"another format, left to FreeType", std::string(58760, 'Z'), ""},
        {"empty", "", "empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Checked checked = checkFontTables(std::as_bytes(std::span(c.bytes)));
        if (*c.problem == '\0') {
            EXPECT_TRUE(checked.ok()) << checked.problem;
        } else {
            EXPECT_NE(checked.problem.find(c.problem), std::string::npos) << checked.problem;
        }
    }
}

TEST(FontFile, ItsBytesStayWhenTheFileIsCutOrRemoved) {
    TempDir tmp;
    const fs::path file = tmp.path / "face.ttf";
    const std::string face = lincoln();
    spit(file, face);
    const CheckedRead read = readFontFile(file);
    ASSERT_TRUE(read.ok()) << read.problem;
    fs::resize_file(file, 0);
    fs::remove(file);
    ASSERT_EQ(read.bytes.size(), face.size());
    EXPECT_EQ(std::memcmp(read.bytes.data(), face.data(), face.size()), 0);
}

// A face file copied over in place while the game runs: a mapping of it would fault at the next
// glyph not drawn yet and take the game down.
TEST(FontFile, AFaceStillDrawsNewLettersAfterItsFileIsEmptied) {
    TempDir tmp;
    spit(tmp.path / "Lincoln-Regular.ttf", lincoln());
    FontLibrary fonts(tmp.path);
    const Font font = fonts::lincoln(20);
    TTF_Font* face = fonts.get(font);
    ASSERT_NE(face, nullptr);
    SurfacePtr first(TTF_RenderUTF8_Blended(face, "A", SDL_Color{255, 255, 255, 255}));
    ASSERT_NE(first, nullptr);
    fs::resize_file(tmp.path / "Lincoln-Regular.ttf", 0);
    SurfacePtr later(
        TTF_RenderUTF8_Blended(face, "QWŽluťoučký kůň", SDL_Color{255, 255, 255, 255}));
    ASSERT_NE(later, nullptr);
    EXPECT_GT(later->w, first->w);
}

} // namespace
} // namespace velmora::sdl
