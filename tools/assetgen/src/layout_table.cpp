// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_table.h"

namespace assetgen {

namespace {

// Holds, for each picture that carries texts, its visible rectangle and the spots where the texts
// stand. Three small helpers build the spots, one for each way of sizing, and leave at zero or
// empty the fields their kind has no use for. sheets() builds the table once and findSheet picks
// an entry by picture path; textAreas in layout.cpp then reads the kind of each spot to make the
// final box. The coordinates are pixels from the top left corner of the picture the sheet names.
Spot fixed(const char* name, int x, int y, int w, int h) {
    return {Spot::Fixed, name, x, y, w, h, 0, false, {}};
}
// The zero width and height are filled in later by labelBox, which measures the texts from the
// given point size. Where several texts are listed, the box is as wide as the widest, so a label
// whose text changes needs its longest values here. Bold comes last with a default because only
// the three labels at the foot of oknolevel/background.jpg use it.
Spot autoSized(const char* name, int x, int y, double points, std::vector<std::string> texts,
               bool bold = false) {
    return {Spot::Auto, name, x, y, 0, 0, points, bold, std::move(texts)};
}
// A one-line label whose text can be longer than the room left: it runs to the screen's edge.
Spot toEdge(const char* name, int x, int y, double points) {
    // Has no texts, since the width does not come from them: textAreas runs the box from x to the
    // right edge of the visible part and takes one line's height from the point size. On
    // info/background.jpg a spot at x 15 gets 1024 - 15 = 1009 pixels.
    return {Spot::ToEdge, name, x, y, 0, 0, points, false, {}};
}

// The widest hero name the name box takes (14 characters).
const std::string kWidestName = "WWWWWWWWWWWWWW";
// Sample values for labels that show a changing number, covering a single digit, a minus sign and
// four digits. A label that can show something wider needs a longer sample, or frames may be
// placed too close to it.
const std::vector<std::string> kNumbers = {"0", "340", "-88", "5500"};

} // namespace

// Hands out a reference to the one table, so callers must not expect a copy of their own. It is
// const and lives until the program ends, which keeps pointers into it valid.
const std::vector<Sheet>& sheets() {
    // Built on the first call and kept. The entries copy kNumbers and kWidestName, so that call
    // must come after this file's constants are set up, not from the initialiser of a global in
    // another file. Each entry reads as picture path, visible rectangle and spots; a spot's name
    // has to be unique within its sheet, because areaOf stops at the first match.
    static const std::vector<Sheet> all = {
        {"start/background.jpg",
         {0, 0, 350, 249},
         {autoSized("Label1", 90, 0, 20.25, {"Změna rozlišení"}), fixed("Label2", 10, 25, 331, 54),
          fixed("Label6", 10, 75, 334, 26), fixed("Label7", 10, 100, 342, 32),
          fixed("Shape1", 29, 133, 286, 36), fixed("Label3", 33, 135, 286, 31),
          fixed("Shape2", 30, 173, 286, 36), fixed("Label4", 43, 175, 261, 33),
          fixed("Label5", 29, 217, 291, 31)}},
        {"error/background.jpg",
         {0, 0, 330, 213},
         {fixed("nadpis", 12, 5, 305, 29), fixed("text", 7, 35, 316, 151),
          fixed("ok", 141, 178, 45, 31)}},
        {"oknolevel/background.jpg",
         {0, 0, 290, 242},
         {autoSized("Label1", 60, 5, 21.75, {"Gratuluji pane"}),
          autoSized("Label2", 35, 45, 18, {"Zase jste o něco silnější"}),
          autoSized("Label3", 30, 95, 20.25, {"Vyberte si svůj bonus"}),
          autoSized("Label4", 10, 215, 12, {"1 k Útoku"}, true),
          autoSized("Label5", 105, 215, 12, {"10 k Maně"}, true),
          autoSized("Label6", 195, 215, 12, {"20 ke zdraví"}, true)}},
        {"win/background.jpg",
         {0, 0, 371, 265},
         {autoSized("Label2", 11, 90, 18, {"Gratuluji hrdino, zase jsi pokořil zlo."}),
          fixed("Line1", 3, 118, 364, 4), autoSized("Label3", 35, 125, 18, {"A ještě ti zbylo:"}),
          autoSized("zbyloziv", 65, 155, 15.75, kNumbers),
          autoSized("Label4", 135, 155, 15.75, {"Životů"}),
          autoSized("zbyloman", 65, 185, 15.75, kNumbers),
          autoSized("Label5", 135, 185, 15.75, {"Many"}),
          autoSized("Label6", 160, 220, 26.25, {"OK"})}},
        {"about/background.jpg",
         {0, 0, 380, 464},
         {autoSized("Label4", 140, 5, 20.25, {"O hře"}), fixed("Label3", 141, 37, 231, 264),
          fixed("Line1", 137, 307, 233, 4),
          autoSized("Label5", 145, 315, 15.75, {"Zvuk, programing, grafika:"}),
          autoSized("Label1", 30, 328, 15.75, {"Vrobilo :"}), fixed("Label6", 145, 340, 226, 29),
          fixed("Label8", 220, 385, 56, 36), fixed("Label2", 5, 406, 126, 16),
          fixed("Shape1", 5, 431, 370, 21), fixed("Label7", 7, 435, 371, 16)}},
        {"Menu/background.jpg",
         {0, 0, 1024, 768},
         {autoSized("Label1", 31, 9, 20.25, {"Vaše vlastnost:"}),
          autoSized("valecnik", 212, 12, 20.25, {"Válečník"}),
          autoSized("Kouzelnik", 212, 43, 20.25, {"Kouzelník"}),
          autoSized("obchodnik", 212, 76, 20.25, {"Tajemný cizinec"}),
          autoSized("Label2", 633, 114, 20.25, {"Jméno hrdiny:"}),
          fixed("Shape1", 787, 119, 178, 29),
          autoSized("Label3", 436, 328, 20.25, {"Vyberte si své bonusové vybavení:"}),
          autoSized("Label4", 480, 668, 15.75, {"+1 Útoku"}),
          autoSized("Label6", 660, 668, 15.75, {"+10 k Životu"}),
          autoSized("Label5", 974, 1, 14.25, {"Konec"})}},
        {"info/background.jpg",
         {0, 0, 1024, 768},
         {autoSized("Hrad", 325, 10, 21.75,
                    {"Pevnost - Temný jednorožec", "Pevnost - Kladivo na temné",
                     "Les Skřetů válečníků", "Pevnost - Dvouhlavý drak", "Zámek - Strážce času"}),
          fixed("povidani", 330, 45, 688, 377), toEdge("ty1", 15, 435, 20.25),
          toEdge("on1", 15, 465, 20.25), toEdge("ty2", 15, 495, 20.25),
          toEdge("on2", 15, 525, 20.25), toEdge("ty3", 15, 555, 20.25),
          toEdge("on3", 15, 585, 20.25), fixed("ok", 972, 736, 41, 25)}},
        {"Pribeh/background.jpg",
         {0, 0, 1024, 768},
         {fixed("nadpis", 188, 24, 241, 49), fixed("Label1", 116, 84, 425, 177),
          fixed("Label2", 120, 232, 421, 385), fixed("Label3", 552, 84, 329, 413),
          fixed("Label4", 552, 490, 341, 105)}},
        {"boj/background.jpg",
         {0, 0, 852, 686},
         {autoSized("Label3", 8, 4, 20.25, {"Zdraví:"}),
          autoSized("Bojzdravi", 96, 4, 20.25, kNumbers),
          autoSized("Label4", 8, 36, 20.25, {"Mana:"}),
          autoSized("bojmana", 88, 36, 20.25, kNumbers),
          autoSized("Label5", 536, 4, 20.25, {"Mogbulovo zdraví:"}),
          autoSized("mogbulzdravi", 744, 4, 20.25, kNumbers),
          autoSized("Label6", 536, 40, 20.25, {"Mogbulův útok:"}),
          autoSized("mogbulutok", 724, 41, 20.25, kNumbers),
          autoSized("Label1", 723, 483, 15.75, {"Normální útok"}),
          fixed("Shape1", 727, 507, 117, 61), autoSized("sek", 767, 511, 18, {"Sek"}),
          autoSized("kop", 767, 539, 18, {"Kop"}), autoSized("Label2", 751, 571, 18, {"Kouzla"}),
          fixed("Shape2", 727, 599, 117, 83), autoSized("oslabeni", 743, 602, 18, {"Oslabení"}),
          autoSized("hnev", 739, 628, 18, {"Boží hněv"}),
          autoSized("smrt", 758, 654, 18, {"Smrt"})}},
        {"Hra/background.jpg",
         {0, 0, 1024, 768},
         {fixed("lazkusenosti2", 16, 4, 117, 25),
          autoSized("lazkusenosti", 135, 7, 15.75, kNumbers),
          autoSized("jmeno", 332, 8, 18, {kWidestName}),
          autoSized("Label1", 976, 744, 14.25, {"Konec"}),
          // The belt's counts, on the potion pictures over the strap.
          fixed("opasekmana", 847, 517, 36, 46), fixed("opasekzdravi", 933, 517, 36, 41)}},
        // The status panel is a picture control; its labels are placed inside it.
        {"Hra/Picture1.jpg",
         {0, 0, 216, 229},
         {autoSized("zdravi", 105, 25, 20.25, kNumbers), fixed("Line1", 146, 30, 12, 20),
          autoSized("zdravi2", 160, 25, 20.25, {"340"}), autoSized("mana", 114, 79, 20.25, {"90"}),
          fixed("Line3", 144, 85, 12, 20), autoSized("mana2", 160, 79, 20.25, {"90"}),
          autoSized("utok", 140, 133, 20.25, {"16"}),
          autoSized("lalevel", 140, 184, 20.25, {"6"})}},
    };
    return all;
}

// Walks the table in order and returns a pointer into it, which the caller must not delete.
const Sheet* findSheet(std::string_view picture) {
    for (const Sheet& s : sheets()) {
        // The whole path has to match, capitals included: "Menu/background.jpg" is found,
        // "menu/background.jpg" is not.
        if (picture == s.picture) {
            return &s;
        }
    }
    // Null is an ordinary answer for a picture without texts, so each caller has to test for it.
    return nullptr;
}

} // namespace assetgen
