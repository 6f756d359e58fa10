// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/win/win.h"

#include "game.h"
#include "state/hero_sheet.h"

namespace velmora::screens {

namespace {

// Shows the health and mana left after a victory and leads on to the credits. The two "0" texts
// are placeholders that Form_Load replaces with values read from the map screen. It stops the
// map's regeneration timers first, then reads, then disables the map. The OK label turns gold
// under the mouse and goes back to bronze, its design colour, over the form.
std::vector<Control> design() {
    using namespace palette;
    const auto L = [](double pt) { return fonts::lincoln(pt); };
    return {
        label("Label2", 11, 90, "Gratuluji hrdino, zase jsi pokořil zlo.", L(18), gold),
        line("Line1", 5, 120, 365, 120, bronze, 2),
        label("Label3", 35, 125, "A ještě ti zbylo:", L(18), gold),
        label("zbyloziv", 65, 155, "0", L(15.75), bronze),
        label("Label4", 135, 155, "Životů", L(15.75), bronze),
        label("zbyloman", 65, 185, "0", L(15.75), bronze),
        label("Label5", 135, 185, "Many", L(15.75), bronze),
        label("Label6", 160, 220, "OK", L(26.25), bronze),
    };
}

} // namespace

win::win(Game& game) : GameScreen(game, "win", 371, 265, "win/background.jpg", design()) {
    onClick("Label6", &win::Label6_Click);
    onMouseMove("Label6", &win::Label6_MouseMove);
    onFormMouseMove(&win::Form_MouseMove);
}

// The watcher that would restart the regeneration timers has stopped itself just before, so the
// numbers shown here stay the final ones.
void win::Form_Load() {
    Screen& hra = ui().load("Hra");
    hra.stopTimer("Timmana");
    hra.stopTimer("timzdravi");
    // The sheet only refers to the map screen, so it reads the live labels.
    HeroSheet sheet(hra);
    // These are the current values, not the maxima: 35 of 60 shows as 35.
    setNumber("zbyloziv", sheet.get(Field::zdravi));
    setNumber("zbyloman", sheet.get(Field::mana));
    ui().disable("Hra");
}

void win::Label6_Click() {
    ui().show("about");
    ui().unload("win");
}

void win::Label6_MouseMove() {
    setColour("Label6", palette::gold);
}

void win::Form_MouseMove() {
    setColour("Label6", palette::bronze);
}

} // namespace velmora::screens
