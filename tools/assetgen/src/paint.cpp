// SPDX-License-Identifier: GPL-3.0-or-later
// Grounds, frames, the shadow-theatre figures and the portrait backdrop (paint.h); the emblems
// and lettering are in paint_emblems.cpp.
#include "paint.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

// Paints surfaces in two ways: per-pixel functions passed to shade, and cairo paths for borders,
// frames and panels. The leather and parchment fills replace what was there, while the browning,
// vignette and blur rework the existing pixels and so must follow the painting they act on. Each
// noise layer adds its own offset to the seed, so layers differ from each other but repeat for the
// same seed. Figures pass from a drawn shape to a coverage mask, whose blurred copies give the
// glow and the lit rim. The portrait backdrop joins both ways, with shaded paper clipped into an
// arch on leather.
void fillLeather(Image& img, std::uint32_t seed, Rgb base, double grain) {
    shade(img, [&](int x, int y, Rgb) {
        const double broad = fbm(x / 140.0, y / 140.0, seed, 4);
        const double pores = valueNoise(x / 2.3, y / 2.3, seed + 7) * 0.5 +
                             valueNoise(x / 5.1, y / 4.7, seed + 9) * 0.5;
        // The absolute value turns the places where the noise crosses zero into thin valleys,
        // which become the creases. The darkening below fades to nothing at 0.03, so a crease has
        // no hard border.
        const double crease = std::abs(fbm(x / 60.0, y / 35.0, seed + 3, 3));
        double k = 1.0 + 0.16 * broad + 0.05 * grain * pores;
        if (crease < 0.03) {
            k -= 0.08 * grain * (1 - crease / 0.03);
        }
        return scale(base, k);
    });
}

namespace {

// How far into the browned rim a pixel lies: below 0.09 it is browned, more towards the edge.
double rimDistance(int x, int y, double w, double h, std::uint32_t seed) {
    const double ex = std::min(x, static_cast<int>(w) - 1 - x) / w;
    const double ey = std::min(y, static_cast<int>(h) - 1 - y) / h;
    // The factor 1.3 makes the side rims narrower, about 6.9% of the width against 9% of the
    // height. The noise makes the border wander and can push the result below zero, which browned
    // allows for.
    return std::min(ex * 1.3, ey) + 0.03 * fbm(x / 30.0, y / 30.0, seed + 13, 3);
}

Rgb browned(Rgb c, double edge, double age) {
    if (edge < 0.09) {
        // The browning grows with the square of the depth: with age 1, an edge of 0.045 mixes in a
        // quarter of the brown. The cap of 0.8 always leaves a fifth of the paper's own colour.
        const double t = std::pow(1 - std::max(edge, 0.0) / 0.09, 2.0) * age;
        return mix(c, rgb(110, 70, 34), std::min(0.8, t));
    }
    return c;
}

} // namespace

void fillParchment(Image& img, std::uint32_t seed, Rgb base, double age, bool edges) {
    const double w = img.width();
    const double h = img.height();
    shade(img, [&](int x, int y, Rgb) {
        const double stain = fbm(x / 180.0, y / 180.0, seed, 5);
        // The first layer changes over 1.7 px across but 9 px down, which draws the fibres out
        // vertically.
        const double fibre = valueNoise(x / 1.7, y / 9.0, seed + 5) * 0.5 +
                             valueNoise(x / 3.0, y / 3.0, seed + 6) * 0.5;
        const double blot = fbm(x / 45.0, y / 45.0, seed + 11, 3);
        double k = 1.0 + 0.07 * stain + 0.025 * fibre;
        if (blot > 0.35) {
            // Blots come in gradually between 0.35 and 0.55 of the noise: at 0.45 with age 1 the
            // paper darkens by 0.06, half of the full amount.
            k -= 0.12 * age * std::min(1.0, (blot - 0.35) / 0.2);
        }
        const Rgb c = scale(base, k);
        // Edges browned by age and handling.
        return edges ? browned(c, rimDistance(x, y, w, h, seed), age) : c;
    });
}

// Uses the same rim as fillParchment, but over the picture's present colours, so a second call
// browns the edges further.
void brownEdges(Image& img, std::uint32_t seed, double age) {
    const double w = img.width();
    const double h = img.height();
    shade(img,
          [&](int x, int y, Rgb old) { return browned(old, rimDistance(x, y, w, h, seed), age); });
}

void vignette(Image& img, double strength, double x0, double y0, double w, double h) {
    // A negative width or height stands for the image's own size; x0 and y0 still apply.
    if (w < 0) {
        w = img.width();
    }
    if (h < 0) {
        h = img.height();
    }
    const double cx = x0 + w / 2;
    const double cy = y0 + h / 2;
    shade(img, [&](int x, int y, Rgb old) {
        const double dx = (x - cx) / (w / 2);
        const double dy = (y - cy) / (h / 2);
        // Dividing by the root of two puts the area's corners at 1 and the middles of its sides at
        // 0.71, which get about 47% of the darkening. Pixels outside the area are clamped to 1 and
        // darkened in full, since shade covers the whole image.
        const double d = std::sqrt(dx * dx + dy * dy) / std::numbers::sqrt2;
        return scale(old, 1.0 - strength * std::pow(std::clamp(d, 0.0, 1.0), 2.2));
    });
}

void blurImage(Image& img, int radius) {
    // Cairo may hold drawing back, so the flush has to come before the pixels are read directly.
    img.flush();
    std::vector<Mask> ch;
    for (int c = 0; c < 3; ++c) {
        Mask m(img.width(), img.height());
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                // The shift picks the channel: 16 for red, 8 for green, 0 for blue. Values stay at
                // 0 to 255 until the final shade divides them.
                m.ref(x, y) = static_cast<float>((img.pixel(x, y) >> (16 - 8 * c)) & 0xFF);
            }
        }
        // Edge-extended blur: pad by clamping so the borders do not fade to black.
        Mask padded(img.width() + 2 * radius * 3, img.height() + 2 * radius * 3);
        // A margin of three radii on each side is filled with the nearest border pixel and cropped
        // away after the blur; a radius of 4 turns 100 px into 124.
        const int pad = radius * 3;
        for (int y = 0; y < padded.height(); ++y) {
            for (int x = 0; x < padded.width(); ++x) {
                padded.ref(x, y) = m.at(std::clamp(x - pad, 0, img.width() - 1),
                                        std::clamp(y - pad, 0, img.height() - 1));
            }
        }
        padded.blur(radius);
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                m.ref(x, y) = padded.at(x + pad, y + pad);
            }
        }
        ch.push_back(std::move(m));
    }
    // The image is overwritten only now, after all three channels have been read from it.
    shade(img, [&](int x, int y, Rgb) {
        return Rgb{ch[0].at(x, y) / 255.0, ch[1].at(x, y) / 255.0, ch[2].at(x, y) / 255.0};
    });
}

namespace {
// Adds a closed outline to the current path without clearing it. Cairo joins the four corner arcs
// with straight sides, so r must not exceed half the shorter side.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
    cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_close_path(cr);
}
} // namespace

void tooledBorder(cairo_t* cr, double x, double y, double w, double h, double radius) {
    cairo_save(cr);
    cairo_set_line_width(cr, 2.0);
    // The pale line goes first, one pixel down and to the right; the dark line then covers most of
    // it, and the sliver left over reads as the lit lip of a pressed groove.
    roundedRect(cr, x + 1, y + 1, w, h, radius);
    cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.10);
    cairo_stroke(cr);
    roundedRect(cr, x, y, w, h, radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_stroke(cr);
    // Stitching just inside the groove.
    const double dash[] = {5.0, 4.0};
    // Set only after the groove's solid lines; the closing restore takes the dashes off the
    // context again.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.2);
    roundedRect(cr, x + 6, y + 6, w - 12, h - 12, std::max(1.0, radius - 3));
    cairo_set_source_rgba(cr, 0.75, 0.58, 0.32, 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void giltFrame(cairo_t* cr, double x, double y, double w, double h, double t) {
    cairo_save(cr);
    PatternPtr grad(cairo_pattern_create_linear(x, y, x + w, y + h));
    cairo_pattern_add_color_stop_rgb(grad.get(), 0.0, 0.98, 0.86, 0.45);
    cairo_pattern_add_color_stop_rgb(grad.get(), 0.35, 0.62, 0.45, 0.15);
    cairo_pattern_add_color_stop_rgb(grad.get(), 0.6, 0.90, 0.74, 0.30);
    cairo_pattern_add_color_stop_rgb(grad.get(), 1.0, 0.45, 0.30, 0.10);
    cairo_rectangle(cr, x, y, w, h);
    cairo_rectangle(cr, x + t, y + t, w - 2 * t, h - 2 * t);
    // Under the even-odd rule the inner rectangle becomes a hole, so only a band t wide is gilded.
    // Both sides must be longer than 2 * t.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source(cr, grad.get());
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.12, 0.07, 0.02, 0.9);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    // The half pixel centres the line on the band's innermost pixel: with x at 0 and t at 6 it
    // covers 5 to 6.
    cairo_rectangle(cr, x + t - 0.5, y + t - 0.5, w - 2 * t + 1, h - 2 * t + 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void calmPanel(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_save(cr);
    for (int i = 0; i < 6; ++i) {
        // Six stacked layers, each 2 px larger all round, give a soft edge reaching 10 px past the
        // box. They add up to less than alpha in the middle: 0.6 gives 1 - 0.9^6, about 0.47.
        roundedRect(cr, x - i * 2, y - i * 2, w + i * 4, h + i * 4, 8 + i * 2);
        cairo_set_source_rgba(cr, 0.05, 0.03, 0.02, alpha / 6.0);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

Mask figureMask(int width, int height, const std::function<void(cairo_t*)>& shape) {
    Image layer(width, height);
    {
        // The drawing context ends with this block, before the mask is read from the layer. Only
        // alpha counts there, so the colours a shape uses do not matter.
        auto cr = layer.draw();
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        shape(cr.get());
    }
    return Mask::fromAlpha(layer);
}

void shadowFigure(Image& target, const std::function<void(cairo_t*)>& shape, const Light& light) {
    const Mask m = figureMask(target.width(), target.height(), shape);
    Mask glow = m;
    glow.blur(light.glowRadius);
    Mask soft = m;
    soft.blur(1, 2);
    // The direction is brought to length one so that rimWidth counts in pixels; dirX and dirY must
    // not both be zero. A direction of (3, 4) becomes (0.6, 0.8).
    const double len = std::hypot(light.dirX, light.dirY);
    const double lx = light.dirX / len;
    const double ly = light.dirY / len;
    auto sample = [&](const Mask& mk, double fx, double fy) {
        return mk.at(static_cast<int>(std::lround(fx)), static_cast<int>(std::lround(fy)));
    };
    shade(target, [&](int x, int y, Rgb old) {
        const double cov = m.at(x, y);
        const double g = glow.at(x, y);
        // The glow is held back by the figure's coverage, so it lights the ground around the
        // figure and not its body.
        Rgb c = mix(old, light.glow, std::min(1.0, g * light.glowAlpha * 2.0) * (1.0 - cov));
        if (cov <= 0) {
            return c;
        }
        const double w = light.rimWidth;
        // Looks rimWidth pixels along the light's direction. Deep inside the figure that point is
        // still covered and gives 0; near an edge facing that way it falls outside and gives up to
        // 1, so only that side is lit.
        const double edge = 1.0 - sample(soft, x + lx * w, y + ly * w);
        // The same test four times as far out gives a wide, faint sheen, at most 35% of a dimmed
        // rim colour, behind the sharp rim.
        const double broad = 1.0 - sample(soft, x + lx * w * 4, y + ly * w * 4);
        const double rim = std::clamp(edge * 1.3, 0.0, 1.0) * light.rimStrength;
        Rgb body = mix(light.body, scale(light.rim, 0.45), std::clamp(broad, 0.0, 1.0) * 0.35);
        body = mix(body, light.rim, rim);
        return mix(c, body, cov);
    });
}

// Lit paper in an arched window, set in a dark leather surround.
void portraitArch(cairo_t* cr, int w, int h, double inset) {
    const double ax = 14;
    const double ay = 14;
    const double aw = w - 28;
    const double ah = h - 28;
    // Since inset + r is always aw / 2, the arch's centre stays put and outlines of different
    // insets run parallel. At w = 200, insets of 0 and -3 give radii of 86 and 89 about the same
    // point.
    const double r = (aw - 2 * inset) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, ax + inset, ay + ah - inset);
    cairo_line_to(cr, ax + inset, ay + inset + r);
    cairo_arc(cr, ax + aw / 2, ay + inset + r, r, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, ax + aw - inset, ay + ah - inset);
    cairo_close_path(cr);
}

Image framedBackdrop(int w, int h, Rgb lamp, std::uint32_t seed) {
    Image img(w, h);
    fillLeather(img, seed);
    const double aw = w - 28;
    const double ah = h - 28;
    Image paper(w, h);
    shade(paper, [&](int x, int y, Rgb) {
        const double dx = (x - w * 0.5) / (aw * 0.65);
        const double dy = (y - h * 0.42) / (ah * 0.7);
        const double d = std::sqrt(dx * dx + dy * dy);
        // The paper turns from cream to the lamp's colour, and beyond a distance of 0.8 it sinks
        // towards dark brown.
        Rgb c = mix(mix(rgb(255, 236, 190), lamp, std::min(1.0, d * 0.9)), rgb(60, 26, 14),
                    std::clamp((d - 0.8) * 1.2, 0.0, 1.0));
        return scale(c, 1.0 + 0.04 * (valueNoise(x / 2.0, y / 6.0, seed + 1) +
                                      fbm(x / 70.0, y / 70.0, seed + 2, 3)));
    });
    auto cr = img.draw();
    auto arch = [&](cairo_t* c, double inset) { portraitArch(c, w, h, inset); };
    // The clip holds only for the paper; it must be lifted before the moulding, which lies outside
    // the arch.
    cairo_save(cr.get());
    arch(cr.get(), 0);
    cairo_clip(cr.get());
    cairo_set_source_surface(cr.get(), paper.surface(), 0, 0);
    cairo_paint(cr.get());
    cairo_restore(cr.get());
    // Gilt moulding round the arch.
    arch(cr.get(), -3);
    cairo_set_line_width(cr.get(), 5);
    setSource(cr.get(), rgb(150, 110, 40));
    cairo_stroke(cr.get());
    arch(cr.get(), -3);
    cairo_set_line_width(cr.get(), 1.5);
    setSource(cr.get(), rgb(236, 196, 96));
    cairo_stroke(cr.get());
    // The 5 px moulding ends 5.5 px outside the arch and this dark line covers 6 to 7, so a thin
    // strip of leather shows between them.
    arch(cr.get(), -6.5);
    cairo_set_line_width(cr.get(), 1);
    setSource(cr.get(), rgb(30, 16, 8));
    cairo_stroke(cr.get());
    return img;
}

} // namespace assetgen
