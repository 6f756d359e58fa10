// SPDX-License-Identifier: GPL-3.0-or-later
#include "adventure/info/info.h"

#include "game.h"
#include "platform/zvuk.h"

namespace velmora::screens {

namespace {

std::vector<Control> design() {
    using namespace palette;
    const Font lines = fonts::lincoln(20.25);
    const auto portrait = [](std::string name, int x, int w, int h) {
        std::string path = "info/" + name + ".jpg";
        return picture(std::move(name), x, 5, w, h, std::move(path)).hidden();
    };
    // The dialogue lines size themselves to their text and never wrap: a long one runs off the
    // right edge of the screen and is cut there.
    return {
        portrait("mlad1", 5, 316, 416),
        portrait("mlad2", 6, 316, 418),
        portrait("mlad3", 5, 316, 416),
        portrait("mlad4", 5, 316, 418),
        portrait("mlad5", 5, 315, 418),
        portrait("star1", 5, 316, 418),
        portrait("star2", 5, 316, 418),
        portrait("kral", 5, 316, 418),
        label("Hrad", 325, 10, "", fonts::lincoln(21.75), gold),
        label("povidani", 330, 45, "", lines, bronze).size(688, 377).wrapping(),
        label("ty1", 15, 435, "", lines, gold),
        label("on1", 15, 465, "", lines, bronze),
        label("ty2", 15, 495, "", lines, gold),
        label("on2", 15, 525, "", lines, bronze),
        label("ty3", 15, 555, "", lines, gold),
        label("on3", 15, 585, "", lines, bronze),
        label("ok", 972, 736, "OK", lines, bronze).size(41, 25),
    };
}

} // namespace

info::info(Game& game) : GameScreen(game, "info", 1024, 768, "info/background.jpg", design()) {
    onClick("ok", &info::ok_Click);
    onMouseMove("ok", &info::ok_MouseMove);
    onFormMouseMove(&info::Form_MouseMove);
}

// A won fight's victory notice waits behind the conversation; it comes forward over the map here.
// So does a level-up window the watcher opened over the conversation: left under the map, its
// bonus would be out of reach until the next level-up, and lost after the last one.
void info::ok_Click() {
    ui().show("Hra");
    ui().enable("Hra");
    if (ui().isVisible("error")) {
        ui().show("error");
    }
    if (ui().isLoaded("oknolevel")) {
        ui().show("oknolevel");
    }
    ui().unload("info");
    SoundCover action(game().platform(), "sound/klik.dat");
}

void info::ok_MouseMove() {
    setColour("ok", palette::sand);
}

// Nothing turns OK back to bronze: that is only its colour until the pointer first moves.
void info::Form_MouseMove() {
    setColour("ok", palette::gold);
}

} // namespace velmora::screens
