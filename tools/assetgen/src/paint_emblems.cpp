// SPDX-License-Identifier: GPL-3.0-or-later
// The emblem and its shields, the gilded title lettering and the ornamental arrow (paint.h).
#include "paint.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {
// Draws shields, gilded lettering and an arrow with cairo by stacking layers: shadow first, then
// body, then details on top. The path helpers leave an open path for the caller to fill or stroke,
// and goldFill only sets the source colour, so it has to come right before the fill that uses it.
// Sizes derive from the one height, radius or box passed in, which lets the same drawing serve at
// different scales. The sword is drawn before the round shield, which then hides its middle, and
// the logo measures its text before handing over to gildedText.
void heaterPath(cairo_t* cr, double cx, double top, double w, double h) {
    const double l = cx - w / 2;
    const double r = cx + w / 2;
    cairo_move_to(cr, l, top);
    cairo_line_to(cr, r, top);
    cairo_line_to(cr, r, top + h * 0.42);
    // The sides stay straight for the upper 42% of the height, then curve in. The last control
    // point sits 0.18 w off centre and 0.1 h above the tip, so the two halves meet in a point and
    // not in a round bottom.
    cairo_curve_to(cr, r, top + h * 0.75, cx + w * 0.18, top + h * 0.9, cx, top + h);
    cairo_curve_to(cr, cx - w * 0.18, top + h * 0.9, l, top + h * 0.75, l, top + h * 0.42);
    cairo_close_path(cr);
}

// Sets a vertical gold gradient as the source without drawing anything. The colour drops quickly
// between 45% and 55% of the span, which reads as a reflection on metal. Beyond y0 and y1 cairo
// continues the end colours. The context keeps its own reference, so the pattern may go out of
// scope here.
void goldFill(cairo_t* cr, double y0, double y1) {
    PatternPtr grad(cairo_pattern_create_linear(0, y0, 0, y1));
    cairo_pattern_add_color_stop_rgb(grad.get(), 0.0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(grad.get(), 0.45, 0.88, 0.73, 0.24);
    cairo_pattern_add_color_stop_rgb(grad.get(), 0.55, 0.70, 0.52, 0.14);
    cairo_pattern_add_color_stop_rgb(grad.get(), 1.0, 0.93, 0.78, 0.33);
    cairo_set_source(cr, grad.get());
}

// Centres the V by its ink and not by its advance width, so (cx, cy) is the middle of the visible
// letter.
void monogram(cairo_t* cr, const Fonts& fonts, double cx, double cy, double px) {
    setFont(cr, fonts.letteringBold(), px);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "V", &ext);
    // The bearing is the distance from the text origin to the ink. With cx = 100, a bearing of 2
    // and a width of 40, x becomes 78 and the ink spans 80 to 120.
    const double x = cx - ext.x_bearing - ext.width / 2;
    const double y = cy - ext.y_bearing - ext.height / 2;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, "V");
    cairo_set_line_width(cr, px * 0.08);
    cairo_set_source_rgba(cr, 0.2, 0.05, 0.02, 0.9);
    // The stroke goes first and keeps the path; the gold fill then covers its inner half, leaving
    // a dark edge of about 0.04 px around the letter.
    cairo_stroke_preserve(cr);
    goldFill(cr, cy - ext.height / 2, cy + ext.height / 2);
    cairo_fill(cr);
}
} // namespace

// The height covers the shield alone: its shadow reaches 4% further down. Each layer hides part of
// the one before, so the order shadow, rim, field, studs, letter has to stay.
void drawEmblem(cairo_t* cr, const Fonts& fonts, double cx, double cy, double height) {
    cairo_save(cr);
    const double w = height * 0.82;
    const double top = cy - height / 2;
    // Drop shadow so the emblem lifts off any ground.
    heaterPath(cr, cx + height * 0.03, top + height * 0.04, w, height);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    // Blue rim.
    heaterPath(cr, cx, top, w, height);
    PatternPtr blue(cairo_pattern_create_linear(cx - w / 2, top, cx + w / 2, top + height));
    cairo_pattern_add_color_stop_rgb(blue.get(), 0, 0.32, 0.48, 0.86);
    cairo_pattern_add_color_stop_rgb(blue.get(), 1, 0.08, 0.16, 0.42);
    cairo_set_source(cr, blue.get());
    cairo_fill_preserve(cr);
    // The outline is 2% of the height but at least one unit, a floor that applies below a height
    // of 50.
    cairo_set_line_width(cr, std::max(1.0, height * 0.02));
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.12);
    cairo_stroke(cr);
    // Red field.
    const double inset = height * 0.09;
    // Shrinks the same outline to leave the blue rim showing. For a height of 100 the inset is 9,
    // so the field is 64 wide and runs from 9 to 90.1 below the top, with slightly more rim at the
    // tip.
    heaterPath(cr, cx, top + inset, w - 2 * inset, height - 2.1 * inset);
    PatternPtr red(cairo_pattern_create_radial(cx - w * 0.15, top + height * 0.3, height * 0.05, cx,
                                               top + height * 0.45, height * 0.7));
    cairo_pattern_add_color_stop_rgb(red.get(), 0, 0.86, 0.2, 0.16);
    cairo_pattern_add_color_stop_rgb(red.get(), 1, 0.38, 0.04, 0.04);
    cairo_set_source(cr, red.get());
    cairo_fill(cr);
    // Gold studs along the rim.
    const int studs = 9;
    for (int i = 0; i < studs; ++i) {
        // Studs 0 to 2 have t of 0, 0.125 and 0.25 and go along the top edge; studs 3 to 8 go down
        // the sides.
        const double t = i / static_cast<double>(studs - 1);
        double sx;
        double sy;
        if (t < 0.3) {
            sx = cx - w / 2 + inset / 2 + (w - inset) * (t / 0.3);
            sy = top + inset / 2;
            if (i == 0) {
                sx = cx - w / 2 + inset / 2;
            }
        } else {
            const double u = (t - 0.3) / 0.7;
            // Odd studs go left and even ones right, while u keeps growing, so the two sides are
            // staggered in height.
            const double side = (i % 2 == 0) ? 1 : -1;
            // The square keeps the upper studs near the edge and pulls the lower ones in,
            // following the narrowing shield. At u = 1 the last stud is 5% of the way out from the
            // centre line.
            sx = cx + side * (w / 2 - inset / 2) * (1 - u * u * 0.95);
            sy = top + height * 0.25 + (height * 0.68) * u;
        }
        cairo_arc(cr, sx, sy, std::max(0.8, height * 0.028), 0, 2 * std::numbers::pi);
        goldFill(cr, sy - 2, sy + 2);
        cairo_fill(cr);
    }
    // The letter sits a little above the middle, where the shield is wider.
    monogram(cr, fonts, cx, cy - height * 0.04, height * 0.62);
    cairo_restore(cr);
}

// The radius is that of the blue rim; shadow and outline reach slightly beyond it.
void drawRoundShield(cairo_t* cr, const Fonts& fonts, double cx, double cy, double radius) {
    cairo_save(cr);
    cairo_arc(cr, cx + radius * 0.05, cy + radius * 0.06, radius, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    PatternPtr blue(
        cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius, cy + radius));
    cairo_pattern_add_color_stop_rgb(blue.get(), 0, 0.34, 0.5, 0.9);
    cairo_pattern_add_color_stop_rgb(blue.get(), 1, 0.07, 0.14, 0.4);
    cairo_set_source(cr, blue.get());
    cairo_fill(cr);
    // The red disc leaves a blue ring from 0.84 to 1.0 of the radius. The studs are centred at
    // 0.92, the middle of that ring, so the two numbers belong together.
    const double inner = radius * 0.84;
    cairo_arc(cr, cx, cy, inner, 0, 2 * std::numbers::pi);
    PatternPtr red(cairo_pattern_create_radial(cx - inner * 0.3, cy - inner * 0.35, inner * 0.1, cx,
                                               cy, inner * 1.1));
    cairo_pattern_add_color_stop_rgb(red.get(), 0, 0.9, 0.24, 0.18);
    cairo_pattern_add_color_stop_rgb(red.get(), 1, 0.36, 0.03, 0.03);
    cairo_set_source(cr, red.get());
    cairo_fill(cr);
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees, starting at the right-hand side.
        const double a = i * 2 * std::numbers::pi / 16;
        const double sx = cx + std::cos(a) * radius * 0.92;
        const double sy = cy + std::sin(a) * radius * 0.92;
        cairo_arc(cr, sx, sy, radius * 0.045, 0, 2 * std::numbers::pi);
        goldFill(cr, sy - radius * 0.05, sy + radius * 0.05);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, radius * 0.02);
    cairo_arc(cr, cx, cy, radius, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, 0.04, 0.04, 0.1);
    cairo_stroke(cr);
    monogram(cr, fonts, cx, cy, radius * 1.05);
    cairo_restore(cr);
}

// The sword reaches well past the shield: its point lies about 2.1 radii from the centre, so the
// caller needs room for it.
void drawShieldAndSword(cairo_t* cr, const Fonts& fonts, double cx, double cy, double radius) {
    // A sword crossing behind the round shield, point up to the left, hilt down to the right.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The sword is modelled upright in units where the shield's radius is 160. Cairo applies the
    // last transform to the points first: rotate, scale, then move. With a radius of 80, the tip
    // at (0, -342) lands about 121 units left of and above the centre.
    cairo_scale(cr, radius / 160.0, radius / 160.0);
    cairo_rotate(cr, -std::numbers::pi / 4);
    PatternPtr blade(cairo_pattern_create_linear(-16, 0, 16, 0));
    cairo_pattern_add_color_stop_rgb(blade.get(), 0, 0.45, 0.48, 0.52);
    cairo_pattern_add_color_stop_rgb(blade.get(), 0.5, 0.95, 0.96, 0.98);
    cairo_pattern_add_color_stop_rgb(blade.get(), 1, 0.35, 0.37, 0.42);
    // The blade ends at 172, below the guard's upper edge at 168, so the guard painted later
    // covers the joint.
    cairo_move_to(cr, -16, 172);
    cairo_line_to(cr, -16, -300);
    cairo_line_to(cr, 0, -342);
    cairo_line_to(cr, 16, -300);
    cairo_line_to(cr, 16, 172);
    cairo_close_path(cr);
    cairo_set_source(cr, blade.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.1, 0.06, 0.03);
    cairo_stroke(cr);
    // A fuller down the blade.
    cairo_move_to(cr, -3, 160);
    cairo_line_to(cr, -3, -270);
    cairo_line_to(cr, 0, -285);
    cairo_line_to(cr, 3, -270);
    cairo_line_to(cr, 3, 160);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.3, 0.32, 0.38, 0.55);
    cairo_fill(cr);
    const double ink[] = {0.1, 0.06, 0.03};
    // Strokes the current path in ink and consumes it. It also replaces the source, so a colour
    // needed afterwards has to be set again.
    auto outline = [&](double width) {
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgb(cr, ink[0], ink[1], ink[2]);
        cairo_stroke(cr);
    };
    // Cross-guard: quillons curving towards the point, ending in knobs.
    PatternPtr brass(cairo_pattern_create_linear(0, 166, 0, 196));
    cairo_pattern_add_color_stop_rgb(brass.get(), 0, 0.98, 0.85, 0.45);
    cairo_pattern_add_color_stop_rgb(brass.get(), 0.5, 0.82, 0.62, 0.22);
    cairo_pattern_add_color_stop_rgb(brass.get(), 1, 0.5, 0.34, 0.08);
    cairo_move_to(cr, -20, 168);
    // The left arm rises from 168 to its tip at 150 and returns along the underside to 194; the
    // right arm mirrors these numbers.
    cairo_curve_to(cr, -45, 170, -66, 164, -80, 150);
    cairo_curve_to(cr, -86, 158, -84, 170, -76, 178);
    cairo_curve_to(cr, -60, 190, -38, 194, -20, 194);
    cairo_line_to(cr, 20, 194);
    cairo_curve_to(cr, 38, 194, 60, 190, 76, 178);
    cairo_curve_to(cr, 84, 170, 86, 158, 80, 150);
    cairo_curve_to(cr, 66, 164, 45, 170, 20, 168);
    cairo_close_path(cr);
    cairo_set_source(cr, brass.get());
    cairo_fill_preserve(cr);
    outline(2.5);
    for (double kx : {-82.0, 82.0}) {
        cairo_arc(cr, kx, 150, 9, 0, 2 * std::numbers::pi);
        // Brass is set again because the outline before it left ink as the source.
        cairo_set_source(cr, brass.get());
        cairo_fill_preserve(cr);
        outline(2);
    }
    // Grip: red leather swelling slightly in the middle, bound with gold wire.
    cairo_move_to(cr, -12, 194);
    cairo_curve_to(cr, -16, 215, -16, 240, -11, 262);
    cairo_line_to(cr, 11, 262);
    cairo_curve_to(cr, 16, 240, 16, 215, 12, 194);
    cairo_close_path(cr);
    PatternPtr leather(cairo_pattern_create_linear(-16, 0, 16, 0));
    cairo_pattern_add_color_stop_rgb(leather.get(), 0, 0.35, 0.06, 0.04);
    cairo_pattern_add_color_stop_rgb(leather.get(), 0.4, 0.78, 0.24, 0.14);
    cairo_pattern_add_color_stop_rgb(leather.get(), 1, 0.3, 0.05, 0.03);
    cairo_set_source(cr, leather.get());
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, 3);
    // Nine turns start at 190, 199 and so on to 262, each dropping 7 units across. Their ends at
    // 18 overrun the grip and are cut by the clip.
    for (double y = 190; y < 268; y += 9) {
        cairo_move_to(cr, -18, y);
        cairo_line_to(cr, 18, y + 7);
    }
    cairo_set_source(cr, brass.get());
    cairo_stroke(cr);
    cairo_restore(cr);
    outline(2.5);
    // Pommel: a wheel with a boss.
    cairo_arc(cr, 0, 280, 20, 0, 2 * std::numbers::pi);
    PatternPtr wheel(cairo_pattern_create_radial(-6, 272, 2, 0, 280, 22));
    cairo_pattern_add_color_stop_rgb(wheel.get(), 0, 1.0, 0.93, 0.6);
    cairo_pattern_add_color_stop_rgb(wheel.get(), 0.6, 0.82, 0.6, 0.2);
    cairo_pattern_add_color_stop_rgb(wheel.get(), 1, 0.45, 0.3, 0.06);
    cairo_set_source(cr, wheel.get());
    cairo_fill_preserve(cr);
    outline(2.5);
    cairo_arc(cr, 0, 280, 7, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, 0.7, 0.12, 0.1);
    cairo_fill_preserve(cr);
    outline(1.5);
    // Back to the caller's coordinates before the shield, which takes cx, cy and radius unscaled.
    cairo_restore(cr);
    drawRoundShield(cr, fonts, cx, cy, radius);
}

// The align value is the share of the text width lying left of x: 0 starts at x, 0.5 centres on it
// and 1 ends there. A text 200 wide at x = 512 with 0.5 starts at 412.
void gildedText(cairo_t* cr, cairo_font_face_t* face, double px, const char* text, double x,
                double y, double align) {
    cairo_save(cr);
    setFont(cr, face, px);
    const double w = textWidth(cr, text);
    const double left = x - w * align;
    // Soft shadow, dark outline, gold body, thin light edge on top.
    cairo_move_to(cr, left + px * 0.04, y + px * 0.05);
    cairo_text_path(cr, text);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_set_line_width(cr, px * 0.09);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, left, y);
    cairo_text_path(cr, text);
    cairo_set_line_width(cr, px * 0.07);
    cairo_set_source_rgb(cr, 0.16, 0.08, 0.02);
    cairo_stroke_preserve(cr);
    // The gradient follows the font size and not the ink, so texts of one size shine alike
    // whatever letters they hold.
    goldFill(cr, y - px * 0.72, y + px * 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawLogo(cairo_t* cr, const Fonts& fonts, double x, double y, double w, double h,
              const char* text) {
    // The height limit is deliberately larger than the box, as a line's height includes space the
    // letters may not use. The ink check below then reduces the size where needed.
    double px = fitSize(cr, fonts.lettering(), text, w * 0.96, h * 1.25);
    setFont(cr, fonts.lettering(), px);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    // Keep the ink of the letters inside the box vertically as well.
    if (te.height > h * 0.92) {
        // Scales by the ratio of allowed to measured ink: in a box 100 high, ink of 115 gives 92 /
        // 115, so the size drops to 0.8. The extents are measured again because the baseline
        // depends on them.
        px *= h * 0.92 / te.height;
        setFont(cr, fonts.lettering(), px);
        cairo_text_extents(cr, text, &te);
    }
    // Centres the ink vertically. For y = 0, h = 100, a bearing of -70 and an ink height of 80,
    // the baseline is 80 and the ink runs from 10 to 90.
    const double baseline = y + h / 2 - (te.y_bearing + te.height / 2);
    gildedText(cr, fonts.lettering(), px, text, x + w / 2, baseline, 0.5);
}

void drawArrow(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    const double cy = y + h / 2;
    // Builds the outline under the transform in force at the call, so it can serve both shadow and
    // body.
    auto path = [&]() {
        cairo_move_to(cr, x + w * 0.04, cy - h * 0.12);
        cairo_curve_to(cr, x + w * 0.25, cy - h * 0.2, x + w * 0.45, cy - h * 0.08, x + w * 0.6,
                       cy - h * 0.1);
        cairo_line_to(cr, x + w * 0.56, y + h * 0.06);
        cairo_line_to(cr, x + w * 0.97, cy);
        cairo_line_to(cr, x + w * 0.56, y + h * 0.94);
        cairo_line_to(cr, x + w * 0.6, cy + h * 0.1);
        cairo_curve_to(cr, x + w * 0.45, cy + h * 0.08, x + w * 0.25, cy + h * 0.2, x + w * 0.04,
                       cy + h * 0.12);
        cairo_curve_to(cr, x + w * 0.12, cy + h * 0.04, x + w * 0.12, cy - h * 0.04, x + w * 0.04,
                       cy - h * 0.12);
        cairo_close_path(cr);
    };
    // The shadow is shifted by 3% of the width and 5% of the height. The arrow's own tip stops at
    // 0.97 w and its lower barb at 0.94 h, so the shadow still fits the box.
    cairo_translate(cr, w * 0.03, h * 0.05);
    path();
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    cairo_translate(cr, -w * 0.03, -h * 0.05);
    path();
    cairo_set_line_width(cr, std::max(1.5, h * 0.05));
    cairo_set_source_rgb(cr, 0.16, 0.08, 0.02);
    cairo_stroke_preserve(cr);
    // Filling after the stroke hides the outline's inner half and keeps the gold at full size.
    goldFill(cr, y, y + h);
    cairo_fill(cr);
    // Engraved centre line.
    cairo_move_to(cr, x + w * 0.14, cy);
    cairo_line_to(cr, x + w * 0.8, cy);
    cairo_set_line_width(cr, std::max(1.0, h * 0.025));
    cairo_set_source_rgba(cr, 0.35, 0.2, 0.04, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace assetgen
