// SPDX-License-Identifier: GPL-3.0-or-later
// The world map: aged parchment in ink, each place drawn under its click area, and the
// visited markers cut from the same drawing with the hero's banner raised over the place.
#include "art.h"
#include "figures.h"
#include "paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace assetgen {

namespace {

constexpr int kMapW = 757;
constexpr int kMapH = 670;
constexpr double kPi = std::numbers::pi;

enum class Place { Castle, Fortress, School, Forest, Cave, Town };

struct Site {
    const char* marker; // file name of the marker picture
    Place kind;
    int hx, hy, hw, hh; // click area on the map
    int mx, my, mw, mh; // marker picture on the map
    Jpeg format;
};

// Click areas and markers of the twelve places, in map pixels.
constexpr std::array<Site, 12> kSites{{
    {"picles", Place::Forest, 228, 148, 69, 53, 230, 150, 65, 46, Jpeg::Progressive},
    {"picjeskine", Place::Cave, 671, 260, 53, 57, 680, 267, 43, 44, Jpeg::Progressive},
    {"picles2", Place::Forest, 688, 108, 65, 57, 691, 110, 59, 54, Jpeg::Progressive},
    {"pichrad5", Place::Castle, 352, 212, 89, 69, 354, 215, 82, 61, Jpeg::Progressive},
    {"pichrad3", Place::Castle, 564, 396, 89, 69, 569, 402, 82, 59, Jpeg::Progressive},
    {"pichrad8", Place::Fortress, 16, 0, 93, 53, 17, 1, 88, 50, Jpeg::Progressive},
    {"pichrad2", Place::Fortress, 308, 480, 73, 77, 313, 485, 65, 69, Jpeg::Progressive},
    {"pichrad1", Place::Castle, 44, 564, 81, 65, 48, 566, 73, 58, Jpeg::Progressive},
    {"pichrad7", Place::Fortress, 85, 208, 93, 61, 87, 209, 89, 58, Jpeg::Progressive},
    {"pichrad6", Place::School, 556, 20, 73, 57, 557, 25, 71, 50, Jpeg::Baseline},
    {"pichrad4", Place::Castle, 176, 364, 85, 61, 178, 367, 71, 56, Jpeg::Progressive},
    {"picvesnice", Place::Town, 597, 580, 81, 58, 603, 585, 67, 50, Jpeg::Progressive},
}};

const Rgb kInk = palette::kMapInk;
const Rgb kStone = rgb(214, 196, 158);
const Rgb kDarkStone = rgb(172, 150, 116);
const Rgb kRoofRed = rgb(168, 72, 46);
const Rgb kForestGreen = rgb(112, 128, 74);
const Rgb kSeaBlue = rgb(120, 150, 160);

struct Box {
    double x, y, w, h;
    double px(double f) const { return x + w * f; }
    double py(double f) const { return y + h * f; }
};

bool nearSite(double x, double y, double margin) {
    for (const auto& s : kSites) {
        if (x > s.hx - margin && x < s.hx + s.hw + margin && y > s.hy - margin &&
            y < s.hy + s.hh + margin) {
            return true;
        }
    }
    return false;
}

void inkLine(cairo_t* cr, double width = 1.3) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, kInk);
}

void fillAndInk(cairo_t* cr, Rgb fill, double width = 1.3) {
    setSource(cr, fill);
    cairo_fill_preserve(cr);
    inkLine(cr, width);
    cairo_stroke(cr);
}

// Shading strokes down the right side of a shape, as an engraver would.
void hatch(cairo_t* cr, double x0, double y0, double x1, double y1, double step = 2.6) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    inkLine(cr, 0.7);
    for (double x = x0 - (y1 - y0); x < x1; x += step) {
        cairo_move_to(cr, x, y1);
        cairo_line_to(cr, x + (y1 - y0), y0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

struct PathDeleter {
    void operator()(cairo_path_t* p) const { cairo_path_destroy(p); }
};

// Fills the current path, hatches the part of it inside the box, then inks its outline.
void fillHatchInk(cairo_t* cr, Rgb fill, double x0, double y0, double x1, double y1, double step) {
    std::unique_ptr<cairo_path_t, PathDeleter> outline(cairo_copy_path(cr));
    setSource(cr, fill);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    hatch(cr, x0, y0, x1, y1, step);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, outline.get());
    inkLine(cr);
    cairo_stroke(cr);
}

void crenellatedRect(cairo_t* cr, double x0, double y0, double x1, double y1, double merlon) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y1);
    cairo_line_to(cr, x0, y0);
    const int n = std::max(2, static_cast<int>((x1 - x0) / merlon));
    const double step = (x1 - x0) / n;
    for (int i = 0; i < n; ++i) {
        const double a = x0 + i * step;
        if (i % 2 == 0) {
            cairo_line_to(cr, a + step, y0);
        } else {
            cairo_line_to(cr, a, y0 + merlon * 0.8);
            cairo_line_to(cr, a + step, y0 + merlon * 0.8);
            cairo_line_to(cr, a + step, y0);
        }
    }
    cairo_line_to(cr, x1, y1);
    cairo_close_path(cr);
}

void tower(cairo_t* cr, double x0, double x1, double top, double ground, bool cone, Rgb wall) {
    if (cone) {
        cairo_rectangle(cr, x0, top, x1 - x0, ground - top);
        fillAndInk(cr, wall);
        cairo_move_to(cr, x0 - 2, top);
        cairo_line_to(cr, (x0 + x1) / 2, top - (x1 - x0) * 1.2);
        cairo_line_to(cr, x1 + 2, top);
        cairo_close_path(cr);
        fillAndInk(cr, kRoofRed);
    } else {
        crenellatedRect(cr, x0 - 1, top, x1 + 1, ground, 3.2);
        fillAndInk(cr, wall);
    }
    hatch(cr, x0 + (x1 - x0) * 0.65, top + 3, x1, ground);
    // Arrow slit.
    cairo_rectangle(cr, (x0 + x1) / 2 - 0.8, top + (ground - top) * 0.3, 1.6, 4);
    setSource(cr, kInk);
    cairo_fill(cr);
}

void gate(cairo_t* cr, double cx, double ground, double w, double h) {
    cairo_move_to(cr, cx - w / 2, ground);
    cairo_line_to(cr, cx - w / 2, ground - h + w / 2);
    cairo_arc(cr, cx, ground - h + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, cx + w / 2, ground);
    cairo_close_path(cr);
    fillAndInk(cr, rgb(60, 40, 26));
}

// Where each kind of place flies its flag: the top of the pole.
Pt flagSpot(Place kind, const Box& b) {
    switch (kind) {
    case Place::Castle:
        return {b.px(0.5), b.py(0.02)};
    case Place::Fortress:
        return {b.px(0.2), b.py(0.04)};
    case Place::School:
        return {b.px(0.83), b.py(0.02)};
    case Place::Forest:
        return {b.px(0.52), b.py(0.04)};
    case Place::Cave:
        return {b.px(0.5), b.py(0.04)};
    case Place::Town:
        return {b.px(0.7), b.py(0.02)};
    }
    return {b.px(0.5), b.py(0.05)};
}

void flag(cairo_t* cr, Pt top, double pole, bool freed) {
    inkLine(cr, 1.4);
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, top.x, top.y + pole);
    cairo_stroke(cr);
    if (freed) {
        // The hero's banner: red, gold edged, swallow-tailed.
        const double w = pole * 1.05;
        const double h = pole * 0.6;
        cairo_move_to(cr, top.x + 0.5, top.y + 0.5);
        cairo_curve_to(cr, top.x + w * 0.4, top.y - h * 0.15, top.x + w * 0.7, top.y + h * 0.2,
                       top.x + w, top.y);
        cairo_line_to(cr, top.x + w * 0.78, top.y + h * 0.5);
        cairo_line_to(cr, top.x + w, top.y + h);
        cairo_curve_to(cr, top.x + w * 0.7, top.y + h * 1.15, top.x + w * 0.4, top.y + h * 0.85,
                       top.x + 0.5, top.y + h);
        cairo_close_path(cr);
        setSource(cr, rgb(196, 30, 26));
        cairo_fill_preserve(cr);
        setSource(cr, rgb(236, 190, 60));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        // A small gold V on it.
        setSource(cr, rgb(246, 206, 80));
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, top.x + w * 0.22, top.y + h * 0.25);
        cairo_line_to(cr, top.x + w * 0.36, top.y + h * 0.75);
        cairo_line_to(cr, top.x + w * 0.5, top.y + h * 0.25);
        cairo_stroke(cr);
        cairo_arc(cr, top.x, top.y - 1, 1.6, 0, 2 * kPi);
        setSource(cr, rgb(236, 190, 60));
        cairo_fill(cr);
    } else {
        // The mogbuls' tattered black rag.
        const double w = pole * 0.6;
        const double h = pole * 0.42;
        cairo_move_to(cr, top.x, top.y + 1);
        cairo_line_to(cr, top.x + w, top.y + h * 0.1);
        cairo_line_to(cr, top.x + w * 0.75, top.y + h * 0.45);
        cairo_line_to(cr, top.x + w * 0.95, top.y + h * 0.7);
        cairo_line_to(cr, top.x + w * 0.5, top.y + h * 0.8);
        cairo_line_to(cr, top.x + w * 0.35, top.y + h * 1.05);
        cairo_line_to(cr, top.x, top.y + h);
        cairo_close_path(cr);
        setSource(cr, rgb(30, 22, 18));
        cairo_fill(cr);
    }
}

void drawCastle(cairo_t* cr, const Box& b) {
    const double g = b.py(0.95);
    tower(cr, b.px(0.04), b.px(0.22), b.py(0.42), g, true, kStone);
    tower(cr, b.px(0.78), b.px(0.96), b.py(0.42), g, true, kStone);
    crenellatedRect(cr, b.px(0.2), b.py(0.58), b.px(0.8), g, 3.5);
    fillAndInk(cr, kStone);
    hatch(cr, b.px(0.62), b.py(0.64), b.px(0.8), g);
    tower(cr, b.px(0.36), b.px(0.64), b.py(0.3), b.py(0.62), true, kStone);
    gate(cr, b.px(0.5), g, b.w * 0.16, b.h * 0.28);
    inkLine(cr, 1.2);
    cairo_move_to(cr, b.px(-0.02), g);
    cairo_line_to(cr, b.px(1.02), g);
    cairo_stroke(cr);
}

void drawFortress(cairo_t* cr, const Box& b) {
    const double g = b.py(0.95);
    // Sloped bastion walls under squat towers.
    cairo_move_to(cr, b.px(0.0), g);
    cairo_line_to(cr, b.px(0.08), b.py(0.5));
    cairo_line_to(cr, b.px(0.92), b.py(0.5));
    cairo_line_to(cr, b.px(1.0), g);
    cairo_close_path(cr);
    fillHatchInk(cr, kDarkStone, b.px(0.7), b.py(0.52), b.px(1.0), g, 2.2);
    crenellatedRect(cr, b.px(0.08), b.py(0.38), b.px(0.92), b.py(0.52), 3.5);
    fillAndInk(cr, kDarkStone);
    tower(cr, b.px(0.1), b.px(0.3), b.py(0.18), b.py(0.6), false, kDarkStone);
    tower(cr, b.px(0.7), b.px(0.9), b.py(0.18), b.py(0.6), false, kDarkStone);
    tower(cr, b.px(0.4), b.px(0.6), b.py(0.3), b.py(0.7), false, kDarkStone);
    gate(cr, b.px(0.5), g, b.w * 0.14, b.h * 0.26);
}

void drawSchool(cairo_t* cr, const Box& b) {
    const double g = b.py(0.95);
    cairo_rectangle(cr, b.px(0.06), b.py(0.5), b.w * 0.66, g - b.py(0.5));
    fillAndInk(cr, kStone);
    cairo_move_to(cr, b.px(0.02), b.py(0.52));
    cairo_line_to(cr, b.px(0.16), b.py(0.28));
    cairo_line_to(cr, b.px(0.66), b.py(0.28));
    cairo_line_to(cr, b.px(0.76), b.py(0.52));
    cairo_close_path(cr);
    fillAndInk(cr, kRoofRed);
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, b.px(0.13 + i * 0.14), b.py(0.62), b.w * 0.05, b.h * 0.14);
    }
    setSource(cr, kInk);
    cairo_fill(cr);
    tower(cr, b.px(0.74), b.px(0.92), b.py(0.22), g, true, kStone);
    // Crossed swords over the door: a school of arms.
    inkLine(cr, 1.2);
    cairo_move_to(cr, b.px(0.3), b.py(0.76));
    cairo_line_to(cr, b.px(0.48), b.py(0.93));
    cairo_move_to(cr, b.px(0.48), b.py(0.76));
    cairo_line_to(cr, b.px(0.3), b.py(0.93));
    cairo_stroke(cr);
}

void tree(cairo_t* cr, double x, double base, double h, bool conifer, Rgb tint) {
    if (conifer) {
        cairo_move_to(cr, x, base - h);
        cairo_line_to(cr, x + h * 0.32, base - h * 0.18);
        cairo_line_to(cr, x - h * 0.32, base - h * 0.18);
        cairo_close_path(cr);
        fillAndInk(cr, tint, 1.0);
    } else {
        cairo_arc(cr, x, base - h * 0.6, h * 0.36, 0, 2 * kPi);
        fillAndInk(cr, tint, 1.0);
        hatch(cr, x + h * 0.05, base - h * 0.95, x + h * 0.36, base - h * 0.3, 2.2);
    }
    inkLine(cr, 1.0);
    cairo_move_to(cr, x, base - h * 0.2);
    cairo_line_to(cr, x, base);
    cairo_stroke(cr);
}

void drawForest(cairo_t* cr, const Box& b, std::uint64_t seed) {
    Rng rng(seed);
    // Back rows first so the front trees overlap them.
    for (int row = 0; row < 3; ++row) {
        const double base = b.py(0.56 + row * 0.21);
        const int count = 3 + row % 2;
        for (int i = 0; i < count; ++i) {
            const double x = b.px((i + 0.5 + (row % 2) * 0.5) / (count + 0.5)) + rng.range(-2, 2);
            const double h = b.h * rng.range(0.52, 0.64);
            const Rgb tint = mix(kForestGreen, rgb(150, 150, 90), rng.range(0, 0.5));
            tree(cr, x, base, h, rng.uniform() < 0.55, tint);
        }
    }
}

void drawCave(cairo_t* cr, const Box& b) {
    const double g = b.py(0.97);
    cairo_move_to(cr, b.px(0.0), g);
    cairo_curve_to(cr, b.px(0.15), b.py(0.6), b.px(0.3), b.py(0.3), b.px(0.5), b.py(0.18));
    cairo_curve_to(cr, b.px(0.7), b.py(0.3), b.px(0.85), b.py(0.55), b.px(1.0), g);
    cairo_close_path(cr);
    fillHatchInk(cr, rgb(170, 150, 120), b.px(0.55), b.py(0.2), b.px(1.0), g, 2.0);
    // The dark mouth of the lair, with a wisp of smoke.
    cairo_move_to(cr, b.px(0.3), g);
    cairo_curve_to(cr, b.px(0.3), b.py(0.5), b.px(0.7), b.py(0.5), b.px(0.7), g);
    cairo_close_path(cr);
    fillAndInk(cr, rgb(28, 18, 12));
    inkLine(cr, 0.9);
    cairo_move_to(cr, b.px(0.52), b.py(0.62));
    cairo_curve_to(cr, b.px(0.4), b.py(0.5), b.px(0.62), b.py(0.45), b.px(0.5), b.py(0.36));
    cairo_stroke(cr);
    // Rocks at the entrance.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, b.px(0.14 + i * 0.33), g - 2, b.w * 0.06, kPi, 2 * kPi);
        cairo_close_path(cr);
        fillAndInk(cr, rgb(190, 170, 140), 0.9);
    }
}

void house(cairo_t* cr, double x, double g, double w, double h) {
    cairo_rectangle(cr, x, g - h, w, h);
    fillAndInk(cr, kStone, 1.0);
    cairo_move_to(cr, x - 1.5, g - h);
    cairo_line_to(cr, x + w / 2, g - h - w * 0.6);
    cairo_line_to(cr, x + w + 1.5, g - h);
    cairo_close_path(cr);
    fillAndInk(cr, kRoofRed, 1.0);
    cairo_rectangle(cr, x + w * 0.4, g - h * 0.55, w * 0.2, h * 0.55);
    setSource(cr, kInk);
    cairo_fill(cr);
}

void drawTown(cairo_t* cr, const Box& b) {
    const double g = b.py(0.93);
    // Palisade behind the houses.
    inkLine(cr, 1.0);
    for (double x = b.px(0.02); x < b.px(0.98); x += 3) {
        cairo_move_to(cr, x, g);
        cairo_line_to(cr, x, g - b.h * 0.3);
    }
    cairo_stroke(cr);
    // Church with a spire.
    cairo_rectangle(cr, b.px(0.62), b.py(0.3), b.w * 0.16, g - b.py(0.3));
    fillAndInk(cr, kStone);
    cairo_move_to(cr, b.px(0.6), b.py(0.3));
    cairo_line_to(cr, b.px(0.7), b.py(0.06));
    cairo_line_to(cr, b.px(0.8), b.py(0.3));
    cairo_close_path(cr);
    fillAndInk(cr, rgb(120, 80, 60));
    house(cr, b.px(0.06), g, b.w * 0.18, b.h * 0.28);
    house(cr, b.px(0.3), g - 3, b.w * 0.2, b.h * 0.32);
    house(cr, b.px(0.8), g, b.w * 0.16, b.h * 0.24);
    house(cr, b.px(0.18), g + 1, b.w * 0.16, b.h * 0.2);
    house(cr, b.px(0.47), g + 1, b.w * 0.15, b.h * 0.22);
}

// An oval wash that fades to nothing before the box's edges, centred a little low.
void softOval(cairo_t* cr, const Box& b, double r, double g, double bl, double inner,
              double middle) {
    cairo_save(cr);
    cairo_translate(cr, b.px(0.5), b.py(0.5));
    cairo_scale(cr, b.w / 2, b.h / 2);
    PatternPtr pat(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    cairo_pattern_add_color_stop_rgba(pat.get(), 0, r, g, bl, inner);
    cairo_pattern_add_color_stop_rgba(pat.get(), 0.7, r, g, bl, middle);
    cairo_pattern_add_color_stop_rgba(pat.get(), 1, r, g, bl, 0.0);
    cairo_set_source(cr, pat.get());
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A soft clearing of paper under each place so that map lines never cross it; it fades out
// in an oval, so no edge of it shows.
void clearing(cairo_t* cr, const Box& b) {
    softOval(cr, {b.x - 8, b.y - 8, b.w + 16, b.h + 16}, 0.9, 0.82, 0.64, 0.95, 0.8);
}

void drawSite(cairo_t* cr, const Site& s, bool freed, std::uint64_t seed) {
    // Draw inside the marker rectangle with a little breathing room.
    const Box b{s.mx + 3.0, s.my + 3.0, s.mw - 6.0, s.mh - 5.0};
    clearing(cr, {static_cast<double>(s.mx), static_cast<double>(s.my), static_cast<double>(s.mw),
                  static_cast<double>(s.mh)});
    if (freed && s.kind != Place::Town) {
        // Freed places sit in warm light.
        // It fades out inside the marker, so the marker shows no edge on the map.
        softOval(
            cr,
            {s.mx + 1.0, s.my + 1.0, static_cast<double>(s.mw) - 2, static_cast<double>(s.mh) - 2},
            1.0, 0.86, 0.45, 0.55, 0.25);
    }
    // Leave the flag's room at the top.
    const double flagRoom = s.kind == Place::Town ? 0 : std::min(16.0, s.mh * 0.25);
    const Box body{b.x, b.y + flagRoom, b.w, b.h - flagRoom};
    switch (s.kind) {
    case Place::Castle:
        drawCastle(cr, body);
        break;
    case Place::Fortress:
        drawFortress(cr, body);
        break;
    case Place::School:
        drawSchool(cr, body);
        break;
    case Place::Forest:
        drawForest(cr, body, seed);
        break;
    case Place::Cave:
        drawCave(cr, body);
        break;
    case Place::Town:
        drawTown(cr, body);
        break;
    }
    if (s.kind != Place::Town) {
        Pt top = flagSpot(s.kind, body);
        const double pole = std::min(19.0, flagRoom + body.h * 0.14);
        // The banner flies right; it stays inside the marker, or the marker would cut it.
        top.x = std::min(top.x, s.mx + s.mw - 4 - pole * 1.05);
        flag(cr, {top.x, top.y - flagRoom + 1}, pole, freed);
    }
}

void road(cairo_t* cr, Pt a, Pt b, double bend) {
    const double mx = (a.x + b.x) / 2;
    const double my = (a.y + b.y) / 2;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    const double nx = -dy / len * bend;
    const double ny = dx / len * bend;
    const double dash[] = {5, 4};
    cairo_save(cr);
    cairo_set_dash(cr, dash, 2, 0);
    inkLine(cr, 1.3);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, mx + nx - dx * 0.2, my + ny - dy * 0.2, mx + nx + dx * 0.2,
                   my + ny + dy * 0.2, b.x, b.y);
    cairo_stroke(cr);
    cairo_restore(cr);
}

Pt centre(int i) {
    const Site& s = kSites[static_cast<size_t>(i)];
    return {s.hx + s.hw / 2.0, s.hy + s.hh / 2.0};
}

void mountain(cairo_t* cr, double x, double g, double h) {
    cairo_move_to(cr, x - h * 0.8, g);
    cairo_line_to(cr, x - h * 0.1, g - h);
    cairo_line_to(cr, x + h * 0.08, g - h * 0.86);
    cairo_line_to(cr, x + h * 0.85, g);
    cairo_close_path(cr);
    setSource(cr, rgb(206, 186, 146));
    cairo_fill_preserve(cr);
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

Image renderMap(const Fonts& fonts, bool freed) {
    Image img(kMapW, kMapH);
    // The browned rim comes last, over the places too, so it runs unbroken round the sheet.
    fillParchment(img, 4242, palette::kParchment, 1.0, false);
    // Pale green washes over the lowlands, laid on before the ink.
    shade(img, [](int x, int y, Rgb old) {
        const double meadow = fbm(x / 160.0, y / 160.0, 4300, 3);
        if (meadow <= 0.05) {
            return old;
        }
        return mix(old, rgb(170, 178, 120), std::min(0.22, (meadow - 0.05) * 0.9));
    });
    auto crp = img.draw();
    cairo_t* cr = crp.get();

    // The sea along the east coast.
    cairo_move_to(cr, kMapW, 330);
    double y = 330;
    cairo_line_to(cr, 742, y);
    Rng coast(77);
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
        const double wx = 735 + (i % 3) * 6 - (wy - 330) * 0.05;
        cairo_move_to(cr, wx, wy);
        cairo_curve_to(cr, wx + 3, wy - 3, wx + 6, wy - 3, wx + 9, wy);
        cairo_curve_to(cr, wx + 12, wy + 3, wx + 15, wy + 3, wx + 18, wy);
    }
    cairo_stroke(cr);

    // River from the northern hills through a lake to the south.
    setSource(cr, kSeaBlue, 0.5);
    cairo_save(cr);
    cairo_translate(cr, 488, 336);
    cairo_scale(cr, 46, 26);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill_preserve(cr);
    inkLine(cr, 1.2);
    cairo_stroke(cr);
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

    // Roads between the places.
    const int links[][2] = {{11, 4}, {4, 3}, {11, 6}, {6, 10}, {10, 8}, {8, 5},
                            {10, 7}, {3, 0}, {3, 9},  {4, 1},  {1, 2},  {0, 8}};
    Rng bends(12);
    for (const auto& l : links) {
        road(cr, centre(l[0]), centre(l[1]), bends.range(-30, 30));
    }

    // Mountains, hills and woods where no place stands.
    Rng rng(2024);
    const double ranges[][4] = {{130, 110, 340, 125}, {455, 150, 560, 215}, {600, 240, 650, 360},
                                {40, 330, 150, 420},  {240, 280, 330, 330}, {420, 560, 560, 530}};
    for (const auto& r : ranges) {
        for (double t = 0; t <= 1.0; t += 0.12) {
            const double x = r[0] + (r[2] - r[0]) * t + rng.range(-6, 6);
            const double g = r[1] + (r[3] - r[1]) * t + rng.range(-5, 5);
            const double h = rng.range(18, 30);
            if (!nearSite(x, g - h / 2, h * 0.8)) {
                mountain(cr, x, g, h);
            }
        }
    }
    for (int i = 0; i < 160; ++i) {
        const double x = rng.range(20, 720);
        const double g = rng.range(30, 660);
        const bool inSea = x > 715 && g > 330;
        if (inSea || nearSite(x, g - 6, 14) || (std::abs(x - 488) < 60 && std::abs(g - 336) < 36)) {
            continue;
        }
        if (i % 3 == 0) {
            inkLine(cr, 0.9);
            cairo_arc(cr, x, g, 7, kPi * 1.15, kPi * 1.85);
            cairo_stroke(cr);
        } else {
            tree(cr, x, g, rng.range(8, 12), rng.uniform() < 0.5,
                 mix(kForestGreen, rgb(160, 150, 100), rng.uniform() * 0.6));
        }
    }

    // The ring of a cup once set down on the map.
    cairo_arc(cr, 150, 478, 30, 0.3, 2 * kPi - 0.5);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.45, 0.28, 0.12, 0.18);
    cairo_stroke(cr);
    cairo_arc(cr, 152, 480, 27, 0.1, 2 * kPi - 1.2);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.45, 0.28, 0.12, 0.14);
    cairo_stroke(cr);
    cartouche(cr, fonts, 170, 16, 330, 56);
    compass(cr, fonts, 480, 612, 36);

    for (size_t i = 0; i < kSites.size(); ++i) {
        drawSite(cr, kSites[i], freed, 500 + i);
    }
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
        const Image& from = s.kind == Place::Town ? plain : freed;
        job.out.jpeg(std::string("Hra/") + s.marker + ".jpg", from.crop(s.mx, s.my, s.mw, s.mh),
                     s.format);
    }
}

} // namespace assetgen
