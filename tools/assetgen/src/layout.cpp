// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

// Turns the table's text places into boxes that art can be placed around. textAreas finds a
// picture's sheet, makes a box for each spot by copying, measuring with labelBox or stretching to
// the edge, and clips it; areaOf and areaAround then search that list by name. A picture without a
// sheet gives an empty list there, but makes visibleArea throw.
Box labelBox(const Fonts& fonts, int x, int y, double points, bool bold,
             const std::vector<std::string>& texts) {
    Image scratch(4, 4);
    auto crp = scratch.draw();
    cairo_t* cr = crp.get();
    // Points become whole pixels at 96 dpi: 20.25 points give 27.
    const double px = std::lround(points * 96.0 / 72.0);
    setFont(cr, bold ? fonts.letteringBold() : fonts.lettering(), px);
    double width = 0;
    for (const std::string& t : texts) {
        width = std::max(width, textWidth(cr, t));
    }
    // The same reach the game's text layout uses: the tallest accented capital and the deepest
    // descender, a pixel of air each.
    double top = 0;
    double bottom = 0;
    for (const char* c : {"Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů",
                          "Ý", "Ž", "b", "d", "f", "h", "k", "l", "ť", "ď", "|", "(", "0"}) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, c, &e);
        // The bearing is negative above the baseline, hence the sign. Measuring a set of letters
        // instead of the label's own text gives labels of one face and size the same height.
        top = std::max(top, -e.y_bearing);
    }
    for (const char* c : {"g", "j", "p", "q", "y", "ý", ",", ";", "(", "0"}) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, c, &e);
        bottom = std::max(bottom, e.y_bearing + e.height);
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double inkAscent = std::min(std::ceil(fe.ascent), std::ceil(top) + 1);
    const double inkDescent = std::min(std::ceil(fe.descent), std::ceil(bottom) + 1);
    // Hinting in the game's renderer may round each glyph a pixel wider than here.
    const int w = static_cast<int>(std::ceil(width * 1.03)) + 2;
    const int h = static_cast<int>(inkAscent + inkDescent) + 1;
    return {x, y, w, h};
}

Box visibleArea(std::string_view picture) {
    const Sheet* s = findSheet(picture);
    if (s == nullptr) {
        throw std::runtime_error("no layout for " + std::string(picture));
    }
    return s->visible;
}

std::vector<TextArea> textAreas(std::string_view picture, const Fonts& fonts) {
    std::vector<TextArea> out;
    const Sheet* s = findSheet(picture);
    if (s == nullptr) {
        return out;
    }
    for (const Spot& spot : s->spots) {
        Box b;
        switch (spot.kind) {
        case Spot::Fixed:
            b = {spot.x, spot.y, spot.w, spot.h};
            break;
        case Spot::Auto:
            b = labelBox(fonts, spot.x, spot.y, spot.points, spot.bold, spot.texts);
            break;
        case Spot::ToEdge: {
            // The "M" serves for the height alone; the width comes from the visible edge.
            const Box one = labelBox(fonts, spot.x, spot.y, spot.points, false, {"M"});
            b = {spot.x, spot.y, s->visible.right() - spot.x, one.h};
            break;
        }
        }
        // Label7 of start/background.jpg runs from x 10 to 352 on a picture 350 wide, so it comes
        // out 340 wide.
        out.push_back({spot.name, b.intersect(s->visible)});
    }
    return out;
}

Box areaOf(const std::vector<TextArea>& areas, std::string_view name) {
    for (const TextArea& a : areas) {
        // Names such as Label1 recur on several pictures, so the list must come from the right
        // one.
        if (a.name == name) {
            return a.box;
        }
    }
    throw std::runtime_error("no text area " + std::string(name));
}

Box areaAround(const std::vector<TextArea>& areas, const std::vector<std::string_view>& names) {
    // One unknown name makes the whole call throw, through areaOf.
    Box all;
    for (std::string_view n : names) {
        all = all.united(areaOf(areas, n));
    }
    return all;
}

} // namespace assetgen
