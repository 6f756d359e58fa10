// The battle screen: a shadow-theatre stage lit from behind, the hero and the mogbul at rest
// in the background picture, and every pose cut from the same stage so that a pose picture
// replaces the figure under it without a seam.
#include "art.h"
#include "figures.h"
#include "paint.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

constexpr int kStageW = 862;
constexpr int kStageH = 686;
constexpr double kGround = 655;
constexpr double kPi = std::numbers::pi;

// The hero stands left and faces right; the mogbul stands right and faces left.
const Light kHeroLight{1.0, -0.25};
const Light kMogbulLight{-1.0, -0.25, rgb(16, 12, 12), rgb(255, 166, 80), rgb(255, 140, 60)};

Placement heroAt(double x) {
    return {x, kGround, 3.2, false};
}
Placement mogbulAt(double x) {
    return {x, kGround, 3.25, true};
}

// Poses in figure units (see figures.h); each keeps inside its picture's rectangle.
Pose heroIdle() {
    Pose p;
    p.head = {3, -91};
    p.neck = {1, -82};
    p.pelvis = {-1, -50};
    p.nearElbow = {7, -63};
    p.nearHand = {15, -57};
    p.weaponAngle = -70;
    p.weaponLength = 36;
    p.farElbow = {9, -70};
    p.farHand = {16, -67};
    p.shieldTilt = -5;
    p.nearKnee = {9, -26};
    p.nearFoot = {12, -2};
    p.farKnee = {-7, -25};
    p.farFoot = {-13, -2};
    p.capeTip = {-16, -22};
    return p;
}

Pose heroSlash() {
    Pose p;
    p.head = {16, -86};
    p.neck = {12, -77};
    p.pelvis = {4, -46};
    p.headTilt = 8;
    p.nearElbow = {25, -70};
    p.nearHand = {36, -62};
    p.weaponAngle = 35;
    p.weaponLength = 31;
    p.farElbow = {2, -66};
    p.farHand = {-8, -60};
    p.shieldTilt = 20;
    p.nearKnee = {20, -26};
    p.nearFoot = {27, -2};
    p.farKnee = {-5, -22};
    p.farFoot = {-13, -2};
    p.capeTip = {-15, -48};
    return p;
}

Pose heroKick() {
    Pose p;
    p.head = {-9, -91};
    p.neck = {-6, -82};
    p.pelvis = {2, -52};
    p.headTilt = -6;
    p.nearElbow = {-14, -72};
    p.nearHand = {-18, -82};
    p.weaponAngle = -115;
    p.weaponLength = 30;
    p.farElbow = {4, -72};
    p.farHand = {10, -76};
    p.shieldTilt = -20;
    p.nearKnee = {18, -56};
    p.nearFoot = {35, -60};
    p.farKnee = {0, -27};
    p.farFoot = {-4, -2};
    p.capeTip = {-24, -34};
    return p;
}

Pose heroHurt() {
    Pose p;
    p.head = {-16, -84};
    p.neck = {-12, -76};
    p.pelvis = {-3, -48};
    p.headTilt = -14;
    p.nearElbow = {-22, -82};
    p.nearHand = {-28, -92};
    p.weaponAngle = 80;
    p.weaponLength = 30;
    p.farElbow = {-2, -80};
    p.farHand = {6, -88};
    p.shieldTilt = 30;
    p.nearKnee = {6, -25};
    p.nearFoot = {8, -2};
    p.farKnee = {-12, -23};
    p.farFoot = {-22, -2};
    p.capeTip = {-30, -42};
    return p;
}

Pose mogbulIdle() {
    Pose p;
    p.head = {10, -88};
    p.neck = {5, -80};
    p.pelvis = {-2, -47};
    p.headTilt = 10;
    p.nearElbow = {10, -62};
    p.nearHand = {12, -46};
    p.weaponAngle = -64;
    p.weaponLength = 19;
    p.farElbow = {-8, -62};
    p.farHand = {-5, -45};
    p.nearKnee = {11, -24};
    p.nearFoot = {13, -2};
    p.farKnee = {-12, -24};
    p.farFoot = {-14, -2};
    p.hasShield = false;
    return p;
}

Pose mogbulSlash() {
    Pose p;
    p.head = {20, -82};
    p.neck = {12, -76};
    p.pelvis = {2, -46};
    p.headTilt = 20;
    p.nearElbow = {24, -66};
    p.nearHand = {32, -54};
    p.weaponAngle = 40;
    p.weaponLength = 21;
    p.farElbow = {-4, -66};
    p.farHand = {-13, -58};
    p.nearKnee = {18, -26};
    p.nearFoot = {24, -2};
    p.farKnee = {-9, -22};
    p.farFoot = {-16, -2};
    p.hasShield = false;
    return p;
}

Pose mogbulKick() {
    Pose p;
    p.head = {-4, -88};
    p.neck = {-8, -80};
    p.pelvis = {-2, -50};
    p.nearElbow = {6, -62};
    p.nearHand = {15, -66};
    p.weaponAngle = -30;
    p.weaponLength = 15;
    p.farElbow = {-12, -66};
    p.farHand = {-13, -53};
    p.nearKnee = {14, -52};
    p.nearFoot = {28, -52};
    p.farKnee = {-6, -26};
    p.farFoot = {-10, -2};
    p.hasShield = false;
    return p;
}

Pose mogbulHurt() {
    Pose p;
    p.head = {-6, -83};
    p.neck = {-8, -75};
    p.pelvis = {-4, -47};
    p.headTilt = -15;
    // The blow knocks the cleaver out of his hand.
    p.hasWeapon = false;
    p.nearElbow = {3, -89};
    p.nearHand = {9, -97};
    p.farElbow = {-15, -66};
    p.farHand = {-17, -78};
    p.nearKnee = {5, -24};
    p.nearFoot = {7, -2};
    p.farKnee = {-11, -22};
    p.farFoot = {-16, -2};
    p.hasShield = false;
    return p;
}

Pose mogbulWeak() {
    Pose p;
    p.head = {13, -44};
    p.neck = {7, -52};
    p.pelvis = {-4, -28};
    p.headTilt = 45;
    p.nearElbow = {10, -34};
    p.nearHand = {14, -16};
    p.weaponAngle = 12;
    p.weaponLength = 11;
    p.farElbow = {-2, -36};
    p.farHand = {3, -20};
    p.nearKnee = {10, -10};
    p.nearFoot = {-8, -3};
    p.farKnee = {1, -5};
    p.farFoot = {-18, -3};
    p.hasShield = false;
    return p;
}

constexpr double kHeroX = 175;
constexpr double kMogbulX = 473;

Image renderStage() {
    Image img(kStageW, kStageH);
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
            valueNoise(x / 2.0, y / 7.0, 31) * 0.5 + fbm(x / 90.0, y / 90.0, 33, 3);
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
    cairo_move_to(cr, 0, kStageH);
    for (int x = 0; x <= kStageW; x += 24) {
        const double h = 505 + 30 * std::sin(x / 90.0) + rng.range(-10, 10);
        cairo_line_to(cr, x, h);
    }
    cairo_line_to(cr, kStageW, kStageH);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.28, 0.11, 0.05, 0.55);
    cairo_fill(cr);

    // A nearer line of pine woods, darker than the hills.
    cairo_move_to(cr, 0, kStageH);
    cairo_line_to(cr, 0, 590);
    for (double x = 0; x <= kStageW; x += rng.range(9, 16)) {
        const double base = 596 + 10 * std::sin(x / 70.0);
        const double h = rng.range(18, 40);
        cairo_line_to(cr, x, base);
        cairo_line_to(cr, x + 5, base - h);
        cairo_line_to(cr, x + 10, base);
    }
    cairo_line_to(cr, kStageW, kStageH);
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
        cairo_arc(cr, w[0] + 3, w[1] + 3, 3, kPi, 2 * kPi);
        cairo_line_to(cr, w[0] + 6, w[1] + 10);
        cairo_close_path(cr);
        cairo_fill(cr);
    }

    setSource(cr, rgb(8, 5, 4));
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
    branch(branch, 22, kGround + 5, -kPi / 2 + 0.05, 200, 18, 5);

    // The ground the fighters stand on, with tufts of grass.
    cairo_move_to(cr, 0, kStageH);
    cairo_line_to(cr, 0, kGround + 2);
    for (int x = 0; x <= kStageW; x += 6) {
        cairo_line_to(cr, x + 3, kGround - rng.range(3, 12));
        cairo_line_to(cr, x + 6, kGround + 1 + rng.range(-1, 2));
    }
    cairo_line_to(cr, kStageW, kStageH);
    cairo_close_path(cr);
    cairo_fill(cr);

    // Stones in the grass.
    for (const auto& st :
         {std::array<double, 3>{250, kGround + 2, 9}, std::array<double, 3>{330, kGround + 4, 6},
          std::array<double, 3>{610, kGround + 3, 11}, std::array<double, 3>{95, kGround + 4, 7}}) {
        cairo_save(cr);
        cairo_translate(cr, st[0], st[1]);
        cairo_scale(cr, st[2] * 1.6, st[2]);
        cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
        cairo_restore(cr);
        cairo_fill(cr);
    }

    // Black crag in the lower right, under the action labels.
    cairo_move_to(cr, 696, kStageH);
    cairo_line_to(cr, 692, 560);
    cairo_line_to(cr, 700, 510);
    cairo_line_to(cr, 708, 466);
    cairo_line_to(cr, 730, 446);
    cairo_line_to(cr, 748, 440);
    cairo_line_to(cr, 770, 452);
    cairo_line_to(cr, 800, 420);
    cairo_line_to(cr, 830, 436);
    cairo_line_to(cr, kStageW, 400);
    cairo_line_to(cr, kStageW, kStageH);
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
        cairo_arc(cr, x, y, r * 3, 0, 2 * kPi);
        cairo_fill(cr);
    }
    return img;
}

// Glowing streak that shows the path of a blow.
void swingArc(Image& img, Pt from, Pt ctrl, Pt to) {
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
        const double a = i * kPi / 8;
        const double r = (i % 2 == 0) ? size * rng.range(0.8, 1.1) : size * 0.35;
        cairo_line_to(cr, at.x + std::cos(a) * r, at.y + std::sin(a) * r);
    }
    cairo_close_path(cr);
    setSource(cr, colour, 0.9);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    setSource(cr, rgb(255, 250, 220));
    cairo_stroke(cr);
    cairo_arc(cr, at.x, at.y, size * 0.22, 0, 2 * kPi);
    setSource(cr, rgb(255, 252, 235));
    cairo_fill(cr);
}

// The mogbul's eye glows red through his silhouette.
void mogbulEye(Image& img, const Pose& p, const Placement& at, double strength = 1.0) {
    const double r = 8.2; // head radius of the mogbul build, in figure units
    const double a = p.headTilt * kPi / 180.0;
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
    cairo_arc(cr, eye.x, eye.y, 9, 0, 2 * kPi);
    cairo_fill(cr);
}

// A figure cut by the edge of its picture would show a hard straight line on screen, so each
// pose must keep clear of its picture's borders (the ground line excepted).
void checkInside(const char* name, Kind kind, const Pose& pose, const Placement& at, int x, int y,
                 int w, int h) {
    const Mask m =
        figureMask(kStageW, kStageH, [&](cairo_t* cr) { drawFigure(cr, kind, pose, at); });
    const int margin = 6;
    for (int py = 0; py < static_cast<int>(kGround) - 4; ++py) {
        for (int px = 0; px < kStageW; ++px) {
            const bool inside =
                px >= x + margin && px < x + w - margin && py >= y + margin && py < y + h - margin;
            if (!inside && m.at(px, py) > 0.02f) {
                throw std::runtime_error(std::string(name) + ": figure leaves its picture at " +
                                         std::to_string(px) + "," + std::to_string(py));
            }
        }
    }
}

Image withFigure(const Image& stage, Kind kind, const Pose& pose, const Placement& at) {
    Image img = stage.copy();
    shadowFigure(
        img, [&](cairo_t* cr) { drawFigure(cr, kind, pose, at); },
        kind == Kind::Hero ? kHeroLight : kMogbulLight);
    return img;
}

// The dark orb of "Boží hněv", with crackling light around it.
void wrathOrb(Image& img, double cx, double cy, double r) {
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    PatternPtr halo(cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r * 1.7));
    cairo_pattern_add_color_stop_rgba(halo.get(), 0, 0.85, 0.8, 1.0, 0.8);
    cairo_pattern_add_color_stop_rgba(halo.get(), 1, 0.5, 0.4, 1.0, 0.0);
    cairo_set_source(cr, halo.get());
    cairo_arc(cr, cx, cy, r * 1.7, 0, 2 * kPi);
    cairo_fill(cr);
    PatternPtr core(cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r));
    cairo_pattern_add_color_stop_rgb(core.get(), 0, 0.35, 0.25, 0.5);
    cairo_pattern_add_color_stop_rgb(core.get(), 0.7, 0.08, 0.04, 0.14);
    cairo_pattern_add_color_stop_rgb(core.get(), 1, 0.02, 0.0, 0.04);
    cairo_set_source(cr, core.get());
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    Rng rng(451);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 7; ++i) {
        double a = i * 2 * kPi / 7 + rng.range(-0.3, 0.3);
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

void makeFight(Job& job) {
    checkInside("hero at rest", Kind::Hero, heroIdle(), heroAt(kHeroX), 70, 297, 230, 374);
    checkInside("mogbul at rest", Kind::Mogbul, mogbulIdle(), mogbulAt(kMogbulX), 365, 300, 178,
                373);
    checkInside("rytirsek", Kind::Hero, heroSlash(), heroAt(130), 70, 273, 270, 400);
    checkInside("rytirkop", Kind::Hero, heroKick(), heroAt(kHeroX), 48, 297, 287, 374);
    checkInside("rytirau", Kind::Hero, heroHurt(), heroAt(180), 53, 290, 219, 385);
    checkInside("mogbulsek", Kind::Mogbul, mogbulSlash(), mogbulAt(468), 300, 300, 246, 377);
    checkInside("mogbulkop", Kind::Mogbul, mogbulKick(), mogbulAt(464), 336, 296, 207, 382);
    checkInside("mogbulau", Kind::Mogbul, mogbulHurt(), mogbulAt(464), 390, 297, 165, 377);
    checkInside("mogbuloslabeni", Kind::Mogbul, mogbulWeak(), mogbulAt(478), 365, 297, 194, 377);
    const Image stage = renderStage();

    Image scene = stage.copy();
    shadowFigure(
        scene, [&](cairo_t* cr) { drawFigure(cr, Kind::Hero, heroIdle(), heroAt(kHeroX)); },
        kHeroLight);
    shadowFigure(
        scene, [&](cairo_t* cr) { drawFigure(cr, Kind::Mogbul, mogbulIdle(), mogbulAt(kMogbulX)); },
        kMogbulLight);
    mogbulEye(scene, mogbulIdle(), mogbulAt(kMogbulX));
    job.out.jpeg("boj/background.jpg", scene, Jpeg::Baseline);

    {
        const Placement at = heroAt(130);
        Image img = stage.copy();
        swingArc(img, place(at, {-2, -106}), place(at, {50, -104}), place(at, {60, -46}));
        shadowFigure(
            img, [&](cairo_t* cr) { drawFigure(cr, Kind::Hero, heroSlash(), at); }, kHeroLight);
        job.out.jpeg("boj/rytirsek.jpg", img.crop(70, 273, 316, 400), Jpeg::Baseline);
    }
    {
        const Image img = withFigure(stage, Kind::Hero, heroKick(), heroAt(kHeroX));
        job.out.jpeg("boj/rytirkop.jpg", img.crop(48, 297, 287, 374), Jpeg::Progressive);
    }
    {
        const Placement at = heroAt(180);
        Image img = withFigure(stage, Kind::Hero, heroHurt(), at);
        impact(img, place(at, {6, -66}), 26, rgb(220, 40, 30));
        job.out.jpeg("boj/rytirau.jpg", img.crop(53, 290, 247, 385), Jpeg::Progressive);
    }
    {
        const Placement at = mogbulAt(468);
        Image img = stage.copy();
        swingArc(img, place(at, {8, -106}), place(at, {46, -98}), place(at, {50, -36}));
        shadowFigure(
            img, [&](cairo_t* cr) { drawFigure(cr, Kind::Mogbul, mogbulSlash(), at); },
            kMogbulLight);
        mogbulEye(img, mogbulSlash(), at);
        job.out.jpeg("boj/mogbulsek.jpg", img.crop(272, 300, 274, 377), Jpeg::Progressive);
    }
    {
        Image img = withFigure(stage, Kind::Mogbul, mogbulKick(), mogbulAt(464));
        mogbulEye(img, mogbulKick(), mogbulAt(464));
        job.out.jpeg("boj/mogbulkop.jpg", img.crop(336, 296, 207, 382), Jpeg::Progressive);
    }
    {
        const Placement at = mogbulAt(464);
        Image img = withFigure(stage, Kind::Mogbul, mogbulHurt(), at);
        impact(img, place(at, {12, -64}), 26, rgb(230, 60, 30));
        job.out.jpeg("boj/mogbulau.jpg", img.crop(340, 297, 215, 377), Jpeg::Progressive);
    }
    {
        // Weakened: the mogbul sinks to his knees while his strength rises out of him as a
        // pale shade of his standing self. The shade is opaque in the GIF and hides the
        // mogbul of the background; around it the fight background shows through.
        const Placement at = mogbulAt(kMogbulX);
        Mask shadeMask = figureMask(
            kStageW, kStageH, [&](cairo_t* cr) { drawFigure(cr, Kind::Mogbul, mogbulIdle(), at); });
        shadeMask.dilate(3);
        Mask soft = shadeMask;
        soft.blur(4, 2);
        Image img = stage.copy();
        shade(img, [&](int x, int y, Rgb old) {
            const double m = shadeMask.at(x, y);
            if (m <= 0) {
                return old;
            }
            const double swirl = 0.5 + 0.5 * fbm(x / 18.0, y / 30.0 - x / 60.0, 808, 3);
            const double edge = soft.at(x, y);
            const Rgb mist = mix(rgb(150, 110, 200), rgb(90, 200, 150), swirl);
            return mix(old, mist, m * (0.35 + 0.35 * swirl) * (0.6 + 0.4 * edge));
        });
        const Placement kneel = mogbulAt(478);
        shadowFigure(
            img, [&](cairo_t* cr) { drawFigure(cr, Kind::Mogbul, mogbulWeak(), kneel); },
            kMogbulLight);
        const Mask body = figureMask(kStageW, kStageH, [&](cairo_t* cr) {
            drawFigure(cr, Kind::Mogbul, mogbulWeak(), kneel);
        });
        const Image pic = img.crop(365, 297, 194, 377);
        Mask keep(194, 377);
        for (int y = 0; y < 377; ++y) {
            for (int x = 0; x < 194; ++x) {
                keep.ref(x, y) =
                    std::max(shadeMask.at(x + 365, y + 297), body.at(x + 365, y + 297));
            }
        }
        job.out.gif("boj/mogbuloslabeni.gif", pic, keep);
    }
    {
        Image img = stage.copy();
        wrathOrb(img, 411 + 53, 213 + 46, 26);
        job.out.jpeg("boj/pichnev.jpg", img.crop(411, 213, 107, 91), Jpeg::Baseline);
    }
}

} // namespace assetgen
