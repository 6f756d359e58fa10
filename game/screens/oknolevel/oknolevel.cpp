// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/oknolevel/oknolevel.h"

#include "game.h"
#include "state/hero_sheet.h"

namespace velmora::screens {

namespace {

// Lays out the level-up window and ties its three pictures to handlers by control name. A click
// adds a fixed bonus to the hero sheet and then unloads the window. The tips and captions state
// the amounts as plain text while the handlers hold the numbers that count, so the two have to be
// changed together.
std::vector<Control> design() {
    using namespace palette;
    const auto L = [](double pt, bool bold = false) { return fonts::lincoln(pt, bold); };
    return {
        label("Label1", 60, 5, "Gratuluji pane", L(21.75), bronze),
        label("Label2", 35, 45, "Zase jste o něco silnější", L(18), bronze),
        label("Label3", 30, 95, "Vyberte si svůj bonus", L(20.25), gold),
        picture("Picture1", 15, 145, 68, 67, "oknolevel/Picture1.jpg").tip("1 k Útoku"),
        picture("Picture2", 110, 145, 68, 67, "oknolevel/Picture2.jpg").tip("10 k Maně"),
        picture("Picture3", 205, 145, 68, 67, "oknolevel/Picture3.jpg").tip("20 ke zdraví"),
        label("Label4", 10, 215, "1 k Útoku", L(12, true), gold),
        label("Label5", 105, 215, "10 k Maně", L(12, true), gold),
        label("Label6", 195, 215, "20 ke zdraví", L(12, true), gold),
    };
}

} // namespace

oknolevel::oknolevel(Game& game)
    : GameScreen(game, "oknolevel", 290, 242, "oknolevel/background.jpg", design()) {
    // These names must match the picture rows in design().
    onClick("Picture1", &oknolevel::Picture1_Click);
    onClick("Picture2", &oknolevel::Picture2_Click);
    onClick("Picture3", &oknolevel::Picture3_Click);
}

// A bonus raises a maximum only; the map's regeneration fills the current value up to it.
void oknolevel::Picture1_Click() {
    // Attack is one field with no separate maximum, so the bonus counts at once: 7 becomes 8.
    game().sheet().add(Field::utok, 1);
    ui().unload("oknolevel");
}

void oknolevel::Picture2_Click() {
    // With mana at 50 of 50 this gives 50 of 60.
    game().sheet().add(Field::mana2, 10);
    ui().unload("oknolevel");
}

void oknolevel::Picture3_Click() {
    game().sheet().add(Field::zdravi2, 20);
    ui().unload("oknolevel");
}

} // namespace velmora::screens
