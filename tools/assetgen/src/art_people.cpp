// SPDX-License-Identifier: GPL-3.0-or-later
// The three class portraits of character creation: full-length silhouettes against a lit
// paper screen, framed like the rest of the game.
#include "art.h"
#include "figures.h"
#include "paint.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {

// Paints three portraits of the same size by stacking a lit backdrop, a translucent distant scene,
// a figure in silhouette and, for two of them, a small light on top. makePeople passes an index to
// classPortrait, which uses it to pick the lamp colour, the scene and the figure function, so
// those three choices must stay in step. The figures start from one shared pose and change the
// joints they need. Poses and costumes use figure units, with the ground at y 0 and negative y
// upwards, and the Placement turns them into pixels.
constexpr double kPi = std::numbers::pi;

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

// A far scene behind each figure, as a paler cut-out: the warrior's castle, the wizard's tower
// under the moon, the stranger's empty road.
void farScene(Image& img, int which) {
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    cairo_save(cr);
    // The clip leaves a 14 pixel margin on each side of the 354 x 554 portrait. The shapes below
    // may run past it, as the ground does from x 0 to 354, without touching the frame.
    cairo_rectangle(cr, 14, 14, 326, 526);
    cairo_clip(cr);
    // This translucent brown stays current for the ground and for the castle or tower. Where a
    // building overlaps the ground the two layers add up and look darker.
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.06, 0.35);
    cairo_move_to(cr, 0, 540);
    cairo_curve_to(cr, 100, 470, 250, 500, 354, 460);
    cairo_line_to(cr, 354, 540);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (which == 0) {
        cairo_move_to(cr, 230, 480);
        // The first point spells out its type, and the compiler takes the type of the bare pairs
        // after it from there.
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
        // Perspective comes from the narrowing: the road is 180 pixels wide at the lower edge and
        // 6 at its far end.
        cairo_move_to(cr, 120, 540);
        cairo_curve_to(cr, 200, 500, 230, 470, 250, 455);
        cairo_line_to(cr, 256, 455);
        cairo_curve_to(cr, 250, 480, 260, 510, 300, 540);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.95, 0.9, 0.75, 0.3);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0.2, 0.1, 0.06, 0.4);
        cairo_set_line_width(cr, 3);
        // Trunk and branch are two pieces of one path inked by a single stroke, so the translucent
        // colour does not double where they meet.
        cairo_move_to(cr, 300, 470);
        cairo_line_to(cr, 302, 400);
        cairo_line_to(cr, 290, 380);
        cairo_move_to(cr, 302, 410);
        cairo_line_to(cr, 318, 392);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The warrior: armour, great sword raised, shield on the arm.
void warrior(Image& img, const Placement& at, const Light& light) {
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
}

// The wizard: robe, pointed hat, staff with a glowing stone.
void wizard(Image& img, const Placement& at, const Light& light) {
    Pose p = standing();
    p.nearElbow = {8, -66};
    p.nearHand = {16, -62};
    p.farElbow = {-2, -66};
    p.farHand = {6, -58};
    shadowFigure(
        img,
        [&](cairo_t* cr) {
            // The costume goes over the plain body in the same callback. Its shapes set no colour
            // of their own and use the source current at that point, so body and clothes read as
            // one shadow.
            drawFigure(cr, Kind::Person, p, at);
            cairo_save(cr);
            // Ground point first, then scale, so the coordinates below are in the same units as
            // the pose. Line widths are scaled too: the 1.6 of the staff becomes about 7 pixels at
            // scale 4.3.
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
            // The cuff from (18, -66) to (14, -56) crosses the near hand at (16, -62), so moving
            // that hand means moving the sleeve as well.
            cairo_line_to(cr, 18, -66);
            cairo_line_to(cr, 14, -56);
            cairo_line_to(cr, 2, -64);
            cairo_close_path(cr);
            cairo_fill(cr);
            // Pointed hat, its tip bent back short of the arch (with its glow, inside the
            // window).
            cairo_move_to(cr, -11, -94);
            cairo_line_to(cr, 14, -96);
            cairo_line_to(cr, 12, -93);
            cairo_line_to(cr, 5, -96);
            cairo_curve_to(cr, 2, -106, -3, -111, -9, -113);
            cairo_curve_to(cr, -5, -106, -5, -100, -5, -95);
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
            // The slant is chosen to pass through the hand: at height -62 the staff is at x 16.2,
            // against 16 for the hand.
            cairo_move_to(cr, 18, 0);
            cairo_line_to(cr, 15, -104);
            cairo_stroke(cr);
            cairo_restore(cr);
        },
        light);
    // The stone on the staff glows on its own.
    auto cr = img.draw();
    // Three units above the top of the staff at (15, -104); the two must move together.
    const Pt stone = place(at, {15, -107});
    PatternPtr glow(cairo_pattern_create_radial(stone.x, stone.y, 2, stone.x, stone.y, 40));
    cairo_pattern_add_color_stop_rgba(glow.get(), 0, 0.85, 0.9, 1.0, 1.0);
    cairo_pattern_add_color_stop_rgba(glow.get(), 0.25, 0.5, 0.6, 1.0, 0.7);
    cairo_pattern_add_color_stop_rgba(glow.get(), 1, 0.3, 0.3, 1.0, 0.0);
    cairo_set_source(cr.get(), glow.get());
    // The radius equals the outer radius of the gradient, where the alpha has reached 0, so the
    // disc shows no rim. With the stone near y 70, the glow ends around y 30, below the top of the
    // window at 14.
    cairo_arc(cr.get(), stone.x, stone.y, 40, 0, 2 * kPi);
    cairo_fill(cr.get());
}

// The mysterious stranger: hooded cloak, a dagger held low, eyes catching the light.
void stranger(Image& img, const Placement& at, const Light& light) {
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
            // The hem zigzags between heights -9 and -2, staying above the ground line at 0.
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
    // The glint is centred in figure units but its radius of 9 is in pixels, so a change of scale
    // moves it without resizing it.
    const Pt eye = place(at, {5.5, -92});
    PatternPtr glint(cairo_pattern_create_radial(eye.x, eye.y, 0.5, eye.x, eye.y, 9));
    cairo_pattern_add_color_stop_rgba(glint.get(), 0, 1.0, 0.95, 0.6, 1.0);
    cairo_pattern_add_color_stop_rgba(glint.get(), 1, 1.0, 0.7, 0.2, 0.0);
    cairo_set_source(cr.get(), glint.get());
    cairo_arc(cr.get(), eye.x, eye.y, 9, 0, 2 * kPi);
    cairo_fill(cr.get());
}

// which must be 0, 1 or 2, since it indexes lamps without a check. It also shifts the backdrop's
// seed, giving 900, 901 and 902.
Image classPortrait(int which) {
    const Rgb lamps[] = {rgb(226, 140, 60), rgb(120, 110, 200), rgb(110, 150, 110)};
    Image img = framedBackdrop(354, 554, lamps[which], 900 + static_cast<std::uint32_t>(which));
    // The ground line at 530 lies 10 pixels above the lower edge of the window that farScene clips
    // to.
    const Placement at{170, 530, 4.3, false};
    Light light{1.0, -0.3};
    light.rimWidth = 4;
    // The scene has to be in place before the figure, which is then drawn in front of it.
    farScene(img, which);
    // The names turn into function pointers here, so the three functions must keep the same
    // signature. An index other than 0 or 1 selects the stranger.
    const auto figure = which == 0 ? warrior : which == 1 ? wizard : stranger;
    figure(img, at, light);
    return img;
}

} // namespace

// The index decides the drawing and the file name is set separately beside it. The stranger, index
// 2, goes out as picobchodnik.jpg.
void makePeople(Job& job) {
    makeSpeakers(job);
    job.out.jpeg("Menu/picvalecnik.jpg", classPortrait(0), Jpeg::Baseline);
    job.out.jpeg("Menu/pickouzelnik.jpg", classPortrait(1), Jpeg::Baseline);
    job.out.jpeg("Menu/picobchodnik.jpg", classPortrait(2), Jpeg::Baseline);
}

} // namespace assetgen
