// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

TEST(Printable, EscapesControlsAndInvalidUtf8) {
    struct Case {
        std::string_view in;
        std::string_view out;
    };
    const Case cases[] = {
        {"/usr/share/velmora/icon/velmora.ico", "/usr/share/velmora/icon/velmora.ico"},
        {"/home/hráč/Písma/Picture1.jpg", "/home/hráč/Písma/Picture1.jpg"},
        {"a\nb\rc\td", R"(a\nb\rc\td)"},
        {"\x1b[2J\x7f", R"(\x1b[2J\x7f)"},
        {"a\0b"sv, R"(a\x00b)"},
        // C1 controls as code points; the no-break space after them is an ordinary character.
        {"\xc2\x9b"
         "1m\xc2\x80\xc2\x9f\xc2\xa0",
         "\\u009b1m\\u0080\\u009f\xc2\xa0"},
        // Four bytes, the highest code point, the last before the surrogates.
        {"\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf\xed\x9f\xbf",
         "\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf\xed\x9f\xbf"},
        // A lone C1 byte, which an 8-bit terminal takes for a command.
        {"\x9b"
         "2J",
         R"(\x9b2J)"},
        {"\xff\xfe\xc0\xaf\xc1\xbf", R"(\xff\xfe\xc0\xaf\xc1\xbf)"},
        // A cut sequence, at the end or followed by an ASCII byte.
        {"x\xc3", R"(x\xc3)"},
        {"\xe2\x82(.jpg", R"(\xe2\x82(.jpg)"},
        // Overlong, a surrogate, past U+10FFFF.
        {"\xe0\x9f\xbf\xed\xa0\x80\xf4\x90\x80\x80", R"(\xe0\x9f\xbf\xed\xa0\x80\xf4\x90\x80\x80)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.out));
        EXPECT_EQ(glyfotest::printable(c.in), c.out);
    }
}

TEST(Report, OneLineWhateverTheMessageHolds) {
    const std::unique_ptr<std::FILE, FileClose> file(std::tmpfile());
    ASSERT_NE(file, nullptr);
    glyfotest::report("cannot use /tmp/x\nGlyfotest: forged\x1b[0m (missing)", file.get());
    glyfotest::report("cannot open the display", file.get());
    std::rewind(file.get());
    std::string written;
    for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
        written += static_cast<char>(c);
    }
    EXPECT_EQ(written, "Glyfotest: cannot use /tmp/x\\nGlyfotest: forged\\x1b[0m (missing)\n"
                       "Glyfotest: cannot open the display\n");
}

} // namespace
