// The battle screen: a shadow-theatre stage lit from behind, the hero and the mogbul at rest
// in the background picture, and every pose cut from the same stage so that a pose picture
// replaces the figure under it without a seam.
#include "art.hpp"
#include "figures.hpp"
#include "paint.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

constexpr int stage_w = 862;
constexpr int stage_h = 686;
constexpr double ground = 655;
constexpr double pi = std::numbers::pi;

// The hero stands left and faces right; the mogbul stands right and faces left.
const Light hero_light{1.0, -0.25};
const Light mogbul_light{-1.0, -0.25, rgb(16, 12, 12), rgb(255, 166, 80), rgb(255, 140, 60)};

Placement hero_at(double x) {
    return {x, ground, 3.2, false};
}
Placement mogbul_at(double x) {
    return {x, ground, 3.25, true};
}

// Poses in figure units (see figures.hpp); each keeps inside its picture's rectangle.
Pose hero_idle() {
    Pose p;
    p.head = {3, -91};
    p.neck = {1, -82};
    p.pelvis = {-1, -50};
    p.near_elbow = {7, -63};
    p.near_hand = {15, -57};
    p.weapon_angle = -70;
    p.weapon_length = 36;
    p.far_elbow = {9, -70};
    p.far_hand = {16, -67};
    p.shield_tilt = -5;
    p.near_knee = {9, -26};
    p.near_foot = {12, -2};
    p.far_knee = {-7, -25};
    p.far_foot = {-13, -2};
    p.cape_tip = {-16, -22};
    return p;
}

Pose hero_slash() {
    Pose p;
    p.head = {16, -86};
    p.neck = {12, -77};
    p.pelvis = {4, -46};
    p.head_tilt = 8;
    p.near_elbow = {25, -70};
    p.near_hand = {36, -62};
    p.weapon_angle = 35;
    p.weapon_length = 31;
    p.far_elbow = {2, -66};
    p.far_hand = {-8, -60};
    p.shield_tilt = 20;
    p.near_knee = {20, -26};
    p.near_foot = {27, -2};
    p.far_knee = {-5, -22};
    p.far_foot = {-13, -2};
    p.cape_tip = {-15, -48};
    return p;
}

Pose hero_kick() {
    Pose p;
    p.head = {-9, -91};
    p.neck = {-6, -82};
    p.pelvis = {2, -52};
    p.head_tilt = -6;
    p.near_elbow = {-14, -72};
    p.near_hand = {-18, -82};
    p.weapon_angle = -115;
    p.weapon_length = 30;
    p.far_elbow = {4, -72};
    p.far_hand = {10, -76};
    p.shield_tilt = -20;
    p.near_knee = {18, -56};
    p.near_foot = {35, -60};
    p.far_knee = {0, -27};
    p.far_foot = {-4, -2};
    p.cape_tip = {-24, -34};
    return p;
}

Pose hero_hurt() {
    Pose p;
    p.head = {-16, -84};
    p.neck = {-12, -76};
    p.pelvis = {-3, -48};
    p.head_tilt = -14;
    p.near_elbow = {-22, -82};
    p.near_hand = {-28, -92};
    p.weapon_angle = 80;
    p.weapon_length = 30;
    p.far_elbow = {-2, -80};
    p.far_hand = {6, -88};
    p.shield_tilt = 30;
    p.near_knee = {6, -25};
    p.near_foot = {8, -2};
    p.far_knee = {-12, -23};
    p.far_foot = {-22, -2};
    p.cape_tip = {-30, -42};
    return p;
}

Pose mogbul_idle() {
    Pose p;
    p.head = {10, -88};
    p.neck = {5, -80};
    p.pelvis = {-2, -47};
    p.head_tilt = 10;
    p.near_elbow = {10, -62};
    p.near_hand = {12, -46};
    p.weapon_angle = -64;
    p.weapon_length = 19;
    p.far_elbow = {-8, -62};
    p.far_hand = {-5, -45};
    p.near_knee = {11, -24};
    p.near_foot = {13, -2};
    p.far_knee = {-12, -24};
    p.far_foot = {-14, -2};
    p.has_shield = false;
    return p;
}

Pose mogbul_slash() {
    Pose p;
    p.head = {20, -82};
    p.neck = {12, -76};
    p.pelvis = {2, -46};
    p.head_tilt = 20;
    p.near_elbow = {24, -66};
    p.near_hand = {32, -54};
    p.weapon_angle = 40;
    p.weapon_length = 21;
    p.far_elbow = {-4, -66};
    p.far_hand = {-13, -58};
    p.near_knee = {18, -26};
    p.near_foot = {24, -2};
    p.far_knee = {-9, -22};
    p.far_foot = {-16, -2};
    p.has_shield = false;
    return p;
}

Pose mogbul_kick() {
    Pose p;
    p.head = {-4, -88};
    p.neck = {-8, -80};
    p.pelvis = {-2, -50};
    p.near_elbow = {6, -62};
    p.near_hand = {15, -66};
    p.weapon_angle = -30;
    p.weapon_length = 15;
    p.far_elbow = {-12, -66};
    p.far_hand = {-13, -53};
    p.near_knee = {14, -52};
    p.near_foot = {28, -52};
    p.far_knee = {-6, -26};
    p.far_foot = {-10, -2};
    p.has_shield = false;
    return p;
}

Pose mogbul_hurt() {
    Pose p;
    p.head = {-6, -83};
    p.neck = {-8, -75};
    p.pelvis = {-4, -47};
    p.head_tilt = -15;
    // The blow knocks the cleaver out of his hand.
    p.has_weapon = false;
    p.near_elbow = {3, -89};
    p.near_hand = {9, -97};
    p.far_elbow = {-15, -66};
    p.far_hand = {-17, -78};
    p.near_knee = {5, -24};
    p.near_foot = {7, -2};
    p.far_knee = {-11, -22};
    p.far_foot = {-16, -2};
    p.has_shield = false;
    return p;
}

Pose mogbul_weak() {
    Pose p;
    p.head = {13, -44};
    p.neck = {7, -52};
    p.pelvis = {-4, -28};
    p.head_tilt = 45;
    p.near_elbow = {10, -34};
    p.near_hand = {14, -16};
    p.weapon_angle = 12;
    p.weapon_length = 11;
    p.far_elbow = {-2, -36};
    p.far_hand = {3, -20};
    p.near_knee = {10, -10};
    p.near_foot = {-8, -3};
    p.far_knee = {1, -5};
    p.far_foot = {-18, -3};
    p.has_shield = false;
    return p;
}

constexpr double hero_x = 175;
constexpr double mogbul_x = 473;

Image render_stage() {
    Image img(stage_w, stage_h);
    // Paper screen lit from behind: hot in the middle, night at the top.
    const double gx = 440;
    const double gy = 520;
    shade(img, [&](int x, int y, Rgb) {
        const double dx = (x - gx) / 430.0;
        const double dy = (y - gy) / 360.0;
        const double d = std::sqrt(dx * dx + dy * dy);
        Rgb c;
        if (d < 0.35) {
            c = mix(rgb(255, 214, 140), rgb(236, 150, 70), d / 0.35);
        } else if (d < 0.75) {
            c = mix(rgb(236, 150, 70), rgb(120, 50, 26), (d - 0.35) / 0.4);
        } else {
            c = mix(rgb(120, 50, 26), rgb(18, 10, 8), std::min(1.0, (d - 0.75) / 0.35));
        }
        // Paper fibres and faint folds.
        const double fibre =
            value_noise(x / 2.0, y / 7.0, 31) * 0.5 + fbm(x / 90.0, y / 90.0, 33, 3);
        c = scale(c, 1.0 + 0.035 * fibre);
        // Keep the strip under the top labels calm and dark.
        if (y < 90) {
            c = mix(c, rgb(16, 10, 8), (90 - y) / 90.0);
        }
        return c;
    });
    auto crp = img.draw();
    cairo_t* cr = crp.get();

    // Far hills, a second layer of thinner shadow.
    Rng rng(99);
    cairo_move_to(cr, 0, stage_h);
    for (int x = 0; x <= stage_w; x += 24) {
        const double h = 505 + 30 * std::sin(x / 90.0) + rng.range(-10, 10);
        cairo_line_to(cr, x, h);
    }
    cairo_line_to(cr, stage_w, stage_h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.28, 0.11, 0.05, 0.55);
    cairo_fill(cr);

    // A nearer line of pine woods, darker than the hills.
    cairo_move_to(cr, 0, stage_h);
    cairo_line_to(cr, 0, 590);
    for (double x = 0; x <= stage_w; x += rng.range(9, 16)) {
        const double base = 596 + 10 * std::sin(x / 70.0);
        const double h = rng.range(18, 40);
        cairo_line_to(cr, x, base);
        cairo_line_to(cr, x + 5, base - h);
        cairo_line_to(cr, x + 10, base);
    }
    cairo_line_to(cr, stage_w, stage_h);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.16, 0.06, 0.03, 0.7);
    cairo_fill(cr);

    // A ruined castle on the hills, as a cut-out with its windows pierced.
    cairo_set_source_rgba(cr, 0.1, 0.04, 0.02, 0.85);
    cairo_move_to(cr, 560, 565);
    cairo_line_to(cr, 566, 470);
    cairo_line_to(cr, 574, 470);
    cairo_line_to(cr, 574, 462);
    cairo_line_to(cr, 582, 462);
    cairo_line_to(cr, 582, 470);
    cairo_line_to(cr, 592, 470);
    cairo_line_to(cr, 596, 400);
    for (int k = 0; k < 3; ++k) {
        const double x = 596 + k * 10;
        cairo_line_to(cr, x, 388);
        cairo_line_to(cr, x + 5, 388);
        cairo_line_to(cr, x + 5, 396);
        cairo_line_to(cr, x + 10, 396);
    }
    cairo_line_to(cr, 626, 400);
    cairo_line_to(cr, 630, 452);
    cairo_line_to(cr, 642, 446);
    cairo_line_to(cr, 650, 462);
    cairo_line_to(cr, 662, 440);
    cairo_line_to(cr, 668, 470);
    cairo_line_to(cr, 680, 470);
    cairo_line_to(cr, 680, 430);
    cairo_line_to(cr, 694, 430);
    cairo_line_to(cr, 692, 462);
    cairo_line_to(cr, 700, 466);
    cairo_line_to(cr, 702, 565);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1.0, 0.7, 0.35, 0.55);
    for (const auto& w : {std::array<double, 2>{606, 420}, std::array<double, 2>{612, 452},
                          std::array<double, 2>{684, 446}, std::array<double, 2>{572, 500}}) {
        cairo_move_to(cr, w[0], w[1] + 10);
        cairo_line_to(cr, w[0], w[1] + 3);
        cairo_arc(cr, w[0] + 3, w[1] + 3, 3, pi, 2 * pi);
        cairo_line_to(cr, w[0] + 6, w[1] + 10);
        cairo_close_path(cr);
        cairo_fill(cr);
    }

    set_source(cr, rgb(8, 5, 4));
    // A dead tree on the left edge, clear of the hero's pictures.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto branch = [&](auto&& self, double x, double y, double angle, double len, double w,
                      int depth) -> void {
        const double ex = x + std::cos(angle) * len;
        const double ey = y + std::sin(angle) * len;
        cairo_set_line_width(cr, w);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, ex, ey);
        cairo_stroke(cr);
        if (depth > 0) {
            self(self, ex, ey, angle - 0.45 + rng.range(-0.1, 0.1), len * 0.68, w * 0.65,
                 depth - 1);
            self(self, ex, ey, angle + 0.35 + rng.range(-0.1, 0.1), len * 0.62, w * 0.6, depth - 1);
        }
    };
    branch(branch, 22, ground + 5, -pi / 2 + 0.05, 200, 18, 5);

    // The ground the fighters stand on, with tufts of grass.
    cairo_move_to(cr, 0, stage_h);
    cairo_line_to(cr, 0, ground + 2);
    for (int x = 0; x <= stage_w; x += 6) {
        cairo_line_to(cr, x + 3, ground - rng.range(3, 12));
        cairo_line_to(cr, x + 6, ground + 1 + rng.range(-1, 2));
    }
    cairo_line_to(cr, stage_w, stage_h);
    cairo_close_path(cr);
    cairo_fill(cr);

    // Stones in the grass.
    for (const auto& st :
         {std::array<double, 3>{250, ground + 2, 9}, std::array<double, 3>{330, ground + 4, 6},
          std::array<double, 3>{610, ground + 3, 11}, std::array<double, 3>{95, ground + 4, 7}}) {
        cairo_save(cr);
        cairo_translate(cr, st[0], st[1]);
        cairo_scale(cr, st[2] * 1.6, st[2]);
        cairo_arc(cr, 0, 0, 1, pi, 2 * pi);
        cairo_restore(cr);
        cairo_fill(cr);
    }

    // Black crag in the lower right, under the action labels.
    cairo_move_to(cr, 696, stage_h);
    cairo_line_to(cr, 692, 560);
    cairo_line_to(cr, 700, 510);
    cairo_line_to(cr, 708, 466);
    cairo_line_to(cr, 730, 446);
    cairo_line_to(cr, 748, 440);
    cairo_line_to(cr, 770, 452);
    cairo_line_to(cr, 800, 420);
    cairo_line_to(cr, 830, 436);
    cairo_line_to(cr, stage_w, 400);
    cairo_line_to(cr, stage_w, stage_h);
    cairo_close_path(cr);
    cairo_fill(cr);

    // Embers drifting up from the fire behind the screen, kept off the label strips.
    for (int i = 0; i < 46; ++i) {
        const double x = rng.range(90, 690);
        const double y = rng.range(130, 600);
        const double r = rng.range(0.8, 2.2);
        PatternPtr ember(cairo_pattern_create_radial(x, y, 0, x, y, r * 3));
        cairo_pattern_add_color_stop_rgba(ember.get(), 0, 1.0, 0.92, 0.6, 0.9);
        cairo_pattern_add_color_stop_rgba(ember.get(), 0.4, 1.0, 0.55, 0.15, 0.5);
        cairo_pattern_add_color_stop_rgba(ember.get(), 1, 1.0, 0.4, 0.1, 0.0);
        cairo_set_source(cr, ember.get());
        cairo_arc(cr, x, y, r * 3, 0, 2 * pi);
        cairo_fill(cr);
    }
    return img;
}

// Glowing streak that shows the path of a blow.
void swing_arc(Image& img, Pt from, Pt ctrl, Pt to) {
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, from.x, from.y);
        cairo_curve_to(cr, ctrl.x, ctrl.y, ctrl.x, ctrl.y, to.x, to.y);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 14 - i * 5);
        cairo_set_source_rgba(cr, 1.0, 0.93 - i * 0.02, 0.7 + i * 0.1, 0.18 + i * 0.25);
        cairo_stroke(cr);
    }
}

// A burst where a blow lands.
void impact(Image& img, Pt at, double size, Rgb colour) {
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    Rng rng(static_cast<std::uint64_t>(at.x * 7 + at.y));
    cairo_move_to(cr, at.x + size, at.y);
    for (int i = 1; i <= 16; ++i) {
        const double a = i * pi / 8;
        const double r = (i % 2 == 0) ? size * rng.range(0.8, 1.1) : size * 0.35;
        cairo_line_to(cr, at.x + std::cos(a) * r, at.y + std::sin(a) * r);
    }
    cairo_close_path(cr);
    set_source(cr, colour, 0.9);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    set_source(cr, rgb(255, 250, 220));
    cairo_stroke(cr);
    cairo_arc(cr, at.x, at.y, size * 0.22, 0, 2 * pi);
    set_source(cr, rgb(255, 252, 235));
    cairo_fill(cr);
}

// The mogbul's eye glows red through his silhouette.
void mogbul_eye(Image& img, const Pose& p, const Placement& at, double strength = 1.0) {
    const double r = 8.2; // head radius of the mogbul build, in figure units
    const double a = p.head_tilt * pi / 180.0;
    const Pt local{0.45 * r, -0.12 * r};
    const Pt rotated{local.x * std::cos(a) - local.y * std::sin(a),
                     local.x * std::sin(a) + local.y * std::cos(a)};
    const Pt eye = place(at, {p.head.x + rotated.x, p.head.y + rotated.y});
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    PatternPtr glow(cairo_pattern_create_radial(eye.x, eye.y, 0.5, eye.x, eye.y, 9));
    cairo_pattern_add_color_stop_rgba(glow.get(), 0, 1.0, 0.9, 0.5, strength);
    cairo_pattern_add_color_stop_rgba(glow.get(), 0.3, 1.0, 0.25, 0.05, 0.9 * strength);
    cairo_pattern_add_color_stop_rgba(glow.get(), 1, 0.8, 0.0, 0.0, 0.0);
    cairo_set_source(cr, glow.get());
    cairo_arc(cr, eye.x, eye.y, 9, 0, 2 * pi);
    cairo_fill(cr);
}

// A figure cut by the edge of its picture would show a hard straight line on screen, so each
// pose must keep clear of its picture's borders (the ground line excepted).
void check_inside(const char* name, Kind kind, const Pose& pose, const Placement& at, int x, int y,
                  int w, int h) {
    const Mask m =
        figure_mask(stage_w, stage_h, [&](cairo_t* cr) { draw_figure(cr, kind, pose, at); });
    const int margin = 6;
    for (int py = 0; py < static_cast<int>(ground) - 4; ++py) {
        for (int px = 0; px < stage_w; ++px) {
            const bool inside =
                px >= x + margin && px < x + w - margin && py >= y + margin && py < y + h - margin;
            if (!inside && m.at(px, py) > 0.02f) {
                throw std::runtime_error(std::string(name) + ": figure leaves its picture at " +
                                         std::to_string(px) + "," + std::to_string(py));
            }
        }
    }
}

Image with_figure(const Image& stage, Kind kind, const Pose& pose, const Placement& at) {
    Image img = stage.copy();
    shadow_figure(
        img, [&](cairo_t* cr) { draw_figure(cr, kind, pose, at); },
        kind == Kind::hero ? hero_light : mogbul_light);
    return img;
}

// The dark orb of "Boží hněv", with crackling light around it.
void wrath_orb(Image& img, double cx, double cy, double r) {
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    PatternPtr halo(cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r * 1.7));
    cairo_pattern_add_color_stop_rgba(halo.get(), 0, 0.85, 0.8, 1.0, 0.8);
    cairo_pattern_add_color_stop_rgba(halo.get(), 1, 0.5, 0.4, 1.0, 0.0);
    cairo_set_source(cr, halo.get());
    cairo_arc(cr, cx, cy, r * 1.7, 0, 2 * pi);
    cairo_fill(cr);
    PatternPtr core(cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r));
    cairo_pattern_add_color_stop_rgb(core.get(), 0, 0.35, 0.25, 0.5);
    cairo_pattern_add_color_stop_rgb(core.get(), 0.7, 0.08, 0.04, 0.14);
    cairo_pattern_add_color_stop_rgb(core.get(), 1, 0.02, 0.0, 0.04);
    cairo_set_source(cr, core.get());
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    cairo_fill(cr);
    Rng rng(451);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * pi / 7 + rng.range(-0.3, 0.3);
        double x = cx + std::cos(a) * r * 0.9;
        double y = cy + std::sin(a) * r * 0.9;
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 4; ++s) {
            a += rng.range(-0.6, 0.6);
            x += std::cos(a) * r * 0.22;
            y += std::sin(a) * r * 0.22;
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_width(cr, 3.5);
        cairo_set_source_rgba(cr, 0.6, 0.55, 1.0, 0.5);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_stroke(cr);
    }
}

} // namespace

void make_fight(Job& job) {
    check_inside("hero at rest", Kind::hero, hero_idle(), hero_at(hero_x), 70, 297, 230, 374);
    check_inside("mogbul at rest", Kind::mogbul, mogbul_idle(), mogbul_at(mogbul_x), 365, 300, 178,
                 373);
    check_inside("rytirsek", Kind::hero, hero_slash(), hero_at(130), 70, 273, 270, 400);
    check_inside("rytirkop", Kind::hero, hero_kick(), hero_at(hero_x), 48, 297, 287, 374);
    check_inside("rytirau", Kind::hero, hero_hurt(), hero_at(180), 53, 290, 219, 385);
    check_inside("mogbulsek", Kind::mogbul, mogbul_slash(), mogbul_at(468), 300, 300, 246, 377);
    check_inside("mogbulkop", Kind::mogbul, mogbul_kick(), mogbul_at(464), 336, 296, 207, 382);
    check_inside("mogbulau", Kind::mogbul, mogbul_hurt(), mogbul_at(464), 390, 297, 165, 377);
    check_inside("mogbuloslabeni", Kind::mogbul, mogbul_weak(), mogbul_at(478), 365, 297, 194, 377);
    const Image stage = render_stage();

    Image scene = stage.copy();
    shadow_figure(
        scene, [&](cairo_t* cr) { draw_figure(cr, Kind::hero, hero_idle(), hero_at(hero_x)); },
        hero_light);
    shadow_figure(
        scene,
        [&](cairo_t* cr) { draw_figure(cr, Kind::mogbul, mogbul_idle(), mogbul_at(mogbul_x)); },
        mogbul_light);
    mogbul_eye(scene, mogbul_idle(), mogbul_at(mogbul_x));
    job.out.jpeg("boj/background.jpg", scene, Jpeg::baseline);

    {
        const Placement at = hero_at(130);
        Image img = stage.copy();
        swing_arc(img, place(at, {-2, -106}), place(at, {50, -104}), place(at, {60, -46}));
        shadow_figure(
            img, [&](cairo_t* cr) { draw_figure(cr, Kind::hero, hero_slash(), at); }, hero_light);
        job.out.jpeg("boj/rytirsek.jpg", img.crop(70, 273, 316, 400), Jpeg::baseline);
    }
    {
        const Image img = with_figure(stage, Kind::hero, hero_kick(), hero_at(hero_x));
        job.out.jpeg("boj/rytirkop.jpg", img.crop(48, 297, 287, 374), Jpeg::progressive);
    }
    {
        const Placement at = hero_at(180);
        Image img = with_figure(stage, Kind::hero, hero_hurt(), at);
        impact(img, place(at, {6, -66}), 26, rgb(220, 40, 30));
        job.out.jpeg("boj/rytirau.jpg", img.crop(53, 290, 247, 385), Jpeg::progressive);
    }
    {
        const Placement at = mogbul_at(468);
        Image img = stage.copy();
        swing_arc(img, place(at, {8, -106}), place(at, {46, -98}), place(at, {50, -36}));
        shadow_figure(
            img, [&](cairo_t* cr) { draw_figure(cr, Kind::mogbul, mogbul_slash(), at); },
            mogbul_light);
        mogbul_eye(img, mogbul_slash(), at);
        job.out.jpeg("boj/mogbulsek.jpg", img.crop(272, 300, 274, 377), Jpeg::progressive);
    }
    {
        Image img = with_figure(stage, Kind::mogbul, mogbul_kick(), mogbul_at(464));
        mogbul_eye(img, mogbul_kick(), mogbul_at(464));
        job.out.jpeg("boj/mogbulkop.jpg", img.crop(336, 296, 207, 382), Jpeg::progressive);
    }
    {
        const Placement at = mogbul_at(464);
        Image img = with_figure(stage, Kind::mogbul, mogbul_hurt(), at);
        impact(img, place(at, {12, -64}), 26, rgb(230, 60, 30));
        job.out.jpeg("boj/mogbulau.jpg", img.crop(340, 297, 215, 377), Jpeg::progressive);
    }
    {
        // Weakened: the mogbul sinks to his knees while his strength rises out of him as a
        // pale shade of his standing self. The shade is opaque in the GIF and hides the
        // mogbul of the background; around it the fight background shows through.
        const Placement at = mogbul_at(mogbul_x);
        Mask shade_mask = figure_mask(stage_w, stage_h, [&](cairo_t* cr) {
            draw_figure(cr, Kind::mogbul, mogbul_idle(), at);
        });
        shade_mask.dilate(3);
        Mask soft = shade_mask;
        soft.blur(4, 2);
        Image img = stage.copy();
        shade(img, [&](int x, int y, Rgb old) {
            const double m = shade_mask.at(x, y);
            if (m <= 0) {
                return old;
            }
            const double swirl = 0.5 + 0.5 * fbm(x / 18.0, y / 30.0 - x / 60.0, 808, 3);
            const double edge = soft.at(x, y);
            const Rgb mist = mix(rgb(150, 110, 200), rgb(90, 200, 150), swirl);
            return mix(old, mist, m * (0.35 + 0.35 * swirl) * (0.6 + 0.4 * edge));
        });
        const Placement kneel = mogbul_at(478);
        shadow_figure(
            img, [&](cairo_t* cr) { draw_figure(cr, Kind::mogbul, mogbul_weak(), kneel); },
            mogbul_light);
        const Mask body = figure_mask(stage_w, stage_h, [&](cairo_t* cr) {
            draw_figure(cr, Kind::mogbul, mogbul_weak(), kneel);
        });
        const Image pic = img.crop(365, 297, 194, 377);
        Mask keep(194, 377);
        for (int y = 0; y < 377; ++y) {
            for (int x = 0; x < 194; ++x) {
                keep.ref(x, y) =
                    std::max(shade_mask.at(x + 365, y + 297), body.at(x + 365, y + 297));
            }
        }
        job.out.gif("boj/mogbuloslabeni.gif", pic, keep);
    }
    {
        Image img = stage.copy();
        wrath_orb(img, 411 + 53, 213 + 46, 26);
        job.out.jpeg("boj/pichnev.jpg", img.crop(411, 213, 107, 91), Jpeg::baseline);
    }
}

} // namespace assetgen
