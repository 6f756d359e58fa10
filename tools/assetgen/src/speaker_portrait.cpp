// SPDX-License-Identifier: GPL-3.0-or-later
// A speaker's portrait put together: the pieces cut in order from the back to the front, the
// details cut into them, what the speaker wears or holds, and the puppet laid into its arch.
#include "paint.h"
#include "speaker.h"

#include <functional>
#include <numbers>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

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

// Every piece is drawn in head units round the head's centre (cx, cy), r pixels to a unit.
void cutPieces(Image& img, const Speaker& s, double cx, double cy, double r) {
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
}

// What a speaker wears on the clothes or holds: the band round a ponytail, spectacles, a staff.
void props(cairo_t* cr, const Speaker& s) {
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
}

} // namespace

Image speakerPortrait(const Speaker& s) {
    const Image backdrop = framedBackdrop(kPortraitW, kPortraitH, s.lamp, s.seed);
    // The puppet is cut on a copy and laid into the arch, so nothing of it (its glow included)
    // shows on the moulding or the leather round it.
    Image img = backdrop.copy();
    const double cx = 160 + s.headShift.x;
    const double cy = 175 + s.headShift.y;
    const double r = 56 * s.headSize;
    cutPieces(img, s, cx, cy, r);

    auto crp = img.draw();
    cairo_t* cr = crp.get();
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r, r);
    cutFaceDetails(cr, s);
    coatOrnaments(cr, s);
    hatOrnaments(cr, s);
    props(cr, s);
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

} // namespace assetgen
