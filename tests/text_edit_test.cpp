// SPDX-License-Identifier: GPL-3.0-or-later
// What may enter a text box: typed and pasted text through one filter and one length limit.

#include "screens/model/text_edit.h"
#include "screens/model/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::testing {
namespace {

// Checks that text entering a box is filtered, cut to a limit and placed at the caret. The
// parameterised cases start from an empty box with a limit of 14 and compare the result as UTF-8;
// a separate test covers insertion in the middle of existing text. Each case carries a label that
// serves both for failure output and for the test's name.
struct Typed {
    const char* what;
    std::string typed;
    std::string expected;
};

// GoogleTest finds this by argument lookup and prints the label instead of the raw bytes.
void PrintTo(const Typed& t, std::ostream* os) {
    *os << t.what;
}

class TextBoxFilter : public ::testing::TestWithParam<Typed> {};

// The face of these cases draws everything but the private-use letter U+E000.
TEST_P(TextBoxFilter, KeepsOnlyDrawableTextUpToFourteenCharacters) {
    std::u32string text;
    int caret = 0;
    textedit::insert(text, caret, 14, utf8::decode(GetParam().typed),
                     [](char32_t c) { return c != 0xE000; });
    EXPECT_EQ(utf8::encode(text), GetParam().expected);
    // Counted in code points, not bytes: after "Jan" the caret is 3.
    EXPECT_EQ(caret, static_cast<int>(text.size()));
}

// The Czech phrase is 13 characters but 19 bytes, so it passes only if the limit counts
// characters. Fourteen joiners before a name show that filtering comes before the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxFilter,
    ::testing::Values(
        Typed{"Czech letters", "Žluťoučký kůň", "Žluťoučký kůň"},
        Typed{"bidi override", "\u202Eabc", "abc"}, Typed{"zero-width joiner", "a\u200Db", "ab"},
        Typed{"byte order mark", "\uFEFFJan", "Jan"},
        Typed{"soft hyphen and word joiner", "Ja\u00AD\u2060n", "Jan"},
        Typed{"control characters", "a\tb\nc\x7F", "abc"}, Typed{"C1 controls", "a\u0085b", "ab"},
        Typed{"noncharacter", "a\uFFFEb", "ab"},
        Typed{"what the face cannot draw", "a\uE000b", "ab"},
        Typed{"invisible marks do not count toward the limit",
              "\u200D\u200D\u200D\u200D\u200D\u200D\u200D\u200D\u200D\u200D\u200D\u200D\u200D\u200D"
              "Bořivoj",
              "Bořivoj"},
        Typed{"a long paste keeps its first fourteen", std::string(500, 'x'),
              std::string(14, 'x')}),
    [](const auto& info) {
        std::string name;
        for (char c : std::string(info.param.what)) {
            // Test names may hold only letters, digits and underscores, so "C1 controls" becomes
            // "C1_controls". The cast matters because isalnum is undefined for negative values.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(TextBoxEditing, InsertsAtTheCaretAndStopsAtTheLimit) {
    std::u32string text = U"Oa";
    int caret = 1;
    // Two of four places are taken, so t and k go in after O, x is dropped, and the caret moves
    // from 1 to 3.
    textedit::insert(text, caret, 4, U"tkx", [](char32_t) { return true; });
    EXPECT_EQ(text, U"Otka");
    EXPECT_EQ(caret, 3);
}

} // namespace
} // namespace velmora::testing
