// SPDX-License-Identifier: GPL-3.0-or-later
// The battle screen: a shadow-theatre stage lit from behind, the hero and the mogbul at rest
// in the background picture, and every pose cut from the same stage so that a pose picture
// replaces the figure under it without a seam.
#include "art.h"
#include "figures.h"
#include "frames.h"
#include "layout.h"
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

// The blows meet at one spot: the hero's kick and slash land on the mogbul's belly there, and
// the mogbul's hurt picture carries the burst at the same spot.
constexpr Pt kHeroHit{365, 490};
// Where the mogbul's kick and cleaver land on the hero, in the hero's hurt picture.
constexpr Pt kMogbulHit{284, 500};

// Lunging forward, the blade stopped on the mogbul's belly.
Pose heroSlash() {
    Pose p;
    p.head = {14, -88};
    p.neck = {9, -79};
    p.pelvis = {1, -48};
    p.headTilt = 10;
    p.nearElbow = {17, -69};
    p.nearHand = {23, -60};
    p.weaponAngle = 14;
    p.weaponLength = 31;
    p.farElbow = {0, -66};
    p.farHand = {-9, -60};
    p.shieldTilt = 20;
    p.nearKnee = {20, -27};
    p.nearFoot = {28, -2};
    p.farKnee = {-8, -22};
    p.farFoot = {-20, -2};
    p.capeTip = {-24, -50};
    return p;
}

// A push kick at hip height, the body leaning back over the standing leg.
Pose heroKick() {
    Pose p;
    p.head = {-4, -91};
    p.neck = {-1, -82};
    p.pelvis = {6, -52};
    p.headTilt = -6;
    p.nearElbow = {-10, -72};
    p.nearHand = {-16, -81};
    p.weaponAngle = -118;
    p.weaponLength = 30;
    p.farElbow = {10, -72};
    p.farHand = {16, -76};
    p.shieldTilt = -20;
    p.nearKnee = {28, -55};
    p.nearFoot = {50, -53};
    p.farKnee = {4, -27};
    p.farFoot = {0, -2};
    p.capeTip = {-22, -36};
    return p;
}

// Doubled over the blow to the belly, sword arm flung back, shield thrown up.
Pose heroHurt() {
    Pose p;
    p.head = {8, -83};
    p.neck = {3, -75};
    p.pelvis = {-5, -47};
    p.headTilt = 24;
    p.nearElbow = {-10, -66};
    p.nearHand = {-20, -60};
    p.weaponAngle = 150;
    p.weaponLength = 30;
    p.farElbow = {-6, -84};
    p.farHand = {-12, -94};
    p.shieldTilt = 30;
    p.nearKnee = {2, -24};
    p.nearFoot = {4, -2};
    p.farKnee = {-14, -22};
    p.farFoot = {-24, -2};
    p.capeTip = {-30, -44};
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

// Lunging, the cleaver brought down on the hero.
Pose mogbulSlash() {
    Pose p;
    p.head = {18, -84};
    p.neck = {11, -77};
    p.pelvis = {1, -46};
    p.headTilt = 18;
    p.nearElbow = {22, -72};
    p.nearHand = {31, -66};
    p.weaponAngle = 42;
    p.weaponLength = 21;
    p.farElbow = {-4, -66};
    p.farHand = {-13, -58};
    p.nearKnee = {17, -25};
    p.nearFoot = {22, -2};
    p.farKnee = {-10, -22};
    p.farFoot = {-20, -2};
    p.hasShield = false;
    return p;
}

// A stamping kick at the hero's belly, leaning into it.
Pose mogbulKick() {
    Pose p;
    p.head = {12, -86};
    p.neck = {7, -78};
    p.pelvis = {0, -50};
    p.headTilt = 12;
    p.nearElbow = {12, -62};
    p.nearHand = {16, -70};
    p.weaponAngle = -40;
    p.weaponLength = 15;
    p.farElbow = {-4, -64};
    p.farHand = {2, -54};
    p.nearKnee = {22, -53};
    p.nearFoot = {43, -48};
    p.farKnee = {-4, -26};
    p.farFoot = {-6, -2};
    p.hasShield = false;
    return p;
}

// Thrown back by the blow to his belly, the cleaver knocked out of his hand.
Pose mogbulHurt() {
    Pose p;
    p.head = {-12, -82};
    p.neck = {-9, -74};
    p.pelvis = {3, -46};
    p.headTilt = -22;
    p.hasWeapon = false;
    p.nearElbow = {-4, -88};
    p.nearHand = {2, -98};
    p.farElbow = {-20, -66};
    p.farHand = {-28, -74};
    p.nearKnee = {5, -24};
    p.nearFoot = {1, -2};
    p.farKnee = {-9, -22};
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

constexpr double kHeroX = 200;
constexpr double kMogbulX = 473;
constexpr double kHeroSlashX = 172;
constexpr double kHeroKickX = 163;
constexpr double kHeroHurtX = 246;
constexpr double kMogbulSlashX = 440;
constexpr double kMogbulKickX = 494;
constexpr double kMogbulHurtX = 388;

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

// Where a figure may lie: a picture's rectangle, less a margin on each side (left, top,
// right, bottom). The sides a figure reaches across towards the other fighter keep only a
// sliver, so a blow gets as close as the pictures' places allow.
struct Room {
    int x0, y0, x1, y1;
};

Room inside(int x, int y, int w, int h, int left = 6, int right = 6) {
    const int margin = 6;
    return {x + left, y + margin, x + w - right, y + h - margin};
}

// A figure cut by the edge of its picture would show a hard straight line on screen, so each
// pose must keep within its room (the ground line excepted).
void checkInside(const char* name, Kind kind, const Pose& pose, const Placement& at, Room room) {
    const Mask m =
        figureMask(kStageW, kStageH, [&](cairo_t* cr) { drawFigure(cr, kind, pose, at); });
    for (int py = 0; py < static_cast<int>(kGround) - 4; ++py) {
        for (int px = 0; px < kStageW; ++px) {
            const bool in = px >= room.x0 && px < room.x1 && py >= room.y0 && py < room.y1;
            if (!in && m.at(px, py) > 0.02f) {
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
    // Where each figure stands: the two at rest in the background, every pose in its picture.
    const Placement heroRest = heroAt(kHeroX);
    const Placement mogbulRest = mogbulAt(kMogbulX);
    const Placement heroSlashing = heroAt(kHeroSlashX);
    const Placement heroKicking = heroAt(kHeroKickX);
    const Placement heroHurting = heroAt(kHeroHurtX);
    const Placement mogbulSlashing = mogbulAt(kMogbulSlashX);
    const Placement mogbulKicking = mogbulAt(kMogbulKickX);
    const Placement mogbulHurting = mogbulAt(kMogbulHurtX);

    // The resting figures lie under every picture that replaces them.
    checkInside("hero at rest", Kind::Hero, heroIdle(), heroRest, inside(70, 297, 230, 374));
    checkInside("mogbul at rest", Kind::Mogbul, mogbulIdle(), mogbulRest,
                inside(365, 300, 178, 373));
    // rytirsek lies under mogbulau from x 340 on: the blade's point runs under its edge, into the
    // burst drawn there.
    checkInside("rytirsek", Kind::Hero, heroSlash(), heroSlashing, inside(70, 273, 275, 400, 6, 0));
    checkInside("rytirkop", Kind::Hero, heroKick(), heroKicking, inside(48, 297, 287, 374, 6, 2));
    checkInside("rytirau", Kind::Hero, heroHurt(), heroHurting, inside(53, 290, 247, 385, 6, 4));
    checkInside("mogbulsek", Kind::Mogbul, mogbulSlash(), mogbulSlashing,
                inside(272, 300, 274, 377, 2, 6));
    checkInside("mogbulkop", Kind::Mogbul, mogbulKick(), mogbulKicking,
                inside(336, 296, 207, 382, 2, 6));
    checkInside("mogbulau", Kind::Mogbul, mogbulHurt(), mogbulHurting,
                inside(340, 297, 215, 377, 4, 6));
    checkInside("mogbuloslabeni", Kind::Mogbul, mogbulWeak(), mogbulAt(kMogbulX + 5),
                inside(365, 297, 194, 377));
    const Image stage = renderStage();

    Image scene = stage.copy();
    shadowFigure(
        scene, [&](cairo_t* cr) { drawFigure(cr, Kind::Hero, heroIdle(), heroRest); }, kHeroLight);
    shadowFigure(
        scene, [&](cairo_t* cr) { drawFigure(cr, Kind::Mogbul, mogbulIdle(), mogbulRest); },
        kMogbulLight);
    mogbulEye(scene, mogbulIdle(), mogbulRest);
    // A gilt frame just inside the screen's own black edge lines, so the fight reads as a window
    // laid over the map. It stays clear of every pose picture, which are cut from the bare stage.
    FrameLayer frames(kStageW, kStageH, textAreas("boj/background.jpg", job.fonts));
    frames.ringInside({2, 3, 847, 681}, 6, FrameStyle::Gilt, 4);
    frames.finish(scene, "boj/background.jpg", job.out);
    job.out.jpeg("boj/background.jpg", scene, Jpeg::Baseline);

    {
        // The blade sweeps down from over the hero's head to the mogbul's belly.
        Image img = stage.copy();
        const Pose pose = heroSlash();
        const Pt hand = place(heroSlashing, pose.nearHand);
        const double a = pose.weaponAngle * kPi / 180.0;
        const Pt tip{hand.x + std::cos(a) * pose.weaponLength * heroSlashing.scale,
                     hand.y + std::sin(a) * pose.weaponLength * heroSlashing.scale};
        swingArc(img, place(heroSlashing, {4, -118}), place(heroSlashing, {52, -112}), tip);
        shadowFigure(
            img, [&](cairo_t* cr) { drawFigure(cr, Kind::Hero, pose, heroSlashing); }, kHeroLight);
        job.out.jpeg("boj/rytirsek.jpg", img.crop(70, 273, 316, 400), Jpeg::Baseline);
    }
    {
        const Image img = withFigure(stage, Kind::Hero, heroKick(), heroKicking);
        job.out.jpeg("boj/rytirkop.jpg", img.crop(48, 297, 287, 374), Jpeg::Progressive);
    }
    // The hero's hurt picture and the mogbul's slash are cut from one scene: the slash lies over
    // the hurt picture's right edge, and its cleaver lands on the hero there.
    Image heroStruck = withFigure(stage, Kind::Hero, heroHurt(), heroHurting);
    impact(heroStruck, kMogbulHit, 14, rgb(220, 40, 30));
    job.out.jpeg("boj/rytirau.jpg", heroStruck.crop(53, 290, 247, 385), Jpeg::Progressive);
    {
        Image img = heroStruck.copy();
        const Pose pose = mogbulSlash();
        const Pt hand = place(mogbulSlashing, pose.nearHand);
        swingArc(img, place(mogbulSlashing, {14, -112}), place(mogbulSlashing, {48, -104}),
                 {hand.x - 40, hand.y + 30});
        shadowFigure(
            img, [&](cairo_t* cr) { drawFigure(cr, Kind::Mogbul, pose, mogbulSlashing); },
            kMogbulLight);
        mogbulEye(img, pose, mogbulSlashing);
        job.out.jpeg("boj/mogbulsek.jpg", img.crop(272, 300, 274, 377), Jpeg::Progressive);
    }
    {
        Image img = withFigure(stage, Kind::Mogbul, mogbulKick(), mogbulKicking);
        mogbulEye(img, mogbulKick(), mogbulKicking);
        job.out.jpeg("boj/mogbulkop.jpg", img.crop(336, 296, 207, 382), Jpeg::Progressive);
    }
    {
        Image img = withFigure(stage, Kind::Mogbul, mogbulHurt(), mogbulHurting);
        impact(img, kHeroHit, 22, rgb(230, 60, 30));
        job.out.jpeg("boj/mogbulau.jpg", img.crop(340, 297, 215, 377), Jpeg::Progressive);
    }
    {
        // Weakened: the mogbul sinks to his knees while his strength rises out of him as a
        // pale shade of his standing self. The shade is opaque in the GIF and hides the
        // mogbul of the background; around it the fight background shows through.
        Mask shadeMask = figureMask(kStageW, kStageH, [&](cairo_t* cr) {
            drawFigure(cr, Kind::Mogbul, mogbulIdle(), mogbulRest);
        });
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
        const Placement kneel = mogbulAt(kMogbulX + 5);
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
