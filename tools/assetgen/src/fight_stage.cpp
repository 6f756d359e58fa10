// SPDX-License-Identifier: GPL-3.0-or-later
// The battle's stage: a paper screen lit from behind, and the land cut out in front of it.
#include "fight.h"

#include <array>
#include <cmath>
#include <numbers>

namespace assetgen::fight {

namespace {

constexpr double kPi = std::numbers::pi;

// Paper screen lit from behind: hot in the middle, night at the top.
void paperScreen(Image& img) {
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
}

// Far hills, a second layer of thinner shadow.
void farHills(cairo_t* cr, Rng& rng) {
    cairo_move_to(cr, 0, kStageH);
    for (int x = 0; x <= kStageW; x += 24) {
        const double h = 505 + 30 * std::sin(x / 90.0) + rng.range(-10, 10);
        cairo_line_to(cr, x, h);
    }
    cairo_line_to(cr, kStageW, kStageH);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.28, 0.11, 0.05, 0.55);
    cairo_fill(cr);
}

// A nearer line of pine woods, darker than the hills.
void pineWoods(cairo_t* cr, Rng& rng) {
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
}

// A ruined castle on the hills, as a cut-out with its windows pierced.
void ruinedCastle(cairo_t* cr) {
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
}

// A dead tree on the left edge, clear of the hero's pictures.
void deadTree(cairo_t* cr, Rng& rng) {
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
}

// The ground the fighters stand on, with tufts of grass.
void ground(cairo_t* cr, Rng& rng) {
    cairo_move_to(cr, 0, kStageH);
    cairo_line_to(cr, 0, kGround + 2);
    for (int x = 0; x <= kStageW; x += 6) {
        cairo_line_to(cr, x + 3, kGround - rng.range(3, 12));
        cairo_line_to(cr, x + 6, kGround + 1 + rng.range(-1, 2));
    }
    cairo_line_to(cr, kStageW, kStageH);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Stones in the grass.
void stones(cairo_t* cr) {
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
}

// Black crag in the lower right, under the action labels.
void crag(cairo_t* cr) {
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
}

// Embers drifting up from the fire behind the screen, kept off the label strips.
void embers(cairo_t* cr, Rng& rng) {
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
}

} // namespace

Image renderStage() {
    Image img(kStageW, kStageH);
    paperScreen(img);
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    Rng rng(99);
    farHills(cr, rng);
    pineWoods(cr, rng);
    ruinedCastle(cr);
    // The foreground is cut in black.
    setSource(cr, rgb(8, 5, 4));
    deadTree(cr, rng);
    ground(cr, rng);
    stones(cr);
    crag(cr);
    embers(cr, rng);
    return img;
}

} // namespace assetgen::fight
