// SPDX-License-Identifier: GPL-3.0-or-later
#include "journey.h"

#include "figures.h"
#include "paint.h"

#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// Paints one 1024 by 768 frame back to front: sky and plain pixel by pixel, then sun, hills,
// track, grass, shadow and at last the hero, so the order of the steps decides what covers what.
// The parameter t moves the sun, shortens the shadow and blends the colours, while the shapes of
// hills, track and grass and the hero's pose do not depend on it, so a row of frames shows one
// scene under changing light.
constexpr double kPi = std::numbers::pi;

} // namespace

Image journeyFrame(double t) {
    Image img(1024, 768);
    const double horizon = 560;
    const Rgb top = mix(rgb(40, 30, 70), rgb(70, 130, 200), t);
    const Rgb low = mix(rgb(250, 140, 70), rgb(190, 220, 240), t);
    const double sunX = 300 + 300 * t;
    // The sine makes the climb quick at first and slow near noon: the centre stands 70 pixels
    // above the horizon at t 0, about 353 at t 0.5 and 470 at t 1.
    const double sunY = horizon - 70 - 400 * std::sin(t * kPi / 2);
    shade(img, [&](int x, int y, Rgb) {
        if (y >= horizon) {
            // The plain, lit more as the sun climbs.
            const double k = (y - horizon) / (768 - horizon);
            Rgb grass = mix(mix(rgb(70, 60, 30), rgb(110, 130, 50), t), rgb(40, 36, 18), k * 0.6);
            return scale(grass, 1.0 + 0.06 * fbm(x / 12.0, y / 4.0, 601, 3));
        }
        // The power holds the upper colour further down: halfway to the horizon only about a third
        // of the low colour is mixed in.
        Rgb c = mix(top, low, std::pow(y / horizon, 1.6));
        const double d = std::hypot(x - sunX, y - sunY);
        c = mix(c, mix(rgb(255, 200, 120), rgb(255, 250, 220), t), std::exp(-d / 140.0) * 0.8);
        return c;
    });
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    // Sun disc, never below the line of the plain.
    cairo_save(cr);
    // This clip has to be undone before the later steps, since track, grass and shadow lie below
    // the horizon.
    cairo_rectangle(cr, 0, 0, 1024, horizon);
    cairo_clip(cr);
    cairo_arc(cr, sunX, sunY, 44, 0, 2 * kPi);
    setSource(cr, mix(rgb(255, 170, 90), rgb(255, 252, 230), t));
    cairo_fill(cr);
    cairo_restore(cr);
    // Distant hills, paler with the day.
    Rng rng(602);
    // The ridge stays 10 to 84 pixels above the horizon. Near x 300 it reaches about the centre of
    // the dawn sun, so filling it after the disc makes the sun look half risen.
    cairo_move_to(cr, 0, horizon);
    for (int x = 0; x <= 1024; x += 32) {
        cairo_line_to(cr, x, horizon - 40 - 30 * std::sin(x / 150.0) - rng.range(0, 14));
    }
    cairo_line_to(cr, 1024, horizon);
    cairo_close_path(cr);
    setSource(cr, mix(rgb(60, 40, 60), rgb(110, 140, 150), t), 0.9);
    cairo_fill(cr);
    // A worn track across the plain and tufts of grass in the foreground.
    cairo_move_to(cr, 1024, 768);
    cairo_curve_to(cr, 700, 700, 560, 600, 470, horizon);
    cairo_line_to(cr, 490, horizon);
    cairo_curve_to(cr, 620, 600, 860, 690, 1024, 720);
    cairo_close_path(cr);
    setSource(cr, mix(rgb(90, 70, 40), rgb(160, 140, 90), t), 0.55);
    cairo_fill(cr);
    Rng tufts(603);
    setSource(cr, mix(rgb(30, 26, 12), rgb(50, 70, 20), t));
    for (int i = 0; i < 40; ++i) {
        const double x = tufts.range(0, 1024);
        const double y = tufts.range(horizon + 30, 768);
        // Tufts grow towards the viewer: about 8 pixels high at y 590, over 22 at the bottom edge.
        const double h = 6 + (y - horizon) * 0.08;
        for (int b = -2; b <= 2; ++b) {
            cairo_move_to(cr, x + b * 2.0, y);
            cairo_line_to(cr, x + b * h * 0.35, y - h * (1 - std::abs(b) * 0.2));
            cairo_line_to(cr, x + b * 2.0 + 1.2, y);
        }
        cairo_fill(cr);
    }
    // The hero on the plain and his shadow, long at dawn, short at noon.
    const double footX = 330;
    const double footY = 668;
    // 580 pixels at t 0, 60 at t 1.
    const double shadowLen = 520 * (1 - t) + 60;
    cairo_save(cr);
    cairo_move_to(cr, footX - 16, footY);
    cairo_line_to(cr, footX + shadowLen, footY + 14 + 10 * (1 - t));
    cairo_curve_to(cr, footX + shadowLen + 12, footY + 18 + 10 * (1 - t), footX + shadowLen + 12,
                   footY + 24 + 10 * (1 - t), footX + shadowLen, footY + 26 + 10 * (1 - t));
    cairo_line_to(cr, footX + 16, footY + 6);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.05, 0.04, 0.02, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    Pose walk;
    walk.head = {2, -91};
    walk.neck = {1, -82};
    walk.pelvis = {0, -50};
    walk.nearElbow = {-6, -64};
    walk.nearHand = {-8, -52};
    walk.weaponAngle = 100;
    walk.weaponLength = 30;
    walk.farElbow = {8, -65};
    walk.farHand = {12, -55};
    walk.nearKnee = {6, -26};
    walk.nearFoot = {12, -2};
    walk.farKnee = {-5, -25};
    walk.farFoot = {-12, -2};
    walk.hasShield = true;
    walk.capeTip = {-20, -20};
    Light light{-1.0, -0.6 + t * 0.5};
    light.rim = mix(rgb(255, 170, 90), rgb(255, 240, 200), t);
    light.glowAlpha = 0.15;
    shadowFigure(
        img,
        [&](cairo_t* c) {
            drawFigure(c, Kind::Hero, walk, {footX, footY, 2.4, true});
        },
        light);
    return img;
}

} // namespace assetgen
