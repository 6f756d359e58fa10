// SPDX-License-Identifier: GPL-3.0-or-later
// Each screen put together from the generated pictures with sample texts at the game's
// positions, sizes and colours: the quickest way to see that every text reads where it sits.
#include "art.h"
#include "map_sites.h"
#include "paint.h"

#include <string>
#include <vector>

namespace assetgen {

namespace {

// Composes sample screens from the generated pictures and saves each as a PNG. A screen function
// opens a canvas of its own, places pictures fetched by name from the job's output, writes sample
// texts over them and saves the result. Later calls paint over earlier ones, so backgrounds come
// first and labels last. The screens share nothing but the job and the target directory, which
// makePreviews creates before it runs them.
struct Canvas {
    Image img;
    CairoPtr cr;
    // The image has to be declared before the context, since members are initialised in that order
    // and the context is made from the image. They are also destroyed in reverse, so the context
    // goes first. The black ground shows wherever no picture is placed.
    Canvas(int w, int h) : img(w, h), cr(img.draw()) {
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        cairo_paint(cr.get());
    }
    // Width and height crop the picture and never scale it; a negative value means its full size.
    // A width of 68 on a picture 80 wide shows its left 68 columns. If the area is larger than the
    // picture, the rest keeps what was there.
    void put(const Image& pic, double x, double y, double w = -1, double h = -1) {
        // The clip can only shrink within a state, so without this save and the restore below
        // every later drawing would be confined to this rectangle.
        cairo_save(cr.get());
        cairo_rectangle(cr.get(), x, y, w < 0 ? pic.width() : w, h < 0 ? pic.height() : h);
        cairo_clip(cr.get());
        cairo_set_source_surface(cr.get(), pic.surface(), x, y);
        cairo_paint(cr.get());
        cairo_restore(cr.get());
    }
    // A label whose top-left corner is (x, y), as the game places them.
    void label(cairo_font_face_t* face, double px, Rgb colour, double x, double y,
               const std::string& text) {
        // The font has to be set before it is measured. Adding the ascent turns the top edge into
        // a baseline: with y = 4 and an ascent of 25 the text sits on 29.
        setFont(cr.get(), face, px);
        cairo_font_extents_t fe;
        cairo_font_extents(cr.get(), &fe);
        setSource(cr.get(), colour);
        drawText(cr.get(), text, x, y + fe.ascent);
    }
    // Fills each line with as many words as fit into w, breaking at spaces only. The y is the top
    // of the first line, as in label. Nothing limits the number of lines, so a long text runs on
    // downwards.
    void wrapped(cairo_font_face_t* face, double px, Rgb colour, double x, double y, double w,
                 const std::string& text) {
        setFont(cr.get(), face, px);
        cairo_font_extents_t fe;
        cairo_font_extents(cr.get(), &fe);
        setSource(cr.get(), colour);
        std::string line;
        std::string word;
        double baseline = y + fe.ascent;
        // The added space ends the last word, which would otherwise never be moved into a line.
        const std::string all = text + " ";
        // Going byte by byte is fine for the Czech texts: in UTF-8 no byte of an accented letter
        // equals a space.
        for (char ch : all) {
            if (ch != ' ') {
                word += ch;
                continue;
            }
            const std::string trial = line.empty() ? word : line + " " + word;
            // With w = 100, a line of 90 stays whole, but if the next word would make it 140 the
            // line is drawn and the word opens a new one. A single word wider than w is not split:
            // the check for an empty line lets it stand alone and overhang.
            if (textWidth(cr.get(), trial) > w && !line.empty()) {
                drawText(cr.get(), line, x, baseline);
                baseline += fe.height;
                line = word;
            } else {
                line = trial;
            }
            word.clear();
        }
        // The loop draws a line only when the next word does not fit, so the last one is still
        // waiting here.
        drawText(cr.get(), line, x, baseline);
    }
    // Half a unit inwards puts the one-pixel stroke on whole pixels inside the rectangle. For x =
    // 15 and w = 316 it covers columns 15 and 330, exactly the first and last of the area.
    void outline(double x, double y, double w, double h, Rgb c = rgb(255, 40, 40)) {
        cairo_rectangle(cr.get(), x + 0.5, y + 0.5, w - 1, h - 1);
        cairo_set_line_width(cr.get(), 1);
        setSource(cr.get(), c, 0.9);
        cairo_stroke(cr.get());
    }
    // Moves the stroke in by half its thickness, so the frame's outer edge equals the given
    // rectangle. At x = 787 with a line of 2 it covers 787 to 789.
    void box(double x, double y, double w, double h, Rgb c, double line) {
        cairo_rectangle(cr.get(), x + line / 2, y + line / 2, w - line, h - line);
        cairo_set_line_width(cr.get(), line);
        setSource(cr.get(), c);
        cairo_stroke(cr.get());
    }
};

const Rgb kBlack = rgb(0, 0, 0);

// Draws the map screen in one of two forms. Without markers only the towns' pictures appear and
// the clickable areas are outlined; with markers every site's picture is placed and the outlines
// are left out, so they do not cover the art.
void hra(const Job& job, const std::filesystem::path& dir, bool markers) {
    const Output& o = job.out;
    const Fonts& f = job.fonts;
    Canvas c(1024, 768);
    c.put(o.picture("Hra/background.jpg"), 0, 0);
    c.put(o.picture("Hra/mapa.jpg"), 20, 40);
    for (const map::Site& s : map::kSites) {
        if (markers || s.kind == map::Place::Town) {
            // Site coordinates are relative to the map picture, which is placed at (20, 40), hence
            // the same offset here and for the click areas. Moving the map means changing all of
            // them.
            c.put(o.picture(std::string("Hra/") + s.marker + ".jpg"), 20 + s.picture.x,
                  40 + s.picture.y);
        }
        if (!markers) {
            c.outline(20 + s.click.x, 40 + s.click.y, s.click.w, s.click.h);
        }
    }
    c.put(o.picture("Hra/Picture1.jpg"), 792, 68, 216, 229);
    const Rgb br = palette::kBronze;
    // These positions are written as the panel's corner (792, 68) plus an offset within it, so a
    // text can be checked against the panel picture alone.
    c.label(f.lettering(), 27, br, 792 + 105, 68 + 25, "200");
    c.label(f.lettering(), 27, br, 792 + 160, 68 + 25, "210");
    c.label(f.lettering(), 27, br, 792 + 114, 68 + 79, "40");
    c.label(f.lettering(), 27, br, 792 + 160, 68 + 79, "40");
    c.label(f.lettering(), 27, br, 792 + 140, 68 + 133, "16");
    c.label(f.lettering(), 27, br, 792 + 140, 68 + 184, "6");
    cairo_set_line_width(c.cr.get(), 2);
    setSource(c.cr.get(), br);
    // Two slanted strokes separate the paired values. The first runs from (948, 100) to (940,
    // 116), between the labels starting at 897 and 952. Both lines are collected in one path and
    // stroked together.
    cairo_move_to(c.cr.get(), 792 + 156, 68 + 32);
    cairo_line_to(c.cr.get(), 792 + 148, 68 + 48);
    cairo_move_to(c.cr.get(), 792 + 154, 68 + 87);
    cairo_line_to(c.cr.get(), 792 + 146, 68 + 103);
    cairo_stroke(c.cr.get());
    // The flag also switches the shield and sword pictures, so the two files between them show
    // both sets.
    c.put(o.picture(markers ? "Hra/stit3.jpg" : "Hra/stit.jpg"), 804, 314, 87, 138);
    c.put(o.picture(markers ? "Hra/mec3.jpg" : "Hra/mec2.jpg"), 908, 314, 87, 138);
    c.put(o.picture("Hra/picmana.jpg"), 825, 505, 68, 67);
    c.put(o.picture("Hra/piczdravi.jpg"), 910, 505, 68, 67);
    c.label(f.lettering(), 48, palette::kGold, 825 + 22, 505 + 12, "3");
    c.label(f.lettering(), 48, palette::kGold, 910 + 23, 505 + 12, "7");
    c.label(f.lettering(), 24, br, 16, 4, "Zkušenosti:");
    c.label(f.lettering(), 21, br, 135, 7, "5500");
    c.label(f.lettering(), 24, palette::kGold, 332, 8, "Bořivoj Štěpánek");
    c.label(f.lettering(), 19, br, 976, 744, "Konec");
    // This area belongs to the screen and not to a map site, so the loop above does not cover it.
    if (!markers) {
        c.outline(15, 720, 316, 46);
    }
    writePng(c.img, dir / (markers ? "Hra-all-markers.png" : "Hra-hotspots.png"));
}

// The cls value indexes the two arrays below and must be 0, 1 or 2; nothing here checks it. The
// file name counts from one, so 0 gives Menu-1.png.
void menu(const Job& job, const std::filesystem::path& dir, int cls) {
    const Output& o = job.out;
    const Fonts& f = job.fonts;
    const char* portraits[] = {"Menu/picvalecnik.jpg", "Menu/pickouzelnik.jpg",
                               "Menu/picobchodnik.jpg"};
    const char* cards[] = {"Menu/biovalecnik.jpg", "Menu/biokouzelnik.jpg", "Menu/biocizinec.jpg"};
    Canvas c(1024, 768);
    c.put(o.picture("Menu/background.jpg"), 0, 0);
    c.put(o.picture(portraits[cls]), 35, 115, 353, 554);
    c.put(o.picture(cards[cls]), 400, 115, 207, 177);
    // The first class gets one pair of sword and shield pictures and the other two share the
    // second pair. The choice is mirrored: mec.jpg goes with stit2.jpg, and mec2.jpg with
    // stit.jpg.
    c.put(o.picture(cls == 0 ? "Menu/mec.jpg" : "Menu/mec2.jpg"), 420, 360, 194, 306);
    c.put(o.picture(cls == 0 ? "Menu/stit2.jpg" : "Menu/stit.jpg"), 624, 360, 194, 306);
    const Rgb g = palette::kGold;
    c.label(f.lettering(), 27, g, 31, 9, "Vaše vlastnost:");
    c.label(f.lettering(), 27, cls == 1 ? palette::kAmber : g, 212, 12, "Válečník");
    c.label(f.lettering(), 27, g, 212, 43, "Kouzelník");
    c.label(f.lettering(), 27, g, 212, 76, "Tajemný cizinec");
    c.label(f.lettering(), 27, g, 633, 114, "Jméno hrdiny:");
    // The name field is built from the bottom up: cream ground, frame, then text. The ground spans
    // 788 to 964 and the frame's inner edge 789 to 963, so the frame overlaps the cream and leaves
    // no gap.
    cairo_rectangle(c.cr.get(), 788, 120, 176, 26);
    setSource(c.cr.get(), palette::kCream);
    cairo_fill(c.cr.get());
    c.box(787, 119, 178, 29, palette::kInk, 2);
    c.label(f.lettering(), 21, palette::kInk, 790, 122, "Bořivoj");
    c.label(f.lettering(), 27, g, 436, 328, "Vyberte si své bonusové vybavení:");
    c.label(f.lettering(), 21, g, 480, 668, "+1 Útoku");
    c.label(f.lettering(), 21, g, 660, 668, "+10 k Životu");
    c.label(f.lettering(), 19, g, 974, 1, "Konec");
    c.outline(4, 688, 598, 77);
    c.outline(929, 708, 89, 57);
    writePng(c.img, dir / ("Menu-" + std::to_string(cls + 1) + ".png"));
}

// Shows one moment of the fight per variant. Only the figures differ; the texts and frames after
// the switch are the same in all of them.
void fight(const Job& job, const std::filesystem::path& dir, int variant) {
    const Output& o = job.out;
    const Fonts& f = job.fonts;
    Canvas c(852, 687);
    c.put(o.picture("boj/background.jpg"), 0, 0);
    // Each figure picture has its own position, and the same picture keeps it in every variant:
    // rytirau.jpg is at (53, 290) in both 2 and 6.
    switch (variant) {
    case 1:
        c.put(o.picture("boj/rytirsek.jpg"), 70, 273);
        c.put(o.picture("boj/mogbulau.jpg"), 340, 297);
        break;
    case 2:
        c.put(o.picture("boj/rytirau.jpg"), 53, 290);
        c.put(o.picture("boj/mogbulsek.jpg"), 272, 300);
        break;
    case 3:
        c.put(o.picture("boj/mogbuloslabeni.gif"), 365, 297);
        break;
    case 4:
        c.put(o.picture("boj/mogbulau.jpg"), 340, 297);
        // Placed after the figure because it may overlap it and has to lie on top.
        c.put(o.picture("boj/pichnev.jpg"), 411, 213);
        break;
    case 5:
        c.put(o.picture("boj/rytirkop.jpg"), 48, 297);
        c.put(o.picture("boj/mogbulau.jpg"), 340, 297);
        break;
    case 6:
        c.put(o.picture("boj/rytirau.jpg"), 53, 290);
        c.put(o.picture("boj/mogbulkop.jpg"), 336, 296);
        break;
    // Variant 0 ends up here and shows the background without figures.
    default:
        break;
    }
    const Rgb br = palette::kBronze;
    const Rgb g = palette::kGold;
    c.label(f.lettering(), 27, br, 8, 4, "Zdraví:");
    c.label(f.lettering(), 27, br, 96, 4, "186");
    c.label(f.lettering(), 27, br, 8, 36, "Mana:");
    c.label(f.lettering(), 27, br, 88, 36, "35");
    c.label(f.lettering(), 27, br, 536, 4, "Mogbulovo zdraví:");
    c.label(f.lettering(), 27, br, 744, 4, "120");
    c.label(f.lettering(), 27, br, 536, 40, "Mogbulův útok:");
    c.label(f.lettering(), 27, br, 724, 41, "15");
    c.label(f.lettering(), 21, g, 723, 483, "Normální útok");
    c.box(727, 507, 117, 61, g, 2);
    c.label(f.lettering(), 24, g, 767, 511, "Sek");
    c.label(f.lettering(), 24, g, 767, 539, "Kop");
    c.label(f.lettering(), 24, g, 751, 571, "Kouzla");
    // The frame spans 599 to 682 and holds three lines of text 26 apart, at 602, 628 and 654.
    c.box(727, 599, 117, 83, g, 2);
    c.label(f.lettering(), 24, g, 743, 602, "Oslabení");
    c.label(f.lettering(), 24, g, 739, 628, "Boží hněv");
    c.label(f.lettering(), 24, g, 758, 654, "Smrt");
    cairo_set_source_rgb(c.cr.get(), 0, 0, 0);
    // The screen's four lines, centred on their coordinates as the game draws them.
    cairo_rectangle(c.cr.get(), 0, 0, 2, 686);
    cairo_rectangle(c.cr.get(), 0, 0, 852, 3);
    cairo_rectangle(c.cr.get(), 0, 684, 852, 3);
    cairo_rectangle(c.cr.get(), 849, 0, 3, 686);
    // The four bars form one path and are filled at once. They overlap in the corners, which stay
    // filled because cairo's default rule counts rectangles of the same direction together.
    cairo_fill(c.cr.get());
    writePng(c.img, dir / ("boj-" + std::to_string(variant) + ".png"));
}

void info(const Job& job, const std::filesystem::path& dir) {
    const Output& o = job.out;
    const Fonts& f = job.fonts;
    Canvas c(1024, 768);
    c.put(o.picture("info/background.jpg"), 0, 0);
    // The crop ends at x = 321 and y = 423, just before the heading at 325 and the dialogue at
    // 435.
    c.put(o.picture("info/star2.jpg"), 5, 5, 316, 418);
    c.label(f.lettering(), 29, palette::kGold, 325, 10, "Hrad - Vlčí jáma");
    // The text column runs from 330 to 1018 and leaves 6 pixels to the right edge of the screen.
    c.wrapped(f.lettering(), 27, palette::kBronze, 330, 45, 688,
              "Po dlouhé cestě jste dorazil k hradu. Brána byla otevřená a na nádvoří vás "
              "přivítal starý správce hradu. Mogbul, který tu vládl, leží mrtev a lidé "
              "vycházejí ze sklepení, kde se skrývali celé měsíce.");
    const char* lines[] = {"Kdo jsi, starče?",           "Jsem správce tohoto hradu, pane.",
                           "Je tu ještě nějaký mogbul?", "Už ne, díky vám, pane.",
                           "Pak tedy sbohem.",           "Ať vás provází štěstí."};
    // Lines alternate between the two speakers, gold for even and bronze for odd indices, at a
    // spacing of 30: the first is at 435 and the last at 585. The bound has to match the number of
    // strings above.
    for (int i = 0; i < 6; ++i) {
        c.label(f.lettering(), 27, i % 2 == 0 ? palette::kGold : palette::kBronze, 15, 435 + 30 * i,
                lines[i]);
    }
    c.label(f.lettering(), 27, palette::kBronze, 972, 736, "OK");
    writePng(c.img, dir / "info.png");
}

void pribeh(const Job& job, const std::filesystem::path& dir) {
    const Output& o = job.out;
    const Fonts& f = job.fonts;
    Canvas c(1024, 768);
    c.put(o.picture("Pribeh/background.jpg"), 0, 0);
    c.label(f.lettering(), 48, palette::kBronze, 188, 24, "Temná rasa");
    // One paragraph is repeated as needed to fill the page's columns with text of realistic
    // length.
    const std::string para =
        "Tento příběh je z doby dávné, kdy magie vládla světu a hrdinové se prokazovali "
        "činy. Zná ho jen stará kronika sekty čarodějů Ohnivého kruhu, která spojila "
        "nejlepší mágy Velkého kontinentu a po staletí střežila hranici severu.";
    // Both blocks of the left column end at 541, though they start at 116 and 120. The right
    // column begins at 552, which leaves a gap of 11.
    c.wrapped(f.sans(), 16, palette::kBronze, 116, 84, 425, "        " + para);
    c.wrapped(f.sans(), 16, palette::kBronze, 120, 232, 421, "        " + para + " " + para);
    c.wrapped(f.sans(), 16, palette::kBronze, 552, 84, 329, "        " + para + " " + para);
    // The length counts bytes, and an accented letter takes two. Here 190 ends inside "Velkého"
    // before its accented letter, so no character is split; check this again when the text
    // changes.
    c.wrapped(f.sans(), 16, palette::kBronze, 552, 490, 341, "        " + para.substr(0, 190));
    c.outline(901, 670, 93, 61);
    writePng(c.img, dir / "Pribeh.png");
}

// Draws the five dialog windows. Each block has its own scope, so a canvas is released before the
// next one is made. The canvas sizes differ, and the coordinates count from that window's corner.
void smallScreens(const Job& job, const std::filesystem::path& dir) {
    const Output& o = job.out;
    const Fonts& f = job.fonts;
    {
        Canvas c(350, 249);
        c.put(o.picture("start/background.jpg"), 0, 0);
        c.label(f.lettering(), 27, kBlack, 90, 0, "Změna rozlišení");
        c.wrapped(f.sans(), 11, kBlack, 10, 25, 331,
                  "Tato hra je naprogramována pro rozlišení 1024 * 768 * 32. Pokud tohle "
                  "rozlišení nemáte můžete si je zde změnit. Pokud si je změníte hra bude v "
                  "celoobrazovkovém režimu.");
        c.wrapped(f.sans(), 11, kBlack, 10, 75, 334,
                  "Barvy by byly nejlepší True color (32 bit), jinak hra bude vypadat opravdu "
                  "hrozně.");
        c.wrapped(f.sansBold(), 11, kBlack, 10, 100, 342,
                  "Pokud máte vyšší rozlišení není nutné to měnit, hra bude dost dobře hratelná "
                  "i při vyšších rozlišeních než 1024*768.");
        // The amber ground marks the first answer as the highlighted one. It is painted before the
        // frame and the text, which would otherwise disappear under it.
        cairo_rectangle(c.cr.get(), 29, 133, 286, 36);
        setSource(c.cr.get(), palette::kAmber);
        cairo_fill(c.cr.get());
        c.box(29, 133, 286, 36, kBlack, 1);
        c.box(30, 173, 286, 36, kBlack, 1);
        c.label(f.lettering(), 27, kBlack, 33, 135, "Ano, změnit na 1024*768");
        c.label(f.lettering(), 27, kBlack, 43, 175, "Ne, nechat tohle rozlišení");
        c.wrapped(f.sansBold(), 11, kBlack, 29, 217, 291,
                  "Upozornění, hra neumí vrátit původní rozlišení, po skončení hry si je budete "
                  "muset nastavit ručně!");
        writePng(c.img, dir / "start.png");
    }
    {
        Canvas c(330, 213);
        c.put(o.picture("error/background.jpg"), 0, 0);
        c.label(f.lettering(), 24, palette::kGold, 12, 5, "Ó pane, poslechněte si oznámení.");
        c.wrapped(f.lettering(), 24, palette::kBronze, 7, 35, 316,
                  "Ó pane můj, vaše odvaha bude navěky zapsána do našich kronik, opět jste "
                  "porazil temnotu.");
        c.label(f.lettering(), 32, palette::kGold, 141, 178, "Ok");
        writePng(c.img, dir / "error.png");
    }
    {
        Canvas c(371, 265);
        c.put(o.picture("win/background.jpg"), 0, 0);
        c.label(f.lettering(), 24, palette::kGold, 11, 90,
                "Gratuluji hrdino, zase jsi pokořil zlo.");
        c.label(f.lettering(), 24, palette::kGold, 35, 125, "A ještě ti zbylo:");
        // Values start at 65 and their names at 135, so the names stay aligned whatever the number
        // of digits, as long as a value fits into 70 pixels.
        c.label(f.lettering(), 21, palette::kBronze, 65, 155, "187");
        c.label(f.lettering(), 21, palette::kBronze, 135, 155, "Životů");
        c.label(f.lettering(), 21, palette::kBronze, 65, 185, "42");
        c.label(f.lettering(), 21, palette::kBronze, 135, 185, "Many");
        c.label(f.lettering(), 35, palette::kBronze, 160, 220, "OK");
        writePng(c.img, dir / "win.png");
    }
    {
        Canvas c(290, 242);
        c.put(o.picture("oknolevel/background.jpg"), 0, 0);
        c.label(f.lettering(), 29, palette::kBronze, 60, 5, "Gratuluji pane");
        c.label(f.lettering(), 24, palette::kBronze, 35, 45, "Zase jste o něco silnější");
        c.label(f.lettering(), 27, palette::kGold, 30, 95, "Vyberte si svůj bonus");
        // The three bonus pictures are 68 wide and 95 apart, leaving gaps of 27; the last ends at
        // 273 in a window of 290.
        c.put(o.picture("oknolevel/Picture1.jpg"), 15, 145, 68, 67);
        c.put(o.picture("oknolevel/Picture2.jpg"), 110, 145, 68, 67);
        c.put(o.picture("oknolevel/Picture3.jpg"), 205, 145, 68, 67);
        c.label(f.letteringBold(), 16, palette::kGold, 10, 215, "1 k Útoku");
        c.label(f.letteringBold(), 16, palette::kGold, 105, 215, "10 k Maně");
        c.label(f.letteringBold(), 16, palette::kGold, 195, 215, "20 ke zdraví");
        writePng(c.img, dir / "oknolevel.png");
    }
    {
        Canvas c(380, 464);
        c.put(o.picture("about/background.jpg"), 0, 0);
        c.put(o.picture("about/Picture1.jpg"), 5, 5, 127, 324);
        c.put(o.picture("about/Picture2.jpg"), 5, 350, 128, 56);
        c.label(f.lettering(), 27, palette::kGold, 140, 5, "O hře");
        // The text starts right of the picture, which ends at 132, and wraps at 372, within the
        // window's 380.
        c.wrapped(f.lettering(), 24, palette::kGold, 141, 37, 231,
                  "Hej člověče, poslouchej příběh z dávných časů, kdy magie vládla světu a "
                  "hrdinové se prokazovali činy a ne majetkem. Z dob, kdy Temné rase se "
                  "zachtělo vlády světové. Kdy hrdina neznámý zachránil život náš. Ten hrdina "
                  "jsi ty…");
        c.label(f.lettering(), 21, palette::kGold, 145, 315, "Zvuk, programing, grafika:");
        c.label(f.lettering(), 21, palette::kGold, 30, 328, "Vrobilo :");
        c.label(f.lettering(), 24, palette::kGold, 145, 340, "Dílna Velmora");
        c.label(f.lettering(), 35, palette::kGold, 220, 385, "OK");
        c.label(f.sans(), 11, kBlack, 5, 408, "velmora.example.org");
        c.label(f.sansBold(), 11, kBlack, 7, 436,
                "Děkujeme, že jste si zahráli naši hru a doufáme, že se vám líbila.");
        writePng(c.img, dir / "about.png");
    }
}

} // namespace

// Writes 19 files: two maps, three menus, seven fights, the info and story screens and five
// dialogs. The pictures are fetched from the job's output, so they have to be in it before this is
// called.
void makePreviews(Job& job, const std::filesystem::path& dir) {
    // An existing directory is accepted, so repeated runs work; a failure to create it throws
    // before anything is drawn.
    std::filesystem::create_directories(dir);
    hra(job, dir, false);
    hra(job, dir, true);
    for (int i = 0; i < 3; ++i) {
        menu(job, dir, i);
    }
    // The upper bound is inclusive: 1 to 6 have a case in fight, and 0 adds the empty scene.
    for (int v = 0; v <= 6; ++v) {
        fight(job, dir, v);
    }
    info(job, dir);
    pribeh(job, dir);
    smallScreens(job, dir);
}

} // namespace assetgen
