// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse pointers and the window icon. Every shape carries a dark outline because a one-bit
// mask leaves no soft edge to blend with whatever lies under the pointer.
#include "art.h"
#include "paint.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// Draws five mouse pointers and an emblem at several sizes, then writes them as cursor, icon and
// PNG files. Each pointer function returns its own small image, and makePointers lists them with a
// colour depth and a hot spot, refusing a hot spot that lands on a mostly transparent pixel. The
// hot spots repeat coordinates from the drawings, so moving a tip means changing the table too.
// Shapes are mostly filled with the path kept and then handed to darkOutline, which strokes that
// path and uses it up.
constexpr double kPi = std::numbers::pi;

// Needs a current path, so callers fill with cairo_fill_preserve first. It leaves its own width,
// round joins and dark colour set, and later strokes have to choose theirs again. Half the width
// falls outside the shape: 0.8 pixel for the default.
void darkOutline(cairo_t* cr, double w = 1.6) {
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 0.1, 0.05, 0.02);
    cairo_stroke(cr);
}

// Copper arrow, tip up and to the left, in the lower left of the 48 x 48 image.
Image screenPointer() {
    Image img(48, 48);
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    // The tip, and the same point as the hot spot (2, 17) in makePointers.
    cairo_move_to(cr, 2, 17);
    cairo_line_to(cr, 2, 42);
    cairo_line_to(cr, 8.5, 36);
    cairo_line_to(cr, 14, 46);
    cairo_line_to(cr, 19.5, 43.5);
    cairo_line_to(cr, 14.5, 33.5);
    cairo_line_to(cr, 23, 33.5);
    cairo_close_path(cr);
    PatternPtr copper(cairo_pattern_create_linear(2, 17, 20, 44));
    cairo_pattern_add_color_stop_rgb(copper.get(), 0, 0.98, 0.72, 0.45);
    cairo_pattern_add_color_stop_rgb(copper.get(), 0.5, 0.78, 0.42, 0.18);
    cairo_pattern_add_color_stop_rgb(copper.get(), 1, 0.45, 0.2, 0.07);
    cairo_set_source(cr, copper.get());
    cairo_fill_preserve(cr);
    darkOutline(cr, 1.8);
    // A highlight just inside the left edge. The outline there covers x up to 2.9 and this line
    // starts at 3.5, so they do not touch.
    cairo_move_to(cr, 4, 21);
    cairo_line_to(cr, 4, 36);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.9);
    cairo_stroke(cr);
    return img;
}

// A small castle built from back to front: towers, wall, gate, bush. The hot spot (32, 44) lies in
// the dark gateway, below the bars that end at y 42.
Image placePointer() {
    Image img(64, 64);
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    // Sets the source and leaves the path alone, so it can be called between tracing a shape and
    // filling it. Cairo keeps its own reference to the pattern, which lets g go out of scope here.
    // The shading runs from light at x0 to dark at x1.
    auto stone = [&](double x0, double x1) {
        PatternPtr g(cairo_pattern_create_linear(x0, 0, x1, 0));
        cairo_pattern_add_color_stop_rgb(g.get(), 0, 0.72, 0.68, 0.6);
        cairo_pattern_add_color_stop_rgb(g.get(), 1, 0.45, 0.42, 0.38);
        cairo_set_source(cr, g.get());
    };
    // Two towers and the wall between them.
    for (double x : {6.0, 42.0}) {
        cairo_move_to(cr, x, 58);
        cairo_line_to(cr, x, 10);
        for (int i = 0; i < 3; ++i) {
            cairo_line_to(cr, x + i * 6 + 3, 10);
            cairo_line_to(cr, x + i * 6 + 3, 14);
            cairo_line_to(cr, x + i * 6 + 6, 14);
            cairo_line_to(cr, x + i * 6 + 6, 10);
        }
        cairo_line_to(cr, x + 16, 10);
        cairo_line_to(cr, x + 16, 58);
        cairo_close_path(cr);
        stone(x, x + 16);
        cairo_fill_preserve(cr);
        darkOutline(cr);
    }
    // The wall fills the gap exactly: the towers cover x 6 to 22 and 42 to 58. Drawn after them,
    // its outline lies over their inner edges.
    cairo_rectangle(cr, 22, 22, 20, 36);
    stone(22, 42);
    cairo_fill_preserve(cr);
    darkOutline(cr);
    // The gate, open, with the portcullis half raised.
    cairo_move_to(cr, 25, 58);
    cairo_line_to(cr, 25, 38);
    // From pi to 2 pi is the upper half of the circle because y grows downwards. It joins the left
    // side at (25, 38) to the right side at (39, 38) and peaks at y 31.
    cairo_arc(cr, 32, 38, 7, kPi, 2 * kPi);
    cairo_line_to(cr, 39, 58);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.12, 0.08, 0.05);
    cairo_fill_preserve(cr);
    darkOutline(cr, 1.2);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0.6, 0.55, 0.45);
    // Gives four bars, at 27, 30.3, 33.6 and 36.9; the next would be 40.2, past the gate.
    for (double x = 27; x <= 37; x += 3.3) {
        cairo_move_to(cr, x, 33);
        cairo_line_to(cr, x, 42);
    }
    cairo_move_to(cr, 25, 38);
    cairo_line_to(cr, 39, 38);
    cairo_stroke(cr);
    // A green bush at the foot of the right tower.
    for (const auto& b : {std::array<double, 3>{48, 54, 7}, std::array<double, 3>{56, 52, 6},
                          std::array<double, 3>{53, 46, 6}}) {
        // Each ball is filled and outlined before the next, so later ones overlap earlier ones.
        // The gradient starts 2 pixels up and left of the centre, which puts the light on that
        // side.
        cairo_arc(cr, b[0], b[1], b[2], 0, 2 * kPi);
        PatternPtr leaf(cairo_pattern_create_radial(b[0] - 2, b[1] - 2, 1, b[0], b[1], b[2]));
        cairo_pattern_add_color_stop_rgb(leaf.get(), 0, 0.5, 0.85, 0.35);
        cairo_pattern_add_color_stop_rgb(leaf.get(), 1, 0.1, 0.4, 0.1);
        cairo_set_source(cr, leaf.get());
        cairo_fill_preserve(cr);
        darkOutline(cr, 1.2);
    }
    return img;
}

// The star is drawn over the end of the wand and centred on (10, 10), the hot spot. Its long
// points reach 9 pixels, which leaves 1 pixel to the image edge for the outline.
Image spellPointer() {
    Image img(64, 64);
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    // Wand from the lower right to the sparkling tip in the upper left.
    cairo_move_to(cr, 58, 54);
    cairo_line_to(cr, 14, 11);
    cairo_line_to(cr, 11, 14);
    cairo_line_to(cr, 54, 58);
    cairo_close_path(cr);
    PatternPtr wood(cairo_pattern_create_linear(14, 11, 58, 58));
    cairo_pattern_add_color_stop_rgb(wood.get(), 0, 0.85, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgb(wood.get(), 0.2, 0.35, 0.2, 0.45);
    cairo_pattern_add_color_stop_rgb(wood.get(), 1, 0.15, 0.08, 0.2);
    cairo_set_source(cr, wood.get());
    cairo_fill_preserve(cr);
    darkOutline(cr, 1.4);
    // Star at the tip.
    const double cx = 10;
    const double cy = 10;
    cairo_move_to(cr, cx + 9, cy);
    // Alternates radius 9 on even steps with 3 on odd ones, giving four long points. Step 1 lands
    // near (12.1, 12.1) and step 2 on (10, 19); step 8 returns to the starting point.
    for (int i = 1; i <= 8; ++i) {
        const double a = i * kPi / 4;
        const double r = i % 2 == 0 ? 9.0 : 3.0;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1.0, 0.95, 0.55);
    cairo_fill_preserve(cr);
    darkOutline(cr, 1.2);
    // Loose sparks.
    for (const auto& s : {std::array<double, 3>{24, 6, 2.2}, std::array<double, 3>{6, 25, 2.0},
                          std::array<double, 3>{22, 21, 1.6}}) {
        cairo_arc(cr, s[0], s[1], s[2], 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.7, 0.9, 1.0);
        cairo_fill_preserve(cr);
        darkOutline(cr, 0.8);
    }
    return img;
}

Image weaponPointer() {
    Image img(64, 64);
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    // With the shift before the turn, the sword's point lands on (2, 2) and its length runs down
    // to the right at 45 degrees. The far side of the pommel, 75.5 along the blade, comes to about
    // (55.4, 55.4), inside the 64 pixels.
    cairo_translate(cr, 2, 2);
    cairo_rotate(cr, kPi / 4);
    // Drawn along +x from the point at the origin.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 8, -3.5);
    cairo_line_to(cr, 50, -3.5);
    cairo_line_to(cr, 50, 3.5);
    cairo_line_to(cr, 8, 3.5);
    cairo_close_path(cr);
    PatternPtr steel(cairo_pattern_create_linear(0, -3.5, 0, 3.5));
    cairo_pattern_add_color_stop_rgb(steel.get(), 0, 0.95, 0.96, 1.0);
    cairo_pattern_add_color_stop_rgb(steel.get(), 1, 0.45, 0.48, 0.55);
    cairo_set_source(cr, steel.get());
    cairo_fill_preserve(cr);
    darkOutline(cr, 1.3);
    cairo_rectangle(cr, 50, -11, 5, 22);
    cairo_set_source_rgb(cr, 0.85, 0.65, 0.2);
    cairo_fill_preserve(cr);
    darkOutline(cr, 1.2);
    cairo_rectangle(cr, 55, -2.8, 14, 5.6);
    cairo_set_source_rgb(cr, 0.4, 0.22, 0.1);
    cairo_fill_preserve(cr);
    darkOutline(cr, 1.2);
    // Drawn last, so it covers the end of the grip, which runs to 69 while the pommel begins at
    // 67.5.
    cairo_arc(cr, 71.5, 0, 4, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.85, 0.65, 0.2);
    cairo_fill_preserve(cr);
    darkOutline(cr, 1.2);
    return img;
}

Image potionPointer() {
    Image img(64, 64);
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    // One gradient across the whole hand, shared by fingers and palm, so the skin tone matches
    // where they meet.
    PatternPtr skin(cairo_pattern_create_linear(14, 0, 50, 0));
    cairo_pattern_add_color_stop_rgb(skin.get(), 0, 0.98, 0.84, 0.68);
    cairo_pattern_add_color_stop_rgb(skin.get(), 1, 0.78, 0.55, 0.4);
    // A finger is one line stroked twice: dark at w + 3, then skin at w, which leaves a 1.5 pixel
    // rim all round. The first stroke must preserve the path for the second.
    auto finger = [&](double x0, double y0, double x1, double y1, double w) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, w + 3);
        cairo_set_source_rgb(cr, 0.1, 0.05, 0.02);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, w);
        cairo_set_source(cr, skin.get());
        cairo_stroke(cr);
    };
    // Open hand, palm forward, fingers spread.
    finger(22, 36, 17, 14, 7);
    // The hot spot (27, 5) is at this fingertip: the round end is centred on (27, 7) with radius
    // 3.75, so it reaches up to y 3.25.
    finger(28, 34, 27, 7, 7.5);
    finger(35, 34, 37, 9, 7.5);
    finger(41, 36, 46, 16, 6.5);
    finger(22, 46, 9, 34, 7.5);
    cairo_save(cr);
    cairo_translate(cr, 32, 45);
    cairo_scale(cr, 13, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // The circle is already traced as an ellipse, and undoing the scale here keeps the outline
    // from being thickened 13 to 14 times.
    cairo_restore(cr);
    cairo_set_source(cr, skin.get());
    cairo_fill_preserve(cr);
    darkOutline(cr, 1.5);
    // Re-lay the finger roots over the palm outline.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_set_source(cr, skin.get());
    // The width of 6 is less than that of the four fingers, 6.5 to 7.5, so their dark sides
    // survive while the palm's outline across them disappears. The thumb is not in the list and
    // keeps the line at its root.
    for (const auto& f :
         {std::array<double, 4>{22, 38, 21, 30}, std::array<double, 4>{28, 36, 28, 29},
          std::array<double, 4>{35, 36, 35.5, 29}, std::array<double, 4>{41, 38, 42, 31}}) {
        cairo_move_to(cr, f[0], f[1]);
        cairo_line_to(cr, f[2], f[3]);
    }
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.5, 0.3, 0.2, 0.8);
    cairo_arc(cr, 32, 48, 6, kPi * 1.1, kPi * 1.9);
    cairo_stroke(cr);
    return img;
}

// The window icon's drawing at any size: the 48 px layout scaled, so every size shows the
// same emblem.
Image emblemIcon(const Fonts& fonts, int size = 48) {
    Image img(size, size);
    auto cr = img.draw();
    // Dividing by 48.0 matters: with whole numbers a size of 16 would give a scale of 0 instead of
    // a third.
    cairo_scale(cr.get(), size / 48.0, size / 48.0);
    drawEmblem(cr.get(), fonts, 24, 24, 45);
    return img;
}

} // namespace

void makePointers(Job& job) {
    Output& out = job.out;
    // The hot spot is in pixels of img, counted from the upper left corner. bits is passed on to
    // writeIcon as the colour depth.
    struct Pointer {
        const char* file;
        Image img;
        int bits;
        int hotX, hotY;
    };
    Pointer pointers[] = {
        {"pointers/screen.cur", screenPointer(), 8, 2, 17},
        {"pointers/place.cur", placePointer(), 24, 32, 44},
        {"pointers/spell.cur", spellPointer(), 24, 10, 10},
        {"pointers/weapon.cur", weaponPointer(), 24, 3, 3},
        {"pointers/potion.cur", potionPointer(), 24, 27, 5},
    };
    for (const auto& p : pointers) {
        // The hot spot must sit on a drawn pixel, not on the transparent rim.
        p.img.flush();
        // The top byte of the pixel is its alpha, and less than half opaque counts as a miss. The
        // exception ends makePointers, so the remaining pointers and the icons are not written,
        // while cursors from earlier rounds already are.
        if (((p.img.pixel(p.hotX, p.hotY) >> 24) & 0xFF) < 128) {
            throw std::runtime_error(std::string("hot spot off the drawing in ") + p.file);
        }
        writeIcon(p.img, out.prepare(p.file), IconKind::Cursor, p.bits, p.hotX, p.hotY);
        // The note gets a copy laid on mid grey; the cursor file is written from the image with
        // its transparency.
        out.note(p.file, p.img.flattened(rgb(90, 90, 90)));
    }
    const Image icon = emblemIcon(job.fonts);
    writeIcon(icon, out.prepare("icon/velmora.ico"), IconKind::Icon, 8);
    writePng(icon, out.prepare("icon/velmora.png"));
    out.note("icon/velmora.ico", icon.flattened(rgb(90, 90, 90)));
    // Smaller sizes for the Windows programs' icons (title bar, taskbar, Explorer), larger ones
    // for desktop menus, launchers and the web app (192 and 512); each drawn at its size rather
    // than scaled from another.
    for (int size : {16, 24, 32, 64, 128, 192, 256, 512}) {
        writePng(emblemIcon(job.fonts, size),
                 out.prepare("icon/velmora-" + std::to_string(size) + ".png"));
    }
}

} // namespace assetgen
