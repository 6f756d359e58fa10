// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/files/printable.h"

namespace velmora::sdl {

namespace {

// Rewrites control characters as visible escapes in one pass over the bytes, using these digits
// for the hexadecimal forms.
constexpr char kHex[] = "0123456789abcdef";

void escape(std::string& out, unsigned char c) {
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    // High half first: 0x1B gives 1, then b, so \x1b.
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

} // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            escape(out, c);
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080 to U+009F: a terminal may take U+009B as the start of a command.
            const auto code = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace velmora::sdl
