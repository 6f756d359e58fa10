// SPDX-License-Identifier: GPL-3.0-or-later
// The world map's engraver's pen and its places, shared by the map's terrain (art_map.cpp) and
// its places (map_places.cpp).
#pragma once

#include "canvas.h"
#include "figures.h"
#include "map_sites.h"

#include <cstdint>

namespace assetgen::map {

inline const Rgb kInk = palette::kMapInk;
inline const Rgb kForestGreen = rgb(112, 128, 74);

// A box to draw a place in, in map pixels.
struct Box {
    double x, y, w, h;
    double px(double f) const { return x + w * f; }
    double py(double f) const { return y + h * f; }
};

// The pen: ink of the given width with round ends and joins.
void inkLine(cairo_t* cr, double width = 1.3);
// Fills the current path and inks its outline.
void fillAndInk(cairo_t* cr, Rgb fill, double width = 1.3);
// Shading strokes down the right side of a shape, as an engraver would.
void hatch(cairo_t* cr, double x0, double y0, double x1, double y1, double step = 2.6);
// Fills the current path, hatches the part of it inside the box, then inks its outline.
void fillHatchInk(cairo_t* cr, Rgb fill, double x0, double y0, double x1, double y1, double step);
// A tree standing on (x, base), h tall: a fir or a round broadleaf.
void tree(cairo_t* cr, double x, double base, double h, bool conifer, Rgb tint);

// A place drawn in its marker's rectangle, on a clearing of paper; a freed place in warm light
// under the hero's banner.
void drawSite(cairo_t* cr, const Site& s, bool freed, std::uint64_t seed);

} // namespace assetgen::map
