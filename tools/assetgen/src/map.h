// SPDX-License-Identifier: GPL-3.0-or-later
// The world map's places and its engraver's pen, shared by the map's terrain (art_map.cpp),
// its places (map_places.cpp) and the map's preview.
#pragma once

#include "canvas.h"
#include "figures.h"
#include "image_io.h"

#include <array>
#include <cstdint>

namespace assetgen::map {

constexpr int kMapW = 757;
constexpr int kMapH = 670;

enum class Place { Castle, Fortress, School, Forest, Cave, Town };

struct Area {
    int x, y, w, h;
};

struct Site {
    const char* marker; // file name of the marker picture
    Place kind;
    Area click;   // click area on the map
    Area picture; // marker picture on the map
    Jpeg format;
};

// Click areas and markers of the twelve places, in map pixels.
inline constexpr std::array<Site, 12> kSites{{
    {.marker = "picles",
     .kind = Place::Forest,
     .click = {228, 148, 69, 53},
     .picture = {230, 150, 65, 46},
     .format = Jpeg::Progressive},
    {.marker = "picjeskine",
     .kind = Place::Cave,
     .click = {671, 260, 53, 57},
     .picture = {680, 267, 43, 44},
     .format = Jpeg::Progressive},
    {.marker = "picles2",
     .kind = Place::Forest,
     .click = {688, 108, 65, 57},
     .picture = {691, 110, 59, 54},
     .format = Jpeg::Progressive},
    {.marker = "pichrad5",
     .kind = Place::Castle,
     .click = {352, 212, 89, 69},
     .picture = {354, 215, 82, 61},
     .format = Jpeg::Progressive},
    {.marker = "pichrad3",
     .kind = Place::Castle,
     .click = {564, 396, 89, 69},
     .picture = {569, 402, 82, 59},
     .format = Jpeg::Progressive},
    {.marker = "pichrad8",
     .kind = Place::Fortress,
     .click = {16, 0, 93, 53},
     .picture = {17, 1, 88, 50},
     .format = Jpeg::Progressive},
    {.marker = "pichrad2",
     .kind = Place::Fortress,
     .click = {308, 480, 73, 77},
     .picture = {313, 485, 65, 69},
     .format = Jpeg::Progressive},
    {.marker = "pichrad1",
     .kind = Place::Castle,
     .click = {44, 564, 81, 65},
     .picture = {48, 566, 73, 58},
     .format = Jpeg::Progressive},
    {.marker = "pichrad7",
     .kind = Place::Fortress,
     .click = {85, 208, 93, 61},
     .picture = {87, 209, 89, 58},
     .format = Jpeg::Progressive},
    {.marker = "pichrad6",
     .kind = Place::School,
     .click = {556, 20, 73, 57},
     .picture = {557, 25, 71, 50},
     .format = Jpeg::Baseline},
    {.marker = "pichrad4",
     .kind = Place::Castle,
     .click = {176, 364, 85, 61},
     .picture = {178, 367, 71, 56},
     .format = Jpeg::Progressive},
    {.marker = "picvesnice",
     .kind = Place::Town,
     .click = {597, 580, 81, 58},
     .picture = {603, 585, 67, 50},
     .format = Jpeg::Progressive},
}};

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
