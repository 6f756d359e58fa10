// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/model/font.h"

#include <string_view>

namespace velmora {

struct TextSize {
    int w = 0;
    int h = 0;
};

// What the screen model needs to know of the faces: how large a line of text is, and which
// characters a face can draw.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // The size of one unwrapped line of text in this face.
    virtual TextSize measure(const Font& font, std::string_view text) = 0;
    // Whether the face has a glyph for this character.
    virtual bool canDraw(const Font& font, char32_t c) = 0;
};

} // namespace velmora
