// SPDX-License-Identifier: GPL-3.0-or-later
// Equipment, belt potions and bonus items: painted objects on dark leather.
#include "art.h"
#include "paint.h"

#include <array>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// Paints the equipment, potion and bonus pictures with cairo and writes them as JPEG files.
// makeItems prepares a leather background with slot or bonusCard, has one painter draw its object
// on it, and hands the image to the job's output. The painters share the context's current path
// and source: a shape is laid down as a path, steel or gold sets the colour, a preserving fill
// keeps the path, and outline strokes it and clears it for the next shape. Later shapes cover
// earlier ones, so the drawing order inside a painter matters.
constexpr double kPi = std::numbers::pi;

// Sets the source only; the caller fills. The gradient runs across from x0 to x1 and drops sharply
// from bright to mid grey between 0.48 and 0.52, which reads as a ridge down the middle. Past
// either end cairo carries on the end colour.
void steel(cairo_t* cr, double x0, double x1) {
    PatternPtr g(cairo_pattern_create_linear(x0, 0, x1, 0));
    cairo_pattern_add_color_stop_rgb(g.get(), 0, 0.45, 0.48, 0.52);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.48, 0.95, 0.96, 0.98);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.52, 0.62, 0.65, 0.7);
    cairo_pattern_add_color_stop_rgb(g.get(), 1, 0.35, 0.37, 0.42);
    // Cairo takes its own reference to the pattern, so the source stays valid after g goes out of
    // scope.
    cairo_set_source(cr, g.get());
}

// Like steel it only sets the source, but it shades downwards, from light at y0 to dark at y1, so
// callers pass the top and bottom of the part.
void gold(cairo_t* cr, double y0, double y1) {
    PatternPtr g(cairo_pattern_create_linear(0, y0, 0, y1));
    cairo_pattern_add_color_stop_rgb(g.get(), 0, 1.0, 0.9, 0.55);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.5, 0.78, 0.58, 0.18);
    cairo_pattern_add_color_stop_rgb(g.get(), 1, 0.5, 0.34, 0.08);
    cairo_set_source(cr, g.get());
}

// Stroking uses up the current path. Call it last for a shape, after cairo_fill_preserve; a plain
// fill before it would leave nothing to stroke.
void outline(cairo_t* cr, double w = 1.2) {
    cairo_set_line_width(cr, w);
    cairo_set_source_rgb(cr, 0.08, 0.05, 0.03);
    cairo_stroke(cr);
}

// Expects an empty path, since cairo_arc would otherwise draw a line from the current point to the
// circle. The highlight sits 0.3 r up and to the left of the centre, and the rim falls to 0.4 of
// the colour.
void gem(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    PatternPtr g(cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r));
    cairo_pattern_add_color_stop_rgb(g.get(), 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g.get(), 0.35, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 1, c.r * 0.4, c.g * 0.4, c.b * 0.4);
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    outline(cr, 0.8);
}

// A sword standing point up; (cx, top) is the point, bottom the end of the pommel.
void sword(cairo_t* cr, double cx, double top, double bottom, double w, bool jewelled) {
    const double len = bottom - top;
    // The parts are placed as shares of the length. With top 10 and bottom 128 the length is 118:
    // the guard starts at 90.2, the grip runs from 95.6 to 119.2, and a pommel of width 16 begins
    // at 116.5, so it overlaps the grip and leaves no gap.
    const double guardY = top + len * 0.68;
    const double bw = w * 0.5;
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + bw, top + len * 0.1);
    cairo_line_to(cr, cx + bw * 0.9, guardY);
    cairo_line_to(cr, cx - bw * 0.9, guardY);
    cairo_line_to(cr, cx - bw, top + len * 0.1);
    cairo_close_path(cr);
    steel(cr, cx - bw, cx + bw);
    cairo_fill_preserve(cr);
    outline(cr);
    cairo_move_to(cr, cx, top + len * 0.06);
    cairo_line_to(cr, cx, guardY - 2);
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 0.3, 0.32, 0.36, 0.8);
    cairo_stroke(cr);
    // Cross guard.
    const double gw = w * 1.9;
    cairo_rectangle(cr, cx - gw / 2, guardY, gw, len * 0.045);
    if (jewelled) {
        gold(cr, guardY, guardY + len * 0.045);
    } else {
        steel(cr, cx - gw / 2, cx + gw / 2);
    }
    cairo_fill_preserve(cr);
    outline(cr);
    // Grip wound with leather.
    const double gy = guardY + len * 0.045;
    const double grip = len * 0.2;
    cairo_rectangle(cr, cx - w * 0.22, gy, w * 0.44, grip);
    cairo_set_source_rgb(cr, 0.36, 0.2, 0.1);
    cairo_fill_preserve(cr);
    outline(cr);
    // The winding is spaced in fixed pixels, not scaled with the sword: a grip of 23.6 gets six
    // turns, one of 12 gets three. They gather in one path and are stroked together below.
    for (double y = gy + 3; y < gy + grip; y += 4) {
        cairo_move_to(cr, cx - w * 0.22, y);
        cairo_line_to(cr, cx + w * 0.22, y + 2);
    }
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgb(cr, 0.18, 0.1, 0.05);
    cairo_stroke(cr);
    // Pommel.
    const double pr = w * 0.36;
    // The centre lies one radius above the bottom, so the pommel ends exactly there.
    cairo_arc(cr, cx, bottom - pr, pr, 0, 2 * kPi);
    if (jewelled) {
        gold(cr, bottom - 2 * pr, bottom);
    } else {
        steel(cr, cx - pr, cx + pr);
    }
    cairo_fill_preserve(cr);
    outline(cr);
    // The stones come last so that the guard and pommel do not paint over them. The side stones
    // sit at 0.36 of the guard's width from the middle, inside its half width of 0.5.
    if (jewelled) {
        gem(cr, cx, bottom - pr, pr * 0.5, rgb(200, 20, 30));
        gem(cr, cx - gw * 0.36, guardY + len * 0.022, len * 0.018, rgb(40, 90, 220));
        gem(cr, cx + gw * 0.36, guardY + len * 0.022, len * 0.018, rgb(40, 90, 220));
        gem(cr, cx, guardY + len * 0.022, len * 0.024, rgb(30, 170, 80));
    }
}

// The haft starts 5% below the top and ends at bottom; the spike fills the space above it. The
// blades reach 1.15 w to each side, so w = 30 around 43.5 spans 9 to 78 and fits the 87 pixel
// slot.
void axe(cairo_t* cr, double cx, double top, double bottom, double w) {
    const double len = bottom - top;
    // Haft of dark wood.
    cairo_rectangle(cr, cx - w * 0.12, top + len * 0.05, w * 0.24, len * 0.95);
    PatternPtr wood(cairo_pattern_create_linear(cx - w * 0.12, 0, cx + w * 0.12, 0));
    cairo_pattern_add_color_stop_rgb(wood.get(), 0, 0.3, 0.17, 0.07);
    cairo_pattern_add_color_stop_rgb(wood.get(), 0.5, 0.6, 0.38, 0.18);
    cairo_pattern_add_color_stop_rgb(wood.get(), 1, 0.25, 0.13, 0.05);
    cairo_set_source(cr, wood.get());
    cairo_fill_preserve(cr);
    outline(cr);
    // Bearded double blade.
    const double hy = top + len * 0.2;
    // The sign mirrors every x offset, so one outline serves both blades.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * w * 0.1, hy - len * 0.06);
        cairo_curve_to(cr, cx + side * w * 0.6, hy - len * 0.12, cx + side * w * 1.1,
                       hy - len * 0.16, cx + side * w * 1.15, hy - len * 0.08);
        cairo_curve_to(cr, cx + side * w * 0.95, hy + len * 0.02, cx + side * w * 0.95,
                       hy + len * 0.1, cx + side * w * 1.15, hy + len * 0.18);
        cairo_curve_to(cr, cx + side * w * 0.8, hy + len * 0.16, cx + side * w * 0.5,
                       hy + len * 0.08, cx + side * w * 0.1, hy + len * 0.06);
        cairo_close_path(cr);
        // The gradient spans both blades rather than one, so its bright ridge falls at the haft
        // and the two are shaded as a single piece.
        steel(cr, cx - w * 1.2, cx + w * 1.2);
        cairo_fill_preserve(cr);
        outline(cr);
    }
    // The spike's base reaches down to 9% of the length, past the haft's upper end at 5%, so the
    // two join.
    cairo_move_to(cr, cx, top);
    cairo_line_to(cr, cx + w * 0.16, top + len * 0.09);
    cairo_line_to(cr, cx - w * 0.16, top + len * 0.09);
    cairo_close_path(cr);
    steel(cr, cx - w * 0.2, cx + w * 0.2);
    cairo_fill_preserve(cr);
    outline(cr);
    // The band is a little wider than the haft, 0.32 w against 0.24 w, so it stands out on both
    // sides.
    cairo_rectangle(cr, cx - w * 0.16, bottom - len * 0.14, w * 0.32, len * 0.03);
    gold(cr, bottom - len * 0.14, bottom - len * 0.11);
    cairo_fill(cr);
}

// Selects the face, the rim studs and whether shield adds a steel boss.
enum class ShieldStyle { Plain, BlueCross, Lion };

// Sets no colour of its own: it paints with the caller's current source, which must be set first.
// The shapes are given in units of s around (cx, cy), with y growing downwards.
void lion(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Line widths scale too: at s = 35.15, a width of 0.1 comes out about 3.5 pixels thick.
    cairo_scale(cr, s, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A lion rampant, facing left: body reared up, forepaws raised, tail curled high.
    cairo_move_to(cr, -0.22, -0.32);
    cairo_curve_to(cr, -0.05, -0.42, 0.12, -0.2, 0.2, 0.1);
    cairo_curve_to(cr, 0.26, 0.3, 0.2, 0.42, 0.08, 0.42);
    cairo_curve_to(cr, -0.05, 0.3, -0.2, 0.0, -0.28, -0.2);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Strokes a limb as one thick line through its joints; the round caps and joins set above
    // shape the paws and knees.
    auto leg = [&](std::initializer_list<std::array<double, 2>> pts, double w) {
        bool first = true;
        for (const auto& p : pts) {
            if (first) {
                cairo_move_to(cr, p[0], p[1]);
                first = false;
            } else {
                cairo_line_to(cr, p[0], p[1]);
            }
        }
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    leg({{-0.18, -0.25}, {-0.45, -0.38}, {-0.52, -0.56}}, 0.1);
    leg({{-0.12, -0.12}, {-0.42, -0.1}, {-0.55, -0.22}}, 0.09);
    leg({{0.1, 0.35}, {-0.12, 0.5}, {-0.3, 0.72}, {-0.42, 0.74}}, 0.12);
    leg({{0.16, 0.36}, {0.3, 0.6}, {0.2, 0.82}, {0.08, 0.84}}, 0.11);
    // Tail.
    cairo_move_to(cr, 0.2, 0.3);
    cairo_curve_to(cr, 0.55, 0.2, 0.6, -0.05, 0.42, -0.2);
    cairo_curve_to(cr, 0.3, -0.32, 0.45, -0.5, 0.58, -0.5);
    cairo_set_line_width(cr, 0.05);
    cairo_stroke(cr);
    cairo_arc(cr, 0.6, -0.52, 0.07, 0, 2 * kPi);
    cairo_fill(cr);
    // Mane and head with an open jaw.
    cairo_move_to(cr, -0.22 + 0.26, -0.52);
    // Eighteen steps of 20 degrees alternate between radius 0.26 and 0.2, giving nine tufts. Step
    // 18 is even and lands on the starting point at 0.26, so the outline closes cleanly.
    for (int i = 1; i <= 18; ++i) {
        const double a = i * kPi / 9;
        const double r = (i % 2 == 0) ? 0.26 : 0.2;
        cairo_line_to(cr, -0.22 + std::cos(a) * r, -0.52 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, -0.3, -0.6);
    cairo_line_to(cr, -0.52, -0.58);
    // This point is drawn back between the two jaw tips, which opens the mouth.
    cairo_line_to(cr, -0.46, -0.5);
    cairo_line_to(cr, -0.55, -0.44);
    cairo_line_to(cr, -0.34, -0.4);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Undoes the move, the scale and the round line ends for the caller.
    cairo_restore(cr);
}

void shield(cairo_t* cr, double cx, double cy, double r, ShieldStyle style) {
    // The shadow goes down first, shifted right and down, so the disc leaves just a thin crescent
    // of it showing.
    cairo_arc(cr, cx + r * 0.04, cy + r * 0.05, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    steel(cr, cx - r, cx + r);
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
    // The rim takes the outer 14% of the radius. The studs below sit at 0.93 r, midway between
    // 0.86 and 1.
    const double inner = r * 0.86;
    cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
    if (style == ShieldStyle::Plain) {
        cairo_set_source_rgb(cr, 0.5, 0.3, 0.14);
        cairo_fill_preserve(cr);
        outline(cr, 1);
        cairo_save(cr);
        // The outline has used up the circle, so it is laid again for the clip, which trims the
        // full-height plank lines to the round face. For r = 37 the planks are about 12.7 pixels
        // wide.
        cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
        cairo_clip(cr);
        for (double x = cx - inner; x < cx + inner; x += inner * 0.4) {
            cairo_move_to(cr, x, cy - inner);
            cairo_line_to(cr, x, cy + inner);
        }
        cairo_set_line_width(cr, 1);
        cairo_set_source_rgb(cr, 0.25, 0.14, 0.06);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else if (style == ShieldStyle::BlueCross) {
        cairo_set_source_rgb(cr, 0.9, 0.88, 0.82);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
        cairo_clip(cr);
        // Both bars go into one path. Under cairo's default winding rule their overlap stays
        // filled.
        cairo_rectangle(cr, cx - inner * 0.2, cy - inner, inner * 0.4, inner * 2);
        cairo_rectangle(cr, cx - inner, cy - inner * 0.2, inner * 2, inner * 0.4);
        cairo_set_source_rgb(cr, 0.12, 0.25, 0.7);
        cairo_fill(cr);
        // The clip has to go before the studs are drawn, because they lie on the rim outside it.
        cairo_restore(cr);
        for (int i = 0; i < 12; ++i) {
            // The extra 15 degrees keep the studs off the ends of the cross: they fall at 15, 45,
            // 75 and so on.
            const double a = i * kPi / 6 + kPi / 12;
            gem(cr, cx + std::cos(a) * r * 0.93, cy + std::sin(a) * r * 0.93, r * 0.055,
                rgb(200, 200, 205));
        }
    } else {
        cairo_set_source_rgb(cr, 0.62, 0.08, 0.08);
        cairo_fill(cr);
        // This is the colour the lion is painted in.
        cairo_set_source_rgb(cr, 0.97, 0.96, 0.92);
        lion(cr, cx + r * 0.04, cy + r * 0.02, r * 0.95);
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            gem(cr, cx + std::cos(a) * r * 0.93, cy + std::sin(a) * r * 0.93, r * 0.05,
                rgb(230, 190, 70));
        }
    }
    // A boss in the middle would cover the lion's body.
    if (style != ShieldStyle::Lion) {
        cairo_arc(cr, cx, cy, r * 0.2, 0, 2 * kPi);
        steel(cr, cx - r * 0.2, cx + r * 0.2);
        cairo_fill_preserve(cr);
        outline(cr);
    }
}

// Draws from the origin and fills a w by h picture. The bulb comes after the neck and hides its
// lower end: at 68 by 68 the neck reaches down to 23.8 while the bulb starts at 16.3.
void potion(cairo_t* cr, double w, double h, Rgb liquid) {
    const double cx = w / 2;
    const double cy = h * 0.6;
    const double r = w * 0.36;
    // Neck and cork.
    cairo_rectangle(cr, cx - w * 0.1, h * 0.1, w * 0.2, h * 0.25);
    cairo_set_source_rgba(cr, 0.75, 0.85, 0.85, 0.5);
    cairo_fill_preserve(cr);
    outline(cr, 1);
    cairo_rectangle(cr, cx - w * 0.12, h * 0.04, w * 0.24, h * 0.1);
    cairo_set_source_rgb(cr, 0.55, 0.38, 0.2);
    cairo_fill_preserve(cr);
    outline(cr, 1);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    PatternPtr g(cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r));
    // Brightening by 1.6 takes a channel above 0.625 past 1, hence the clamp.
    cairo_pattern_add_color_stop_rgb(g.get(), 0, std::min(1.0, liquid.r * 1.6),
                                     std::min(1.0, liquid.g * 1.6), std::min(1.0, liquid.b * 1.6));
    cairo_pattern_add_color_stop_rgb(g.get(), 0.5, liquid.r, liquid.g, liquid.b);
    cairo_pattern_add_color_stop_rgb(g.get(), 1, liquid.r * 0.35, liquid.g * 0.35, liquid.b * 0.35);
    cairo_set_source(cr, g.get());
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
    // Small highlight kept to the rim so the counter on top stays readable.
    cairo_arc(cr, cx - r * 0.55, cy - r * 0.45, r * 0.16, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.65);
    cairo_fill(cr);
}

// The common ground for the equipment and belt pictures. makeItems gives each slot a seed of its
// own.
Image slot(int w, int h, std::uint32_t seed) {
    Image img(w, h);
    fillLeather(img, seed, scale(palette::kLeather, 0.85));
    auto cr = img.draw();
    tooledBorder(cr.get(), 2, 2, w - 5, h - 5, 5);
    return img;
}

// Works on a copy, so the image passed in keeps its colours. The weights add up to 1; the result
// is then dimmed and lifted, so white becomes 0.65 and black 0.03, with blue 0.01 higher for a
// cool tint.
Image greyed(const Image& img) {
    Image out = img.copy();
    shade(out, [](int, int, Rgb c) {
        const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        return Rgb{l * 0.62 + 0.03, l * 0.62 + 0.03, l * 0.62 + 0.04};
    });
    return out;
}

// The bonus item on character creation, chosen (coloured, glowing blue) or not.
Image bonusCard(bool isSword, bool chosen, std::uint32_t seed) {
    Image img(195, 306);
    fillLeather(img, seed, scale(palette::kLeather, 0.9));
    auto cr = img.draw();
    // The glow is painted before the frame and the item, so it lies beneath both. It fades to
    // nothing 150 pixels from its centre, and beyond that the leather stays as it was.
    if (chosen) {
        PatternPtr glow(cairo_pattern_create_radial(97, 150, 10, 97, 150, 150));
        cairo_pattern_add_color_stop_rgba(glow.get(), 0, 0.45, 0.7, 1.0, 0.95);
        cairo_pattern_add_color_stop_rgba(glow.get(), 0.5, 0.15, 0.35, 0.85, 0.6);
        cairo_pattern_add_color_stop_rgba(glow.get(), 1, 0.05, 0.1, 0.4, 0.0);
        cairo_set_source(cr.get(), glow.get());
        cairo_paint(cr.get());
    }
    giltFrame(cr.get(), 3, 3, 189, 300, 6);
    if (isSword) {
        sword(cr.get(), 97, 24, 284, 30, true);
    } else {
        shield(cr.get(), 97, 153, 80, ShieldStyle::BlueCross);
    }
    return img;
}

} // namespace

void makeItems(Job& job) {
    {
        Image img = slot(87, 138, 61);
        // The temporary drawing context lives until the end of this statement, so the raw pointer
        // is good for the whole call.
        sword(img.draw().get(), 43.5, 10, 128, 16, false);
        job.out.jpeg("Hra/mec.jpg", img, Jpeg::Baseline);
    }
    {
        Image img = slot(87, 138, 62);
        sword(img.draw().get(), 43.5, 10, 128, 17, true);
        job.out.jpeg("Hra/mec2.jpg", img, Jpeg::Baseline);
    }
    {
        Image img = slot(87, 138, 63);
        axe(img.draw().get(), 43.5, 10, 128, 30);
        job.out.jpeg("Hra/mec3.jpg", img, Jpeg::Baseline);
    }
    // Styles and file names are matched by index, so both lists must keep the same order.
    const ShieldStyle styles[] = {ShieldStyle::Plain, ShieldStyle::BlueCross, ShieldStyle::Lion};
    const char* names[] = {"Hra/stit.jpg", "Hra/stit2.jpg", "Hra/stit3.jpg"};
    for (int i = 0; i < 3; ++i) {
        Image img = slot(87, 138, 64 + static_cast<std::uint32_t>(i));
        // Radius 37 around 43.5 leaves 6.5 pixels at each side, room enough for the shadow's shift
        // of about 1.5.
        shield(img.draw().get(), 43.5, 69, 37, styles[i]);
        job.out.jpeg(names[i], img, Jpeg::Baseline);
    }
    // The belt potions; the level-up window shows the very same files.
    Image health = slot(68, 68, 70);
    potion(health.draw().get(), 68, 68, rgb(150, 16, 20));
    Image mana = slot(68, 68, 71);
    potion(mana.draw().get(), 68, 68, rgb(28, 48, 160));
    job.out.jpeg("Hra/piczdravi.jpg", health, Jpeg::Baseline);
    job.out.jpeg("Hra/picmana.jpg", mana, Jpeg::Baseline);
    job.out.jpeg("oknolevel/Picture3.jpg", health, Jpeg::Baseline);
    job.out.jpeg("oknolevel/Picture2.jpg", mana, Jpeg::Baseline);
    {
        Image img = slot(68, 68, 72);
        auto cr = img.draw();
        // The origin moves to the middle of the slot before the turn, so the sword, drawn from -30
        // to 30, spins about its own centre. With y pointing down, the 45 degrees bring its point
        // to the upper right.
        cairo_translate(cr.get(), 34, 34);
        cairo_rotate(cr.get(), kPi / 4);
        sword(cr.get(), 0, -30, 30, 8, true);
        job.out.jpeg("oknolevel/Picture1.jpg", img, Jpeg::Baseline);
    }
    const Image swordCard = bonusCard(true, true, 80);
    const Image shieldCard = bonusCard(false, true, 81);
    job.out.jpeg("Menu/mec.jpg", swordCard, Jpeg::Baseline);
    // The unchosen card reuses seed 80, as the shield card reuses 81, to keep the same leather
    // under both states. It is drawn without the glow, which would otherwise survive as a pale
    // grey halo.
    job.out.jpeg("Menu/mec2.jpg", greyed(bonusCard(true, false, 80)), Jpeg::Baseline);
    job.out.jpeg("Menu/stit.jpg", shieldCard, Jpeg::Baseline);
    job.out.jpeg("Menu/stit2.jpg", greyed(bonusCard(false, false, 81)), Jpeg::Baseline);
}

} // namespace assetgen
