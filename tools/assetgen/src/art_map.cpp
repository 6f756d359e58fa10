// SPDX-License-Identifier: GPL-3.0-or-later
// The world map: aged parchment in ink, each place drawn under its click area, and the
// visited markers cut from the same drawing with the hero's banner raised over the place.
#include "art.h"
#include "map.h"
#include "paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {

using namespace map;

namespace {

// Builds the whole map sheet in memory twice, once with freed false and once with it true, and
// saves the first one complete. makeMap then cuts a marker picture per place out of one sheet or
// the other. renderMap layers its work strictly: paper and washes, sea, river, roads, hills,
// lettering, places, then rim and frame, with later layers covering earlier ones. The random
// generators start from fixed seeds, so both sheets get the same terrain and a marker lines up
// with the map around it.
constexpr double kPi = std::numbers::pi;

const Rgb kSeaBlue = rgb(120, 150, 160);

// Grows each click rectangle by margin on its four sides and tests strictly, so a point exactly on
// the grown border counts as outside. With a rectangle at x 100, width 40 and margin 10, x must
// lie between 90 and 150.
bool nearSite(double x, double y, double margin) {
    for (const auto& s : kSites) {
        if (x > s.click.x - margin && x < s.click.x + s.click.w + margin &&
            y > s.click.y - margin && y < s.click.y + s.click.h + margin) {
            return true;
        }
    }
    return false;
}

// The bend is a sideways shift of both control points, which sit 30% and 70% of the way along the
// chord. From (0, 0) to (100, 0) with bend 30 they are (30, 30) and (70, 30), and the curve bulges
// 22.5 pixels at its middle. A negative bend curves to the other side. The ends must differ,
// because the shift divides by their distance.
void road(cairo_t* cr, Pt a, Pt b, double bend) {
    const double mx = (a.x + b.x) / 2;
    const double my = (a.y + b.y) / 2;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    const double nx = -dy / len * bend;
    const double ny = dx / len * bend;
    const double dash[] = {5, 4};
    // The dash pattern is part of the saved state, so the restore below keeps later strokes solid.
    cairo_save(cr);
    cairo_set_dash(cr, dash, 2, 0);
    inkLine(cr, 1.3);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, mx + nx - dx * 0.2, my + ny - dy * 0.2, mx + nx + dx * 0.2,
                   my + ny + dy * 0.2, b.x, b.y);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The index is not range checked and must be a valid position in kSites. Dividing by 2.0 keeps
// half pixels: a width of 25 gives 12.5.
Pt centre(int i) {
    const Site& s = kSites[static_cast<size_t>(i)];
    return {s.click.x + s.click.w / 2.0, s.click.y + s.click.h / 2.0};
}

// Here x is the middle of the foot, g the ground line and h the height. For h = 20 the foot runs
// from x - 16 to x + 17 and the peak stands at x - 2, 20 pixels above g.
void mountain(cairo_t* cr, double x, double g, double h) {
    cairo_move_to(cr, x - h * 0.8, g);
    cairo_line_to(cr, x - h * 0.1, g - h);
    cairo_line_to(cr, x + h * 0.08, g - h * 0.86);
    cairo_line_to(cr, x + h * 0.85, g);
    cairo_close_path(cr);
    setSource(cr, rgb(206, 186, 146));
    cairo_fill_preserve(cr);
    // A clip can only be narrowed, so the save and restore pair is what lifts it again after the
    // hatching. cairo_clip also uses up the silhouette path, which is why the slopes are traced
    // afresh below.
    cairo_save(cr);
    cairo_clip(cr);
    hatch(cr, x, g - h, x + h * 0.85, g, 2.3);
    cairo_restore(cr);
    // Re-draw the lit slope over the hatching's spill.
    cairo_move_to(cr, x - h * 0.8, g);
    cairo_line_to(cr, x - h * 0.1, g - h);
    cairo_line_to(cr, x - h * 0.02, g);
    cairo_close_path(cr);
    setSource(cr, rgb(220, 202, 162));
    cairo_fill(cr);
    // This outline is left open at the bottom, so no ink line runs along the foot.
    inkLine(cr, 1.1);
    cairo_move_to(cr, x - h * 0.8, g);
    cairo_line_to(cr, x - h * 0.1, g - h);
    cairo_line_to(cr, x + h * 0.08, g - h * 0.86);
    cairo_line_to(cr, x + h * 0.85, g);
    cairo_stroke(cr);
}

void compass(cairo_t* cr, const Fonts& fonts, double cx, double cy, double r) {
    inkLine(cr, 1.0);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.66, 0, 2 * kPi);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees starting at -90, which is straight up because y grows downwards.
        // Even steps give the four long points, odd ones the short diagonals at 55% of the length.
        const double a = i * kPi / 4 - kPi / 2;
        const double len = (i % 2 == 0) ? r : r * 0.55;
        const double side = r * 0.13;
        const Pt tip{cx + std::cos(a) * len, cy + std::sin(a) * len};
        const Pt l{cx + std::cos(a - kPi / 2) * side, cy + std::sin(a - kPi / 2) * side};
        const Pt rr{cx + std::cos(a + kPi / 2) * side, cy + std::sin(a + kPi / 2) * side};
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, l.x, l.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_close_path(cr);
        // Each point is two triangles sharing the centre and the tip, one pale and one dark, which
        // gives it a ridge. Step 0, the upward point, has its pale half in red.
        fillAndInk(cr, i == 0 ? rgb(170, 40, 30) : rgb(230, 212, 170), 0.9);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, rr.x, rr.y);
        cairo_line_to(cr, tip.x, tip.y);
        cairo_close_path(cr);
        fillAndInk(cr, kInk, 0.9);
    }
    setFont(cr, fonts.lettering(), r * 0.42);
    setSource(cr, kInk);
    drawText(cr, "S", cx, cy - r * 1.08, 0.5); // sever: north
}

void cartouche(cairo_t* cr, const Fonts& fonts, double x, double y, double w, double h) {
    cairo_move_to(cr, x + 10, y);
    cairo_line_to(cr, x + w - 10, y);
    // The control points lie 6 pixels beyond the box but the curve reaches just 2 beyond it,
    // because a Bezier curve covers three quarters of the way from its ends, 10 inside, to its
    // controls.
    cairo_curve_to(cr, x + w + 6, y, x + w + 6, y + h, x + w - 10, y + h);
    cairo_line_to(cr, x + 10, y + h);
    cairo_curve_to(cr, x - 6, y + h, x - 6, y, x + 10, y);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.95, 0.88, 0.7, 0.7);
    cairo_fill_preserve(cr);
    inkLine(cr, 1.4);
    cairo_stroke(cr);
    inkLine(cr, 0.8);
    cairo_rectangle(cr, x + 6, y + 4, w - 12, h - 8);
    cairo_stroke(cr);
    const char* title = "Velký kontinent";
    const double px = fitSize(cr, fonts.lettering(), title, w - 40, h * 0.62);
    setFont(cr, fonts.lettering(), px);
    setSource(cr, kInk);
    drawText(cr, title, x + w / 2, y + h * 0.68, 0.5);
}

// The sea along the east coast.
void drawSea(cairo_t* cr) {
    cairo_move_to(cr, kMapW, 330);
    double y = 330;
    cairo_line_to(cr, 742, y);
    Rng coast(77);
    // The shore drifts left by 0.07 pixel per pixel of descent, with up to 6 pixels of jitter
    // either way. At y = 480 the middle value is 728 - 10.5 = 717.5.
    for (y = 345; y <= kMapH; y += 15) {
        cairo_line_to(cr, 728 - (y - 330) * 0.07 + coast.range(-6, 6), y);
    }
    cairo_line_to(cr, kMapW, kMapH);
    cairo_close_path(cr);
    setSource(cr, kSeaBlue, 0.45);
    cairo_fill_preserve(cr);
    inkLine(cr, 1.4);
    cairo_stroke(cr);
    inkLine(cr, 0.8);
    for (int i = 0; i < 16; ++i) {
        const double wy = 360 + i * 19;
        // The waves are staggered in threes by 0, 6 and 12 pixels and drift left with the shore.
        // Each starts with its own move_to, so the single stroke after the loop inks them as
        // separate lines.
        const double wx = 735 + (i % 3) * 6 - (wy - 330) * 0.05;
        cairo_move_to(cr, wx, wy);
        cairo_curve_to(cr, wx + 3, wy - 3, wx + 6, wy - 3, wx + 9, wy);
        cairo_curve_to(cr, wx + 12, wy + 3, wx + 15, wy + 3, wx + 18, wy);
    }
    cairo_stroke(cr);
}

// River from the northern hills through a lake to the south.
void drawRiver(cairo_t* cr) {
    setSource(cr, kSeaBlue, 0.5);
    cairo_save(cr);
    cairo_translate(cr, 488, 336);
    cairo_scale(cr, 46, 26);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The unit circle has become an ellipse with radii 46 and 26. Restoring before the stroke
    // keeps the pen round; under the scaling the outline would be drawn far thicker and uneven.
    cairo_restore(cr);
    cairo_fill_preserve(cr);
    inkLine(cr, 1.2);
    cairo_stroke(cr);
    // Two passes, shifted by -2.2 and +2.2, draw the banks 4.4 pixels apart. The upper course ends
    // at y 312 and the lower one starts at y 361, both about on the rim of the lake.
    for (int bank = -1; bank <= 1; bank += 2) {
        inkLine(cr, 1.0);
        const double o = bank * 2.2;
        cairo_move_to(cr, 440 + o, 150);
        cairo_curve_to(cr, 470 + o, 210, 430 + o, 260, 470 + o, 312);
        cairo_stroke(cr);
        cairo_move_to(cr, 500 + o, 361);
        cairo_curve_to(cr, 540 + o, 430, 500 + o, 500, 545 + o, 560);
        cairo_curve_to(cr, 575 + o, 600, 540 + o, 640, 560 + o, kMapH);
        cairo_stroke(cr);
    }
}

// Roads between the places.
void drawRoads(cairo_t* cr) {
    // The pairs are positions in kSites, 0 to 11, so reordering that table reroutes the roads. A
    // bend is drawn per pair in order, so inserting a pair also changes the bends of those after
    // it.
    const int links[][2] = {{11, 4}, {4, 3}, {11, 6}, {6, 10}, {10, 8}, {8, 5},
                            {10, 7}, {3, 0}, {3, 9},  {4, 1},  {1, 2},  {0, 8}};
    Rng bends(12);
    for (const auto& l : links) {
        road(cr, centre(l[0]), centre(l[1]), bends.range(-30, 30));
    }
}

// Mountains, hills and woods where no place stands.
void drawHillsAndWoods(cairo_t* cr) {
    Rng rng(2024);
    const double ranges[][4] = {{130, 110, 340, 125}, {455, 150, 560, 215}, {600, 240, 650, 360},
                                {40, 330, 150, 420},  {240, 280, 330, 330}, {420, 560, 560, 530}};
    for (const auto& r : ranges) {
        // Steps of 0.12 give nine spots per range, the last at 96% of the way. The position and
        // height are drawn before the site test, so a rejected mountain does not shift the ones
        // after it.
        for (double t = 0; t <= 1.0; t += 0.12) {
            const double x = r[0] + (r[2] - r[0]) * t + rng.range(-6, 6);
            const double g = r[1] + (r[3] - r[1]) * t + rng.range(-5, 5);
            const double h = rng.range(18, 30);
            // Tests the point at half height with a margin of 0.8 h, about half the width of the
            // foot, so the slopes as well as the peak keep clear of a place.
            if (!nearSite(x, g - h / 2, h * 0.8)) {
                mountain(cr, x, g, h);
            }
        }
    }
    for (int i = 0; i < 160; ++i) {
        const double x = rng.range(20, 720);
        const double g = rng.range(30, 660);
        const bool inSea = x > 715 && g > 330;
        // The box around (488, 336) is the lake drawn by drawRiver with 14 pixels to spare
        // sideways and 10 up and down. Move both together.
        if (inSea || nearSite(x, g - 6, 14) || (std::abs(x - 488) < 60 && std::abs(g - 336) < 36)) {
            continue;
        }
        if (i % 3 == 0) {
            inkLine(cr, 0.9);
            // The angles run from 207 to 333 degrees, the upper part of the circle, which leaves a
            // low hump.
            cairo_arc(cr, x, g, 7, kPi * 1.15, kPi * 1.85);
            cairo_stroke(cr);
        } else {
            tree(cr, x, g, rng.range(8, 12), rng.uniform() < 0.5,
                 mix(kForestGreen, rgb(160, 150, 100), rng.uniform() * 0.6));
        }
    }
}

// The ring of a cup once set down on the map.
void drawCupRing(cairo_t* cr) {
    // Both arcs stop short of a full turn, leaving gaps of 0.8 and 1.3 radians, and their centres
    // differ by 2 pixels, so the stain looks broken and uneven.
    cairo_arc(cr, 150, 478, 30, 0.3, 2 * kPi - 0.5);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.45, 0.28, 0.12, 0.18);
    cairo_stroke(cr);
    cairo_arc(cr, 152, 480, 27, 0.1, 2 * kPi - 1.2);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.45, 0.28, 0.12, 0.14);
    cairo_stroke(cr);
}

Image renderMap(const Fonts& fonts, bool freed) {
    Image img(kMapW, kMapH);
    // The browned rim comes last, over the places too, so it runs unbroken round the sheet.
    fillParchment(img, 4242, palette::kParchment, 1.0, false);
    // Pale green washes over the lowlands, laid on before the ink.
    shade(img, [](int x, int y, Rgb old) {
        // The wash starts from zero at the threshold, so it has no visible edge. A value of 0.15
        // mixes in 9% green, and from about 0.29 upwards the cap of 22% holds.
        const double meadow = fbm(x / 160.0, y / 160.0, 4300, 3);
        if (meadow <= 0.05) {
            return old;
        }
        return mix(old, rgb(170, 178, 120), std::min(0.22, (meadow - 0.05) * 0.9));
    });
    auto crp = img.draw();
    cairo_t* cr = crp.get();

    drawSea(cr);
    drawRiver(cr);
    drawRoads(cr);
    drawHillsAndWoods(cr);
    drawCupRing(cr);
    cartouche(cr, fonts, 170, 16, 330, 56);
    compass(cr, fonts, 480, 612, 36);

    for (size_t i = 0; i < kSites.size(); ++i) {
        // freed affects nothing but this call. The seed depends on the position in the table, so a
        // place gets the same seed on both sheets.
        drawSite(cr, kSites[i], freed, 500 + i);
    }
    // The drawing context is released before brownEdges changes the image, and a fresh one is
    // opened for the frame.
    crp.reset();
    brownEdges(img, 4242, 1.0);
    // Double frame line around the sheet, over everything, as on the plain and the freed map.
    auto frame = img.draw();
    inkLine(frame.get(), 2.0);
    cairo_rectangle(frame.get(), 5, 5, kMapW - 10, kMapH - 10);
    cairo_stroke(frame.get());
    inkLine(frame.get(), 0.8);
    cairo_rectangle(frame.get(), 9, 9, kMapW - 18, kMapH - 18);
    cairo_stroke(frame.get());
    return img;
}

} // namespace

void makeMap(Job& job) {
    const Image plain = renderMap(job.fonts, false);
    job.out.jpeg("Hra/mapa.jpg", plain, Jpeg::Baseline);
    const Image freed = renderMap(job.fonts, true);
    for (const auto& s : kSites) {
        // Towns are cut from the sheet drawn with freed false, other kinds of place from the one
        // with it true. The cut follows the picture rectangle, not the click area.
        const Image& from = s.kind == Place::Town ? plain : freed;
        job.out.jpeg(std::string("Hra/") + s.marker + ".jpg",
                     from.crop(s.picture.x, s.picture.y, s.picture.w, s.picture.h), s.format);
    }
}

} // namespace assetgen
