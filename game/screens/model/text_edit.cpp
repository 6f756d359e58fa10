// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/model/text_edit.h"

#include <algorithm>

namespace velmora::textedit {

namespace {

// Unicode's format characters (general category Cf).
bool isFormat(char32_t c) {
    return c == 0xAD || (c >= 0x600 && c <= 0x605) || c == 0x61C || c == 0x6DD || c == 0x70F ||
           c == 0x8E2 || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) ||
           c == 0x110BD || c == 0x110CD || (c >= 0x13430 && c <= 0x1343F) ||
           (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A) || c == 0xE0001 ||
           (c >= 0xE0020 && c <= 0xE007F);
}

} // namespace

bool acceptable(char32_t c) {
    // Tab and line feed count as controls here, so pasted text loses its line breaks and the box
    // stays one line.
    const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
    // The mask ignores the plane and the lowest bit, so it catches the last two code points of
    // each plane: 0x1FFFF & 0xFFFE gives 0xFFFE.
    const bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    return !control && !nonCharacter && !surrogate && c <= 0x10FFFF && !isFormat(c);
}

// The caret must lie between 0 and the text's length; it ends after the last character put in.
void insert(std::u32string& text, int& caret, int maxLength, std::u32string_view typed,
            const std::function<bool(char32_t)>& drawable) {
    for (char32_t cp : typed) {
        if (!acceptable(cp) || !drawable(cp)) {
            continue;
        }
        // Checked after the filter, so a dropped character uses up no room. Text already over the
        // limit is not cut; it just takes nothing more.
        if (maxLength > 0 && static_cast<int>(text.size()) >= maxLength) {
            break;
        }
        text.insert(text.begin() + caret, cp);
        ++caret;
    }
}

// The caret counts gaps, so the character before it has index caret - 1. With "abc" and caret 2,
// Backspace removes b and leaves caret 1, while Delete removes c and leaves caret 2.
void applyKey(std::u32string& text, int& caret, Key k) {
    const int n = static_cast<int>(text.size());
    switch (k) {
    case Key::Backspace:
        if (caret > 0) {
            text.erase(text.begin() + caret - 1);
            --caret;
        }
        break;
    case Key::Delete:
        if (caret < n) {
            text.erase(text.begin() + caret);
        }
        break;
    case Key::Left:
        caret = std::max(0, caret - 1);
        break;
    case Key::Right:
        caret = std::min(n, caret + 1);
        break;
    case Key::Home:
        caret = 0;
        break;
    case Key::End:
        caret = n;
        break;
    }
}

} // namespace velmora::textedit
