// SPDX-License-Identifier: GPL-3.0-or-later
// The speakers' heads: the profile, hair and beards, and what is cut into the face.
#include "speaker.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

// A smooth closed outline through the points (Catmull-Rom turned into Bezier curves).
void smoothOutline(cairo_t* cr, const std::vector<Pt>& pts) {
    const size_t n = pts.size();
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i < n; ++i) {
        const Pt& p0 = pts[(i + n - 1) % n];
        const Pt& p1 = pts[i];
        const Pt& p2 = pts[(i + 1) % n];
        const Pt& p3 = pts[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// A lock of hair or fur: the outline's points pushed in and out along the way, so the edge
// reads as strands rather than a cut line.
std::vector<Pt> tufted(const std::vector<Pt>& pts, double depth, int perSpan) {
    std::vector<Pt> out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const Pt a = pts[i];
        const Pt b = pts[(i + 1) % n];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double len = std::hypot(dx, dy);
        for (int k = 0; k < perSpan; ++k) {
            const double t = k / static_cast<double>(perSpan);
            const double push = (k % 2 == 1) ? depth : 0.0;
            out.push_back({a.x + dx * t + dy / len * push, a.y + dy * t - dx / len * push});
        }
    }
    return out;
}

// The head and neck, facing right, radius 1 round (0, 0).
void headPath(cairo_t* cr, const Face& f) {
    // Below the eye the face runs longer or shorter; the back of the skull swells or flattens.
    const double l = 1.0 + 0.14 * f.length;
    const double back = 1.0 + 0.1 * f.skull;
    const std::vector<Pt> pts = {
        {-0.2 * back, -1.02},
        {0.35 - 0.1 * f.forehead, -0.98},
        {0.64 + 0.04 * f.brow - 0.14 * f.forehead, -0.68},
        {0.8 + 0.1 * f.brow - 0.05 * f.forehead, -0.36},
        {0.75 + 0.05 * f.brow, -0.2},
        {0.83 + 0.14 * f.hook, -0.04 - 0.06 * f.hook},
        {0.95 + 0.3 * f.nose, l * (0.15 + 0.05 * f.nose - 0.09 * f.upturn)},
        {0.85 + 0.04 * f.nose, l * 0.26},
        {0.87 + 0.07 * f.lips, l * 0.36},
        {0.81, l * 0.43},
        {0.86 + 0.07 * f.lips, l * 0.5},
        {0.79, l * 0.58},
        {0.83 + 0.18 * f.chin, l * 0.72},
        {0.6 + 0.14 * f.jaw, l * (0.87 + 0.04 * f.jaw)},
        {0.34 + 0.06 * f.neck, l * 0.92},
        {0.34 + 0.1 * f.neck, 1.55},
        {-0.34 - 0.1 * f.neck, 1.55},
        {-0.4 - 0.06 * f.neck, 0.72},
        {-0.88 * back, 0.22},
        {-0.92 * back, -0.45}};
    smoothOutline(cr, pts);
}

void hairBackPath(cairo_t* cr, Hair hair) {
    switch (hair) {
    case Hair::Flowing:
        // Long hair falling down the back to the shoulders.
        smoothOutline(cr, tufted({{0.1, -1.08},
                                  {-0.6, -0.95},
                                  {-1.05, -0.4},
                                  {-1.2, 0.5},
                                  {-1.35, 1.5},
                                  {-1.0, 1.75},
                                  {-0.55, 1.45},
                                  {-0.35, 0.6},
                                  {-0.1, 0.0}},
                                 0.07, 3));
        break;
    case Hair::Ponytail:
        // The tail swings down behind the neck.
        smoothOutline(cr, tufted({{-0.85, -0.3},
                                  {-1.35, 0.1},
                                  {-1.6, 0.8},
                                  {-1.45, 1.55},
                                  {-1.2, 1.2},
                                  {-1.05, 0.6},
                                  {-0.7, 0.1}},
                                 0.06, 3));
        break;
    case Hair::Hooded:
        // Long hair inside the hood, falling down the back of the neck onto the shoulder.
        smoothOutline(cr, tufted({{-0.45, -0.75},
                                  {-0.98, 0.0},
                                  {-0.95, 1.0},
                                  {-0.7, 1.85},
                                  {-0.3, 1.8},
                                  {-0.35, 1.0},
                                  {-0.2, 0.2}},
                                 0.05, 3));
        break;
    default:
        break;
    }
}

void hairFrontPath(cairo_t* cr, Hair hair) {
    switch (hair) {
    case Hair::Cropped:
    case Hair::Ponytail:
        smoothOutline(cr, tufted({{0.6, -0.78},
                                  {0.2, -1.1},
                                  {-0.5, -1.05},
                                  {-0.98, -0.45},
                                  {-0.85, 0.25},
                                  {-0.55, 0.45},
                                  {-0.45, -0.05},
                                  {-0.1, -0.55},
                                  {0.35, -0.6}},
                                 0.05, hair == Hair::Cropped ? 3 : 2));
        break;
    case Hair::Curls: {
        // Round curls over the crown and down the back of the head.
        const double at[][3] = {{0.45, -0.9, 0.22},  {0.1, -1.08, 0.26},  {-0.3, -1.05, 0.28},
                                {-0.7, -0.8, 0.28},  {-0.95, -0.4, 0.27}, {-1.0, 0.05, 0.25},
                                {-0.85, 0.42, 0.22}, {-0.3, -0.7, 0.3}};
        for (const auto& c : at) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, c[0], c[1], c[2], 0, 2 * kPi);
        }
        break;
    }
    case Hair::Fringe:
        // Bald on top; a fringe of hair round the back at the height of the ear.
        smoothOutline(cr, tufted({{-0.35, -0.35},
                                  {-0.95, -0.3},
                                  {-1.05, 0.2},
                                  {-0.8, 0.6},
                                  {-0.45, 0.55},
                                  {-0.55, 0.15},
                                  {-0.2, -0.1}},
                                 0.07, 3));
        break;
    case Hair::Flowing:
        smoothOutline(cr, tufted({{0.6, -0.8},
                                  {0.2, -1.12},
                                  {-0.5, -1.06},
                                  {-0.95, -0.5},
                                  {-0.6, -0.2},
                                  {-0.1, -0.6},
                                  {0.35, -0.66}},
                                 0.05, 3));
        break;
    case Hair::Hooded:
        break;
    }
}

void beardPath(cairo_t* cr, Beard beard) {
    switch (beard) {
    case Beard::None:
        return;
    case Beard::Short:
        smoothOutline(cr, tufted({{-0.15, 0.3},
                                  {0.3, 0.55},
                                  {0.78, 0.42},
                                  {0.95, 0.6},
                                  {0.98, 0.85},
                                  {0.7, 1.08},
                                  {0.3, 1.0},
                                  {-0.05, 0.75}},
                                 0.05, 3));
        break;
    case Beard::Full:
        smoothOutline(cr, tufted({{-0.2, 0.1},
                                  {0.3, 0.5},
                                  {0.75, 0.4},
                                  {1.0, 0.55},
                                  {1.05, 1.0},
                                  {0.8, 1.45},
                                  {0.45, 1.55},
                                  {0.15, 1.25},
                                  {-0.15, 0.7}},
                                 0.07, 3));
        break;
    case Beard::Long:
        smoothOutline(cr, tufted({{-0.25, 0.0},
                                  {0.3, 0.48},
                                  {0.78, 0.38},
                                  {1.05, 0.6},
                                  {1.05, 1.2},
                                  {0.85, 1.9},
                                  {0.55, 2.45},
                                  {0.3, 1.9},
                                  {0.05, 1.3},
                                  {-0.2, 0.7}},
                                 0.08, 3));
        break;
    case Beard::Forked:
        smoothOutline(cr, tufted({{-0.2, 0.15},
                                  {0.3, 0.5},
                                  {0.78, 0.4},
                                  {1.02, 0.62},
                                  {1.02, 1.15},
                                  {0.95, 1.7},
                                  {0.72, 1.3},
                                  {0.55, 1.75},
                                  {0.35, 1.25},
                                  {0.05, 0.95},
                                  {-0.15, 0.6}},
                                 0.06, 3));
        break;
    }
    // The moustache over the lips.
    cairo_new_sub_path(cr);
    smoothOutline(cr, {{0.72, 0.3}, {0.95, 0.3}, {1.04, 0.48}, {0.9, 0.5}, {0.75, 0.45}});
}

// Lines cut through a piece, with the lamp showing through: eye, wrinkles, ear, lacing.
void slit(cairo_t* cr, const std::vector<Pt>& pts, double width) {
    cairo_move_to(cr, pts[0].x, pts[0].y);
    if (pts.size() == 3) {
        cairo_curve_to(cr, pts[1].x, pts[1].y, pts[1].x, pts[1].y, pts[2].x, pts[2].y);
    } else {
        for (size_t i = 1; i < pts.size(); ++i) {
            cairo_line_to(cr, pts[i].x, pts[i].y);
        }
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void cutFaceDetails(cairo_t* cr, const Speaker& s) {
    // The eye: a slit cut through the puppet, the lamp showing through.
    cairo_save(cr);
    cairo_translate(cr, 0.52, -0.14);
    cairo_scale(cr, 0.13, s.old ? 0.04 : 0.055);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setSource(cr, kLampLight);
    cairo_fill(cr);
    // The ear, cut as a fine curve.
    setSource(cr, kLampLight, 0.55);
    if (s.hat != Hat::Hood && s.hair != Hair::Hooded) {
        slit(cr, {{-0.12, -0.2}, {-0.35, 0.0}, {-0.12, 0.22}}, 0.035);
    }
    if (s.old) {
        // Lines of age: furrows on the brow, crow's feet, the fold from nose to mouth, a sunken
        // cheek.
        setSource(cr, kLampLight, 0.85);
        for (int i = 0; i < 3; ++i) {
            const double y = -0.62 + i * 0.1;
            slit(cr, {{0.35, y + 0.02}, {0.52, y - 0.03}, {0.7, y + 0.01}}, 0.028);
        }
        for (int i = -1; i <= 1; ++i) {
            slit(cr, {{0.36, -0.14 + i * 0.02}, {0.26, -0.16 + i * 0.09}}, 0.022);
        }
        slit(cr, {{0.78, 0.16}, {0.6, 0.32}, {0.72, 0.5}}, 0.03);
        slit(cr, {{0.3, 0.0}, {0.38, 0.2}, {0.3, 0.36}}, 0.025);
        // Heavy white brows over the eye.
        cairo_move_to(cr, 0.38, -0.3);
        cairo_curve_to(cr, 0.55, -0.42, 0.75, -0.38, 0.86, -0.26);
        cairo_curve_to(cr, 0.7, -0.28, 0.55, -0.26, 0.38, -0.22);
        cairo_close_path(cr);
        setSource(cr, s.hairColour);
        cairo_fill(cr);
    }
    // Strands combed through the hair and beard.
    setSource(cr, scale(s.hairColour, 0.6), 0.7);
    if (s.beard == Beard::Long || s.beard == Beard::Forked || s.beard == Beard::Full) {
        for (int i = 0; i < 5; ++i) {
            const double x = 0.3 + i * 0.13;
            slit(cr, {{x, 0.7}, {x + 0.05, 1.1}, {x - 0.05, 1.4 + (s.beard == Beard::Long) * 0.5}},
                 0.02);
        }
    }
    if (s.hair == Hair::Flowing) {
        for (int i = 0; i < 4; ++i) {
            slit(cr, {{-0.6 - i * 0.12, -0.6}, {-0.9 - i * 0.08, 0.4}, {-0.8 - i * 0.1, 1.4}},
                 0.02);
        }
    }
}

} // namespace assetgen
