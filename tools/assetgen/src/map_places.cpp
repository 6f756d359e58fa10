// SPDX-License-Identifier: GPL-3.0-or-later
// The map's places: castles, fortresses, the school, woods, the cave and the home town, each
// under its click area, with the hero's banner over a freed place.
#include "map.h"

#include <algorithm>
#include <numbers>

namespace assetgen::map {

namespace {

// Draws one map place into its marker rectangle. drawSite lays a paper clearing, adds a warm wash
// for a freed place, draws the building or wood for the site's kind, and plants the flag last.
// Except for the town, the drawing gets a box shortened at the top, so the flag has a strip of its
// own. The helpers place their shapes by fractions of that box and paint straight onto the shared
// cairo context, so the order of calls is the order of overlap. Most build a path and pass it to
// fillAndInk, which uses it up.
constexpr double kPi = std::numbers::pi;

const Rgb kStone = rgb(214, 196, 158);
const Rgb kDarkStone = rgb(172, 150, 116);
const Rgb kRoofRed = rgb(168, 72, 46);

void crenellatedRect(cairo_t* cr, double x0, double y0, double x1, double y1, double merlon) {
    // Drops any path still open, so earlier shapes must be painted before this call.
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
            // Odd steps are the gaps: down the side of the tooth, along a floor 0.8 merlon lower,
            // then back up to the wall's top, where the next tooth starts.
            cairo_line_to(cr, a, y0 + merlon * 0.8);
            cairo_line_to(cr, a + step, y0 + merlon * 0.8);
            cairo_line_to(cr, a + step, y0);
        }
    }
    cairo_line_to(cr, x1, y1);
    cairo_close_path(cr);
}

// The cone stands above top, by 1.2 times the tower's width, so callers must leave room for it. On
// pichrad5 the castle's keep is 21.3 px wide and its cone rises 25.5 px, into the strip kept for
// the flag.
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
        // One pixel wider on each side than the plain wall. The gaps go 2.56 px deep, so the
        // hatching below, which begins 3 px under the top, stays on solid wall.
        crenellatedRect(cr, x0 - 1, top, x1 + 1, ground, 3.2);
        fillAndInk(cr, wall);
    }
    hatch(cr, x0 + (x1 - x0) * 0.65, top + 3, x1, ground);
    // Arrow slit.
    cairo_rectangle(cr, (x0 + x1) / 2 - 0.8, top + (ground - top) * 0.3, 1.6, 4);
    setSource(cr, kInk);
    cairo_fill(cr);
}

// The height counts the round top, so h must be at least w / 2 for the sides to stand upright. The
// castle gate on pichrad5 is 12.2 px wide and 11.4 high: 5.3 px of straight side under an arch of
// radius 6.1.
void gate(cairo_t* cr, double cx, double ground, double w, double h) {
    cairo_move_to(cr, cx - w / 2, ground);
    cairo_line_to(cr, cx - w / 2, ground - h + w / 2);
    // With y growing downwards, the sweep from pi to 2 pi runs over the top of the arch, from the
    // left side to the right.
    cairo_arc(cr, cx, ground - h + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, cx + w / 2, ground);
    cairo_close_path(cr);
    fillAndInk(cr, rgb(60, 40, 26));
}

// Where each kind of place flies its flag: the top of the pole.
Pt flagSpot(Place kind, const Box& b) {
    // The spots are fractions of the shortened body box, not of the marker; drawSite lifts them
    // into the flag's strip afterwards.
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
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {b.px(0.5), b.py(0.05)};
}

// The cloth is sized from the pole's length and hangs to the right of top, so a shorter pole
// shrinks the whole flag in proportion.
void flag(cairo_t* cr, Pt top, double pole, bool freed) {
    inkLine(cr, 1.4);
    cairo_move_to(cr, top.x, top.y);
    cairo_line_to(cr, top.x, top.y + pole);
    cairo_stroke(cr);
    if (freed) {
        // The hero's banner: red, gold edged, swallow-tailed.
        const double w = pole * 1.05;
        // The width of 1.05 poles is also the reach drawSite uses to hold the banner inside the
        // marker; change both together. A 19 px pole carries a cloth of about 20 by 11.4 px.
        const double h = pole * 0.6;
        cairo_move_to(cr, top.x + 0.5, top.y + 0.5);
        cairo_curve_to(cr, top.x + w * 0.4, top.y - h * 0.15, top.x + w * 0.7, top.y + h * 0.2,
                       top.x + w, top.y);
        cairo_line_to(cr, top.x + w * 0.78, top.y + h * 0.5);
        cairo_line_to(cr, top.x + w, top.y + h);
        // The lower edge runs back with nearly the same wave as the upper one, so the cloth keeps
        // an even height as it ripples.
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
        // The gilt knob reaches 2.6 px above top, which drawSite's placing of the pole has to
        // leave free.
        cairo_arc(cr, top.x, top.y - 1, 1.6, 0, 2 * kPi);
        setSource(cr, rgb(236, 190, 60));
        cairo_fill(cr);
    } else {
        // The mogbuls' tattered black rag.
        const double w = pole * 0.6;
        const double h = pole * 0.42;
        // Straight edges between uneven corners make the torn look, and no outline is drawn. The
        // rag is narrower than the banner, so the limit on the banner's reach covers it too.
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
    // The wall overlaps both side towers by 2% of the width and is painted after them, which hides
    // their inner edges and leaves no gap.
    crenellatedRect(cr, b.px(0.2), b.py(0.58), b.px(0.8), g, 3.5);
    fillAndInk(cr, kStone);
    hatch(cr, b.px(0.62), b.py(0.64), b.px(0.8), g);
    // The keep is painted over the wall and its foot, at 0.62, lies below the wall's top at 0.58,
    // so it seems to grow out of the battlements.
    tower(cr, b.px(0.36), b.px(0.64), b.py(0.3), b.py(0.62), true, kStone);
    gate(cr, b.px(0.5), g, b.w * 0.16, b.h * 0.28);
    inkLine(cr, 1.2);
    // Fractions outside 0 to 1 are allowed: the ground line runs 2% past the box on both sides.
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
    // The wall slopes, so its shading must be clipped to the path; a plain hatch over this
    // rectangle would spill past the slanted right side.
    fillHatchInk(cr, kDarkStone, b.px(0.7), b.py(0.52), b.px(1.0), g, 2.2);
    crenellatedRect(cr, b.px(0.08), b.py(0.38), b.px(0.92), b.py(0.52), 3.5);
    fillAndInk(cr, kDarkStone);
    tower(cr, b.px(0.1), b.px(0.3), b.py(0.18), b.py(0.6), false, kDarkStone);
    tower(cr, b.px(0.7), b.px(0.9), b.py(0.18), b.py(0.6), false, kDarkStone);
    // The middle tower is painted last and its foot is lower than the others', which brings it in
    // front of them.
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
        // The four windows gather in one path and are filled together below. The last ends at
        // 0.60, inside the hall's wall, which ends at 0.72.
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

void drawForest(cairo_t* cr, const Box& b, std::uint64_t seed) {
    // The wood depends only on the seed and the box. Every tree takes its random numbers in a
    // fixed order, so an added or moved draw changes all the trees after it.
    Rng rng(seed);
    // Back rows first so the front trees overlap them.
    for (int row = 0; row < 3; ++row) {
        const double base = b.py(0.56 + row * 0.21);
        const int count = 3 + row % 2;
        for (int i = 0; i < count; ++i) {
            // The middle row has four trees and a further half step, so they do not line up with
            // the three in the rows around it: 0.22, 0.44, 0.67 and 0.89 against 0.14, 0.43 and
            // 0.71, before the jitter.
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
    // The curve does not reach its control points: its peak is a quarter of the ground's 0.97 plus
    // three quarters of 0.5, about 0.62. The smoke starts at that height, so moving the mouth
    // means moving the smoke.
    cairo_curve_to(cr, b.px(0.3), b.py(0.5), b.px(0.7), b.py(0.5), b.px(0.7), g);
    cairo_close_path(cr);
    fillAndInk(cr, rgb(28, 18, 12));
    inkLine(cr, 0.9);
    cairo_move_to(cr, b.px(0.52), b.py(0.62));
    cairo_curve_to(cr, b.px(0.4), b.py(0.5), b.px(0.62), b.py(0.45), b.px(0.5), b.py(0.36));
    cairo_stroke(cr);
    // Rocks at the entrance.
    for (int i = 0; i < 3; ++i) {
        // Upper half discs, closed flat 2 px above the ground line; the middle one lies in front
        // of the mouth.
        cairo_arc(cr, b.px(0.14 + i * 0.33), g - 2, b.w * 0.06, kPi, 2 * kPi);
        cairo_close_path(cr);
        fillAndInk(cr, rgb(190, 170, 140), 0.9);
    }
}

// The point (x, g) is the wall's lower left corner and h is the wall alone; the roof adds 0.6 of
// the width above it and overhangs 1.5 px on each side.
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
    // Depth comes from the ground lines: this house stands 3 px higher and is painted before the
    // two at g + 1, which overlap it from the front.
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
    // The box becomes a unit circle about its exact middle, so one radial pattern serves any
    // proportions. Width and height must not be zero, as cairo rejects a scale of zero.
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
    // The oval reaches 8 px past each side of the marker but not into its corners: on an 82 by 61
    // marker the corner lies at 1.15 of the radius, where nothing is painted.
    softOval(cr, {b.x - 8, b.y - 8, b.w + 16, b.h + 16}, 0.9, 0.82, 0.64, 0.95, 0.8);
}

} // namespace

// The town gets neither wash nor flag, so freed makes no difference to it; the seed matters only
// to the woods.
void drawSite(cairo_t* cr, const Site& s, bool freed, std::uint64_t seed) {
    // Draw inside the marker rectangle with a little breathing room.
    const Box b{s.picture.x + 3.0, s.picture.y + 3.0, s.picture.w - 6.0, s.picture.h - 5.0};
    clearing(cr, {static_cast<double>(s.picture.x), static_cast<double>(s.picture.y),
                  static_cast<double>(s.picture.w), static_cast<double>(s.picture.h)});
    if (freed && s.kind != Place::Town) {
        // Freed places sit in warm light.
        // It fades out inside the marker, so the marker shows no edge on the map.
        softOval(cr,
                 {s.picture.x + 1.0, s.picture.y + 1.0, static_cast<double>(s.picture.w) - 2,
                  static_cast<double>(s.picture.h) - 2},
                 1.0, 0.86, 0.45, 0.55, 0.25);
    }
    // Leave the flag's room at the top.
    const double flagRoom = s.kind == Place::Town ? 0 : std::min(16.0, s.picture.h * 0.25);
    // The strip is a quarter of the marker's height, at most 16 px. A marker 46 px high gives 11.5
    // px to the flag and leaves a body of 29.5 px.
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
        // The limit on the banner's reach needs the pole's length first. On pichrad6 the pole is
        // 17.05 px, so the banner needs 17.9 px and the pole moves left from 613.95 to about
        // 606.1.
        const double pole = std::min(19.0, flagRoom + body.h * 0.14);
        // The banner flies right; it stays inside the marker, or the marker would cut it.
        top.x = std::min(top.x, s.picture.x + s.picture.w - 4 - pole * 1.05);
        // Lifting by flagRoom carries the spot from the body into the strip above it; the extra
        // pixel down helps keep the knob inside the marker.
        flag(cr, {top.x, top.y - flagRoom + 1}, pole, freed);
    }
}

} // namespace assetgen::map
