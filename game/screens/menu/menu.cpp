// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/menu/menu.h"

#include "game.h"
#include "platform/zvuk.h"
#include "screens/error/notice.h"
#include "state/hero_sheet.h"

#include <array>

namespace velmora::screens {

namespace {

// Lets the player pick a class, a name and an item, then writes the result into the hero sheet.
// The click handlers record a choice purely as which pictures are visible, so no separate field
// holds it. Image1_Click reads those pictures back: it needs an item and a non-empty name, adds
// the bonuses, shows the next screen and unloads this one. The mouse-move handlers highlight
// single controls, and Form_MouseMove puts their normal colours back.
std::vector<Control> design() {
    using namespace palette;
    const auto L = [](double pt) { return fonts::lincoln(pt); };
    // The three portraits share one spot and the three cards another, with one of each visible at
    // the start. A class is therefore preselected, and Image1_Click has no need to check for a
    // missing one. Both item pictures start as their "2" variants, which means nothing is chosen
    // yet.
    return {
        label("Label1", 31, 9, "Vaše vlastnost:", L(20.25), gold),
        label("valecnik", 212, 12, "Válečník", L(20.25), gold),
        label("Kouzelnik", 212, 43, "Kouzelník", L(20.25), gold),
        label("obchodnik", 212, 76, "Tajemný cizinec", L(20.25), gold),
        picture("picvalecnik", 35, 115, 353, 554, "Menu/picvalecnik.jpg"),
        picture("pickouzelnik", 35, 115, 353, 554, "Menu/pickouzelnik.jpg").hidden(),
        picture("picobchodnik", 35, 115, 353, 554, "Menu/picobchodnik.jpg").hidden(),
        picture("biovalecnik", 400, 115, 207, 177, "Menu/biovalecnik.jpg"),
        picture("biokouzelnik", 400, 115, 207, 177, "Menu/biokouzelnik.jpg").hidden(),
        picture("biocizinec", 400, 115, 207, 177, "Menu/biocizinec.jpg").hidden(),
        label("Label2", 633, 114, "Jméno hrdiny:", L(20.25), gold),
        rect("Shape1", 787, 119, 178, 29, ink, 2),
        textBox("Jmenopostavy", 788, 120, 176, 26, L(15.75), umber, cream, 14),
        label("Label3", 436, 328, "Vyberte si své bonusové vybavení:", L(20.25), gold),
        picture("mec2", 420, 360, 194, 306, "Menu/mec2.jpg"),
        picture("mec", 420, 360, 194, 306, "Menu/mec.jpg").hidden(),
        picture("stit2", 624, 360, 194, 306, "Menu/stit2.jpg"),
        picture("stit", 624, 360, 194, 306, "Menu/stit.jpg").hidden(),
        label("Label4", 480, 668, "+1 Útoku", L(15.75), gold),
        label("Label6", 660, 668, "+10 k Životu", L(15.75), gold),
        label("Label5", 974, 1, "Konec", L(14.25), gold),
        clickArea("Image2", 4, 688, 598, 77),
        clickArea("Image1", 929, 708, 89, 57),
    };
}

// Both lists must name each class's picture: one left out would stay visible after another class
// is chosen. Their order does not matter, as chooseClass gets both names from its caller.
constexpr std::array<std::string_view, 3> kPortraits{"picvalecnik", "pickouzelnik", "picobchodnik"};
constexpr std::array<std::string_view, 3> kCards{"biovalecnik", "biokouzelnik", "biocizinec"};

} // namespace

Menu::Menu(Game& game) : GameScreen(game, "Menu", 1024, 768, "Menu/background.jpg", design()) {
    // Binding looks each name up in the design table and throws if it is absent, so a renamed row
    // must be renamed here too.
    onClick("valecnik", &Menu::valecnik_Click);
    onClick("Kouzelnik", &Menu::Kouzelnik_Click);
    onClick("obchodnik", &Menu::obchodnik_Click);
    onClick("mec2", &Menu::mec2_Click);
    onClick("stit2", &Menu::stit2_Click);
    onClick("Image1", &Menu::Image1_Click);
    onClick("Image2", &Menu::Image2_Click);
    onClick("Label5", &Menu::Label5_Click);
    onMouseMove("valecnik", &Menu::valecnik_MouseMove);
    onMouseMove("Kouzelnik", &Menu::Kouzelnik_MouseMove);
    onMouseMove("obchodnik", &Menu::obchodnik_MouseMove);
    onMouseMove("Label5", &Menu::Label5_MouseMove);
    onMouseMove("Jmenopostavy", &Menu::Jmenopostavy_MouseMove);
    onFormMouseMove(&Menu::Form_MouseMove);
}

void Menu::chooseClass(std::string_view portrait, std::string_view card) {
    // Skipping the chosen picture keeps a repeated click quiet: hiding and showing it again would
    // trace and redraw twice for no change.
    for (auto p : kPortraits) {
        if (p != portrait) {
            setVisible(p, false);
        }
    }
    setVisible(portrait, true);
    for (auto c : kCards) {
        if (c != card) {
            setVisible(c, false);
        }
    }
    setVisible(card, true);
    SoundCover action(game().platform(), "sound/klik.dat");
}

void Menu::valecnik_Click() {
    chooseClass("picvalecnik", "biovalecnik");
}

void Menu::Kouzelnik_Click() {
    chooseClass("pickouzelnik", "biokouzelnik");
}

void Menu::obchodnik_Click() {
    chooseClass("picobchodnik", "biocizinec");
}

// The item choice lives in the four pictures: the chosen one in colour, the other in grey.
void Menu::chooseItem(bool sword) {
    // With sword true, mec and stit2 are shown and mec2 and stit are hidden. Only the "2" variants
    // have click handlers, so clicking the item already chosen does nothing.
    setVisible("mec", sword);
    setVisible("mec2", !sword);
    setVisible("stit", !sword);
    setVisible("stit2", sword);
    SoundCover action(game().platform(), "sound/klik.dat");
}

void Menu::mec2_Click() {
    chooseItem(true);
}

void Menu::stit2_Click() {
    chooseItem(false);
}

void Menu::Image1_Click() {
    // Both "2" pictures are visible only before the first choice, since chooseItem hides one of
    // them on every call.
    const bool noItem = isVisible("mec2") && isVisible("stit2");
    if (noItem || text("Jmenopostavy").empty()) {
        raiseNotice(game(), notices::kMissingNameOrItem);
    } else {
        HeroSheet sheet = game().sheet();
        sheet.setJmeno(text("Jmenopostavy"));
        // The sheet gets the opposite names to those visible here: stit and mec2 on this screen
        // become mec and stit2 there.
        if (isVisible("stit")) {
            sheet.showEquipment("mec");
            sheet.showEquipment("stit2");
            sheet.add(Field::zdravi2, 10);
        } else if (isVisible("mec")) {
            sheet.showEquipment("stit");
            sheet.showEquipment("mec2");
            sheet.add(Field::utok, 1);
        }
        // Class bonuses add to the item bonus: picvalecnik with mec gives utok 1 + 2 = 3, while
        // picobchodnik with mec gives 1 + 1 = 2 and mana2 10 more.
        if (isVisible("picvalecnik")) {
            sheet.add(Field::utok, 2);
        } else if (isVisible("pickouzelnik")) {
            sheet.add(Field::mana2, 20);
            sheet.set(Field::mana, sheet.get(Field::mana2));
        } else {
            sheet.add(Field::utok, 1);
            sheet.add(Field::mana2, 10);
            sheet.set(Field::mana, sheet.get(Field::mana2));
        }
        ui().show("Pribeh");
        ui().unload("Menu");
    }
    // Also after a notice: then the sheet still holds its load values and nothing changes.
    HeroSheet sheet = game().sheet();
    // Carries the bonuses over: the 10 added to zdravi2 for stit reaches zdravi only through this
    // copy.
    sheet.set(Field::zdravi, sheet.get(Field::zdravi2));
    sheet.set(Field::mana, sheet.get(Field::mana2));
}

void Menu::Image2_Click() {
    ui().show("about");
}

void Menu::Label5_Click() {
    SoundCover action(game().platform(), "sound/klik.dat");
    // Ending is handed to the sound action as a follow-up instead of being called directly.
    action.then([&] { ui().end(); });
}

void Menu::valecnik_MouseMove() {
    setColour("valecnik", palette::amber);
}

void Menu::Kouzelnik_MouseMove() {
    setColour("Kouzelnik", palette::amber);
}

void Menu::obchodnik_MouseMove() {
    setColour("obchodnik", palette::amber);
}

void Menu::Label5_MouseMove() {
    setColour("Label5", palette::amber);
}

void Menu::Jmenopostavy_MouseMove() {
    setBackColour("Jmenopostavy", palette::gold);
}

void Menu::Form_MouseMove() {
    // A control that gets a highlight handler must be listed here as well, or it would stay amber.
    for (auto name : {"valecnik", "Kouzelnik", "obchodnik", "Label5"}) {
        setColour(name, palette::gold);
    }
    setBackColour("Jmenopostavy", palette::cream);
}

} // namespace velmora::screens
