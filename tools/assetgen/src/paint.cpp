// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace assetgen {

void fillLeather(Image& img, std::uint32_t seed, Rgb base, double grain) {
    shade(img, [&](int x, int y, Rgb) {
        const double broad = fbm(x / 140.0, y / 140.0, seed, 4);
        const double pores = valueNoise(x / 2.3, y / 2.3, seed + 7) * 0.5 +
                             valueNoise(x / 5.1, y / 4.7, seed + 9) * 0.5;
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
    return std::min(ex * 1.3, ey) + 0.03 * fbm(x / 30.0, y / 30.0, seed + 13, 3);
}

Rgb browned(Rgb c, double edge, double age) {
    if (edge < 0.09) {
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
        const double fibre = valueNoise(x / 1.7, y / 9.0, seed + 5) * 0.5 +
                             valueNoise(x / 3.0, y / 3.0, seed + 6) * 0.5;
        const double blot = fbm(x / 45.0, y / 45.0, seed + 11, 3);
        double k = 1.0 + 0.07 * stain + 0.025 * fibre;
        if (blot > 0.35) {
            k -= 0.12 * age * std::min(1.0, (blot - 0.35) / 0.2);
        }
        const Rgb c = scale(base, k);
        // Edges browned by age and handling.
        return edges ? browned(c, rimDistance(x, y, w, h, seed), age) : c;
    });
}

void brownEdges(Image& img, std::uint32_t seed, double age) {
    const double w = img.width();
    const double h = img.height();
    shade(img,
          [&](int x, int y, Rgb old) { return browned(old, rimDistance(x, y, w, h, seed), age); });
}

void vignette(Image& img, double strength, double x0, double y0, double w, double h) {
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
        const double d = std::sqrt(dx * dx + dy * dy) / std::numbers::sqrt2;
        return scale(old, 1.0 - strength * std::pow(std::clamp(d, 0.0, 1.0), 2.2));
    });
}

void blurImage(Image& img, int radius) {
    img.flush();
    std::vector<Mask> ch;
    for (int c = 0; c < 3; ++c) {
        Mask m(img.width(), img.height());
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                m.ref(x, y) = static_cast<float>((img.pixel(x, y) >> (16 - 8 * c)) & 0xFF);
            }
        }
        // Edge-extended blur: pad by clamping so the borders do not fade to black.
        Mask padded(img.width() + 2 * radius * 3, img.height() + 2 * radius * 3);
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
    shade(img, [&](int x, int y, Rgb) {
        return Rgb{ch[0].at(x, y) / 255.0, ch[1].at(x, y) / 255.0, ch[2].at(x, y) / 255.0};
    });
}

namespace {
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
    roundedRect(cr, x + 1, y + 1, w, h, radius);
    cairo_set_source_rgba(cr, 1, 0.85, 0.6, 0.10);
    cairo_stroke(cr);
    roundedRect(cr, x, y, w, h, radius);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_stroke(cr);
    // Stitching just inside the groove.
    const double dash[] = {5.0, 4.0};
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
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source(cr, grad.get());
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.12, 0.07, 0.02, 0.9);
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    cairo_stroke(cr);
    cairo_rectangle(cr, x + t - 0.5, y + t - 0.5, w - 2 * t + 1, h - 2 * t + 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void calmPanel(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_save(cr);
    for (int i = 0; i < 6; ++i) {
        roundedRect(cr, x - i * 2, y - i * 2, w + i * 4, h + i * 4, 8 + i * 2);
        cairo_set_source_rgba(cr, 0.05, 0.03, 0.02, alpha / 6.0);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

Mask figureMask(int width, int height, const std::function<void(cairo_t*)>& shape) {
    Image layer(width, height);
    {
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
    const double len = std::hypot(light.dirX, light.dirY);
    const double lx = light.dirX / len;
    const double ly = light.dirY / len;
    auto sample = [&](const Mask& mk, double fx, double fy) {
        return mk.at(static_cast<int>(std::lround(fx)), static_cast<int>(std::lround(fy)));
    };
    shade(target, [&](int x, int y, Rgb old) {
        const double cov = m.at(x, y);
        const double g = glow.at(x, y);
        Rgb c = mix(old, light.glow, std::min(1.0, g * light.glowAlpha * 2.0) * (1.0 - cov));
        if (cov <= 0) {
            return c;
        }
        const double w = light.rimWidth;
        const double edge = 1.0 - sample(soft, x + lx * w, y + ly * w);
        const double broad = 1.0 - sample(soft, x + lx * w * 4, y + ly * w * 4);
        const double rim = std::clamp(edge * 1.3, 0.0, 1.0) * light.rimStrength;
        Rgb body = mix(light.body, scale(light.rim, 0.45), std::clamp(broad, 0.0, 1.0) * 0.35);
        body = mix(body, light.rim, rim);
        return mix(c, body, cov);
    });
}

namespace {
void heaterPath(cairo_t* cr, double cx, double top, double w, double h) {
    const double l = cx - w / 2;
    const double r = cx + w / 2;
    cairo_move_to(cr, l, top);
    cairo_line_to(cr, r, top);
    cairo_line_to(cr, r, top + h * 0.42);
    cairo_curve_to(cr, r, top + h * 0.75, cx + w * 0.18, top + h * 0.9, cx, top + h);
    cairo_curve_to(cr, cx - w * 0.18, top + h * 0.9, l, top + h * 0.75, l, top + h * 0.42);
    cairo_close_path(cr);
}

void goldFill(cairo_t* cr, double y0, double y1) {
    PatternPtr grad(cairo_pattern_create_linear(0, y0, 0, y1));
    cairo_pattern_add_color_stop_rgb(grad.get(), 0.0, 1.0, 0.93, 0.62);
    cairo_pattern_add_color_stop_rgb(grad.get(), 0.45, 0.88, 0.73, 0.24);
    cairo_pattern_add_color_stop_rgb(grad.get(), 0.55, 0.70, 0.52, 0.14);
    cairo_pattern_add_color_stop_rgb(grad.get(), 1.0, 0.93, 0.78, 0.33);
    cairo_set_source(cr, grad.get());
}

void monogram(cairo_t* cr, const Fonts& fonts, double cx, double cy, double px) {
    setFont(cr, fonts.letteringBold(), px);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "V", &ext);
    const double x = cx - ext.x_bearing - ext.width / 2;
    const double y = cy - ext.y_bearing - ext.height / 2;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, "V");
    cairo_set_line_width(cr, px * 0.08);
    cairo_set_source_rgba(cr, 0.2, 0.05, 0.02, 0.9);
    cairo_stroke_preserve(cr);
    goldFill(cr, cy - ext.height / 2, cy + ext.height / 2);
    cairo_fill(cr);
}
} // namespace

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
    cairo_set_line_width(cr, std::max(1.0, height * 0.02));
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.12);
    cairo_stroke(cr);
    // Red field.
    const double inset = height * 0.09;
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
            const double side = (i % 2 == 0) ? 1 : -1;
            sx = cx + side * (w / 2 - inset / 2) * (1 - u * u * 0.95);
            sy = top + height * 0.25 + (height * 0.68) * u;
        }
        cairo_arc(cr, sx, sy, std::max(0.8, height * 0.028), 0, 2 * std::numbers::pi);
        goldFill(cr, sy - 2, sy + 2);
        cairo_fill(cr);
    }
    monogram(cr, fonts, cx, cy - height * 0.04, height * 0.62);
    cairo_restore(cr);
}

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
    const double inner = radius * 0.84;
    cairo_arc(cr, cx, cy, inner, 0, 2 * std::numbers::pi);
    PatternPtr red(cairo_pattern_create_radial(cx - inner * 0.3, cy - inner * 0.35, inner * 0.1, cx,
                                               cy, inner * 1.1));
    cairo_pattern_add_color_stop_rgb(red.get(), 0, 0.9, 0.24, 0.18);
    cairo_pattern_add_color_stop_rgb(red.get(), 1, 0.36, 0.03, 0.03);
    cairo_set_source(cr, red.get());
    cairo_fill(cr);
    for (int i = 0; i < 16; ++i) {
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

void drawShieldAndSword(cairo_t* cr, const Fonts& fonts, double cx, double cy, double radius) {
    // A sword crossing behind the round shield, point up to the left, hilt down to the right.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, radius / 160.0, radius / 160.0);
    cairo_rotate(cr, -std::numbers::pi / 4);
    PatternPtr blade(cairo_pattern_create_linear(-16, 0, 16, 0));
    cairo_pattern_add_color_stop_rgb(blade.get(), 0, 0.45, 0.48, 0.52);
    cairo_pattern_add_color_stop_rgb(blade.get(), 0.5, 0.95, 0.96, 0.98);
    cairo_pattern_add_color_stop_rgb(blade.get(), 1, 0.35, 0.37, 0.42);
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
    cairo_restore(cr);
    drawRoundShield(cr, fonts, cx, cy, radius);
}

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
    goldFill(cr, y - px * 0.72, y + px * 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawLogo(cairo_t* cr, const Fonts& fonts, double x, double y, double w, double h,
              const char* text) {
    double px = fitSize(cr, fonts.lettering(), text, w * 0.96, h * 1.25);
    setFont(cr, fonts.lettering(), px);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    // Keep the ink of the letters inside the box vertically as well.
    if (te.height > h * 0.92) {
        px *= h * 0.92 / te.height;
        setFont(cr, fonts.lettering(), px);
        cairo_text_extents(cr, text, &te);
    }
    const double baseline = y + h / 2 - (te.y_bearing + te.height / 2);
    gildedText(cr, fonts.lettering(), px, text, x + w / 2, baseline, 0.5);
}

void drawArrow(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    const double cy = y + h / 2;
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
    cairo_translate(cr, w * 0.03, h * 0.05);
    path();
    cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
    cairo_fill(cr);
    cairo_translate(cr, -w * 0.03, -h * 0.05);
    path();
    cairo_set_line_width(cr, std::max(1.5, h * 0.05));
    cairo_set_source_rgb(cr, 0.16, 0.08, 0.02);
    cairo_stroke_preserve(cr);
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

// Lit paper in an arched window, set in a dark leather surround.
void portraitArch(cairo_t* cr, int w, int h, double inset) {
    const double ax = 14;
    const double ay = 14;
    const double aw = w - 28;
    const double ah = h - 28;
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
        Rgb c = mix(mix(rgb(255, 236, 190), lamp, std::min(1.0, d * 0.9)), rgb(60, 26, 14),
                    std::clamp((d - 0.8) * 1.2, 0.0, 1.0));
        return scale(c, 1.0 + 0.04 * (valueNoise(x / 2.0, y / 6.0, seed + 1) +
                                      fbm(x / 70.0, y / 70.0, seed + 2, 3)));
    });
    auto cr = img.draw();
    auto arch = [&](cairo_t* c, double inset) { portraitArch(c, w, h, inset); };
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
    arch(cr.get(), -6.5);
    cairo_set_line_width(cr.get(), 1);
    setSource(cr.get(), rgb(30, 16, 8));
    cairo_stroke(cr.get());
    return img;
}

} // namespace assetgen
