// SPDX-License-Identifier: GPL-3.0-or-later
// The battle screen: a shadow-theatre stage lit from behind, the hero and the mogbul at rest
// in the background picture, and every pose cut from the same stage so that a pose picture
// replaces the figure under it without a seam.
#include "art.h"
#include "fight.h"
#include "frames.h"
#include "layout.h"
#include "paint.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assetgen {

using namespace fight;

namespace {

constexpr double kPi = std::numbers::pi;

// Where each figure stands: the two at rest in the background, every pose in its picture.
const Placement heroRest = heroAt(kHeroX);
const Placement mogbulRest = mogbulAt(kMogbulX);
const Placement heroSlashing = heroAt(kHeroSlashX);
const Placement heroKicking = heroAt(kHeroKickX);
const Placement heroHurting = heroAt(kHeroHurtX);
const Placement mogbulSlashing = mogbulAt(kMogbulSlashX);
const Placement mogbulKicking = mogbulAt(kMogbulKickX);
const Placement mogbulHurting = mogbulAt(kMogbulHurtX);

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

// The resting figures lie under every picture that replaces them; every pose keeps inside its
// own picture.
void checkPlacements() {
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
}

// The background: the two at rest on the stage, in a gilt frame.
void background(Job& job, const Image& stage) {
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
}

// The mogbul's weakened picture, a GIF whose shade is opaque over the background's mogbul.
void weakenedMogbul(Job& job, const Image& stage) {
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
        img, [&](cairo_t* cr) { drawFigure(cr, Kind::Mogbul, mogbulWeak(), kneel); }, kMogbulLight);
    const Mask body = figureMask(
        kStageW, kStageH, [&](cairo_t* cr) { drawFigure(cr, Kind::Mogbul, mogbulWeak(), kneel); });
    const Image pic = img.crop(365, 297, 194, 377);
    Mask keep(194, 377);
    for (int y = 0; y < 377; ++y) {
        for (int x = 0; x < 194; ++x) {
            keep.ref(x, y) = std::max(shadeMask.at(x + 365, y + 297), body.at(x + 365, y + 297));
        }
    }
    job.out.gif("boj/mogbuloslabeni.gif", pic, keep);
}

} // namespace

void makeFight(Job& job) {
    checkPlacements();
    const Image stage = renderStage();

    background(job, stage);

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
    weakenedMogbul(job, stage);
    {
        Image img = stage.copy();
        wrathOrb(img, 411 + 53, 213 + 46, 26);
        job.out.jpeg("boj/pichnev.jpg", img.crop(411, 213, 107, 91), Jpeg::Baseline);
    }
}

} // namespace assetgen
