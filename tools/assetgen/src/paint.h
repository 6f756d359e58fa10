// SPDX-License-Identifier: GPL-3.0-or-later
// Shared painting: leather and parchment grounds, shadow-theatre figures, the emblem,
// the title lettering and the ornaments several screens reuse.
#pragma once

#include "canvas.h"

#include <algorithm>
#include <functional>

namespace assetgen {

// Replaces every pixel by f(x, y, old colour); the result is opaque.
template <typename F> void shade(Image& img, F f) {
    img.flush();
    for (int y = 0; y < img.height(); ++y) {
        std::uint32_t* r = img.row(y);
        for (int x = 0; x < img.width(); ++x) {
            const std::uint32_t p = r[x];
            const Rgb old{((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0,
                          (p & 0xFF) / 255.0};
            const Rgb c = f(x, y, old);
            auto ch = [](double v) {
                return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
            };
            r[x] = 0xFF000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
        }
    }
    img.markDirty();
}

// Dark tooled leather: the ground under every gold or bronze label.
void fillLeather(Image& img, std::uint32_t seed, Rgb base = palette::kLeather, double grain = 1.0);
// Aged parchment with stains and darker, burnt edges (left for later without `edges`).
void fillParchment(Image& img, std::uint32_t seed, Rgb base = palette::kParchment, double age = 1.0,
                   bool edges = true);
// The browned rim of fillParchment, laid over whatever is drawn on the sheet by then.
void brownEdges(Image& img, std::uint32_t seed, double age = 1.0);
// Darkens towards the edges of a rectangle.
void vignette(Image& img, double strength, double x0 = 0, double y0 = 0, double w = -1,
              double h = -1);
void blurImage(Image& img, int radius);

// A frame pressed into leather: a dark groove with a lit lower lip.
void tooledBorder(cairo_t* cr, double x, double y, double w, double h, double radius = 6);
// A gilt frame of the given thickness inside the rectangle.
void giltFrame(cairo_t* cr, double x, double y, double w, double h, double thickness);
// A dark, calm panel with a soft edge, to sit under text.
void calmPanel(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.55);

struct Light {
    double dirX = 1; // towards the light
    double dirY = -0.3;
    Rgb body = rgb(20, 14, 12);
    Rgb rim = rgb(255, 176, 84);
    Rgb glow = rgb(255, 150, 60);
    double glowAlpha = 0.35;
    int glowRadius = 7;
    int rimWidth = 3;
    double rimStrength = 1.0;
};
// Paints the shape (drawn by `shape` in any opaque colour) as a dark silhouette lit from behind.
void shadowFigure(Image& target, const std::function<void(cairo_t*)>& shape, const Light& light);
// The silhouette's coverage, for callers that compose it further.
Mask figureMask(int width, int height, const std::function<void(cairo_t*)>& shape);

// Lit paper in an arched window, set in a dark leather surround: the ground of every portrait.
Image framedBackdrop(int w, int h, Rgb lamp, std::uint32_t seed);
// The outline of that window as a new path; a positive inset shrinks it, a negative one grows it.
void portraitArch(cairo_t* cr, int w, int h, double inset);

// Red heater shield with a gold V and a blue studded rim; (cx, cy) is its centre.
void drawEmblem(cairo_t* cr, const Fonts& fonts, double cx, double cy, double height);
// Round variant: circular red shield, gold V, blue studded rim.
void drawRoundShield(cairo_t* cr, const Fonts& fonts, double cx, double cy, double radius);
// The round shield crossed by a sword, point up to the left; radius is the shield's.
void drawShieldAndSword(cairo_t* cr, const Fonts& fonts, double cx, double cy, double radius);
// The title "Velmora" in gilded lettering, fitted into the box.
void drawLogo(cairo_t* cr, const Fonts& fonts, double x, double y, double w, double h,
              const char* text = "Velmora");
// An ornamental gilded arrow pointing right, filling the box.
void drawArrow(cairo_t* cr, double x, double y, double w, double h);
// Gilded lettering (outline, gradient and highlight) with its baseline at y.
void gildedText(cairo_t* cr, cairo_font_face_t* face, double px, const char* text, double x,
                double y, double align = 0.0);

} // namespace assetgen
