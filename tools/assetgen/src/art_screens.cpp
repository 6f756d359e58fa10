// SPDX-License-Identifier: GPL-3.0-or-later
// Screen backdrops, class cards, the credits pictures and the two typeface samples; the
// journey frames are drawn in journey.cpp.
#include "art.h"
#include "figures.h"
#include "frames.h"
#include "journey.h"
#include "layout.h"
#include "paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

Image leatherScreen(int w, int h, std::uint32_t seed) {
    Image img(w, h);
    fillLeather(img, seed);
    vignette(img, 0.45);
    return img;
}

Image hraBackground(const Fonts& fonts, Output& out) {
    const std::string path = "Hra/background.jpg";
    Image img = leatherScreen(1024, 768, 101);
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    FrameLayer frames(1024, 768, textAreas(path, fonts));
    // Gilt frame around the map; it gives way where the name and experience stand above it.
    frames.ringAround({20, 40, 757, 670}, 7, FrameStyle::Gilt, 5);
    // Status panel, equipment and belt sit in tooled frames.
    frames.ringAround({792, 68, 216, 229}, 6, FrameStyle::Tooled);
    frames.ringAround({804, 314, 87, 138}, 6, FrameStyle::Tooled);
    frames.ringAround({908, 314, 87, 138}, 6, FrameStyle::Tooled);
    // The belt: a strap with a buckle, the potions hang on it.
    cairo_rectangle(cr, 792, 522, 226, 30);
    PatternPtr strap(cairo_pattern_create_linear(0, 522, 0, 552));
    cairo_pattern_add_color_stop_rgb(strap.get(), 0, 0.36, 0.22, 0.12);
    cairo_pattern_add_color_stop_rgb(strap.get(), 0.5, 0.26, 0.15, 0.08);
    cairo_pattern_add_color_stop_rgb(strap.get(), 1, 0.14, 0.08, 0.04);
    cairo_set_source(cr, strap.get());
    cairo_fill(cr);
    // Stitching along the strap (broken under the potion counts) and a brass buckle.
    frames.horizontal({792, 526, 226, 1}, FrameStyle::Stitch);
    frames.horizontal({792, 547, 226, 1}, FrameStyle::Stitch);
    frames.finish(img, path, out);
    cairo_rectangle(cr, 796, 518, 22, 38);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 0.1, 0.06, 0.02);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.6);
    cairo_set_source_rgb(cr, 0.82, 0.64, 0.28);
    cairo_stroke(cr);
    cairo_move_to(cr, 798, 537);
    cairo_line_to(cr, 822, 537);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    // A rosette tooled into the leather below the belt.
    cairo_save(cr);
    cairo_translate(cr, 902, 648);
    for (int ring = 0; ring < 2; ++ring) {
        for (int i = 0; i < 16; ++i) {
            const double a = i * kPi / 8 + ring * kPi / 16;
            const double len = ring == 0 ? 62 : 40;
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, std::cos(a - 0.12) * len * 0.45, std::sin(a - 0.12) * len * 0.45);
            cairo_line_to(cr, std::cos(a) * len, std::sin(a) * len);
            cairo_line_to(cr, std::cos(a + 0.12) * len * 0.45, std::sin(a + 0.12) * len * 0.45);
            cairo_close_path(cr);
        }
    }
    cairo_set_source_rgba(cr, 0, 0, 0, 0.28);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.85, 0.65, 0.35, 0.16);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, 70, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.85, 0.65, 0.35, 0.14);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Emblem and title lettering in the lower left, under the credits hotspot.
    drawEmblem(cr, fonts, 40, 743, 42);
    drawLogo(cr, fonts, 66, 721, 262, 44);
    return img;
}

// The hero's statistics panel: the four captions down the left, the right part left plain for
// the value labels the game writes over it.
Image statusPanel(const Fonts& fonts, Output& out) {
    const std::string path = "Hra/Picture1.jpg";
    Image img(217, 229);
    fillLeather(img, 131, rgb(38, 24, 15), 0.6);
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    const auto areas = textAreas(path, fonts);
    FrameLayer frames(217, 229, areas);
    frames.ringInside(visibleArea(path), 4, FrameStyle::Gilt);
    // A faint rule halfway between one row of values and the next.
    const char* rows[] = {"zdravi", "mana", "utok", "lalevel"};
    for (int i = 0; i + 1 < 4; ++i) {
        const int y = (areaOf(areas, rows[i]).bottom() + areaOf(areas, rows[i + 1]).y) / 2;
        frames.horizontal({12, y, 193, 1}, FrameStyle::Rule);
    }
    frames.finish(img, path, out);
    const char* words[] = {"Zdraví", "Mana", "Útok", "Level"};
    const double labelTops[] = {25, 79, 133, 184};
    double px = 28;
    for (const char* w : words) {
        px = std::min(px, fitSize(cr, fonts.lettering(), w, 86, 28));
    }
    setFont(cr, fonts.lettering(), 27);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    for (int i = 0; i < 4; ++i) {
        // Same baseline as the value label beside it (27 px face at that label's top).
        const double baseline = labelTops[i] + fe.ascent;
        gildedText(cr, fonts.lettering(), px, words[i], 12, baseline);
    }
    return img;
}

Image menuBackground(const Fonts& fonts, Output& out) {
    const std::string path = "Menu/background.jpg";
    Image img = leatherScreen(1024, 768, 102);
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    const auto areas = textAreas(path, fonts);
    FrameLayer frames(1024, 768, areas);
    const Box portrait{35, 115, 353, 554};
    const Box card{400, 115, 207, 177};
    const Box bonuses{420, 360, 398, 306};
    // The class choice: a panel from the top edge down to the portrait's frame.
    const Box classes = areaAround(areas, {"Label1", "valecnik", "Kouzelnik", "obchodnik"});
    frames.ringInside({12, 1, classes.right() + 16 - 12, portrait.y - 6 - 1}, 7,
                      FrameStyle::Tooled);
    frames.ringAround(portrait, 6, FrameStyle::Gilt);
    frames.ringAround(card, 5, FrameStyle::Gilt);
    // The bonus items with their heading and captions.
    const Box bonusTexts = areaAround(areas, {"Label3", "Label4", "Label6"}).united(bonuses);
    frames.ringAround(bonusTexts.grown(6), 7, FrameStyle::Tooled);
    // The name: its heading and box.
    frames.ringAround(areaAround(areas, {"Label2", "Shape1"}).grown(6), 7, FrameStyle::Tooled);
    frames.finish(img, path, out);
    // A large emblem pressed into the leather, on the empty right-hand side.
    cairo_save(cr);
    cairo_push_group(cr);
    drawEmblem(cr, fonts, 928, 430, 230);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.09);
    cairo_restore(cr);
    drawEmblem(cr, fonts, 46, 727, 66);
    drawLogo(cr, fonts, 90, 690, 500, 74);
    drawArrow(cr, 934, 712, 80, 50);
    return img;
}

Image infoBackground(const Fonts& fonts, Output& out) {
    const std::string path = "info/background.jpg";
    Image img(1024, 768);
    fillLeather(img, 103, rgb(62, 38, 22), 1.4);
    blurImage(img, 6);
    // Warm light falling on the page from the upper left.
    shade(img, [](int x, int y, Rgb c) {
        const double dx = (x - 300) / 900.0;
        const double dy = (y - 200) / 700.0;
        return scale(c, 1.15 - 0.5 * std::min(1.0, dx * dx + dy * dy));
    });
    // A gilt edge and a tooled groove inside it, both giving way to the texts: the dialogue
    // lines may run to the right edge.
    FrameLayer frames(1024, 768, textAreas(path, fonts));
    frames.ringInside(visibleArea(path), 3, FrameStyle::Gilt);
    frames.ringInside(visibleArea(path).grown(-4), 7, FrameStyle::Tooled, 5);
    frames.finish(img, path, out);
    return img;
}

Image introBackground(const Fonts& fonts) {
    Image img(1024, 768);
    shade(img, [](int x, int y, Rgb) {
        const double dx = (x - 512) / 520.0;
        const double dy = (y - 330) / 420.0;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double a = std::atan2(y - 330.0, x - 512.0);
        const double rays = 0.5 + 0.5 * std::cos(a * 18);
        Rgb c = mix(rgb(120, 60, 24), rgb(14, 8, 6), std::min(1.0, d));
        return mix(c, rgb(160, 90, 36), rays * 0.18 * std::max(0.0, 1 - d));
    });
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    drawShieldAndSword(cr, fonts, 512, 280, 160);
    drawLogo(cr, fonts, 212, 530, 600, 130);
    return img;
}

Image pribehBackground(const Fonts& fonts, Output& out) {
    const std::string path = "Pribeh/background.jpg";
    Image img(1024, 768);
    fillLeather(img, 104, rgb(24, 15, 10));
    // A dark vellum scroll between two rods; bronze story text sits on it.
    Image vellum(1024, 768);
    fillParchment(vellum, 105, rgb(58, 39, 25), 0.5);
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    cairo_save(cr);
    cairo_move_to(cr, 60, 14);
    for (int x = 60; x <= 964; x += 30) {
        cairo_line_to(cr, x, 14 + 4 * std::sin(x / 40.0));
    }
    cairo_line_to(cr, 964, 748);
    for (int x = 964; x >= 60; x -= 30) {
        cairo_line_to(cr, x, 748 + 4 * std::sin(x / 37.0));
    }
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_set_source_surface(cr, vellum.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    // The two rods with turned knobs.
    for (double y : {12.0, 750.0}) {
        cairo_rectangle(cr, 40, y - 9, 944, 18);
        PatternPtr rod(cairo_pattern_create_linear(0, y - 9, 0, y + 9));
        cairo_pattern_add_color_stop_rgb(rod.get(), 0, 0.55, 0.35, 0.16);
        cairo_pattern_add_color_stop_rgb(rod.get(), 0.4, 0.8, 0.6, 0.3);
        cairo_pattern_add_color_stop_rgb(rod.get(), 1, 0.25, 0.14, 0.05);
        cairo_set_source(cr, rod.get());
        cairo_fill(cr);
        for (double x : {30.0, 994.0}) {
            cairo_arc(cr, x, y, 14, 0, 2 * kPi);
            cairo_set_source_rgb(cr, 0.7, 0.52, 0.2);
            cairo_fill(cr);
        }
    }
    // Thin ruled margins like a scribe's page, around the four paragraphs.
    const auto areas = textAreas(path, fonts);
    FrameLayer frames(1024, 768, areas);
    frames.ringAround(areaAround(areas, {"Label1", "Label2", "Label3", "Label4"}).grown(8), 1,
                      FrameStyle::Rule, 1);
    frames.finish(img, path, out);
    drawLogo(cr, fonts, 330, 640, 380, 80);
    drawArrow(cr, 904, 674, 86, 52);
    return img;
}

// A small dialog's leather with a gilt band along the edges of its visible part; the band
// thins or breaks where a text comes near the edge.
Image smallDark(const Fonts& fonts, Output& out, const std::string& path, int w, int h,
                std::uint32_t seed, const std::function<void(cairo_t*)>& under = {}) {
    Image img = leatherScreen(w, h, seed);
    if (under) {
        auto cr = img.draw();
        under(cr.get());
    }
    FrameLayer frames(w, h, textAreas(path, fonts));
    frames.ringInside(visibleArea(path), 4, FrameStyle::Gilt);
    frames.finish(img, path, out);
    return img;
}

Image startBackground(const Fonts& fonts, Output& out) {
    const std::string path = "start/background.jpg";
    Image img(386, 279);
    fillParchment(img, 106, rgb(236, 220, 184), 0.5);
    FrameLayer frames(386, 279, textAreas(path, fonts));
    frames.ringInside(visibleArea(path).grown(-4), 2, FrameStyle::Ink);
    frames.finish(img, path, out);
    return img;
}

Image oknolevelBackground(const Fonts& fonts, Output& out) {
    // Recessed wells under the three bonus pictures, with no edge line for the captions below.
    return smallDark(fonts, out, "oknolevel/background.jpg", 343, 242, 107, [](cairo_t* cr) {
        for (int x : {15, 110, 205}) {
            cairo_rectangle(cr, x - 3, 142, 74, 72);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.55);
            cairo_fill(cr);
        }
    });
}

Image winBackground(const Fonts& fonts, Output& out) {
    Image img = smallDark(fonts, out, "win/background.jpg", 386, 266, 108);
    auto cr = img.draw();
    // A faint laurel under the greeting.
    cairo_set_source_rgba(cr.get(), 0.8, 0.65, 0.3, 0.15);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 9; ++i) {
            const double a = kPi / 2 + side * (0.35 + i * 0.2);
            const double x = 185 + std::cos(a) * 110;
            const double y = 150 + std::sin(a) * 90;
            cairo_save(cr.get());
            cairo_translate(cr.get(), x, y);
            cairo_rotate(cr.get(), a + side * 0.6);
            cairo_scale(cr.get(), 12, 5);
            cairo_arc(cr.get(), 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr.get());
            cairo_fill(cr.get());
        }
    }
    return img;
}

Image aboutBackground(const Fonts& fonts, Output& out) {
    // Light ribbons under the two texts set in the system's black; the game draws the second
    // one's outline itself.
    Image paper(386, 530);
    fillParchment(paper, 110, rgb(232, 214, 176), 0.3);
    return smallDark(fonts, out, "about/background.jpg", 386, 530, 109, [&](cairo_t* cr) {
        for (const auto& r :
             {std::array<double, 4>{2, 403, 133, 23}, std::array<double, 4>{0, 428, 386, 27}}) {
            cairo_save(cr);
            cairo_rectangle(cr, r[0], r[1], r[2], r[3]);
            cairo_clip(cr);
            cairo_set_source_surface(cr, paper.surface(), 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    });
}

Image aboutBanner(const Fonts& fonts) {
    Image img(128, 325);
    fillLeather(img, 111, rgb(40, 24, 16));
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    // A hanging red cloth with a swallow-tail hem.
    cairo_move_to(cr, 14, 8);
    cairo_line_to(cr, 114, 8);
    cairo_line_to(cr, 114, 318);
    cairo_line_to(cr, 64, 290);
    cairo_line_to(cr, 14, 318);
    cairo_close_path(cr);
    PatternPtr cloth(cairo_pattern_create_linear(14, 0, 114, 0));
    cairo_pattern_add_color_stop_rgb(cloth.get(), 0, 0.32, 0.04, 0.04);
    cairo_pattern_add_color_stop_rgb(cloth.get(), 0.5, 0.56, 0.1, 0.08);
    cairo_pattern_add_color_stop_rgb(cloth.get(), 1, 0.3, 0.04, 0.04);
    cairo_set_source(cr, cloth.get());
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.82, 0.65, 0.25);
    cairo_stroke(cr);
    cairo_rectangle(cr, 8, 3, 112, 8);
    cairo_set_source_rgb(cr, 0.55, 0.35, 0.15);
    cairo_fill(cr);
    drawShieldAndSword(cr, fonts, 64, 72, 38);
    // The title runs down the banner, one letter under another.
    const std::string title = "VELMORA";
    for (size_t i = 0; i < title.size(); ++i) {
        const std::string letter(1, title[i]);
        gildedText(cr, fonts.lettering(), 26, letter.c_str(), 64, 146 + i * 22.0, 0.5);
    }
    return img;
}

Image makersLogo(const Fonts& fonts) {
    Image img(128, 57);
    fillLeather(img, 112, rgb(34, 22, 14));
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    // A quill over an ink pot, and the workshop's name.
    cairo_arc(cr, 20, 42, 9, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.14);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.82, 0.65, 0.25);
    cairo_stroke(cr);
    cairo_move_to(cr, 20, 38);
    cairo_curve_to(cr, 26, 20, 34, 10, 44, 4);
    cairo_curve_to(cr, 40, 16, 32, 28, 21, 38);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.9, 0.8);
    cairo_fill(cr);
    gildedText(cr, fonts.lettering(), 17, "Dílna", 84, 26, 0.5);
    gildedText(cr, fonts.lettering(), 17, "Velmora", 84, 47, 0.5);
    return img;
}

Image bioCard(const Fonts& fonts, int w, int h, const char* name, const char* sentence,
              const char* bonus, std::uint32_t seed) {
    Image img(w, h);
    fillLeather(img, seed, rgb(40, 25, 16));
    auto crp = img.draw();
    cairo_t* cr = crp.get();
    tooledBorder(cr, 3, 3, w - 7, h - 7, 6);
    const double namePx = fitSize(cr, fonts.lettering(), name, w - 24, 27);
    setFont(cr, fonts.lettering(), namePx);
    setSource(cr, palette::kGold);
    drawText(cr, name, w / 2.0, 36, 0.5);
    cairo_move_to(cr, 24, 46);
    cairo_line_to(cr, w - 24, 46);
    cairo_set_line_width(cr, 1);
    setSource(cr, palette::kBronze);
    cairo_stroke(cr);
    // The sentence, wrapped to the card.
    setFont(cr, fonts.sans(), 13.5);
    setSource(cr, palette::kSand);
    std::string line;
    std::string word;
    double y = 68;
    const std::string text = std::string(sentence) + " ";
    for (char ch : text) {
        if (ch != ' ') {
            word += ch;
            continue;
        }
        const std::string trial = line.empty() ? word : line + " " + word;
        if (textWidth(cr, trial) > w - 30 && !line.empty()) {
            drawText(cr, line, w / 2.0, y, 0.5);
            y += 17;
            line = word;
        } else {
            line = trial;
        }
        word.clear();
    }
    if (!line.empty()) {
        drawText(cr, line, w / 2.0, y, 0.5);
    }
    const double bonusPx = fitSize(cr, fonts.lettering(), bonus, w - 24, 22);
    setFont(cr, fonts.lettering(), bonusPx);
    setSource(cr, palette::kGold);
    drawText(cr, bonus, w / 2.0, h - 20, 0.5);
    return img;
}

Image glyphSample(cairo_font_face_t* face) {
    Image img(192, 55);
    auto cr = img.draw();
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    const double px = fitSize(cr.get(), face, "ABCDEFG", 176, 40);
    setFont(cr.get(), face, px);
    cairo_text_extents_t ext;
    cairo_text_extents(cr.get(), "ABCDEFG", &ext);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    drawText(cr.get(), "ABCDEFG", 96, 27.5 - (ext.y_bearing + ext.height / 2), 0.5);
    return img;
}

} // namespace

void makeScreens(Job& job) {
    const Fonts& f = job.fonts;
    Output& out = job.out;
    out.jpeg("Hra/background.jpg", hraBackground(f, out), Jpeg::Baseline);
    out.jpeg("Hra/Picture1.jpg", statusPanel(f, out), Jpeg::Baseline);
    out.jpeg("Menu/background.jpg", menuBackground(f, out), Jpeg::Baseline);
    out.jpeg("info/background.jpg", infoBackground(f, out), Jpeg::Baseline);
    out.jpeg("Intro/background.jpg", introBackground(f), Jpeg::Baseline);
    out.jpeg("Pribeh/background.jpg", pribehBackground(f, out), Jpeg::Baseline);
    out.jpeg("start/background.jpg", startBackground(f, out), Jpeg::Baseline);
    out.jpeg("error/background.jpg", smallDark(f, out, "error/background.jpg", 343, 242, 113),
             Jpeg::Baseline);
    out.jpeg("win/background.jpg", winBackground(f, out), Jpeg::Baseline);
    out.jpeg("oknolevel/background.jpg", oknolevelBackground(f, out), Jpeg::Progressive);
    out.jpeg("about/background.jpg", aboutBackground(f, out), Jpeg::Baseline);
    out.jpeg("about/Picture1.jpg", aboutBanner(f), Jpeg::Baseline);
    out.jpeg("about/Picture2.jpg", makersLogo(f), Jpeg::Baseline);

    out.jpeg("Menu/biovalecnik.jpg",
             bioCard(f, 209, 178, "Válečník", "Mistr meče a štítu, který se nezalekne žádné bitvy.",
                     "+2 k Útoku", 121),
             Jpeg::Baseline);
    out.jpeg("Menu/biokouzelnik.jpg",
             bioCard(f, 208, 177, "Kouzelník",
                     "Učenec tajných knih, jehož nejsilnější zbraní jsou kouzla.", "+20 many", 122),
             Jpeg::Baseline);
    out.jpeg("Menu/biocizinec.jpg",
             bioCard(f, 208, 177, "Tajemný cizinec",
                     "Poutník odnikud, který zná trochu boje i trochu magie.",
                     "+10 many, +1 k Útoku", 123),
             Jpeg::Progressive);

    for (int i = 0; i < 5; ++i) {
        out.jpeg("cesta/pic" + std::to_string(i + 1) + ".jpg", journeyFrame(i / 4.0),
                 Jpeg::Baseline);
    }
    out.jpeg("Glyfotest/Picture1.jpg", glyphSample(f.sans()), Jpeg::Baseline);
    out.jpeg("Glyfotest/Picture2.jpg", glyphSample(f.lettering()), Jpeg::Baseline);
}

} // namespace assetgen
