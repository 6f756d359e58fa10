// SPDX-License-Identifier: GPL-3.0-or-later
// The eight speakers of the conversation screen, as coloured shadow puppets against a lit paper
// screen: each one cut from its own face, hair, head gear and clothes, every piece a shaped,
// rim-lit cut-out. The elders have white hair and lines cut into their faces; the king wears a
// crown and an ermine-trimmed robe.
#include "art.h"
#include "figures.h"
#include "paint.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

enum class Hair { Cropped, Hooded, Ponytail, Curls, Fringe, Flowing };
enum class Hat { None, Beret, Kettle, Hood, Headband, HoodDown, Crown, FurCap, Skullcap };
enum class Coat { Laced, Surcoat, Cloak, Jerkin, Embroidered, Robe, FurCoat, RoyalRobe };
enum class Beard { None, Short, Long, Forked, Full };

// A profile facing right: how the nose, chin, brow and lips stand out, in head radii.
struct Face {
    double nose = 0;     // length
    double hook = 0;     // bump on the bridge
    double upturn = 0;   // tip turned up
    double chin = 0;     // forward
    double brow = 0;     // forward
    double jaw = 0;      // squareness
    double forehead = 0; // slope back
    double lips = 0;     // fullness
    double length = 0;   // the face below the eye, longer or shorter
    double skull = 0;    // the back of the head, rounder or flatter
    double neck = 0;     // thickness
};

struct Speaker {
    const char* file;
    Face face;
    Hair hair;
    Rgb hairColour;
    Hat hat;
    Rgb hatColour;
    Coat coat;
    Rgb coatColour;
    Rgb trimColour;
    Beard beard;
    bool old;
    Rgb lamp;
    std::uint32_t seed;
    double headSize = 1; // against the common head
    Pt headShift{0, 0};  // in pixels
};

const Rgb kLampLight = rgb(255, 226, 160);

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

// Where the clothes end: below the arch, so the arch's own bottom edge cuts the bust.
constexpr double kHem = 5.6;

// Shoulders and chest, down past the bottom of the frame.
void bodyPath(cairo_t* cr, Coat coat) {
    const double wide = (coat == Coat::Robe || coat == Coat::RoyalRobe || coat == Coat::Cloak)
                            ? 0.35
                            : (coat == Coat::Surcoat ? 0.2 : 0.0);
    cairo_move_to(cr, -0.45, 0.7);
    cairo_line_to(cr, 0.3, 0.7);
    cairo_line_to(cr, 0.42, 1.35);
    if (coat == Coat::Surcoat) {
        // Square, padded shoulders.
        cairo_curve_to(cr, 1.3, 1.35, 2.0 + wide, 1.5, 2.1 + wide, 3.4);
        cairo_line_to(cr, 2.2 + wide, kHem);
        cairo_line_to(cr, -2.6 - wide, kHem);
        cairo_line_to(cr, -2.5 - wide, 3.4);
        cairo_curve_to(cr, -2.4 - wide, 1.5, -1.6, 1.4, -0.6, 1.3);
    } else {
        cairo_curve_to(cr, 1.4, 1.5, 1.9 + wide, 1.9, 2.1 + wide, 3.4);
        cairo_line_to(cr, 2.2 + wide, kHem);
        cairo_line_to(cr, -2.6 - wide, kHem);
        cairo_line_to(cr, -2.5 - wide, 3.4);
        cairo_curve_to(cr, -2.3 - wide, 1.9, -1.6, 1.5, -0.6, 1.3);
    }
    cairo_close_path(cr);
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

void hatPath(cairo_t* cr, Hat hat) {
    switch (hat) {
    case Hat::None:
    case Hat::HoodDown:
        break;
    case Hat::Beret:
        // A soft beret pulled to one side.
        smoothOutline(cr, {{0.75, -0.7},
                           {0.55, -1.12},
                           {-0.2, -1.42},
                           {-1.15, -1.2},
                           {-1.2, -0.85},
                           {-0.6, -0.8},
                           {0.2, -0.78}});
        break;
    case Hat::Kettle:
        // Kettle hat: a dome with a wide, straight brim.
        cairo_move_to(cr, -0.98, -0.42);
        cairo_curve_to(cr, -1.0, -1.55, 0.82, -1.55, 0.84, -0.42);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -1.55, -0.34);
        cairo_curve_to(cr, -0.5, -0.5, 0.6, -0.52, 1.45, -0.46);
        cairo_line_to(cr, 1.42, -0.3);
        cairo_curve_to(cr, 0.6, -0.34, -0.5, -0.3, -1.5, -0.16);
        cairo_close_path(cr);
        break;
    case Hat::Hood:
        // A deep hood framing the face and falling onto the shoulders.
        cairo_move_to(cr, 0.8, -0.62);
        cairo_curve_to(cr, 0.55, -1.45, -1.1, -1.6, -1.35, -0.35);
        cairo_curve_to(cr, -1.55, 0.7, -1.55, 1.4, -1.1, 1.75);
        cairo_line_to(cr, 0.55, 1.45);
        cairo_curve_to(cr, 0.25, 1.1, 0.05, 0.6, 0.15, -0.1);
        cairo_curve_to(cr, 0.25, -0.5, 0.45, -0.6, 0.8, -0.62);
        cairo_close_path(cr);
        break;
    case Hat::Headband:
        // A band round the brow, knotted at the back with two loose ends.
        cairo_move_to(cr, 0.72, -0.58);
        cairo_curve_to(cr, 0.2, -0.78, -0.5, -0.72, -0.98, -0.38);
        cairo_line_to(cr, -0.96, -0.2);
        cairo_curve_to(cr, -0.5, -0.52, 0.2, -0.58, 0.76, -0.42);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.96, -0.34);
        cairo_curve_to(cr, -1.3, -0.2, -1.5, 0.2, -1.45, 0.55);
        cairo_line_to(cr, -1.3, 0.5);
        cairo_curve_to(cr, -1.3, 0.2, -1.15, -0.1, -0.94, -0.22);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.98, -0.3);
        cairo_curve_to(cr, -1.45, -0.4, -1.7, -0.1, -1.8, 0.2);
        cairo_line_to(cr, -1.65, 0.22);
        cairo_curve_to(cr, -1.55, -0.05, -1.3, -0.22, -0.95, -0.2);
        cairo_close_path(cr);
        break;
    case Hat::FurCap:
        // A round fur cap pulled down to the brow, its rim rolled up.
        smoothOutline(cr, tufted({{0.74, -0.6},
                                  {0.66, -1.12},
                                  {0.12, -1.44},
                                  {-0.6, -1.38},
                                  {-1.06, -0.98},
                                  {-1.04, -0.42},
                                  {-0.3, -0.56},
                                  {0.32, -0.62}},
                                 0.06, 3));
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0.8, -0.72);
        cairo_curve_to(cr, 0.2, -0.86, -0.6, -0.78, -1.12, -0.5);
        cairo_line_to(cr, -1.08, -0.3);
        cairo_curve_to(cr, -0.6, -0.56, 0.2, -0.62, 0.82, -0.5);
        cairo_close_path(cr);
        break;
    case Hat::Skullcap:
        // A scholar's close black cap on the crown, with a button on top.
        cairo_move_to(cr, 0.48, -0.84);
        cairo_curve_to(cr, 0.32, -1.2, -0.62, -1.22, -0.88, -0.58);
        cairo_curve_to(cr, -0.42, -0.74, 0.1, -0.82, 0.48, -0.84);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -0.12, -1.12, 0.09, 0, 2 * kPi);
        break;
    case Hat::Crown:
        // A crown of five points with balls on their tips, on a broad band.
        cairo_move_to(cr, -0.92, -0.62);
        cairo_line_to(cr, -1.0, -1.5);
        cairo_line_to(cr, -0.62, -1.1);
        cairo_line_to(cr, -0.35, -1.72);
        cairo_line_to(cr, -0.05, -1.12);
        cairo_line_to(cr, 0.25, -1.72);
        cairo_line_to(cr, 0.5, -1.1);
        cairo_line_to(cr, 0.86, -1.5);
        cairo_line_to(cr, 0.82, -0.62);
        cairo_curve_to(cr, 0.3, -0.52, -0.4, -0.52, -0.92, -0.62);
        cairo_close_path(cr);
        for (const auto& tip :
             {Pt{-1.0, -1.5}, Pt{-0.35, -1.72}, Pt{0.25, -1.72}, Pt{0.86, -1.5}}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, tip.x, tip.y, 0.1, 0, 2 * kPi);
        }
        break;
    }
}

// Pieces lying on the clothes: collars, trims, the hood down on the back.
void trimPath(cairo_t* cr, const Speaker& s) {
    switch (s.coat) {
    case Coat::Laced:
    case Coat::Robe:
        break;
    case Coat::Surcoat:
        // Mail showing at the shoulders and round the neck.
        cairo_move_to(cr, -0.55, 0.75);
        cairo_curve_to(cr, -0.9, 1.0, -1.3, 1.3, -1.7, 1.4);
        cairo_curve_to(cr, -1.0, 1.75, 0.8, 1.75, 1.6, 1.45);
        cairo_curve_to(cr, 1.0, 1.3, 0.6, 1.0, 0.4, 0.75);
        cairo_close_path(cr);
        break;
    case Coat::Cloak:
        // The round clasp at the throat.
        cairo_arc(cr, 0.45, 1.45, 0.16, 0, 2 * kPi);
        break;
    case Coat::Jerkin:
        // A standing collar and a neckerchief knotted at the front.
        smoothOutline(cr, {{-0.45, 0.95}, {0.38, 0.95}, {0.62, 1.35}, {0.25, 1.7}, {-0.6, 1.5}});
        break;
    case Coat::Embroidered:
        // An embroidered yoke.
        cairo_move_to(cr, -1.5, 1.55);
        cairo_curve_to(cr, -0.8, 1.25, 0.6, 1.25, 1.3, 1.5);
        cairo_line_to(cr, 1.4, 1.75);
        cairo_curve_to(cr, 0.6, 1.52, -0.8, 1.52, -1.6, 1.82);
        cairo_close_path(cr);
        // And the strap of a bag across the chest.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 1.1, 1.5);
        cairo_line_to(cr, 1.35, 1.55);
        cairo_line_to(cr, -2.5, kHem);
        cairo_line_to(cr, -2.8, kHem);
        cairo_close_path(cr);
        break;
    case Coat::FurCoat:
        smoothOutline(cr, tufted({{-1.7, 1.4},
                                  {-0.6, 1.05},
                                  {0.45, 1.1},
                                  {1.5, 1.45},
                                  {1.3, 1.95},
                                  {0.3, 1.7},
                                  {-0.7, 1.7},
                                  {-1.8, 1.95}},
                                 0.08, 3));
        break;
    case Coat::RoyalRobe:
        // The ermine cape over the shoulders.
        cairo_move_to(cr, -2.3, 2.2);
        cairo_curve_to(cr, -1.6, 1.35, 1.2, 1.35, 2.1, 2.1);
        cairo_curve_to(cr, 1.4, 2.55, -1.6, 2.6, -2.3, 2.2);
        cairo_close_path(cr);
        break;
    }
    if (s.hat == Hat::HoodDown) {
        // The hood lies in folds on the back below the long hair.
        cairo_new_sub_path(cr);
        smoothOutline(cr, {{-0.3, 1.0}, {-1.2, 0.9}, {-1.9, 1.45}, {-1.4, 1.9}, {-0.4, 1.55}});
    }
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

Light pieceLight(Rgb colour) {
    Light light{1.0, -0.4};
    light.body = colour;
    light.rim = mix(rgb(255, 200, 120), mix(colour, rgb(255, 255, 255), 0.5), 0.5);
    light.glowAlpha = 0;
    light.rimWidth = 3;
    return light;
}

constexpr int kPortraitW = 316;
constexpr int kPortraitH = 418;

Image speakerPortrait(const Speaker& s) {
    const Image backdrop = framedBackdrop(kPortraitW, kPortraitH, s.lamp, s.seed);
    // The puppet is cut on a copy and laid into the arch, so nothing of it (its glow included)
    // shows on the moulding or the leather round it.
    Image img = backdrop.copy();
    const double cx = 160 + s.headShift.x;
    const double cy = 175 + s.headShift.y;
    const double r = 56 * s.headSize;
    // Every piece is drawn in head units round the head's centre.
    auto piece = [&](Rgb colour, const std::function<void(cairo_t*)>& path, double glow = 0) {
        Light light = pieceLight(colour);
        light.glowAlpha = glow;
        shadowFigure(
            img,
            [&](cairo_t* cr) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_scale(cr, r, r);
                cairo_new_path(cr);
                path(cr);
                cairo_fill(cr);
                cairo_restore(cr);
            },
            light);
    };
    if (s.hair != Hair::Hooded) {
        piece(s.hairColour, [&](cairo_t* cr) { hairBackPath(cr, s.hair); });
    }
    piece(
        s.coatColour, [&](cairo_t* cr) { bodyPath(cr, s.coat); }, 0.2);
    piece(s.trimColour, [&](cairo_t* cr) { trimPath(cr, s); });
    if (s.hat == Hat::Hood) {
        piece(s.hatColour, [&](cairo_t* cr) { hatPath(cr, s.hat); });
        piece(s.hairColour, [&](cairo_t* cr) { hairBackPath(cr, s.hair); });
    }
    // The face pieces are cut from leathers of a slightly different shade each.
    const Rgb skins[] = {rgb(58, 36, 24), rgb(44, 28, 20), rgb(66, 44, 30), rgb(52, 30, 18),
                         rgb(38, 24, 18), rgb(54, 40, 32), rgb(48, 34, 28), rgb(60, 38, 26)};
    piece(skins[s.seed % 8], [&](cairo_t* cr) { headPath(cr, s.face); });
    piece(s.hairColour, [&](cairo_t* cr) { hairFrontPath(cr, s.hair); });
    piece(s.hairColour, [&](cairo_t* cr) { beardPath(cr, s.beard); });
    if (s.hat != Hat::Hood) {
        piece(s.hatColour, [&](cairo_t* cr) { hatPath(cr, s.hat); });
    }

    auto crp = img.draw();
    cairo_t* cr = crp.get();
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r, r);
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
    // Each coat's own stitching and ornaments.
    switch (s.coat) {
    case Coat::Laced:
        // A laced opening down the chest.
        setSource(cr, kLampLight, 0.9);
        slit(cr, {{0.45, 1.45}, {0.6, 2.2}}, 0.05);
        setSource(cr, rgb(230, 210, 170));
        for (int i = 0; i < 4; ++i) {
            const double y = 1.55 + i * 0.17;
            slit(cr, {{0.38, y}, {0.7, y + 0.1}}, 0.025);
            slit(cr, {{0.38, y + 0.1}, {0.7, y}}, 0.025);
        }
        break;
    case Coat::Surcoat: {
        // A gold cross on the surcoat, and the rings of the mail.
        setSource(cr, rgb(236, 196, 96));
        cairo_rectangle(cr, -0.2, 2.0, 0.3, 1.9);
        cairo_rectangle(cr, -0.7, 2.35, 1.3, 0.3);
        cairo_fill(cr);
        setSource(cr, rgb(40, 40, 46), 0.8);
        for (int row = 0; row < 3; ++row) {
            for (int i = -9; i <= 9; ++i) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, i * 0.16 + (row % 2) * 0.08, 1.3 + row * 0.12, 0.04, 0, 2 * kPi);
            }
        }
        cairo_set_line_width(cr, 0.018);
        cairo_stroke(cr);
        break;
    }
    case Coat::Cloak:
        setSource(cr, rgb(236, 196, 96));
        cairo_arc(cr, 0.45, 1.45, 0.16, 0, 2 * kPi);
        cairo_fill(cr);
        setSource(cr, rgb(120, 20, 20));
        cairo_arc(cr, 0.45, 1.45, 0.07, 0, 2 * kPi);
        cairo_fill(cr);
        setSource(cr, scale(s.coatColour, 0.55));
        for (int i = 0; i < 3; ++i) {
            slit(cr, {{-0.9 + i * 0.5, 1.9}, {-1.1 + i * 0.55, 2.9}, {-1.3 + i * 0.6, kHem}}, 0.03);
        }
        break;
    case Coat::Jerkin:
        setSource(cr, rgb(236, 196, 96));
        for (int i = 0; i < 4; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.62 + i * 0.02, 1.95 + i * 0.35, 0.06, 0, 2 * kPi);
        }
        cairo_fill(cr);
        break;
    case Coat::Embroidered:
        setSource(cr, rgb(236, 196, 96));
        for (int i = 0; i < 12; ++i) {
            const double t = i / 11.0;
            cairo_new_sub_path(cr);
            cairo_arc(cr, -1.4 + t * 2.7, 1.62 - 0.28 * std::sin(t * kPi) + 0.05 * t, 0.035, 0,
                      2 * kPi);
        }
        cairo_fill(cr);
        break;
    case Coat::Robe:
        // Deep folds of the robe and a rope tie.
        setSource(cr, scale(s.coatColour, 0.55));
        for (int i = 0; i < 4; ++i) {
            slit(cr, {{-1.5 + i * 0.7, 1.7}, {-1.6 + i * 0.75, 2.9}, {-1.85 + i * 0.8, kHem}},
                 0.04);
        }
        break;
    case Coat::FurCoat:
        setSource(cr, rgb(236, 196, 96));
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0.55, 2.25 + i * 0.4, 0.07, 0, 2 * kPi);
        }
        cairo_fill(cr);
        break;
    case Coat::RoyalRobe:
        // Ermine tails on the cape and a gold chain with a medallion.
        setSource(cr, rgb(20, 16, 14));
        for (int i = 0; i < 8; ++i) {
            const double x = -1.8 + i * 0.5;
            cairo_move_to(cr, x, 1.95 + 0.05 * std::abs(i - 3.5));
            cairo_line_to(cr, x + 0.06, 2.15 + 0.05 * std::abs(i - 3.5));
            cairo_line_to(cr, x - 0.06, 2.15 + 0.05 * std::abs(i - 3.5));
            cairo_close_path(cr);
        }
        cairo_fill(cr);
        setSource(cr, rgb(236, 196, 96));
        for (int i = 0; i < 13; ++i) {
            const double t = i / 12.0;
            cairo_new_sub_path(cr);
            cairo_arc(cr, -1.2 + t * 2.3, 2.45 + 0.45 * std::sin(t * kPi), 0.05, 0, 2 * kPi);
        }
        cairo_fill(cr);
        cairo_arc(cr, -0.05, 3.05, 0.2, 0, 2 * kPi);
        cairo_fill(cr);
        setSource(cr, rgb(170, 30, 30));
        cairo_arc(cr, -0.05, 3.05, 0.09, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    }
    // Head gear ornaments.
    switch (s.hat) {
    case Hat::Beret: {
        // A long feather swept back from the beret.
        cairo_move_to(cr, -0.4, -1.15);
        cairo_curve_to(cr, -1.1, -1.75, -1.9, -1.85, -2.35, -1.5);
        cairo_curve_to(cr, -1.8, -1.5, -1.0, -1.3, -0.4, -1.02);
        cairo_close_path(cr);
        setSource(cr, rgb(240, 232, 214));
        cairo_fill(cr);
        setSource(cr, rgb(150, 40, 30));
        slit(cr, {{-0.4, -1.08}, {-1.3, -1.55}, {-2.3, -1.5}}, 0.03);
        break;
    }
    case Hat::Kettle:
        setSource(cr, rgb(230, 230, 236), 0.9);
        for (int i = 0; i < 7; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, -1.3 + i * 0.43, -0.38 - 0.02 * (i - 3), 0.035, 0, 2 * kPi);
        }
        cairo_fill(cr);
        slit(cr, {{-0.1, -1.28}, {-0.05, -0.55}}, 0.03);
        break;
    case Hat::Crown:
        for (const auto& j : {Pt{-0.6, -0.82}, Pt{-0.05, -0.8}, Pt{0.45, -0.8}}) {
            setSource(cr, rgb(200, 30, 40));
            cairo_arc(cr, j.x, j.y, 0.08, 0, 2 * kPi);
            cairo_fill(cr);
        }
        setSource(cr, rgb(40, 90, 200));
        cairo_arc(cr, -0.32, -0.8, 0.06, 0, 2 * kPi);
        cairo_arc(cr, 0.2, -0.8, 0.06, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    case Hat::Headband:
        setSource(cr, rgb(236, 196, 96));
        slit(cr, {{0.6, -0.52}, {0.0, -0.66}, {-0.8, -0.4}}, 0.025);
        break;
    default:
        break;
    }
    if (s.hair == Hair::Ponytail) {
        // The band round the tail.
        setSource(cr, rgb(190, 40, 40));
        cairo_save(cr);
        cairo_translate(cr, -1.2, 0.05);
        cairo_rotate(cr, 0.6);
        cairo_rectangle(cr, -0.16, -0.06, 0.32, 0.12);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    if (s.coat == Coat::FurCoat) {
        // Round spectacles on the scholar's nose.
        setSource(cr, rgb(236, 196, 96));
        cairo_arc(cr, 0.55, -0.12, 0.17, 0, 2 * kPi);
        cairo_set_line_width(cr, 0.04);
        cairo_stroke(cr);
        slit(cr, {{0.72, -0.12}, {0.82, -0.1}}, 0.03);
    }
    if (s.hat == Hat::HoodDown) {
        // The elder's staff, a knotted stick held before him.
        cairo_move_to(cr, 1.75, kHem);
        cairo_curve_to(cr, 1.7, 1.5, 1.85, 0.0, 1.72, -1.4);
        cairo_curve_to(cr, 1.68, -1.7, 1.9, -1.85, 2.05, -1.6);
        cairo_curve_to(cr, 1.95, -1.6, 1.85, -1.45, 1.9, -1.3);
        cairo_curve_to(cr, 2.0, 0.0, 1.9, 1.5, 1.95, kHem);
        cairo_close_path(cr);
        PatternPtr wood(cairo_pattern_create_linear(1.7, 0, 2.0, 0));
        cairo_pattern_add_color_stop_rgb(wood.get(), 0, 0.3, 0.18, 0.08);
        cairo_pattern_add_color_stop_rgb(wood.get(), 0.5, 0.62, 0.42, 0.2);
        cairo_pattern_add_color_stop_rgb(wood.get(), 1, 0.25, 0.14, 0.06);
        cairo_set_source(cr, wood.get());
        cairo_fill(cr);
    }
    crp.reset(); // done cutting; lay the puppet into the arch
    Image framed = backdrop.copy();
    {
        auto out = framed.draw();
        portraitArch(out.get(), kPortraitW, kPortraitH, 0);
        cairo_clip(out.get());
        cairo_set_source_surface(out.get(), img.surface(), 0, 0);
        cairo_paint(out.get());
    }
    return framed;
}

} // namespace

void makeSpeakers(Job& job) {
    const Rgb white = rgb(232, 230, 224);
    const Speaker speakers[] = {
        // A young townsman: cropped brown hair, green beret with a feather, laced green tunic;
        // a round face with a snub nose.
        {"info/mlad1.jpg",
         {0.2, -0.3, 1.2, -0.2, 0, -0.3, -0.3, 0.3, -0.5, 0.4, -0.2},
         Hair::Cropped,
         rgb(70, 42, 22),
         Hat::Beret,
         rgb(40, 100, 50),
         Coat::Laced,
         rgb(50, 110, 60),
         rgb(50, 110, 60),
         Beard::None,
         false,
         rgb(214, 140, 70),
         11,
         0.95,
         {0, 4}},
        // A guard: kettle hat, mail and a red surcoat with a gold cross; big nose, square jaw.
        {"info/mlad2.jpg",
         {1.2, 0.1, 0, 1.0, 0.9, 1.4, 0.8, -0.4, 0.6, -0.3, 1.0},
         Hair::Cropped,
         rgb(30, 24, 20),
         Hat::Kettle,
         rgb(130, 136, 148),
         Coat::Surcoat,
         rgb(150, 28, 30),
         rgb(110, 114, 124),
         Beard::None,
         false,
         rgb(200, 100, 60),
         12,
         1.03,
         {-4, 0}},
        // A young woman: blue hood and cloak with a gold clasp, a long fair lock; small nose, full
        // lips.
        {"info/mlad3.jpg",
         {0.1, 0, 0.6, -0.1, -0.4, -0.8, -0.5, 0.9, -0.2, 0.3, -0.6},
         Hair::Hooded,
         rgb(200, 160, 80),
         Hat::Hood,
         rgb(40, 60, 130),
         Coat::Cloak,
         rgb(40, 60, 130),
         rgb(236, 196, 96),
         Beard::None,
         false,
         rgb(140, 150, 200),
         13,
         0.92,
         {2, 8}},
        // A hunter: fur cap, auburn ponytail, ochre leather jerkin, red neckerchief; long face,
        // hooked nose, receding chin.
        {"info/mlad4.jpg",
         {1.3, 1.2, -0.3, -0.7, 0.4, 0, 1.0, -0.2, 0.9, -0.2, 0},
         Hair::Ponytail,
         rgb(140, 60, 25),
         Hat::FurCap,
         rgb(96, 78, 60),
         Coat::Jerkin,
         rgb(150, 100, 40),
         rgb(170, 40, 35),
         Beard::None,
         false,
         rgb(225, 175, 85),
         14,
         1.0,
         {-2, 4}},
        // A wanderer: black curls under a red headband, short beard, purple embroidered tunic.
        {"info/mlad5.jpg",
         {0.5, 0.2, 0.3, 0.3, 0.5, 0.6, 0.3, 1.0, 0.2, 0.6, 0.4},
         Hair::Curls,
         rgb(28, 22, 22),
         Hat::Headband,
         rgb(180, 35, 35),
         Coat::Embroidered,
         rgb(90, 45, 110),
         rgb(110, 70, 40),
         Beard::Short,
         false,
         rgb(200, 120, 150),
         15,
         1.0,
         {0, 2}},
        // An old hermit: long white hair and beard, grey-green robe, hood down, a staff.
        {"info/star1.jpg",
         {1.5, 0.6, -0.5, 0.2, 0.8, -0.2, 0.6, -0.5, 1.0, -0.4, -0.3},
         Hair::Flowing,
         white,
         Hat::HoodDown,
         rgb(0, 0, 0),
         Coat::Robe,
         rgb(80, 92, 74),
         rgb(80, 92, 74),
         Beard::Long,
         true,
         rgb(150, 165, 125),
         16,
         0.98,
         {-6, 0}},
        // An old scholar: a skullcap on his bald head, white fringe, forked beard, spectacles,
        // fur-collared coat; a high domed brow.
        {"info/star2.jpg",
         {1.6, -0.2, 0.3, 0, 1.0, 0.3, -0.6, 0, 0.3, 0.8, 0.2},
         Hair::Fringe,
         white,
         Hat::Skullcap,
         rgb(96, 24, 34),
         Coat::FurCoat,
         rgb(35, 48, 100),
         rgb(110, 72, 40),
         Beard::Forked,
         true,
         rgb(160, 140, 190),
         17,
         1.0,
         {0, 4}},
        // The king: a jewelled gold crown, greying hair and beard, red robe with ermine.
        {"info/kral.jpg",
         {1.0, 0.8, -0.2, 0.5, 0.4, 0.6, 0.2, 0.2, 0.4, 0.2, 0.6},
         Hair::Flowing,
         rgb(150, 140, 130),
         Hat::Crown,
         rgb(220, 170, 50),
         Coat::RoyalRobe,
         rgb(160, 24, 30),
         rgb(240, 236, 228),
         Beard::Full,
         false,
         rgb(235, 185, 75),
         18,
         1.03,
         {-2, 10}},
    };
    for (const auto& s : speakers) {
        job.out.jpeg(s.file, speakerPortrait(s), Jpeg::Baseline);
    }
}

} // namespace assetgen
