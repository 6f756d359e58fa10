// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace velmora {

enum class Key { Backspace, Delete, Left, Right, Home, End };

// Editing the text of a one-line text box, as code points with a caret between them.
namespace textedit {

// Whether a character may enter a text box at all: no control or format characters (bidi
// overrides, joiners, byte order marks), no noncharacters.
bool acceptable(char32_t c);

// Inserts typed or pasted characters at the caret. Characters that are not acceptable or that the
// box's face cannot draw are dropped; at most maxLength characters stay (0: no limit).
void insert(std::u32string& text, int& caret, int maxLength, std::u32string_view typed,
            const std::function<bool(char32_t)>& drawable);

void applyKey(std::u32string& text, int& caret, Key k);

} // namespace textedit

} // namespace velmora
