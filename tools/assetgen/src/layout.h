// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's texts stand on the pictures that carry frames: the places of layout_table.h,
// measured in the game's face where a label sizes itself to its text. Frames and borders are
// placed in the margins around these areas.
#pragma once

#include "canvas.h"
#include "layout_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct TextArea {
    std::string name;
    Box box;
};

// The part of a picture its screen or control shows.
Box visibleArea(std::string_view picture);

// Every text area over the picture (a background or a picture control that labels sit on),
// clipped to its visible part; empty for pictures without texts.
std::vector<TextArea> textAreas(std::string_view picture, const Fonts& fonts);

// The box one line of a self-sizing label takes: its text's width in the face at the point
// size (96 dpi), and the height from the tallest accent to the deepest descender.
Box labelBox(const Fonts& fonts, int x, int y, double points, bool bold,
             const std::vector<std::string>& texts);

// The area of the named text, for pictures that place art by a text.
Box areaOf(const std::vector<TextArea>& areas, std::string_view name);
// The smallest box holding the named texts.
Box areaAround(const std::vector<TextArea>& areas, const std::vector<std::string_view>& names);

} // namespace assetgen
