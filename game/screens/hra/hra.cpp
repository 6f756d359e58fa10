// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/hra/hra.h"

#include "adventure/places.h"
#include "game.h"

namespace velmora::screens {

namespace {

// Lays out the world map and connects it to its handlers. design() joins three groups of controls,
// the constructor binds timers, clicks and pointer moves by control name, and bindPlaces() does
// the binding for the places. The upkeep handlers reach the hero's numbers through a HeroSheet
// made over this screen, with fields named like the labels here, so those labels must keep their
// names. Loading the map also opens the menu and the intro.
std::vector<Control> design() {
    using namespace palette;
    const auto L = [](double pt) { return fonts::lincoln(pt); };
    std::vector<Control> t{
        label("lazkusenosti2", 16, 4, "Zkušenosti:", L(18), bronze).size(117, 25),
        label("lazkusenosti", 135, 7, "0", L(15.75), bronze),
        label("lazkusenosti0", 206, 11, "999", L(14.25), sand).size(48, 18).hidden(),
        label("jmeno", 332, 8, "", L(18), gold),
        picture("mapa", 20, 40, 757, 670, "Hra/mapa.jpg"),
    };
    // The places go in after the map picture and before the side panel, and the list keeps that
    // order.
    for (auto& c : placeControls()) {
        t.push_back(std::move(c));
    }
    // Controls with in() are placed from their parent's corner: zdravi at 105, 25 in Picture1 at
    // 792, 68 lands at 897, 93. The three stit pictures share one spot and the three mec pictures
    // another; all six start hidden.
    std::vector<Control> rest{
        picture("Picture1", 792, 68, 216, 229, "Hra/Picture1.jpg"),
        label("zdravi", 105, 25, "200", L(20.25), bronze).in("Picture1"),
        line("Line1", 156, 32, 148, 48, bronze, 2).in("Picture1"),
        label("zdravi2", 160, 25, "200", L(20.25), bronze).in("Picture1"),
        label("mana", 114, 79, "20", L(20.25), bronze)
            .in("Picture1")
            .tip("Momentální množství many"),
        line("Line3", 154, 87, 146, 103, bronze, 2).in("Picture1"),
        label("mana2", 160, 79, "20", L(20.25), bronze).in("Picture1").tip("Celkové množství many"),
        label("utok", 140, 133, "6", L(20.25), bronze).in("Picture1").tip("Síla vašeho útoku "),
        label("lalevel", 140, 184, "1", L(20.25), bronze).in("Picture1").tip("Vaše vlastnost"),
        picture("stit", 804, 314, 87, 138, "Hra/stit.jpg").hidden(),
        picture("stit2", 804, 314, 87, 138, "Hra/stit2.jpg").hidden().tip("+10 ke Zdraví"),
        picture("stit3", 804, 314, 87, 138, "Hra/stit3.jpg").hidden().tip("+30 ke Zdraví"),
        picture("mec", 908, 314, 87, 138, "Hra/mec.jpg").hidden(),
        picture("mec2", 908, 314, 87, 138, "Hra/mec2.jpg").hidden().tip("+1 k Útoku"),
        picture("mec3", 908, 314, 87, 138, "Hra/mec3.jpg").hidden().tip("+2 k Útoku"),
        picture("picmana", 825, 505, 68, 67, "Hra/picmana.jpg").cursor(Pointer::Potion),
        label("opasekmana", 22, 12, "3", L(36), gold)
            .size(36, 46)
            .in("picmana")
            .cursor(Pointer::Potion),
        picture("piczdravi", 910, 505, 68, 67, "Hra/piczdravi.jpg").cursor(Pointer::Potion),
        label("opasekzdravi", 23, 12, "3", L(36), gold)
            .size(36, 41)
            .in("piczdravi")
            .cursor(Pointer::Potion),
        clickArea("Image10", 15, 720, 316, 46),
        label("vitestvi", 390, 730, "0", L(20.25), yellow).hidden(),
        label("Label1", 976, 744, "Konec", L(14.25), bronze),
        checkBox("Check1"),
        checkBox("Checksmrt"),
    };
    for (auto& c : rest) {
        t.push_back(std::move(c));
    }
    return t;
}

} // namespace

// Health and mana each have a pair of timers that hand over to one another: the one with interval
// 4000 adds a point and starts the short one, which starts the long one again. The short ones
// therefore begin with false. spoustec watches over both pairs.
Hra::Hra(Game& game)
    : GameScreen(game, "Hra", 1024, 768, "Hra/background.jpg", design(),
                 {{"timzdravi", 4000, true},
                  {"timzdravi2", 60, false},
                  {"Timmana", 4000, true},
                  {"Timmana2", 50, false},
                  {"spoustec", 500, true}}) {
    onTimer("timzdravi", &Hra::timzdravi_Timer);
    onTimer("timzdravi2", &Hra::timzdravi2_Timer);
    onTimer("Timmana", &Hra::Timmana_Timer);
    onTimer("Timmana2", &Hra::Timmana2_Timer);
    onTimer("spoustec", &Hra::spoustec_Timer);
    // The counter label lies on the potion picture, so both get the same handler and a click on
    // the number also drinks.
    onClick("piczdravi", &Hra::piczdravi_Click);
    onClick("opasekzdravi", &Hra::piczdravi_Click);
    onClick("picmana", &Hra::picmana_Click);
    onClick("opasekmana", &Hra::picmana_Click);
    onClick("Label1", &Hra::Label1_Click);
    onMouseMove("Label1", &Hra::Label1_MouseMove);
    onFormMouseMove(&Hra::Form_MouseMove);
    onClick("Image10", &Hra::Image10_Click);
    bindPlaces(game, *this);
}

void Hra::Form_Load() {
    // The map shows itself first, then the menu, and the intro is opened last.
    ui().show("Hra");
    ui().show("Menu");
    ui().show("Intro");
}

} // namespace velmora::screens
