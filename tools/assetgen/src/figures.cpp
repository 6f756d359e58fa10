// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Body proportions in figure units. Names ending in W are full widths that the drawing code halves
// or scales into radii, while headR and handR are radii already.
struct Build {
    double headR;
    double neckW;
    double chestW;
    double waistW;
    double upperArmW, forearmW, handR;
    double thighW, shinW;
    double footLen;
};

// The values are positional and must follow the field order of Build. Kind::Person is drawn with
// the hero's build as well, so a change here alters both.
constexpr Build kHeroBuild{6.8, 5.5, 18, 13, 6.6, 5.4, 2.8, 9.2, 6.6, 9};
constexpr Build kMogbulBuild{8.2, 9, 24, 19, 9.5, 8.5, 4.2, 11.5, 9.5, 11};

// A limb: two circles joined by their outer tangents, as one outline.
void capsule(cairo_t* cr, Pt a, double ra, Pt b, double rb) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double d = std::hypot(dx, dy);
    cairo_new_sub_path(cr);
    // When one circle lies inside the other there are no outer tangents, and a distance of zero
    // would break the division below. The larger circle then covers both: radii 5 and 2 at
    // distance 2.5 give just the circle of 5.
    if (d <= std::abs(ra - rb) + 1e-6) {
        const bool aBig = ra >= rb;
        cairo_arc(cr, aBig ? a.x : b.x, aBig ? a.y : b.y, std::max(ra, rb), 0, 2 * kPi);
        cairo_close_path(cr);
        cairo_fill(cr);
        return;
    }
    const double ang = std::atan2(dy, dx);
    // Angle between the axis and the radius to each tangent point. Radii 5 and 3 at distance 4
    // give acos(0.5), 60 degrees.
    const double off = std::acos(std::clamp((ra - rb) / d, -1.0, 1.0));
    // The first arc runs round the back of a, the second round the front of b. Cairo joins the end
    // of one arc to the start of the next with a straight line, which is one tangent; closing the
    // path draws the other. With 60 degrees the arcs sweep 240 and 120.
    cairo_arc(cr, a.x, a.y, ra, ang + off, ang + 2 * kPi - off);
    cairo_arc(cr, b.x, b.y, rb, ang - off, ang + off);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// t 0 gives a and t 1 gives b; the body parts below use it to find points along the spine.
Pt lerp(Pt a, Pt b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Because y runs down, positive degrees turn clockwise as seen before mirroring: 0 points forward,
// 90 straight down, -90 straight up.
Pt rotateDir(double deg, double len) {
    const double r = deg * kPi / 180.0;
    return {std::cos(r) * len, std::sin(r) * len};
}

Pt add(Pt a, Pt b) {
    return {a.x + b.x, a.y + b.y};
}

// Joins the points in the order given, closes the outline and fills it at once, which also clears
// the path for the next shape.
void polygon(cairo_t* cr, std::initializer_list<Pt> pts) {
    cairo_new_sub_path(cr);
    bool first = true;
    for (const Pt& p : pts) {
        if (first) {
            cairo_move_to(cr, p.x, p.y);
            first = false;
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
    }
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Neck and pelvis must not coincide, as their distance is a divisor here.
void torso(cairo_t* cr, const Pose& p, const Build& b, bool hunch) {
    const double dx = p.pelvis.x - p.neck.x;
    const double dy = p.pelvis.y - p.neck.y;
    const double len = std::hypot(dx, dy);
    const Pt n{-dy / len, dx / len}; // points to the figure's front when facing +x
    // For an upright body with neck (0, -80) and pelvis (0, -50), n is (-1, 0) and front is (1,
    // 0), so adding front moves towards +x and subtracting it moves towards the back.
    const Pt front{-n.x, -n.y};
    const Pt chest = lerp(p.neck, p.pelvis, 0.2);
    const Pt belly = lerp(p.neck, p.pelvis, 0.75);
    // Share of chestW by which the upper back's control point sits behind the spine: 9 units for
    // the hero, 18 for the hunched mogbul. The curve is pulled towards that point without reaching
    // it.
    const double backBulge = hunch ? 0.75 : 0.5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p.neck.x + front.x * b.neckW * 0.6, p.neck.y + front.y * b.neckW * 0.6);
    cairo_curve_to(cr, chest.x + front.x * b.chestW * 0.55, chest.y + front.y * b.chestW * 0.55,
                   belly.x + front.x * b.waistW * 0.55, belly.y + front.y * b.waistW * 0.55,
                   p.pelvis.x + front.x * b.waistW * 0.5, p.pelvis.y + front.y * b.waistW * 0.5);
    cairo_line_to(cr, p.pelvis.x - front.x * b.waistW * 0.5, p.pelvis.y - front.y * b.waistW * 0.5);
    cairo_curve_to(cr, belly.x - front.x * b.waistW * 0.5, belly.y - front.y * b.waistW * 0.5,
                   chest.x - front.x * b.chestW * backBulge,
                   chest.y - front.y * b.chestW * backBulge, p.neck.x - front.x * b.neckW * 0.7,
                   p.neck.y - front.y * b.neckW * 0.7);
    cairo_close_path(cr);
    cairo_fill(cr);
    // A disc rounds off the flat lower edge and covers the tops of the thighs at any leg angle:
    // its radius is 7.15 for the hero, against 4.6 for the thigh.
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.pelvis.x, p.pelvis.y, b.waistW * 0.55, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Both halves taper and share the centre j, so a bent joint shows no gap. The hero's leg goes from
// radius 4.6 at the hip to 3.9 at the knee, then from 3.3 to 2.4 at the ankle.
void limb(cairo_t* cr, Pt a, Pt j, Pt c, double w1, double w2) {
    capsule(cr, a, w1 / 2, j, w1 * 0.42);
    capsule(cr, j, w2 / 2, c, w2 * 0.36);
}

void foot(cairo_t* cr, Pt ankle, Pt knee, double len, double w) {
    // The foot points forward, at right angles to the shin.
    const double sx = ankle.x - knee.x;
    const double sy = ankle.y - knee.y;
    // Knee and ankle must be different points, or the division below has no direction to work
    // with.
    const double sl = std::hypot(sx, sy);
    Pt dir{-sy / sl, sx / sl};
    // Of the two perpendiculars, keep the one towards +x, the way figures face before mirroring. A
    // shin straight down gives (-1, 0), flipped to (1, 0); the hero's kick, with shin (22, 2),
    // gives toes pointing almost straight up.
    if (dir.x < 0) {
        dir = {-dir.x, -dir.y};
    }
    capsule(cr, ankle, w * 0.45, add(ankle, {dir.x * len * 0.85, dir.y * len * 0.85}), w * 0.3);
}

// Length counts from the hand, not the guard. The blade starts 4 units out, so length must be
// greater than that: 36 leaves 32 units of blade, tapering to the tip over its last 12 percent.
void sword(cairo_t* cr, Pt hand, double angle, double length) {
    const Pt dir = rotateDir(angle, 1);
    const Pt nrm{-dir.y, dir.x};
    const Pt guard = add(hand, {dir.x * 3, dir.y * 3});
    const Pt tip = add(hand, {dir.x * length, dir.y * length});
    const Pt base = add(hand, {dir.x * 4, dir.y * 4});
    // Blade.
    polygon(cr, {add(base, {nrm.x * 1.4, nrm.y * 1.4}),
                 add(lerp(base, tip, 0.88), {nrm.x * 1.2, nrm.y * 1.2}), tip,
                 add(lerp(base, tip, 0.88), {-nrm.x * 1.2, -nrm.y * 1.2}),
                 add(base, {-nrm.x * 1.4, -nrm.y * 1.4})});
    // Cross guard and pommel.
    capsule(cr, add(guard, {nrm.x * 6, nrm.y * 6}), 1.2, add(guard, {-nrm.x * 6, -nrm.y * 6}), 1.2);
    capsule(cr, add(hand, {-dir.x * 5, -dir.y * 5}), 1.8, hand, 1.3);
}

// Length is that of the haft; the blade takes its last 55 percent and pokes 2 units past the end.
// The cutting edge lies on the nrm side, which is below when the cleaver points straight ahead.
void cleaver(cairo_t* cr, Pt hand, double angle, double length) {
    const Pt dir = rotateDir(angle, 1);
    const Pt nrm{-dir.y, dir.x};
    const Pt end = add(hand, {dir.x * length, dir.y * length});
    capsule(cr, add(hand, {-dir.x * 5, -dir.y * 5}), 1.9, end, 1.6);
    // A broad, notched blade on the far half of the haft.
    const Pt b0 = lerp(hand, end, 0.45);
    const Pt b1 = end;
    // The edge goes out to w + 2, back to w - 2.5 and out again, 11, 6.5 and 11 units, and that
    // dip is the notch.
    const double w = 9;
    polygon(cr, {b0, add(b0, {nrm.x * w, nrm.y * w}),
                 add(lerp(b0, b1, 0.3), {nrm.x * (w + 2), nrm.y * (w + 2)}),
                 add(lerp(b0, b1, 0.45), {nrm.x * (w - 2.5), nrm.y * (w - 2.5)}),
                 add(lerp(b0, b1, 0.6), {nrm.x * (w + 2), nrm.y * (w + 2)}),
                 add(b1, {nrm.x * (w + 3), nrm.y * (w + 3)}), add(b1, {dir.x * 2, dir.y * 2}),
                 add(b1, {-nrm.x * 2, -nrm.y * 2}), add(b0, {-nrm.x * 2, -nrm.y * 2})});
}

// Drawn around the head's centre, facing +x, with coordinates in multiples of headR so the helmet
// scales with the build. A positive headTilt lowers the face.
void heroHead(cairo_t* cr, const Pose& p, const Build& b) {
    const double r = b.headR;
    const Pt h = p.head;
    cairo_save(cr);
    cairo_translate(cr, h.x, h.y);
    cairo_rotate(cr, p.headTilt * kPi / 180.0);
    // Helmet dome with a nose guard and a tall crest.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_fill(cr);
    polygon(cr,
            {{r * 0.5, -r * 0.2}, {r * 1.3, r * 0.15}, {r * 1.15, r * 0.5}, {r * 0.5, r * 0.5}});
    polygon(cr, {{-r * 1.05, r * 0.1}, {-r * 1.25, r * 0.9}, {-r * 0.3, r * 0.9}, {0, 0}});
    cairo_new_sub_path(cr);
    // The crest rises from the crown and sweeps back to three radii behind the centre, about 20
    // units for the hero, so it needs room in the picture.
    cairo_move_to(cr, -r * 0.3, -r * 0.9);
    cairo_curve_to(cr, -r * 0.6, -r * 2.3, -r * 2.0, -r * 2.2, -r * 3.0, -r * 0.6);
    cairo_curve_to(cr, -r * 2.0, -r * 1.4, -r * 1.2, -r * 1.2, -r * 0.9, -r * 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void personHead(cairo_t* cr, const Pose& p, const Build& b) {
    const double r = b.headR;
    cairo_save(cr);
    cairo_translate(cr, p.head.x, p.head.y);
    cairo_rotate(cr, p.headTilt * kPi / 180.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The nose overlaps the head disc and reaches 1.28 radii forward, so the profile shows which
    // way the head faces.
    polygon(cr,
            {{r * 0.6, -r * 0.3}, {r * 1.28, r * 0.15}, {r * 0.85, r * 0.35}, {r * 0.5, r * 0.2}});
    cairo_restore(cr);
}

void mogbulHead(cairo_t* cr, const Pose& p, const Build& b) {
    const double r = b.headR;
    cairo_save(cr);
    cairo_translate(cr, p.head.x, p.head.y);
    cairo_rotate(cr, p.headTilt * kPi / 180.0);
    cairo_new_sub_path(cr);
    // The inner save and restore limit the stretch to the skull, an ellipse of 1.15 by 0.95 radii.
    // Cairo keeps path points already transformed, so restoring before the fill does not undo it.
    cairo_save(cr);
    cairo_scale(cr, 1.15, 0.95);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Heavy jaw with tusks.
    polygon(cr,
            {{r * 0.2, r * 0.2}, {r * 1.35, r * 0.35}, {r * 1.2, r * 1.0}, {-r * 0.3, r * 1.0}});
    polygon(cr, {{r * 1.0, r * 0.4}, {r * 1.55, -r * 0.35}, {r * 1.25, r * 0.45}});
    // Swept horns.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -r * 0.1, -r * 0.7);
    cairo_curve_to(cr, r * 0.3, -r * 1.8, r * 1.3, -r * 2.1, r * 1.6, -r * 1.5);
    cairo_curve_to(cr, r * 0.9, -r * 1.6, r * 0.5, -r * 1.1, r * 0.55, -r * 0.55);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -r * 0.8, -r * 0.5);
    cairo_curve_to(cr, -r * 1.2, -r * 1.7, -r * 2.0, -r * 1.9, -r * 2.2, -r * 1.2);
    cairo_curve_to(cr, -r * 1.6, -r * 1.3, -r * 1.3, -r * 0.8, -r * 0.6, -r * 0.1);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Pointed ear.
    polygon(cr, {{-r * 0.6, -r * 0.1}, {-r * 1.9, -r * 0.3}, {-r * 0.7, r * 0.4}});
    cairo_restore(cr);
}

} // namespace

// One leg with its foot and one arm with its hand, on the pose's hip and shoulder.
void legAndArm(cairo_t* cr, const Pose& p, const Build& b, Pt knee, Pt ankle, Pt elbow, Pt hand) {
    // Both legs start at the pelvis and both arms at the neck, so near and far limbs differ only
    // in the joints passed in.
    limb(cr, p.pelvis, knee, ankle, b.thighW, b.shinW);
    foot(cr, ankle, knee, b.footLen, b.shinW);
    limb(cr, p.neck, elbow, hand, b.upperArmW, b.forearmW);
    cairo_new_sub_path(cr);
    cairo_arc(cr, hand.x, hand.y, b.handR, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Maps a figure point to the picture with the same arithmetic as the transform in drawFigure. The
// two must stay in step, or marks placed with it drift off the drawn body.
Pt place(const Placement& at, Pt p) {
    const double sx = at.facingLeft ? -at.scale : at.scale;
    return {at.groundX + p.x * sx, at.groundY + p.y * at.scale};
}

// Paints with whatever source the caller has set. Shapes are filled one by one, so an opaque
// source merges them into one silhouette, while a translucent one would darken where they overlap.
void drawFigure(cairo_t* cr, Kind kind, const Pose& p, const Placement& at) {
    const Build& b = kind == Kind::Mogbul ? kMogbulBuild : kHeroBuild;
    cairo_save(cr);
    cairo_translate(cr, at.groundX, at.groundY);
    cairo_scale(cr, at.facingLeft ? -at.scale : at.scale, at.scale);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Cairo's save and restore do not cover the current path, so outlines left by the caller are
    // dropped here before they can join the first fill.
    cairo_new_path(cr);

    if (kind == Kind::Hero) {
        // The cape flies behind everything else.
        const Pt sh = lerp(p.neck, p.pelvis, 0.08);
        // The cape is pinned near the neck and at 85 percent of the spine; only capeTip moves
        // freely, so it alone sets how the cloth flies.
        const Pt hip = lerp(p.neck, p.pelvis, 0.85);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, sh.x - 2, sh.y - 1);
        cairo_curve_to(cr, sh.x - 10, sh.y + 10, p.capeTip.x + 6, p.capeTip.y - 14, p.capeTip.x,
                       p.capeTip.y);
        cairo_line_to(cr, p.capeTip.x + 7, p.capeTip.y + 3);
        cairo_curve_to(cr, p.capeTip.x + 10, p.capeTip.y - 6, hip.x - 4, hip.y - 6, hip.x, hip.y);
        cairo_close_path(cr);
        cairo_fill(cr);
    }

    // Far limbs first: a silhouette merges them anyway, but the order keeps masks simple.
    legAndArm(cr, p, b, p.farKnee, p.farFoot, p.farElbow, p.farHand);

    torso(cr, p, b, kind == Kind::Mogbul);
    capsule(cr, p.neck, b.neckW / 2, p.head, b.neckW * 0.45);
    if (kind == Kind::Hero) {
        heroHead(cr, p, b);
    } else if (kind == Kind::Person) {
        personHead(cr, p, b);
    } else {
        mogbulHead(cr, p, b);
        // Spiked shoulder guard.
        const Pt s = lerp(p.neck, p.pelvis, 0.12);
        // These offsets follow the figure's axes, not the spine, so the spikes keep pointing up
        // however far the body leans.
        polygon(cr, {{s.x - 7, s.y + 2},
                     {s.x - 5, s.y - 9},
                     {s.x - 1, s.y - 3},
                     {s.x + 2, s.y - 11},
                     {s.x + 4, s.y - 3},
                     {s.x + 9, s.y - 7},
                     {s.x + 8, s.y + 4}});
        // Ragged loincloth.
        const Pt w = p.pelvis;
        polygon(cr, {{w.x - 8, w.y - 2},
                     {w.x + 9, w.y - 2},
                     {w.x + 7, w.y + 13},
                     {w.x + 3, w.y + 9},
                     {w.x, w.y + 15},
                     {w.x - 3, w.y + 9},
                     {w.x - 7, w.y + 13}});
    }

    if (kind == Kind::Hero) {
        // Mail skirt flaring from the belt, and a rounded shoulder plate.
        const double dx = p.pelvis.x - p.neck.x;
        const double dy = p.pelvis.y - p.neck.y;
        const double len = std::hypot(dx, dy);
        // Unlike the mogbul's loincloth, the skirt follows the spine: it leans with the body,
        // widening from 14 units at the belt to 20 at the hem, 13 units past the pelvis.
        const Pt down{dx / len, dy / len};
        const Pt side{-down.y, down.x};
        const Pt belt = lerp(p.neck, p.pelvis, 0.88);
        const Pt hem = add(p.pelvis, {down.x * 13, down.y * 13});
        polygon(cr, {add(belt, {side.x * 7, side.y * 7}), add(belt, {-side.x * 7, -side.y * 7}),
                     add(hem, {-side.x * 10, -side.y * 10}), add(hem, {side.x * 10, side.y * 10})});
        const Pt shoulder = lerp(p.neck, p.pelvis, 0.1);
        cairo_new_sub_path(cr);
        cairo_arc(cr, shoulder.x, shoulder.y + 1, 5.2, 0, 2 * kPi);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    legAndArm(cr, p, b, p.nearKnee, p.nearFoot, p.nearElbow, p.nearHand);

    if (p.hasWeapon) {
        // A Person with hasWeapon set carries the sword too.
        if (kind != Kind::Mogbul) {
            sword(cr, p.nearHand, p.weaponAngle, p.weaponLength);
        } else {
            cleaver(cr, p.nearHand, p.weaponAngle, p.weaponLength);
        }
    }
    if (p.hasShield && kind == Kind::Hero) {
        cairo_save(cr);
        cairo_translate(cr, p.farHand.x + 2, p.farHand.y);
        cairo_rotate(cr, p.shieldTilt * kPi / 180.0);
        // Scaling after rotating squeezes the disc along its own axis, giving a tilted ellipse 13
        // units high and about 5.5 wide from the centre. The other order would skew the tilt.
        cairo_scale(cr, 0.42, 1.0);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 13, 0, 2 * kPi);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace assetgen
