// SPDX-License-Identifier: GPL-3.0-or-later
// Every letter the game shows must exist in the faces it is drawn with: the game's own Lincoln
// (regular and bold) and the sans-serif face the system substitutes for the dialogs' font.

#include "platform/sdl/render/fonts.h"

#include "screens/error/notice.h"
#include "screens/model/utf8.h"
#include "support/harness.h"

#include <gtest/gtest.h>

#include <set>

namespace velmora::sdl {
namespace {

// Collects the letters by loading these screens one after another and reading their controls, then
// asks each face for a glyph for every letter collected. The set is gathered once and shared by
// the tests, and a separate test checks that it is not nearly empty. The remaining tests cover how
// a face is chosen, by family name, bold file or substitute, and how text is measured with it. A
// screen left out of this list has its letters checked only if they also occur elsewhere.
const char* const kScreens[] = {"start",     "Intro", "Menu",  "Pribeh", "Hra",   "error",
                                "oknolevel", "win",   "about", "info",   "cesta", "boj"};

// The letters of every text of every screen's design, its tooltips and every notice.
std::set<char32_t> gameLetters() {
    std::set<char32_t> letters;
    // Code points below 0x20, such as line breaks, are control characters and need no glyph. The
    // set keeps one of each letter however often it occurs.
    auto add = [&](const std::string& text) {
        for (char32_t cp : utf8::decode(text)) {
            if (cp >= 0x20) {
                letters.insert(cp);
            }
        }
    };
    for (const char* name : kScreens) {
        // A new harness for each name, so nothing loaded for an earlier screen is carried over.
        testing::Harness h;
        h.ui().dispatch([&] { h.ui().load(name); });
        // Looks for all the names, not just the one loaded, because other screens may be present
        // at the same time; `find` gives null for those that are not.
        for (const char* loaded : kScreens) {
            if (const Screen* s = h.ui().find(loaded)) {
                for (const Control& c : s->controls()) {
                    add(c.text);
                    add(c.tooltip);
                }
            }
        }
    }
    // Notices are not controls of a screen, so the walk above does not reach them. A new notice
    // has to be added here by hand to be covered.
    for (const char* text :
         {notices::kMissingNameOrItem, notices::kForest, notices::kCave, notices::kHomeTitle,
          notices::kHomeText, notices::kVictory, notices::kDeathTitle, notices::kDeathText,
          notices::kLowMana, notices::kDefaultTitle}) {
        add(text);
    }
    return letters;
}

// Returns the letters themselves as UTF-8, not a count, so that a failed comparison with "" prints
// what the face lacks.
std::string missingIn(TTF_Font* face, const std::set<char32_t>& letters) {
    std::string missing;
    for (char32_t cp : letters) {
        if (TTF_GlyphIsProvided32(face, cp) == 0) {
            missing += utf8::encode(std::u32string(1, cp));
        }
    }
    return missing;
}

const std::set<char32_t>& letters() {
    // Filled on the first call and kept for the rest of the process, since collecting means
    // loading every listed screen.
    static const std::set<char32_t> collected = gameLetters();
    return collected;
}

// The test framework builds a new fixture for each test, so each starts with its own font library.
class GlyphCoverage : public ::testing::Test {
  protected:
    FontLibrary fonts_{std::filesystem::path(VELMORA_TEST_ASSETS) / "fonts"};
};

// Guards the coverage test below: with an empty set `missingIn` returns "" for any face, and that
// test would pass without checking anything. `count` adds 0 or 1 for each of the 20 different
// letters, and half of them must turn up.
TEST(GameTexts, HoldCzechLetters) {
    int czech = 0;
    for (char32_t cp : utf8::decode("ěščřžýáíéůúňťďĚŠČŘŽÚ")) {
        czech += static_cast<int>(letters().count(cp));
    }
    EXPECT_GE(czech, 10) << "the walk over the screens found too few texts";
}

TEST_F(GlyphCoverage, EveryFaceHasEveryLetter) {
    struct Case {
        Font font;
        const char* expectFamily; // empty: whatever the system substitutes
    };
    const Case cases[] = {
        {fonts::lincoln(20.25), "Lincoln"}, {fonts::lincoln(12, true), "Lincoln"},
        {fonts::sansSerif(12), ""},         {fonts::sansSerif(8.25, true), ""},
        {fonts::screenDefault(), ""},
    };
    for (const auto& c : cases) {
        const FontMatch m = fonts_.match(c.font);
        ASSERT_FALSE(m.file.empty()) << c.font.face;
        // Without this check a substitute that happens to have all the letters would hide that
        // Lincoln was not found. The system faces have no expected name because it depends on the
        // machine.
        if (*c.expectFamily != '\0') {
            EXPECT_EQ(m.family, c.expectFamily) << "the game's own face was not registered";
        }
        TTF_Font* face = fonts_.get(c.font);
        ASSERT_NE(face, nullptr) << m.file;
        EXPECT_EQ(missingIn(face, letters()), "")
            << m.file << " (" << c.font.face << (c.font.bold ? " bold" : "") << ") lacks these";
    }
}

// Bold has to come from a file of its own, without the emboldening that would thicken the regular
// glyphs.
TEST_F(GlyphCoverage, LincolnBoldIsARealBoldFace) {
    const FontMatch regular = fonts_.match(fonts::lincoln(12));
    const FontMatch bold = fonts_.match(fonts::lincoln(12, true));
    EXPECT_NE(regular.file, bold.file);
    EXPECT_FALSE(bold.embolden) << "bold Lincoln should not be a smeared regular";
}

// The size and the bold flag play no part in the name. A family that is not one of the system
// faces passes through unchanged, which leaves the substitution to the matching tested next.
TEST(FontFamily, SystemFacesGoToTheGenericSans) {
    EXPECT_EQ(fontconfigFamily(fonts::screenDefault()), "sans-serif");
    EXPECT_EQ(fontconfigFamily(fonts::sansSerif(12, true)), "sans-serif");
    EXPECT_EQ(fontconfigFamily(fonts::lincoln(36)), "Lincoln");
    EXPECT_EQ(fontconfigFamily(Font{"Nowhere Grotesk", 10, false}), "Nowhere Grotesk");
}

TEST(FontFamily, AMissingFaceGetsTheSystemsSubstitute) {
    FontLibrary fonts(std::filesystem::path(VELMORA_TEST_ASSETS) / "fonts");
    const Font missing{"Nowhere Grotesk", 12, false};
    EXPECT_FALSE(fonts.match(missing).file.empty());
    EXPECT_NE(fonts.get(missing), nullptr);
}

TEST(TextMetrics, MeasuresWithThePixelSizeOfTheDesign) {
    FontLibrary fonts(std::filesystem::path(VELMORA_TEST_ASSETS) / "fonts");
    TtfMetrics metrics(fonts);
    const auto small = metrics.measure(fonts::lincoln(12), "Konec");
    const auto big = metrics.measure(fonts::lincoln(36), "Konec");
    EXPECT_GT(small.w, 0);
    // The widths should differ about threefold; asking for more than twofold leaves room for
    // rounding to whole pixels.
    EXPECT_GT(big.w, 2 * small.w) << "36 pt is three times 12 pt";
    EXPECT_EQ(metrics.measure(fonts::lincoln(12), "").w, 0);
    // The height has to come from the font, not from the letters, or a label would lose its line
    // when its text is cleared.
    EXPECT_EQ(metrics.measure(fonts::lincoln(12), "").h, small.h)
        << "an empty label keeps its line";
    EXPECT_LT(metrics.measure(fonts::lincoln(12), "Kon").w, small.w);
}

} // namespace
} // namespace velmora::sdl
