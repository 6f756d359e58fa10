// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/render/word_wrap.h"

#include "screens/model/utf8.h"

#include <gtest/gtest.h>

namespace velmora::sdl {
namespace {

// Every letter (code point) is 1 pixel wide, so widths read as character counts.
int byLetters(std::string_view s) {
    return static_cast<int>(utf8::length(s));
}

TEST(WordWrap, BreaksAtSpacesLikeAWrappingLabel) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ab cd ef", 5, {"ab cd", "ef"}},
        {"ab cd ef", 8, {"ab cd ef"}},
        {"ab  cd", 3, {"ab", "cd"}},      // the spaces of a break are dropped
        {"   ab cd", 6, {"   ab", "cd"}}, // leading spaces indent the first line
        {"        Tento příběh", 14, {"        Tento", "příběh"}},
        {"ab cd   ", 10, {"ab cd   "}},                 // trailing spaces are kept
        {"abcdefgh ij", 3, {"abc", "def", "gh", "ij"}}, // a word longer than a line is split
        {"žluťoučký", 4, {"žluť", "oučk", "ý"}},        // between letters, not bytes
        {"ab\ncd ef", 5, {"ab", "cd ef"}},              // a line feed starts a new line
        {"", 5, {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrapWords(c.text, c.width, byLetters), c.lines)
            << "\"" << c.text << "\" in " << c.width;
    }
}

TEST(WordWrap, NoLineIsWiderThanTheLabelUnlessOneLetterIs) {
    const std::string text = "Král okamžitě povolal do zbraně celé své veliké vojsko a vytáhl "
                             "k propasti, která se před jeho očima ztrácela.";
    for (int width = 1; width < 80; ++width) {
        const auto lines = wrapWords(text, width, byLetters);
        std::string joined;
        for (const auto& line : lines) {
            EXPECT_LE(byLetters(line), width) << "width " << width << ": \"" << line << "\"";
            EXPECT_NE(line.front(), ' ') << "width " << width;
            joined += line;
        }
        std::string letters;
        for (char ch : text) {
            if (ch != ' ') {
                letters += ch;
            }
        }
        std::erase(joined, ' ');
        EXPECT_EQ(joined, letters) << "width " << width << " lost or doubled a letter";
    }
}

} // namespace
} // namespace velmora::sdl
