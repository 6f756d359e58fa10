// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/model/utf8.h"

namespace velmora::utf8 {

// Converts between UTF-8 bytes and code points; length counts by decoding, so it leaves out the
// same bytes that decode leaves out. decode reads a lead byte, gathers its continuation bytes and
// accepts the result only after checking its range. encode works the other way and picks one to
// four bytes from the size of each value. Neither keeps state between calls.
std::u32string decode(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) {
            cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            ++i; // a stray continuation or an invalid lead byte
            continue;
        }
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            break; // truncated at the end
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Indexed by extra: the smallest value that needs that many continuation bytes. C0 80
        // decodes to 0, below 0x80, so this overlong form is refused.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            // Step over the lead byte alone, because the byte that broke the sequence may start a
            // character: in C3 41 the 41 is still read as "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string encode(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            // 0x20AC becomes E2 82 AC: the top four bits, then two groups of six.
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

std::size_t length(std::string_view text) {
    return decode(text).size();
}

} // namespace velmora::utf8
