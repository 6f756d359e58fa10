// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/boj/boj.h"

#include "game.h"
#include "platform/random.h"
#include "platform/zvuk.h"
#include "screens/error/notice.h"
#include "state/hero_sheet.h"

namespace velmora::screens {

namespace {

constexpr std::string_view kActions[] = {"kop", "sek", "hnev", "oslabeni", "smrt"};

std::vector<Control> design() {
    using namespace palette;
    const auto L = [](double pt) { return fonts::lincoln(pt); };
    return {
        line("Line1", 0, 0, 0, 685, black, 3),
        line("Line2", 0, 0, 855, 0, black, 5),
        line("Line3", 0, 685, 855, 685, black, 3),
        line("Line4", 850, 0, 850, 685, black, 3),
        picture("rytirkop", 48, 297, 287, 374, "boj/rytirkop.jpg").hidden(),
        picture("rytirsek", 70, 273, 316, 400, "boj/rytirsek.jpg").hidden(),
        picture("rytirau", 53, 290, 247, 385, "boj/rytirau.jpg").hidden(),
        picture("mogbulau", 340, 297, 215, 377, "boj/mogbulau.jpg").hidden(),
        picture("mogbuloslabeni", 365, 297, 194, 377, "boj/mogbuloslabeni.gif").hidden(),
        picture("mogbulkop", 336, 296, 207, 382, "boj/mogbulkop.jpg").hidden(),
        picture("mogbulsek", 272, 300, 274, 377, "boj/mogbulsek.jpg").hidden(),
        picture("pichnev", 411, 213, 107, 91, "boj/pichnev.jpg").hidden(),
        label("Label3", 8, 4, "Zdraví:", L(20.25), bronze),
        label("Bojzdravi", 96, 4, "", L(20.25), bronze),
        label("Label4", 8, 36, "Mana:", L(20.25), bronze),
        label("bojmana", 88, 36, "", L(20.25), bronze),
        label("Label5", 536, 4, "Mogbulovo zdraví:", L(20.25), bronze),
        label("mogbulzdravi", 744, 4, "", L(20.25), bronze),
        label("Label6", 536, 40, "Mogbulův útok:", L(20.25), bronze),
        label("mogbulutok", 724, 41, "", L(20.25), bronze),
        label("Label1", 723, 483, "Normální útok", L(15.75), gold),
        rect("Shape1", 727, 507, 117, 61, gold, 2),
        label("sek", 767, 511, "Sek", L(18), gold).cursor(Pointer::Weapon),
        label("kop", 767, 539, "Kop", L(18), gold).cursor(Pointer::Weapon),
        label("Label2", 751, 571, "Kouzla", L(18), gold),
        rect("Shape2", 727, 599, 117, 83, gold, 2),
        label("oslabeni", 743, 602, "Oslabení", L(18), gold)
            .cursor(Pointer::Spell)
            .tip("Cena: 5 many ubere 10 života"),
        label("hnev", 739, 628, "Boží hněv", L(18), gold)
            .cursor(Pointer::Spell)
            .tip("Cena: 15 many ubere 20 života"),
        label("smrt", 758, 654, "Smrt", L(18), gold)
            .cursor(Pointer::Spell)
            .tip("Cena: 50 many ubere 80 života")
            .hidden(),
    };
}

} // namespace

boj::boj(Game& game)
    : GameScreen(game, "boj", 852, 687, "boj/background.jpg", design(),
                 {{"kopac", 400, false}, {"bouchac", 200, false}, {"uklidnovac", 400, false}}) {
    onClick("kop", &boj::kop_Click);
    onClick("sek", &boj::sek_Click);
    onClick("oslabeni", &boj::oslabeni_Click);
    onClick("hnev", &boj::hnev_Click);
    onClick("smrt", &boj::smrt_Click);
    onClick("Bojzdravi", &boj::Bojzdravi_Click);
    onClick("mogbulzdravi", &boj::mogbulzdravi_Click);
    onClick("Label4", &boj::Label4_Click);
    onTimer("kopac", &boj::kopac_Timer);
    onTimer("bouchac", &boj::bouchac_Timer);
    onTimer("uklidnovac", &boj::uklidnovac_Timer);
}

void boj::Form_Load() {
    HeroSheet sheet = game().sheet();
    setNumber("Bojzdravi", sheet.get(Field::zdravi));
    setNumber("bojmana", sheet.get(Field::mana));
    if (sheet.checksmrt()) {
        setVisible("smrt", true);
    }
    ui().disable("Hra");
}

// The mogbul is tested first, so a fight in which both fall is still won.
bool boj::fightIsOver() {
    if (number("mogbulzdravi") < 1) {
        raiseNotice(game(), notices::kVictory);
        ui().unload("boj");
        return true;
    }
    if (number("Bojzdravi") < 1) {
        raiseNotice(game(), notices::kDeathText, std::string(notices::kDeathTitle));
        ui().disable("Hra");
        return true;
    }
    return false;
}

void boj::blow(std::initializer_list<std::string_view> pictures) {
    for (auto action : kActions) {
        setVisible(action, false);
    }
    for (auto p : pictures) {
        setVisible(p, true);
    }
    startTimer("kopac");
}

// The attack is read from the hero sheet at every blow, so a change during the fight counts.
void boj::kop_Click() {
    if (fightIsOver()) {
        return;
    }
    addNumber("mogbulzdravi", -game().sheet().get(Field::utok));
    blow({"rytirkop", "mogbulau"});
}

void boj::sek_Click() {
    if (fightIsOver()) {
        return;
    }
    addNumber("mogbulzdravi", -game().sheet().get(Field::utok));
    blow({"rytirsek", "mogbulau"});
}

// The mana test is "more than cost - 1": for whole numbers, at least the cost.
void boj::cast(int manaCost, int damage, std::initializer_list<std::string_view> pictures) {
    if (fightIsOver()) {
        return;
    }
    if (number("bojmana") > manaCost - 1) {
        addNumber("bojmana", -manaCost);
        addNumber("mogbulzdravi", -damage);
        blow(pictures);
    } else {
        raiseNotice(game(), notices::kLowMana);
    }
}

void boj::oslabeni_Click() {
    cast(5, 10, {"mogbuloslabeni"});
}

void boj::hnev_Click() {
    cast(15, 20, {"mogbulau", "pichnev"});
}

void boj::smrt_Click() {
    cast(50, 80, {"mogbulau"});
}

// Ends the program outright: no closing steps, so a dead hero's fight pays nothing.
void boj::Bojzdravi_Click() {
    if (number("Bojzdravi") < 1) {
        ui().show("error");
        ui().end();
    }
}

// Closing the screen runs its closing steps, so this counts as a won fight, though the notice
// carries no victory text.
void boj::mogbulzdravi_Click() {
    if (number("mogbulzdravi") < 1) {
        ui().show("error");
        ui().unload("boj");
    }
}

// No colour was ever chosen for this: the value turns black, the unset colour.
void boj::Label4_Click() {
    if (number("Bojzdravi") < 20) {
        setColour("Bojzdravi", Rgb{});
    }
}

void boj::kopac_Timer() {
    // Only the first visible one of these: mogbulau after a blow is left to the step below.
    for (auto p : {"rytirkop", "rytirsek", "mogbulau", "mogbuloslabeni"}) {
        if (isVisible(p)) {
            setVisible(p, false);
            break;
        }
    }
    if (isVisible("pichnev")) {
        setVisible("pichnev", false);
    }
    // One value per tick: while the hero is low, the mogbul's value keeps its colour.
    if (number("Bojzdravi") < 15) {
        setColour("Bojzdravi", palette::red);
    } else if (number("mogbulzdravi") < 15) {
        setColour("mogbulzdravi", palette::red);
    }
    setVisible("mogbulau", false);
    startTimer("bouchac");
    stopTimer("kopac");
}

// When the fight ends here the timer is left running: a victory unloads the screen, which stops
// it anyway.
void boj::bouchac_Timer() {
    if (fightIsOver()) {
        return;
    }
    const int health = number("Bojzdravi");
    const int attack = number("mogbulutok");
    const bool kick = drawOneOrTwo(game().platform().random) == 1;
    setVisible(kick ? "mogbulkop" : "mogbulsek", true);
    setNumber("Bojzdravi", health - attack);
    setVisible("rytirau", true);
    stopTimer("bouchac");
    startTimer("uklidnovac");
}

void boj::uklidnovac_Timer() {
    if (isVisible("mogbulkop")) {
        setVisible("mogbulkop", false);
    } else if (isVisible("mogbulsek")) {
        setVisible("mogbulsek", false);
    }
    setVisible("kop", true);
    setVisible("sek", true);
    setVisible("hnev", true);
    setVisible("oslabeni", true);
    if (game().sheet().checksmrt()) {
        setVisible("smrt", true);
    }
    setVisible("rytirau", false);
    stopTimer("uklidnovac");
}

// The closing steps of a won fight. Health and mana regenerated on the map meanwhile are
// overwritten by the battle's values.
void boj::Form_Unload() {
    ui().show("info");
    ui().enable("Hra");
    HeroSheet sheet = game().sheet();
    sheet.set(Field::zdravi, number("Bojzdravi"));
    sheet.set(Field::mana, number("bojmana"));
    sheet.add(Field::lazkusenosti, 500);
    sheet.add(Field::vitestvi, 1);
    const int which = drawOneOrTwo(game().platform().random);
    SoundCover action(game().platform(), which == 1 ? "sound/win1.dat" : "sound/win2.dat");
}

} // namespace velmora::screens
