// SPDX-License-Identifier: GPL-3.0-or-later
// The map's engraver's pen: ink lines, fills and hatching, and the trees of the woods.
#include "map.h"

#include <memory>
#include <numbers>

namespace assetgen::map {

namespace {

constexpr double kPi = std::numbers::pi;

struct PathDeleter {
    void operator()(cairo_path_t* p) const { cairo_path_destroy(p); }
};

} // namespace

void inkLine(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, kInk);
}

void fillAndInk(cairo_t* cr, Rgb fill, double width) {
    setSource(cr, fill);
    cairo_fill_preserve(cr);
    inkLine(cr, width);
    cairo_stroke(cr);
}

// Shading strokes down the right side of a shape, as an engraver would.
void hatch(cairo_t* cr, double x0, double y0, double x1, double y1, double step) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    inkLine(cr, 0.7);
    for (double x = x0 - (y1 - y0); x < x1; x += step) {
        cairo_move_to(cr, x, y1);
        cairo_line_to(cr, x + (y1 - y0), y0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fills the current path, hatches the part of it inside the box, then inks its outline.
void fillHatchInk(cairo_t* cr, Rgb fill, double x0, double y0, double x1, double y1, double step) {
    std::unique_ptr<cairo_path_t, PathDeleter> outline(cairo_copy_path(cr));
    setSource(cr, fill);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    hatch(cr, x0, y0, x1, y1, step);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, outline.get());
    inkLine(cr);
    cairo_stroke(cr);
}

void tree(cairo_t* cr, double x, double base, double h, bool conifer, Rgb tint) {
    if (conifer) {
        cairo_move_to(cr, x, base - h);
        cairo_line_to(cr, x + h * 0.32, base - h * 0.18);
        cairo_line_to(cr, x - h * 0.32, base - h * 0.18);
        cairo_close_path(cr);
        fillAndInk(cr, tint, 1.0);
    } else {
        cairo_arc(cr, x, base - h * 0.6, h * 0.36, 0, 2 * kPi);
        fillAndInk(cr, tint, 1.0);
        hatch(cr, x + h * 0.05, base - h * 0.95, x + h * 0.36, base - h * 0.3, 2.2);
    }
    inkLine(cr, 1.0);
    cairo_move_to(cr, x, base - h * 0.2);
    cairo_line_to(cr, x, base);
    cairo_stroke(cr);
}

} // namespace assetgen::map
