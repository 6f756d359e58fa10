// Speakers of the conversation screen and the three class portraits of character creation:
// profile silhouettes against a lit paper screen, framed like the rest of the game.
#include "art.h"
#include "figures.h"
#include "paint.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

enum class Hair { ShortCap, Helmet, Hood, Ponytail, Curls, ElderHood, ElderBald, Crown };

struct Speaker {
    const char* file;
    Hair hair;
    double beard; // 0 none .. 1 long
    double nose;  // nose length factor
    double chin;  // chin forward factor
    Rgb backdrop; // colour of the lit paper behind
    std::uint32_t seed;
};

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

// A head in profile facing right, head radius r, centred at (0, 0), with the neck.
void profileHead(cairo_t* cr, double r, double nose, double chin) {
    const double n = 0.22 * nose;
    const double c = 0.1 * chin;
    const std::vector<Pt> pts = {{-0.2, -1.02},    {0.35, -0.95}, {0.68, -0.62},    {0.8, -0.34},
                                 {0.76, -0.2},     {0.84, -0.06}, {0.98 + n, 0.16}, {0.86, 0.24},
                                 {0.88, 0.34},     {0.82, 0.42},  {0.87, 0.5},      {0.8, 0.58},
                                 {0.84 + c, 0.72}, {0.62, 0.86},  {0.34, 0.92},     {0.34, 1.4},
                                 {-0.34, 1.4},     {-0.42, 0.72}, {-0.9, 0.2},      {-0.92, -0.45}};
    std::vector<Pt> scaled;
    for (const Pt& p : pts) {
        scaled.push_back({p.x * r, p.y * r});
    }
    smoothOutline(cr, scaled);
    cairo_fill(cr);
}

enum class Layer { Body, Head, Beard, Gear };

// The bust is cut as three pieces, like a shadow puppet: shoulders, head, and the head gear
// with the beard. Each piece gets its own rim of light, which draws the seams between them.
void bust(cairo_t* cr, const Speaker& s, double cx, double cy, double r, Layer layer) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (layer == Layer::Body) {
        // Shoulders and chest down past the bottom of the frame.
        cairo_move_to(cr, -0.45 * r, 0.7 * r);
        cairo_line_to(cr, 0.3 * r, 0.7 * r);
        cairo_line_to(cr, 0.42 * r, 1.35 * r);
        cairo_curve_to(cr, 1.4 * r, 1.5 * r, 1.9 * r, 1.9 * r, 2.1 * r, 3.4 * r);
        cairo_line_to(cr, -2.5 * r, 3.4 * r);
        cairo_curve_to(cr, -2.3 * r, 1.9 * r, -1.6 * r, 1.5 * r, -0.6 * r, 1.3 * r);
        cairo_close_path(cr);
        cairo_fill(cr);
    } else if (layer == Layer::Head) {
        profileHead(cr, r, s.nose, s.chin);
    } else if (layer == Layer::Beard) {
        if (s.beard > 0) {
            cairo_move_to(cr, 0.82 * r, 0.5 * r);
            cairo_curve_to(cr, (0.9 + 0.2 * s.beard) * r, (0.9 + 0.9 * s.beard) * r,
                           (0.5 + 0.2 * s.beard) * r, (1.2 + 1.2 * s.beard) * r, 0.15 * r,
                           (1.1 + 1.3 * s.beard) * r);
            cairo_curve_to(cr, 0.0, (0.9 + 0.6 * s.beard) * r, -0.2 * r, 0.6 * r, -0.4 * r,
                           0.1 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            // Moustache over the lips.
            cairo_move_to(cr, 0.9 * r, 0.3 * r);
            cairo_curve_to(cr, 1.05 * r, 0.45 * r, 0.95 * r, 0.6 * r, 0.7 * r, 0.55 * r);
            cairo_line_to(cr, 0.7 * r, 0.3 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    } else {
        switch (s.hair) {
        case Hair::ShortCap:
            // A soft beret with a long feather.
            cairo_move_to(cr, -1.0 * r, -0.45 * r);
            cairo_curve_to(cr, -1.1 * r, -1.4 * r, 0.6 * r, -1.5 * r, 0.85 * r, -0.6 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_move_to(cr, -0.7 * r, -0.95 * r);
            cairo_curve_to(cr, -1.4 * r, -1.6 * r, -2.2 * r, -1.7 * r, -2.6 * r, -1.3 * r);
            cairo_curve_to(cr, -2.0 * r, -1.45 * r, -1.3 * r, -1.3 * r, -0.7 * r, -0.8 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Hair::Helmet:
            // Kettle hat with a wide brim.
            cairo_move_to(cr, -1.05 * r, -0.35 * r);
            cairo_curve_to(cr, -1.0 * r, -1.5 * r, 0.8 * r, -1.5 * r, 0.85 * r, -0.35 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_move_to(cr, -1.5 * r, -0.3 * r);
            cairo_line_to(cr, 1.35 * r, -0.42 * r);
            cairo_line_to(cr, 1.3 * r, -0.26 * r);
            cairo_line_to(cr, -1.45 * r, -0.16 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Hair::Hood:
        case Hair::ElderHood:
            cairo_move_to(cr, 0.75 * r, -0.7 * r);
            cairo_curve_to(cr, 0.4 * r, -1.5 * r, -1.3 * r, -1.5 * r, -1.3 * r, -0.2 * r);
            cairo_curve_to(cr, -1.4 * r, 0.8 * r, -1.2 * r, 1.4 * r, -0.9 * r, 1.7 * r);
            cairo_line_to(cr, 0.2 * r, 1.5 * r);
            cairo_curve_to(cr, -0.2 * r, 0.6 * r, 0.0, -0.6 * r, 0.75 * r, -0.7 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Hair::Ponytail:
            cairo_move_to(cr, 0.7 * r, -0.8 * r);
            cairo_curve_to(cr, 0.2 * r, -1.35 * r, -1.0 * r, -1.3 * r, -1.1 * r, -0.1 * r);
            cairo_curve_to(cr, -1.7 * r, 0.2 * r, -1.9 * r, 1.0 * r, -1.6 * r, 1.5 * r);
            cairo_curve_to(cr, -1.4 * r, 0.9 * r, -1.0 * r, 0.5 * r, -0.7 * r, 0.3 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Hair::Curls:
            for (int i = 0; i < 9; ++i) {
                const double a = kPi * (0.95 + i * 0.12);
                cairo_arc(cr, std::cos(a) * 0.95 * r, std::sin(a) * 0.95 * r - 0.05 * r, 0.32 * r,
                          0, 2 * kPi);
                cairo_fill(cr);
            }
            // A headband tied at the back.
            cairo_move_to(cr, -0.9 * r, -0.5 * r);
            cairo_line_to(cr, -1.6 * r, -0.1 * r);
            cairo_line_to(cr, -1.5 * r, 0.15 * r);
            cairo_line_to(cr, -0.8 * r, -0.3 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Hair::ElderBald:
            cairo_move_to(cr, -0.4 * r, -0.2 * r);
            cairo_curve_to(cr, -1.3 * r, -0.1 * r, -1.4 * r, 1.0 * r, -1.2 * r, 1.5 * r);
            cairo_line_to(cr, -0.5 * r, 1.2 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            // Bushy brow.
            cairo_move_to(cr, 0.5 * r, -0.45 * r);
            cairo_line_to(cr, 1.05 * r, -0.35 * r);
            cairo_line_to(cr, 0.6 * r, -0.25 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case Hair::Crown:
            cairo_move_to(cr, -0.9 * r, -0.55 * r);
            cairo_line_to(cr, -0.95 * r, -1.55 * r);
            cairo_line_to(cr, -0.6 * r, -1.1 * r);
            cairo_line_to(cr, -0.3 * r, -1.75 * r);
            cairo_line_to(cr, 0.0, -1.1 * r);
            cairo_line_to(cr, 0.3 * r, -1.75 * r);
            cairo_line_to(cr, 0.55 * r, -1.1 * r);
            cairo_line_to(cr, 0.85 * r, -1.55 * r);
            cairo_line_to(cr, 0.8 * r, -0.55 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            // Long hair falling to the shoulders.
            cairo_move_to(cr, -0.2 * r, -0.7 * r);
            cairo_curve_to(cr, -1.4 * r, -0.6 * r, -1.5 * r, 0.8 * r, -1.3 * r, 1.5 * r);
            cairo_line_to(cr, -0.4 * r, 1.3 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        }
    }
    cairo_restore(cr);
}

// Lit paper in an arched window, set in a dark leather surround.
Image framedBackdrop(int w, int h, Rgb lamp, std::uint32_t seed) {
    Image img(w, h);
    fillLeather(img, seed);
    const double ax = 14;
    const double ay = 14;
    const double aw = w - 28;
    const double ah = h - 28;
    Image paper(w, h);
    shade(paper, [&](int x, int y, Rgb) {
        const double dx = (x - w * 0.5) / (aw * 0.65);
        const double dy = (y - h * 0.42) / (ah * 0.7);
        const double d = std::sqrt(dx * dx + dy * dy);
        Rgb c = mix(mix(rgb(255, 236, 190), lamp, std::min(1.0, d * 0.9)), rgb(60, 26, 14),
                    std::clamp((d - 0.8) * 1.2, 0.0, 1.0));
        return scale(c, 1.0 + 0.04 * (valueNoise(x / 2.0, y / 6.0, seed + 1) +
                                      fbm(x / 70.0, y / 70.0, seed + 2, 3)));
    });
    auto cr = img.draw();
    auto arch = [&](cairo_t* c, double inset) {
        const double r = (aw - 2 * inset) / 2;
        cairo_new_path(c);
        cairo_move_to(c, ax + inset, ay + ah - inset);
        cairo_line_to(c, ax + inset, ay + inset + r);
        cairo_arc(c, ax + aw / 2, ay + inset + r, r, kPi, 2 * kPi);
        cairo_line_to(c, ax + aw - inset, ay + ah - inset);
        cairo_close_path(c);
    };
    cairo_save(cr.get());
    arch(cr.get(), 0);
    cairo_clip(cr.get());
    cairo_set_source_surface(cr.get(), paper.surface(), 0, 0);
    cairo_paint(cr.get());
    cairo_restore(cr.get());
    // Gilt moulding round the arch.
    arch(cr.get(), -3);
    cairo_set_line_width(cr.get(), 5);
    setSource(cr.get(), rgb(150, 110, 40));
    cairo_stroke(cr.get());
    arch(cr.get(), -3);
    cairo_set_line_width(cr.get(), 1.5);
    setSource(cr.get(), rgb(236, 196, 96));
    cairo_stroke(cr.get());
    arch(cr.get(), -6.5);
    cairo_set_line_width(cr.get(), 1);
    setSource(cr.get(), rgb(30, 16, 8));
    cairo_stroke(cr.get());
    return img;
}

Image portrait(const Speaker& s) {
    Image img = framedBackdrop(316, 418, s.backdrop, s.seed);
    Light light{1.0, -0.4};
    light.rimWidth = 4;
    light.glowAlpha = 0.2;
    const double cx = 150;
    const double cy = 175;
    const double r = 56;
    shadowFigure(
        img, [&](cairo_t* cr) { bust(cr, s, cx, cy, r, Layer::Body); }, light);
    light.glowAlpha = 0;
    light.rimWidth = 3;
    shadowFigure(
        img, [&](cairo_t* cr) { bust(cr, s, cx, cy, r, Layer::Head); }, light);
    shadowFigure(
        img, [&](cairo_t* cr) { bust(cr, s, cx, cy, r, Layer::Gear); }, light);
    if (s.beard > 0) {
        // Old men's beards are cut from pale horn, so they read against the dark coat.
        Light beardLight = light;
        if (s.beard > 0.5) {
            beardLight.body = rgb(150, 140, 128);
            beardLight.rim = rgb(255, 240, 210);
        }
        shadowFigure(
            img, [&](cairo_t* cr) { bust(cr, s, cx, cy, r, Layer::Beard); }, beardLight);
    }
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    // The eye is a slit cut through the puppet, with the lamp showing through it.
    cairo_save(cr);
    cairo_translate(cr, cx + 0.5 * r, cy - 0.14 * r);
    cairo_scale(cr, 0.13 * r, 0.055 * r);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setSource(cr, rgb(255, 226, 160));
    cairo_fill(cr);
    // Punched patterns on the coat, as puppet makers decorate clothes; each speaker his own.
    const int holes = 7 + static_cast<int>(s.seed % 3) * 2;
    const bool diamonds = s.seed % 2 == 0;
    const double rowY = cy + (2.1 + 0.1 * (s.seed % 3)) * r;
    for (int i = 0; i < holes; ++i) {
        const double t = i / (holes - 1.0);
        const double x = cx - 1.7 * r + t * 3.3 * r;
        const double y = rowY + 0.3 * r * std::pow(2 * t - 1, 2);
        if (diamonds) {
            cairo_move_to(cr, x, y - 0.1 * r);
            cairo_line_to(cr, x + 0.06 * r, y);
            cairo_line_to(cr, x, y + 0.1 * r);
            cairo_line_to(cr, x - 0.06 * r, y);
            cairo_close_path(cr);
        } else {
            cairo_arc(cr, x, y, 0.055 * r, 0, 2 * kPi);
        }
        cairo_fill(cr);
    }
    // A slit down the front of the coat.
    cairo_move_to(cr, cx + 0.55 * r, cy + 1.5 * r);
    cairo_curve_to(cr, cx + 0.6 * r, cy + 2.0 * r, cx + 0.45 * r, cy + 2.6 * r, cx + 0.5 * r,
                   cy + 3.3 * r);
    cairo_set_line_width(cr, 0.035 * r);
    cairo_stroke(cr);
    if (s.hair == Hair::Crown) {
        // Jewels on the crown and an ermine collar.
        setSource(cr, rgb(230, 60, 50));
        for (double jx : {-0.55, 0.0, 0.5}) {
            cairo_arc(cr, cx + jx * r, cy - 0.85 * r, 0.07 * r, 0, 2 * kPi);
            cairo_fill(cr);
        }
        cairo_move_to(cr, cx - 2.2 * r, cy + 2.0 * r);
        cairo_curve_to(cr, cx - 1.2 * r, cy + 1.45 * r, cx + 1.1 * r, cy + 1.45 * r, cx + 2.0 * r,
                       cy + 2.0 * r);
        cairo_line_to(cr, cx + 2.05 * r, cy + 2.35 * r);
        cairo_curve_to(cr, cx + 1.1 * r, cy + 1.8 * r, cx - 1.2 * r, cy + 1.8 * r, cx - 2.25 * r,
                       cy + 2.35 * r);
        cairo_close_path(cr);
        setSource(cr, rgb(240, 236, 226));
        cairo_fill(cr);
        setSource(cr, rgb(20, 16, 14));
        for (int i = 0; i < 7; ++i) {
            const double x = cx - 1.7 * r + i * 0.55 * r;
            cairo_move_to(cr, x, cy + 1.82 * r);
            cairo_line_to(cr, x + 0.05 * r, cy + 1.98 * r);
            cairo_line_to(cr, x - 0.05 * r, cy + 1.98 * r);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
    return img;
}

// Full-length figures for the three classes.
Pose standing() {
    Pose p;
    p.head = {2, -91};
    p.neck = {1, -82};
    p.pelvis = {0, -50};
    p.nearElbow = {6, -64};
    p.nearHand = {12, -54};
    p.farElbow = {-6, -64};
    p.farHand = {-8, -52};
    p.nearKnee = {5, -26};
    p.nearFoot = {8, -2};
    p.farKnee = {-5, -26};
    p.farFoot = {-9, -2};
    p.hasWeapon = false;
    p.hasShield = false;
    return p;
}

Image classPortrait(int which) {
    const Rgb lamps[] = {rgb(226, 140, 60), rgb(120, 110, 200), rgb(110, 150, 110)};
    Image img = framedBackdrop(354, 554, lamps[which], 900 + static_cast<std::uint32_t>(which));
    const Placement at{170, 530, 4.3, false};
    Light light{1.0, -0.3};
    light.rimWidth = 4;
    {
        // A far scene behind each figure, as a paler cut-out: the warrior's castle, the
        // wizard's tower under the moon, the stranger's empty road.
        auto crp = img.draw();
        cairo_t* cr = crp.get();
        cairo_save(cr);
        cairo_rectangle(cr, 14, 14, 326, 526);
        cairo_clip(cr);
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.06, 0.35);
        cairo_move_to(cr, 0, 540);
        cairo_curve_to(cr, 100, 470, 250, 500, 354, 460);
        cairo_line_to(cr, 354, 540);
        cairo_close_path(cr);
        cairo_fill(cr);
        if (which == 0) {
            cairo_move_to(cr, 230, 480);
            for (const auto& pt : {std::array<double, 2>{230, 400},
                                   {244, 400},
                                   {244, 392},
                                   {252, 392},
                                   {252, 400},
                                   {262, 400},
                                   {262, 430},
                                   {290, 430},
                                   {290, 380},
                                   {300, 370},
                                   {310, 380},
                                   {310, 470}}) {
                cairo_line_to(cr, pt[0], pt[1]);
            }
            cairo_close_path(cr);
            cairo_fill(cr);
        } else if (which == 1) {
            cairo_rectangle(cr, 270, 360, 26, 120);
            cairo_fill(cr);
            cairo_move_to(cr, 264, 362);
            cairo_line_to(cr, 283, 320);
            cairo_line_to(cr, 302, 362);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 1, 1, 0.95, 0.8);
            cairo_arc(cr, 90, 110, 22, 0, 2 * kPi);
            cairo_arc_negative(cr, 100, 104, 19, 2 * kPi, 0);
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, 120, 540);
            cairo_curve_to(cr, 200, 500, 230, 470, 250, 455);
            cairo_line_to(cr, 256, 455);
            cairo_curve_to(cr, 250, 480, 260, 510, 300, 540);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.95, 0.9, 0.75, 0.3);
            cairo_fill(cr);
            cairo_set_source_rgba(cr, 0.2, 0.1, 0.06, 0.4);
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, 300, 470);
            cairo_line_to(cr, 302, 400);
            cairo_line_to(cr, 290, 380);
            cairo_move_to(cr, 302, 410);
            cairo_line_to(cr, 318, 392);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    if (which == 0) {
        // The warrior: armour, great sword raised, shield on the arm.
        Pose p = standing();
        p.nearElbow = {9, -66};
        p.nearHand = {16, -74};
        p.weaponAngle = -80;
        p.weaponLength = 40;
        p.hasWeapon = true;
        p.hasShield = true;
        p.farElbow = {8, -68};
        p.farHand = {14, -62};
        p.capeTip = {-20, -10};
        p.nearFoot = {12, -2};
        p.farFoot = {-12, -2};
        p.nearKnee = {7, -26};
        p.farKnee = {-7, -26};
        shadowFigure(
            img, [&](cairo_t* cr) { drawFigure(cr, Kind::Hero, p, at); }, light);
    } else if (which == 1) {
        // The wizard: robe, pointed hat, staff with a glowing stone.
        Pose p = standing();
        p.nearElbow = {8, -66};
        p.nearHand = {16, -62};
        p.farElbow = {-2, -66};
        p.farHand = {6, -58};
        shadowFigure(
            img,
            [&](cairo_t* cr) {
                drawFigure(cr, Kind::Person, p, at);
                cairo_save(cr);
                cairo_translate(cr, at.groundX, at.groundY);
                cairo_scale(cr, at.scale, at.scale);
                // Robe falling from the shoulders to the ground.
                cairo_move_to(cr, -5, -84);
                cairo_line_to(cr, 6, -84);
                cairo_curve_to(cr, 10, -60, 16, -20, 20, 0);
                cairo_line_to(cr, -18, 0);
                cairo_curve_to(cr, -14, -20, -10, -60, -5, -84);
                cairo_close_path(cr);
                cairo_fill(cr);
                // Wide sleeve.
                cairo_move_to(cr, 4, -78);
                cairo_line_to(cr, 18, -66);
                cairo_line_to(cr, 14, -56);
                cairo_line_to(cr, 2, -64);
                cairo_close_path(cr);
                cairo_fill(cr);
                // Pointed hat.
                cairo_move_to(cr, -11, -94);
                cairo_line_to(cr, 14, -96);
                cairo_line_to(cr, 12, -93);
                cairo_line_to(cr, 5, -96);
                cairo_curve_to(cr, 2, -108, -6, -116, -16, -120);
                cairo_curve_to(cr, -8, -110, -6, -102, -5, -95);
                cairo_close_path(cr);
                cairo_fill(cr);
                // Beard.
                cairo_move_to(cr, 6, -88);
                cairo_curve_to(cr, 9, -78, 6, -70, 2, -66);
                cairo_line_to(cr, 0, -86);
                cairo_close_path(cr);
                cairo_fill(cr);
                // Staff.
                cairo_set_line_width(cr, 1.6);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_move_to(cr, 18, 0);
                cairo_line_to(cr, 15, -104);
                cairo_stroke(cr);
                cairo_restore(cr);
            },
            light);
        // The stone on the staff glows on its own.
        auto cr = img.draw();
        const Pt stone = place(at, {15, -107});
        PatternPtr glow(cairo_pattern_create_radial(stone.x, stone.y, 2, stone.x, stone.y, 40));
        cairo_pattern_add_color_stop_rgba(glow.get(), 0, 0.85, 0.9, 1.0, 1.0);
        cairo_pattern_add_color_stop_rgba(glow.get(), 0.25, 0.5, 0.6, 1.0, 0.7);
        cairo_pattern_add_color_stop_rgba(glow.get(), 1, 0.3, 0.3, 1.0, 0.0);
        cairo_set_source(cr.get(), glow.get());
        cairo_arc(cr.get(), stone.x, stone.y, 40, 0, 2 * kPi);
        cairo_fill(cr.get());
    } else {
        // The mysterious stranger: hooded cloak, a dagger held low, eyes catching the light.
        Pose p = standing();
        p.nearElbow = {6, -62};
        p.nearHand = {12, -52};
        p.weaponAngle = 70;
        p.weaponLength = 14;
        p.hasWeapon = true;
        shadowFigure(
            img,
            [&](cairo_t* cr) {
                drawFigure(cr, Kind::Person, p, at);
                cairo_save(cr);
                cairo_translate(cr, at.groundX, at.groundY);
                cairo_scale(cr, at.scale, at.scale);
                // Hood.
                cairo_move_to(cr, 9, -96);
                cairo_curve_to(cr, 4, -106, -10, -104, -12, -92);
                cairo_curve_to(cr, -14, -80, -12, -76, -8, -74);
                cairo_line_to(cr, 4, -80);
                cairo_curve_to(cr, 2, -88, 6, -92, 9, -96);
                cairo_close_path(cr);
                cairo_fill(cr);
                // Cloak, drawn wide and ragged at the hem.
                cairo_move_to(cr, -8, -84);
                cairo_line_to(cr, 6, -80);
                cairo_curve_to(cr, 10, -60, 14, -30, 16, -6);
                cairo_line_to(cr, 10, -9);
                cairo_line_to(cr, 6, -3);
                cairo_line_to(cr, 0, -8);
                cairo_line_to(cr, -6, -2);
                cairo_line_to(cr, -11, -8);
                cairo_line_to(cr, -18, -4);
                cairo_curve_to(cr, -16, -40, -14, -70, -8, -84);
                cairo_close_path(cr);
                cairo_fill(cr);
                cairo_restore(cr);
            },
            light);
        auto cr = img.draw();
        const Pt eye = place(at, {5.5, -92});
        PatternPtr glint(cairo_pattern_create_radial(eye.x, eye.y, 0.5, eye.x, eye.y, 9));
        cairo_pattern_add_color_stop_rgba(glint.get(), 0, 1.0, 0.95, 0.6, 1.0);
        cairo_pattern_add_color_stop_rgba(glint.get(), 1, 1.0, 0.7, 0.2, 0.0);
        cairo_set_source(cr.get(), glint.get());
        cairo_arc(cr.get(), eye.x, eye.y, 9, 0, 2 * kPi);
        cairo_fill(cr.get());
    }
    return img;
}

} // namespace

void makePeople(Job& job) {
    const Speaker speakers[] = {
        {"info/mlad1.jpg", Hair::ShortCap, 0, 0.8, 0.4, rgb(214, 140, 70), 11},
        {"info/mlad2.jpg", Hair::Helmet, 0, 1.0, 0.7, rgb(200, 120, 60), 12},
        {"info/mlad3.jpg", Hair::Hood, 0, 0.6, 0.3, rgb(190, 130, 80), 13},
        {"info/mlad4.jpg", Hair::Ponytail, 0, 0.9, 0.5, rgb(220, 150, 80), 14},
        {"info/mlad5.jpg", Hair::Curls, 0.15, 1.1, 0.6, rgb(205, 135, 65), 15},
        {"info/star1.jpg", Hair::ElderHood, 0.9, 1.2, 0.4, rgb(180, 120, 80), 16},
        {"info/star2.jpg", Hair::ElderBald, 0.7, 1.3, 0.5, rgb(196, 128, 72), 17},
        {"info/kral.jpg", Hair::Crown, 0.6, 1.0, 0.6, rgb(230, 170, 80), 18},
    };
    for (const auto& s : speakers) {
        job.out.jpeg(s.file, portrait(s), Jpeg::Baseline);
    }
    job.out.jpeg("Menu/picvalecnik.jpg", classPortrait(0), Jpeg::Baseline);
    job.out.jpeg("Menu/pickouzelnik.jpg", classPortrait(1), Jpeg::Baseline);
    job.out.jpeg("Menu/picobchodnik.jpg", classPortrait(2), Jpeg::Baseline);
}

} // namespace assetgen
